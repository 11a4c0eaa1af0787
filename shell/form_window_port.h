#pragma once
// A main window that is a toolkit form: the port's window properties are the
// form's own. The plug-in's main window and any stand-in for it take them
// from here, so each writes only the Configure road, the end and its controls.

#include "platform/ui/form.h"
#include "platform/ui/ui_errors.h"
#include "shell/main_window_port.h"

#include <cstdint>

namespace shell {

class FormWindowPort : public platform::ui::Form, public MainWindowPort {
  public:
    using Form::Form;

    platform::ui::Form& form() override { return *this; }
    bool Visible() const override { return Form::Visible(); }
    void setVisible(bool visible) override { Form::setVisible(visible); }
    float Height() const override { return Form::Height(); }
    void setHeight(float v) override { Form::setHeight(v); }
    float Width() const override { return Form::Width(); }
    void setWidth(float v) override { Form::setWidth(v); }
    float Left() const override { return Form::Left(); }
    void setLeft(float v) override { Form::setLeft(v); }
    float Top() const override { return Form::Top(); }
    void setTop(float v) override { Form::setTop(v); }
    std::int16_t WindowState() const override { return static_cast<std::int16_t>(windowState()); }
    // 0 normal, 1 minimized, 2 maximized; any other number is refused (380).
    void setWindowState(std::int16_t state) override {
        if (state < 0 || state > 2)
            platform::ui::raiseUi(platform::ui::kErrInvalidPropertyValue);
        Form::setWindowState(static_cast<platform::ui::WindowState>(state));
    }
    std::int16_t BorderStyle() const override { return static_cast<std::int16_t>(Form::BorderStyle()); }
};

} // namespace shell
