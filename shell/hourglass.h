#pragma once
// Long LNS operations show the hourglass and put the pointer they found back
// on every way out, errors included.

#include "platform/ui/screen.h"

namespace shell {

class Hourglass {
  public:
    Hourglass() : kept_(platform::ui::screen().mousePointer()) {
        platform::ui::screen().setMousePointer(platform::ui::MousePointer::Hourglass);
    }
    ~Hourglass() { platform::ui::screen().setMousePointer(kept_); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

  private:
    platform::ui::MousePointer kept_;
};

} // namespace shell
