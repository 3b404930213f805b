/*
 * Peers for labels and images, which have no window of their own and paint into their container's
 * DC. LabelPeer draws its text in paintForeground and remembers the rectangle it painted last, so
 * invalidate can repaint both the old place and the new one. ImagePeer draws in paintBackground
 * and, on any change, asks the container to redraw its whole background.
 */
#include "ui/win32/GraphicPeers.h"

#include <algorithm>

#include "platform/win32/Wide.h"
#include "ui/win32/Container.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Drawing.h"

namespace zelva::ui::win32 {

namespace {

// Left, and any value not listed, gives DT_LEFT.
UINT alignmentFlag(Alignment alignment) {
    switch (alignment) {
        case Alignment::Center:
            return DT_CENTER;
        case Alignment::Right:
            return DT_RIGHT;
        case Alignment::Left:
            break;
    }
    return DT_LEFT;
}

}  // namespace

LabelPeer::LabelPeer(Container& container, Label& label) : ChildPeer(container, label), label_(label) {
    layout();
}

// Invalidates where the text was, so it disappears from the container.
LabelPeer::~LabelPeer() {
    invalidate();
}

void LabelPeer::layout() {
    const unsigned dpi = containerDpi();
    // The font is only rebuilt when the DPI differs from the one it was made for.
    if (fontDpi_ != dpi) {
        font_ = createFont(label_.font(), dpi);
        fontDpi_ = dpi;
    }
    invalidate();
}

void LabelPeer::update(Property property) {
    if (property == Property::Font) {
        // Clearing fontDpi_ makes layout rebuild the font even when the DPI is unchanged.
        fontDpi_ = 0;
    }
    layout();
}

void LabelPeer::invalidate() {
    if (container_ == nullptr || container_->hwnd() == nullptr) {
        return;
    }
    // Both where the text was and where it goes now.
    InvalidateRect(container_->hwnd(), &painted_, FALSE);
    HDC dc = GetDC(container_->hwnd());
    RECT next{};
    {
        // The new rectangle is measured with the label's own font selected, as paintForeground
        // will draw it.
        Selection selected(dc, font_.get());
        next = textRect(dc);
    }
    ReleaseDC(container_->hwnd(), dc);
    InvalidateRect(container_->hwnd(), &next, FALSE);
}

// A placement with zero width or height takes that side from the measured text. Example: a
// placement of 10,10,10,10 with text measuring 50×13 gives 10,10,60,23.
RECT LabelPeer::textRect(HDC dc) const {
    RECT rect = placement();
    if (rect.right > rect.left && rect.bottom > rect.top) {
        return rect;
    }
    const std::wstring text = platform::win32::toWide(label_.text());
    RECT measured{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, DT_CALCRECT);
    if (rect.right <= rect.left) {
        rect.right = rect.left + measured.right;
    }
    if (rect.bottom <= rect.top) {
        rect.bottom = rect.top + measured.bottom;
    }
    return rect;
}

void LabelPeer::paintForeground(HDC dc) {
    if (!shownInContainer()) {
        // A hidden label records that it painted nothing, so the next invalidate has no old
        // rectangle to clear.
        painted_ = RECT{};
        return;
    }
    Selection selected(dc, font_.get());
    RECT rect = textRect(dc);
    painted_ = rect;
    if (!label_.transparent()) {
        fillRect(dc, rect, colorRef(label_.color(), COLOR_BTNFACE));
    }
    SetTextColor(dc, label_.enabled() ? colorRef(label_.font().color, COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    const std::wstring text = platform::win32::toWide(label_.text());
    // DT_NOCLIP lets text that is wider than a fixed placement draw past its edge.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, alignmentFlag(label_.alignment()) | DT_NOCLIP);
}

ImagePeer::ImagePeer(Container& container, Image& image)
    : ChildPeer(container, image), image_(image), picture_(Picture::load(image.pictureFile())) {
    redraw();
}

ImagePeer::~ImagePeer() {
    // The container's background still holds the picture.
    redraw();
}

void ImagePeer::update(Property property) {
    if (property == Property::Picture) {
        picture_ = Picture::load(image_.pictureFile());
    }
    redraw();
}

void ImagePeer::layout() {
    // The container draws its background again after a layout.
}

void ImagePeer::redraw() {
    if (container_ != nullptr) {
        container_->invalidateBackground();
    }
}

void ImagePeer::paintBackground(HDC dc) {
    if (!shownInContainer()) {
        return;
    }
    const RECT place = placement();
    // A band colour draws a flat band instead of the picture, with a 1-pixel lighter line at the
    // top and a darker one at the bottom.
    if (image_.bandColor() != kDefaultColor) {
        const COLORREF band = colorRef(image_.bandColor(), COLOR_BTNFACE);
        fillRect(dc, place, band);
        fillRect(dc, RECT{place.left, place.top, place.right, place.top + 1}, shade(band, 48));
        fillRect(dc, RECT{place.left, place.bottom - 1, place.right, place.bottom}, shade(band, -48));
        return;
    }
    if (!picture_) {
        return;
    }
    if (image_.stretch()) {
        picture_.draw(dc, place);
        return;
    }
    const SIZE natural = picture_.size();
    const unsigned dpi = containerDpi();
    // The natural size is scaled with the DPI: 100×50 at 144 DPI becomes 150×75.
    const RECT target{place.left, place.top, place.left + scaled(natural.cx, dpi), place.top + scaled(natural.cy, dpi)};
    // A picture larger than its control is cut at the control's edges.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, place.left, place.top, place.right, place.bottom);
    picture_.draw(dc, target);
    RestoreDC(dc, saved);
}

}  // namespace zelva::ui::win32
