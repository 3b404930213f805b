#pragma once

#include <windows.h>

namespace zelva::ui::win32 {

// Ends the pointer tracking a control inside `window` asked for (a themed button
// asks, to light up under the pointer), and tells that control the pointer has
// left. For a window that was just hidden: under Wine the tracking is a timer
// that checks the pointer about a hundred times a second until the pointer
// moves, and it goes on while the window is hidden, so a pointer resting where a
// hidden button was keeps the program busy.
void endMouseTrackingWithin(HWND window);

}  // namespace zelva::ui::win32
