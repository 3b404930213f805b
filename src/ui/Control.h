#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Types.h"

namespace zelva::ui {

class Control;
class Form;

// The backend's side of a control (a window handle, or nothing headless).
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // The control's state changed by program code; mirror it.
    virtual void update(Property property) = 0;
};

enum class ControlKind {
    Form,
    Button,
    Edit,
    CheckBox,
    RadioButton,
    ComboBox,
    Label,
    ListBox,
    GroupBox,
    PageControl,
    TabSheet,
    StatusBar,
    Image,
};

// A control owns its state; a backend peer mirrors it. Program code reads and
// writes the state; user actions arrive through the handle* methods, which update
// the state and run the event handlers.
class Control {
public:
    Control(ControlKind kind, Control* parent, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }
    Form* form();

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const Bounds& bounds() const { return bounds_; }
    void setBounds(const Bounds& bounds);
    void setLeft(int left);
    void setTop(int top);

    const Font& font() const { return font_; }
    void setFont(const Font& font);

    // Background colour; kDefaultColor for the system's.
    Color color() const { return color_; }
    void setColor(Color color);

    void setFocus();
    bool focused();

    // A right click on the control shows no menu, not even the one the system
    // gives such a control. Read by the backend when the click comes.
    bool contextMenuSuppressed() const { return contextMenuSuppressed_; }
    void setContextMenuSuppressed(bool suppressed) { contextMenuSuppressed_ = suppressed; }

    ControlPeer* peer() const { return peer_.get(); }
    void attachPeer(std::unique_ptr<ControlPeer> peer);
    void detachPeer();

    // A user edit of the text (typing); runs onChange. Used by backends.
    virtual void handleUserText(const std::string& text);

    std::function<void()> onChange;

protected:
    void notify(Property property);
    // Runs an event handler; an exception becomes the error message box, so no
    // exception ever leaves an event.
    static void fire(const std::function<void()>& handler);
    void setTextSilently(const std::string& text) { text_ = text; }

private:
    ControlKind kind_;
    Control* parent_;
    std::string name_;
    std::vector<Control*> children_;
    std::string text_;
    bool visible_ = true;
    bool enabled_ = true;
    Bounds bounds_;
    Font font_;
    Color color_ = kDefaultColor;
    bool contextMenuSuppressed_ = false;
    std::unique_ptr<ControlPeer> peer_;
};

}  // namespace zelva::ui
