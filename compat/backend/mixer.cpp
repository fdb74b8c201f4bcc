#include "backend/mixer.h"
#include "backend/message_queue.h"
#include "backend/sdl_host.h"
#include "win32/time.h"

#include "common/LittleEndian.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>

namespace compat::mixer {
namespace {
constexpr int kVoices = 32;
constexpr int kStreams = 4;
constexpr int kQueued = 16;

// Source frames advance in 32.32 fixed point; frame i of the output plays source frame
// floor(i * rate / 44100), so a test can say exactly which sample it hears.
uint64_t StepFor(DWORD rate) { return (static_cast<uint64_t>(rate) << 32) / kMixRate; }

struct Frame {
  int32_t left, right;
};

// One source frame as 16-bit left and right.
Frame ReadFrame(const uint8_t *data, uint64_t index, WORD bits, WORD channels) {
  auto at = [&](int c) -> int32_t {
    uint64_t i = index * channels + static_cast<uint64_t>(c);
    if (bits == 8)
      return (static_cast<int32_t>(data[i]) - 128) * 256;
    return static_cast<int16_t>(GetLE16(data + 2 * i));
  };
  return channels == 2 ? Frame{at(0), at(1)} : Frame{at(0), at(0)};
}

int BytesPerFrame(DWORD bits, DWORD channels) { return static_cast<int>((bits == 8 ? 1 : 2) * (channels == 2 ? 2 : 1)); }

// Volume's low word is the left gain, the high word the right; 0x7FFF is unity.
Frame Apply(Frame f, DWORD volume, DWORD pan) {
  int64_t left = std::min<int64_t>(0x8000, 0x10000 - static_cast<int64_t>(pan & 0xFFFF));
  int64_t right = std::min<int64_t>(0x8000, pan & 0xFFFF);
  int64_t gainLeft = std::min<int64_t>(volume & 0xFFFF, 0x7FFF), gainRight = std::min<int64_t>(volume >> 16, 0x7FFF);
  return {static_cast<int32_t>(f.left * gainLeft / 0x7FFF * left / 0x8000),
          static_cast<int32_t>(f.right * gainRight / 0x7FFF * right / 0x8000)};
}

struct Voice {
  bool active = false;
  LONG id = -1;
  SOSSAMPLE sample{};
  HWND window = nullptr;
  uint64_t frames = 0, position = 0, step = 0, passes = 0;
  LONG loopsLeft = 0;
  DWORD startTick = 0; // the stand-in's clock when it started
};

struct Stream {
  bool used = false, running = false;
  SOSSTREAMDESC desc{};
  SOSBUFFER *queue[kQueued] = {};
  int head = 0, count = 0;
  uint64_t position = 0;
  DWORD rate = 0, volume = 0;
};

std::mutex mixMutex;
Voice voices[kVoices];
Stream streams[kStreams];
LONG nextGeneration = 0;
SDL_AudioDeviceID device = 0;
int deviceUsers = 0;
bool pulledByHand = false; // a test mixes the output itself

Voice *Find(LONG id) {
  if (id < 0)
    return nullptr;
  Voice &v = voices[id % kVoices];
  return v.active && v.id == id ? &v : nullptr;
}

Stream *FindStream(HSOSSTREAM handle) {
  if (handle == 0 || handle > kStreams || !streams[handle - 1].used)
    return nullptr;
  return &streams[handle - 1];
}

// Gives the voice's frame for this output frame; false once it has ended.
bool NextVoiceFrame(Voice &v, Frame &out) {
  uint64_t index = v.position >> 32;
  while (index >= v.frames) {
    if (v.loopsLeft == 0 || v.frames == 0)
      return false;
    if (v.loopsLeft > 0)
      --v.loopsLeft;
    v.position -= v.frames << 32;
    ++v.passes;
    index = v.position >> 32;
  }
  out = Apply(ReadFrame(static_cast<const uint8_t *>(v.sample.data), index, v.sample.bits, v.sample.channels),
              v.sample.volume, v.sample.pan);
  v.position += v.step;
  return true;
}

void EndVoice(Voice &v) {
  v.active = false;
  v.position = v.frames << 32;
  if (v.window)
    PostWithoutAllocating(v.window, SOS_NOTIFY_MESSAGE, SOS_NOTIFY_SAMPLE_DONE,
                          static_cast<LPARAM>(static_cast<DWORD>(v.id) << 16 | SOS_NOTIFY_SAMPLE_FLAG));
}

bool NextStreamFrame(Stream &s, Frame &out) {
  int bytesPerFrame = BytesPerFrame(s.desc.bits, s.desc.channels);
  while (s.count > 0) {
    SOSBUFFER *buffer = s.queue[s.head];
    uint64_t frames = buffer->length / static_cast<DWORD>(bytesPerFrame);
    uint64_t index = s.position >> 32;
    if (index < frames) {
      out = Apply(ReadFrame(static_cast<const uint8_t *>(buffer->data), index, static_cast<WORD>(s.desc.bits),
                            static_cast<WORD>(s.desc.channels)),
                  s.volume, s.desc.pan);
      s.position += StepFor(s.rate);
      return true;
    }
    s.position -= frames << 32;
    s.head = (s.head + 1) % kQueued;
    --s.count;
    PostWithoutAllocating(s.desc.notifyWindow, SOS_NOTIFY_MESSAGE, SOS_NOTIFY_STREAM_BUFFER,
                          reinterpret_cast<LPARAM>(buffer));
  }
  return false; // starved: silence until a buffer comes
}

int16_t Clamp(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

void Mix(int16_t *stereo, int frames);

void DeviceCallback(void *, Uint8 *bytes, int length) { Mix(reinterpret_cast<int16_t *>(bytes), length / 4); }

// How long a voice plays, in milliseconds; false for one that loops for ever.
bool LengthOf(const Voice &v, uint64_t &milliseconds) {
  if (v.loopsLeft < 0 && v.frames > 0)
    return false;
  const uint64_t passes = static_cast<uint64_t>(std::max<LONG>(v.loopsLeft, 0)) + 1;
  const uint64_t rate = std::max<DWORD>(v.sample.rate, 1);
  milliseconds = (v.frames * passes * 1000 + rate - 1) / rate;
  return true;
}
} // namespace

LONG StartVoice(const SOSSAMPLE &sample, HWND notifyWindow) {
  int bytesPerFrame = BytesPerFrame(sample.bits, sample.channels);
  std::lock_guard<std::mutex> lock(mixMutex);
  for (int slot = 0; slot < kVoices; ++slot) {
    Voice &v = voices[slot];
    if (v.active)
      continue;
    // Ids never repeat soon, so a late notice cannot end a newer sound in the same slot.
    nextGeneration = (nextGeneration + 1) % (0x8000 / kVoices);
    v = Voice{};
    v.active = true;
    v.id = nextGeneration * kVoices + slot;
    v.sample = sample;
    v.window = notifyWindow;
    v.frames = sample.length / static_cast<DWORD>(bytesPerFrame);
    v.step = StepFor(sample.rate);
    v.loopsLeft = sample.loops;
    v.startTick = GetTickCount();
    return v.id;
  }
  return -1;
}

void StopVoice(LONG id) {
  std::lock_guard<std::mutex> lock(mixMutex);
  if (Voice *v = Find(id))
    v->active = false;
}

void StopAllVoices() {
  std::lock_guard<std::mutex> lock(mixMutex);
  for (Voice &v : voices)
    v.active = false;
}

bool IsVoicePlaying(LONG id) {
  std::lock_guard<std::mutex> lock(mixMutex);
  return Find(id) != nullptr;
}

DWORD VoiceBytesPlayed(LONG id) {
  std::lock_guard<std::mutex> lock(mixMutex);
  // An ended voice keeps its count until its slot is taken again.
  const Voice *v = id >= 0 && voices[id % kVoices].id == id ? &voices[id % kVoices] : nullptr;
  if (!v)
    return static_cast<DWORD>(-1);
  uint64_t frames = v->passes * v->frames + std::min<uint64_t>(v->position >> 32, v->frames);
  return static_cast<DWORD>(frames * static_cast<uint64_t>(BytesPerFrame(v->sample.bits, v->sample.channels)));
}

SOSSAMPLE *VoiceSample(LONG id) {
  std::lock_guard<std::mutex> lock(mixMutex);
  Voice *v = Find(id);
  return v ? &v->sample : nullptr;
}

HSOSSTREAM AcquireStream(const SOSSTREAMDESC &desc) {
  std::lock_guard<std::mutex> lock(mixMutex);
  for (int i = 0; i < kStreams; ++i)
    if (!streams[i].used) {
      streams[i] = Stream{};
      streams[i].used = true;
      streams[i].desc = desc;
      streams[i].rate = desc.rate;
      streams[i].volume = desc.volume;
      return static_cast<HSOSSTREAM>(i + 1);
    }
  return 0;
}

bool QueueBuffer(HSOSSTREAM handle, SOSBUFFER *buffer) {
  std::lock_guard<std::mutex> lock(mixMutex);
  Stream *s = FindStream(handle);
  if (!s || !buffer || s->count == kQueued)
    return false;
  buffer->stream = handle;
  s->queue[(s->head + s->count++) % kQueued] = buffer;
  return true;
}

void SetStreamRunning(HSOSSTREAM handle, bool running) {
  std::lock_guard<std::mutex> lock(mixMutex);
  if (Stream *s = FindStream(handle))
    s->running = running;
}

void ReleaseStream(HSOSSTREAM handle) {
  std::lock_guard<std::mutex> lock(mixMutex);
  if (Stream *s = FindStream(handle))
    *s = Stream{};
}

namespace {
bool SetStreamField(HSOSSTREAM handle, DWORD Stream::*field, DWORD value) {
  std::lock_guard<std::mutex> lock(mixMutex);
  Stream *s = FindStream(handle);
  if (s)
    s->*field = value;
  return s != nullptr;
}
} // namespace

bool SetStreamVolume(HSOSSTREAM handle, DWORD volume) { return SetStreamField(handle, &Stream::volume, volume); }
bool SetStreamRate(HSOSSTREAM handle, DWORD rate) { return SetStreamField(handle, &Stream::rate, rate); }

void OpenDevice() {
  if (deviceUsers++ > 0 || !EnsureSdlAudio())
    return;
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = DeviceCallback;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device)
    SDL_PauseAudioDevice(device, 0);
}

void EndVoicesWithoutDevice() {
  std::lock_guard<std::mutex> lock(mixMutex);
  if (device || pulledByHand)
    return;
  const DWORD now = GetTickCount();
  for (Voice &v : voices) {
    uint64_t length = 0;
    if (v.active && LengthOf(v, length) && now - v.startTick >= length)
      EndVoice(v);
  }
}

void CloseDevice() {
  if (deviceUsers == 0 || --deviceUsers > 0)
    return;
  if (device)
    SDL_CloseAudioDevice(device);
  device = 0;
}
} // namespace compat::mixer

