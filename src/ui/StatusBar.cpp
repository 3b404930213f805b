/*
 * Status bar panels. setPanels replaces them all and notifies the peer with Property::Items.
 */
#include "ui/StatusBar.h"

namespace zelva::ui {

StatusBar::StatusBar(Control* parent, std::string name) : Control(ControlKind::StatusBar, parent, std::move(name)) {}

void StatusBar::setPanels(std::vector<StatusPanel> panels) {
    panels_ = std::move(panels);
    notify(Property::Items);
}

void StatusBar::setPanelText(std::size_t index, const std::string& text) {
    // An out-of-range index is ignored, and equal text sends no notify, so repeating the same text
    // costs nothing.
    if (index < panels_.size() && panels_[index].text != text) {
        panels_[index].text = text;
        notify(Property::Items);
    }
}

}  // namespace zelva::ui
