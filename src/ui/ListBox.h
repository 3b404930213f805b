/*
 * List box whose items and selected index are program state. The setters notify the peer, while
 * handleUserSelection records a row picked in the backend and runs onChange.
 */
#pragma once

#include <vector>

#include "ui/Control.h"

namespace zelva::ui {

class ListBox : public Control {
public:
    ListBox(Control* parent, std::string name);

    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void addItem(const std::string& item);
    void clear();

    int itemIndex() const { return itemIndex_; }  // -1: none
    void setItemIndex(int index);
    void handleUserSelection(int index);

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

}  // namespace zelva::ui
