#pragma once
// An empty procedure, called where the program needs a statement that does nothing.

namespace shell {

inline void NoOperation() {}
template <class T> inline void NoOperation(const T&) {}

} // namespace shell
