#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zelva::platform {

// An opaque top-level window handle; 0 means none.
using WindowId = std::uintptr_t;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Top-level windows of the desktop and the shell around them.
class Desktop {
public:
    virtual ~Desktop() = default;

    // First top-level window, visible or hidden, of that class and title. Titles
    // and classes compare case-insensitively, as Windows does; an empty text
    // means any. 0 when there is none.
    virtual WindowId findWindow(const std::string& className, const std::string& title) = 0;

    // Each of these does nothing for window 0.
    virtual void hideWindow(WindowId window) = 0;
    virtual void showWindow(WindowId window) = 0;
    virtual void postClose(WindowId window) = 0;
    virtual bool isVisible(WindowId window) = 0;

    // Puts the window above every non-topmost window, with these bounds.
    virtual void setTopmost(WindowId window, const Rect& bounds) = 0;

    // Top-level windows that have a title (at most 255 characters are read), in
    // the system's z-order: the visible ones only, or visible and hidden alike.
    virtual std::vector<std::pair<WindowId, std::string>> visibleWindows() = 0;
    virtual std::vector<std::pair<WindowId, std::string>> titledWindows() = 0;

    // The primary monitor, and the rectangle covering every monitor, in the units
    // of form bounds (pixels at 96 DPI).
    virtual Rect primaryScreen() = 0;
    virtual Rect virtualScreen() = 0;

    // Minimises every window through the shell object (silently nothing where the
    // shell does not implement it), and sends Windows+D.
    virtual void minimizeAll() = 0;
    virtual void pressWindowsD() = 0;

    // A synthetic left-button press and release where the pointer is, without
    // moving it: input of our own lets the program take the foreground again.
    virtual void clickAtPointer() = 0;

    // Blocks the calling thread.
    virtual void sleep(unsigned milliseconds) = 0;

    // The desktop icon window, the taskbar and the Start button: hidden while the
    // PC is locked. A shell window that does not exist is skipped.
    virtual void hideShell() = 0;
    virtual void showShell() = 0;

    // Hides the taskbar's Start button and detaches it from the taskbar, and the
    // reverse: the first top-level "Button" window is shown and put back.
    virtual void hideStartButton() = 0;
    virtual void restoreStartButton() = 0;

    // Applies, stores in the user profile and announces the wallpaper picture.
    // False when Windows refused it.
    virtual bool setWallpaper(const std::string& picturePath) = 0;
};

}  // namespace zelva::platform
