/*
 * Runs isBlockedSystemKey over a table of virtual-key codes with the Ctrl and Alt states. The
 * blocked cases are both Windows keys whatever the modifiers, Esc with Ctrl or with Alt, and Tab
 * with Alt. The unblocked cases are plain Esc and Tab, Ctrl+Tab, Alt+F4, letters, digits, Enter,
 * the modifier keys themselves and the applications key.
 */
#include "core/SystemKeys.h"

#include <gtest/gtest.h>

namespace zelva::core {
namespace {

// One row of the table: a label for failure messages, the key code, the modifier states and
// whether the key must be swallowed.
struct KeyCase {
    const char* what;
    unsigned vkCode;
    bool ctrlDown;
    bool altDown;
    bool blocked;
};

class SystemKeysTest : public testing::TestWithParam<KeyCase> {};

TEST_P(SystemKeysTest, SwallowsOnlyTheSystemCombinations) {
    const KeyCase& key = GetParam();
    // The label is printed on failure, because a parameterised test otherwise names a case only by
    // its index.
    EXPECT_EQ(isBlockedSystemKey(key.vkCode, key.ctrlDown, key.altDown), key.blocked) << key.what;
}

INSTANTIATE_TEST_SUITE_P(Keys,
                         SystemKeysTest,
                         testing::Values(KeyCase{"left Windows key", 91, false, false, true},
                                         KeyCase{"right Windows key", 92, false, false, true},
                                         KeyCase{"Windows key with Ctrl and Alt held", 91, true, true, true},
                                         KeyCase{"Ctrl+Esc", 27, true, false, true},
                                         KeyCase{"Alt+Esc", 27, false, true, true},
                                         KeyCase{"Alt+Tab", 9, false, true, true},
                                         KeyCase{"Ctrl+Alt+Tab", 9, true, true, true},
                                         KeyCase{"plain Esc", 27, false, false, false},
                                         KeyCase{"plain Tab", 9, false, false, false},
                                         KeyCase{"Ctrl+Tab", 9, true, false, false},
                                         KeyCase{"Alt+F4 (left to the close guard)", 115, false, true, false},
                                         KeyCase{"letter A", 'A', false, false, false},
                                         KeyCase{"digit 7", '7', false, false, false},
                                         KeyCase{"Enter", 13, false, false, false},
                                         KeyCase{"Ctrl key itself", 17, true, false, false},
                                         KeyCase{"left Alt key itself", 164, false, true, false},
                                         KeyCase{"applications key", 93, false, false, false}));

}  // namespace
}  // namespace zelva::core
