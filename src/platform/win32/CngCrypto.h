/*
 * Declares the Crypto implementation for Windows, whose random bytes and PBKDF2-HMAC-SHA256 keys
 * come from CNG.
 */
#pragma once

#include "platform/Crypto.h"

namespace zelva::platform::win32 {

// Crypto through Windows CNG (bcrypt.dll).
class CngCrypto : public Crypto {
  public:
    std::string randomBytes(std::size_t count) override;
    std::string pbkdf2Sha256(const std::string& password,
                             const std::string& salt,
                             unsigned iterations,
                             std::size_t length) override;
};

}  // namespace zelva::platform::win32
