#pragma once

#include "platform/KeyboardHook.h"

namespace zelva::fakes {

class FakeKeyboardHook : public platform::KeyboardHook {
public:
    void install() override {
        ++installCount;
        if (!refuseInstall) {
            installed_ = true;
        }
    }
    void remove() override {
        ++removeCount;
        installed_ = false;
    }
    bool installed() const override { return installed_; }

    // While set, installing fails as when the system refuses the hook.
    bool refuseInstall = false;
    int installCount = 0;
    int removeCount = 0;

private:
    bool installed_ = false;
};

}  // namespace zelva::fakes
