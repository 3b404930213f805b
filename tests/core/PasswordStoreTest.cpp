/*
 * Tests PasswordStore over a fake registry and real POSIX crypto, with a default of 1000
 * iterations. Each test starts with the store's key already created, because saving never creates
 * it. The administrator value is "Proini" and the employee value is "Proini2". checkEntry turns a
 * typed entry or a file's content into a role, and the tests cover protected and plain stored
 * values. They also check that every save makes a new value, that the count stored in the value is
 * the one used, and that a failed write leaves the old value.
 */
#include <gtest/gtest.h>

#include "core/PasswordStore.h"
#include "core/Windows1252.h"
#include "fakes/FakeRegistry.h"
#include "platform/posix/PosixCrypto.h"

namespace zelva::core {
namespace {

// A std::string copy of the store's key name, used for every direct registry call in these tests.
const std::string kKey(PasswordStore::kKey);

class PasswordStoreTest : public ::testing::Test {
  protected:
    // The key is created here because setting a password on a registry without it throws, as
    // TheKeyIsNeverCreatedBySaving shows.
    PasswordStoreTest() { registry.createKey(kKey); }

    // How a stored value gets into the registry: through the store (protected),
    // or planted as an earlier installation left it.
    struct Stored {
        // Absent writes nothing. Plain writes the text unchanged, as an older value would be.
        // Protected goes through the store's setter, so the text is hashed.
        enum { Absent, Protected, Plain } how = Absent;
        std::string text;
    };
    void put(const std::string& valueName, const Stored& stored) {
        if (stored.how == Stored::Plain) {
            registry.writeString(kKey, valueName, stored.text);
        } else if (stored.how == Stored::Protected) {
            // "Proini" goes to the administrator setter; any other name goes to the employee
            // setter.
            valueName == "Proini" ? store.setAdministratorPassword(stored.text)
                                  : store.setEmployeePassword(stored.text);
        }
    }

    EntryCheck typed(const std::string& entry) {
        bool fromFile = false;
        // fromFile false means the entry was typed, so it is compared as an upper-cased password.
        return store.checkEntry(entry, fromFile);
    }
    EntryCheck fromFile(const std::string& entry) {
        bool flag = true;
        // The flag starts true to show that checkEntry resets it; the check itself must clear it,
        // or the next typed entry would still be taken as file content.
        EntryCheck check = store.checkEntry(entry, flag);
        EXPECT_FALSE(flag) << "the check clears the window's flag";
        return check;
    }
    // What "Ler Arquivo" puts into the entry field for a stored value.
    static std::string fileEntry(const std::string& stored) { return windows1252ToUtf8(passwordFileBytes(stored)); }

