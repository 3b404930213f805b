/*
 * Small GDI helpers shared by the painting code. MemoryDc and Selection restore what a DC held
 * before, and colorRef and shade turn model colours into COLORREFs. The file also makes DPI-scaled
 * fonts, fills rectangles without a brush, and reads window text into a wide string.
 */
#include "ui/win32/Drawing.h"

#include <algorithm>

#include "platform/win32/Wide.h"

namespace zelva::ui::win32 {

MemoryDc::MemoryDc(HDC reference, int width, int height)
    : dc_(CreateCompatibleDC(reference)),
      owned_(CreateCompatibleBitmap(reference, std::max(width, 1), std::max(height, 1))),
      previous_(SelectObject(dc_, owned_.get())) {}

MemoryDc::MemoryDc(HDC reference, HBITMAP bitmap)
    : dc_(CreateCompatibleDC(reference)), previous_(SelectObject(dc_, bitmap)) {}

MemoryDc::~MemoryDc() {
    // The previous object goes back before DeleteDC, so the bitmap is never selected into a DC
    // when owned_ deletes it after this body.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
}

COLORREF colorRef(Color color, int systemColorIndex) {
    // The mask drops the high byte: 0x01336699 becomes 0x00336699.
    return color == kDefaultColor ? GetSysColor(systemColorIndex) : static_cast<COLORREF>(color & 0x00FFFFFF);
}

COLORREF shade(COLORREF color, int amount) {
    // Each channel is clamped: 200 + 48 gives 248, and 230 + 48 stops at 255.
    auto channel = [amount](int value) { return static_cast<BYTE>(std::clamp(value + amount, 0, 255)); };
    return RGB(channel(GetRValue(color)), channel(GetGValue(color)), channel(GetBValue(color)));
}

UniqueFont createFont(const Font& font, unsigned dpi) {
    // A negative height asks for the character height. 8 points at 96 DPI gives -MulDiv(8, 96, 72)
    // = -11.
    const int height = -MulDiv(font.size, static_cast<int>(dpi), 72);
    return UniqueFont(CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, platform::win32::toWide(font.name).c_str()));
}

void fillRect(HDC dc, const RECT& rect, COLORREF color) {
    const COLORREF previous = SetBkColor(dc, color);
    // An opaque ExtTextOutW with no text fills the rectangle with the background colour, so no
    // brush is needed.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(dc, previous);
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // A failure or empty text leaves an empty string, and the terminator is cut off.
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

}  // namespace zelva::ui::win32
