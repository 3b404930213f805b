/*
 * Reads and writes the program's string settings under one registry key, and lists every
 * main-window option with its form and default text. The option table is built once and handed out
 * as the same vector each time. readValues creates the key before reading a batch of names, while
 * read and write use the key as it stands. Each missing value comes back as the empty string.
 * installFolder falls back to the caller's folder when CaminhoZELVA reads empty.
 */
#include "core/SettingsStore.h"

namespace zelva::core {

const std::vector<OptionSetting>& optionSettings() {
    // A function-local static is initialised once, on the first call, and that initialisation is
    // thread-safe under C++11; later calls return the same vector, so references that callers keep
    // stay valid.
    static const std::vector<OptionSetting> settings = {
        {"Editfalta", SettingForm::Text, "5"},
        {"Checkavisar", SettingForm::Boolean, "True"},
        {"Constantemente", SettingForm::Boolean, "False"},
        {"Editprincipal", SettingForm::Text, "MORVANE - ZELVA"},
        {"Combobox", SettingForm::Text, "45"},
        {"texto1edit1", SettingForm::Text, "Tempo Encerrado!"},
        {"texto1edit2", SettingForm::Text, "Lucida Bright"},
        {"texto1edit3", SettingForm::Text, "0"},
        {"texto1edit4", SettingForm::Text, "45"},
        {"texto1edit5", SettingForm::Text, "10158080"},
        {"texto1checkbox1", SettingForm::Boolean, "True"},
        {"texto1checkbox2", SettingForm::Boolean, "False"},
        {"texto2edit1", SettingForm::Text, "Zelva"},
        {"texto2edit2", SettingForm::Text, "Lucida Bright"},
        {"texto2edit3", SettingForm::Text, "0"},
        {"texto2edit4", SettingForm::Text, "45"},
        {"texto2edit5", SettingForm::Text, "10158080"},
        {"texto2checkbox1", SettingForm::Boolean, "False"},
        {"texto2checkbox2", SettingForm::Boolean, "False"},
        {"imagemedit1", SettingForm::Text, ""},
        {"imagemspim1", SettingForm::Integer, "121"},
        {"imagemspim2", SettingForm::Integer, "257"},
        {"imagemedit2", SettingForm::Text, "$00E8E8E8"},
        {"imagemcheckbox1", SettingForm::Boolean, "False"},
        {"valoredit1", SettingForm::Money, "1"},
        {"valorcheckbox1", SettingForm::Boolean, "False"},
        {"papeledit1", SettingForm::Text, ""},
        {"papelcheckbox1", SettingForm::Boolean, "False"},
        {"iniciarcheckbox1", SettingForm::Boolean, "False"},
        {"iniciarcheckbox2", SettingForm::Boolean, "False"},
        {"iniciarcheckbox3", SettingForm::Boolean, "False"},
        {"iniciarcheckbox4", SettingForm::Boolean, "True"},
        {"iniciarcheckbox5", SettingForm::Boolean, "False"},
        {"iniciarcheckbox6", SettingForm::Boolean, "True"},
        {"menuiniciarcheckbox10", SettingForm::Boolean, "False"},
    };
    return settings;
}

// The map gets one entry per distinct name; a duplicated name is read twice but kept once. The
// result of createKey is not checked, so reading goes ahead either way.
std::map<std::string, std::string> SettingsStore::readValues(const std::vector<std::string>& names) {
    std::map<std::string, std::string> values;
    registry_.createKey(kSettingsKey);
    for (const std::string& name : names) {
        // value_or turns a missing value into "", so a name absent from the registry still appears
        // in the map.
        values[name] = registry_.readString(kSettingsKey, name).value_or("");
    }
    return values;
}

// Unlike readValues, this neither creates nor checks the key; a missing value reads as "".
std::string SettingsStore::read(const std::string& name) {
    return registry_.readString(kSettingsKey, name).value_or("");
}

void SettingsStore::write(const std::string& name, const std::string& value) {
    registry_.writeString(kSettingsKey, name, value);
}

// The stored text is returned exactly as written, with no backslash added; only an empty or
// missing value falls back, e.g. to "C:\Prog\" when that is the folder passed in.
std::string SettingsStore::installFolder(const std::string& programFolder) {
    const std::string folder = read("CaminhoZELVA");
    return folder.empty() ? programFolder : folder;
}

}  // namespace zelva::core
