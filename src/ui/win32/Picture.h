#pragma once

// windows.h goes first: the other Windows headers build on it.
#include <windows.h>

#include <olectl.h>

#include <string>

#include "platform/win32/Handles.h"

namespace zelva::ui::win32 {

// A picture file (BMP, JPEG, GIF, ICO) decoded by OLE.
class Picture {
  public:
    // An empty picture when the file is missing or not a picture.
    static Picture load(const std::string& path);

    explicit operator bool() const { return static_cast<bool>(picture_); }
    // The picture's own size at 96 DPI.
    SIZE size() const;
    void draw(HDC dc, const RECT& target) const;

  private:
    platform::win32::ComRef<IPicture> picture_;
};

}  // namespace zelva::ui::win32
