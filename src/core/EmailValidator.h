#pragma once

#include <string>

namespace zelva::core {

struct EmailVerdict {
    bool accepted = true;
    // The message of the last rule that failed; empty when accepted.
    std::string rejectionText;
};

// Checks a reply address (UTF-8, blanks already trimmed by the caller) against
// the feedback window's fixed rules on the at sign, the dots and the characters
// next to them. The rules look at single characters, so an accented letter counts
// as one. Addresses of any length get the same rules.
EmailVerdict validateEmailAddress(const std::string& text);

// The text of the warning that the caller shows for a rejected address.
std::string emailWarningText(const EmailVerdict& verdict);

}  // namespace zelva::core
