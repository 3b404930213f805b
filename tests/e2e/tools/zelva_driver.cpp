// zelva_driver: a console program that the end-to-end tests run inside Wine,
// next to zelva.exe, to look at and poke the desktop from the outside the way
// a customer or Windows itself would.
//
// Every subcommand prints plain lines on stdout (UTF-8) and exits with
// 0 = done, 1 = the window was not found / the wait timed out, 2 = bad usage.
//
//   find <title>                 hwnd and visibility of a top-level window titled <title>
//   wait <title> <ms>            like find, waiting up to <ms> for it to appear
//   waitgone <title> <ms>        waits up to <ms> until no such window exists
//   list [title]                 every top-level window (with that title): hwnd, class, visible, pid
//   close <title>                posts WM_CLOSE
//   altf4 <title>                brings the window to the front and presses Alt+F4
//   queryendsession <title>      sends WM_QUERYENDSESSION, prints the answer, then WM_ENDSESSION(FALSE)
//   keys <combo>...              presses each combo (lwin, ctrl+esc, alt+tab, a, ...) and reports
//                                which of its keys GetAsyncKeyState saw down during the press
//   window <title>               creates a visible top-level window and runs until it is closed,
//                                printing each character it receives
//   rect <title>                 window rectangle, topmost and visible
//   screen                       primary and virtual screen sizes
//   type <text>                  types the text as unicode key events
//   enter                        presses Enter
//   dialogtext <title>           texts of the static controls and buttons of a "#32770" dialog
//   dialogclose <title>          posts WM_CLOSE to a "#32770" dialog
//   click <title> <caption>      presses the button with that caption inside the window, as a click does
//   regget <key> [value]         prints "<type> <data>" of a value, or "key exists" without a value name
//   regset <key> <value> <data> [REG_SZ|REG_DWORD]   writes a value, creating the key
//   regdel <key> [value]         deletes a value, or the key with all it holds
// Registry keys are written "HKCU\Software\ZELVA" (HKCU\ or HKLM\ first; HKCU when neither).
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kDone = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;

const wchar_t kDialogClass[] = L"#32770";

std::string toUtf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// One line on stdout, flushed at once: the tests read the output of
// long-running subcommands (window) while they run.
void say(const std::wstring& line) {
    const std::string bytes = toUtf8(line) + "\n";
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

std::wstring hex(const void* value) {
    wchar_t buffer[32];
    std::swprintf(buffer, 32, L"0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(value)));
    return buffer;
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied));
    return text;
}

std::wstring className(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring describe(HWND window) {
    return L"hwnd=" + hex(window) + L" visible=" + (IsWindowVisible(window) ? L"1" : L"0");
}

std::optional<int> parseMilliseconds(const wchar_t* text) {
    wchar_t* end = nullptr;
    const long value = std::wcstol(text, &end, 10);
    if (end == text || *end != L'\0' || value < 0)
        return std::nullopt;
    return static_cast<int>(value);
}

HWND waitForWindow(const std::wstring& title, int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (HWND window = FindWindowW(nullptr, title.c_str()))
            return window;
        if (std::chrono::steady_clock::now() >= deadline)
            return nullptr;
        Sleep(50);
    }
}

HWND findOrReport(const wchar_t* windowClass, const std::wstring& title) {
    HWND window = FindWindowW(windowClass, title.c_str());
    if (!window)
        say(L"not found: " + title);
    return window;
}

// --- keyboard -------------------------------------------------------------

struct NamedKey {
    const wchar_t* name;
    WORD vk;
};

// Modifiers are sent as their left-hand keys, as a keyboard does.
const NamedKey kNamedKeys[] = {
    {L"lwin", VK_LWIN},  {L"rwin", VK_RWIN}, {L"ctrl", VK_LCONTROL}, {L"shift", VK_LSHIFT}, {L"alt", VK_LMENU},
    {L"esc", VK_ESCAPE}, {L"tab", VK_TAB},   {L"enter", VK_RETURN},  {L"space", VK_SPACE},  {L"del", VK_DELETE},
    {L"apps", VK_APPS},  {L"f1", VK_F1},     {L"f2", VK_F2},         {L"f3", VK_F3},        {L"f4", VK_F4},
    {L"f5", VK_F5},      {L"f6", VK_F6},     {L"f7", VK_F7},         {L"f8", VK_F8},        {L"f9", VK_F9},
    {L"f10", VK_F10},    {L"f11", VK_F11},   {L"f12", VK_F12},       {L"left", VK_LEFT},    {L"right", VK_RIGHT},
    {L"up", VK_UP},      {L"down", VK_DOWN},
};

