#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Crypto.h"

namespace zelva::core {

// One PBKDF2-HMAC-SHA256 check costs about 0.1 s on a current PC: slow enough to
// make guessing from a copied registry value expensive, quick enough for an
// operator at the lock screen. The count is stored in every value, so it can be
// raised in a later version without invalidating the values already saved.
inline constexpr unsigned kPasswordHashIterations = 300000;

// A password in protected form. Its text is the one used by passlib's
// pbkdf2_sha256 ("$pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in
// base64 with "." for "+" and without padding): printable ASCII that names its
// own scheme and can never be taken for a typed password.
struct ProtectedPassword {
    unsigned iterations = 0;
    std::string salt;  // raw bytes
    std::string hash;  // raw bytes, 32 of them
};

inline constexpr std::size_t kPasswordSaltBytes = 16;
inline constexpr std::size_t kPasswordHashBytes = 32;

// Hashes `passwordBytes` (Windows-1252) with a fresh random salt.
ProtectedPassword protectPassword(platform::Crypto& crypto, std::string_view passwordBytes, unsigned iterations);

std::string formatProtectedPassword(const ProtectedPassword& value);

// The protected value held in `stored`, or nullopt when `stored` is not exactly
// in that form (then it is a plain-text password of an earlier installation).
std::optional<ProtectedPassword> parseProtectedPassword(std::string_view stored);

// Whether hashing `passwordBytes` with the value's salt and cost gives its hash.
bool verifyPassword(platform::Crypto& crypto, const ProtectedPassword& value, std::string_view passwordBytes);

}  // namespace zelva::core
