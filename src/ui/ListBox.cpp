/*
 * List of strings with a selected index, where -1 means none. setItems and clear reset the
 * selection; addItem keeps it.
 */
#include "ui/ListBox.h"

namespace zelva::ui {

ListBox::ListBox(Control* parent, std::string name) : Control(ControlKind::ListBox, parent, std::move(name)) {}

void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    notify(Property::Items);
}

void ListBox::addItem(const std::string& item) {
    items_.push_back(item);
    notify(Property::Items);
}

void ListBox::clear() {
    setItems({});
}

void ListBox::setItemIndex(int index) {
    // Out-of-range indices become -1: with 3 items, 3 or -5 selects nothing. The peer is notified
    // even when the index is unchanged.
    itemIndex_ = (index >= 0 && index < static_cast<int>(items_.size())) ? index : -1;
    notify(Property::ItemIndex);
}

// The index from the backend is stored without a range check and without notify, and then onChange
// runs.
void ListBox::handleUserSelection(int index) {
    itemIndex_ = index;
    fire(onChange);
}

}  // namespace zelva::ui