namespace compat::mixer {
namespace {
void Mix(int16_t *stereo, int frames) {
  std::lock_guard<std::mutex> lock(mixMutex);
  for (int i = 0; i < frames; ++i) {
    int32_t left = 0, right = 0;
    for (Voice &v : voices) {
      Frame f{};
      if (!v.active)
        continue;
      if (NextVoiceFrame(v, f)) {
        left += f.left;
        right += f.right;
      } else {
        EndVoice(v);
      }
    }
    for (Stream &s : streams) {
      Frame f{};
      if (s.used && s.running && NextStreamFrame(s, f)) {
        left += f.left;
        right += f.right;
      }
    }
    stereo[2 * i] = Clamp(left);
    stereo[2 * i + 1] = Clamp(right);
  }
}
} // namespace
} // namespace compat::mixer

namespace compat {
void MixSoundOutput(int16_t *stereo, int frames) {
  {
    std::lock_guard<std::mutex> lock(mixer::mixMutex);
    mixer::pulledByHand = true;
  }
  mixer::Mix(stereo, frames);
}

void ResetSoundOutput() {
  using namespace mixer;
  std::lock_guard<std::mutex> lock(mixMutex);
  pulledByHand = false;
  for (Voice &v : voices)
    v = Voice{};
  for (Stream &s : streams)
    s = Stream{};
}
} // namespace compat
