/*
 * Turns presses into onClick calls. click() runs the handler through fire only when the button is
 * enabled and visible; performClick() calls it directly, so its errors reach the caller.
 */
#include "ui/Button.h"

namespace zelva::ui {

Button::Button(Control* parent, std::string name, std::string caption)
    : Control(ControlKind::Button, parent, std::move(name)) {
    setText(caption);
}

void Button::click() {
    if (enabled() && visible()) {
        fire(onClick);
    }
}

void Button::performClick() {
    if (onClick) {
        onClick();
    }
}

}  // namespace zelva::ui
