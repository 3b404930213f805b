#pragma once

#include <cstdint>
#include <string>

#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Timer.h"

namespace zelva::windows {

class TForm1;

// The thin bar near the top right corner of the screen that tells the customer,
// during an activation, the minutes used and left. It stays above every other
// window, cannot be closed by the customer while the activation shows it, and
// can blink green and blue in the last minute. The main window makes it at
// "Ativar", writes its text on every clock tick and destroys it.
class TForm6 : public ui::Form {
  public:
    explicit TForm6(TForm1& main);
    ~TForm6() override;

    // The bar's own text, written over the pictures. The window itself has no
    // title, so on the bar this is the only text there is.
    void setText(const std::string& text);

    void startBlinking();
    void stopBlinking();

    // The bar stops forcing itself above the others while the operator works in
    // a menu or a dialog of the program, and starts again afterwards.
    void pauseTopmostRefresh();
    void resumeTopmostRefresh();

    // Lets the bar close and closes it; its owner then destroys it.
    void closeForGood();

    // --- Handlers --------------------------------------------------------------
    void FormShow();
    void FormCloseQuery(bool& canClose);
    void FormKeyDown(ui::KeyEvent& event);
    void Timer1Timer();
    void Timer2Timer();

    // A close request is honoured only while this is 1 (and always once the
    // activation no longer shows the bar).
    std::uint8_t closeAllowed = 0;

    // --- Controls ----------------------------------------------------------------
    ui::Image Image1{this, "Image1"};
    ui::Image Image2{this, "Image2"};
    ui::Label SpeedButton1{this, "SpeedButton1", "Aguarde..."};

    ui::Timer Timer1{"Timer1", 1000};  // keeps the bar on top
    ui::Timer Timer2{"Timer2", 1000};  // blinks it

  private:
    TForm1& main_;
};

}  // namespace zelva::windows
