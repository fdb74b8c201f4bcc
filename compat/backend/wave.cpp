/*
 * Answers the waveOut calls with voices of the mixer. An open handle is a pointer to a heap
 * WaveDevice, which remembers the format, the running voice and the header last written;
 * waveOutClose frees it. A buffer goes through waveOutPrepareHeader to waveOutWrite, which starts
 * a voice on the caller's memory, and its end is noticed when a later call runs NoteDone. The
 * device count and capabilities come from SDL unless SetWaveDevices has put another answer in
 * place, and the mutex guards only that answer.
 */
#include "win32/wave.h"
#include "backend/mixer.h"
#include "backend/sdl_host.h"

#include <SDL.h>

#include <cstring>
#include <mutex>

namespace {
std::mutex waveMutex;
// While this is empty the queries ask SDL; a set value replaces the whole answer, count included.
std::optional<compat::WaveDevices> answer;

// SDL's default output stands for device 0: it mixes any of the formats below.
compat::WaveDevices HostDevices() {
  if (!compat::EnsureSdlAudio() || SDL_GetNumAudioDevices(0) <= 0)
    return {0, std::nullopt};
  WAVEOUTCAPSA caps{};
  // caps starts zeroed and the copy stops one short of MAXPNAMELEN, so the name keeps its closing
  // zero.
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
    // The inner block releases the lock before HostDevices runs, so SDL is not called with
    // waveMutex held.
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
  // An answer may count devices that it does not describe: with a count of 2, device 1 is in range
  // but gets MMSYSERR_NODRIVER, as does device 0 when device0 is empty.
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

// Wave output on the mixing output: a device plays its one written buffer as a voice.
namespace {
struct WaveDevice {
  WAVEFORMATEX format;
  // Negative while no voice is held; the calls test it with >= 0.
  LONG voice = -1;
  WAVEHDR *header = nullptr;
};

WaveDevice *Device(HWAVEOUT handle) { return reinterpret_cast<WaveDevice *>(handle); }

// nBlockAlign has to agree with the other fields: 16-bit stereo needs 2 * 16 / 8 = 4.
bool Playable(const WAVEFORMATEX &f) {
  return f.wFormatTag == WAVE_FORMAT_PCM && (f.nChannels == 1 || f.nChannels == 2) &&
         (f.wBitsPerSample == 8 || f.wBitsPerSample == 16) && f.nSamplesPerSec > 0 &&
         f.nBlockAlign == f.nChannels * f.wBitsPerSample / 8;
}

// The written buffer is done once its voice has ended.
void NoteDone(WaveDevice *d) {
  if (d->header && d->voice >= 0 && !compat::mixer::IsVoicePlaying(d->voice)) {
    d->header->dwFlags = (d->header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    d->voice = -1;
  }
}
} // namespace

MMRESULT waveOutOpen(LPHWAVEOUT device, UINT deviceId, const WAVEFORMATEX *format, UINT_PTR, UINT_PTR, DWORD) {
  if (!device || !format)
    return MMSYSERR_INVALPARAM;
  if (deviceId != WAVE_MAPPER && deviceId != 0)
    return MMSYSERR_BADDEVICEID;
  if (!Playable(*format))
    return WAVERR_BADFORMAT;
  auto *d = new WaveDevice;
  d->format = *format;
  compat::mixer::OpenDevice();
  *device = reinterpret_cast<HWAVEOUT>(d);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT device, LPWAVEHDR header, UINT size) {
  if (!device || !header || size < sizeof(WAVEHDR))
    return MMSYSERR_INVALPARAM;
  // The loop flags are the caller's and survive; done and queued marks from an earlier use are
  // dropped.
  header->dwFlags = (header->dwFlags & (WHDR_BEGINLOOP | WHDR_ENDLOOP)) | WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT device, LPWAVEHDR header, UINT size) {
  if (!device || !header || size < sizeof(WAVEHDR))
    return MMSYSERR_INVALPARAM;
  WaveDevice *d = Device(device);
  // Refreshes the state first, so that a voice that has already ended does not count as still
  // playing.
  NoteDone(d);
  if (d->header == header && d->voice >= 0)
    return WAVERR_STILLPLAYING;
  header->dwFlags &= ~WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT device, LPWAVEHDR header, UINT size) {
  if (!device || !header || size < sizeof(WAVEHDR))
    return MMSYSERR_INVALPARAM;
  if (!(header->dwFlags & WHDR_PREPARED))
    return WAVERR_UNPREPARED;
  WaveDevice *d = Device(device);
  if (d->voice >= 0)
    compat::mixer::StopVoice(d->voice);
  bool loops = (header->dwFlags & WHDR_BEGINLOOP) && (header->dwFlags & WHDR_ENDLOOP);
  SOSSAMPLE s{};
  s.data = header->lpData;
  s.length = header->dwBufferLength;
  s.volume = 0x7FFF7FFF;
  // One less than dwLoops: 3 gives 2, 1 gives 0, and INFINITE gives -1. Unless both loop flags are
  // set the value is 0, whatever dwLoops holds.
  s.loops = !loops || header->dwLoops == 0 ? 0 : header->dwLoops == INFINITE ? -1 : static_cast<LONG>(header->dwLoops - 1);
  s.rate = d->format.nSamplesPerSec;
  s.bits = d->format.wBitsPerSample;
  s.channels = d->format.nChannels;
  // Wave PCM is unsigned at 8 bits and signed at 16.
  s.unsignedFlag = s.bits == 8 ? 0x8000 : 0;
  s.pan = 0x8000;
  d->voice = compat::mixer::StartVoice(s, nullptr);
  d->header = header;
  header->dwFlags = (header->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
  return d->voice >= 0 ? MMSYSERR_NOERROR : MMSYSERR_ALLOCATED;
}

MMRESULT waveOutReset(HWAVEOUT device) {
  if (!device)
    return MMSYSERR_INVALHANDLE;
  WaveDevice *d = Device(device);
  if (d->voice >= 0)
    compat::mixer::StopVoice(d->voice);
  d->voice = -1;
  if (d->header)
    d->header->dwFlags = (d->header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT device) {
  if (!device)
    return MMSYSERR_INVALHANDLE;
  WaveDevice *d = Device(device);
  NoteDone(d);
  if (d->voice >= 0)
    return WAVERR_STILLPLAYING;
  compat::mixer::CloseDevice();
  delete d;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetPosition(HWAVEOUT device, LPMMTIME time, UINT size) {
  if (!device || !time || size < sizeof(MMTIME))
    return MMSYSERR_INVALPARAM;
  WaveDevice *d = Device(device);
  // Read before NoteDone, which resets an ended voice to -1 and would lose its count.
  DWORD bytes = d->voice >= 0 ? compat::mixer::VoiceBytesPlayed(d->voice) : static_cast<DWORD>(-1);
  if (bytes == static_cast<DWORD>(-1)) // ended: the whole buffer was played
    bytes = d->header ? d->header->dwBufferLength : 0;
  NoteDone(d);
  time->wType = TIME_BYTES;
  time->u.cb = bytes;
  return MMSYSERR_NOERROR;
}
