/*
 * Drives the main window through timed activations on a fake clock and checks what each one leaves
 * behind: the tray hint, the lock screen, log-off, the time bar and the usage record. SetUp logs
 * in; each test then sets a minute count, starts the activation and advances virtual time. The
 * lock-screen script only counts showings, so the window returns from the lock at once and later
 * state can be inspected.
 */
#include "MainWindowFixture.h"
#include "windows/Unit8.h"

#include "core/UsageFile.h"

namespace zelva::testing {
namespace {

// An activation from "Ativar" to its end. The lock screen that follows the end is
// recorded and left at once (no unlock), so each test sees what happened up to it.
class ActivationClockTest : public MainWindowFixture {
protected:
    // Counts modal showings of the lock-screen form. Several tests replace the script but keep
    // counting here.
    int lockScreensShown = 0;

    void SetUp() override {
        backend.modalScripts["TForm2"] = [this](ui::Form&) { ++lockScreensShown; };
        start();
        logIn();
    }

    void activate(const std::string& minutes, bool openTime = false) {
        if (openTime) {
            form->tempoaberto.click();
        }
        form->ComboBox1.setText(minutes);
        form->dxButton2.click();
    }

    // Defaults to the 15th. Activations that pass midnight are filed under the day they end, so
    // those tests read the 16th.
    std::vector<core::UsageRecord> records(int day = 15) {
        core::UsageFile file(files, form->dataFolder);
        const core::CalendarDate date{2026, 12, day};
        return core::usageRecordsFromLines(file.readUsageLines(date, date).lines);
    }
};

TEST_F(ActivationClockTest, FortyFiveMinutesEndAtTheFirstTickAtOrAfterTheEndAndAreRecorded) {
    activate("45");
    clock.advanceSeconds(57);
    EXPECT_EQ(form->RxTrayIcon1.hint(), "Restam 45 minuto(s) para encerrar o seu tempo!");
    clock.advanceSeconds(3);  // 14:01:00
    EXPECT_EQ(form->RxTrayIcon1.hint(), "Restam 44 minuto(s) para encerrar o seu tempo!");
    EXPECT_EQ(setting("faltando"), "44");

    // Advancing (44*60-3) s brings the clock from 14:01:00 to 14:44:57, three seconds short of the
    // 45-minute end.
    clock.advance((44 * 60 - 3) * 1000LL);  // 14:44:57
    EXPECT_TRUE(form->Timer1.enabled());
    EXPECT_EQ(lockScreensShown, 0);
    clock.advanceSeconds(3);  // 14:45:00
    EXPECT_FALSE(form->Timer1.enabled());
    EXPECT_EQ(lockScreensShown, 1);
    EXPECT_EQ(setting("faltando"), "0");
    // The value 0,75 is 45/60 of an hour. The 30-minute and 999-minute tests give 0,5 and 16,65
    // the same way.
    EXPECT_EQ(records(), (std::vector<core::UsageRecord>{{"15/12/2026", "14:00:00", "14:45:00", "45", "0,75"}}));
}

TEST_F(ActivationClockTest, AroundMidnightTheDayCountsAs235959) {
    clock.set(fakes::at(2026, 12, 15, 23, 50, 0));
    activate("30");
    clock.advanceMinutes(30);  // 00:20:00
    // Because midnight counts as 23:59:59, a second is lost: only 29:59 have elapsed at 00:20:00.
    // So one minute still shows, and the end only comes at 00:20:03.
    EXPECT_EQ(form->RxTrayIcon1.hint(), "Restam 1 minuto(s) para encerrar o seu tempo!");
    EXPECT_TRUE(form->Timer1.enabled());
    clock.advanceSeconds(3);  // 00:20:03
    EXPECT_FALSE(form->Timer1.enabled());
    EXPECT_EQ(records(16), (std::vector<core::UsageRecord>{{"16/12/2026", "23:50:00", "00:20:03", "30", "0,5"}}));
}

TEST_F(ActivationClockTest, AClockSetBackEndsTheActivationWithNearlyADay) {
    activate("45");
    clock.advanceMinutes(10);
    // At 14:10:00 the clock is set back 3603 s to 13:09:57, so the next reading, 13:10:00, lies
    // before the 14:00:00 start.
    clock.shiftSeconds(-3603);  // the next tick reads 13:10:00
    clock.advanceSeconds(3);
    EXPECT_FALSE(form->Timer1.enabled());
    ASSERT_EQ(records().size(), 1u);
    // 14:00:00 to 23:59:59 is 599 min 59 s; adding 13:10:00 after midnight gives 1389 min 59 s,
    // recorded as 1389. The value still follows the 45 minutes bought.
    EXPECT_EQ(records()[0].minutes, "1389");
    EXPECT_EQ(records()[0].value, "0,75");
}

TEST_F(ActivationClockTest, WarningComesOnceWhenTheMinutesLeftReachTheSetting) {
    activate("5");
    clock.advanceSeconds(3);
    ASSERT_EQ(backend.notifications.size(), 1u);
    EXPECT_EQ(backend.notifications[0].title, "MORVANE - ZELVA");
    EXPECT_EQ(backend.notifications[0].message, "Restam 5 minutos para encerrar o seu tempo.");
    EXPECT_EQ(backend.notifications[0].animationMs, 400u);
    EXPECT_EQ(backend.notifications[0].displayMs, 6000u);
    EXPECT_EQ(sound.played, (std::vector<std::string>{"C:\\Zelva\\tempo.wav"}));
    clock.advanceMinutes(2);
    // Two minutes later the minutes left are below the setting, yet no second notification comes.
    EXPECT_EQ(backend.notifications.size(), 1u);
}

TEST_F(ActivationClockTest, AOneMinuteActivationNeverWarns) {
    activate("1");
    clock.advanceMinutes(2);
    EXPECT_TRUE(backend.notifications.empty());
    EXPECT_EQ(lockScreensShown, 1);
}

TEST_F(ActivationClockTest, ZeroMinutesEndAtTheFirstTick) {
    activate("0000");
    clock.advanceSeconds(3);
    EXPECT_EQ(lockScreensShown, 1);
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].minutes, "0");
    EXPECT_EQ(records()[0].value, "0");
}

