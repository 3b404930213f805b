#pragma once

#include "ui/Control.h"

namespace zelva::ui {

// A captioned frame around other controls; also used as a plain container.
class GroupBox : public Control {
public:
    GroupBox(Control* parent, std::string name, std::string caption = {});

    // Without its frame and caption it is a plain panel that only holds controls.
    bool framed() const { return framed_; }
    void setFramed(bool framed);

private:
    bool framed_ = true;
};

}  // namespace zelva::ui
