/*
 * Implements a window class whose procedure hands messages to a Container object. The container
 * keeps its member peers in a list and forwards WM_COMMAND, WM_NOTIFY and WM_CTLCOLOR* to the peer
 * stored as a property on the sending child window. Its background, made of the base fill plus
 * each member's background drawing, is cached as a bitmap and a matching pattern brush until
 * invalidateBackground() drops them. Painting copies that cache into a memory buffer, draws the
 * members' foregrounds and the overlay, and then copies only the invalid area to the screen.
 */
#include "ui/win32/Container.h"

#include <algorithm>
#include <stdexcept>

#include "ui/win32/ChildPeer.h"
#include "ui/win32/Drawing.h"
#include "ui/win32/OwnedWindowProc.h"

#include "resource_ids.h"

namespace zelva::ui::win32 {

namespace {
// The window property under which a child window carries its peer, for peerOfWindow().
constexpr const wchar_t* kPeerProperty = L"Zelva.Peer";
}

ChildPeer* peerOfWindow(HWND window) {
    // A null window gives null. A window without the property also gives null, so routing skips
    // it.
    return window != nullptr ? static_cast<ChildPeer*>(GetPropW(window, kPeerProperty)) : nullptr;
}

void setPeerOfWindow(HWND window, ChildPeer* peer) {
    // Passing null removes the property, so later routing no longer reaches the peer.
    if (peer != nullptr) {
        SetPropW(window, kPeerProperty, peer);
    } else {
        RemovePropW(window, kPeerProperty);
    }
}

Container::Container(Win32Backend& backend, Control& control) : backend_(backend), owner_(control) {}

Container::~Container() {
    // Members are orphaned first, so their destructors do not call remove() on a container that is
    // going away.
    for (ChildPeer* member : members_) {
        member->orphan();
    }
    destroyWindow();
}

void Container::registerClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &Container::windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APP));
    windowClass.lpszClassName = className();
    RegisterClassExW(&windowClass);
}

void Container::createWindow(DWORD exStyle, DWORD style, HWND parent, const RECT& rect) {
    // The return value is not kept. hwnd_ is filled in by the window procedure during creation
    // from the `this` passed here, so an empty hwnd_ afterwards means creation failed.
    CreateWindowExW(exStyle, className(), L"", style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent, nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd_) {
        throw std::runtime_error("Could not create the window of " + owner_.name());
    }
}

void Container::destroyWindow() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_.get(), GWLP_USERDATA, 0);
        hwnd_.reset();
    }
}

LRESULT CALLBACK Container::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ownedWindowProc<Container, &Container::hwnd_, &Container::handleMessage>(window, message, wParam, lParam);
}

LRESULT Container::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Claiming the erase as done avoids a flash, because paint() covers the whole client area
        // from the buffer.
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            paint();
            return 0;
        case WM_SIZE:
            // A new size re-places the members and rebuilds the cached background at the new
            // client size.
            layoutMembers();
            invalidateBackground();
            return 0;
        case WM_COMMAND:
            return routeCommand(wParam, lParam);
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // Notifications from windows without a peer fall through to default processing.
            if (ChildPeer* peer = peerOfWindow(header->hwndFrom)) {
                return peer->notify(*header);
            }
            break;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            return routeColors(message, wParam, lParam);
        default:
            break;
    }
    return DefWindowProcW(hwnd_.get(), message, wParam, lParam);
}

LRESULT Container::routeCommand(WPARAM wParam, LPARAM lParam) {
    auto child = reinterpret_cast<HWND>(lParam);
    // A null child with IDOK comes from Enter rather than from a control.
    if (child == nullptr && LOWORD(wParam) == IDOK) {
        // Enter pressed outside an edit: as in a dialog, it presses the focused button.
        ChildPeer* focused = peerOfWindow(GetFocus());
        if (focused != nullptr && focused->control().kind() == ControlKind::Button) {
            focused->command(BN_CLICKED);
        }
        return 0;
    }
    if (ChildPeer* peer = peerOfWindow(child)) {
        peer->command(HIWORD(wParam));
    }
    return 0;
}

