/*
 * Captioned container. The caption goes through setText, and setFramed sends Property::Options to
 * the peer even when the value is unchanged.
 */
#include "ui/GroupBox.h"

namespace zelva::ui {

GroupBox::GroupBox(Control* parent, std::string name, std::string caption)
    : Control(ControlKind::GroupBox, parent, std::move(name)) {
    setText(caption);
}

void GroupBox::setFramed(bool framed) {
    framed_ = framed;
    notify(Property::Options);
}

}  // namespace zelva::ui
