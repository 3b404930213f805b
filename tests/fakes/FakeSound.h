#pragma once

#include <string>
#include <vector>

#include "platform/Sound.h"

namespace zelva::fakes {

// Wave-out device 0 as a settable value; nullopt means the PC has no device.
class FakeSound : public platform::Sound {
public:
    std::optional<std::uint32_t> waveVolume() override { return volume; }
    void setWaveVolume(std::uint32_t newVolume) override;
    void playAsync(const std::string& path) override { played.push_back(path); }

    std::optional<std::uint32_t> volume = 0x7FFF7FFFu;
    std::vector<std::uint32_t> volumesSet;  // every call, also without a device
    std::vector<std::string> played;
};

}  // namespace zelva::fakes
