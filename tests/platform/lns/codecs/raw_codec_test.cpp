/*
 * Checks the raw codec, which shows each byte of a point in decimal, most significant first, with
 * one tab between bytes. The raw names select it on any type. Parsing takes blanks, negative bytes
 * and rounded fractions, but it needs exactly one field per byte.
 */
#include "codec_cases.h"

namespace codec_test {
namespace {

using platform::lns::codecs::CodecRegistry;
using platform::lns::codecs::rawCodec;

// "RAW", "Raw" and the empty name all give the same raw codec, even on a type the registry doesn't
// know. isRawName is case-sensitive, so "raw" and "RAW_HEX" don't count.
TEST(RawCodec, EveryRawNameGivesTheRawCodecOnAnyType) {
    for (const char* name : {"RAW", "Raw", ""})
        for (const char* type : {"SNVT_temp_p", "UCPTlowTempProt", "no such type"})
            EXPECT_EQ(CodecRegistry::standard().find(name, type), rawCodec()) << name << " " << type;
    EXPECT_TRUE(CodecRegistry::isRawName("Raw"));
    EXPECT_FALSE(CodecRegistry::isRawName("raw"));
    EXPECT_FALSE(CodecRegistry::isRawName("RAW_HEX"));
}

TEST(RawCodec, ShowsDecimalBytesMostSignificantFirstWithOneTabBetween) {
    // A one-byte point shows no tab at all.
    checkTwoWay({
        {"RAW", "SNVT_count", {1, 244}, "1\t244"},
        {"RAW", "SNVT_count", {255, 255}, "255\t255"},
        {"RAW", "SNVT_hvac_mode", {7}, "7"},
        {"RAW", "SNVT_hvac_mode", {0}, "0"},
        {"RAW", "SNVT_tod_event", {1, 0, 1, 44}, "1\t0\t1\t44"},
    });
}

TEST(RawCodec, AcceptsBlanksNegativeBytesAndFractionsThePointClassesWrite) {
    // A negative byte has 256 added, so -1 becomes 255 and -128 becomes 128. Fractions round with
    // halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    checkAccepted({
        {"RAW", "SNVT_count", " 1 \t 244 ", {1, 244}},
        {"RAW", "SNVT_switch", "0\t-1", {0, 255}}, // null state written negative
        {"RAW", "SNVT_switch", "0\t-128", {0, 128}},
        {"RAW", "SNVT_switch", "66.66\t1", {67, 1}}, // level * 2 not rounded
        {"RAW", "SNVT_switch", "2.5\t1", {2, 1}},    // halves to even
        {"RAW", "SNVT_switch", "3.5\t1", {4, 1}},
    });
}

TEST(RawCodec, RefusesWrongFieldCountsOutOfRangeBytesAndText) {
    // The field count must equal the point's size, so "1\t" fails on its empty second field. 255.5
    // rounds to 256, and -129 is below -128. A blank inside a field, letters and empty text are
    // all refused.
    checkRefused({
        {"RAW", "SNVT_count", "500", 2},
        {"RAW", "SNVT_count", "1\t2\t3", 2},
        {"RAW", "SNVT_count", "1\t", 2},
        {"RAW", "SNVT_count", "256\t0", 2},
        {"RAW", "SNVT_count", "255.5\t0", 2},
        {"RAW", "SNVT_count", "-129\t0", 2},
        {"RAW", "SNVT_count", "abc\t0", 2},
        {"RAW", "SNVT_count", "1 2\t0", 2},
        {"RAW", "SNVT_hvac_mode", "", 1},
        {"RAW", "SNVT_hvac_mode", "x", 1},
    });
}

} // namespace
} // namespace codec_test
