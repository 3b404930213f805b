#pragma once

#include "ui/Control.h"

namespace zelva::ui {

class Label : public Control {
public:
    Label(Control* parent, std::string name, std::string caption = {});

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    // Drawn without a background of its own, over whatever lies below it.
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);

private:
    Alignment alignment_ = Alignment::Left;
    bool transparent_ = true;
};

}  // namespace zelva::ui
