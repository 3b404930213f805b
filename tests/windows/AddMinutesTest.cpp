/*
 * Exercises the "Adicionar Minutos" dialog, which adds minutes to a running timed activation. It
 * checks the password, raises the planned duration in the main window's box, and stops the time
 * bar from forcing itself on top while it is open. runDialog sets promptOpen as the tray menu does
 * and runs an operator script while the dialog is modal. Every way of closing the dialog must
 * clear promptOpen and let the bar resume. Added minutes reach the remaining time only on the next
 * clock tick, and the blink state is re-armed when the activation was in its last minute.
 */
#include <functional>

#include "MainWindowFixture.h"
#include "core/PasswordStore.h"
#include "windows/Unit8.h"
#include "windows/Unit9.h"

namespace zelva::testing {
namespace {

class AddMinutesTest : public MainWindowFixture {
  protected:
    // The operator passwords are stored before start, so the "adm" and "func" entries below are
    // accepted.
    void SetUp() override {
        storeOperatorPasswords();
        start();
    }

    // A timed activation with the time bar, started at 14:00:00.
    void activate(const std::string& minutes) {
        // iniciarcheckbox4 makes Ativar create the time bar; WorksWithoutATimeBar shows that
        // without it form->timeBar stays null.
        logIn();
        form->iniciarcheckbox4.setChecked(true);
        form->CheckBox1.setChecked(true);
        form->CheckBoxPrincipal2.setChecked(true);
        form->ComboBox1.choose(minutes);
        form->dxButton2.click();
    }

    // Opens the dialog the way the running icon's menu does; `operatorActs` plays
    // the operator while it is shown. Returns how the showing ended.
    int runDialog(const std::function<void(windows::TForm8&)>& operatorActs) {
        // The backend runs this script while a TForm8 is shown modally; the entry is keyed by that
        // class name, so the cast matches the form being shown.
        backend.modalScripts["TForm8"] = [operatorActs](ui::Form& shown) {
            operatorActs(static_cast<windows::TForm8&>(shown));
        };
        windows::TForm8 dialog(*form);
        // The flag is raised as the tray menu raises it, so the tests can check that closing the
        // dialog lowers it again.
        form->promptOpen = 1;
        return dialog.showModal();
    }

