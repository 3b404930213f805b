/*
 * Installs a global low-level keyboard hook that drops each key event core::isBlockedSystemKey
 * rejects for the current Ctrl and Alt state, and passes the rest on. The handle lives in hook_,
 * so install does nothing while one is held and remove resets it.
 */
#include "platform/win32/Win32KeyboardHook.h"

#include "core/SystemKeys.h"

namespace zelva::platform::win32 {

namespace {

bool keyIsDown(int virtualKey) {
    return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

LRESULT CALLBACK swallowSystemKeys(int code, WPARAM message, LPARAM event) {
    if (code == HC_ACTION) {
        const auto& key = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(event);
        // Wine leaves LLKHF_ALTDOWN clear on injected events; the key state says it there.
        const bool altDown = (key.flags & LLKHF_ALTDOWN) != 0 || keyIsDown(VK_MENU);
        if (core::isBlockedSystemKey(key.vkCode, keyIsDown(VK_CONTROL), altDown)) {
            // Returning nonzero keeps the key from reaching the rest of the hook chain and the
            // target window.
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, message, event);
}

}  // namespace

void Win32KeyboardHook::install() {
    if (!hook_) {
        hook_.reset(SetWindowsHookExW(WH_KEYBOARD_LL, swallowSystemKeys, GetModuleHandleW(nullptr), 0));
    }
}

void Win32KeyboardHook::remove() {
    hook_.reset();
}

bool Win32KeyboardHook::installed() const {
    return static_cast<bool>(hook_);
}

}  // namespace zelva::platform::win32