TEST_F(ActivationClockTest, OpenTimeCountsUpAndEndsAt999Minutes) {
    activate("0", true);
    clock.advanceMinutes(2);
    EXPECT_EQ(form->RxTrayIcon1.hint(), "Tempo em Aberto - Foram utilizados 2 minuto(s)!");
    EXPECT_EQ(setting("faltando"), "2");
    // From 14:00, 999 minutes would end at 06:39:00, but with the lost midnight second only 998:59
    // have elapsed, so the lock waits three more seconds.
    clock.advanceMinutes(997);  // 06:39:00, but midnight costs a second
    EXPECT_EQ(lockScreensShown, 0);
    clock.advanceSeconds(3);
    EXPECT_EQ(lockScreensShown, 1);
    ASSERT_EQ(records(16).size(), 1u);
    EXPECT_EQ(records(16)[0].minutes, "999");
    EXPECT_EQ(records(16)[0].value, "16,65");
}

TEST_F(ActivationClockTest, AccountingOptionsDecideTheRecordButTheLockFollowsAlways) {
    form->valorcheckbox1.setChecked(true);
    activate("10");
    clock.advanceMinutes(11);
    // Records accumulate on the 15th: none after the first activation, one after the second and
    // still one after the third with iniciarcheckbox3 checked. All three activations end in a lock
    // screen.
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(lockScreensShown, 1);

    logIn();
    activate("15");
    clock.advanceMinutes(16);
    EXPECT_EQ(records().size(), 1u);

    logIn();
    form->iniciarcheckbox3.setChecked(true);
    activate("20");
    clock.advanceMinutes(21);
    EXPECT_EQ(records().size(), 1u);
    EXPECT_EQ(lockScreensShown, 3);
}

