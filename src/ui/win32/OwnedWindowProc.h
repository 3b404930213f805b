#pragma once

#include <windows.h>

#include "ui/win32/GdiHandles.h"
#include "ui/win32/Guard.h"

namespace zelva::ui::win32 {

// The window procedure of an object that owns its window. The object comes as
// the creation parameter and is kept in GWLP_USERDATA; it takes the handle at
// WM_NCCREATE and lets go of it at WM_NCDESTROY, so a window destroyed by the
// system is never destroyed twice. Every other message goes to its handler,
// behind the last guard against exceptions.
template <class Owner, UniqueWindow Owner::*Handle, LRESULT (Owner::*Handler)(UINT, WPARAM, LPARAM)>
LRESULT CALLBACK ownedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        (self->*Handle).reset(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        (self->*Handle).release();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return guarded([&] { return (self->*Handler)(message, wParam, lParam); });
}

}  // namespace zelva::ui::win32
