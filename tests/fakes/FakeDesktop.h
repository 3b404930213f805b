#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Desktop.h"

namespace zelva::fakes {

// A desktop made of a list of top-level windows, recording what was asked of it.
class FakeDesktop : public platform::Desktop {
public:
    struct Window {
        platform::WindowId id = 0;
        std::string className;
        std::string title;
        bool visible = true;
    };

    platform::WindowId findWindow(const std::string& className, const std::string& title) override;
    void hideWindow(platform::WindowId window) override;
    void showWindow(platform::WindowId window) override;
    void postClose(platform::WindowId window) override;
    bool isVisible(platform::WindowId window) override;
    void setTopmost(platform::WindowId window, const platform::Rect& bounds) override;
    std::vector<std::pair<platform::WindowId, std::string>> visibleWindows() override;
    std::vector<std::pair<platform::WindowId, std::string>> titledWindows() override;
    platform::Rect primaryScreen() override { return screen; }
    platform::Rect virtualScreen() override { return allMonitors.value_or(screen); }
    void minimizeAll() override { ++minimizeAllCount; }
    void pressWindowsD() override { ++windowsDCount; }
    void clickAtPointer() override { ++clickCount; }
    void sleep(unsigned milliseconds) override { sleeps.push_back(milliseconds); }
    void hideShell() override;
    void showShell() override;
    void hideStartButton() override;
    void restoreStartButton() override;
    bool setWallpaper(const std::string& picturePath) override;

    // Test helpers. Windows are kept in z-order, the first added on top.
    platform::WindowId addWindow(const std::string& className, const std::string& title, bool visible = true);
    void removeWindow(platform::WindowId window);
    Window* window(platform::WindowId window);

    platform::Rect screen{0, 0, 1024, 768};
    // The rectangle over every monitor when there is more than the primary one.
    std::optional<platform::Rect> allMonitors;
    // While set, a posted close removes the window, as a cooperative program would.
    bool windowsObeyClose = false;
    bool wallpaperRefused = false;

    // What was asked.
    std::vector<platform::WindowId> closesPosted;
    std::vector<std::pair<platform::WindowId, platform::Rect>> topmostCalls;
    std::vector<unsigned> sleeps;
    std::vector<std::string> wallpapersSet;
    int minimizeAllCount = 0;
    int windowsDCount = 0;
    int clickCount = 0;
    int hideShellCount = 0;
    int showShellCount = 0;
    bool shellHidden = false;
    bool startButtonHidden = false;

private:
    std::vector<Window> windows_;
    platform::WindowId nextId_ = 0x100;
};

}  // namespace zelva::fakes
