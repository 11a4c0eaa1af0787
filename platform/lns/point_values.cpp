/*
 * Converts point rows read from the network database into value text and back, for network
 * variables and configuration properties alike. variableRow and propertyRow build a PointRow from
 * consecutive query columns. formatValue and parseValue then require the owning device to be
 * online and look up the row's codec from its format name, type and LonMark type before formatting
 * or parsing. A parsed put must come to exactly the row's size in bytes, and checkRawSize holds
 * raw bytes to the same rule.
 */
#include "platform/lns/point_values.h"

#include "platform/lns/app_device.h"
#include "platform/lns/point_formats.h"
#include "platform/runtime/outside_text.h"

namespace platform::lns::detail {

namespace {

// Raises kErrInvalidValue when codecFor finds no codec, so callers use the result without a null
// check.
std::shared_ptr<const codecs::ValueCodec> codecOf(const PointRow& row, const std::string& pointName) {
    auto codec = codecFor(row.formatName, row.typeName, row.lonMarkType);
    if (!codec)
        raise(kErrInvalidValue,
              pointName + ": no value format \"" + row.formatName + "\" for type " + row.typeName);
    return codec;
}

void requireOnline(const PointRow& row, const std::string& pointName) {
    if (row.deviceState != kStateOnline)
        raise(kErrDeviceNotOnline, pointName + ": the device is not online");
}

} // namespace

// Reads five columns starting at first; with first = 1, columns 1 to 5 give type, format name,
// size, value and device state.
PointRow variableRow(const Query& q, int first) {
    PointRow row;
    row.typeName = q.text(first);
    row.formatName = q.text(first + 1);
    row.size = q.integer(first + 2);
    row.value = q.blob(first + 3);
    row.deviceState = q.integer(first + 4);
    return row;
}

PointRow propertyRow(const Query& q, int first) {
    // After its LonMark type, a property's columns are a variable's after
    // its type.
    PointRow row = variableRow(q, first + 1);
    // variableRow read the LonMark type column as the type, so both fields are set here; with
    // first = 1, the type name comes from column 1 and the LonMark type from column 2.
    row.typeName = q.text(first);
    row.lonMarkType = q.text(first + 1);
    return row;
}

std::string formatValue(const PointRow& row, const std::string& pointName) {
    requireOnline(row, pointName);
    return codecOf(row, pointName)->format(row.value);
}

codecs::Bytes parseValue(const PointRow& row, const std::string& pointName, const ValueArg& value) {
    requireOnline(row, pointName);
    auto codec = codecOf(row, pointName);
    const std::string text = valueArgText(value);
    codecs::Bytes bytes;
    try {
        bytes = codec->parse(text, row.value);
    } catch (const runtime::PlatformError& e) {
        // Keeps the codec's error number, or kErrInvalidValue when it is zero, and prefixes the
        // point and format names.
        throw runtime::PlatformError(e.number ? e.number : kErrInvalidValue, kLnsSource,
                                     pointName + ": cannot write in format \"" + row.formatName +
                                         "\": " + e.description);
    }
    // A parse that yields a different length is refused, for example 3 bytes for a point of size
    // 2.
    if (bytes.size() != static_cast<std::size_t>(row.size))
        raise(kErrInvalidValue, pointName + ": cannot write " + runtime::quoteOutsideText(text) +
                                    ": the format made " + std::to_string(bytes.size()) + " bytes of " +
                                    std::to_string(row.size));
    return bytes;
}

void checkRawSize(const PointRow& row, const std::string& pointName, const codecs::Bytes& bytes) {
    if (bytes.size() != static_cast<std::size_t>(row.size))
        raise(kErrInvalidValue, pointName + ": " + std::to_string(bytes.size()) +
                                    " bytes given, its size is " + std::to_string(row.size));
}

} // namespace platform::lns::detail
