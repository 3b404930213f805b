/*
 * Decides from a virtual-key code and the Ctrl and Alt states whether the lock screen swallows a
 * key event; either Windows key is blocked whatever the modifiers.
 */
#include "core/SystemKeys.h"

namespace zelva::core {

bool isBlockedSystemKey(unsigned vkCode, bool ctrlDown, bool altDown) {
    if (vkCode == kVkLeftWindows || vkCode == kVkRightWindows) {
        return true;
    }
    if (ctrlDown && vkCode == kVkEscape) {
        return true;
    }
    return altDown && (vkCode == kVkTab || vkCode == kVkEscape);
}

}  // namespace zelva::core
