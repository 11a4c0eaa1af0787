#pragma once
// The LonMark object indexes of the device, public to automation clients as
// eOBJ; configuration properties are bound on the object of one of them.

namespace points {

enum eOBJ : int {
    Virtual = 0,
    Node = 1,
    WSHP = 2,
};

} // namespace points
