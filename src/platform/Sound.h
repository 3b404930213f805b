#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zelva::platform {

// Wave-out device 0 and WAVE playback.
class Sound {
public:
    virtual ~Sound() = default;

    // Left channel in the low word, right in the high word; nullopt when there is
    // no wave-out device 0 (then setting it does nothing).
    virtual std::optional<std::uint32_t> waveVolume() = 0;
    virtual void setWaveVolume(std::uint32_t volume) = 0;

    // Starts playing a WAVE file and returns at once.
    virtual void playAsync(const std::string& path) = 0;
};

}  // namespace zelva::platform
