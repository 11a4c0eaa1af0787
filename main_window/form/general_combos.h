#pragma once
// The lists of the General tab's command combo boxes, one per box from
// general_combos.def (general::choices::<box>).

#include "main_window/form/combo_choices.h"

namespace main_window::form {

namespace general::choices {
#define GENERAL_COMBO(box, panel, row, layout, label, caption, point, note, write, ...)                      \
    inline constexpr ComboChoice box[] = {__VA_ARGS__};
#include "main_window/form/general_combos.def"
#undef GENERAL_COMBO
} // namespace general::choices

} // namespace main_window::form
