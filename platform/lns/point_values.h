#pragma once
// Internal: value get and put shared by network variables and configuration
// properties. A point row holds its type, format name, size and bytes; the
// device's state decides whether its values can be reached.

#include "platform/lns/codecs/value_codec.h"
#include "platform/lns/session.h"
#include "platform/lns/value_arg.h"

#include <functional>
#include <string>

namespace platform::lns::detail {

struct PointRow {
    std::string typeName;
    std::string lonMarkType; // configuration properties only
    std::string formatName;
    std::int64_t size = 0;
    codecs::Bytes value;
    std::int64_t deviceState = 0;
};

// The point row in the current row of q, whose columns from `first` on are,
// for a network variable, the type, format name, size, value and device
// state; for a configuration property, the type name and LonMark type, then
// the same.
PointRow variableRow(const Query& q, int first = 0);
PointRow propertyRow(const Query& q, int first = 0);

// The value text of a row in its format; raises kErrDeviceNotOnline when the
// device is not online.
std::string formatValue(const PointRow& row, const std::string& pointName);

// The bytes a put of value makes of the row; raises naming the point and the
// text when the codec refuses it.
codecs::Bytes parseValue(const PointRow& row, const std::string& pointName, const ValueArg& value);

// Raw bytes for a direct put: the size must match.
void checkRawSize(const PointRow& row, const std::string& pointName, const codecs::Bytes& bytes);

} // namespace platform::lns::detail
