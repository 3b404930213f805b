#pragma once

#include <vector>

#include "ui/Control.h"

namespace zelva::ui {

// A drop-down list whose text can also be typed.
class ComboBox : public Control {
public:
    ComboBox(Control* parent, std::string name);

    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);

    unsigned handleKeyPress(unsigned character);
    // The user picked a list item: the text becomes it and onChange runs.
    void choose(const std::string& item);
    // Headless driving: the user clears the text, then types `utf8`.
    void type(const std::string& utf8);
    void pressEnter();

    std::function<void(unsigned& character)> onKeyPress;

private:
    std::vector<std::string> items_;
};

}  // namespace zelva::ui
