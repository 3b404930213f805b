/*
 * Runs the top-level window of a Form. The constructor creates the window and tags it with a
 * window property so that of() can find this peer from any HWND, then applies text, styles and
 * bounds and registers with the backend. update turns each changed Property into window calls.
 * handleMessage hands closing, painting, session end, time change and activation back to the form,
 * and handles DPI changes itself. Model sizes are at 96 DPI and are scaled with dpi_. style and
 * exStyle are computed from the form on every call, so applyStyles, applyBounds and WM_DPICHANGED
 * all size the frame from the same current settings.
 */
#include "ui/win32/FormPeer.h"

#include "platform/win32/Wide.h"
#include "ui/win32/ChildPeer.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Drawing.h"
#include "ui/win32/MouseTracking.h"
#include "ui/win32/Win32Backend.h"

namespace zelva::ui::win32 {

namespace {
constexpr const wchar_t* kFormProperty = L"Zelva.Form";
}

// dpi_ starts at the screen's DPI because no window exists yet; it is replaced by the window's own
// DPI once the window exists.
FormPeer::FormPeer(Win32Backend& backend, Form& form) : Container(backend, form), form_(form), dpi_(systemDpi()) {
    // Created with an empty rectangle; applyBounds below gives the real place and size.
    createWindow(exStyle(), style(), nullptr, RECT{0, 0, 0, 0});
    SetPropW(hwnd(), kFormProperty, this);
    dpi_ = dpiOfWindow(hwnd());
    SetWindowTextW(hwnd(), platform::win32::toWide(form.text()).c_str());
    applyStyles();
    applyBounds();
    backend.registerForm(this);
}

FormPeer::~FormPeer() {
    // Unregisters before the window goes, and removes the property so that of() can no longer
    // reach a peer being destroyed.
    backend().unregisterForm(this);
    if (hwnd() != nullptr) {
        RemovePropW(hwnd(), kFormProperty);
    }
    destroyWindow();
}

FormPeer* FormPeer::of(HWND window) {
    return window != nullptr ? static_cast<FormPeer*>(GetPropW(window, kFormProperty)) : nullptr;
}

DWORD FormPeer::style() const {
    DWORD style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (form_.frameStyle() == FrameStyle::Dialog) {
        style |= WS_CAPTION;
        // The border icons all hang on the system menu.
        if (form_.systemMenu()) {
            // The minimize box is only added together with the system menu.
            style |= WS_SYSMENU | (form_.minimizeBox() ? WS_MINIMIZEBOX : 0);
        }
    } else {
        // Any frame style other than Dialog gives a captionless popup.
        style |= WS_POPUP;
    }
    return style;
}

DWORD FormPeer::exStyle() const {
    // WS_EX_CONTROLPARENT lets dialog navigation, such as GetNextDlgTabItem in focusControl, reach
    // controls inside nested containers.
    DWORD exStyle = WS_EX_CONTROLPARENT;
    if (form_.frameStyle() == FrameStyle::Dialog) {
        exStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
    }
    if (form_.topmost()) {
        exStyle |= WS_EX_TOPMOST;
    }
    if (!form_.showInTaskbar()) {
        exStyle |= WS_EX_TOOLWINDOW;
    }
    if (form_.alpha() < 255 || form_.hasColorKey()) {
        // A layered window is needed for SetLayeredWindowAttributes in applyStyles to take effect.
        exStyle |= WS_EX_LAYERED;
    }
    return exStyle;
}

void FormPeer::applyStyles() {
    HWND window = hwnd();
    // The state bits are carried over from the current style, so that replacing the style does not
    // hide, enable or restore the window.
    const LONG_PTR visible = GetWindowLongPtrW(window, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE);
    SetWindowLongPtrW(window, GWL_STYLE, static_cast<LONG_PTR>(style()) | visible);
    SetWindowLongPtrW(window, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle()));
    if (form_.alpha() < 255 || form_.hasColorKey()) {
        // Alpha is clamped to a byte: 300 becomes 255 and -5 becomes 0. A default colour key
        // stands for the button-face colour.
        SetLayeredWindowAttributes(window, colorRef(form_.colorKey(), COLOR_BTNFACE),
                                   static_cast<BYTE>(form_.alpha() < 0     ? 0
                                                     : form_.alpha() > 255 ? 255
                                                                           : form_.alpha()),
                                   LWA_ALPHA | (form_.hasColorKey() ? LWA_COLORKEY : 0));
    }
    // SWP_FRAMECHANGED makes the new styles apply to the frame now.
    SetWindowPos(window, form_.topmost() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The frame may have changed, and the client size must stay.
    applyBounds();
}

// The model's width and height are the client size. Example: width 400 at 144 DPI gives a
// 600-pixel client area, and frameForClient adds the borders and caption.
void FormPeer::applyBounds() {
    const Bounds& bounds = form_.bounds();
    const RECT client{0, 0, scaled(bounds.width, dpi_), scaled(bounds.height, dpi_)};
    const RECT frame = frameForClient(client, style(), exStyle(), dpi_);
    SetWindowPos(hwnd(), nullptr, scaled(bounds.left, dpi_), scaled(bounds.top, dpi_), frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormPeer::show() {
    HWND window = hwnd();
    // Only the first show centres, and it centres on the primary screen's metrics.
    if (!shownBefore_ && form_.centered()) {
        RECT frame{};
        GetWindowRect(window, &frame);
        const int left = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
        const int top = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
        // The form learns where it went, so that later changes of size or style
        // keep it there.
        Bounds bounds = form_.bounds();
        // Converted back to 96 DPI: a left of 300 pixels at 144 DPI is stored as 200.
        bounds.left = MulDiv(left, static_cast<int>(kBaseDpi), static_cast<int>(dpi_));
        bounds.top = MulDiv(top, static_cast<int>(kBaseDpi), static_cast<int>(dpi_));
        form_.setBounds(bounds);
        SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    shownBefore_ = true;
    ShowWindow(window, SW_SHOW);
    if (form_.topmost()) {
        // Topmost is asserted again after showing.
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    UpdateWindow(window);
}

void FormPeer::focusControl() {
    Control* focused = form_.focusedControl();
    // Only controls whose peer is a ChildPeer have a window of their own that can take the focus.
    auto* peer = focused != nullptr ? dynamic_cast<ChildPeer*>(focused->peer()) : nullptr;
    HWND target = peer != nullptr ? peer->hwnd() : nullptr;
    if (target == nullptr || !IsWindowVisible(target) || !IsWindowEnabled(target)) {
        // Falls back to the first tab stop when the chosen control has no window, or is hidden or
        // disabled.
        target = GetNextDlgTabItem(hwnd(), nullptr, FALSE);
    }
    if (target != nullptr) {
        SetFocus(target);
    }
}

void FormPeer::update(Property property) {
    HWND window = hwnd();
    // Before the window exists, or after it is gone, changes are ignored.
    if (window == nullptr) {
        return;
    }
    switch (property) {
        case Property::Text:
            SetWindowTextW(window, platform::win32::toWide(form_.text()).c_str());
            break;
        case Property::Visible:
            if (form_.visible()) {
                show();
            } else {
                ShowWindow(window, SW_HIDE);
                endMouseTrackingWithin(window);
            }
            break;
        case Property::Enabled:
            EnableWindow(window, form_.enabled() ? TRUE : FALSE);
            break;
        case Property::Bounds:
            applyBounds();
            break;
        case Property::Color:
            invalidateBackground();
            break;
        case Property::Options:
            applyStyles();
            break;
        case Property::Focus:
            // Asked for many times a second by the lock screen: a window already in
            // front costs no z-order change, which Wine passes on to the X server.
            if (GetForegroundWindow() != window) {
                SetForegroundWindow(window);
            }
            if (GetTopWindow(nullptr) != window) {
                BringWindowToTop(window);
            }
            break;
        case Property::ZOrder:
            // The z-order is only corrected for topmost forms, and only when another window is on
            // top.
            if (form_.topmost() && GetTopWindow(nullptr) != window) {
                SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            }
            break;
        default:
            break;
    }
}

void FormPeer::paintBase(HDC dc, const SIZE& size) {
    fillRect(dc, RECT{0, 0, size.cx, size.cy}, colorRef(form_.color(), COLOR_BTNFACE));
}

LRESULT FormPeer::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            // The form decides; its owner destroys it, never the window system.
            form_.close();
            return 0;
        case WM_PAINT:
            // The container paints first, then the form gets its own paint handler.
            Container::handleMessage(message, wParam, lParam);
            form_.handlePaint();
            return 0;
        case WM_QUERYENDSESSION:
            return form_.handleQueryEndSession() ? TRUE : FALSE;
        case WM_TIMECHANGE:
            form_.handleTimeChange();
            return 0;
        case WM_ACTIVATE: {
            const bool active = LOWORD(wParam) != WA_INACTIVE;
            // HIWORD(wParam) is non-zero when the window is minimized; the focus is only placed on
            // activation of a window that is not minimized.
            if (active && HIWORD(wParam) == 0) {
                focusControl();
            }
            form_.handleActivate(active);
            return 0;
        }
        case WM_DPICHANGED: {
            // HIWORD(wParam) carries the new vertical DPI.
            dpi_ = HIWORD(wParam);
            // Windows suggests where; the size follows from the client size at the new DPI.
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            const RECT client{0, 0, scaled(form_.bounds().width, dpi_), scaled(form_.bounds().height, dpi_)};
            const RECT frame = frameForClient(client, style(), exStyle(), dpi_);
            SetWindowPos(hwnd(), nullptr, suggested->left, suggested->top, frame.right - frame.left,
                         frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
            // Children are laid out again and repainted at the new scale.
            layoutMembers();
            invalidateBackground();
            return 0;
        }
        default:
            break;
    }
    return Container::handleMessage(message, wParam, lParam);
}

}  // namespace zelva::ui::win32
