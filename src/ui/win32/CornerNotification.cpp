/*
 * Shows a note in a borderless, topmost, non-activating popup that slides up at the bottom right
 * of the work area, stays, slides back down and then destroys its window. The constructor creates
 * the window with `this` as creation data; the window procedure built from ownedWindowProc fills
 * hwnd_ and passes messages to handleMessage. A timer then calls step every frame. step turns the
 * time since construction into a shown fraction with shownFraction, then either moves the window
 * with place or, once that fraction is negative, stops the timer and destroys the window. paint
 * always draws the full note, and the region set by place decides how much of it shows.
 */
#include "ui/win32/CornerNotification.h"

#include <stdexcept>

#include "platform/win32/Wide.h"
#include "ui/Types.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Drawing.h"
#include "ui/win32/OwnedWindowProc.h"

namespace zelva::ui::win32 {

namespace {
// registerClass must have registered this class before any note is constructed, or CreateWindowExW
// fails and the constructor throws.
constexpr const wchar_t* kClassName = L"ZelvaCornerNotification";
constexpr UINT_PTR kAnimationTimer = 1;
// One frame every 15 ms, roughly 66 moves a second while the note slides.
constexpr UINT kFrameMs = 15;
// Sizes at 96 DPI, scaled once to the system DPI in the constructor.
constexpr int kWidth = 220;
constexpr int kHeight = 110;
}  // namespace

// No background brush is set; WM_ERASEBKGND is answered without erasing, and paint fills the whole
// client area itself.
void CornerNotification::registerClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &CornerNotification::windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

CornerNotification::CornerNotification(std::string title, std::string message, unsigned animationMs, unsigned displayMs)
    : title_(platform::win32::toWide(title)),
      message_(platform::win32::toWide(message)),
      animationMs_(animationMs),
      displayMs_(displayMs),
      start_(GetTickCount64()) {
    const unsigned dpi = systemDpi();
    width_ = scaled(kWidth, dpi);
    height_ = scaled(kHeight, dpi);
    titleFont_ = createFont(Font{"Tahoma", 8, true, kDefaultColor}, dpi);
    messageFont_ = createFont(Font{"Tahoma", 10, true, kDefaultColor}, dpi);
    // The work area leaves out the taskbar, so its bottom edge is where the note rises from.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea_, 0);
    // Untitled: searches for the program's windows by title must not find the note.
    CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kClassName, L"", WS_POPUP,
                    workArea_.right - width_, workArea_.bottom, width_, height_, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
    if (!hwnd_) {
        throw std::runtime_error("Could not create the notification window");
    }
    // A fraction of 0 gives an empty region, so nothing shows before the first timer tick.
    place(0);
    ShowWindow(hwnd_.get(), SW_SHOWNOACTIVATE);
    SetTimer(hwnd_.get(), kAnimationTimer, kFrameMs, nullptr);
}

CornerNotification::~CornerNotification() {
    // After step has destroyed the window at the end of the animation, hwnd_ is empty and there is
    // nothing left to do.
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_.get(), GWLP_USERDATA, 0);
        hwnd_.reset();
    }
}

LRESULT CALLBACK CornerNotification::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ownedWindowProc<CornerNotification, &CornerNotification::hwnd_, &CornerNotification::handleMessage>(
        window, message, wParam, lParam);
}

LRESULT CornerNotification::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            step();
            return 0;
        case WM_MOUSEACTIVATE:
            // A click neither activates nor hides the note.
            return MA_NOACTIVATE;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            paint();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd_.get(), message, wParam, lParam);
}

// Example with animationMs_ 300 and displayMs_ 2000: elapsed 150 gives 0.5 while rising, 1000
// gives 1.0, 2450 gives 1 - 150/300 = 0.5 while falling, and 2600 or more gives -1. With
// animationMs_ 0 neither slide branch is taken, so nothing divides by zero.
double CornerNotification::shownFraction(ULONGLONG elapsed) const {
    const ULONGLONG slide = animationMs_;
    if (elapsed < slide) {
        return static_cast<double>(elapsed) / static_cast<double>(slide);
    }
    elapsed -= slide;
    if (elapsed < displayMs_) {
        return 1.0;
    }
    elapsed -= displayMs_;
    if (elapsed < slide) {
        return 1.0 - static_cast<double>(elapsed) / static_cast<double>(slide);
    }
    return -1.0;
}

void CornerNotification::step() {
    // Elapsed time is measured from construction, not counted in frames, so late or skipped timer
    // ticks do not slow the slide.
    const double fraction = shownFraction(GetTickCount64() - start_);
    if (fraction < 0) {
        KillTimer(hwnd_.get(), kAnimationTimer);
        // Destroys the window; the object lives on with an empty hwnd_ until its owner deletes it.
        hwnd_.reset();
        return;
    }
    place(fraction);
}

void CornerNotification::place(double fraction) {
    // Rounded to the nearest pixel: height 110 at fraction 0.5 gives 110 * 0.5 + 0.5 = 55.5,
    // truncated to 55 rows.
    const int shown = static_cast<int>(height_ * fraction + 0.5);
    // Only the part above the work area's bottom shows, so the note never covers the taskbar.
    SetWindowRgn(hwnd_.get(), CreateRectRgn(0, 0, width_, shown), TRUE);
    SetWindowPos(hwnd_.get(), HWND_TOPMOST, workArea_.right - width_, workArea_.bottom - shown, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE);
}

void CornerNotification::paint() {
    PAINTSTRUCT paintStruct{};
    HDC dc = BeginPaint(hwnd_.get(), &paintStruct);
    RECT client{0, 0, width_, height_};
    fillRect(dc, client, GetSysColor(COLOR_INFOBK));
    const COLORREF navy = RGB(0, 0, 128);
    {
        UniqueBrush border(CreateSolidBrush(navy));
        FrameRect(dc, &client, border.get());
    }
    SetBkMode(dc, TRANSPARENT);
    const int margin = scaled(6, systemDpi());
    RECT titleRect{margin, margin, width_ - margin, height_};
    {
        Selection font(dc, titleFont_.get());
        SetTextColor(dc, navy);
        // First pass only measures, so that titleRect.bottom tells where the message area may
        // start.
        DrawTextW(dc, title_.c_str(), static_cast<int>(title_.size()), &titleRect,
                  DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX | DT_CALCRECT);
        // DT_CALCRECT shrinks the right edge to the text's width; it is put back so that a long
        // title ends in an ellipsis at the margin.
        titleRect.right = width_ - margin;
        DrawTextW(dc, title_.c_str(), static_cast<int>(title_.size()), &titleRect,
                  DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    Selection font(dc, messageFont_.get());
    SetTextColor(dc, RGB(255, 0, 0));
    RECT area{margin, titleRect.bottom + margin, width_ - margin, height_ - margin};
    RECT measured = area;
    DrawTextW(dc, message_.c_str(), static_cast<int>(message_.size()), &measured,
              DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    // Centred both ways in the space under the title.
    const int textHeight = measured.bottom - measured.top;
    // Example: a 60-pixel area holding 30 pixels of text moves down by 15. Text taller than the
    // area gives a negative offset and moves up.
    area.top += ((area.bottom - area.top) - textHeight) / 2;
    DrawTextW(dc, message_.c_str(), static_cast<int>(message_.size()), &area, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    EndPaint(hwnd_.get(), &paintStruct);
}

}  // namespace zelva::ui::win32
