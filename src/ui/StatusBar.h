#pragma once

#include <vector>

#include "ui/Control.h"

namespace zelva::ui {

struct StatusPanel {
    int width = 100;
    std::string text;
};

// A bar at the bottom of its form; it places itself.
class StatusBar : public Control {
public:
    StatusBar(Control* parent, std::string name);

    const std::vector<StatusPanel>& panels() const { return panels_; }
    void setPanels(std::vector<StatusPanel> panels);
    void setPanelText(std::size_t index, const std::string& text);

private:
    std::vector<StatusPanel> panels_;
};

}  // namespace zelva::ui
