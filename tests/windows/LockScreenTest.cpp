/*
 * Drives the lock screen (TForm2) that covers the PC until an operator password is typed. Showing
 * it installs a keyboard hook, hides the shell, mutes the wave volume, starts its timers and can
 * end running applications. It lays out texts and a picture from the main window's settings and
 * may show a notice about a clock change taken from the registry. A correct password undoes each
 * of these steps, restores the volume saved at lock time, resets the notice flag and shows the
 * main window. Until then close requests are refused and other windows are kept from taking over.
 */
#include <functional>
#include <memory>

#include "MainWindowFixture.h"
#include "core/PasswordStore.h"
#include "windows/Unit2.h"

namespace zelva::testing {
namespace {

// A distinct volume, so the tests can tell the restored value from 0 and from any value set while
// locked.
constexpr std::uint32_t kVolumeBeforeLock = 0x40003000u;

class LockScreenTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        storeOperatorPasswords();
        sound.volume = kVolumeBeforeLock;
        start();
    }

    // The lock screen shown the way "Bloquear PC" shows it, minus the modal loop:
    // the test plays the customer and the operator between its own calls.
    windows::TForm2& lock() {
        // The screen is built on *form and held by the fixture, so it outlives the test body and
        // can be reached from TearDown.
        lockScreen = std::make_unique<windows::TForm2>(*form);
        lockScreen->show();
        return *lockScreen;
    }

    // The screen goes before the base teardown, which may still clean up the form the screen was
    // built on.
    void TearDown() override {
        lockScreen.reset();
        MainWindowFixture::TearDown();
    }

    std::unique_ptr<windows::TForm2> lockScreen;
};

// Locking swaps the tray icons, mutes the sound and hides the shell. It installs the hook, starts
// three timers and sleeps once for 1000 ms.
TEST_F(LockScreenTest, ShowingLocksThePc) {
    form->RxTrayIcon2.hide();
    form->RxTrayIcon1.show();
    windows::TForm2& screen = lock();

    EXPECT_TRUE(screen.visible());
    EXPECT_EQ(screen.text(), "Zelva - Tela de Bloqueio");
    EXPECT_TRUE(screen.topmost());
    EXPECT_EQ(screen.frameStyle(), ui::FrameStyle::None);
    EXPECT_EQ(screen.alpha(), 180);
    EXPECT_TRUE(screen.hasColorKey());
    EXPECT_EQ(screen.colorKey(), ui::rgb(255, 0, 0));
    EXPECT_TRUE(keyboardHook.installed());
    EXPECT_TRUE(desktop.shellHidden);
    EXPECT_EQ(sound.volume, 0u);
    EXPECT_TRUE(screen.Timer1.enabled());
    EXPECT_TRUE(screen.Timer2.enabled());
    EXPECT_TRUE(screen.Timer4.enabled());
    EXPECT_FALSE(screen.closeAllowed());
    EXPECT_TRUE(screen.Edit1.focused());
    EXPECT_EQ(desktop.sleeps, std::vector<unsigned>{1000});
    EXPECT_FALSE(form->RxTrayIcon1.visible());
    EXPECT_TRUE(form->RxTrayIcon2.visible());
    // The password-file reader is not there yet.
    EXPECT_FALSE(screen.suiButton1.visible());
    EXPECT_TRUE(screen.Button1.visible());
    EXPECT_FALSE(screen.Panel1.framed());
    EXPECT_EQ(screen.color(), ui::Color{0x00E8E8E8});
}

// A wrong or empty entry changes nothing and shows no message. The entry field only upper-cases
// what was typed.
TEST_F(LockScreenTest, WrongPasswordChangesNothingAndSaysNothing) {
    windows::TForm2& screen = lock();
    for (const char* entry : {"wrong", ""}) {
        screen.Edit1.setText("");
        screen.Edit1.type(entry);
        screen.Edit1.pressEnter();

        EXPECT_TRUE(screen.visible()) << entry;
        EXPECT_EQ(screen.Edit1.text(), core::upperCaseAscii(entry));
        EXPECT_TRUE(keyboardHook.installed());
        EXPECT_TRUE(desktop.shellHidden);
        EXPECT_EQ(form->operatorLoggedIn, 0);
        EXPECT_FALSE(form->visible());
        EXPECT_TRUE(screen.Timer1.enabled());
    }
    EXPECT_TRUE(backend.messages.empty());
}

