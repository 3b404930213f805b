/*
 * Checks the POSIX crypto backend. PBKDF2-SHA256 must reproduce the published test vectors. Random
 * bytes must come in the requested length and differ between draws. A PBKDF2 request with zero
 * iterations must be refused.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Pbkdf2TestVectors.h"
#include "platform/posix/PosixCrypto.h"

namespace zelva {
namespace {

// Lower-case hex, two digits per byte with the high nibble first: byte 0x3c becomes "3c".
std::string hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char byte : bytes) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

TEST(PosixCrypto, Pbkdf2MatchesThePublishedVectors) {
    platform::posix::PosixCrypto crypto;
    for (const auto& vector : testing::kPbkdf2Vectors) {
        // Each failure is tagged with its vector's password and iteration count.
        SCOPED_TRACE(std::string(vector.password) + " / " + std::to_string(vector.iterations));
        EXPECT_EQ(hex(crypto.pbkdf2Sha256(std::string(vector.password), std::string(vector.salt), vector.iterations,
                                          vector.length)),
                  vector.hexKey);
    }
}

TEST(PosixCrypto, RandomBytesHaveTheLengthAskedForAndDiffer) {
    platform::posix::PosixCrypto crypto;
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string bytes = crypto.randomBytes(16);
        EXPECT_EQ(bytes.size(), 16u);
        seen.insert(bytes);
    }
    // All 20 draws of 16 bytes must be distinct; a single repeat fails the test.
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(crypto.randomBytes(0), "");
}

TEST(PosixCrypto, ZeroIterationsIsRefused) {
    platform::posix::PosixCrypto crypto;
    // Zero iterations is an error, not an empty or unchanged key.
    EXPECT_THROW(crypto.pbkdf2Sha256("a", "b", 0, 32), std::runtime_error);
}

}  // namespace
}  // namespace zelva
