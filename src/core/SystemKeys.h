#pragma once

namespace zelva::core {

// Virtual-key codes the lock screen's keyboard hook looks at.
inline constexpr unsigned kVkTab = 9;
inline constexpr unsigned kVkEscape = 27;
inline constexpr unsigned kVkLeftWindows = 91;
inline constexpr unsigned kVkRightWindows = 92;

// Whether a key event must be swallowed while the PC is locked: either Windows
// key, Ctrl+Esc (which also covers Ctrl+Shift+Esc), Alt+Tab and Alt+Esc. Applies
// to key-down and key-up events alike, so the key never reaches any window.
bool isBlockedSystemKey(unsigned vkCode, bool ctrlDown, bool altDown);

}  // namespace zelva::core
