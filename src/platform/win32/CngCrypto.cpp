/*
 * Implements Crypto with Windows CNG. Any failed NTSTATUS becomes a std::runtime_error that
 * carries the status in hexadecimal. Random bytes come from the system-preferred generator without
 * opening a provider. Each key derivation opens its own HMAC-SHA256 provider, and a scoped holder
 * closes it when the call returns or throws.
 */
#include "platform/win32/CngCrypto.h"

#include <windows.h>

#include <bcrypt.h>

#include <climits>
#include <stdexcept>

namespace zelva::platform::win32 {
namespace {

// NTSTATUS values with the high bit set are negative and are failures; success and informational
// codes are zero or above.
bool succeeded(NTSTATUS status) {
    return status >= 0;
}

[[noreturn]] void throwCngError(const char* what, NTSTATUS status) {
    // Room for "0x", eight hexadecimal digits and the terminator.
    char code[16];
    wsprintfA(code, "0x%08lX", static_cast<unsigned long>(status));
    throw std::runtime_error(std::string(what) + " failed (" + code + ")");
}

// The HMAC-SHA256 algorithm provider, closed when it goes.
class HmacSha256Provider {
  public:
    HmacSha256Provider() {
        // The HMAC flag lets BCryptDeriveKeyPBKDF2 use this provider as its keyed hash.
        const NTSTATUS status =
            BCryptOpenAlgorithmProvider(&handle_, BCRYPT_SHA256_ALGORITHM, nullptr, BCRYPT_ALG_HANDLE_HMAC_FLAG);
        if (!succeeded(status)) {
            throwCngError("Opening HMAC-SHA256", status);
        }
    }
    ~HmacSha256Provider() { BCryptCloseAlgorithmProvider(handle_, 0); }
    HmacSha256Provider(const HmacSha256Provider&) = delete;
    HmacSha256Provider& operator=(const HmacSha256Provider&) = delete;

    BCRYPT_ALG_HANDLE get() const { return handle_; }

  private:
    BCRYPT_ALG_HANDLE handle_ = nullptr;
};

}  // namespace

std::string CngCrypto::randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (count > ULONG_MAX) {
        throw std::runtime_error("Too many random bytes asked for");
    }
    // Zero bytes returns the empty string without calling CNG.
    if (count == 0) {
        return bytes;
    }
    const NTSTATUS status = BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()), static_cast<ULONG>(count),
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (!succeeded(status)) {
        throwCngError("BCryptGenRandom", status);
    }
    return bytes;
}

std::string CngCrypto::pbkdf2Sha256(const std::string& password,
                                    const std::string& salt,
                                    unsigned iterations,
                                    std::size_t length) {
    // Sizes must fit the ULONG that CNG takes, and zero iterations is refused before CNG sees it.
    if (iterations == 0 || password.size() > ULONG_MAX || salt.size() > ULONG_MAX || length > ULONG_MAX) {
        throw std::runtime_error("PBKDF2-HMAC-SHA256 failed: bad parameters");
    }
    // CNG refuses an empty HMAC key. HMAC pads its key with zero bytes, so the key
    // of one zero byte gives exactly the same results as the empty key.
    const std::string key = password.empty() ? std::string(1, '\0') : password;
    std::string derived(length, '\0');
    // The provider is opened only after the checks above, so bad parameters throw without touching
    // CNG.
    const HmacSha256Provider provider;
    const NTSTATUS status = BCryptDeriveKeyPBKDF2(
        provider.get(), reinterpret_cast<PUCHAR>(const_cast<char*>(key.data())), static_cast<ULONG>(key.size()),
        reinterpret_cast<PUCHAR>(const_cast<char*>(salt.data())), static_cast<ULONG>(salt.size()), iterations,
        reinterpret_cast<PUCHAR>(derived.data()), static_cast<ULONG>(derived.size()), 0);
    if (!succeeded(status)) {
        throwCngError("BCryptDeriveKeyPBKDF2", status);
    }
    return derived;
}

}  // namespace zelva::platform::win32
