#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace zelva::core {

inline constexpr const char* kSettingsKey = "Software\\ZELVA";

// How an option is kept in the registry and put into its control.
enum class SettingForm {
    Text,     // the control's text, unchanged (numbers held by text fields included)
    Integer,  // a number control's value: converted when applied
    Boolean,  // "True" / "False"
    Money,    // shortest decimal text with a comma
};

struct OptionSetting {
    const char* valueName;  // also the name of the control that holds it
    SettingForm form;
    const char* defaultText;
};

// Every option of the main window, in the order start-up applies them.
const std::vector<OptionSetting>& optionSettings();

// The settings key of the current user: string values opened, used and closed in
// one operation each. A missing value reads as empty.
class SettingsStore {
public:
    explicit SettingsStore(platform::Registry& registry) : registry_(registry) {}

    // Creates the key when missing (a failure leaves every value empty), then reads
    // the named values. Throws RegistryError naming a value of another type.
    std::map<std::string, std::string> readValues(const std::vector<std::string>& names);

    std::string read(const std::string& name);
    // Throws RegistryError naming the value when it cannot be written.
    void write(const std::string& name, const std::string& value);

    // CaminhoZELVA, or the program's folder when it is missing or empty.
    std::string installFolder(const std::string& programFolder);

private:
    platform::Registry& registry_;
};

}  // namespace zelva::core
