#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace zelva::core {

inline constexpr const char* kTitleListKey = "Software\\ZELVA\\Lista";
inline constexpr std::size_t kMaxTitleWords = 50;

// The window closer's word list and its on/off switch in the registry.
class TitleListStore {
public:
    explicit TitleListStore(platform::Registry& registry) : registry_(registry) {}

    // Values "1", "2", ... until the first missing number; words shorter than three
    // characters are skipped; at most 50 words.
    std::vector<std::string> loadWords();
    // The stored switch (JanelasAtivado): nullopt when absent. Throws
    // ConversionError for a text that is not a boolean.
    std::optional<bool> loadEnabled();

    // Replaces the stored list (values "1" to "60" are removed first) and writes
    // the switch and its opposite.
    void save(const std::vector<std::string>& words, bool enabled);

private:
    platform::Registry& registry_;
};

}  // namespace zelva::core
