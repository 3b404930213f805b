/*
 * Implements Crypto with OpenSSL. A call fails, and std::runtime_error is thrown, when OpenSSL
 * reports failure or when a size does not fit the int that OpenSSL takes.
 */
#include "platform/posix/PosixCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace zelva::platform::posix {

std::string PosixCrypto::randomBytes(std::size_t count) {
    // A request for zero bytes skips OpenSSL and returns an empty string. A count above INT_MAX
    // throws, since the count is passed to OpenSSL as an int.
    std::string bytes(count, '\0');
    if (count > INT_MAX ||
        (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)) {
        throw std::runtime_error("The system's random number generator failed");
    }
    return bytes;
}

std::string PosixCrypto::pbkdf2Sha256(const std::string& password,
                                      const std::string& salt,
                                      unsigned iterations,
                                      std::size_t length) {
    std::string key(length, '\0');
    // Zero iterations is refused here. Every size and count must fit an int before the casts
    // below.
    if (iterations == 0 || iterations > INT_MAX || password.size() > INT_MAX || salt.size() > INT_MAX ||
        length > INT_MAX ||
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          static_cast<int>(iterations), EVP_sha256(), static_cast<int>(length),
                          reinterpret_cast<unsigned char*>(key.data())) != 1) {
        throw std::runtime_error("PBKDF2-HMAC-SHA256 failed");
    }
    return key;
}

}  // namespace zelva::platform::posix
