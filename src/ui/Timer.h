#pragma once

#include <functional>
#include <string>

namespace zelva::ui {

// A periodic timer delivered on the user-interface thread. Enabling a running
// timer does not restart it; changing the interval of a running one does.
class Timer {
public:
    Timer(std::string name, unsigned intervalMs, bool enabled = false);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    unsigned interval() const { return interval_; }
    void setInterval(unsigned intervalMs);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Called by the backend when the interval has passed.
    void tick();

    std::function<void()> onTimer;

private:
    std::string name_;
    unsigned interval_;
    bool enabled_ = false;
};

}  // namespace zelva::ui
