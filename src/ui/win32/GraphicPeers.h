#pragma once

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/win32/ChildPeer.h"
#include "ui/win32/GdiHandles.h"
#include "ui/win32/Picture.h"

namespace zelva::ui::win32 {

// A label is drawn by its container over the background, so a transparent label
// on a picture or a coloured form shows them through.
class LabelPeer : public ChildPeer {
  public:
    LabelPeer(Container& container, Label& label);
    ~LabelPeer() override;

    void update(Property property) override;
    void layout() override;
    void paintForeground(HDC dc) override;

  private:
    // Where the text goes; a label without a size takes its text's.
    RECT textRect(HDC dc) const;
    void invalidate();

    Label& label_;
    UniqueFont font_;
    unsigned fontDpi_ = 0;
    RECT painted_{};
};

// A picture or a colour band, drawn into the container's background.
class ImagePeer : public ChildPeer {
  public:
    ImagePeer(Container& container, Image& image);
    ~ImagePeer() override;

    void update(Property property) override;
    void layout() override;
    void paintBackground(HDC dc) override;

  private:
    void redraw();

    Image& image_;
    Picture picture_;
};

}  // namespace zelva::ui::win32
