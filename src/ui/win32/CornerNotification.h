#pragma once

#include <windows.h>

#include <string>

#include "ui/win32/GdiHandles.h"

namespace zelva::ui::win32 {

// A small note that slides up at the bottom right of the work area, stays a
// while, slides back down and destroys its window. It never takes the focus.
class CornerNotification {
  public:
    CornerNotification(std::string title, std::string message, unsigned animationMs, unsigned displayMs);
    ~CornerNotification();
    CornerNotification(const CornerNotification&) = delete;
    CornerNotification& operator=(const CornerNotification&) = delete;

    static void registerClass(HINSTANCE instance);

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void step();
    // How much of the window shows, from 0 to 1, at this moment; negative when done.
    double shownFraction(ULONGLONG elapsed) const;
    void place(double fraction);
    void paint();

    std::wstring title_;
    std::wstring message_;
    unsigned animationMs_;
    unsigned displayMs_;
    ULONGLONG start_;
    int width_;
    int height_;
    RECT workArea_{};
    UniqueFont titleFont_;
    UniqueFont messageFont_;
    UniqueWindow hwnd_;
};

}  // namespace zelva::ui::win32