// typed is the password entered; adminLoggedIn is the role the unlock must record.
struct UnlockCase {
    const char* typed;
    std::uint8_t adminLoggedIn;
};

class UnlockTest : public LockScreenTest, public ::testing::WithParamInterface<UnlockCase> {};

// The main window's Timer1 is switched on first, to show that unlocking turns it off while it
// starts Timer7 and Timer9. The hook is removed exactly once, and the volume returns to the value
// from before the lock.
TEST_P(UnlockTest, RightPasswordUnlocksAndShowsTheMainWindow) {
    form->Timer1.setEnabled(true);
    windows::TForm2& screen = lock();
    sound.volume = 0x11111111u;  // someone changed the volume while locked

    screen.Edit1.type(GetParam().typed);
    screen.Button1.click();

    EXPECT_FALSE(screen.visible());
    EXPECT_TRUE(screen.closeAllowed());
    EXPECT_EQ(screen.Edit1.text(), "");
    EXPECT_EQ(form->operatorLoggedIn, 1);
    EXPECT_EQ(form->adminLoggedIn, GetParam().adminLoggedIn);
    EXPECT_TRUE(form->visible());
    EXPECT_FALSE(form->Timer1.enabled());
    EXPECT_TRUE(form->Timer7.enabled());
    EXPECT_TRUE(form->Timer9.enabled());
    EXPECT_FALSE(screen.Timer1.enabled());
    EXPECT_FALSE(screen.Timer2.enabled());
    EXPECT_FALSE(keyboardHook.installed());
    EXPECT_EQ(keyboardHook.removeCount, 1);
    EXPECT_FALSE(desktop.shellHidden);
    EXPECT_EQ(sound.volume, kVolumeBeforeLock);
    EXPECT_EQ(setting("HoraAlterada"), "False");
    EXPECT_TRUE(backend.messages.empty());
}

// Either spelling of "func" gives the employee role (admin flag 0); "adm" gives the admin role.
INSTANTIATE_TEST_SUITE_P(Roles,
                         UnlockTest,
                         ::testing::Values(UnlockCase{"func", 0}, UnlockCase{"FUNC", 0}, UnlockCase{"adm", 1}));

// Five seconds into the modal showing a close is still refused. The admin password then ends the
// showing with Cancel and shows the main window.
TEST_F(LockScreenTest, ModalShowingEndsWithTheUnlock) {
    backend.modalScripts["TForm2"] = [this](ui::Form& shown) {
        auto& screen = static_cast<windows::TForm2&>(shown);
        clock.advanceSeconds(5);
        EXPECT_FALSE(screen.close());
        screen.Edit1.type("adm");
        screen.Edit1.pressEnter();
    };
    windows::TForm2 screen(*form);
    EXPECT_EQ(screen.showModal(), ui::kModalCancel);
    EXPECT_FALSE(screen.visible());
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->adminLoggedIn, 1);
}

// A refused close also wipes a half-typed password. Alt+F4 changes nothing while no permission is
// set.
TEST_F(LockScreenTest, CloseRequestsAreRefused) {
    windows::TForm2& screen = lock();
    screen.Edit1.type("AD");
    EXPECT_FALSE(screen.close());
    EXPECT_TRUE(screen.visible());
    EXPECT_EQ(screen.Edit1.text(), "");

    ui::KeyEvent altF4{ui::keys::kF4, true};
    screen.handleKeyDown(altF4);
    EXPECT_FALSE(screen.close());
    EXPECT_TRUE(screen.visible());
}

// An unlock grants the close permission. A plain F4 leaves it, but Alt+F4 takes it back.
TEST_F(LockScreenTest, AltF4TakesBackALeftoverPermission) {
    windows::TForm2& screen = lock();
    screen.Edit1.type("func");
    screen.Button1.click();
    ASSERT_TRUE(screen.closeAllowed());

    ui::KeyEvent f4Alone{ui::keys::kF4, false};
    screen.handleKeyDown(f4Alone);
    EXPECT_TRUE(screen.closeAllowed());
    ui::KeyEvent altF4{ui::keys::kF4, true};
    screen.handleKeyDown(altF4);
    EXPECT_FALSE(screen.closeAllowed());
}

