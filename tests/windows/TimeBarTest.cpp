/*
 * Tests TForm6, the bar shown on activation, with MainWindowFixture's virtual clock firing its
 * timers as time is advanced. The bar's Timer1 raises it to the top once a second, but raises only
 * while the main window's Timer1 runs; its Timer2 swaps the green Image1 and blue Image2. Whether
 * close() succeeds depends on both the bar's closeAllowed and the main window's timeBarShown. Bars
 * are either built from the form or taken from form->timeBar after activate(), and ZOrderRecorder
 * counts raises.
 */
#include <vector>

#include "MainWindowFixture.h"
#include "windows/Unit8.h"

namespace zelva::testing {
namespace {

// Stands in for the bar's window and counts the times it was put back on top.
class ZOrderRecorder : public ui::ControlPeer {
  public:
    // Holds a reference, not a copy, so the counter must outlive the peer.
    explicit ZOrderRecorder(int& count) : count_(count) {}
    // Only ZOrder updates are counted; every other property change is ignored.
    void update(ui::Property property) override {
        if (property == ui::Property::ZOrder) {
            ++count_;
        }
    }

  private:
    int& count_;
};

class TimeBarTest : public MainWindowFixture {
  protected:
    void SetUp() override { start(); }

    // "Ativar" with the bar option ticked, as the operator does it.
    windows::TForm6& activate(const std::string& minutes = "30") {
        // Log-in comes first so the main window is shown before Ativar is clicked; the bar is then
        // read from form->timeBar.
        logIn();
        form->iniciarcheckbox4.setChecked(true);
        form->ComboBox1.choose(minutes);
        form->dxButton2.click();
        return *form->timeBar;
    }

    // From now on, counts the times the bar is put back on top.
    void recordZOrder(windows::TForm6& bar) { bar.attachPeer(std::make_unique<ZOrderRecorder>(raised)); }

