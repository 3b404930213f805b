/*
 * Declares Desktop over Win32: finding, showing, hiding, closing and placing windows by WindowId,
 * listing windows, screen sizes, minimizing all and Windows+D, shell and Start button hiding, and
 * the wallpaper. The class has no data members, so each call stands alone.
 */
#pragma once

#include "platform/Desktop.h"

namespace zelva::platform::win32 {

class Win32Desktop : public Desktop {
public:
    WindowId findWindow(const std::string& className, const std::string& title) override;
    void hideWindow(WindowId window) override;
    void showWindow(WindowId window) override;
    void postClose(WindowId window) override;
    bool isVisible(WindowId window) override;
    void setTopmost(WindowId window, const Rect& bounds) override;
    std::vector<std::pair<WindowId, std::string>> visibleWindows() override;
    std::vector<std::pair<WindowId, std::string>> titledWindows() override;
    Rect primaryScreen() override;
    Rect virtualScreen() override;
    void minimizeAll() override;
    void pressWindowsD() override;
    void clickAtPointer() override;
    void sleep(unsigned milliseconds) override;
    void hideShell() override;
    void showShell() override;
    void hideStartButton() override;
    void restoreStartButton() override;
    bool setWallpaper(const std::string& picturePath) override;
};

}  // namespace zelva::platform::win32
