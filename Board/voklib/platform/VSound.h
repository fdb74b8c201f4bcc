// A sound resource decoded into plain samples: what the sound manager needs to play it.
// 8-bit samples are unsigned (128 silence), 16-bit signed little-endian; stereo is
// interleaved left then right.
#pragma once
#include "platform/resource.h"

class VSound : public Resource {
public:
  enum Format : uint32_t { kUndecoded = 0, k8BitMono = 1, k8BitStereo = 2, k16BitMono = 3, k16BitStereo = 4 };

  VSound(uint32_t type, uint32_t number, ResourceManager *manager); // loads the bytes
  VSound(uint32_t type, const uint8_t *bytes, uint32_t size);       // from a copy of the bytes
  ~VSound() override;
  uint8_t *GetData() override { return samples_; }
  void Release(); // gives the sound back to its resource manager

  static int BytesPerFrame(uint32_t format); // 0 for an unknown format
  uint32_t GetFormat() const { return format_; }
  uint16_t GetRate() const { return rate_; }
  uint32_t GetFrameCount() const { return frames_; }
  uint8_t *GetSamples() const { return samples_; }
  uint32_t GetSampleBytes() const { return frames_ * static_cast<uint32_t>(BytesPerFrame(format_)); }
  // Takes the samples over (new[]).
  void SetSamples(uint32_t format, uint16_t rate, uint32_t frames, uint8_t *samples);

  int32_t GetLoops() const { return loops_; }
  void SetLoops(int32_t loops) { loops_ = loops; }
  int32_t GetVolume() const { return volume_; }
  void SetVolume(int32_t volume) { volume_ = volume; }
  int32_t GetPan() const { return pan_; }
  void SetPan(int32_t pan) { pan_ = pan; }
  bool HasPriority() const { return priority_; }
  void SetPriority(bool on) { priority_ = on; }
  int32_t GetEndTick() const { return endTick_; }
  void SetEndTick(int32_t tick) { endTick_ = tick; }

  // Decoders free the raw bytes once the samples are made.
  uint8_t *RawBytes() { return Resource::GetData(); }
  using Resource::FreeRawData;

private:
  uint32_t format_ = kUndecoded;
  uint16_t rate_ = 0;
  uint32_t frames_ = 0;
  uint8_t *samples_ = nullptr;
  int32_t loops_ = 0;
  int32_t volume_ = 0;
  int32_t pan_ = -1;
  bool priority_ = false;
  int32_t endTick_ = 0;
};
