#pragma once

#include "platform/KeyboardHook.h"
#include "platform/win32/Handles.h"

namespace zelva::platform::win32 {

// A WH_KEYBOARD_LL hook installed from the user-interface thread; the system
// calls it on that thread through its message processing.
class Win32KeyboardHook : public KeyboardHook {
public:
    void install() override;
    void remove() override;
    bool installed() const override;

private:
    UniqueHook hook_;
};

}  // namespace zelva::platform::win32
