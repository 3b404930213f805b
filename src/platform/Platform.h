#pragma once

#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/KeyboardHook.h"
#include "platform/Processes.h"
#include "platform/Registry.h"
#include "platform/Session.h"
#include "platform/Sound.h"

namespace zelva::platform {

// Everything the windows reach outside the process, handed to them in one piece.
// The program fills it with the Win32 implementations, the tests with fakes.
struct Platform {
    Registry& registry;
    Files& files;
    Clock& clock;
    Crypto& crypto;
    Desktop& desktop;
    Session& session;
    Sound& sound;
    KeyboardHook& keyboardHook;
    Processes& processes;
};

}  // namespace zelva::platform
