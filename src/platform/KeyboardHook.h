#pragma once

namespace zelva::platform {

// The low-level keyboard hook that swallows the system keys while the PC is
// locked. It runs on the thread that installed it, which must keep processing
// messages meanwhile.
class KeyboardHook {
public:
    virtual ~KeyboardHook() = default;

    // Installing twice keeps the one hook; when the system refuses the hook,
    // installed() stays false and keys pass as usual.
    virtual void install() = 0;
    // Does nothing when no hook is installed.
    virtual void remove() = 0;
    virtual bool installed() const = 0;
};

}  // namespace zelva::platform
