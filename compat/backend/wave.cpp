#include "win32/wave.h"
#include "backend/sdl_host.h"

#include <SDL.h>

#include <cstring>
#include <mutex>

namespace {
std::mutex waveMutex;
std::optional<compat::WaveDevices> answer;

// SDL's default output stands for device 0: it mixes any of the formats below.
compat::WaveDevices HostDevices() {
  if (!compat::EnsureSdlAudio() || SDL_GetNumAudioDevices(0) <= 0)
    return {0, std::nullopt};
  WAVEOUTCAPSA caps{};
  std::strncpy(caps.szPname, "SDL audio output", MAXPNAMELEN - 1);
  caps.dwFormats = WAVE_FORMAT_1M08 | WAVE_FORMAT_1S08 | WAVE_FORMAT_1M16 | WAVE_FORMAT_1S16 |
                   WAVE_FORMAT_2M08 | WAVE_FORMAT_2S08 | WAVE_FORMAT_2M16 | WAVE_FORMAT_2S16 |
                   WAVE_FORMAT_4M08 | WAVE_FORMAT_4S08 | WAVE_FORMAT_4M16 | WAVE_FORMAT_4S16;
  caps.wChannels = 2;
  caps.dwSupport = WAVECAPS_VOLUME | WAVECAPS_LRVOLUME;
  return {1, caps};
}

compat::WaveDevices Devices() {
  {
    std::lock_guard<std::mutex> lock(waveMutex);
    if (answer)
      return *answer;
  }
  return HostDevices();
}
} // namespace

UINT waveOutGetNumDevs() { return Devices().count; }

MMRESULT waveOutGetDevCapsA(UINT_PTR device, LPWAVEOUTCAPSA caps, UINT size) {
  if (!caps || size < sizeof(WAVEOUTCAPSA))
    return MMSYSERR_INVALPARAM;
  compat::WaveDevices devices = Devices();
  if (device >= devices.count)
    return MMSYSERR_BADDEVICEID;
  if (device != 0 || !devices.device0)
    return MMSYSERR_NODRIVER;
  *caps = *devices.device0;
  return MMSYSERR_NOERROR;
}

namespace compat {
void SetWaveDevices(std::optional<WaveDevices> devices) {
  std::lock_guard<std::mutex> lock(waveMutex);
  answer = devices;
}
} // namespace compat
