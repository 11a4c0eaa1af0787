/*
 * Lets the data-tab tests set one bit of a state point by its number. Three constexpr tables of
 * pointers to member setters map a number n to setBitn: on SNVT_state_64 (32 entries), and on
 * SNVT_state and UCPTsoftJumpers (16 each). Each set helper looks its setter up with at() and
 * calls it on the object held by the model's point. setAllBits runs the helpers over every entry,
 * and tests use it to put the model in a known state before setting single bits.
 */
#pragma once
// The tests of the data tabs' blocks, on the window on the demo device read
// whole: set a value in the model, run one block, look at the controls and
// the log. Adds setting a state point's bit by number.

#include "tests/support/demo/demo_window_test.h"

#include <array>

// Adds only the bit setters below to DemoWindowTest, whose model(), window, run() and readers the
// tests use directly.
class DataTabTest : public DemoWindowTest {
  protected:
    // Entry n must be setBitn. Tests name bits by number (for example TxtBinaryIn(10) shows bit
    // 26), so a swapped entry would silently drive the wrong row.
    static constexpr std::array<void (points::nv::SNVT_state_64::*)(bool), 32> kInSetters{
        &points::nv::SNVT_state_64::setBit0,  &points::nv::SNVT_state_64::setBit1,
        &points::nv::SNVT_state_64::setBit2,  &points::nv::SNVT_state_64::setBit3,
        &points::nv::SNVT_state_64::setBit4,  &points::nv::SNVT_state_64::setBit5,
        &points::nv::SNVT_state_64::setBit6,  &points::nv::SNVT_state_64::setBit7,
        &points::nv::SNVT_state_64::setBit8,  &points::nv::SNVT_state_64::setBit9,
        &points::nv::SNVT_state_64::setBit10, &points::nv::SNVT_state_64::setBit11,
        &points::nv::SNVT_state_64::setBit12, &points::nv::SNVT_state_64::setBit13,
        &points::nv::SNVT_state_64::setBit14, &points::nv::SNVT_state_64::setBit15,
        &points::nv::SNVT_state_64::setBit16, &points::nv::SNVT_state_64::setBit17,
        &points::nv::SNVT_state_64::setBit18, &points::nv::SNVT_state_64::setBit19,
        &points::nv::SNVT_state_64::setBit20, &points::nv::SNVT_state_64::setBit21,
        &points::nv::SNVT_state_64::setBit22, &points::nv::SNVT_state_64::setBit23,
        &points::nv::SNVT_state_64::setBit24, &points::nv::SNVT_state_64::setBit25,
        &points::nv::SNVT_state_64::setBit26, &points::nv::SNVT_state_64::setBit27,
        &points::nv::SNVT_state_64::setBit28, &points::nv::SNVT_state_64::setBit29,
        &points::nv::SNVT_state_64::setBit30, &points::nv::SNVT_state_64::setBit31};
    // Output bits 0 and 9 are the compressor bits the I/O tests toggle to make the high-pressure
    // switch rows show.
    static constexpr std::array<void (points::nv::SNVT_state::*)(bool), 16> kOutSetters{
        &points::nv::SNVT_state::setBit0,  &points::nv::SNVT_state::setBit1,
        &points::nv::SNVT_state::setBit2,  &points::nv::SNVT_state::setBit3,
        &points::nv::SNVT_state::setBit4,  &points::nv::SNVT_state::setBit5,
        &points::nv::SNVT_state::setBit6,  &points::nv::SNVT_state::setBit7,
        &points::nv::SNVT_state::setBit8,  &points::nv::SNVT_state::setBit9,
        &points::nv::SNVT_state::setBit10, &points::nv::SNVT_state::setBit11,
        &points::nv::SNVT_state::setBit12, &points::nv::SNVT_state::setBit13,
        &points::nv::SNVT_state::setBit14, &points::nv::SNVT_state::setBit15};
    // Bit 0 of this table is the jumper the setup tests read as master or slave.
    static constexpr std::array<void (points::cp::UCPTsoftJumpers::*)(bool), 16> kSoftSetters{
        &points::cp::UCPTsoftJumpers::setBit0,  &points::cp::UCPTsoftJumpers::setBit1,
        &points::cp::UCPTsoftJumpers::setBit2,  &points::cp::UCPTsoftJumpers::setBit3,
        &points::cp::UCPTsoftJumpers::setBit4,  &points::cp::UCPTsoftJumpers::setBit5,
        &points::cp::UCPTsoftJumpers::setBit6,  &points::cp::UCPTsoftJumpers::setBit7,
        &points::cp::UCPTsoftJumpers::setBit8,  &points::cp::UCPTsoftJumpers::setBit9,
        &points::cp::UCPTsoftJumpers::setBit10, &points::cp::UCPTsoftJumpers::setBit11,
        &points::cp::UCPTsoftJumpers::setBit12, &points::cp::UCPTsoftJumpers::setBit13,
        &points::cp::UCPTsoftJumpers::setBit14, &points::cp::UCPTsoftJumpers::setBit15};

    // Sets bit n of the held binary inputs, outputs and soft jumpers.
    void setBinaryIn(int n, bool on) { (model().nvoBinaryIn().get()->*kInSetters.at(n))(on); }
    // at() throws std::out_of_range for any n outside 0 to 15; a negative n converts to a huge
    // size and throws too. So an input bit number such as 26 cannot reach the output or jumper
    // tables.
    void setBinaryOut(int n, bool on) { (model().nvoBinaryOut().get()->*kOutSetters.at(n))(on); }
    void setSoftJumper(int n, bool on) { (model().nciSoftJumpers().get()->*kSoftSetters.at(n))(on); }
    // The loop bounds equal the table sizes; a bound larger than its table would throw from at().
    void setAllBits(bool on) {
        for (int n = 0; n < 32; ++n)
            setBinaryIn(n, on);
        // Outputs and jumpers both have 16 bits, so one loop serves both.
        for (int n = 0; n < 16; ++n) {
            setBinaryOut(n, on);
            setSoftJumper(n, on);
        }
    }
};
