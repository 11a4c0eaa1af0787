#pragma once
// Tables of bytes <-> text cases run against the standard registry.

#include "platform/lns/codecs/codec_registry.h"
#include "platform/runtime/outside_text.h"
#include "platform/runtime/platform_error.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace codec_test {

using platform::lns::codecs::Bytes;

// Both directions: bytes show as text, and text gives the bytes back.
struct TwoWay {
    std::string format;
    std::string type;
    Bytes raw;
    std::string text;
};

// A text the point classes write, and the bytes it must give.
struct Accepted {
    std::string format;
    std::string type;
    std::string text;
    Bytes raw;
};

// A text the codec must refuse; size is the point's size.
struct Refused {
    std::string format;
    std::string type;
    std::string text;
    std::size_t size;
};

inline std::shared_ptr<const platform::lns::codecs::ValueCodec> codecFor(const std::string& format,
                                                                         const std::string& type) {
    auto codec = platform::lns::codecs::CodecRegistry::standard().find(format, type);
    EXPECT_NE(codec, nullptr) << format << " on " << type;
    return codec;
}

inline void checkTwoWay(const std::vector<TwoWay>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format + " on " + c.type + ": \"" + c.text + "\"");
        auto codec = codecFor(c.format, c.type);
        if (!codec)
            continue;
        EXPECT_EQ(codec->format(c.raw), c.text);
        EXPECT_EQ(codec->parse(c.text, Bytes(c.raw.size(), 0x5A)), c.raw);
    }
}

inline void checkAccepted(const std::vector<Accepted>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format + " on " + c.type + ": \"" + c.text + "\"");
        auto codec = codecFor(c.format, c.type);
        if (codec) {
            EXPECT_EQ(codec->parse(c.text, Bytes(c.raw.size(), 0x5A)), c.raw);
        }
    }
}

inline void checkRefused(const std::vector<Refused>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format + " on " + c.type + ": \"" + c.text + "\"");
        auto codec = codecFor(c.format, c.type);
        if (!codec)
            continue;
        try {
            codec->parse(c.text, Bytes(c.size, 0));
            ADD_FAILURE() << "accepted";
        } catch (const platform::runtime::PlatformError& e) {
            EXPECT_EQ(e.number, platform::lns::codecs::kErrValueText);
            // Named once, as outside text is shown.
            const std::string named = platform::runtime::quoteOutsideText(c.text);
            EXPECT_NE(e.description.find(named), std::string::npos) << e.description;
            EXPECT_EQ(e.description.find(named), e.description.rfind(named)) << e.description;
        }
    }
}

} // namespace codec_test
