#pragma once

#include "ui/Control.h"

namespace zelva::ui {

enum class FrameStyle {
    Dialog,  // caption, dialog frame, not resizable
    None,    // no border and no caption
};

enum ModalResult : int { kModalNone = 0, kModalOk = 1, kModalCancel = 2 };

struct KeyEvent {
    unsigned key = 0;          // virtual-key code; set to 0 to swallow the key
    bool leftAltDown = false;  // left Alt held down when the key came
};

// A top-level window. Its bounds hold the window's position and its client size.
// Forms start hidden; show() or showModal() makes the backend create its window.
class Form : public Control {
public:
    Form(std::string name, std::string title);
    ~Form() override;

    FrameStyle frameStyle() const { return frameStyle_; }
    void setFrameStyle(FrameStyle style);
    bool minimizeBox() const { return minimizeBox_; }
    void setMinimizeBox(bool enabled);
    // A dialog frame without it has no border icons at all, not even the close box.
    bool systemMenu() const { return systemMenu_; }
    void setSystemMenu(bool shown);
    bool centered() const { return centered_; }
    void setCentered(bool centered);  // centred on the primary screen when first shown
    bool topmost() const { return topmost_; }
    void setTopmost(bool topmost);
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool show);
    void setClientSize(int width, int height);

    // Whole-window translucency with one transparent colour; alpha 255 and no key
    // is an ordinary window.
    int alpha() const { return alpha_; }
    bool hasColorKey() const { return hasColorKey_; }
    Color colorKey() const { return colorKey_; }
    void setLayered(int alpha, Color colorKey);

    // Creates the window without showing it, so that it can be found by its title.
    void createWindow();

    void setVisible(bool visible) override;
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Shows the form and returns when it closes; other timers keep firing.
    int showModal();
    bool modal() const { return modal_; }
    int modalResult() const { return modalResult_; }
    void setModalResult(int result);

    // Asks the form to close, as a close button or Alt+F4 would; onCloseQuery may
    // refuse. Returns whether it closed. A closed form is hidden.
    bool close();

    // Moves the window above the others and gives it the keyboard.
    void bringToFront();
    // Puts a topmost window back above the other topmost windows, where it is,
    // without giving it the keyboard: another program's topmost window may have
    // covered it since.
    void keepOnTop();

    Control* focusedControl() const { return focused_; }
    void setFocusedControl(Control* control);

    // Called by the backend.
    void handlePaint();
    void handleKeyDown(KeyEvent& event);
    bool handleQueryEndSession();
    void handleTimeChange();
    void handleActivate(bool active);

    std::function<void()> onShow;
    std::function<void()> onPaint;
    std::function<void(bool& canClose)> onCloseQuery;
    // The form has closed: close() was granted, or its modal showing ended
    // however it ended.
    std::function<void()> onClose;
    std::function<void(KeyEvent&)> onKeyDown;
    std::function<bool()> onQueryEndSession;  // true: consent
    std::function<void()> onTimeChange;
    std::function<void(bool active)> onActivate;

private:
    FrameStyle frameStyle_ = FrameStyle::Dialog;
    bool minimizeBox_ = false;
    bool systemMenu_ = true;
    bool centered_ = false;
    bool topmost_ = false;
    bool showInTaskbar_ = true;
    int alpha_ = 255;
    bool hasColorKey_ = false;
    Color colorKey_ = 0;
    bool modal_ = false;
    int modalResult_ = kModalNone;
    Control* focused_ = nullptr;
};

}  // namespace zelva::ui
