/*
 * Declares the OpenSSL-backed Crypto, whose random bytes and derived keys come back as std::string
 * byte buffers.
 */
#pragma once

#include "platform/Crypto.h"

namespace zelva::platform::posix {

// Crypto through OpenSSL's libcrypto.
class PosixCrypto : public Crypto {
  public:
    std::string randomBytes(std::size_t count) override;
    std::string pbkdf2Sha256(const std::string& password,
                             const std::string& salt,
                             unsigned iterations,
                             std::size_t length) override;
};

}  // namespace zelva::platform::posix
