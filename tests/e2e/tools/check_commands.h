#pragma once

// The commands shared by crypto_check.exe (CNG, the Windows registry and files,
// run under Wine) and the native zelva_native_check (OpenSSL, POSIX files), so
// that the end-to-end test can make a value or a file on one side and check it
// on the other. Every text argument and every printed text is UTF-8.
//
//   vectors                                   checks the published PBKDF2 vectors
//   pbkdf2 <password-hex> <salt-hex> <iterations> <length>   prints the key in hex
//   protect <text>                            prints the protected form of a password
//   verify <stored> <entry>                   prints "match" or "no match"
//   set-password administrator|employee <text>   stores it (needs a registry)
//   check <entry> [file]                      prints None, Employee or Administrator
//   append-record <folder> <DD/MM/YYYY> <start> <end> <minutes> <value>
//   read-records <folder> <DD/MM/YYYY> <DD/MM/YYYY>  prints date|start|end|minutes|value
//   time-check                                prints the milliseconds of one password check
//
// Exit code: 0 done (or "match"), 1 failed check or "no match", 2 wrong usage.

#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "../../core/Pbkdf2TestVectors.h"
#include "core/PasswordHash.h"
#include "core/PasswordStore.h"
#include "core/UsageFile.h"
#include "core/Windows1252.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Registry.h"

namespace zelva::e2e {

struct CheckPlatform {
    platform::Crypto& crypto;
    platform::Files& files;
    platform::Registry& registry;
};

inline std::string toHex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char byte : bytes) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

inline std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

inline core::CalendarDate parseDate(const std::string& text) {
    core::CalendarDate date;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d", &date.day, &date.month, &date.year) != 3) {
        throw std::runtime_error("not a DD/MM/YYYY date: " + text);
    }
    return date;
}

inline const char* roleName(core::OperatorRole role) {
    switch (role) {
        case core::OperatorRole::Administrator:
            return "Administrator";
        case core::OperatorRole::Employee:
            return "Employee";
        case core::OperatorRole::None:
            break;
    }
    return "None";
}

inline int runVectors(platform::Crypto& crypto, std::ostream& out) {
    int failures = 0;
    for (const auto& vector : testing::kPbkdf2Vectors) {
        const std::string key = toHex(crypto.pbkdf2Sha256(std::string(vector.password), std::string(vector.salt),
                                                          vector.iterations, vector.length));
        const bool ok = key == vector.hexKey;
        failures += ok ? 0 : 1;
        out << (ok ? "ok   " : "FAIL ") << vector.iterations << " " << key << "\n";
    }
    return failures == 0 ? 0 : 1;
}

inline int runCheckCommand(const std::vector<std::string>& args, CheckPlatform& platform, std::ostream& out) {
    const auto has = [&args](std::size_t count) { return args.size() == count; };
    if (args.empty()) {
        return 2;
    }
    const std::string& command = args[0];
    core::PasswordStore store(platform.registry, platform.crypto);

    if (command == "vectors" && has(1)) {
        return runVectors(platform.crypto, out);
    }
    if (command == "pbkdf2" && has(5)) {
        out << toHex(platform.crypto.pbkdf2Sha256(fromHex(args[1]), fromHex(args[2]),
                                                  static_cast<unsigned>(std::stoul(args[3])), std::stoul(args[4])))
            << "\n";
        return 0;
    }
    if (command == "protect" && has(2)) {
        const auto value =
            core::protectPassword(platform.crypto, core::utf8ToWindows1252(args[1]), core::kPasswordHashIterations);
        out << core::formatProtectedPassword(value) << "\n";
        return 0;
    }
    if (command == "verify" && has(3)) {
        const bool match = store.matchesStored(core::upperCaseAscii(args[2]), args[1]);
        out << (match ? "match" : "no match") << "\n";
        return match ? 0 : 1;
    }
    if (command == "set-password" && has(3) && (args[1] == "administrator" || args[1] == "employee")) {
        args[1] == "administrator" ? store.setAdministratorPassword(args[2]) : store.setEmployeePassword(args[2]);
        return 0;
    }
    if (command == "check" && (has(2) || (has(3) && args[2] == "file"))) {
        bool fromFile = has(3);
        out << roleName(store.checkEntry(args[1], fromFile).role) << "\n";
        return 0;
    }
    if (command == "append-record" && has(7)) {
        platform.files.createDirectories(args[1]);
        core::UsageFile usage(platform.files, args[1]);
        usage.appendUsageRecord(parseDate(args[2]), core::UsageRecord{args[2], args[3], args[4], args[5], args[6]});
        return 0;
    }
    if (command == "read-records" && has(4)) {
        const core::UsageFile usage(platform.files, args[1]);
        const core::UsageLines lines = usage.readUsageLines(parseDate(args[2]), parseDate(args[3]));
        for (const auto& record : core::usageRecordsFromLines(lines.lines)) {
            out << record.date << "|" << record.startTime << "|" << record.endTime << "|" << record.minutes << "|"
                << record.value << "\n";
        }
        return lines.fileFound ? 0 : 1;
    }
    if (command == "time-check" && has(1)) {
        const auto value = core::formatProtectedPassword(
            core::protectPassword(platform.crypto, "SENHA", core::kPasswordHashIterations));
        const auto start = std::chrono::steady_clock::now();
        const bool match = store.matchesStored("SENHA", value);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        out << std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() << "\n";
        return match ? 0 : 1;
    }
    return 2;
}

// Runs a command and turns an exception into a message and exit code 1.
inline int runCheckCommandSafely(const std::vector<std::string>& args, CheckPlatform& platform) {
    try {
        const int code = runCheckCommand(args, platform, std::cout);
        if (code == 2) {
            std::cerr << "usage: see the comment at the top of tests/e2e/tools/check_commands.h\n";
        }
        std::cout.flush();
        return code;
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "error: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace zelva::e2e
