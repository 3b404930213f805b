/*
 * Drives the main window through activating and deactivating a timed session and checks what the
 * window shows, what it saves to the registry and which timers and tray icons it switches. Each
 * test starts with the window shown after login at 14:00:00 with 45 minutes planned. Typing or
 * choosing a duration recomputes the shown end time and the duration label at once. "Ativar"
 * (dxButton2) saves every option and starts the timers. "Desativar" (dxButton3) saves and returns
 * to idle. Settings reach the registry only through those two buttons.
 */
#include "MainWindowFixture.h"

namespace zelva::testing {
namespace {

// Each test begins with the window already visible, because SetUp logs in right after starting it.
class ActivationTest : public MainWindowFixture {
protected:
    windows::TForm1& f() { return *form; }
    void SetUp() override {
        start();
        logIn();
    }
};

// With the default 45 minutes, the end is 14:00 + 45 = 14:45 and Label2 spells the duration; Edit4
// keeps the seconds that the two time boxes drop.
TEST_F(ActivationTest, FirstShowFillsTheShownTimesAndTheLabel) {
    EXPECT_TRUE(f().visible());
    EXPECT_EQ(f().suiEdit1.text(), "14:00");
    EXPECT_EQ(f().suiEdit2.text(), "14:45");
    EXPECT_EQ(f().Label2.text(), "45 Minutos");
    EXPECT_EQ(f().Edit4.text(), "14:00:00");
    EXPECT_TRUE(f().Timer3.enabled());
}

TEST_F(ActivationTest, TypingKeepsDigitsAndUpdatesTimesAndLabel) {
    // Non-digits are dropped as they are typed, so "1a2" becomes 12 minutes and the end moves to
    // 14:00 + 12 = 14:12.
    f().ComboBox1.type("1a2");
    EXPECT_EQ(f().ComboBox1.text(), "12");
    EXPECT_EQ(f().Label2.text(), "12 Minutos");
    EXPECT_EQ(f().suiEdit2.text(), "14:12");

    // Ninety minutes gets a phrase in hours instead of minutes, and the label is moved to the left
    // to fit it.
    f().ComboBox1.choose("90");
    EXPECT_EQ(f().Label2.text(), "1 (uma) Hora e meia");
    EXPECT_EQ(f().Label2.bounds().left, 20);

    // An empty duration counts as zero minutes, so the shown end equals the start.
    f().ComboBox1.type("");
    EXPECT_EQ(f().suiEdit2.text(), "14:00");
}

TEST_F(ActivationTest, ShownEndWrapsPastMidnight) {
    // The start is read again when the duration changes, and the end wraps: 23:50 + 45 minutes is
    // 24:35, shown as 00:35.
    clock.set(fakes::at(2026, 12, 15, 23, 50, 0));
    f().ComboBox1.choose("45");
    EXPECT_EQ(f().suiEdit1.text(), "23:50");
    EXPECT_EQ(f().suiEdit2.text(), "00:35");
}

TEST_F(ActivationTest, AtivarStartsATimedActivation) {
    f().ComboBox1.choose("45");
    // The recorded start is the click time, 14:00:30, while the shown end stays at minute
    // precision (14:45). Activating logs out both the operator and the admin and arms the warning
    // and blink flags.
    clock.advanceSeconds(30);
    f().dxButton2.click();

    EXPECT_FALSE(f().visible());
    EXPECT_TRUE(f().Timer1.enabled());
    EXPECT_TRUE(f().Timer2.enabled());
    EXPECT_FALSE(f().Timer3.enabled());
    EXPECT_FALSE(f().RxTrayIcon2.visible());
    EXPECT_TRUE(f().RxTrayIcon1.visible());
    EXPECT_EQ(f().RxTrayIcon1.hint(), "Restam 45 minuto(s) para encerrar o seu tempo!");
    EXPECT_TRUE(f().RxTrayIcon1.menuItem("   &Adicionar Minutos   ").enabled);
    EXPECT_EQ(f().Edit4.text(), "14:00:30");
    EXPECT_EQ(f().startTimeText, "14:00:30");
    EXPECT_EQ(f().plannedMinutesText, "45");
    EXPECT_EQ(f().suiEdit2.text(), "14:45");
    EXPECT_EQ(f().operatorLoggedIn, 0);
    EXPECT_EQ(f().adminLoggedIn, 0);
    EXPECT_EQ(f().warningArmed, 1);
    EXPECT_EQ(f().blinkArmed, 1);
}

TEST_F(ActivationTest, EnterInTheDurationBoxPressesAtivar) {
    f().ComboBox1.type("30");
    f().ComboBox1.pressEnter();
    EXPECT_TRUE(f().Timer1.enabled());

    // With "Ativar" disabled, Enter does nothing.
    f().dxButton3.click();
    // Desativar hides the window, so the test logs in again to reach the button state it needs.
    logIn();
    f().dxButton2.setEnabled(false);
    f().ComboBox1.pressEnter();
    EXPECT_FALSE(f().Timer1.enabled());
}

// Each empty or all-zero entry of up to three characters is still saved verbatim under "Combobox"
// but starts nothing. The registry is cleared on every pass so the saved value comes from that
// pass's click.
TEST_F(ActivationTest, EmptyOrZeroDurationsSaveButStartNothing) {
    for (const char* duration : {"", "00", "000", "0"}) {
        registry = fakes::FakeRegistry{};
        f().ComboBox1.setText(duration);
        f().dxButton2.click();
        EXPECT_FALSE(f().Timer1.enabled()) << duration;
        EXPECT_TRUE(f().visible()) << duration;
        EXPECT_FALSE(f().ListBox1.visible()) << duration;
        EXPECT_EQ(setting("Combobox"), duration) << duration;
    }
    EXPECT_TRUE(backend.messages.empty());
}

// Unlike "000", a four-character "0000" does start an activation of zero minutes.
TEST_F(ActivationTest, FourZerosStartAZeroMinuteActivation) {
    f().ComboBox1.setText("0000");
    f().dxButton2.click();
    EXPECT_TRUE(f().Timer1.enabled());
}

// Open time blanks the shown end. It still starts with "0", shows 999 in the box while running and
// disables adding minutes, yet it saves the typed "0".
TEST_F(ActivationTest, OpenTimeWithZeroStartsAndShowsNoEnd) {
    f().tempoaberto.click();
    EXPECT_EQ(f().suiEdit2.text(), "");
    f().ComboBox1.setText("0");
    f().dxButton2.click();

    EXPECT_TRUE(f().Timer1.enabled());
    EXPECT_EQ(f().ComboBox1.text(), "999");
    EXPECT_EQ(f().suiEdit2.text(), "");
    EXPECT_FALSE(f().RxTrayIcon1.menuItem("   &Adicionar Minutos   ").enabled);
    EXPECT_EQ(f().RxTrayIcon1.hint(), "Tempo em Aberto - Foram utilizados 0 minuto(s)!");
    EXPECT_EQ(f().plannedMinutesText, "0");
    EXPECT_EQ(setting("Combobox"), "0");
}

// Unticking open time recomputes the end from the 45 minutes still in the box.
TEST_F(ActivationTest, UntickingOpenTimeShowsTheEndAgain) {
    f().tempoaberto.click();
    f().tempoaberto.click();
    EXPECT_EQ(f().suiEdit2.text(), "14:45");
}

// Typing the eleven-digit value already raises a message. The click then adds exactly one more
// that quotes the text, and the idle icon stays up.
TEST_F(ActivationTest, ADurationTooLongForAnIntegerIsShownAndStartsNothing) {
    f().ComboBox1.type("99999999999");
    EXPECT_FALSE(backend.messages.empty());
    backend.messages.clear();
    f().dxButton2.click();
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_NE(backend.messages[0].find("99999999999"), std::string::npos);
    EXPECT_FALSE(f().Timer1.enabled());
    EXPECT_TRUE(f().RxTrayIcon2.visible());
}

// Every one of the 35 option names must be stored exactly once; the names are lower-cased before
// the lookup. The word list is written under keys counted from 1, so "jogos" lands at "2".
TEST_F(ActivationTest, AtivarSavesEveryOptionAndTheWordListSwitch) {
    f().Edit1.setText("LAN");
    f().valoredit1.setText("2,5");
    f().ListBox1.setItems({"orkut", "jogos"});
    f().suiRadioButton1.setChecked(true);
    f().dxButton2.click();

    const auto stored = registry.values(kSettings);
    for (const core::OptionSetting& option : core::optionSettings()) {
        std::string name = option.valueName;
        for (char& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(stored.count(name), 1u) << option.valueName;
    }
    EXPECT_EQ(core::optionSettings().size(), 35u);
    EXPECT_EQ(setting("Editprincipal"), "LAN");
    EXPECT_EQ(setting("valoredit1"), "2,5");
    EXPECT_EQ(setting("Checkavisar"), "True");
    EXPECT_EQ(setting("Constantemente"), "False");
    EXPECT_EQ(setting("menuiniciarcheckbox10"), "False");
    EXPECT_EQ(setting("JanelasAtivado"), "True");
    EXPECT_EQ(setting("JanelasDesativado"), "False");
    EXPECT_EQ(registry.readString("Software\\ZELVA\\Lista", "2"), "jogos");
}

// Saving rewrites the list key as a whole, so the older entry "3" is gone and only "1" remains.
TEST_F(ActivationTest, SavingReplacesTheWholeWordList) {
    registry.writeString("Software\\ZELVA\\Lista", "3", "old");
    f().ListBox1.setItems({"orkut"});
    f().dxButton3.click();
    EXPECT_EQ(registry.values("Software\\ZELVA\\Lista"), (std::map<std::string, std::string>{{"1", "orkut"}}));
}

// The window is rebuilt without a click on either button, so the edit is lost and the design text
// comes back.
TEST_F(ActivationTest, EditsWithoutAtivarOrDesativarAreNotStored) {
    f().Edit1.setText("CHANGED");
    form.reset();
    start();
    EXPECT_EQ(form->Edit1.text(), "MORVANE - ZELVA");
}

TEST_F(ActivationTest, DesativarSavesAndReturnsToIdle) {
    f().dxButton2.click();
    logIn();
    f().dxButton3.click();
    EXPECT_FALSE(f().visible());
    EXPECT_FALSE(f().Timer1.enabled());
    EXPECT_FALSE(f().Timer3.enabled());
    EXPECT_TRUE(f().RxTrayIcon2.visible());
    EXPECT_FALSE(f().RxTrayIcon1.visible());
    EXPECT_EQ(setting("Combobox"), "45");
}

// While open time runs the box shows 999. Showing the window again puts the planned 60 back and
// leaves Timer2 off.
TEST_F(ActivationTest, ShowingAgainPutsThePlannedDurationBackAfterOpenTime) {
    f().tempoaberto.click();
    f().ComboBox1.setText("60");
    f().dxButton2.click();
    EXPECT_EQ(f().ComboBox1.text(), "999");
    logIn();
    EXPECT_EQ(f().ComboBox1.text(), "60");
    EXPECT_EQ(f().Timer2.enabled(), false);
}

// On showing, the duration box takes its value from the "faltando" setting.
TEST_F(ActivationTest, ShowingReadsTheMinutesLeft) {
    f().hide();
    setSetting("faltando", "12");
    logIn();
    EXPECT_EQ(f().ComboBox1.text(), "12");
}

// Five seconds after 14:00:00 the first status panel reads 14:00:05.
TEST_F(ActivationTest, StatusClockTicksEverySecond) {
    clock.advanceSeconds(5);
    EXPECT_EQ(f().StatusBar1.panels().at(0).text, " Horário: 14:00:05");
}

TEST_F(ActivationTest, PaintHidesTheWindowWithoutAnOperator) {
    f().hide();
    f().operatorLoggedIn = 0;
    f().show();
    EXPECT_FALSE(f().visible());
}

TEST_F(ActivationTest, CloseIsAlwaysRefused) {
    EXPECT_FALSE(f().close());
    EXPECT_TRUE(f().visible());
}

// After Ativar a shutdown is refused while iniciarcheckbox6 is ticked. Unticking it lets the
// shutdown through again.
TEST_F(ActivationTest, EndSessionIsRefusedOnlyDuringAnActivationWithTheOption) {
    EXPECT_TRUE(f().handleQueryEndSession());
    f().dxButton2.click();
    EXPECT_FALSE(f().handleQueryEndSession());
    f().iniciarcheckbox6.setChecked(false);
    EXPECT_TRUE(f().handleQueryEndSession());
}

}  // namespace
}  // namespace zelva::testing
