/*
 * Keeps the decoded samples of a sound resource beside its raw bytes and owns their array, freeing
 * it on replacement and on destruction.
 */
#include "platform/VSound.h"
#include "platform/resman.h"

VSound::VSound(uint32_t type, uint32_t number, ResourceManager *manager) : Resource(type, number, manager, kLoad) {}

VSound::VSound(uint32_t type, const uint8_t *bytes, uint32_t size) : Resource(type, 1, bytes, size, nullptr) {}

VSound::~VSound() { delete[] samples_; }

void VSound::Release() {
  if (ResourceManager *manager = GetManager())
    manager->ReleaseResource(this);
}

// The format is the index: 16-bit stereo, 4, takes two samples of two bytes.
int VSound::BytesPerFrame(uint32_t format) {
  static const int kBytes[] = {0, 1, 2, 2, 4};
  return format < 5 ? kBytes[format] : 0;
}

void VSound::SetSamples(uint32_t format, uint16_t rate, uint32_t frames, uint8_t *samples) {
  delete[] samples_;
  format_ = format;
  rate_ = rate;
  frames_ = frames;
  samples_ = samples;
}
