// The bit-field points over their one definition of the bits: for every bit
// of SNVT_state, SNVT_state_64 and UCPTsoftJumpers, the raw byte it stands in
// (weight 128 >> n % 8 in byte n / 8) and the model's "Bits" field (the
// highest bit first) agree, read and written in the type's own format and in
// raw.

#include "platform/ui/scripted_message_boxes.h"
#include "tests/support/device/device_test_support.h"
#include "tests/support/log_capture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using device::PointKind;
using device::VANTORXWSHP;
using platform::lns::codecs::Bytes;

struct BitPointCase {
    const char* member;
    const char* formatName;
    std::size_t bits;      // held by the class
    std::size_t typeBytes; // of the type on the device
    void (*read)(VANTORXWSHP& model);
    void (*write)(VANTORXWSHP& model);
};

const BitPointCase kCases[] = {
    {"nvoBinaryOut", "SNVT_state", 16, 2, [](VANTORXWSHP& m) { m.nvoBinaryOut()->ReadNV(); },
     [](VANTORXWSHP& m) { m.nvoBinaryOut()->WriteNV(); }},
    {"nvoBinaryIn", "SNVT_state_64", 32, 8, [](VANTORXWSHP& m) { m.nvoBinaryIn()->ReadNV(); },
     [](VANTORXWSHP& m) { m.nvoBinaryIn()->WriteNV(); }},
    // The property is written only after an assignment; Bit0 keeps its value.
    {"nciSoftJumpers", "UCPTsoftJumpers", 16, 2, [](VANTORXWSHP& m) { m.nciSoftJumpers()->ReadCP(); },
     [](VANTORXWSHP& m) {
         auto& p = *m.nciSoftJumpers();
         p.setBit0(p.Bit0());
         p.WriteCP();
     }},
};

class BitFieldPoints : public ::testing::Test {
  protected:
    void SetUp() override { model.setDevice(demo.device()); }

    // The point's variable or property on the object server.
    template <class F> void onServer(const char* member, F f) {
        const auto& info = *device::findPoint(member);
        const std::string name(info.deviceName);
        auto iface = demo.device()->Interface();
        if (info.kind == PointKind::Cp)
            f(*iface->LonMarkObjects()->Item(info.objIdx)->ConfigProperties()->Item(name));
        else
            f(*iface->NetworkVariables()->Item(name));
    }

    platform::ui::ScriptedMessageBoxScope boxes;
    test_support::LogCapture log;
    test_support::DemoDevice demo;
    VANTORXWSHP model;
};

TEST_F(BitFieldPoints, EveryBitKeepsItsPlaceReadAndWrittenInEitherFormat) {
    for (const auto& c : kCases) {
        for (std::size_t n = 0; n < c.bits; ++n) {
            Bytes only(c.typeBytes, 0);
            only[n / 8] = static_cast<std::uint8_t>(0x80 >> (n % 8));
            std::string digits(c.bits, '0');
            digits[c.bits - 1 - n] = '1';
            for (const char* format : {c.formatName, "RAW"}) {
                const std::string where = std::string(c.member) + " bit " + std::to_string(n) + " " + format;
                onServer(c.member, [&](auto& object) {
                    object.setFormatName(format);
                    object.setRawValue(only);
                });
                c.read(model);
                const auto fields = device::pointFields(model, c.member);
                ASSERT_EQ(fields.size(), 1u) << where;
                EXPECT_EQ(fields[0].name, "Bits") << where;
                EXPECT_EQ(fields[0].text, digits) << where;
                EXPECT_EQ(fields[0].number, std::ldexp(1.0, static_cast<int>(n))) << where;

                onServer(c.member, [&](auto& object) { object.setRawValue(Bytes(c.typeBytes, 0)); });
                c.write(model);
                onServer(c.member, [&](auto& object) { EXPECT_EQ(object.rawValue(), only) << where; });
            }
        }
    }
}

} // namespace
