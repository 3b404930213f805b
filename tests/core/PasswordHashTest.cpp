/*
 * Checks the text form of a protected password and its verification. One test parses a value made
 * outside this code and checks that formatting gives back the same text and that verification
 * works. Another checks that a value made here is printable and round-trips through parse and
 * verify. A third checks that parseProtectedPassword rejects near-misses. A string rejected here
 * is treated by the caller as a plain password.
 */
#include <gtest/gtest.h>

#include "core/PasswordHash.h"
#include "platform/posix/PosixCrypto.h"

namespace zelva::core {
namespace {

// Made independently (Python's hashlib and base64) for password "SENHA", salt
// bytes 0..15 and 1000 iterations, in passlib's pbkdf2_sha256 text form.
constexpr std::string_view kKnownValue =
    "$pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw$i7J8qLNjmxTgnzkMuMHgA2i/Cj7QSWwCZ/YZtUzIcmg";

// Builds the sixteen raw bytes the known value was made with, so the first test checks that the
// parser decodes the salt field byte for byte.
std::string saltZeroToFifteen() {
    std::string salt;
    for (int i = 0; i < 16; ++i) {
        salt += static_cast<char>(i);
    }
    return salt;
}

TEST(PasswordHash, ReadsAndWritesTheKnownForm) {
    const auto parsed = parseProtectedPassword(kKnownValue);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->iterations, 1000u);
    EXPECT_EQ(parsed->salt, saltZeroToFifteen());
    EXPECT_EQ(parsed->hash.size(), kPasswordHashBytes);
    // Formatting the parsed value must give back the exact input text, not just an equal one, so
    // stored values survive a read and rewrite unchanged.
    EXPECT_EQ(formatProtectedPassword(*parsed), kKnownValue);

    platform::posix::PosixCrypto crypto;
    EXPECT_TRUE(verifyPassword(crypto, *parsed, "SENHA"));
    // verifyPassword does no upper-casing of its own: "senha" fails against a value made from
    // "SENHA".
    EXPECT_FALSE(verifyPassword(crypto, *parsed, "SENHB"));
    EXPECT_FALSE(verifyPassword(crypto, *parsed, "senha"));
}

TEST(PasswordHash, ANewValueIsPrintableNamesItselfAndVerifies) {
    platform::posix::PosixCrypto crypto;
    // The 1234 iterations must appear in the text as written, and the salt comes from the crypto
    // object at kPasswordSaltBytes long.
    const ProtectedPassword value = protectPassword(crypto, "SENHA", 1234);
    EXPECT_EQ(value.salt.size(), kPasswordSaltBytes);
    const std::string text = formatProtectedPassword(value);
    EXPECT_TRUE(text.starts_with("$pbkdf2-sha256$1234$"));
    // Every character must lie strictly between space and DEL, so the text has no blanks, controls
    // or bytes above 0x7E.
    for (char c : text) {
        EXPECT_TRUE(c > ' ' && c < 0x7F) << text;
    }
    const auto parsed = parseProtectedPassword(text);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(verifyPassword(crypto, *parsed, "SENHA"));
}

TEST(PasswordHash, AnythingNotExactlyInTheFormIsAPlainPassword) {
    const std::string_view notProtected[] = {
        "",
        "SENHA",
        "$PBKDF2-SHA256$1000$AAECAwQFBgcICQoLDA0ODw$i7J8qLNjmxTgnzkMuMHgA2i/Cj7QSWwCZ/YZtUzIcmg",  // upper-cased
        "$pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw",                                              // no hash
        "$pbkdf2-sha256$$AAECAwQFBgcICQoLDA0ODw$i7J8qLNjmxTgnzkMuMHgA2i/Cj7QSWwCZ/YZtUzIcmg",      // no count
        "$pbkdf2-sha256$0$AAECAwQFBgcICQoLDA0ODw$i7J8qLNjmxTgnzkMuMHgA2i/Cj7QSWwCZ/YZtUzIcmg",
        "$pbkdf2-sha256$01000$AAECAwQFBgcICQoLDA0ODw$i7J8qLNjmxTgnzkMuMHgA2i/Cj7QSWwCZ/YZtUzIcmg",
        "$pbkdf2-sha256$99999999999$AAECAwQFBgcICQoLDA0ODw$i7J8qLNjmxTgnzkMuMHgA2i/Cj7QSWwCZ/YZtUzIcmg",
        "$pbkdf2-sha256$1000$$i7J8qLNjmxTgnzkMuMHgA2i/Cj7QSWwCZ/YZtUzIcmg",                        // empty salt
        "$pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw$i7J8qLNjmxTgnzkMuMHgA2i/Cj7QSWwCZ/YZtUzIcm",   // hash cut
        "$pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0OD+$i7J8qLNjmxTgnzkMuMHgA2i/Cj7QSWwCZ/YZtUzIcmg",  // "+" not ours
        "$pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw$i7J8qLNjmxTgnzkMuMHgA2i/Cj7QSWwCZ/YZtUzIcmg$",
    };
    // Each entry must give an empty optional: an upper-cased tag, a missing hash, an empty, zero,
    // zero-padded or oversized count, an empty salt, a hash one character short, a character
    // outside the salt alphabet, or a trailing "$".
    for (const auto text : notProtected) {
        EXPECT_FALSE(parseProtectedPassword(text)) << text;
    }
}

}  // namespace
}  // namespace zelva::core
