/*
 * Puts one icon into the notification area and answers its mouse messages. The constructor loads a
 * small icon from the program's resources and registers with the backend. add and remove send
 * NIM_ADD and NIM_DELETE and keep added_ in step, so a second call in the same state does nothing,
 * while update follows the TrayIcon's visibility and hint. A right click builds a popup menu from
 * the icon's items and hands the chosen caption back. Once detach has cleared the backend pointer,
 * add, remove, showMenu and the destructor leave the shell and the backend alone.
 */
#include "ui/win32/TrayIconPeer.h"

#include <shellapi.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "platform/win32/Wide.h"
#include "ui/win32/Win32Backend.h"

namespace zelva::ui::win32 {

// The small-icon metrics give the size the notification area shows; image_ owns the loaded icon.
TrayIconPeer::TrayIconPeer(Win32Backend& backend, TrayIcon& icon, UINT id)
    : backend_(&backend),
      icon_(icon),
      id_(id),
      image_(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                           MAKEINTRESOURCEW(icon.iconResource()),
                                           IMAGE_ICON,
                                           GetSystemMetrics(SM_CXSMICON),
                                           GetSystemMetrics(SM_CYSMICON),
                                           LR_DEFAULTCOLOR))) {
    backend.registerTrayIcon(this);
}

TrayIconPeer::~TrayIconPeer() {
    // After detach the backend is gone, so neither the shell nor the backend is touched.
    if (backend_ != nullptr) {
        remove();
        backend_->unregisterTrayIcon(this);
    }
}

void TrayIconPeer::detach() {
    // remove needs backend_ for the tray window, so it runs before the pointer is cleared.
    remove();
    backend_ = nullptr;
}

NOTIFYICONDATAW TrayIconPeer::data(UINT flags) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    // The shell tells icons apart by this window and the id together.
    data.hWnd = backend_->trayWindow();
    data.uID = id_;
    data.uFlags = flags;
    data.uCallbackMessage = Win32Backend::kTrayMessage;
    data.hIcon = image_.get();
    // The hint holds at most 127 characters and the terminator.
    const std::wstring hint = platform::win32::toWide(icon_.hint());
    // Longer hints are cut: szTip holds 128 characters, so a hint of 200 characters keeps its
    // first 127.
    const std::size_t length = std::min<std::size_t>(hint.size(), std::size(data.szTip) - 1);
    std::wmemcpy(data.szTip, hint.data(), length);
    data.szTip[length] = L'\0';
    return data;
}

void TrayIconPeer::add() {
    if (backend_ == nullptr || added_) {
        return;
    }
    NOTIFYICONDATAW icon = data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
    // added_ records only a successful add, so a failed add is tried again on the next call.
    added_ = Shell_NotifyIconW(NIM_ADD, &icon) != FALSE;
}

void TrayIconPeer::remove() {
    if (backend_ == nullptr || !added_) {
        return;
    }
    // Deleting needs only the window and the id, so no flags are set.
    NOTIFYICONDATAW icon = data(0);
    Shell_NotifyIconW(NIM_DELETE, &icon);
    added_ = false;
}

void TrayIconPeer::addAgain() {
    // The shell no longer has the icon, so the flag is cleared first; otherwise add would skip it.
    added_ = false;
    if (icon_.visible()) {
        add();
    }
}

void TrayIconPeer::update(Property property) {
    if (property == Property::Visible) {
        if (icon_.visible()) {
            add();
        } else {
            remove();
        }
    } else if (property == Property::Text && added_) {
        NOTIFYICONDATAW icon = data(NIF_TIP);
        Shell_NotifyIconW(NIM_MODIFY, &icon);
    }
}

void TrayIconPeer::handleMouse(UINT message) {
    if (message == WM_LBUTTONDBLCLK) {
        icon_.doubleClick();
    } else if (message == WM_RBUTTONUP || message == WM_CONTEXTMENU) {
        // The icon is told before the menu is built from its items.
        icon_.openMenu();
        showMenu();
    }
}

void TrayIconPeer::showMenu() {
    if (backend_ == nullptr) {
        return;
    }
    // Separators that hidden items leave at an end, or next to each other, go.
    const auto& items = icon_.menu();
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].visible) {
            continue;
        }
        const bool separator = items[i].caption == "-";
        // For the items [A, -, hidden B, -, C], the second separator would follow the first and is
        // dropped, which leaves A, -, C.
        if (separator && (shown.empty() || items[shown.back()].caption == "-")) {
            continue;
        }
        shown.push_back(i);
    }
    while (!shown.empty() && items[shown.back()].caption == "-") {
        shown.pop_back();
    }
    if (shown.empty()) {
        return;
    }
    UniqueMenu menu(CreatePopupMenu());
    for (std::size_t i : shown) {
        if (items[i].caption == "-") {
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
        } else {
            // Command ids are the index plus one, because with TPM_RETURNCMD a return of 0 means
            // nothing was chosen.
            AppendMenuW(menu.get(), MF_STRING | (items[i].enabled ? 0 : MF_GRAYED), i + 1,
                        platform::win32::toWide(items[i].caption).c_str());
        }
    }
    // Without the window in front the menu would not close on a click elsewhere,
    // and without the WM_NULL it would not open again at once.
    HWND owner = backend_->trayWindow();
    POINT cursor{};
    GetCursorPos(&cursor);
    SetForegroundWindow(owner);
    // TPM_RETURNCMD returns the chosen id instead of posting WM_COMMAND, and TPM_NONOTIFY sends no
    // menu notifications to the owner.
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                                         cursor.x, cursor.y, 0, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    // The id maps back to its item; the caption is copied before the handler runs.
    if (chosen > 0 && chosen <= items.size()) {
        const std::string caption = items[chosen - 1].caption;
        icon_.chooseMenuItem(caption);
    }
}

}  // namespace zelva::ui::win32
