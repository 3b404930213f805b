/*
 * Loads and saves the window closer's numbered word list under its own key and its on/off switch
 * among the general settings. loadWords reads numbers from 1 upward and stops at the first gap.
 * save clears the old numbers before writing the new list from "1", so a shorter list leaves no
 * old word up to 60 after its end.
 */
#include "core/TitleListStore.h"

#include "core/Conversions.h"
#include "core/SettingsStore.h"
#include "core/Utf8.h"

namespace zelva::core {

std::vector<std::string> TitleListStore::loadWords() {
    std::vector<std::string> words;
    if (!registry_.createKey(kTitleListKey)) {
        return words;
    }
    for (int n = 1;; ++n) {
        std::optional<std::string> word = registry_.readString(kTitleListKey, std::to_string(n));
        if (!word) {
            break;
        }
        // Short words and words past the fiftieth still move n on, because only a gap ends the
        // reading: values "1", "2", "4" give at most two words. Length is in characters, so "ção"
        // (5 bytes) counts as 3.
        if (utf8Length(*word) >= 3 && words.size() < kMaxTitleWords) {
            words.push_back(*word);
        }
    }
    return words;
}

std::optional<bool> TitleListStore::loadEnabled() {
    std::optional<std::string> stored = registry_.readString(kSettingsKey, "Janelasativado");
    // An empty stored text counts as absent and is not passed to parseBoolean.
    if (!stored || stored->empty()) {
        return std::nullopt;
    }
    return parseBoolean(*stored);
}

void TitleListStore::save(const std::vector<std::string>& words, bool enabled) {
    if (registry_.keyExists(kTitleListKey)) {
        for (int n = 1; n <= 60; ++n) {
            registry_.deleteValue(kTitleListKey, std::to_string(n));
        }
    }
    for (std::size_t n = 0; n < words.size(); ++n) {
        registry_.writeString(kTitleListKey, std::to_string(n + 1), words[n]);
    }
    registry_.writeString(kSettingsKey, "JanelasAtivado", formatBoolean(enabled));
    // The second value is always written as the opposite of the first.
    registry_.writeString(kSettingsKey, "JanelasDesativado", formatBoolean(!enabled));
}

}  // namespace zelva::core