// One 10 ms tick posts a close only to the window with that class and title; the other window
// stays.
TEST_F(LockScreenTest, TaskManagerIsClosedWithinOneTick) {
    desktop.windowsObeyClose = true;
    lock();
    const platform::WindowId taskManager = desktop.addWindow("TaskManagerWindow", "Gerenciador de Tarefas do Windows");
    const platform::WindowId other = desktop.addWindow("Notepad", "Sem título - Bloco de notas");

    clock.advance(10);

    EXPECT_EQ(desktop.closesPosted, std::vector<platform::WindowId>{taskManager});
    EXPECT_EQ(desktop.window(taskManager), nullptr);
    EXPECT_NE(desktop.window(other), nullptr);
}

// A single 10 ms tick moves the focus from the button back to the password field.
TEST_F(LockScreenTest, EntryGetsTheFocusBackEveryTick) {
    windows::TForm2& screen = lock();
    screen.Button1.setFocus();
    clock.advance(10);
    EXPECT_TRUE(screen.Edit1.focused());
}

// Losing activation while locked clicks at the pointer once, and regaining it does not. After an
// unlock, losing activation no longer clicks.
TEST_F(LockScreenTest, LosingActivationClicksWhereThePointerIs) {
    windows::TForm2& screen = lock();
    screen.handleActivate(false);
    EXPECT_EQ(desktop.clickCount, 1);
    screen.handleActivate(true);
    EXPECT_EQ(desktop.clickCount, 1);

    screen.Edit1.type("func");
    screen.Button1.click();
    screen.handleActivate(false);
    EXPECT_EQ(desktop.clickCount, 1);
}

struct NoticeCase {
    std::optional<std::string> horaAlterada;
    bool shown;
};

class ClockChangeNoticeTest : public LockScreenTest, public ::testing::WithParamInterface<NoticeCase> {};

