/*
 * Free functions that do a one-step number read and write on a bound property, reporting under the
 * location text the caller gives.
 */
#include "points/cp/number_property.h"

#include "platform/runtime/conversions.h"
#include "points/common/point_reports.h"

namespace points::cp {

namespace {
constexpr int kLabel = 0;
}

void readNumber(const BoundObject<platform::lns::ConfigProperty>& cp, double& value,
                const std::string& where) {
    ErrorScope scope(errorLineReporter(where));
    // value is assigned only after toNumber returns, so a failed conversion leaves the old value.
    scope.step(kLabel, [&] { value = platform::runtime::toNumber(cp->Value()); });
}

void writeNumber(const BoundObject<platform::lns::ConfigProperty>& cp, double value,
                 const std::string& where) {
    ErrorScope scope(errorLineReporter(where));
    scope.step(kLabel, [&] { cp->setValue(value); });
}

} // namespace points::cp
