/*
 * Mirrors the timer's state into the backend. Enabling starts it there; disabling it, or
 * destroying it while running, stops it; a new interval restarts a running timer. tick runs
 * onTimer through runHandler only while the timer is enabled.
 */
#include "ui/Timer.h"

#include "ui/Backend.h"

namespace zelva::ui {

Timer::Timer(std::string name, unsigned intervalMs, bool enabled) : name_(std::move(name)), interval_(intervalMs) {
    // Because enabled_ starts false, constructing with enabled true reaches startTimer, so a
    // backend must already be installed.
    setEnabled(enabled);
}

Timer::~Timer() {
    if (enabled_) {
        Backend::current().stopTimer(*this);
    }
}

void Timer::setInterval(unsigned intervalMs) {
    interval_ = intervalMs;
    if (enabled_) {
        Backend::current().stopTimer(*this);
        Backend::current().startTimer(*this);
    }
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled) {
        Backend::current().startTimer(*this);
    } else {
        Backend::current().stopTimer(*this);
    }
}

void Timer::tick() {
    // A tick that arrives after the timer was disabled is dropped.
    if (enabled_) {
        runHandler(onTimer);
    }
}

}  // namespace zelva::ui
