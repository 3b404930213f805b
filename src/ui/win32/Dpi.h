#pragma once

#include <windows.h>

namespace zelva::ui::win32 {

// The model writes every size at 96 DPI; these turn it into the window's pixels.
constexpr unsigned kBaseDpi = 96;

inline int scaled(int value, unsigned dpi) {
    return MulDiv(value, static_cast<int>(dpi), static_cast<int>(kBaseDpi));
}

// The window's DPI (per monitor on systems that have it, else the screen's).
unsigned dpiOfWindow(HWND window);
unsigned systemDpi();

// The window rectangle whose client area is `client` for these styles.
RECT frameForClient(const RECT& client, DWORD style, DWORD exStyle, unsigned dpi);

}  // namespace zelva::ui::win32
