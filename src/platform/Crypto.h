#pragma once

#include <cstddef>
#include <string>

namespace zelva::platform {

// Byte strings in and out (std::string used as a byte buffer).
class Crypto {
public:
    virtual ~Crypto() = default;

    // Cryptographically strong random bytes.
    virtual std::string randomBytes(std::size_t count) = 0;

    // PBKDF2 with HMAC-SHA256 (RFC 8018).
    virtual std::string pbkdf2Sha256(const std::string& password, const std::string& salt, unsigned iterations,
                                      std::size_t length) = 0;
};

}  // namespace zelva::platform