struct Key {
    std::wstring name;
    WORD vk;
};

std::optional<Key> parseKey(const std::wstring& name) {
    for (const NamedKey& key : kNamedKeys) {
        if (_wcsicmp(key.name, name.c_str()) == 0)
            return Key{name, key.vk};
    }
    if (name.size() == 1) {
        const wchar_t c = static_cast<wchar_t>(towupper(name[0]));
        if ((c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9'))
            return Key{name, static_cast<WORD>(c)};
    }
    return std::nullopt;
}

std::optional<std::vector<Key>> parseCombo(const std::wstring& combo) {
    std::vector<Key> keys;
    size_t start = 0;
    while (start <= combo.size()) {
        const size_t plus = combo.find(L'+', start);
        const std::wstring part = combo.substr(start, plus == std::wstring::npos ? std::wstring::npos : plus - start);
        const std::optional<Key> key = parseKey(part);
        if (!key)
            return std::nullopt;
        keys.push_back(*key);
        if (plus == std::wstring::npos)
            break;
        start = plus + 1;
    }
    return keys;
}

bool isExtendedKey(WORD vk) {
    switch (vk) {
        case VK_LWIN:
        case VK_RWIN:
        case VK_APPS:
        case VK_DELETE:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            return true;
        default:
            return false;
    }
}

INPUT keyInput(WORD vk, bool down) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (isExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

void send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Gives a low-level hook in another process time to see the events.
void settle() {
    Sleep(150);
}

bool keyIsDown(WORD vk) {
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

// Presses the keys in order, reads their state while held, releases them in
// reverse order. A key a hook swallowed never reads as down.
std::wstring pressCombo(const std::vector<Key>& keys) {
    std::vector<INPUT> downs;
    std::vector<INPUT> ups;
    for (const Key& key : keys)
        downs.push_back(keyInput(key.vk, true));
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        ups.push_back(keyInput(key->vk, false));

    send(downs);
    settle();
    std::wstring report;
    for (const Key& key : keys)
        report += L" " + key.name + (keyIsDown(key.vk) ? L"=down" : L"=up");
    send(ups);
    settle();
    return report;
}

void pressAndRelease(WORD vk) {
    send({keyInput(vk, true), keyInput(vk, false)});
}

// --- the driver's own window ------------------------------------------------

LRESULT CALLBACK ownWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CHAR:
            // Shows the tests what reached the window, as UTF-16 code units.
            say(L"char " + std::to_wstring(wParam));
            return 0;
        case WM_CLOSE:
            say(L"closed by WM_CLOSE");
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

// --- subcommands -------------------------------------------------------------

int find(const std::wstring& title) {
    HWND window = findOrReport(nullptr, title);
    if (!window)
        return kNotFound;
    say(describe(window));
    return kDone;
}

int wait(const std::wstring& title, int milliseconds) {
    HWND window = waitForWindow(title, milliseconds);
    if (!window) {
        say(L"timed out: " + title);
        return kNotFound;
    }
    say(describe(window));
    return kDone;
}

int waitGone(const std::wstring& title, int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (FindWindowW(nullptr, title.c_str())) {
        if (std::chrono::steady_clock::now() >= deadline) {
            say(L"still there: " + title);
            return kNotFound;
        }
        Sleep(50);
    }
    say(L"gone: " + title);
    return kDone;
}

struct ListFilter {
    const std::wstring* title;
};

BOOL CALLBACK listOne(HWND window, LPARAM context) {
    const auto* filter = reinterpret_cast<const ListFilter*>(context);
    const std::wstring text = windowText(window);
    if (filter->title && _wcsicmp(text.c_str(), filter->title->c_str()) != 0)
        return TRUE;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    say(describe(window) + L" pid=" + std::to_wstring(pid) + L" class=" + className(window) + L" title=" + text);
    return TRUE;
}

int list(const std::wstring* title) {
    ListFilter filter{title};
    EnumWindows(listOne, reinterpret_cast<LPARAM>(&filter));
    return kDone;
}

int close(const wchar_t* windowClass, const std::wstring& title) {
    HWND window = findOrReport(windowClass, title);
    if (!window)
        return kNotFound;
    PostMessageW(window, WM_CLOSE, 0, 0);
    say(L"posted WM_CLOSE to " + hex(window));
    return kDone;
}

int altF4(const std::wstring& title) {
    HWND window = findOrReport(nullptr, title);
    if (!window)
        return kNotFound;
    SetForegroundWindow(window);
    settle();
    say(L"foreground=" + hex(GetForegroundWindow()) + L" target=" + hex(window));
    send({keyInput(VK_LMENU, true), keyInput(VK_F4, true), keyInput(VK_F4, false), keyInput(VK_LMENU, false)});
    settle();
    return kDone;
}

int queryEndSession(const std::wstring& title) {
    HWND window = findOrReport(nullptr, title);
    if (!window)
        return kNotFound;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer)) {
        say(L"no answer");
        return kNotFound;
    }
    say(L"answer=" + std::to_wstring(answer));
    // Windows follows every query with WM_ENDSESSION; FALSE says the session goes on.
    SendMessageTimeoutW(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, nullptr);
    return kDone;
}

int keys(int count, wchar_t** combos) {
    std::vector<std::vector<Key>> parsed;
    for (int i = 0; i < count; ++i) {
        std::optional<std::vector<Key>> combo = parseCombo(combos[i]);
        if (!combo) {
            say(L"unknown key in: " + std::wstring(combos[i]));
            return kUsage;
        }
        parsed.push_back(*combo);
    }
    for (int i = 0; i < count; ++i)
        say(std::wstring(combos[i]) + L":" + pressCombo(parsed[static_cast<size_t>(i)]));
    return kDone;
}

int window(const std::wstring& title) {
    const wchar_t kClassName[] = L"ZelvaDriverWindow";
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = ownWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);

    HWND created = CreateWindowExW(0, kClassName, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 200,
                                   nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!created) {
        say(L"could not create the window");
        return kUsage;
    }
    SetForegroundWindow(created);
    say(L"created " + describe(created));
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    say(L"destroyed");
    return kDone;
}

int rect(const std::wstring& title) {
    HWND window = findOrReport(nullptr, title);
    if (!window)
        return kNotFound;
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    const bool topmost = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    say(L"left=" + std::to_wstring(bounds.left) + L" top=" + std::to_wstring(bounds.top) + L" right=" +
        std::to_wstring(bounds.right) + L" bottom=" + std::to_wstring(bounds.bottom) + L" topmost=" +
        (topmost ? L"1" : L"0") + L" visible=" + (IsWindowVisible(window) ? L"1" : L"0"));
    return kDone;
}

int screen() {
    say(L"primary=" + std::to_wstring(GetSystemMetrics(SM_CXSCREEN)) + L"x" +
        std::to_wstring(GetSystemMetrics(SM_CYSCREEN)) + L" virtual=" +
        std::to_wstring(GetSystemMetrics(SM_XVIRTUALSCREEN)) + L"," +
        std::to_wstring(GetSystemMetrics(SM_YVIRTUALSCREEN)) + L"," +
        std::to_wstring(GetSystemMetrics(SM_CXVIRTUALSCREEN)) + L"x" +
        std::to_wstring(GetSystemMetrics(SM_CYVIRTUALSCREEN)));
    return kDone;
}

int type(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (const wchar_t unit : text) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = unit;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    send(inputs);
    settle();
    return kDone;
}

int enter() {
    pressAndRelease(VK_RETURN);
    settle();
    return kDone;
}

struct DialogTexts {
    std::vector<std::wstring> lines;
};

BOOL CALLBACK collectDialogText(HWND child, LPARAM context) {
    auto* texts = reinterpret_cast<DialogTexts*>(context);
    const std::wstring kind = className(child);
    const std::wstring text = windowText(child);
    if (text.empty())
        return TRUE;
    if (_wcsicmp(kind.c_str(), L"Static") == 0)
        texts->lines.push_back(L"static\t" + text);
    else if (_wcsicmp(kind.c_str(), L"Button") == 0)
        texts->lines.push_back(L"button\t" + text);
    return TRUE;
}

int dialogText(const std::wstring& title) {
    HWND dialog = findOrReport(kDialogClass, title);
    if (!dialog)
        return kNotFound;
    DialogTexts texts;
    EnumChildWindows(dialog, collectDialogText, reinterpret_cast<LPARAM>(&texts));
    for (const std::wstring& line : texts.lines)
        say(line);
    return kDone;
}

int usage() {
    say(L"usage: zelva_driver find|wait|waitgone|list|close|altf4|queryendsession|keys|window|rect|screen|type|"
        L"enter|dialogtext|dialogclose|regget|regset|regdel ...");
    return kUsage;
}

// --- registry -----------------------------------------------------------------

struct RegistryPath {
    HKEY root;
    std::wstring subKey;
};

RegistryPath parseRegistryPath(const std::wstring& path) {
    const struct {
        const wchar_t* prefix;
        HKEY root;
    } roots[] = {{L"HKCU\\", HKEY_CURRENT_USER},
                 {L"HKEY_CURRENT_USER\\", HKEY_CURRENT_USER},
                 {L"HKLM\\", HKEY_LOCAL_MACHINE},
                 {L"HKEY_LOCAL_MACHINE\\", HKEY_LOCAL_MACHINE}};
    for (const auto& root : roots) {
        const size_t length = std::wcslen(root.prefix);
        if (path.size() >= length && _wcsnicmp(path.c_str(), root.prefix, length) == 0)
            return {root.root, path.substr(length)};
    }
    return {HKEY_CURRENT_USER, path};
}

class OpenKey {
  public:
    OpenKey(const RegistryPath& path, REGSAM access) {
        if (RegOpenKeyExW(path.root, path.subKey.c_str(), 0, access, &key_) != ERROR_SUCCESS)
            key_ = nullptr;
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() {
        if (key_)
            RegCloseKey(key_);
    }
    explicit operator bool() const { return key_ != nullptr; }
    HKEY get() const { return key_; }

  private:
    HKEY key_ = nullptr;
};

int regGet(const std::wstring& keyPath, const std::wstring* valueName) {
    OpenKey key(parseRegistryPath(keyPath), KEY_READ);
    if (!key) {
        say(L"no key: " + keyPath);
        return kNotFound;
    }
    if (!valueName) {
        say(L"key exists");
        return kDone;
    }
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key.get(), valueName->c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
        say(L"no value: " + *valueName);
        return kNotFound;
    }
    std::vector<BYTE> data(size + sizeof(wchar_t), 0);
    RegQueryValueExW(key.get(), valueName->c_str(), nullptr, &type, data.data(), &size);
    switch (type) {
        case REG_SZ:
        case REG_EXPAND_SZ:
            say((type == REG_SZ ? L"REG_SZ " : L"REG_EXPAND_SZ ") +
                std::wstring(reinterpret_cast<const wchar_t*>(data.data())));
            break;
        case REG_DWORD:
            say(L"REG_DWORD " + std::to_wstring(*reinterpret_cast<const DWORD*>(data.data())));
            break;
        default:
            say(L"type " + std::to_wstring(type) + L" size " + std::to_wstring(size));
            break;
    }
    return kDone;
}

int regSet(const std::wstring& keyPath,
           const std::wstring& valueName,
           const std::wstring& data,
           const std::wstring& type) {
    const RegistryPath path = parseRegistryPath(keyPath);
    LSTATUS status;
    if (type == L"REG_SZ") {
        status = RegSetKeyValueW(path.root, path.subKey.c_str(), valueName.c_str(), REG_SZ, data.c_str(),
                                 static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    } else if (type == L"REG_DWORD") {
        const std::optional<int> number = parseMilliseconds(data.c_str());
        if (!number)
            return usage();
        const DWORD value = static_cast<DWORD>(*number);
        status = RegSetKeyValueW(path.root, path.subKey.c_str(), valueName.c_str(), REG_DWORD, &value, sizeof(value));
    } else {
        return usage();
    }
    if (status != ERROR_SUCCESS) {
        say(L"write failed: " + std::to_wstring(status));
        return kNotFound;
    }
    say(L"written");
    return kDone;
}

int regDelete(const std::wstring& keyPath, const std::wstring* valueName) {
    const RegistryPath path = parseRegistryPath(keyPath);
    const LSTATUS status = valueName ? RegDeleteKeyValueW(path.root, path.subKey.c_str(), valueName->c_str())
                                     : RegDeleteTreeW(path.root, path.subKey.c_str());
    if (status == ERROR_SUCCESS && !valueName)
        RegDeleteKeyW(path.root, path.subKey.c_str());
    say(status == ERROR_SUCCESS ? L"deleted" : L"nothing deleted");
    return status == ERROR_SUCCESS ? kDone : kNotFound;
}

struct ButtonSearch {
    const std::wstring* caption;
    HWND found;
};

BOOL CALLBACK findButton(HWND child, LPARAM context) {
    auto* search = reinterpret_cast<ButtonSearch*>(context);
    if (_wcsicmp(className(child).c_str(), L"Button") == 0 && windowText(child) == *search->caption) {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

// The parent gets the notification a real click sends, so the test does not
// depend on which window has the focus.
int click(const std::wstring& title, const std::wstring& caption) {
    HWND window = findOrReport(nullptr, title);
    if (!window)
        return kNotFound;
    ButtonSearch search{&caption, nullptr};
    EnumChildWindows(window, findButton, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        say(L"no button: " + caption);
        return kNotFound;
    }
    PostMessageW(GetParent(search.found), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(search.found), BN_CLICKED),
                 reinterpret_cast<LPARAM>(search.found));
    say(L"clicked: " + caption);
    return kDone;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Binary mode: lines end in "\n" only, as the tests on Linux expect.
    _setmode(_fileno(stdout), _O_BINARY);
    // Rectangles and screen sizes in real pixels, whatever the DPI.
    SetProcessDPIAware();

    if (argc < 2)
        return usage();
    const std::wstring command = argv[1];
    const int rest = argc - 2;
    const std::wstring first = rest >= 1 ? argv[2] : L"";

    if (command == L"find" && rest == 1)
        return find(first);
    if ((command == L"wait" || command == L"waitgone") && rest == 2) {
        const std::optional<int> milliseconds = parseMilliseconds(argv[3]);
        if (!milliseconds)
            return usage();
        return command == L"wait" ? wait(first, *milliseconds) : waitGone(first, *milliseconds);
    }
    if (command == L"list" && rest <= 1)
        return list(rest == 1 ? &first : nullptr);
    if (command == L"close" && rest == 1)
        return close(nullptr, first);
    if (command == L"altf4" && rest == 1)
        return altF4(first);
    if (command == L"queryendsession" && rest == 1)
        return queryEndSession(first);
    if (command == L"keys" && rest >= 1)
        return keys(rest, argv + 2);
    if (command == L"window" && rest == 1)
        return window(first);
    if (command == L"rect" && rest == 1)
        return rect(first);
    if (command == L"screen" && rest == 0)
        return screen();
    if (command == L"type" && rest == 1)
        return type(first);
    if (command == L"enter" && rest == 0)
        return enter();
    if (command == L"dialogtext" && rest == 1)
        return dialogText(first);
    if (command == L"click" && rest == 2)
        return click(first, argv[3]);
    if (command == L"dialogclose" && rest == 1)
        return close(kDialogClass, first);
    if (command == L"regget" && (rest == 1 || rest == 2)) {
        const std::wstring valueName = rest == 2 ? argv[3] : L"";
        return regGet(first, rest == 2 ? &valueName : nullptr);
    }
    if (command == L"regset" && (rest == 3 || rest == 4))
        return regSet(first, argv[3], argv[4], rest == 4 ? argv[5] : L"REG_SZ");
    if (command == L"regdel" && (rest == 1 || rest == 2)) {
        const std::wstring valueName = rest == 2 ? argv[3] : L"";
        return regDelete(first, rest == 2 ? &valueName : nullptr);
    }
    return usage();
}
