#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/PasswordStore.h"
#include "platform/Desktop.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Timer.h"

namespace zelva::windows {

class TForm1;

// The lock screen: a translucent window over every monitor that keeps the
// customer away from Windows until an operator types a password. While it is up
// the system keys are swallowed, the shell is hidden, the sound is muted and the
// Task Manager is closed as soon as it opens. The main window's "Bloquear PC"
// creates it, shows it modally and discards it.
class TForm2 : public ui::Form {
  public:
    explicit TForm2(TForm1& main);
    ~TForm2() override;

    static constexpr const char* kTitle = "Zelva - Tela de Bloqueio";
    static constexpr const char* kTaskManagerTitle = "Gerenciador de Tarefas do Windows";

    // --- Handlers --------------------------------------------------------------
    void FormShow();
    void FormCloseQuery(bool& canClose);
    void FormKeyDown(ui::KeyEvent& event);
    void FormActivate(bool active);
    void Timer1Timer();
    void Timer2Timer();
    void Timer4Timer();
    void Edit1KeyPress(unsigned& key);
    void Button1Click();
    void Button2Click();

    // --- Own operations ------------------------------------------------------------
    void saveVolume();
    void muteVolume();
    void restoreVolume();
    void disableContextMenus();
    void refreshProcessList();
    void terminateProcessesNamed(const std::string& exeName);
    void closeListedApplications();

    // Set by the password-file reader just before it presses "Entrar".
    bool passwordFromFile = false;
    // Only a successful unlock lets the window close.
    bool closeAllowed() const { return closeAllowed_; }

    // --- Controls ----------------------------------------------------------------
    ui::Label Label3{this, "Label3", "A B C"};
    ui::Label Label1{this, "Label1", "D E F"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label5{this, "Label5", "ALTERAÇÃO NA HORA DO COMPUTADOR"};
    ui::Image Image1{this, "Image1"};
    ui::GroupBox Panel1{this, "Panel1"};
    ui::Label Label2{&Panel1, "Label2", "ENTRE COM A SENHA:"};
    ui::Edit Edit1{&Panel1, "Edit1"};
    ui::Button Button1{&Panel1, "Button1", "Entrar"};
    ui::Button suiButton1{&Panel1, "suiButton1", "Ler Arquivo"};
    ui::ListBox ListBox1{this, "ListBox1"};
    ui::Button Button2{this, "Button2", "Button2"};

    ui::Timer Timer1{"Timer1", 10};
    ui::Timer Timer2{"Timer2", 1500};
    ui::Timer Timer4{"Timer4", 1000};

  private:
    void layOut();
    void unlock(core::OperatorRole role);
    void showClockChangeNotice();
    void showPicture();
    void applyTexts();
    void placeControls();
    void coverAllMonitors();
    void keepInFront();
    void blink(ui::Label& label, const ui::Edit& firstColor, const ui::Edit& secondColor, ui::Color designColor);

    TForm1& main_;
    bool closeAllowed_ = false;
    // Left channel in the low word, right in the high word; empty when the PC has
    // no wave-out device, and then there is nothing to mute or restore.
    std::optional<std::uint32_t> savedVolume_;
    platform::Rect covered_;
};

}  // namespace zelva::windows
