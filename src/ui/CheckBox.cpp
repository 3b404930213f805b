/*
 * Check boxes and radio buttons that keep their own tick. Program setters notify the peer and run
 * no handler, while click() and handleUserChecked() stand for user actions and run onClick through
 * fire. A radio button that becomes checked unchecks every other radio button under the same
 * parent.
 */
#include "ui/CheckBox.h"

namespace zelva::ui {

CheckBox::CheckBox(Control* parent, std::string name, std::string caption)
    : Control(ControlKind::CheckBox, parent, std::move(name)) {
    setText(caption);
}

void CheckBox::setChecked(bool checked) {
    if (checked_ != checked) {
        checked_ = checked;
        notify(Property::Checked);
    }
}

void CheckBox::click() {
    if (enabled()) {
        setChecked(!checked_);
        fire(onClick);
    }
}

// No notify here, because the tick was changed in the backend's own window. onClick runs even when
// the tick is unchanged.
void CheckBox::handleUserChecked(bool checked) {
    checked_ = checked;
    fire(onClick);
}

RadioButton::RadioButton(Control* parent, std::string name, std::string caption)
    : Control(ControlKind::RadioButton, parent, std::move(name)) {
    setText(caption);
}

void RadioButton::setChecked(bool checked) {
    if (checked_ == checked) {
        return;
    }
    checked_ = checked;
    notify(Property::Checked);
    // Each sibling's setChecked(false) returns early if that sibling is already unchecked.
    // Example: with A checked, checking B notifies B, then A is unchecked and notified, and C does
    // nothing.
    if (checked && parent() != nullptr) {
        for (Control* sibling : parent()->children()) {
            if (sibling != this && sibling->kind() == ControlKind::RadioButton) {
                static_cast<RadioButton*>(sibling)->setChecked(false);
            }
        }
    }
}

// Clicking a radio button that is already checked does nothing, so onClick does not run again.
void RadioButton::click() {
    if (enabled() && !checked_) {
        setChecked(true);
        fire(onClick);
    }
}

// A report that a radio button was unchecked is ignored; the group changes only when some button
// becomes checked.
void RadioButton::handleUserChecked(bool checked) {
    if (checked) {
        setChecked(true);
        fire(onClick);
    }
}

}  // namespace zelva::ui
