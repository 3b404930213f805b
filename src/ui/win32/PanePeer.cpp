/*
 * Gives group boxes and tab sheets a child window of their own that is also a container for the
 * controls inside them. PanePeer keeps that window in step with the control's properties, moves it
 * and then lays out its members, and paints its base either in the control's colour or with the
 * piece of the parent container's background that lies behind it. GroupBoxPeer paints an etched
 * frame and caption on top of its members. TabSheetPeer sits over the page control's tabs, takes
 * their page area as its place, shows only while it is the active page, and paints the tabs'
 * themed page background beneath its members.
 */
#include "ui/win32/PanePeer.h"

#include <commctrl.h>

#include "platform/win32/Wide.h"
#include "ui/win32/ControlPeers.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Drawing.h"

namespace zelva::ui::win32 {

// Both bases are built from the same control: as a child it belongs to the parent container, and
// as a container it serves the same backend as that parent.
PanePeer::PanePeer(Container& parent, Control& control)
    : ChildPeer(parent, control), Container(parent.backend(), control) {}

PanePeer::~PanePeer() {
    destroyWindow();
}

// Once out of its parent the pane has nowhere to show, so its window goes at once; the destructor
// does the same.
void PanePeer::orphan() {
    ChildPeer::orphan();
    destroyWindow();
}

void PanePeer::update(Property property) {
    // Without a window there is nothing to change.
    if (hwnd() == nullptr) {
        return;
    }
    switch (property) {
        case Property::Visible:
            // SW_SHOWNA shows the pane without activating it, so focus stays where it was.
            ShowWindow(hwnd(), shouldShow() ? SW_SHOWNA : SW_HIDE);
            break;
        case Property::Enabled:
            EnableWindow(hwnd(), control_.enabled() ? TRUE : FALSE);
            break;
        case Property::Bounds:
            layout();
            break;
        case Property::Color:
            // The colour is what paintBase fills the background with, so that background is
            // redrawn.
            invalidateBackground();
            break;
        case Property::Text:
        case Property::Font:
        case Property::Options:
            // These only change what is painted over the members; FALSE skips erasing the
            // background first.
            InvalidateRect(hwnd(), nullptr, FALSE);
            break;
        default:
            break;
    }
}

void PanePeer::layout() {
    // Without a window or a container there is no placement to apply.
    if (hwnd() == nullptr || container_ == nullptr) {
        return;
    }
    // placement() is virtual: a tab sheet takes the tabs' page area here instead of its own
    // bounds.
    const RECT place = placement();
    SetWindowPos(hwnd(), nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hwnd(), shouldShow() ? SW_SHOWNA : SW_HIDE);
    // Members are laid out after the pane has its new size, since they are placed relative to it.
    layoutMembers();
    // Moving changes what shows through from the parent.
    invalidateBackground();
}

void PanePeer::paintBase(HDC dc, const SIZE& size) {
    // kDefaultColor means the pane has no colour of its own.
    if (control_.color() != kDefaultColor) {
        fillRect(dc, RECT{0, 0, size.cx, size.cy}, colorRef(control_.color(), COLOR_BTNFACE));
    } else {
        copyParentBackground(dc, size);
    }
}

void PanePeer::copyParentBackground(HDC dc, const SIZE& size) {
    // With no parent to copy from, the pane shows the usual dialog face colour.
    if (container_ == nullptr) {
        fillRect(dc, RECT{0, 0, size.cx, size.cy}, GetSysColor(COLOR_BTNFACE));
        return;
    }
    POINT origin{0, 0};
    // The pane's top left corner in the parent's client coordinates is where its part of the
    // parent's background starts: for a pane at (20, 30), the copy reads the parent image from
    // (20, 30).
    MapWindowPoints(hwnd(), container_->hwnd(), &origin, 1);
    MemoryDc parent(dc, container_->background());
    BitBlt(dc, 0, 0, size.cx, size.cy, parent.get(), origin.x, origin.y, SRCCOPY);
}

GroupBoxPeer::GroupBoxPeer(Container& parent, GroupBox& box) : PanePeer(parent, box) {
    // WS_EX_CONTROLPARENT lets dialog keyboard navigation step into the box's members, and
    // WS_CLIPCHILDREN keeps the pane's own painting off them.
    const RECT place = placement();
    createWindow(WS_EX_CONTROLPARENT,
                 WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (shouldShow() ? WS_VISIBLE : 0) |
                     (box.enabled() ? 0 : WS_DISABLED),
                 parent.hwnd(), place);
    // Last in the Z order, like the other controls (see WindowedPeer).
    SetWindowPos(hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void GroupBoxPeer::paintOverlay(HDC dc) {
    // An unframed group box paints nothing over its members.
    if (!static_cast<const GroupBox&>(control_).framed()) {
        return;
    }
    const SIZE size = clientSize();
    UniqueFont font = createFont(control_.font(), dpi());
    Selection selected(dc, font.get());
    const std::wstring caption = platform::win32::toWide(control_.text());
    SIZE text{};
    // The height of "Mg" is the font's line height, and the frame's top line runs through the
    // caption's middle: at a height of 16 the frame starts at y = 8.
    GetTextExtentPoint32W(dc, L"Mg", 2, &text);
    RECT frame{0, text.cy / 2, size.cx, size.cy};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (caption.empty()) {
        return;
    }
    // The caption's inset follows the DPI: 8 pixels at 96 DPI, 12 at 144.
    const int indent = scaled(8, dpi());
    RECT captionRect{indent, 0, size.cx - indent, text.cy};
    // DT_CALCRECT only measures: it narrows captionRect to the text's width and draws nothing.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &captionRect, DT_CALCRECT | DT_SINGLELINE);
    // Two pixels on each side leave a gap between the frame's line and the text.
    captionRect.left -= 2;
    captionRect.right += 2;
    {
        // The frame's line stops behind the caption.
        MemoryDc source(dc, background());
        // Copying the pane's background back over the caption's area wipes the etched line drawn
        // there.
        BitBlt(dc, captionRect.left, captionRect.top, captionRect.right - captionRect.left,
               captionRect.bottom - captionRect.top, source.get(), captionRect.left, captionRect.top, SRCCOPY);
    }
    // A disabled box uses the system grey whatever the font's colour.
    SetTextColor(dc, control_.enabled() ? colorRef(control_.font().color, COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
    // TRANSPARENT keeps the restored background behind the letters.
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &captionRect, DT_CENTER | DT_SINGLELINE);
}

TabSheetPeer::TabSheetPeer(Container& parent, TabSheet& sheet) : PanePeer(parent, sheet) {
    // Created without WS_VISIBLE: whether a sheet shows depends on it being the active page.
    createWindow(WS_EX_CONTROLPARENT, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, parent.hwnd(), placement());
    if (PageControlPeer* pages = tabs()) {
        // Just above the tabs, which it covers, and after the sheets made before it.
        HWND above = GetWindow(pages->hwnd(), GW_HWNDPREV);
        // Inserting after the window just above the tabs puts the sheet between that window and
        // the tabs; with nothing above the tabs, HWND_TOP puts the sheet on top.
        SetWindowPos(hwnd(), above != nullptr ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        pages->refresh();
    }
}

PageControlPeer* TabSheetPeer::tabs() const {
    // Null when the sheet has no parent or the parent's peer is not a page control.
    return control_.parent() != nullptr ? dynamic_cast<PageControlPeer*>(control_.parent()->peer()) : nullptr;
}

int TabSheetPeer::index() const {
    // The parent is taken to be a page control; the result is the sheet's position among its
    // pages, or -1 when it is not found.
    const auto sheets = static_cast<PageControl*>(control_.parent())->pages();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i] == &control_) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

RECT TabSheetPeer::placement() const {
    PageControlPeer* pages = tabs();
    // Without tabs the sheet gets an empty rectangle.
    return pages != nullptr ? pages->pageArea() : RECT{};
}

bool TabSheetPeer::shouldShow() const {
    const auto* pages = static_cast<const PageControl*>(control_.parent());
    // A sheet shows only while it is visible, the whole page control is visible, and it is the
    // active page.
    return control_.visible() && pages->visible() && pages->activePageIndex() == index();
}

void TabSheetPeer::paintBase(HDC dc, const SIZE& size) {
    if (control_.color() != kDefaultColor) {
        PanePeer::paintBase(dc, size);
        return;
    }
    // The plain face colour is what stays when there are no tabs to copy from.
    fillRect(dc, RECT{0, 0, size.cx, size.cy}, GetSysColor(COLOR_BTNFACE));
    PageControlPeer* pages = tabs();
    if (pages == nullptr || pages->hwnd() == nullptr) {
        return;
    }
    // The tabs' own page background (a theme's texture), taken from the tabs.
    RECT tabsRect{};
    GetClientRect(pages->hwnd(), &tabsRect);
    MemoryDc tabsImage(dc, tabsRect.right, tabsRect.bottom);
    fillRect(tabsImage.get(), tabsRect, GetSysColor(COLOR_BTNFACE));
    // The tabs render their client area into an off-screen bitmap of that size, filled beforehand
    // with the face colour in case they paint nothing there; PRF_ERASEBKGND asks for their
    // background as well.
    SendMessageW(pages->hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(tabsImage.get()), PRF_CLIENT | PRF_ERASEBKGND);
    POINT origin{0, 0};
    // The sheet's origin in the tabs' client coordinates picks the matching piece of that image.
    MapWindowPoints(hwnd(), pages->hwnd(), &origin, 1);
    BitBlt(dc, 0, 0, size.cx, size.cy, tabsImage.get(), origin.x, origin.y, SRCCOPY);
}

}  // namespace zelva::ui::win32
