/*
 * Carries the UI backend on Windows: it sets up the common controls and window classes, runs the
 * message loops, creates peers for forms and their controls, and drives timers and tray icons
 * through two hidden windows. A message-only window receives WM_TIMER for every timer, looked up
 * by id in timers_. A hidden popup is the tray icons' callback window and also hears the shell's
 * TaskbarCreated broadcast. Forms and tray icon peers register themselves by pointer, so the
 * destructor can detach the icons and a modal run can disable the other forms. Every message goes
 * through dispatch, which lets a form see keys before dialog navigation and normal dispatch.
 */
#include "ui/win32/Win32Backend.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/win32/Wide.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Timer.h"
#include "ui/TrayIcon.h"
#include "ui/win32/ControlPeers.h"
#include "ui/win32/CornerNotification.h"
#include "ui/win32/FormPeer.h"
#include "ui/win32/GraphicPeers.h"
#include "ui/win32/Guard.h"
#include "ui/win32/PanePeer.h"
#include "ui/win32/TrayIconPeer.h"

namespace zelva::ui {

using namespace win32;

namespace {

constexpr const wchar_t* kServiceClass = L"ZelvaService";

// Maps each control kind to its peer; a form is the only kind without a child peer, so it falls
// through to the throw.
std::unique_ptr<ControlPeer> makePeer(Control& control, Container& container) {
    switch (control.kind()) {
        case ControlKind::Button:
            return std::make_unique<ButtonPeer>(container, static_cast<Button&>(control));
        case ControlKind::Edit:
            return std::make_unique<EditPeer>(container, static_cast<Edit&>(control));
        case ControlKind::CheckBox:
            return std::make_unique<CheckBoxPeer>(container, static_cast<CheckBox&>(control), checkBoxStyle());
        case ControlKind::RadioButton: {
            auto& radio = static_cast<RadioButton&>(control);
            return std::make_unique<RadioButtonPeer>(container, radio, radioButtonStyle(radio));
        }
        case ControlKind::ComboBox:
            return std::make_unique<ComboBoxPeer>(container, static_cast<ComboBox&>(control));
        case ControlKind::Label:
            return std::make_unique<LabelPeer>(container, static_cast<Label&>(control));
        case ControlKind::ListBox:
            return std::make_unique<ListBoxPeer>(container, static_cast<ListBox&>(control));
        case ControlKind::GroupBox:
            return std::make_unique<GroupBoxPeer>(container, static_cast<GroupBox&>(control));
        case ControlKind::PageControl:
            return std::make_unique<PageControlPeer>(container, static_cast<PageControl&>(control));
        case ControlKind::TabSheet:
            return std::make_unique<TabSheetPeer>(container, static_cast<TabSheet&>(control));
        case ControlKind::StatusBar:
            return std::make_unique<StatusBarPeer>(container, static_cast<StatusBar&>(control));
        case ControlKind::Image:
            return std::make_unique<ImagePeer>(container, static_cast<Image&>(control));
        case ControlKind::Form:
            break;
    }
    // Reached for a form placed inside another control; the message names that parent.
    throw std::logic_error("A form cannot sit inside " + control.parent()->name());
}

}  // namespace

namespace win32 {

void reportStrayError(const char* what) noexcept {
    // showMessage may throw, and nothing may leave this noexcept function.
    try {
        zelva::ui::showMessage(what);
    } catch (...) {
        // Nothing is left to tell it with.
    }
}

}  // namespace win32

Win32Backend::Win32Backend(HINSTANCE instance)
    : instance_(instance), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);

    Container::registerClass(instance);
    CornerNotification::registerClass(instance);
    WNDCLASSEXW service{};
    service.cbSize = sizeof(service);
    service.lpfnWndProc = &Win32Backend::serviceProc;
    service.hInstance = instance;
    service.lpszClassName = kServiceClass;
    RegisterClassExW(&service);

    // HWND_MESSAGE makes a message-only window, which never shows and only has to receive
    // WM_TIMER.
    timerWindow_.reset(
        CreateWindowExW(0, kServiceClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr));
    // The tray window is an ordinary hidden top-level window, because message-only windows get no
    // broadcasts such as TaskbarCreated; WS_EX_TOOLWINDOW keeps it off the taskbar.
    trayWindow_.reset(CreateWindowExW(WS_EX_TOOLWINDOW, kServiceClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                      instance, nullptr));
    if (!timerWindow_ || !trayWindow_) {
        throw std::runtime_error("Could not create the program's hidden windows");
    }
    // serviceProc finds the backend through GWLP_USERDATA; messages that arrive before this go to
    // DefWindowProcW.
    SetWindowLongPtrW(timerWindow_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(trayWindow_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    Backend::install(this);
}

Win32Backend::~Win32Backend() {
    // Uninstalled first, so no later call reaches a backend being torn down.
    Backend::install(nullptr);
    notification_.reset();
    // detach takes each icon away while the tray window still exists and clears its backend
    // pointer, so the icon's destructor never erases from trayIcons_.
    for (TrayIconPeer* icon : trayIcons_) {
        icon->detach();
    }
    for (const auto& [id, timer] : timers_) {
        KillTimer(timerWindow_.get(), id);
    }
    // With the user data cleared, serviceProc sends messages that arrive while the windows go to
    // DefWindowProcW.
    SetWindowLongPtrW(timerWindow_.get(), GWLP_USERDATA, 0);
    SetWindowLongPtrW(trayWindow_.get(), GWLP_USERDATA, 0);
}

int Win32Backend::run() {
    MSG message{};
    BOOL result = 0;
    // GetMessageW returns 0 for WM_QUIT, whose wParam becomes the exit code, and -1 on an error,
    // which gives exit code 1.
    while ((result = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (result == -1) {
            return 1;
        }
        dispatch(message);
    }
    return static_cast<int>(message.wParam);
}

void Win32Backend::dispatch(MSG& message) {
    // Keys go to the form owning the message's top-level window, even while a child control has
    // the focus.
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    FormPeer* form = FormPeer::of(root);
    if (form != nullptr && (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)) {
        // The left Alt state travels with the key; a handler sets key to 0 to consume it, or to
        // another code to replace it.
        KeyEvent event{static_cast<unsigned>(message.wParam), GetKeyState(VK_LMENU) < 0};
        form->form().handleKeyDown(event);
        if (event.key == 0) {
            return;
        }
        message.wParam = event.key;
        // The handler may have closed and destroyed the form.
        form = FormPeer::of(root);
    }
    // IsDialogMessageW handles Tab, the arrow keys and default buttons; a message it takes is
    // neither translated nor dispatched.
    if (form != nullptr && IsDialogMessageW(root, &message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Win32Backend::realize(Form& form) {
    // A form keeps its peer across calls to realize; only the first call creates it.
    auto* peer = dynamic_cast<FormPeer*>(form.peer());
    if (peer == nullptr) {
        auto created = std::make_unique<FormPeer>(*this, form);
        peer = created.get();
        form.attachPeer(std::move(created));
    }
    // Controls made since the last time get their windows too.
    createMissingPeers(form, *peer);
}

void Win32Backend::createMissingPeers(Control& parent, Container& container) {
    // The loop runs over its own copy of the children.
    const std::vector<Control*> children = parent.children();
    for (Control* child : children) {
        if (child->peer() == nullptr) {
            child->attachPeer(makePeer(*child, container));
        }
        // A child that is a container (a group box, a tab sheet) hosts its own children; otherwise
        // any children of the child go into the same container.
        auto* inner = dynamic_cast<Container*>(child->peer());
        createMissingPeers(*child, inner != nullptr ? *inner : container);
    }
}

int Win32Backend::runModal(Form& form) {
    // Like a modal dialog: the program's other windows take no input meanwhile.
    auto* modalPeer = dynamic_cast<FormPeer*>(form.peer());
    HWND modalWindow = modalPeer != nullptr ? modalPeer->hwnd() : nullptr;
    std::vector<HWND> disabled;
    for (FormPeer* other : forms_) {
        HWND window = other->hwnd();
        // Only forms that are visible and enabled now get disabled, and only those are enabled
        // again afterwards, so a form that was already disabled stays disabled.
        if (window != modalWindow && IsWindowVisible(window) && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            disabled.push_back(window);
        }
    }
    MSG message{};
    while (form.modalResult() == kModalNone) {
        const BOOL result = GetMessageW(&message, nullptr, 0, 0);
        if (result == 0) {
            // The outer loop must see the quit too.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (result == -1) {
            break;
        }
        dispatch(message);
    }
    for (HWND window : disabled) {
        // A form destroyed during the modal run is skipped.
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
    // Leaving without a result, on a quit or an error, counts as a cancel.
    return form.modalResult() == kModalNone ? kModalCancel : form.modalResult();
}

void Win32Backend::startTimer(Timer& timer) {
    // An interval of 0 starts no timer.
    if (timer.interval() == 0) {
        return;
    }
    // Each start takes a fresh id, so a timer started twice has two entries.
    const UINT_PTR id = nextTimerId_++;
    if (SetTimer(timerWindow_.get(), id, timer.interval(), nullptr) == 0) {
        throw std::runtime_error("Could not start the timer " + timer.name());
    }
    timers_[id] = &timer;
}

void Win32Backend::stopTimer(Timer& timer) {
    // erase returns the next iterator, so every id belonging to this timer is killed.
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->second == &timer) {
            KillTimer(timerWindow_.get(), it->first);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
}

void Win32Backend::realizeTrayIcon(TrayIcon& icon) {
    // Each icon gets the next id, which the shell passes back in wParam.
    icon.attachPeer(std::make_unique<TrayIconPeer>(*this, icon, nextTrayIconId_++));
}

void Win32Backend::showMessage(const std::string& text) {
    // The active window owns the box only when it is one of the program's forms; otherwise the box
    // has no owner.
    HWND owner = GetActiveWindow();
    if (FormPeer::of(owner) == nullptr) {
        owner = nullptr;
    }
    MessageBoxW(owner, platform::win32::toWide(text).c_str(), L"Zelva", MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void Win32Backend::showCornerNotification(const std::string& title,
                                          const std::string& message,
                                          unsigned animationMs,
                                          unsigned displayMs) {
    // The old notification goes before the new one is built, so at most one is on screen.
    notification_.reset();
    notification_ = std::make_unique<CornerNotification>(title, message, animationMs, displayMs);
}

void Win32Backend::quit() {
    PostQuitMessage(0);
}

void Win32Backend::registerForm(FormPeer* form) {
    forms_.push_back(form);
}

void Win32Backend::unregisterForm(FormPeer* form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}

void Win32Backend::registerTrayIcon(TrayIconPeer* icon) {
    trayIcons_.push_back(icon);
}

void Win32Backend::unregisterTrayIcon(TrayIconPeer* icon) {
    trayIcons_.erase(std::remove(trayIcons_.begin(), trayIcons_.end(), icon), trayIcons_.end());
}

LRESULT CALLBACK Win32Backend::serviceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return guarded([&] { return self->handleServiceMessage(window, message, wParam, lParam); });
}

LRESULT Win32Backend::handleServiceMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only timers on the timer window count; an id missing from timers_, as for a timer already
    // stopped, is ignored.
    if (message == WM_TIMER && window == timerWindow_.get()) {
        const auto found = timers_.find(wParam);
        if (found != timers_.end()) {
            found->second->tick();
        }
        return 0;
    }
    if (message == kTrayMessage) {
        for (TrayIconPeer* icon : trayIcons_) {
            if (icon->id() == wParam) {
                // The low word of lParam is the mouse message, for example WM_RBUTTONUP.
                icon->handleMouse(LOWORD(lParam));
                break;
            }
        }
        return 0;
    }
    // If registration failed, taskbarCreated_ is 0, and the second test keeps WM_NULL, which
    // showMenu posts to this window, from adding the icons again.
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        for (TrayIconPeer* icon : trayIcons_) {
            icon->addAgain();
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zelva::ui
