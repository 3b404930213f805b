#pragma once

#include <cstdint>
#include <string>

namespace zelva::ui {

// Colours as 0x00BBGGRR, the form the settings store them in.
using Color = std::uint32_t;
constexpr Color kDefaultColor = 0xFFFFFFFF;  // "use the system's colour"
constexpr Color kWhite = 0x00FFFFFF;
constexpr Color kBlack = 0x00000000;

constexpr Color rgb(unsigned r, unsigned g, unsigned b) {
    return static_cast<Color>(r | (g << 8) | (b << 16));
}

// Positions and sizes are in pixels at 96 DPI; the backend scales them.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
};

struct Font {
    std::string name = "Tahoma";
    int size = 8;  // points
    bool bold = false;
    Color color = kDefaultColor;
    bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Center, Right };

// What changed on a control, so a backend peer can mirror just that.
enum class Property {
    Text,
    Visible,
    Enabled,
    Bounds,
    Font,
    Color,
    Checked,
    Items,
    ItemIndex,
    Focus,
    Options,
    Picture,
    ZOrder,  // a topmost form asks to go above the other topmost windows again
};

// Virtual-key codes the windows look at.
namespace keys {
constexpr unsigned kEnter = 13;
constexpr unsigned kF4 = 115;
}  // namespace keys

}  // namespace zelva::ui
