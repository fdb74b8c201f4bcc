// The portable half of the sound output: 16 channels with play handles, the choice of a
// free channel and the look-up of sounds as resources. Each channel holds one reference
// to its sound; clearing the channel gives it back.
#pragma once
#include "common/Object.h"
#include <cstdint>

class ResourceManager;
class Song;
class VSound;

class VSoundManager : public Object {
public:
  static constexpr int kChannels = 16;

  VSoundManager(); // reads "Sound"
  ~VSoundManager() override;

  virtual void Update() = 0;
  virtual int32_t GetPosition(uint32_t handle) = 0; // ticks played; -1 unknown handle, -2 nothing yet
  virtual void StopChannel(int channel, bool release) = 0; // -1: every channel
  virtual void SetSong(Song *song) = 0;                    // takes the song over
  virtual bool IsSongPlaying() = 0;
  virtual void SetSongRate(double factor) = 0;
  virtual void StopSong() = 0;
  virtual void StartOnChannel(VSound *sound, int channel, uint32_t *handleOut) = 0;

  // The length in ticks, 0 when nothing plays (negative for an endless sound).
  int32_t Play(uint32_t number, ResourceManager *resources, int32_t loops, uint32_t *handleOut, int32_t volume,
               int32_t pan, bool priority, bool compressed);
  int FindChannel(const VSound *sound) const; // null: the first free channel
  void StopBySampleId(int32_t sampleId, bool release);
  void StopByHandle(uint32_t handle, bool release);
  void PlaySong(uint32_t number);
  bool IsFirstChannelPlaying() const;

  bool IsEnabled() const { return enabled_; }
  VSound *GetChannelSound(int channel) const { return sounds_[channel]; }
  int32_t GetChannelSampleId(int channel) const { return sampleIds_[channel]; }
  uint32_t GetChannelHandle(int channel) const { return handles_[channel]; }

protected:
  // Puts the sound on the channel with the next handle and notes its end tick.
  void RecordChannel(int channel, VSound *sound, int32_t sampleId, uint32_t *handleOut);
  void ClearChannel(int channel); // gives the channel's reference back
  static uint32_t Now();           // the application timer's tick

  VSound *sounds_[kChannels] = {};
  int32_t sampleIds_[kChannels];
  uint32_t handles_[kChannels] = {};
  bool enabled_ = true;
  uint32_t nextHandle_ = 1;
};
