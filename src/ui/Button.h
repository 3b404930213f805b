#pragma once

#include "ui/Control.h"

namespace zelva::ui {

class Button : public Control {
public:
    Button(Control* parent, std::string name, std::string caption = {});

    // Presses the button as a user would: nothing happens while it is disabled.
    void click();
    // Runs the handler whatever the state, as program code pressing it does.
    void performClick();

    std::function<void()> onClick;
};

}  // namespace zelva::ui
