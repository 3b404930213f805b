/*
 * Wraps one standard child window for one control. create() builds the window under the
 * container's window with styles taken from the model, subclasses it so its messages pass through
 * subclassProc, then lays it out. After that, update() and layout() push model changes onto the
 * window: text, visibility, enabled state, bounds, font, colour and focus. The handle is owned
 * through hwnd_; the destructor, orphan() and WM_NCDESTROY each either destroy it once or give it
 * up, so it is never destroyed twice. Derived peers change behaviour through subclassMessage,
 * shouldShow and windowHeight.
 */
#include "ui/win32/WindowedPeer.h"

#include <stdexcept>

#include "platform/win32/Wide.h"
#include "ui/Form.h"
#include "ui/win32/Container.h"
#include "ui/win32/Drawing.h"
#include "ui/win32/Guard.h"
#include "ui/win32/MouseTracking.h"

namespace zelva::ui::win32 {

namespace {
// Control ids stay clear of IDOK and IDCANCEL, which dialog navigation sends.
UINT_PTR nextControlId = 1000;
// The same id is used both to add and to remove the subclass, so this peer's entry can be found
// again on each window it subclassed.
constexpr UINT_PTR kSubclassId = 1;
}  // namespace

using platform::win32::toWide;

// Starts from the window class's own answer and only adds DLGC_WANTMESSAGE. lParam points to the
// message being checked and is null when the dialog manager asks in general; the null check keeps
// that case at the default code.
LRESULT dialogCodeWithEnter(HWND window, WPARAM wParam, LPARAM lParam) {
    LRESULT code = DefSubclassProc(window, WM_GETDLGCODE, wParam, lParam);
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (message != nullptr && ((message->message == WM_KEYDOWN && message->wParam == VK_RETURN) ||
                               (message->message == WM_CHAR && message->wParam == L'\r'))) {
        code |= DLGC_WANTMESSAGE;
    }
    return code;
}

WindowedPeer::WindowedPeer(Container& container, Control& control) : ChildPeer(container, control) {}

// The peer link and the subclass are removed before the window is destroyed, so the messages sent
// during destruction, WM_NCDESTROY among them, no longer reach this object while it is being torn
// down.
WindowedPeer::~WindowedPeer() {
    if (hwnd_) {
        setPeerOfWindow(hwnd_.get(), nullptr);
        RemoveWindowSubclass(hwnd_.get(), &WindowedPeer::subclassProc, kSubclassId);
        hwnd_.reset();
    }
}

void WindowedPeer::orphan() {
    ChildPeer::orphan();
    // The container's window took this one with it.
    hwnd_.release();
}

// Visibility and the disabled state are put into the creation style, so the window starts in the
// model's state without a later update. Each window takes the next control id, counting up from
// 1000.
void WindowedPeer::create(const wchar_t* className, DWORD style, DWORD exStyle) {
    const RECT place = placement();
    style |= WS_CHILD | WS_CLIPSIBLINGS;
    if (shouldShow()) {
        style |= WS_VISIBLE;
    }
    if (!control_.enabled()) {
        style |= WS_DISABLED;
    }
    // The height goes through windowHeight, so a derived peer can ask for more room than its
    // bounds show.
    hwnd_.reset(CreateWindowExW(exStyle, className, toWide(control_.text()).c_str(), style, place.left, place.top,
                                place.right - place.left, windowHeight(place), container_->hwnd(),
                                reinterpret_cast<HMENU>(nextControlId++), GetModuleHandleW(nullptr), nullptr));
    if (!hwnd_) {
        throw std::runtime_error("Could not create the window of " + control_.name());
    }
    // Last in the Z order, as a dialog's controls are: the tab key then follows
    // the order in which the controls were made.
    SetWindowPos(hwnd_.get(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Subclassing comes before layout, so the WM_SETFONT that layout sends already passes through
    // subclassProc. layout sets the font here because fontDpi_ still holds 0.
    subclass(hwnd_.get());
    layout();
}

void WindowedPeer::subclass(HWND window) {
    setPeerOfWindow(window, this);
    SetWindowSubclass(window, &WindowedPeer::subclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK
WindowedPeer::subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<WindowedPeer*>(data);
    // WM_NCDESTROY is the last message a window gets. The subclass and the peer link are dropped,
    // and hwnd_ gives up the handle without destroying it. The comparison with hwnd_ matters
    // because an extra window hooked through subclass() also ends here, and its end must not clear
    // the peer's own handle.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, &WindowedPeer::subclassProc, kSubclassId);
        setPeerOfWindow(window, nullptr);
        if (window == self->hwnd_.get()) {
            self->hwnd_.release();
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }
    // Returning 0 without passing the message on means no context menu appears.
    if (message == WM_CONTEXTMENU && self->control_.contextMenuSuppressed()) {
        return 0;
    }
    // The form is told about focus however it arrived (mouse, tab key or SetFocus), and the
    // message then goes on as usual.
    if (message == WM_SETFOCUS) {
        if (Form* form = self->control_.form()) {
            form->setFocusedControl(&self->control_);
        }
    }
    // Every other message, and WM_SETFOCUS after the form has been told, goes to the derived
    // peer's subclassMessage through guarded.
    return guarded([&] { return self->subclassMessage(window, message, wParam, lParam); });
}

LRESULT WindowedPeer::subclassMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(window, message, wParam, lParam);
}

// settingText_ is true only while SetWindowTextW runs. Change notifications that the window sends
// during that call can therefore be told apart, through settingText(), from the user's typing.
void WindowedPeer::setWindowText(HWND window, const std::string& text) {
    settingText_ = true;
    SetWindowTextW(window, toWide(text).c_str());
    settingText_ = false;
}

void WindowedPeer::update(Property property) {
    // Before create(), or once the window is gone, model changes are simply not mirrored.
    if (!hwnd_) {
        return;
    }
    switch (property) {
        case Property::Text:
            setWindowText(hwnd_.get(), control_.text());
            break;
        case Property::Visible: {
            const bool shown = shouldShow();
            // SW_SHOWNA shows the window without activating it. Hiding also ends the mouse
            // tracking inside the window.
            ShowWindow(hwnd_.get(), shown ? SW_SHOWNA : SW_HIDE);
            if (!shown) {
                endMouseTrackingWithin(hwnd_.get());
            }
            break;
        }
        case Property::Enabled:
            EnableWindow(hwnd_.get(), control_.enabled() ? TRUE : FALSE);
            break;
        case Property::Bounds:
            layout();
            break;
        case Property::Font:
            // Zeroing fontDpi_ forces layout to build a new font even when the DPI has not
            // changed.
            fontDpi_ = 0;
            layout();
            InvalidateRect(hwnd_.get(), nullptr, TRUE);
            break;
        case Property::Color:
            InvalidateRect(hwnd_.get(), nullptr, TRUE);
            break;
        case Property::Focus:
            // A focus request on a hidden window is dropped.
            if (IsWindowVisible(hwnd_.get())) {
                SetFocus(hwnd_.get());
            }
            break;
        default:
            break;
    }
}

void WindowedPeer::layout() {
    if (!hwnd_ || container_ == nullptr) {
        return;
    }
    const RECT place = placement();
    SetWindowPos(hwnd_.get(), nullptr, place.left, place.top, place.right - place.left, windowHeight(place),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const unsigned dpi = containerDpi();
    // The font is rebuilt only when the DPI it was made for differs from the container's DPI. The
    // new font is sent to the window before font_ takes it over, so the old font stays alive until
    // the window has switched away from it.
    if (fontDpi_ != dpi) {
        UniqueFont font = createFont(control_.font(), dpi);
        SendMessageW(hwnd_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
        font_ = std::move(font);
        fontDpi_ = dpi;
    }
}

// Three cases. A model background colour wins, and its solid brush is cached until the colour
// changes. A field (edit, combo box or list box) on the default background returns null, leaving
// the painting to the default handling unless a text colour is set. Anything else draws its text
// transparently over the container's background brush.
HBRUSH WindowedPeer::colors(HDC dc) {
    const Font& font = control_.font();
    if (font.color != kDefaultColor) {
        SetTextColor(dc, colorRef(font.color, COLOR_WINDOWTEXT));
    }
    const bool field = control_.kind() == ControlKind::Edit || control_.kind() == ControlKind::ComboBox ||
                       control_.kind() == ControlKind::ListBox;
    if (control_.color() != kDefaultColor) {
        const COLORREF color = colorRef(control_.color(), COLOR_WINDOW);
        SetBkColor(dc, color);
        if (!colorBrush_ || brushColor_ != color) {
            colorBrush_.reset(CreateSolidBrush(color));
            brushColor_ = color;
        }
        return colorBrush_.get();
    }
    if (field) {
        if (font.color == kDefaultColor) {
            return nullptr;
        }
        // The default handling would reset the text colour.
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }
    // Buttons and check boxes sit on whatever the container shows there.
    SetBkMode(dc, TRANSPARENT);
    return container_ != nullptr ? container_->backgroundBrushFor(dc, hwnd_.get()) : nullptr;
}

}  // namespace zelva::ui::win32
