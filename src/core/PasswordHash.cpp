/*
 * Turns a password into a salted PBKDF2-SHA256 value through the Crypto interface, writes and
 * reads that value's text, and checks a typed password against it. protectPassword draws the salt
 * and derives the hash. parseProtectedPassword accepts only the exact text that
 * formatProtectedPassword writes, checking every part. verifyPassword derives again with the
 * stored salt and count and compares the results in constant time.
 */
#include "core/PasswordHash.h"

#include <array>
#include <charconv>

namespace zelva::core {
namespace {

constexpr std::string_view kSchemePrefix = "$pbkdf2-sha256$";

// A value asking for more work than this is not one this program wrote; refusing
// it keeps a tampered value from freezing the lock screen.
constexpr unsigned kMaxIterations = 10'000'000;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789./";

std::string encodeBase64(std::string_view bytes) {
    std::string out;
    std::size_t i = 0;
    // Each full 3-byte group gives four characters of six bits each, high bits first.
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned chunk = (static_cast<unsigned char>(bytes[i]) << 16) |
                               (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                               static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += kAlphabet[(chunk >> 6) & 63];
        out += kAlphabet[chunk & 63];
    }
    // One leftover byte gives two characters and two give three, without padding: the 16-byte salt
    // takes 22 characters and the 32-byte hash 43.
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        unsigned chunk = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) {
            chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        if (rest == 2) {
            out += kAlphabet[(chunk >> 6) & 63];
        }
    }
    return out;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    // A length of 4n + 1 cannot come from the encoder, since one lone character holds only six
    // bits.
    if (text.size() % 4 == 1) {
        return std::nullopt;
    }
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        const auto index = kAlphabet.find(c);
        if (index == std::string_view::npos) {
            return std::nullopt;
        }
        // A byte is emitted whenever eight bits are buffered; fewer than eight bits left at the
        // end are dropped.
        buffer = (buffer << 6) | static_cast<unsigned>(index);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

std::optional<unsigned> parseIterations(std::string_view text) {
    // A leading zero is refused, so "0" and "0300000" fail and each count has only one text.
    if (text.empty() || text.front() == '0') {
        return std::nullopt;
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A sign fails from_chars, trailing text fails the end check, and an overflowing number
    // reports an error.
    if (error != std::errc() || end != text.data() + text.size() || value > kMaxIterations) {
        return std::nullopt;
    }
    return value;
}

bool equalInConstantTime(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Differences are OR-ed over every byte without an early exit, so the time does not depend
        // on where the first mismatch is.
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

}  // namespace

ProtectedPassword protectPassword(platform::Crypto& crypto, std::string_view passwordBytes, unsigned iterations) {
    ProtectedPassword value;
    value.iterations = iterations;
    // A fresh salt on every call makes the same password protect to a different value each time.
    value.salt = crypto.randomBytes(kPasswordSaltBytes);
    value.hash = crypto.pbkdf2Sha256(std::string(passwordBytes), value.salt, iterations, kPasswordHashBytes);
    return value;
}

std::string formatProtectedPassword(const ProtectedPassword& value) {
    return std::string(kSchemePrefix) + std::to_string(value.iterations) + "$" + encodeBase64(value.salt) + "$" +
           encodeBase64(value.hash);
}

std::optional<ProtectedPassword> parseProtectedPassword(std::string_view stored) {
    if (!stored.starts_with(kSchemePrefix)) {
        return std::nullopt;
    }
    std::string_view rest = stored.substr(kSchemePrefix.size());
    std::array<std::string_view, 3> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto separator = rest.find('$');
        // The first two parts must end in "$" and the last must not, so exactly three parts are
        // allowed and "a$b$c$d" fails.
        if ((separator == std::string_view::npos) != (i == parts.size() - 1)) {
            return std::nullopt;
        }
        parts[i] = rest.substr(0, separator);
        rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
    }
    const auto iterations = parseIterations(parts[0]);
    const auto salt = decodeBase64(parts[1]);
    const auto hash = decodeBase64(parts[2]);
    if (!iterations || !salt || salt->empty() || !hash || hash->size() != kPasswordHashBytes) {
        return std::nullopt;
    }
    return ProtectedPassword{*iterations, *salt, *hash};
}

bool verifyPassword(platform::Crypto& crypto, const ProtectedPassword& value, std::string_view passwordBytes) {
    const std::string computed =
        crypto.pbkdf2Sha256(std::string(passwordBytes), value.salt, value.iterations, value.hash.size());
    return equalInConstantTime(computed, value.hash);
}

}  // namespace zelva::core
