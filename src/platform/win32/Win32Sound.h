/*
 * Declares Sound over the waveOut volume and PlaySound calls.
 */
#pragma once

#include "platform/Sound.h"

namespace zelva::platform::win32 {

class Win32Sound : public Sound {
public:
    std::optional<std::uint32_t> waveVolume() override;
    void setWaveVolume(std::uint32_t volume) override;
    void playAsync(const std::string& path) override;
};

}  // namespace zelva::platform::win32
