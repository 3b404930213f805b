/*
 * Tab control whose pages are its TabSheet children. pages() finds them by scanning children() in
 * creation order and skips other kinds. The active index is stored unchecked: setActivePageIndex
 * notifies the peer, while handleUserPage runs onChange instead.
 */
#include "ui/PageControl.h"

namespace zelva::ui {

PageControl::PageControl(Control* parent, std::string name)
    : Control(ControlKind::PageControl, parent, std::move(name)) {}

std::vector<TabSheet*> PageControl::pages() {
    std::vector<TabSheet*> result;
    for (Control* child : children()) {
        if (child->kind() == ControlKind::TabSheet) {
            result.push_back(static_cast<TabSheet*>(child));
        }
    }
    return result;
}

void PageControl::setActivePageIndex(int index) {
    activePage_ = index;
    notify(Property::ItemIndex);
}

void PageControl::handleUserPage(int index) {
    activePage_ = index;
    fire(onChange);
}

TabSheet::TabSheet(PageControl* parent, std::string name, std::string caption)
    : Control(ControlKind::TabSheet, parent, std::move(name)) {
    setText(caption);
}

}  // namespace zelva::ui
