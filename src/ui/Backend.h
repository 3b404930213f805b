#pragma once

#include <functional>
#include <string>

namespace zelva::ui {

class Form;
class Timer;
class TrayIcon;

// What a window system gives the widget layer. One backend is installed for the
// life of the program (Win32) or of a test (headless).
class Backend {
public:
    virtual ~Backend() = default;

    static Backend& current();
    static void install(Backend* backend);

    // Creates the form's window and its controls' windows, once.
    virtual void realize(Form& form) = 0;
    // Runs a nested loop until the form's modal result is set; returns it.
    virtual int runModal(Form& form) = 0;

    virtual void startTimer(Timer& timer) = 0;
    virtual void stopTimer(Timer& timer) = 0;

    virtual void realizeTrayIcon(TrayIcon& icon) = 0;

    // The program's message box: title "Zelva", one "OK" button.
    virtual void showMessage(const std::string& text) = 0;
    // A corner notification that slides in at the bottom right and goes away
    // after `displayMs` by itself.
    virtual void showCornerNotification(const std::string& title, const std::string& message, unsigned animationMs,
                                        unsigned displayMs) = 0;

    // Ends the message loop.
    virtual void quit() = 0;
};

// Shows the text in the program's message box.
void showMessage(const std::string& text);

// Runs an event handler. An error it raises is shown in the message box and goes
// no further: the handler stops where it failed and the program goes on.
void runHandler(const std::function<void()>& handler);

}  // namespace zelva::ui
