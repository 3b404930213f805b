#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "ui/Backend.h"
#include "ui/win32/GdiHandles.h"

namespace zelva::ui {
class Control;
}

namespace zelva::ui::win32 {

class Container;
class CornerNotification;
class FormPeer;
class TrayIconPeer;

}  // namespace zelva::ui::win32

namespace zelva::ui {

// The widget layer on real windows. Constructed once in WinMain, it installs
// itself as the backend for its life.
class Win32Backend : public Backend {
  public:
    // Tray icons report their mouse messages with this message.
    static constexpr UINT kTrayMessage = WM_APP + 1;

    explicit Win32Backend(HINSTANCE instance);
    ~Win32Backend() override;
    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;

    // The message loop; returns the exit code once quit() was called.
    int run();

    void realize(Form& form) override;
    int runModal(Form& form) override;
    void startTimer(Timer& timer) override;
    void stopTimer(Timer& timer) override;
    void realizeTrayIcon(TrayIcon& icon) override;
    void showMessage(const std::string& text) override;
    void showCornerNotification(const std::string& title,
                                const std::string& message,
                                unsigned animationMs,
                                unsigned displayMs) override;
    void quit() override;

    // For the peers.
    HWND trayWindow() const { return trayWindow_.get(); }
    void registerForm(win32::FormPeer* form);
    void unregisterForm(win32::FormPeer* form);
    void registerTrayIcon(win32::TrayIconPeer* icon);
    void unregisterTrayIcon(win32::TrayIconPeer* icon);

  private:
    static LRESULT CALLBACK serviceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleServiceMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void createMissingPeers(Control& parent, win32::Container& container);
    // Gives the form a look at its keys first, then lets dialog navigation and
    // the window have the message.
    void dispatch(MSG& message);

    HINSTANCE instance_;
    UINT taskbarCreated_;
    // Timers run on a message-only window, which no window search finds.
    win32::UniqueWindow timerWindow_;
    // Tray icons need a real (hidden, untitled) window: message-only windows get
    // no broadcast "TaskbarCreated" and cannot come to the front for a menu.
    win32::UniqueWindow trayWindow_;
    std::map<UINT_PTR, Timer*> timers_;
    UINT_PTR nextTimerId_ = 1;
    UINT nextTrayIconId_ = 1;
    std::vector<win32::FormPeer*> forms_;
    std::vector<win32::TrayIconPeer*> trayIcons_;
    std::unique_ptr<win32::CornerNotification> notification_;
};

}  // namespace zelva::ui
