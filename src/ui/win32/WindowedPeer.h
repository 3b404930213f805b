#pragma once

#include <string>

#include "ui/win32/ChildPeer.h"
#include "ui/win32/GdiHandles.h"

namespace zelva::ui::win32 {

// The peer of a control that is a child window of a standard class. It keeps
// the window's text, visibility, state, place and font in step with the model.
class WindowedPeer : public ChildPeer {
  public:
    WindowedPeer(Container& container, Control& control);
    ~WindowedPeer() override;

    HWND hwnd() const override { return hwnd_.get(); }
    void orphan() override;
    void update(Property property) override;
    void layout() override;
    HBRUSH colors(HDC dc) override;

  protected:
    void create(const wchar_t* className, DWORD style, DWORD exStyle = 0);
    // Routes the messages of another window (a combo box's edit) here too.
    void subclass(HWND window);

    // Sets the window's text without it counting as the user's typing.
    void setWindowText(HWND window, const std::string& text);
    bool settingText() const { return settingText_; }

    // Messages of the subclassed windows; the default passes them on.
    virtual LRESULT subclassMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Whether the window shows now (tab sheets show only when theirs is active).
    virtual bool shouldShow() const { return control_.visible(); }
    // The window's height, for drop-down lists that are taller than they look.
    virtual int windowHeight(const RECT& place) const { return place.bottom - place.top; }

    UniqueWindow hwnd_;

  private:
    static LRESULT CALLBACK
    subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);

    UniqueFont font_;
    unsigned fontDpi_ = 0;
    UniqueBrush colorBrush_;
    COLORREF brushColor_ = 0;
    bool settingText_ = false;
};

// Handles WM_GETDLGCODE so that Enter reaches an edit's WM_CHAR instead of the
// dialog navigation.
LRESULT dialogCodeWithEnter(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace zelva::ui::win32
