#pragma once

// windows.h goes first: the other Windows headers build on it.
#include <windows.h>

#include <commctrl.h>

#include "ui/Control.h"

namespace zelva::ui::win32 {

class Container;

// The peer of a control that lives inside a container: a child window, or a
// picture or label that the container draws.
class ChildPeer : public ControlPeer {
  public:
    ChildPeer(Container& container, Control& control);
    ~ChildPeer() override;

    Control& control() const { return control_; }
    Container* container() const { return container_; }
    // The container went first (its window took the child windows with it).
    virtual void orphan() { container_ = nullptr; }

    virtual HWND hwnd() const { return nullptr; }
    // Places the control at the container's DPI and renews its font.
    virtual void layout() = 0;

    // A notification from the child window.
    virtual void command(unsigned) {}
    virtual LRESULT notify(const NMHDR&) { return 0; }
    // Colours for WM_CTLCOLOR*: the brush, or nullptr for the system's default.
    virtual HBRUSH colors(HDC) { return nullptr; }

    // Pictures go into the container's background; labels are drawn over it.
    virtual void paintBackground(HDC) {}
    virtual void paintForeground(HDC) {}

  protected:
    unsigned containerDpi() const;
    // Visible itself and through the non-window parents up to its container.
    bool shownInContainer() const;
    // The control's rectangle in the container's client pixels. Controls whose
    // parent is not a window (a picture holding labels) are offset by it.
    virtual RECT placement() const;

    Control& control_;
    Container* container_;
};

}  // namespace zelva::ui::win32
