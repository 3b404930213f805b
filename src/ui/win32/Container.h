#pragma once

#include <windows.h>

#include <vector>

#include "ui/Control.h"
#include "ui/win32/GdiHandles.h"

namespace zelva::ui {
class Win32Backend;
}

namespace zelva::ui::win32 {

class ChildPeer;

// A window that holds controls: a form, a group box or a tab sheet. It draws its
// background (colour, pictures) and its labels itself, so that pictures and
// transparent labels stack as designed, and it routes WM_COMMAND, WM_NOTIFY and
// WM_CTLCOLOR* from its child windows to their peers.
class Container {
  public:
    virtual ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    HWND hwnd() const { return hwnd_.get(); }
    // The control this window stands for.
    Control& owner() const { return owner_; }
    Win32Backend& backend() const { return backend_; }
    virtual unsigned dpi() const = 0;

    void add(ChildPeer* member);
    void remove(ChildPeer* member);

    // Places every member again and renews its font (after a DPI change).
    void layoutMembers();
    // The colour or a picture changed: draw the background again, and that of the
    // containers inside, which may show through.
    void invalidateBackground();

    // What lies under the controls; valid until the next invalidateBackground().
    HBITMAP background();
    // The background as a brush for WM_CTLCOLOR*, aligned for `child`.
    HBRUSH backgroundBrushFor(HDC dc, HWND child);

    static const wchar_t* className() { return L"ZelvaWindow"; }
    static void registerClass(HINSTANCE instance);

  protected:
    Container(Win32Backend& backend, Control& control);

    // Creates the window; it becomes this object's at WM_NCCREATE.
    void createWindow(DWORD exStyle, DWORD style, HWND parent, const RECT& rect);
    // Detaches the window from this object and destroys it.
    void destroyWindow();

    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Fills the background before pictures go on it.
    virtual void paintBase(HDC dc, const SIZE& size) = 0;
    // Draws over the labels (a frame, for instance).
    virtual void paintOverlay(HDC) {}

    SIZE clientSize() const;

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    LRESULT routeCommand(WPARAM wParam, LPARAM lParam);
    LRESULT routeColors(UINT message, WPARAM wParam, LPARAM lParam);

    Win32Backend& backend_;
    Control& owner_;
    UniqueWindow hwnd_;
    std::vector<ChildPeer*> members_;
    UniqueBitmap background_;
    UniqueBrush backgroundBrush_;
};

// The peer stored on a child window, for the routing above.
ChildPeer* peerOfWindow(HWND window);
void setPeerOfWindow(HWND window, ChildPeer* peer);

}  // namespace zelva::ui::win32
