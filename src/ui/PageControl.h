#pragma once

#include <vector>

#include "ui/Control.h"

namespace zelva::ui {

class TabSheet;

// Tabs; each page is a TabSheet child whose text is the tab's caption.
class PageControl : public Control {
public:
    PageControl(Control* parent, std::string name);

    std::vector<TabSheet*> pages();
    int activePageIndex() const { return activePage_; }
    void setActivePageIndex(int index);
    void handleUserPage(int index);

    std::function<void()> onChange;

private:
    int activePage_ = 0;
};

class TabSheet : public Control {
public:
    TabSheet(PageControl* parent, std::string name, std::string caption);
};

}  // namespace zelva::ui
