/*
 * Because XOR is associative, the loops amount to one XOR of every text byte with all key bytes
 * combined.
 */
#include "core/PasswordCipher.h"

namespace zelva::core::PasswordCipher {

std::string scramble(std::string_view text, std::string_view key) {
    std::string working(text);
    for (char keyByte : key) {
        for (char& byte : working) {
            byte = static_cast<char>(byte ^ keyByte);
        }
    }
    return working;
}

}  // namespace zelva::core::PasswordCipher
