#pragma once
// The bytes of demo/KorrinVTU_WSHP.XIF, compiled in (the build generates the
// definition), so seeding does not depend on where the sources are.

#include <cstddef>

namespace demo::detail {

extern const unsigned char kDemoXifBytes[];
extern const std::size_t kDemoXifSize;

} // namespace demo::detail
