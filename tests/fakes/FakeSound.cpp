#include "fakes/FakeSound.h"

namespace zelva::fakes {

void FakeSound::setWaveVolume(std::uint32_t newVolume) {
    volumesSet.push_back(newVolume);
    // Every call is recorded, but the volume changes only when a device exists.
    if (volume) {
        volume = newVolume;
    }
}

}  // namespace zelva::fakes
