#pragma once

#include "ui/Control.h"

namespace zelva::ui {

// A captioned frame around other controls; also used as a plain container.
class GroupBox : public Control {
public:
    GroupBox(Control* parent, std::string name, std::string caption = {});
};

}  // namespace zelva::ui
