/*
 * Implements Desktop with Win32 window, shell and input calls. Windows travel as WindowId values
 * that carry the HWND bits, with 0 standing for no window; each public method converts back and
 * makes one or a few system calls. Window lists come from an EnumWindows callback that fills
 * shared state, and screen rectangles are rescaled from device pixels to 96-DPI units. minimizeAll
 * drives the shell's automation object inside a COM scope that lasts only for that call. Shell
 * windows and the Start button are looked up by class or title on every call, so no handles are
 * kept between calls.
 */
#include "platform/win32/Win32Desktop.h"

#include <windows.h>
#include <oleauto.h>

#include "platform/win32/Handles.h"
#include "platform/win32/Wide.h"

namespace zelva::platform::win32 {

namespace {

// WindowId holds the raw handle value, so a null HWND round-trips to 0, the value the public
// methods treat as no window.
HWND toHwnd(WindowId window) {
    return reinterpret_cast<HWND>(window);
}

WindowId toId(HWND window) {
    return reinterpret_cast<WindowId>(window);
}

// An empty string becomes null, which FindWindowW takes as "match any" for that criterion rather
// than "match an empty name".
const wchar_t* orNull(const std::wstring& text) {
    return text.empty() ? nullptr : text.c_str();
}

// State shared with collectTitledWindow through the LPARAM of EnumWindows; it lives on
// enumerateTitled's stack for the whole enumeration.
struct Enumeration {
    bool visibleOnly = false;
    std::vector<std::pair<WindowId, std::string>> windows;
};

// Keeps each window with a non-empty title, cut to 255 characters by the 256-element buffer;
// returning TRUE on every path lets EnumWindows visit all top-level windows.
BOOL CALLBACK collectTitledWindow(HWND window, LPARAM context) {
    auto& enumeration = *reinterpret_cast<Enumeration*>(context);
    if (enumeration.visibleOnly && !IsWindowVisible(window)) {
        return TRUE;
    }
    wchar_t title[256];
    const int length = GetWindowTextW(window, title, 256);
    if (length > 0) {
        enumeration.windows.emplace_back(toId(window), toUtf8(std::wstring(title, static_cast<std::size_t>(length))));
    }
    return TRUE;
}

// Results come in EnumWindows order; the vector is moved out of the local state instead of being
// copied.
std::vector<std::pair<WindowId, std::string>> enumerateTitled(bool visibleOnly) {
    Enumeration enumeration;
    enumeration.visibleOnly = visibleOnly;
    EnumWindows(collectTitledWindow, reinterpret_cast<LPARAM>(&enumeration));
    return std::move(enumeration.windows);
}

// COM for the calling thread for as long as this lives; a thread that already
// runs COM in another apartment keeps it.
class ComScope {
public:
    // CoInitializeEx returns S_FALSE when the thread already uses this apartment, which counts as
    // success and is balanced by CoUninitialize as well; RPC_E_CHANGED_MODE fails and leaves the
    // other apartment untouched.
    ComScope() : initialized_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope() {
        if (initialized_) {
            CoUninitialize();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool initialized_;
};

// Calls a method without arguments on an automation object through IDispatch.
void invokeWithoutArguments(IDispatch& object, const wchar_t* method) {
    // GetIDsOfNames takes a non-const name array, hence the cast; a method name the object does
    // not know ends the call silently.
    LPOLESTR name = const_cast<LPOLESTR>(method);
    DISPID id = 0;
    if (FAILED(object.GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id))) {
        return;
    }
    DISPPARAMS noArguments{};
    // The result is initialized and later cleared so that any value the method returns is
    // released.
    VARIANT result;
    VariantInit(&result);
    // A shell that does not implement the method (E_NOTIMPL) simply leaves the
    // windows as they are; the Windows+D that follows still clears the desktop.
    object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &noArguments, &result, nullptr, nullptr);
    VariantClear(&result);
}

// One key event for SendInput: a key press, or a release when release is true.
INPUT keyInput(WORD virtualKey, bool release) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    return input;
}

// A mouse event at the pointer's current position, since neither MOUSEEVENTF_MOVE nor coordinates
// are set.
INPUT mouseInput(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

// The Start button: on Windows 2000/XP the first "Button" child of the taskbar's
// first "Button" child, which does not exist, so the lookup falls through to the
// top-level windows and yields the separate Start button of later versions.
HWND startButtonOfShell(HWND taskbar) {
    const HWND innerButton = FindWindowExW(taskbar, nullptr, L"Button", nullptr);
    return FindWindowExW(innerButton, nullptr, L"Button", nullptr);
}

// Applies the same ShowWindow command to the desktop icon window, the taskbar and the Start
// button, so hideShell and showShell act on the same windows.
void showShellWindows(int command) {
    const HWND desktopIcons = FindWindowW(nullptr, L"Program Manager");
    const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    // ShowWindow on a window that was not found does nothing.
    ShowWindow(desktopIcons, command);
    ShowWindow(taskbar, command);
    ShowWindow(startButtonOfShell(taskbar), command);
}

}  // namespace

// Either or both criteria may be empty to leave them unconstrained; no match gives 0.
WindowId Win32Desktop::findWindow(const std::string& className, const std::string& title) {
    const std::wstring wideClass = toWide(className);
    const std::wstring wideTitle = toWide(title);
    return toId(FindWindowW(orNull(wideClass), orNull(wideTitle)));
}

void Win32Desktop::hideWindow(WindowId window) {
    if (window != 0) {
        ShowWindow(toHwnd(window), SW_HIDE);
    }
}

void Win32Desktop::showWindow(WindowId window) {
    if (window != 0) {
        ShowWindow(toHwnd(window), SW_SHOW);
    }
}

void Win32Desktop::postClose(WindowId window) {
    if (window != 0) {
        PostMessageW(toHwnd(window), WM_CLOSE, 0, 0);
    }
}

bool Win32Desktop::isVisible(WindowId window) {
    return window != 0 && IsWindowVisible(toHwnd(window));
}

// Flags of 0 make SetWindowPos apply both position and size from bounds and place the window in
// the topmost band; bounds reach the system unchanged.
void Win32Desktop::setTopmost(WindowId window, const Rect& bounds) {
    if (window != 0) {
        SetWindowPos(toHwnd(window), HWND_TOPMOST, bounds.left, bounds.top, bounds.width, bounds.height, 0);
    }
}

std::vector<std::pair<WindowId, std::string>> Win32Desktop::visibleWindows() {
    return enumerateTitled(true);
}

std::vector<std::pair<WindowId, std::string>> Win32Desktop::titledWindows() {
    return enumerateTitled(false);
}

namespace {
// Screen rectangles are handed out in the units of the forms' bounds (pixels at
// 96 DPI), which the widget layer scales back with the system's DPI.
int systemDpi() {
    const HDC screen = GetDC(nullptr);
    // With no screen DC or a non-positive answer the default of 96 applies, so logicalRect then
    // leaves values as they are and never divides by zero.
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen != nullptr) {
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : 96;
}

// MulDiv rounds to the nearest integer: at 144 DPI a 1920 x 1080 screen becomes 1280 x 720, and at
// 96 DPI values pass through unchanged.
Rect logicalRect(int left, int top, int width, int height) {
    const int dpi = systemDpi();
    return Rect{MulDiv(left, 96, dpi), MulDiv(top, 96, dpi), MulDiv(width, 96, dpi), MulDiv(height, 96, dpi)};
}
}  // namespace

Rect Win32Desktop::primaryScreen() {
    return logicalRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

// The virtual screen spans all monitors and starts at negative coordinates when a monitor sits
// left of or above the primary one.
Rect Win32Desktop::virtualScreen() {
    return logicalRect(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

void Win32Desktop::minimizeAll() {
    // Declared before shell, so the IDispatch reference is released before COM is uninitialized on
    // the way out.
    const ComScope com;
    CLSID shellClass{};
    // Failing to find or start the shell automation object ends the call quietly and leaves the
    // windows as they are.
    if (FAILED(CLSIDFromProgID(L"Shell.Application", &shellClass))) {
        return;
    }
    ComRef<IDispatch> shell;
    if (FAILED(CoCreateInstance(shellClass, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                shell.receive()))) {
        return;
    }
    invokeWithoutArguments(*shell.get(), L"MinimizeAll");
}

void Win32Desktop::pressWindowsD() {
    // Press Windows, press D, release D, release Windows, all in one SendInput call so the four
    // events are not interleaved with other input.
    INPUT keys[] = {keyInput(VK_LWIN, false), keyInput('D', false), keyInput('D', true), keyInput(VK_LWIN, true)};
    SendInput(static_cast<UINT>(std::size(keys)), keys, sizeof(INPUT));
}

void Win32Desktop::clickAtPointer() {
    // Left button down, then up, at the pointer's current position.
    INPUT clicks[] = {mouseInput(MOUSEEVENTF_LEFTDOWN), mouseInput(MOUSEEVENTF_LEFTUP)};
    SendInput(static_cast<UINT>(std::size(clicks)), clicks, sizeof(INPUT));
}

void Win32Desktop::sleep(unsigned milliseconds) {
    Sleep(milliseconds);
}

void Win32Desktop::hideShell() {
    showShellWindows(SW_HIDE);
}

void Win32Desktop::showShell() {
    showShellWindows(SW_SHOW);
}

// Hides the first Button child of the taskbar and detaches it to the top level; restoreStartButton
// later looks for it among the top-level windows.
void Win32Desktop::hideStartButton() {
    const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    const HWND startButton = FindWindowExW(taskbar, nullptr, L"Button", nullptr);
    if (taskbar == nullptr || startButton == nullptr) {
        return;
    }
    ShowWindow(startButton, SW_HIDE);
    SetParent(startButton, nullptr);
}

void Win32Desktop::restoreStartButton() {
    // Takes the first top-level window of class Button as the one hideStartButton detached, shows
    // it and puts it back under the taskbar.
    const HWND startButton = FindWindowExW(nullptr, nullptr, L"Button", nullptr);
    if (startButton == nullptr) {
        return;
    }
    ShowWindow(startButton, SW_SHOWNORMAL);
    SetParent(startButton, FindWindowW(L"Shell_TrayWnd", nullptr));
}

bool Win32Desktop::setWallpaper(const std::string& picturePath) {
    // A writable copy is needed because SPI_SETDESKWALLPAPER takes a non-const pointer; the flags
    // store the setting in the user profile and broadcast the change.
    std::wstring path = toWide(picturePath);
    return SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, path.data(), SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) != 0;
}

}  // namespace zelva::platform::win32
