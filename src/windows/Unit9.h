#pragma once

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Timer.h"

namespace zelva::windows {

class TForm1;

// "Adicionar Minutos": the operator raises the planned duration of the running
// timed activation, with the administrator's or the employee's password. Shown
// modally from the running tray icon's menu while the customer's time goes on.
class TForm8 : public ui::Form {
  public:
    explicit TForm8(TForm1& main);
    ~TForm8() override;

    // --- Handlers --------------------------------------------------------------
    void FormShow();
    void FormClose();
    void Timer1Timer();
    void minutosChange();
    void EditKeyPress(unsigned& key);
    void Button1Click();

    // --- Controls ----------------------------------------------------------------
    ui::Label Label1{this, "Label1", "Senha"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Label Label2{this, "Label2", "Minutos"};
    ui::Edit minutos{this, "minutos"};
    ui::Button Button1{this, "Button1", "Adicionar"};
    ui::Button suiButton1{this, "suiButton1", "Ler Arquivo (Adicionar)"};  // the password file; not offered yet
    ui::Button Button2{this, "Button2", "Fechar"};

    // Keeps the time bar from covering the dialog.
    ui::Timer Timer1{"Timer1", 500};

  private:
    TForm1& main_;
    // Set when the entry came from the password file; the check clears it.
    bool passwordFromFile_ = false;
};

}  // namespace zelva::windows
