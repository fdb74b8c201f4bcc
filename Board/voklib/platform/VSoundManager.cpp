/*
 * Assigns sounds to channels and keeps the record of what occupies them, while a subclass does the
 * actual output. A channel is described by the same index in sounds_, sampleIds_ and handles_, and
 * a null sound marks it free. RecordChannel fills the three together and ClearChannel empties them
 * together. Play fetches the sound, passes it to StartOnChannel and then looks at the channel to
 * learn whether it started.
 */
#include "platform/VSoundManager.h"
#include "platform/Song.h"
#include "platform/SoundC.h"
#include "platform/Sound.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/VTimer.h"
#include "platform/resman.h"

#include <cmath>

VSoundManager::VSoundManager() {
  for (int32_t &id : sampleIds_)
    id = -1;
  // The setting is read only here, so the settings file has to be open by now; without one, sound
  // is on.
  VIniFile *settings = gApplication ? gApplication->GetIniFile() : nullptr;
  enabled_ = settings ? settings->GetBool("Sound", true) : true;
}

VSoundManager::~VSoundManager() = default;

uint32_t VSoundManager::Now() {
  VTimer *timer = gApplication ? gApplication->GetTimer() : nullptr;
  return timer ? timer->GetTicks() : 0;
}

int32_t VSoundManager::Play(uint32_t number, ResourceManager *resources, int32_t loops, uint32_t *handleOut,
                            int32_t volume, int32_t pan, bool priority, bool compressed) {
  if (!enabled_ || number == 0 || !resources)
    return 0;
  Resource *resource = resources->GetResource(compressed ? kResCMP : kResWAV, number);
  auto *sound = dynamic_cast<VSound *>(resource);
  if (!sound || sound->GetFormat() == VSound::kUndecoded || FindChannel(nullptr) < 0) {
    // Tests resource, not sound, so that a resource of another type is given back too.
    if (resource)
      resources->ReleaseResource(resource);
    return 0;
  }
  // These go onto the sound before the start, since StartOnChannel receives no other playing
  // options.
  sound->SetPriority(priority);
  sound->SetVolume(volume);
  sound->SetPan(pan);
  sound->SetLoops(loops);
  int channel = FindChannel(nullptr);
  StartOnChannel(sound, channel, handleOut);
  if (sounds_[channel] != sound)
    return 0;
  // An endless sound has end tick -1, so at tick 600 this returns -601.
  return sound->GetEndTick() - static_cast<int32_t>(Now());
}

// Free channels hold null, so searching for null finds the first of them, and -1 then means all
// are busy.
int VSoundManager::FindChannel(const VSound *sound) const {
  for (int i = 0; i < kChannels; ++i)
    if (sounds_[i] == sound)
      return i;
  return -1;
}

// Stored ids are cut to 16 bits, so only ids from 0 to 65535 can match. The first match alone is
// stopped.
void VSoundManager::StopBySampleId(int32_t sampleId, bool release) {
  for (int i = 0; i < kChannels; ++i)
    if (sounds_[i] && sampleIds_[i] == sampleId) {
      StopChannel(i, release);
      return;
    }
}

void VSoundManager::StopByHandle(uint32_t handle, bool release) {
  // Free channels have handle 0, so without this test 0 would match one of them.
  if (handle == 0)
    return;
  for (int i = 0; i < kChannels; ++i)
    if (handles_[i] == handle) {
      StopChannel(i, release);
      return;
    }
}

void VSoundManager::PlaySong(uint32_t number) {
  SetSong(number == 0 ? nullptr : new Song(number, gApplication ? gApplication->GetResourceManager() : nullptr));
}

bool VSoundManager::IsFirstChannelPlaying() const {
  if (!sounds_[0])
    return false;
  int32_t end = sounds_[0]->GetEndTick();
  // -1 marks an endless sound, which a plain comparison with the clock would report as finished.
  return end == -1 || end > static_cast<int32_t>(Now());
}

void VSoundManager::RecordChannel(int channel, VSound *sound, int32_t sampleId, uint32_t *handleOut) {
  sounds_[channel] = sound;
  sampleIds_[channel] = sampleId & 0xFFFF;
  handles_[channel] = nextHandle_;
  if (handleOut)
    *handleOut = nextHandle_;
  ++nextHandle_;
  // One pass in ticks plus a quarter of a second.
  int32_t loops = sound->GetLoops();
  // loops counts the repeats after the first pass. 22050 frames at a rate of 22050 make 60 + 15 =
  // 75 ticks, and with two loops the end lies 225 ticks ahead.
  double pass = std::floor(static_cast<double>(sound->GetFrameCount()) / sound->GetRate() * 60.0 + 15.0);
  sound->SetEndTick(loops == -1 ? -1 : static_cast<int32_t>(Now() + (loops + 1) * pass));
}

void VSoundManager::ClearChannel(int channel) {
  VSound *sound = sounds_[channel];
  // The channel is already free when the sound is released, so it never shows a sound whose
  // reference was given back.
  sounds_[channel] = nullptr;
  sampleIds_[channel] = -1;
  handles_[channel] = 0;
  if (sound)
    sound->Release();
}
