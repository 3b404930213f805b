#pragma once

#include "ui/GroupBox.h"
#include "ui/PageControl.h"
#include "ui/win32/ChildPeer.h"
#include "ui/win32/Container.h"

namespace zelva::ui::win32 {

// A container inside another one: a group box or a tab sheet. Its controls are
// its child windows, placed relative to it.
class PanePeer : public ChildPeer, public Container {
  public:
    PanePeer(Container& parent, Control& control);
    ~PanePeer() override;

    HWND hwnd() const override { return Container::hwnd(); }
    unsigned dpi() const override { return containerDpi(); }
    void orphan() override;
    void update(Property property) override;
    void layout() override;

  protected:
    // Whether the pane shows now.
    virtual bool shouldShow() const { return control_.visible(); }
    // Without a colour of its own the pane shows what its parent shows there.
    void paintBase(HDC dc, const SIZE& size) override;
    void copyParentBackground(HDC dc, const SIZE& size);
};

// A captioned, etched frame; the controls inside are placed from its top left corner.
class GroupBoxPeer : public PanePeer {
  public:
    GroupBoxPeer(Container& parent, GroupBox& box);

  protected:
    void paintOverlay(HDC dc) override;
};

class PageControlPeer;

class TabSheetPeer : public PanePeer {
  public:
    TabSheetPeer(Container& parent, TabSheet& sheet);

  protected:
    RECT placement() const override;
    bool shouldShow() const override;
    void paintBase(HDC dc, const SIZE& size) override;

  private:
    PageControlPeer* tabs() const;
    int index() const;
};

}  // namespace zelva::ui::win32
