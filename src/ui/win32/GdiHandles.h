/*
 * Traits that tell platform::win32::UniqueResource how to release each kind of Win32 handle the UI
 * owns: GDI objects through DeleteObject, icons through DestroyIcon, windows through DestroyWindow
 * and menus through DestroyMenu. nullptr is the empty value for each of them. The aliases at the
 * end name one owning type per resource.
 */
#pragma once

#include <windows.h>

#include "platform/win32/Handles.h"

namespace zelva::ui::win32 {

// One template serves fonts, brushes, bitmaps and regions, since DeleteObject releases each of
// them.
template <typename T>
struct GdiObjectTraits {
    using Handle = T;
    static Handle none() { return nullptr; }
    static bool valid(Handle handle) { return handle != nullptr; }
    static void close(Handle handle) { DeleteObject(handle); }
};

struct IconTraits {
    using Handle = HICON;
    static Handle none() { return nullptr; }
    static bool valid(Handle handle) { return handle != nullptr; }
    static void close(Handle handle) { DestroyIcon(handle); }
};

// Resetting a UniqueWindow destroys the window; CornerNotification ends its note this way.
struct WindowTraits {
    using Handle = HWND;
    static Handle none() { return nullptr; }
    static bool valid(Handle handle) { return handle != nullptr; }
    static void close(Handle handle) { DestroyWindow(handle); }
};

struct MenuTraits {
    using Handle = HMENU;
    static Handle none() { return nullptr; }
    static bool valid(Handle handle) { return handle != nullptr; }
    static void close(Handle handle) { DestroyMenu(handle); }
};

using UniqueFont = platform::win32::UniqueResource<GdiObjectTraits<HFONT>>;
using UniqueBrush = platform::win32::UniqueResource<GdiObjectTraits<HBRUSH>>;
using UniqueBitmap = platform::win32::UniqueResource<GdiObjectTraits<HBITMAP>>;
using UniqueRegion = platform::win32::UniqueResource<GdiObjectTraits<HRGN>>;
using UniqueIcon = platform::win32::UniqueResource<IconTraits>;
using UniqueWindow = platform::win32::UniqueResource<WindowTraits>;
using UniqueMenu = platform::win32::UniqueResource<MenuTraits>;

}  // namespace zelva::ui::win32