TEST_F(ActivationClockTest, LogOffOptionLogsOffInsteadOfLocking) {
    form->iniciarcheckbox2.setChecked(true);
    activate("1");
    clock.advanceMinutes(2);
    EXPECT_EQ(session.logoffCount, 1);
    EXPECT_EQ(lockScreensShown, 0);
    EXPECT_TRUE(form->timeBar);
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(ActivationClockTest, TheBarShowsTheCountAndBlinksOnceInTheLastMinute) {
    form->CheckBoxPrincipal2.setChecked(true);
    activate("3");
    ASSERT_TRUE(form->timeBar);
    clock.advanceSeconds(3);
    EXPECT_EQ(form->timeBar->SpeedButton1.text(), "Foram utilizados 0 minuto(s) - Restam 3 minuto(s)");
    EXPECT_FALSE(form->timeBar->Timer2.enabled());
    clock.advanceMinutes(2);
    EXPECT_TRUE(form->timeBar->Timer2.enabled());
    // blinkArmed back at 0 shows the last-minute blink was used up, so after stopBlinking the next
    // tick does not start Timer2 again.
    EXPECT_EQ(form->blinkArmed, 0);
    form->timeBar->stopBlinking();
    clock.advanceSeconds(3);
    EXPECT_FALSE(form->timeBar->Timer2.enabled());
}

TEST_F(ActivationClockTest, WithoutTheWarningOptionTheBarNeverBlinks) {
    form->CheckBoxPrincipal2.setChecked(true);
    form->CheckBox1.setChecked(false);
    activate("1");
    clock.advanceSeconds(3);
    EXPECT_FALSE(form->timeBar->Timer2.enabled());
}

TEST_F(ActivationClockTest, TheEndClosesTheBarBeforeLocking) {
    activate("1");
    clock.advanceMinutes(1);
    EXPECT_FALSE(form->timeBar);
    EXPECT_EQ(form->timeBarShown, 0);
    EXPECT_EQ(desktop.minimizeAllCount, 1);
    EXPECT_EQ(desktop.windowsDCount, 1);
    // The Bloquear PC button stays disabled, since the scripted lock screen returns without
    // unlocking.
    EXPECT_EQ(desktop.sleeps.at(0), 1000u);
    EXPECT_FALSE(form->suiButton9.enabled());
}

TEST_F(ActivationClockTest, AFailedRecordStillLocksAndIsReportedAfterTheUnlock) {
    activate("1");
    // Writes fail only after the activation has started, so just the record written at its end
    // fails.
    files.failWrites = true;
    backend.modalScripts["TForm2"] = [this](ui::Form&) {
        ++lockScreensShown;
        // The error message must not appear while the lock screen is up; it is expected only after
        // the modal call returns.
        EXPECT_TRUE(backend.messages.empty());
    };
    clock.advanceMinutes(1);
    EXPECT_EQ(lockScreensShown, 1);
    EXPECT_EQ(backend.messages.size(), 1u);
}

TEST_F(ActivationClockTest, BloquearPcTwiceOpensOneLockScreen) {
    backend.modalScripts["TForm2"] = [this](ui::Form&) {
        ++lockScreensShown;
        // Clicking Bloquear PC again from inside the open lock screen must not open a second one.
        form->suiButton9.performClick();
    };
    form->suiButton9.click();
    EXPECT_EQ(lockScreensShown, 1);
    EXPECT_EQ(form->lockScreen, nullptr);
}

TEST_F(ActivationClockTest, BloquearPcIsUsableAgainOneSecondAfterAnUnlock) {
    form->suiButton9.click();
    EXPECT_FALSE(form->suiButton9.enabled());
    // Enabling Timer9 stands in for the unlock, and the button comes back exactly 1000 ms later,
    // not at 999 ms.
    form->Timer9.setEnabled(true);  // what the unlock does
    clock.advance(999);
    EXPECT_FALSE(form->suiButton9.enabled());
    clock.advance(1);
    EXPECT_TRUE(form->suiButton9.enabled());
}

TEST_F(ActivationClockTest, StartUpOptionLocksBeforeTheWordListIsLoaded) {
    form.reset();
    setSetting("iniciarcheckbox1", "True");
    registry.writeString("Software\\ZELVA\\Lista", "1", "orkut");
    backend.modalScripts["TForm2"] = [this](ui::Form&) {
        ++lockScreensShown;
        // The lock comes before the word list is read, so the list box is still empty inside the
        // modal script.
        EXPECT_TRUE(form->ListBox1.items().empty());
    };
    start();
    EXPECT_EQ(lockScreensShown, 1);
    EXPECT_EQ(form->ListBox1.items(), std::vector<std::string>{"orkut"});
}

}  // namespace
}  // namespace zelva::testing
