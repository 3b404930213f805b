#pragma once

#include "ui/Control.h"

namespace zelva::ui {

// A picture: either a file (BMP, JPEG, GIF, ICO) or a colour band the program
// draws itself (a flat colour with a lighter top line and a darker bottom line).
class Image : public Control {
public:
    Image(Control* parent, std::string name);

    const std::string& pictureFile() const { return pictureFile_; }
    void setPictureFile(const std::string& path);
    Color bandColor() const { return bandColor_; }
    void setBandColor(Color color);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);

private:
    std::string pictureFile_;
    Color bandColor_ = kDefaultColor;
    bool stretch_ = false;
};

}  // namespace zelva::ui
