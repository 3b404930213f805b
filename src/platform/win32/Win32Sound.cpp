/*
 * Reads and sets the wave output volume of the first audio device and plays sound files without
 * waiting for them to finish. With no wave devices the volume reads as std::nullopt and setting it
 * does nothing.
 */
#include "platform/win32/Win32Sound.h"

#include <windows.h>
#include <mmsystem.h>

#include "platform/win32/Wide.h"

namespace zelva::platform::win32 {

namespace {

// Wave-out functions take a device number in place of an open handle.
const HWAVEOUT kFirstDevice = reinterpret_cast<HWAVEOUT>(static_cast<UINT_PTR>(0));

}  // namespace

std::optional<std::uint32_t> Win32Sound::waveVolume() {
    if (waveOutGetNumDevs() == 0) {
        return std::nullopt;
    }
    DWORD volume = 0;
    // The DWORD packs the left channel in its low word and the right channel in its high word.
    if (waveOutGetVolume(kFirstDevice, &volume) != MMSYSERR_NOERROR) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(volume);
}

void Win32Sound::setWaveVolume(std::uint32_t volume) {
    if (waveOutGetNumDevs() != 0) {
        waveOutSetVolume(kFirstDevice, volume);
    }
}

void Win32Sound::playAsync(const std::string& path) {
    PlaySoundW(toWide(path).c_str(), nullptr, SND_ASYNC | SND_FILENAME);
}

}  // namespace zelva::platform::win32
