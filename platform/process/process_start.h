#pragma once
// What each of our programs sets up first, before it writes anything.

namespace platform::process {

// A write past the file size limit (ulimit -f) then fails with EFBIG, which
// its writer refuses naming the file, instead of ending the process with
// SIGXFSZ: a change that landed before it is not reported as a crash, and
// one that did not is named. The signal stays ignored in the programs we
// start.
void beginProgram();

} // namespace platform::process