    // Written by ZOrderRecorder, so it stays 0 until recordZOrder attaches one.
    int raised = 0;
};

// A new bar is 303 by 20 with Image2 drawn 2 pixels left of Image1, neither timer runs, and
// closing is not allowed.
TEST_F(TimeBarTest, IsAThinBorderlessTopmostBarThatSaysWait) {
    windows::TForm6 bar(*form);
    EXPECT_EQ(bar.frameStyle(), ui::FrameStyle::None);
    EXPECT_TRUE(bar.topmost());
    EXPECT_FALSE(bar.showInTaskbar());
    EXPECT_EQ(bar.bounds().width, 303);
    EXPECT_EQ(bar.bounds().height, 20);
    EXPECT_EQ(bar.SpeedButton1.text(), "Aguarde...");
    EXPECT_EQ(bar.SpeedButton1.font(), (ui::Font{"Tahoma", 8, true, ui::kWhite}));
    EXPECT_EQ(bar.SpeedButton1.alignment(), ui::Alignment::Center);
    EXPECT_TRUE(bar.Image1.visible());
    EXPECT_EQ(bar.Image1.bandColor(), ui::rgb(0, 107, 78));
    EXPECT_EQ(bar.Image1.bounds(), (ui::Bounds{0, 0, 305, 21}));
    EXPECT_FALSE(bar.Image2.visible());
    EXPECT_EQ(bar.Image2.bandColor(), ui::rgb(68, 74, 160));
    EXPECT_EQ(bar.Image2.bounds(), (ui::Bounds{-2, 0, 305, 21}));
    EXPECT_FALSE(bar.Timer1.enabled());
    EXPECT_FALSE(bar.Timer2.enabled());
    EXPECT_EQ(bar.closeAllowed, 0);
}

// The left edge is the screen width minus 404 on osMajor 5 (1024 gives 620, 1280 gives 876) and
// minus 420 on 6 and 10 (1024 gives 604, 1920 gives 1500); top is 2 in every case.
TEST_F(TimeBarTest, ShowingPlacesItNearTheTopRightCornerByWindowsVersion) {
    struct Case {
        int osMajor;
        int screenWidth;
        int left;
    };
    for (const Case& c :
         {Case{5, 1024, 620}, Case{6, 1024, 604}, Case{10, 1024, 604}, Case{5, 1280, 876}, Case{6, 1920, 1500}}) {
        session.osMajor = c.osMajor;
        desktop.screen = {0, 0, c.screenWidth, 768};
        windows::TForm6 bar(*form);
        bar.show();
        EXPECT_EQ(bar.bounds(), (ui::Bounds{c.left, 2, 303, 20})) << c.osMajor << " " << c.screenWidth;
        EXPECT_TRUE(bar.Timer1.enabled());
    }
}

// The TApplication window titled exactly "Zelva" is hidden, while a window whose title only begins
// with "Zelva" stays visible.
TEST_F(TimeBarTest, ShowingHidesTheWindowTitledZelva) {
    const platform::WindowId zelva = desktop.addWindow("TApplication", "Zelva");
    const platform::WindowId other = desktop.addWindow("Notepad", "Zelva - Bloco de notas");
    windows::TForm6 bar(*form);
    bar.show();
    EXPECT_FALSE(desktop.isVisible(zelva));
    EXPECT_TRUE(desktop.isVisible(other));
}

TEST_F(TimeBarTest, AtivarShowsTheBarAndTheClockWritesIt) {
    windows::TForm6& bar = activate("30");
    EXPECT_EQ(form->timeBarShown, 1);
    EXPECT_TRUE(bar.visible());
    EXPECT_EQ(bar.SpeedButton1.text(), "Aguarde...");

    // Three seconds is under a minute, so 0 minutes are used and all 30 remain.
    clock.advanceSeconds(3);
    EXPECT_EQ(bar.SpeedButton1.text(), "Foram utilizados 0 minuto(s) - Restam 30 minuto(s)");
    bar.setText("outro texto");
    EXPECT_EQ(bar.SpeedButton1.text(), "outro texto");
}

// Three seconds give three raises; once the main window's Timer1 stops, the bar's own Timer1 keeps
// running but raises nothing.
TEST_F(TimeBarTest, KeepsItselfOnTopEverySecondOnlyWhileTheActivationClockRuns) {
    windows::TForm6& bar = activate();
    recordZOrder(bar);
    clock.advanceSeconds(3);
    EXPECT_EQ(raised, 3);

    form->Timer1.setEnabled(false);
    clock.advanceSeconds(3);
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(bar.Timer1.enabled());
}

// While paused, five seconds raise nothing; two seconds after resuming give two raises.
TEST_F(TimeBarTest, TopmostRefreshPausesAndResumes) {
    windows::TForm6& bar = activate();
    recordZOrder(bar);
    bar.pauseTopmostRefresh();
    EXPECT_FALSE(bar.Timer1.enabled());
    clock.advanceSeconds(5);
    EXPECT_EQ(raised, 0);

    bar.resumeTopmostRefresh();
    EXPECT_TRUE(bar.Timer1.enabled());
    clock.advanceSeconds(2);
    EXPECT_EQ(raised, 2);
}

// Six seconds after the tray menu opens nothing has been raised; by eight the refresh is back,
// Timer6 has stopped and one raise has happened.
TEST_F(TimeBarTest, OpeningTheTrayMenuPausesTheRefreshForSevenSeconds) {
    windows::TForm6& bar = activate();
    recordZOrder(bar);
    form->RxTrayIcon1.openMenu();
    clock.advanceSeconds(6);
    EXPECT_EQ(raised, 0);
    clock.advanceSeconds(2);
    EXPECT_TRUE(bar.Timer1.enabled());
    EXPECT_FALSE(form->Timer6.enabled());
    EXPECT_EQ(raised, 1);
}

// Pictures swap once a second. The second startBlinking at 500 ms leaves Timer2 running, so the
// first swap lands at 1000 ms, not 1500.
TEST_F(TimeBarTest, BlinksGreenAndBlueOnceASecond) {
    windows::TForm6& bar = activate();
    bar.startBlinking();
    EXPECT_TRUE(bar.Timer2.enabled());
    clock.advance(500);
    // Already blinking: the rhythm is kept, not restarted.
    bar.startBlinking();
    clock.advance(500);
    EXPECT_FALSE(bar.Image1.visible());
    EXPECT_TRUE(bar.Image2.visible());
    clock.advanceSeconds(1);
    EXPECT_TRUE(bar.Image1.visible());
    EXPECT_FALSE(bar.Image2.visible());
    clock.advanceSeconds(1);
    EXPECT_FALSE(bar.Image1.visible());
}

// Time passing after stopBlinking changes nothing, as Timer2 is off.
TEST_F(TimeBarTest, StopBlinkingShowsTheGreenPicture) {
    windows::TForm6& bar = activate();
    bar.startBlinking();
    clock.advanceSeconds(1);
    ASSERT_TRUE(bar.Image2.visible());

    bar.stopBlinking();
    EXPECT_FALSE(bar.Timer2.enabled());
    EXPECT_TRUE(bar.Image1.visible());
    EXPECT_FALSE(bar.Image2.visible());
    clock.advanceSeconds(3);
    EXPECT_TRUE(bar.Image1.visible());
}

// close() is refused only when timeBarShown is 1 and closeAllowed is 0; the other three pairs
// close the bar.
TEST_F(TimeBarTest, CloseRequestsFollowTheActivationAndThePermission) {
    struct Case {
        std::uint8_t timeBarShown;
        std::uint8_t closeAllowed;
        bool closes;
    };
    for (const Case& c : {Case{1, 0, false}, Case{1, 1, true}, Case{0, 0, true}, Case{0, 1, true}}) {
        windows::TForm6 bar(*form);
        bar.show();
        form->timeBarShown = c.timeBarShown;
        bar.closeAllowed = c.closeAllowed;
        EXPECT_EQ(bar.close(), c.closes) << int(c.timeBarShown) << int(c.closeAllowed);
        // A closed bar is out of sight; its owner destroys it.
        EXPECT_EQ(bar.visible(), !c.closes);
    }
}

// Left Alt with F4 resets closeAllowed to 0, so the close() that follows is refused.
TEST_F(TimeBarTest, AltF4NeverClosesItDuringAnActivation) {
    windows::TForm6& bar = activate();
    // Even right after the program allowed it to close.
    bar.closeAllowed = 1;
    ui::KeyEvent altF4{ui::keys::kF4, true};
    bar.handleKeyDown(altF4);
    EXPECT_EQ(bar.closeAllowed, 0);
    EXPECT_FALSE(bar.close());
    EXPECT_TRUE(bar.visible());
}

// Only timeBarShown 1 with F4 and left Alt down clears closeAllowed, and the event's key code is
// never changed.
TEST_F(TimeBarTest, OnlyLeftAltWithF4DuringAnActivationWithdrawsThePermission) {
    struct Case {
        std::uint8_t timeBarShown;
        unsigned key;
        bool leftAltDown;
        std::uint8_t closeAllowedAfter;
    };
    windows::TForm6 bar(*form);
    for (const Case& c : {Case{1, ui::keys::kF4, true, 0}, Case{1, ui::keys::kF4, false, 1},
                          Case{1, ui::keys::kEnter, true, 1}, Case{0, ui::keys::kF4, true, 1}}) {
        form->timeBarShown = c.timeBarShown;
        bar.closeAllowed = 1;
        ui::KeyEvent event{c.key, c.leftAltDown};
        bar.handleKeyDown(event);
        EXPECT_EQ(bar.closeAllowed, c.closeAllowedAfter) << int(c.timeBarShown) << " " << c.key << c.leftAltDown;
        EXPECT_EQ(event.key, c.key);
    }
}

// closeForGood sets closeAllowed to 1 itself, so it closes even while timeBarShown is 1.
TEST_F(TimeBarTest, CloseForGoodClosesItDuringAnActivation) {
    windows::TForm6& bar = activate();
    bar.closeForGood();
    EXPECT_EQ(bar.closeAllowed, 1);
    EXPECT_FALSE(bar.visible());
}

// The close hides the bar, but form->timeBar still holds it.
TEST_F(TimeBarTest, AfterAnOperatorLogsInACloseRequestOnlyHidesIt) {
    windows::TForm6& bar = activate();
    form->timeBarShown = 0;
    EXPECT_TRUE(bar.close());
    EXPECT_FALSE(bar.visible());
    ASSERT_TRUE(form->timeBar);
}

}  // namespace
}  // namespace zelva::testing
