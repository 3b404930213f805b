#pragma once

#include <windows.h>

#include <string>

#include "ui/Types.h"
#include "ui/win32/GdiHandles.h"

namespace zelva::ui::win32 {

// A memory DC with one bitmap selected into it; both go, in the right order,
// with the object.
class MemoryDc {
  public:
    // A new bitmap of the given size, compatible with `reference`.
    MemoryDc(HDC reference, int width, int height);
    // Selects an existing bitmap, which stays owned by its owner.
    MemoryDc(HDC reference, HBITMAP bitmap);
    ~MemoryDc();
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC get() const { return dc_; }

  private:
    HDC dc_;
    UniqueBitmap owned_;
    HGDIOBJ previous_;
};

// Selects a GDI object into a DC for the life of the object.
class Selection {
  public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, previous_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The model's colour as a COLORREF; kDefaultColor stands for the system colour
// `systemColorIndex` (COLOR_BTNFACE, COLOR_BTNTEXT, ...).
COLORREF colorRef(Color color, int systemColorIndex);

// The colour moved towards white (amount > 0) or black (amount < 0) per channel.
COLORREF shade(COLORREF color, int amount);

// The font at the given DPI; sizes are points.
UniqueFont createFont(const Font& font, unsigned dpi);

void fillRect(HDC dc, const RECT& rect, COLORREF color);

std::wstring windowText(HWND window);

}  // namespace zelva::ui::win32