    fakes::FakeRegistry registry;
    platform::posix::PosixCrypto crypto;
    // With 1000 iterations, every value this store saves starts with "$pbkdf2-sha256$1000$".
    PasswordStore store{registry, crypto, 1000};
};

using Role = OperatorRole;

TEST_F(PasswordStoreTest, TypedEntries) {
    const Stored none{};
    const auto prot = [](std::string t) { return Stored{Stored::Protected, std::move(t)}; };
    const auto plain = [](std::string t) { return Stored{Stored::Plain, std::move(t)}; };
    const struct {
        const char* what;
        Stored administrator;
        Stored employee;
        std::string entry;
        Role expected;
    } cases[] = {
        {"nothing registered: empty entry is the administrator", none, none, "", Role::Administrator},
        {"no administrator: empty entry wins whatever the employee has", none, prot("FUNC"), "", Role::Administrator},
        {"no administrator: the employee's password is the employee", none, prot("FUNC"), "func", Role::Employee},
        {"no administrator: a wrong entry", none, prot("FUNC"), "XYZ", Role::None},
        {"administrator registered, employee not: empty entry refused", prot("ADM"), none, "", Role::None},
        {"administrator's password", prot("ADM"), prot("FUNC"), "ADM", Role::Administrator},
        {"employee's password", prot("ADM"), prot("FUNC"), "FUNC", Role::Employee},
        {"both equal: administrator", prot("MESMA"), prot("MESMA"), "MESMA", Role::Administrator},
        {"lower-case entry matches", prot("SENHA1"), none, "senha1", Role::Administrator},
        {"mixed-case entry matches", prot("SENHA1"), prot("FUNC"), "FuNc", Role::Employee},
        {"wrong password", prot("ADM"), prot("FUNC"), "ADMX", Role::None},
        {"a prefix is not the password", prot("ADM"), none, "AD", Role::None},
        {"plain value of an earlier installation", plain("ANTIGA"), none, "antiga", Role::Administrator},
        {"plain value is compared upper-cased", plain("antiga"), none, "ANTIGA", Role::Administrator},
        {"plain employee value", plain("ADM"), plain("Func"), "FUNC", Role::Employee},
        {"a password with accents is hashed as Windows-1252", prot("AÇÃO"), none, "AÇÃO", Role::Administrator},
        {"only a..z are upper-cased", prot("AÇÃO"), none, "açãO", Role::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both values are deleted before each case so nothing is left over from the case before.
        registry.deleteValue(kKey, "Proini");
        registry.deleteValue(kKey, "Proini2");
        put("Proini", c.administrator);
        put("Proini2", c.employee);
        const EntryCheck check = typed(c.entry);
        EXPECT_EQ(check.role, c.expected);
        // The normalised entry is the upper-cased entry whatever the role, so a refused entry is
        // also upper-cased for the field.
        EXPECT_EQ(check.normalisedEntry, upperCaseAscii(c.entry));
    }
}

TEST_F(PasswordStoreTest, EntryIsUpperCasedForTheField) {
    // Only a..z change: the Windows-1252 letters ç and ã stay as they are, while the final o
    // becomes O.
    EXPECT_EQ(typed("abc xyz 1ção").normalisedEntry, "ABC XYZ 1çãO");
}

TEST_F(PasswordStoreTest, FileModeComparesWithTheScrambledStoredValue) {
    store.setAdministratorPassword("ADM");
    store.setEmployeePassword("FUNC");
    const StoredPasswords stored = store.readPasswords();

    // In file mode the entry must equal the Windows-1252 decoding of passwordFileBytes of the
    // stored text. It is not compared with the password.
    EXPECT_EQ(fromFile(fileEntry(stored.administrator)).role, Role::Administrator);
    EXPECT_EQ(fromFile(fileEntry(stored.employee)).role, Role::Employee);
    // Entries from the file are not limited to 20 characters.
    EXPECT_GT(fileEntry(stored.administrator).size(), 20u);
    // A file holding the plain password does not match...
    EXPECT_EQ(fromFile("ADM").role, Role::None);
    // ...and typing the file's content does not either.
    EXPECT_EQ(typed(fileEntry(stored.administrator)).role, Role::None);
    // The stored value itself, unscrambled, is no file content.
    EXPECT_EQ(fromFile(stored.administrator).role, Role::None);
}

TEST_F(PasswordStoreTest, FileModeWithPlainStoredValues) {
    // A plain value left by an older installation is scrambled in the same way to make its file
    // content.
    registry.writeString(kKey, "Proini", "velha");
    EXPECT_EQ(fromFile(fileEntry("velha")).role, Role::Administrator);
    // The upper-cased password itself, given as file content, is not the scrambled form and so
    // matches nothing.
    EXPECT_EQ(fromFile("VELHA").role, Role::None);
}

TEST_F(PasswordStoreTest, AnEmptyFileMatchesOnlyWhileNoAdministratorIsRegistered) {
    store.setEmployeePassword("FUNC");
    // An empty file gives Administrator while no administrator value exists, even if an employee
    // password is set.
    EXPECT_EQ(fromFile("").role, Role::Administrator);
    store.setAdministratorPassword("ADM");
    EXPECT_EQ(fromFile("").role, Role::None);
}

TEST_F(PasswordStoreTest, EverySaveMakesANewValueAndOldFilesStopMatching) {
    store.setAdministratorPassword("ADM");
    const std::string first = store.readPasswords().administrator;
    store.setAdministratorPassword("ADM");
    const std::string second = store.readPasswords().administrator;
    // Each save uses a new salt, so saving the same password twice stores different text.
    EXPECT_NE(first, second);
    EXPECT_TRUE(store.matchesStored("ADM", first));
    EXPECT_TRUE(store.matchesStored("ADM", second));
    // Both values still verify the password, but a file only matches the value stored now, so a
    // file made before a later save stops working.
    EXPECT_EQ(fromFile(fileEntry(first)).role, Role::None);
    EXPECT_EQ(fromFile(fileEntry(second)).role, Role::Administrator);
}

TEST_F(PasswordStoreTest, AChangeReplacesAPlainValueWithTheProtectedForm) {
    // Plants an older unhashed value; the next save must overwrite it with the hashed form.
    registry.writeString(kKey, "Proini", "ANTIGA");
    ASSERT_EQ(typed("ANTIGA").role, Role::Administrator);
    store.setAdministratorPassword("NOVA");
    const std::string stored = store.readPasswords().administrator;
    EXPECT_TRUE(stored.starts_with("$pbkdf2-sha256$1000$")) << stored;
    EXPECT_EQ(typed("ANTIGA").role, Role::None);
    EXPECT_EQ(typed("NOVA").role, Role::Administrator);
}

TEST_F(PasswordStoreTest, TheIterationCountComesFromTheStoredValue) {
    // A second store on the same registry saves with 2000 iterations; the fixture's 1000-iteration
    // store must read the count from the value rather than use its own.
    PasswordStore costly(registry, crypto, 2000);
    costly.setAdministratorPassword("ADM");
    // A store with another default still checks the older value with its own count.
    EXPECT_TRUE(store.readPasswords().administrator.starts_with("$pbkdf2-sha256$2000$"));
    EXPECT_EQ(typed("ADM").role, Role::Administrator);
}

TEST_F(PasswordStoreTest, MatchesStoredWithAnEmptyValue) {
    // An empty stored value matches only an empty entry.
    EXPECT_TRUE(store.matchesStored("", ""));
    EXPECT_FALSE(store.matchesStored("X", ""));
    EXPECT_FALSE(store.matchesStored("", "X"));
}

TEST_F(PasswordStoreTest, AValueOfTheWrongTypeReadsAsEmpty) {
    // A DWORD under "Proini" reads as an empty string, so the administrator counts as absent and
    // an empty typed entry gives Administrator.
    registry.setDword(kKey, "Proini", 1234);
    store.setEmployeePassword("FUNC");
    const StoredPasswords stored = store.readPasswords();
    EXPECT_EQ(stored.administrator, "");
    EXPECT_FALSE(stored.employee.empty());
    EXPECT_EQ(typed("").role, Role::Administrator);
}

TEST_F(PasswordStoreTest, AFailedWriteIsReportedAndKeepsTheOldValue) {
    store.setAdministratorPassword("ADM");
    const std::string before = store.readPasswords().administrator;
    // While writes are denied, both setters throw RegistryError. The administrator value stays as
    // it was, and the employee value, never written, stays empty.
    registry.denyWrites = true;
    EXPECT_THROW(store.setAdministratorPassword("NOVA"), platform::RegistryError);
    EXPECT_THROW(store.setEmployeePassword("NOVA"), platform::RegistryError);
    registry.denyWrites = false;
    EXPECT_EQ(store.readPasswords().administrator, before);
    EXPECT_EQ(store.readPasswords().employee, "");
}

TEST_F(PasswordStoreTest, TheKeyIsNeverCreatedBySaving) {
    fakes::FakeRegistry empty;
    PasswordStore onEmpty(empty, crypto, 1000);
    // The setter throws on a registry without the key and does not create the key as a side
    // effect.
    EXPECT_THROW(onEmpty.setAdministratorPassword("ADM"), platform::RegistryError);
    EXPECT_FALSE(empty.keyExists(kKey));
}

// The file bytes keep the stored value's length, contain no CR or LF, are already upper-case
// ASCII, and do not show the stored text: "pbkdf2" must not appear in them.
TEST(PasswordFile, IsTheScrambledUpperCasedStoredValue) {
    EXPECT_EQ(passwordFileBytes(""), "");
    const std::string value = "$pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw$i7J8qLNjmxTgnzkMuMHgA2i/Cj7QSWwCZ/YZtUzIcmg";
    const std::string bytes = passwordFileBytes(value);
    EXPECT_EQ(bytes.size(), value.size());
    EXPECT_EQ(bytes.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(upperCaseAscii(bytes), bytes);
    EXPECT_EQ(bytes.find("pbkdf2"), std::string::npos);
}

TEST(UpperCaseAscii, TouchesOnlyAToZ) {
    // Digits, blanks and punctuation next to the letter ranges (` { ~) are unchanged.
    EXPECT_EQ(upperCaseAscii("abz AZ 09 ~{`"), "ABZ AZ 09 ~{`");
    EXPECT_EQ(upperCaseAscii("\xE7\xE3"), "\xE7\xE3");  // ç ã in Windows-1252
}

}  // namespace
}  // namespace zelva::core
