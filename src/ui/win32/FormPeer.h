#pragma once

#include "ui/Form.h"
#include "ui/win32/Container.h"

namespace zelva::ui::win32 {

// The top-level window of a form.
class FormPeer : public ControlPeer, public Container {
  public:
    FormPeer(Win32Backend& backend, Form& form);
    ~FormPeer() override;

    // The form whose window this is, or nullptr.
    static FormPeer* of(HWND window);

    Form& form() const { return form_; }
    unsigned dpi() const override { return dpi_; }
    void update(Property property) override;

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintBase(HDC dc, const SIZE& size) override;

  private:
    DWORD style() const;
    DWORD exStyle() const;
    void applyStyles();
    void applyBounds();
    void show();
    void focusControl();

    Form& form_;
    unsigned dpi_;
    bool shownBefore_ = false;
};

}  // namespace zelva::ui::win32
