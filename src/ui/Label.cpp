/*
 * Text label. The caption goes through setText, and the alignment and transparency setters send
 * Property::Options to the peer whether or not the value changed.
 */
#include "ui/Label.h"

namespace zelva::ui {

Label::Label(Control* parent, std::string name, std::string caption)
    : Control(ControlKind::Label, parent, std::move(name)) {
    setText(caption);
}

void Label::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    notify(Property::Options);
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    notify(Property::Options);
}

}  // namespace zelva::ui
