#pragma once

// windows.h goes first: the other Windows headers build on it.
#include <windows.h>

#include <shellapi.h>

#include "ui/TrayIcon.h"
#include "ui/win32/GdiHandles.h"

namespace zelva::ui {
class Win32Backend;
}

namespace zelva::ui::win32 {

// One icon in the notification area. Its messages arrive at the backend's tray
// window, which hands them here.
class TrayIconPeer : public ControlPeer {
  public:
    TrayIconPeer(Win32Backend& backend, TrayIcon& icon, UINT id);
    ~TrayIconPeer() override;

    UINT id() const { return id_; }
    void update(Property property) override;

    // A mouse message from the notification area.
    void handleMouse(UINT message);
    // Explorer started again and lost its icons.
    void addAgain();
    // The backend goes before the icon: take the icon away now.
    void detach();

  private:
    NOTIFYICONDATAW data(UINT flags) const;
    void add();
    void remove();
    void showMenu();

    Win32Backend* backend_;
    TrayIcon& icon_;
    UINT id_;
    UniqueIcon image_;
    bool added_ = false;
};

}  // namespace zelva::ui::win32