// Only the exact string "True" shows the notice; "true", "False" and a missing value keep it
// hidden.
TEST_P(ClockChangeNoticeTest, NoticeFollowsTheRegistryValue) {
    if (GetParam().horaAlterada) {
        setSetting("HoraAlterada", *GetParam().horaAlterada);
    }
    setSetting("RestamMinutos", "7");
    windows::TForm2& screen = lock();
    EXPECT_EQ(screen.Label5.visible(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(screen.Label5.text(), "ALTERAÇÃO NA HORA DO COMPUTADOR - RESTAVAM 7 MINUTOS");
    }
}

INSTANTIATE_TEST_SUITE_P(Values,
                         ClockChangeNoticeTest,
                         ::testing::Values(NoticeCase{"True", true},
                                           NoticeCase{"true", false},
                                           NoticeCase{"False", false},
                                           NoticeCase{std::nullopt, false}));

// The unlock writes "False" to HoraAlterada but leaves RestamMinutos alone, so the next lock shows
// no notice.
TEST_F(LockScreenTest, NoticeIsDealtWithByTheUnlock) {
    setSetting("HoraAlterada", "True");
    setSetting("RestamMinutos", "7");
    windows::TForm2& first = lock();
    ASSERT_TRUE(first.Label5.visible());
    first.Edit1.type("adm");
    first.Button1.click();
    EXPECT_EQ(setting("HoraAlterada"), "False");
    EXPECT_EQ(setting("RestamMinutos"), "7");

    EXPECT_FALSE(lock().Label5.visible());
}

// A number stored where the string is expected hides the notice silently and the screen still
// locks.
TEST_F(LockScreenTest, UnreadableNoticeStillLocks) {
    registry.setDword(kSettings, "HoraAlterada", 1);
    windows::TForm2& screen = lock();
    EXPECT_FALSE(screen.Label5.visible());
    EXPECT_TRUE(keyboardHook.installed());
    EXPECT_TRUE(backend.messages.empty());
}

// When the registry refuses the write, the unlock still completes and reports one message that
// names HoraAlterada.
TEST_F(LockScreenTest, NoticeThatCannotBeResetStillUnlocksAndSaysSo) {
    windows::TForm2& screen = lock();
    registry.denyWrites = true;
    screen.Edit1.type("func");
    screen.Button1.click();

    EXPECT_FALSE(screen.visible());
    EXPECT_TRUE(form->visible());
    EXPECT_TRUE(form->Timer9.enabled());
    EXPECT_FALSE(keyboardHook.installed());
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_NE(backend.messages[0].find("HoraAlterada"), std::string::npos) << backend.messages[0];
}

// The main window's clockChanged flag shows the notice without any HoraAlterada value, with the
// minutes still read from RestamMinutos.
TEST_F(LockScreenTest, ClockChangedFlagShowsTheNoticeToo) {
    form->clockChanged = 1;
    setSetting("RestamMinutos", "12");
    EXPECT_EQ(lock().Label5.text(), "ALTERAÇÃO NA HORA DO COMPUTADOR - RESTAVAM 12 MINUTOS");
}

// Without a wave device, nothing is muted at lock and nothing is restored at unlock.
TEST_F(LockScreenTest, NoWaveDeviceMeansNothingToMuteOrRestore) {
    sound.volume = std::nullopt;
    windows::TForm2& screen = lock();
    screen.Edit1.type("func");
    screen.Button1.click();
    EXPECT_TRUE(sound.volumesSet.empty());
    EXPECT_FALSE(screen.visible());
}

// resize(1) keeps only the first snapshot entry between passes. With the option, both copies of
// the listed executable end (2 terminations); without it, none do.
TEST_F(LockScreenTest, ListedApplicationsEndOnlyWithTheOption) {
    for (bool option : {false, true}) {
        processes.running.resize(1);
        processes.terminated.clear();
        processes.start("explorer.exe");
        processes.start("chrome.exe");
        processes.start("chrome.exe");
        processes.start("notepad.exe");
        form->iniciarcheckbox5.setChecked(option);
        lock();
        EXPECT_EQ(processes.isRunning("chrome.exe"), !option) << option;
        EXPECT_TRUE(processes.isRunning("explorer.exe"));
        EXPECT_TRUE(processes.isRunning("notepad.exe"));
        EXPECT_EQ(processes.terminated.size(), option ? 2u : 0u);
    }
}

// The upper-case copies end but the lower-case one survives. Counted with the other listed name,
// that makes 3 terminations.
TEST_F(LockScreenTest, SearchIgnoresCaseTerminationDoesNot) {
    processes.start("CHROME.EXE");
    processes.start("chrome.exe");
    processes.start("CHROME.EXE");
    processes.start("iexplore.exe");
    form->iniciarcheckbox5.setChecked(true);
    windows::TForm2& screen = lock();

    EXPECT_FALSE(processes.isRunning("CHROME.EXE"));
    EXPECT_TRUE(processes.isRunning("chrome.exe"));
    // "iexplore.EXE" finds "iexplore.exe" and ends it under its own spelling.
    EXPECT_FALSE(processes.isRunning("iexplore.exe"));
    EXPECT_EQ(processes.terminated.size(), 3u);
    // The list holds a fresh snapshot after every termination.
    EXPECT_EQ(screen.ListBox1.items(), (std::vector<std::string>{"[System Process]", "chrome.exe"}));
}

// The first entry of the snapshot is skipped even when its name is on the list.
TEST_F(LockScreenTest, FirstSnapshotEntryIsNeverTerminated) {
    processes.running = {{4, "chrome.exe"}, {8, "explorer.exe"}};
    form->iniciarcheckbox5.setChecked(true);
    lock();
    EXPECT_TRUE(processes.terminated.empty());
}

// A protected copy is skipped with no message: one of the two copies ends and the screen still
// locks.
TEST_F(LockScreenTest, ProcessThatCannotBeEndedIsSkipped) {
    const std::uint32_t guarded = processes.start("firefox.exe");
    processes.start("firefox.exe");
    processes.protectedIds.insert(guarded);
    form->iniciarcheckbox5.setChecked(true);
    windows::TForm2& screen = lock();
    EXPECT_EQ(processes.terminated.size(), 1u);
    EXPECT_TRUE(screen.visible());
    EXPECT_TRUE(backend.messages.empty());
}

// The hidden Button2 takes a new snapshot on click, so the process started after the lock shows
// up.
TEST_F(LockScreenTest, HiddenButtonRefreshesTheProcessList) {
    windows::TForm2& screen = lock();
    processes.start("notepad.exe");
    screen.Button2.performClick();
    EXPECT_EQ(screen.ListBox1.items(), (std::vector<std::string>{"[System Process]", "notepad.exe"}));
}

// Label3 switches colour every 1000 ms. Label1 first switches between 1000 and 1500 ms and is back
// to its first colour at 3000 ms. Both decimal and "$"-prefixed hex colour texts are accepted.
TEST_F(LockScreenTest, TextsBlinkBetweenTheirTwoColours) {
    form->texto1edit3.setText("255");
    form->texto1edit5.setText("$00FF0000");
    form->texto1checkbox1.setChecked(true);
    form->texto2edit3.setText("0");
    form->texto2edit5.setText("10158080");
    form->texto2checkbox1.setChecked(true);
    windows::TForm2& screen = lock();
    EXPECT_EQ(screen.Label3.font().color, 255u);
    EXPECT_EQ(screen.Label1.font().color, 0u);

    clock.advance(1000);
    EXPECT_EQ(screen.Label3.font().color, 0x00FF0000u);
    EXPECT_EQ(screen.Label1.font().color, 0u);
    clock.advance(500);
    EXPECT_EQ(screen.Label1.font().color, 10158080u);
    clock.advance(500);
    EXPECT_EQ(screen.Label3.font().color, 255u);
    clock.advance(1000);
    EXPECT_EQ(screen.Label3.font().color, 0x00FF0000u);
    EXPECT_EQ(screen.Label1.font().color, 0u);
}

// With both blink boxes unticked, six seconds of ticks leave both colours unchanged.
TEST_F(LockScreenTest, TextsStayStillWithoutBlinking) {
    form->texto1checkbox1.setChecked(false);
    form->texto2checkbox1.setChecked(false);
    windows::TForm2& screen = lock();
    clock.advanceSeconds(6);
    EXPECT_EQ(screen.Label3.font().color, 0u);
    EXPECT_EQ(screen.Label1.font().color, 0u);
}

// Both texts get the bold font with the given name, size and colour. texto1checkbox2 hides Label3,
// while Label1 stays visible.
TEST_F(LockScreenTest, TextsTakeTheSettings) {
    form->texto1edit1.setText("Tempo Encerrado!");
    form->texto1edit2.setText("Arial");
    form->texto1edit4.setText("30");
    form->texto2edit1.setText("Chame o atendente");
    form->texto2edit2.setText("Verdana");
    form->texto2edit3.setText("$000000FF");
    form->texto2edit4.setText("20");
    form->texto1checkbox2.setChecked(true);
    windows::TForm2& screen = lock();

    EXPECT_EQ(screen.Label3.text(), "Tempo Encerrado!");
    EXPECT_EQ(screen.Label3.font(), (ui::Font{"Arial", 30, true, 0}));
    EXPECT_FALSE(screen.Label3.visible());
    EXPECT_EQ(screen.Label1.text(), "Chame o atendente");
    EXPECT_EQ(screen.Label1.font(), (ui::Font{"Verdana", 20, true, 0x000000FF}));
    EXPECT_TRUE(screen.Label1.visible());
}

// Colour and size texts that do not parse, or are empty, leave the design values. A negative
// imagemedit2 leaves the screen colour as designed, and the screen still locks without a message.
TEST_F(LockScreenTest, InvalidNumbersKeepTheDesignValues) {
    form->texto1edit3.setText("azul");
    form->texto1edit4.setText("");
    form->texto2edit4.setText("$XYZ");
    form->imagemedit2.setText("-5");
    windows::TForm2& screen = lock();

    EXPECT_EQ(screen.Label3.font().size, 40);
    EXPECT_EQ(screen.Label3.font().color, ui::rgb(0, 0, 128));
    EXPECT_EQ(screen.Label1.font().size, 40);
    EXPECT_EQ(screen.color(), ui::Color{15263976});
    EXPECT_TRUE(keyboardHook.installed());
    EXPECT_TRUE(backend.messages.empty());
}

// On a 1024 x 768 screen the labels, panel and picture get the positions below. The picture takes
// imagemspim1 (121) as its height and imagemspim2 (257) as its width.
TEST_F(LockScreenTest, LayoutOnTheScreen) {
    files.putFile("C:\\logo.jpg", "picture");
    form->imagemcheckbox1.setChecked(true);
    form->imagemedit1.setText("C:\\logo.jpg");
    form->imagemspim1.setText("121");
    form->imagemspim2.setText("257");
    windows::TForm2& screen = lock();

    EXPECT_EQ(screen.bounds(), (ui::Bounds{0, 0, 1024, 768}));
    EXPECT_EQ(screen.Label1.bounds().left, 112);
    EXPECT_EQ(screen.Label1.bounds().top, 384);
    EXPECT_EQ(screen.Label3.bounds().left, 112);
    EXPECT_EQ(screen.Label3.bounds().top, 288);
    EXPECT_EQ(screen.Label4.bounds().left, 0);
    EXPECT_EQ(screen.Label4.bounds().top, 714);
    EXPECT_EQ(screen.Panel1.bounds(), (ui::Bounds{220, 576, 585, 89}));
    EXPECT_EQ(screen.Image1.bounds(), (ui::Bounds{384, 20, 257, 121}));
    EXPECT_TRUE(screen.Image1.visible());
    EXPECT_EQ(screen.Image1.pictureFile(), "C:\\logo.jpg");
    EXPECT_EQ(screen.Label5.bounds().left, 0);
    EXPECT_EQ(screen.Label5.bounds().top, 659);
}

// If the picture file does not exist, the image stays hidden and the lock still goes ahead.
TEST_F(LockScreenTest, MissingPictureIsSkipped) {
    form->imagemcheckbox1.setChecked(true);
    form->imagemedit1.setText("C:\\nada.jpg");
    windows::TForm2& screen = lock();
    EXPECT_FALSE(screen.Image1.visible());
    EXPECT_TRUE(screen.visible());
}

TEST_F(LockScreenTest, CoversEveryMonitorAndLaysOutOnThePrimary) {
    // A second monitor of 1280 x 1024 to the left of the primary one.
    desktop.allMonitors = platform::Rect{-1280, 0, 2304, 1024};
    windows::TForm2& screen = lock();

    EXPECT_EQ(screen.bounds(), (ui::Bounds{-1280, 0, 2304, 1024}));
    // The form starts at x = -1280, so the primary monitor's x = 0 is client x 1280. Label1
    // therefore sits at 1280 + 112 and the panel at 1280 + 220.
    EXPECT_EQ(screen.Label1.bounds().left, 1280 + 112);
    EXPECT_EQ(screen.Label1.bounds().top, 384);
    EXPECT_EQ(screen.Panel1.bounds().left, 1280 + 220);
    EXPECT_EQ(screen.Panel1.bounds().top, 576);
}

// The labels, panel and list suppress their context menus; the password field keeps its own.
TEST_F(LockScreenTest, ContextMenusOffForTheWindowsOwnControlsOnly) {
    windows::TForm2& screen = lock();
    for (ui::Control* own : {static_cast<ui::Control*>(&screen.Label1), static_cast<ui::Control*>(&screen.Panel1),
                             static_cast<ui::Control*>(&screen.ListBox1)}) {
        EXPECT_TRUE(own->contextMenuSuppressed()) << own->name();
    }
    EXPECT_FALSE(screen.Edit1.contextMenuSuppressed());
}

// The script calls the lock handler again while a screen is up, yet only one screen is shown.
// form->lockScreen points to it while it is shown and is null after the unlock.
TEST_F(LockScreenTest, BloquearPcOpensOneLockScreen) {
    int shown = 0;
    backend.modalScripts["TForm2"] = [&](ui::Form& shownForm) {
        ++shown;
        auto& screen = static_cast<windows::TForm2&>(shownForm);
        EXPECT_EQ(form->lockScreen, &screen);
        form->suiButton9Click();  // a second lock while one is up
        screen.Edit1.type("func");
        screen.Edit1.pressEnter();
    };
    logIn();
    form->suiButton9.click();

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(form->lockScreen, nullptr);
    EXPECT_TRUE(form->visible());
    EXPECT_FALSE(keyboardHook.installed());
    EXPECT_FALSE(desktop.shellHidden);
}

}  // namespace
}  // namespace zelva::testing
