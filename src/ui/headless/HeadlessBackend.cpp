/*
 * Implements the windowless test backend, which installs itself as the current backend on
 * construction and uninstalls itself on destruction. Modal forms are logged by name and run the
 * script registered for that name. Messages and notifications are recorded for tests to inspect.
 * Timers wait in a list ordered by virtual due time, and advance() fires them in order up to the
 * target time.
 */
#include "ui/headless/HeadlessBackend.h"

#include <algorithm>

#include "ui/Timer.h"

namespace zelva::ui {

HeadlessBackend::HeadlessBackend() {
    Backend::install(this);
}

HeadlessBackend::~HeadlessBackend() {
    Backend::install(nullptr);
}

void HeadlessBackend::realize(Form&) {}

int HeadlessBackend::runModal(Form& form) {
    modalFormsShown.push_back(form.name());
    auto script = modalScripts.find(form.name());
    if (script != modalScripts.end()) {
        // A copy: the script may replace itself.
        auto play = script->second;
        play(form);
    }
    // A form that closes without a modal result counts as cancelled.
    return form.modalResult() == kModalNone ? kModalCancel : form.modalResult();
}

void HeadlessBackend::startTimer(Timer& timer) {
    // Restarting a timer drops its old entry, so each timer is scheduled at most once and counts
    // from now.
    stopTimer(timer);
    // An interval of 0 counts as 1 ms, so advance() cannot fire the same timer forever at one
    // instant.
    scheduled_.push_back({&timer, nowMs_ + std::max(1u, timer.interval()), nextOrder_++});
}

void HeadlessBackend::stopTimer(Timer& timer) {
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(),
                                    [&](const Scheduled& s) { return s.timer == &timer; }),
                     scheduled_.end());
}

void HeadlessBackend::realizeTrayIcon(TrayIcon&) {}

void HeadlessBackend::showMessage(const std::string& text) {
    messages.push_back(text);
}

void HeadlessBackend::showCornerNotification(const std::string& title, const std::string& message,
                                             unsigned animationMs, unsigned displayMs) {
    notifications.push_back({title, message, animationMs, displayMs});
}

void HeadlessBackend::advance(long long milliseconds) {
    const long long target = nowMs_ + milliseconds;
    for (;;) {
        auto next = std::min_element(scheduled_.begin(), scheduled_.end(), [](const Scheduled& a, const Scheduled& b) {
            // Ties on due time go to the lower order, so timers due together fire in start order
            // and a rescheduled timer queues behind the others.
            return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order;
        });
        if (next == scheduled_.end() || next->dueMs > target) {
            break;
        }
        Timer* timer = next->timer;
        nowMs_ = std::max(nowMs_, next->dueMs);
        // The entry is rescheduled before tick(), so a handler that stops or restarts the timer
        // replaces this entry. Example: with interval 300 from time 0, advance(1000) fires at 300,
        // 600 and 900, and then the clock ends at 1000.
        next->dueMs += std::max(1u, timer->interval());
        next->order = nextOrder_++;
        timer->tick();
    }
    nowMs_ = std::max(nowMs_, target);
}

}  // namespace zelva::ui
