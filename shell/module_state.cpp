#include "shell/module_state.h"

namespace shell {

std::int32_t g_ShortTimerCount = 0;

} // namespace shell