LRESULT Container::routeColors(UINT message, WPARAM wParam, LPARAM lParam) {
    if (ChildPeer* peer = peerOfWindow(reinterpret_cast<HWND>(lParam))) {
        // A peer that returns no brush gets the default colours.
        if (HBRUSH brush = peer->colors(reinterpret_cast<HDC>(wParam))) {
            return reinterpret_cast<LRESULT>(brush);
        }
    }
    return DefWindowProcW(hwnd_.get(), message, wParam, lParam);
}

void Container::add(ChildPeer* member) {
    members_.push_back(member);
}

void Container::remove(ChildPeer* member) {
    members_.erase(std::remove(members_.begin(), members_.end(), member), members_.end());
}

void Container::layoutMembers() {
    // A member's layout may place other members (tab sheets follow their tabs).
    const std::vector<ChildPeer*> members = members_;
    for (ChildPeer* member : members) {
        member->layout();
    }
}

void Container::invalidateBackground() {
    background_.reset();
    backgroundBrush_.reset();
    for (ChildPeer* member : members_) {
        // A member that is itself a container drops its own cache too, since its background may
        // show this one's through.
        if (auto* inner = dynamic_cast<Container*>(member)) {
            inner->invalidateBackground();
        }
    }
    if (hwnd_) {
        // RDW_ALLCHILDREN makes the child windows ask for their colours again and pick up the new
        // brush.
        RedrawWindow(hwnd_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

SIZE Container::clientSize() const {
    RECT client{};
    GetClientRect(hwnd_.get(), &client);
    // Each side is at least 1, so a window with an empty client area (a minimized one, for
    // instance) still gets a 1×1 bitmap instead of a failed creation.
    return SIZE{std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1)};
}

HBITMAP Container::background() {
    // The bitmap is built lazily on first use after an invalidation, and the brush is rebuilt with
    // it so both show the same image.
    if (!background_) {
        const SIZE size = clientSize();
        HDC screen = GetDC(hwnd_.get());
        background_.reset(CreateCompatibleBitmap(screen, size.cx, size.cy));
        {
            MemoryDc dc(screen, background_.get());
            paintBase(dc.get(), size);
            // Members paint in list order, so later members' pictures cover earlier ones.
            for (ChildPeer* member : members_) {
                member->paintBackground(dc.get());
            }
        }
        ReleaseDC(hwnd_.get(), screen);
        backgroundBrush_.reset(CreatePatternBrush(background_.get()));
    }
    return background_.get();
}

HBRUSH Container::backgroundBrushFor(HDC dc, HWND child) {
    // Called first so that the brush exists.
    background();
    POINT origin{0, 0};
    MapWindowPoints(child, hwnd_.get(), &origin, 1);
    // The brush is shifted so the child's pixel (0,0) takes the container's pixel there. Example:
    // a child at (30,40) gets its brush origin at (-30,-40).
    SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
    return backgroundBrush_.get();
}

void Container::paint() {
    PAINTSTRUCT paintStruct{};
    HDC screen = BeginPaint(hwnd_.get(), &paintStruct);
    const SIZE size = clientSize();
    {
        // The whole frame is composed off screen, so labels never appear over a half-drawn
        // background.
        MemoryDc buffer(screen, size.cx, size.cy);
        {
            MemoryDc source(screen, background());
            BitBlt(buffer.get(), 0, 0, size.cx, size.cy, source.get(), 0, 0, SRCCOPY);
        }
        SetBkMode(buffer.get(), TRANSPARENT);
        for (ChildPeer* member : members_) {
            member->paintForeground(buffer.get());
        }
        paintOverlay(buffer.get());
        const RECT& area = paintStruct.rcPaint;
        // Only the invalid rectangle reaches the screen, though the whole buffer was drawn.
        BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top, buffer.get(), area.left,
               area.top, SRCCOPY);
    }
    EndPaint(hwnd_.get(), &paintStruct);
}

}  // namespace zelva::ui::win32
