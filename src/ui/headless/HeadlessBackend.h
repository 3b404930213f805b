#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/Backend.h"
#include "ui/Form.h"

namespace zelva::ui {

// A backend without windows, for tests. Time is virtual: advance() moves it and
// fires the timers that fall due, in order. Modal forms run the script a test
// registered under the form's name; the script plays the user (types, presses,
// lets time pass) and the call returns with the form's modal result.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    void realize(Form& form) override;
    int runModal(Form& form) override;
    void startTimer(Timer& timer) override;
    void stopTimer(Timer& timer) override;
    void realizeTrayIcon(TrayIcon& icon) override;
    void showMessage(const std::string& text) override;
    void showCornerNotification(const std::string& title, const std::string& message, unsigned animationMs,
                                unsigned displayMs) override;
    void quit() override { quitRequested = true; }

    // Milliseconds of virtual time since the backend was made.
    long long nowMs() const { return nowMs_; }
    void advance(long long milliseconds);

    struct Notification {
        std::string title;
        std::string message;
        unsigned animationMs;
        unsigned displayMs;
    };

    std::map<std::string, std::function<void(Form&)>> modalScripts;
    std::vector<std::string> modalFormsShown;
    std::vector<std::string> messages;
    std::vector<Notification> notifications;
    bool quitRequested = false;

private:
    struct Scheduled {
        Timer* timer;
        long long dueMs;
        unsigned long long order;
    };
    long long nowMs_ = 0;
    unsigned long long nextOrder_ = 0;
    std::vector<Scheduled> scheduled_;
};

}  // namespace zelva::ui
