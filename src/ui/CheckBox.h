#pragma once

#include "ui/Control.h"

namespace zelva::ui {

class CheckBox : public Control {
public:
    CheckBox(Control* parent, std::string name, std::string caption);

    bool checked() const { return checked_; }
    // Program code setting the tick runs no handler.
    void setChecked(bool checked);
    // The user toggling the box: changes the tick and runs onClick.
    void click();
    // The backend reports a tick changed by the user.
    void handleUserChecked(bool checked);

    std::function<void()> onClick;

private:
    bool checked_ = false;
};

// Radio buttons with the same parent form one group.
class RadioButton : public Control {
public:
    RadioButton(Control* parent, std::string name, std::string caption);

    bool checked() const { return checked_; }
    void setChecked(bool checked);
    void click();
    void handleUserChecked(bool checked);

    std::function<void()> onClick;

private:
    bool checked_ = false;
};

}  // namespace zelva::ui