    // Types the minutes and the password and presses "Adicionar".
    static std::function<void(windows::TForm8&)> add(const std::string& minutes, const std::string& password) {
        // The strings are captured by value because the returned action can run after the caller's
        // arguments are gone.
        return [minutes, password](windows::TForm8& dialog) {
            dialog.minutos.type(minutes);
            dialog.Edit2.type(password);
            dialog.Button1.click();
        };
    }
};

TEST_F(AddMinutesTest, IsASmallCentredDialogWithoutBorderIcons) {
    windows::TForm8 dialog(*form);
    EXPECT_EQ(dialog.text(), "Adicionar Minutos");
    EXPECT_EQ(dialog.frameStyle(), ui::FrameStyle::Dialog);
    EXPECT_FALSE(dialog.systemMenu());
    EXPECT_FALSE(dialog.minimizeBox());
    EXPECT_TRUE(dialog.centered());
    EXPECT_EQ(dialog.bounds().width, 167);
    EXPECT_EQ(dialog.bounds().height, 205);
    EXPECT_TRUE(dialog.Edit2.password());
    EXPECT_TRUE(dialog.Edit2.upperCase());
    EXPECT_EQ(dialog.Edit2.maxLength(), 20);
    EXPECT_EQ(dialog.minutos.maxLength(), 3);
    EXPECT_EQ(dialog.Button1.text(), "Adicionar");
    EXPECT_EQ(dialog.Button2.text(), "Fechar");
    // The password file is not offered yet.
    EXPECT_FALSE(dialog.suiButton1.visible());
    EXPECT_FALSE(dialog.Timer1.enabled());
}

// Showing the dialog empties any old password, focuses the field and starts Timer1. Closing it is
// allowed, stops Timer1 and clears promptOpen.
TEST_F(AddMinutesTest, ShowingClearsAndFocusesThePassword) {
    windows::TForm8 dialog(*form);
    dialog.Edit2.setText("ANTIGA");
    dialog.show();
    EXPECT_EQ(dialog.Edit2.text(), "");
    EXPECT_TRUE(dialog.Edit2.focused());
    EXPECT_TRUE(dialog.Timer1.enabled());

    form->promptOpen = 1;
    EXPECT_TRUE(dialog.close());
    EXPECT_FALSE(dialog.Timer1.enabled());
    EXPECT_EQ(form->promptOpen, 0);
}

// 30 planned + 15 added = 45. The modal result is Cancel even after a successful add, so callers
// cannot tell success from the result.
TEST_F(AddMinutesTest, AddsTheMinutesToThePlannedDurationAndCloses) {
    activate("30");
    EXPECT_EQ(runDialog(add("15", "adm")), ui::kModalCancel);
    EXPECT_EQ(form->ComboBox1.text(), "45");
    EXPECT_EQ(form->promptOpen, 0);
    EXPECT_TRUE(backend.messages.empty());
}

// After 28 of 30 minutes, 2 remain. Adding 15 shows 17 remaining only after the next tick, which
// also updates the tray hint and the "faltando" setting.
TEST_F(AddMinutesTest, TheRemainingTimeGrowsFromTheNextClockTick) {
    activate("30");
    clock.advanceMinutes(28);
    ASSERT_EQ(form->timeBar->SpeedButton1.text(), "Foram utilizados 28 minuto(s) - Restam 2 minuto(s)");

    runDialog(add("15", "ADM"));
    clock.advanceSeconds(3);
    EXPECT_EQ(form->timeBar->SpeedButton1.text(), "Foram utilizados 28 minuto(s) - Restam 17 minuto(s)");
    EXPECT_EQ(form->RxTrayIcon1.hint(), "Restam 17 minuto(s) para encerrar o seu tempo!");
    EXPECT_EQ(setting("faltando"), "17");
}

// Once 29 minutes have passed, the bar's Timer2 blinks and blinkArmed drops to 0; a second later
// Image2 is showing. Adding minutes stops the blinking, shows Image1 again and re-arms the flag.
// Fifteen more minutes reach the new last minute, at 44 of 45.
TEST_F(AddMinutesTest, MinutesAddedInTheLastMinuteStopTheBlinkingAndReArmIt) {
    activate("30");
    clock.advanceMinutes(29);
    windows::TForm6& bar = *form->timeBar;
    ASSERT_TRUE(bar.Timer2.enabled());
    ASSERT_EQ(form->blinkArmed, 0);
    clock.advanceSeconds(1);
    ASSERT_TRUE(bar.Image2.visible());

    runDialog(add("15", "ADM"));
    EXPECT_EQ(form->blinkArmed, 1);
    EXPECT_FALSE(bar.Timer2.enabled());
    EXPECT_TRUE(bar.Image1.visible());
    EXPECT_FALSE(bar.Image2.visible());

    // The new last minute blinks again.
    clock.advanceMinutes(15);
    EXPECT_TRUE(bar.Timer2.enabled());
    EXPECT_EQ(form->blinkArmed, 0);
}

// The employee password works as well as the admin one: 30 + 10 = 40, with no message.
TEST_F(AddMinutesTest, TheEmployeePasswordIsEnough) {
    activate("30");
    runDialog(add("10", "func"));
    EXPECT_EQ(form->ComboBox1.text(), "40");
    EXPECT_TRUE(backend.messages.empty());
}

// Only ASCII digits are kept, at most three. So "1234" keeps 123, signs and spaces are dropped,
// and a non-ASCII digit is skipped.
TEST_F(AddMinutesTest, MinutesFieldKeepsAtMostThreeDigits) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    for (const Case& c : {Case{"1a2", "12"}, Case{"abc", ""}, Case{"1234", "123"}, Case{"-5", "5"},
                          Case{"9 9x9", "999"}, Case{"٣7", "7"}}) {
        windows::TForm8 dialog(*form);
        dialog.minutos.type(c.typed);
        EXPECT_EQ(dialog.minutos.text(), c.kept) << c.typed;
    }
}

// If either field is empty, the click does nothing and the dialog stays up with no result.
// runDialog still reports Cancel once the script returns, and the duration stays at 30.
TEST_F(AddMinutesTest, EmptyMinutesOrPasswordDoNothing) {
    activate("30");
    struct Case {
        const char* minutes;
        const char* password;
    };
    for (const Case& c : {Case{"", "ADM"}, Case{"15", ""}, Case{"", ""}}) {
        const int ended = runDialog([&](windows::TForm8& dialog) {
            add(c.minutes, c.password)(dialog);
            EXPECT_TRUE(dialog.visible());
            EXPECT_EQ(dialog.modalResult(), ui::kModalNone);
        });
        EXPECT_EQ(ended, ui::kModalCancel);
        EXPECT_EQ(form->ComboBox1.text(), "30") << c.minutes << "/" << c.password;
    }
    EXPECT_TRUE(backend.messages.empty());
}

// A wrong password raises one message, keeps the dialog open and refocuses the field, which has
// upper-cased the entry. Retyping "adm" then succeeds: 30 + 15 = 45.
TEST_F(AddMinutesTest, AWrongPasswordIsReportedAndTheDialogStays) {
    activate("30");
    runDialog([](windows::TForm8& dialog) {
        add("15", "errada")(dialog);
        EXPECT_EQ(dialog.modalResult(), ui::kModalNone);
        EXPECT_TRUE(dialog.Edit2.focused());
        EXPECT_EQ(dialog.Edit2.text(), "ERRADA");

        // The operator corrects it and tries again.
        dialog.Edit2.setText("");
        dialog.Edit2.type("adm");
        dialog.Button1.click();
        EXPECT_EQ(dialog.modalResult(), ui::kModalCancel);
    });
    EXPECT_EQ(backend.messages, std::vector<std::string>{"Senha Inválida!"});
    EXPECT_EQ(form->ComboBox1.text(), "45");
}

// "0" and "000" both count as zero. Each raises one message and moves the focus to the minutes
// field.
TEST_F(AddMinutesTest, ZeroMinutesAreReported) {
    activate("30");
    for (const char* zero : {"0", "000"}) {
        backend.messages.clear();
        runDialog([&](windows::TForm8& dialog) {
            add(zero, "ADM")(dialog);
            EXPECT_EQ(dialog.modalResult(), ui::kModalNone);
            EXPECT_TRUE(dialog.minutos.focused());
        });
        EXPECT_EQ(backend.messages, std::vector<std::string>{"Quantidade de Minutos Inválida!"}) << zero;
        EXPECT_EQ(form->ComboBox1.text(), "30");
    }
}

// The second pass types the minutes last and presses Enter there; the field keeps its "5", so the
// total goes from 35 to 40.
TEST_F(AddMinutesTest, EnterInEitherFieldPressesAdicionar) {
    activate("30");
    runDialog([](windows::TForm8& dialog) {
        dialog.minutos.type("5");
        dialog.Edit2.type("ADM");
        dialog.Edit2.pressEnter();
    });
    EXPECT_EQ(form->ComboBox1.text(), "35");

    runDialog([](windows::TForm8& dialog) {
        dialog.Edit2.type("ADM");
        dialog.minutos.type("5");
        dialog.minutos.pressEnter();
        EXPECT_EQ(dialog.minutos.text(), "5");
    });
    EXPECT_EQ(form->ComboBox1.text(), "40");
}

// Within 500 ms of opening, the dialog turns off the bar's Timer1. It turns it off again on later
// ticks even if the bar resumes it. The timer is back on after the dialog ends.
TEST_F(AddMinutesTest, WhileOpenTheBarStopsForcingItselfOnTop) {
    activate("30");
    windows::TForm6& bar = *form->timeBar;
    runDialog([&](windows::TForm8&) {
        EXPECT_TRUE(bar.Timer1.enabled());
        clock.advance(500);
        EXPECT_FALSE(bar.Timer1.enabled());
        // Even when something turns it back on meanwhile.
        bar.resumeTopmostRefresh();
        clock.advance(500);
        EXPECT_FALSE(bar.Timer1.enabled());
    });
    EXPECT_TRUE(bar.Timer1.enabled());
}

// The four ways are the close button, a close request, a set modal result and a successful add.
// Only the last changes the duration, so 30 + 1 = 31.
TEST_F(AddMinutesTest, ClosingByAnyMeansClearsThePromptFlagAndResumesTheBar) {
    activate("30");
    windows::TForm6& bar = *form->timeBar;
    const std::vector<std::function<void(windows::TForm8&)>> ways{
        [](windows::TForm8& dialog) { dialog.Button2.click(); },
        [](windows::TForm8& dialog) { dialog.close(); },  // Alt+F4
        [](windows::TForm8& dialog) { dialog.setModalResult(ui::kModalOk); },
        add("1", "ADM"),
    };
    for (const auto& way : ways) {
        runDialog([&](windows::TForm8& dialog) {
            clock.advance(500);
            ASSERT_FALSE(bar.Timer1.enabled());
            way(dialog);
        });
        EXPECT_EQ(form->promptOpen, 0);
        EXPECT_TRUE(bar.Timer1.enabled());
    }
    EXPECT_EQ(form->ComboBox1.text(), "31");
}

// Without a time bar, the dialog's ticks and the add still work: 30 + 15 = 45, and the prompt flag
// is cleared.
TEST_F(AddMinutesTest, WorksWithoutATimeBar) {
    logIn();
    form->iniciarcheckbox4.setChecked(false);
    form->ComboBox1.choose("30");
    form->dxButton2.click();
    ASSERT_FALSE(form->timeBar);
    runDialog([&](windows::TForm8& dialog) {
        clock.advance(1000);
        add("15", "ADM")(dialog);
    });
    EXPECT_EQ(form->ComboBox1.text(), "45");
    EXPECT_EQ(form->promptOpen, 0);
}

// With the box at 0 and the bar already blinking, adding 1 minute gives a duration of 1. That
// leaves blinkArmed at 0 and Timer2 running, unlike the 15-minute case above.
TEST_F(AddMinutesTest, ADurationOfOneMinuteDoesNotReArmTheBlinking) {
    activate("30");
    form->ComboBox1.setText("0");
    form->blinkArmed = 0;
    form->timeBar->startBlinking();
    runDialog(add("1", "ADM"));
    EXPECT_EQ(form->ComboBox1.text(), "1");
    EXPECT_EQ(form->blinkArmed, 0);
    EXPECT_TRUE(form->timeBar->Timer2.enabled());
}

// The tray menu item raises promptOpen before showing exactly one TForm8; adding 20 gives 30 + 20
// = 50.
TEST_F(AddMinutesTest, TheRunningIconsMenuOpensIt) {
    activate("30");
    backend.modalScripts["TForm8"] = [this](ui::Form& shown) {
        EXPECT_EQ(form->promptOpen, 1);
        add("20", "ADM")(static_cast<windows::TForm8&>(shown));
    };
    form->RxTrayIcon1.chooseMenuItem("   &Adicionar Minutos   ");
    EXPECT_EQ(backend.modalFormsShown, std::vector<std::string>{"TForm8"});
    EXPECT_EQ(form->ComboBox1.text(), "50");
    EXPECT_EQ(form->promptOpen, 0);
}

}  // namespace
}  // namespace zelva::testing
