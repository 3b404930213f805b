#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "fakes/FakeClock.h"
#include "fakes/FakeDesktop.h"
#include "fakes/FakeFiles.h"
#include "fakes/FakeKeyboardHook.h"
#include "fakes/FakeProcesses.h"
#include "fakes/FakeRegistry.h"
#include "fakes/FakeSession.h"
#include "fakes/FakeSound.h"
#include "platform/posix/PosixCrypto.h"
#include "ui/headless/HeadlessBackend.h"
#include "windows/ProtectWindows.h"

namespace zelva::testing {

// A whole program without windows: fakes for everything outside the process, a
// virtual clock that starts on 15/12/2026 at 14:00:00, and the main window made
// the way the program makes it.
class MainWindowFixture : public ::testing::Test {
protected:
    ui::HeadlessBackend backend;
    fakes::FakeRegistry registry;
    fakes::FakeFiles files;
    fakes::FakeClock clock{backend, fakes::at(2026, 12, 15, 14, 0, 0)};
    platform::posix::PosixCrypto crypto;
    fakes::FakeDesktop desktop;
    fakes::FakeSession session;
    fakes::FakeSound sound;
    fakes::FakeKeyboardHook keyboardHook;
    fakes::FakeProcesses processes;
    platform::Platform platform{registry, files, clock, crypto, desktop, session, sound, keyboardHook, processes};
    std::unique_ptr<windows::TForm1> form;

    static constexpr const char* kSettings = "Software\\ZELVA";

    void setSetting(const std::string& name, const std::string& value) { registry.writeString(kSettings, name, value); }
    std::string setting(const std::string& name) { return registry.readString(kSettings, name).value_or("<none>"); }

    // Makes the main window and runs the start-up sequence as the program entry
    // does: an error is shown and the program goes on.
    windows::TForm1& start() {
        form = std::make_unique<windows::TForm1>(platform, windows::TrayIconResources{1, 2});
        ui::runHandler([this] { form->FormCreate(); });
        return *form;
    }

    // Stores the two operator passwords "ADM" and "FUNC" with few iterations, so
    // checks stay fast: the main window's store reads the count from the value.
    void storeOperatorPasswords() {
        registry.createKey(std::string(core::PasswordStore::kKey));
        core::PasswordStore quick(registry, crypto, 1000);
        quick.setAdministratorPassword("ADM");
        quick.setEmployeePassword("FUNC");
    }

    // An operator logged in: the main window is shown.
    void logIn() {
        form->operatorLoggedIn = 1;
        form->show();
    }

    void TearDown() override { form.reset(); }
};

}  // namespace zelva::testing
