/*
 * Picture control. Each setter stores the file path, band colour or stretch flag and sends
 * Property::Picture to the peer, even when the value is unchanged.
 */
#include "ui/Image.h"

namespace zelva::ui {

Image::Image(Control* parent, std::string name) : Control(ControlKind::Image, parent, std::move(name)) {}

void Image::setPictureFile(const std::string& path) {
    pictureFile_ = path;
    notify(Property::Picture);
}

void Image::setBandColor(Color color) {
    bandColor_ = color;
    notify(Property::Picture);
}

void Image::setStretch(bool stretch) {
    stretch_ = stretch;
    notify(Property::Picture);
}

}  // namespace zelva::ui
