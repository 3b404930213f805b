/*
 * Base state shared by all controls. A control adds itself to its parent's children on
 * construction and removes itself on destruction. Each setter stores the value and calls notify
 * only when the value changes, so the peer mirrors program changes. handle* methods record user
 * changes without notifying and run handlers through fire, which passes them to runHandler. Focus
 * is recorded on the root ancestor when that root is a Form.
 */
#include "ui/Control.h"

#include <algorithm>

#include "ui/Backend.h"
#include "ui/Form.h"

namespace zelva::ui {

Control::Control(ControlKind kind, Control* parent, std::string name)
    : kind_(kind), parent_(parent), name_(std::move(name)) {
    // The parent must outlive the child, because the destructor edits parent_->children_.
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
}

Control::~Control() {
    peer_.reset();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

// Walks up to the root. The result is null when the root is not a Form, for example a control
// whose parent chain ends at a non-form control.
Form* Control::form() {
    Control* control = this;
    while (control->parent_ != nullptr) {
        control = control->parent_;
    }
    return control->kind_ == ControlKind::Form ? static_cast<Form*>(control) : nullptr;
}

void Control::setText(const std::string& text) {
    if (text_ != text) {
        text_ = text;
        notify(Property::Text);
    }
}

void Control::setVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        notify(Property::Visible);
    }
}

void Control::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        notify(Property::Enabled);
    }
}

void Control::setBounds(const Bounds& bounds) {
    if (!(bounds_ == bounds)) {
        bounds_ = bounds;
        notify(Property::Bounds);
    }
}

// Changes one coordinate through setBounds, so the peer is notified only if the left edge actually
// differs.
void Control::setLeft(int left) {
    Bounds b = bounds_;
    b.left = left;
    setBounds(b);
}

void Control::setTop(int top) {
    Bounds b = bounds_;
    b.top = top;
    setBounds(b);
}

void Control::setFont(const Font& font) {
    if (!(font_ == font)) {
        font_ = font;
        notify(Property::Font);
    }
}

void Control::setColor(Color color) {
    if (color_ != color) {
        color_ = color;
        notify(Property::Color);
    }
}

// Focus is notified even when the control has no form or already has focus. The form's record is
// updated only when a form exists.
void Control::setFocus() {
    if (Form* owner = form()) {
        owner->setFocusedControl(this);
    }
    notify(Property::Focus);
}

bool Control::focused() {
    Form* owner = form();
    return owner != nullptr && owner->focusedControl() == this;
}

void Control::attachPeer(std::unique_ptr<ControlPeer> peer) {
    peer_ = std::move(peer);
}

void Control::detachPeer() {
    peer_.reset();
}

// Writes text_ directly, skipping notify, so the user's edit is not echoed back to the peer.
// onChange runs even when the text is unchanged.
void Control::handleUserText(const std::string& text) {
    text_ = text;
    fire(onChange);
}

// Before attachPeer, or after detachPeer, a change lives only in the fields.
void Control::notify(Property property) {
    if (peer_) {
        peer_->update(property);
    }
}

void Control::fire(const std::function<void()>& handler) {
    runHandler(handler);
}

}  // namespace zelva::ui
