#include "ui/win32/MouseTracking.h"

namespace zelva::ui::win32 {

void endMouseTrackingWithin(HWND window) {
    TRACKMOUSEEVENT tracked{};
    tracked.cbSize = sizeof(tracked);
    tracked.dwFlags = TME_QUERY;
    if (!TrackMouseEvent(&tracked) || tracked.hwndTrack == nullptr) {
        return;
    }
    const DWORD events = tracked.dwFlags & (TME_HOVER | TME_LEAVE);
    if (events == 0 || (tracked.hwndTrack != window && !IsChild(window, tracked.hwndTrack))) {
        return;
    }
    TRACKMOUSEEVENT cancel{};
    cancel.cbSize = sizeof(cancel);
    cancel.dwFlags = TME_CANCEL | events | (tracked.dwFlags & TME_NONCLIENT);
    cancel.hwndTrack = tracked.hwndTrack;
    TrackMouseEvent(&cancel);
    if ((events & TME_LEAVE) != 0) {
        // What Windows sends once the pointer is over another window: the control
        // drops its hot look.
        PostMessageW(tracked.hwndTrack, (tracked.dwFlags & TME_NONCLIENT) != 0 ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    }
}

}  // namespace zelva::ui::win32
