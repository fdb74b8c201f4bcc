// The sampler's 864-byte settings record.
#include "shell/GameSettings.h"
#include "common/LittleEndian.h"

#include <cstring>

namespace {
// Byte offsets within the record. Some fields are unaligned (65, 321, 577), so the record is read
// and written piece by piece instead of being laid over a struct. Bytes 578 to 579 and 852 to 855
// belong to no field.
enum : size_t {
  kKindAt = 0, kNameAt = 4, kNameBytes = 16, kFaceFileAt = 20, kBuiltInFaceAt = 48, kAnimationsAt = 52,
  kSoundAt = 53, kSpeechAt = 54, kSpeedAt = 55, kSamplerValueAt = 56, kAttitudeAt = 64, kPlayersWantedAt = 65,
  kPreferredAt = 321, kMusicOnAt = 577, kMusicChoiceAt = 580, kGettingStartedAt = 584, kCardBackAt = 840,
  kCardFrontAt = 844, kBackgroundAt = 848, kReservedAt = 856
};
// Ties the last field to the end of the record: 856 plus 8 reserved bytes is 864. The offsets in
// between are not checked.
static_assert(kReservedAt + sizeof GameSettings::reserved == kSamplerGameSettingsBytes);

// Writes no terminator and relies on the field being zero already. A 16-byte field takes at most
// 15 characters.
void PutText(uint8_t *to, const char *text, size_t bytes) { std::memcpy(to, text, strnlen(text, bytes - 1)); }

// Ended within the field, as the program that wrote it read it.
void TakeText(char *to, size_t size, const uint8_t *from, size_t bytes) {
  // The last byte of the field is never read as text, so a field without a terminator still ends.
  size_t length = strnlen(reinterpret_cast<const char *>(from), bytes - 1);
  // A destination smaller than the field cuts the text, leaving room for the terminator; size must
  // be at least 1.
  if (length >= size)
    length = size - 1;
  std::memcpy(to, from, length);
  to[length] = '\0';
}

// Splits the bit pattern into two little-endian words, low half first, so the bytes do not depend
// on the host's order. 1.0 is stored as word 0 followed by 0x3FF00000.
void PutDouble(uint8_t *to, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  PutLE32(to, static_cast<uint32_t>(bits));
  PutLE32(to + 4, static_cast<uint32_t>(bits >> 32));
}

double TakeDouble(const uint8_t *from) {
  // The high word is widened before the shift, as shifting a 32-bit value by 32 is undefined.
  uint64_t bits = GetLE32(from) | static_cast<uint64_t>(GetLE32(from + 4)) << 32;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
} // namespace

void EncodeSamplerGameSettings(const GameSettings &s, uint8_t (&b)[kSamplerGameSettingsBytes]) {
  // Clearing first supplies the terminators PutText leaves out and gives the gaps between fields a
  // fixed value.
  std::memset(b, 0, sizeof b);
  PutLE32(b + kKindAt, s.kind);
  PutText(b + kNameAt, s.name, kNameBytes);
  PutText(b + kFaceFileAt, s.faceFile, sizeof s.faceFile);
  // Signed values pass through uint32_t both ways, so -1 is stored as four FF bytes and read back
  // as -1.
  PutLE32(b + kBuiltInFaceAt, static_cast<uint32_t>(s.builtInFace));
  b[kAnimationsAt] = s.animationsOn;
  b[kSoundAt] = s.soundEffectsOn;
  b[kSpeechAt] = s.speechOn;
  b[kSpeedAt] = s.speed;
  PutDouble(b + kSamplerValueAt, s.samplerValue);
  b[kAttitudeAt] = s.attitude;
  std::memcpy(b + kPlayersWantedAt, s.playersWanted, sizeof s.playersWanted);
  std::memcpy(b + kPreferredAt, s.preferredOpponent, sizeof s.preferredOpponent);
  b[kMusicOnAt] = s.musicOn;
  PutLE32(b + kMusicChoiceAt, static_cast<uint32_t>(s.musicChoice));
  std::memcpy(b + kGettingStartedAt, s.showGettingStarted, sizeof s.showGettingStarted);
  PutLE32(b + kCardBackAt, static_cast<uint32_t>(s.cardBack));
  PutLE32(b + kCardFrontAt, static_cast<uint32_t>(s.cardFront));
  PutLE32(b + kBackgroundAt, static_cast<uint32_t>(s.background));
  std::memcpy(b + kReservedAt, s.reserved, sizeof s.reserved);
}

void DecodeSamplerGameSettings(const uint8_t (&b)[kSamplerGameSettingsBytes], GameSettings &s) {
  // Starting from defaults leaves no old values in members the record does not hold.
  s = GameSettings{};
  s.kind = GetLE32(b + kKindAt);
  TakeText(s.name, sizeof s.name, b + kNameAt, kNameBytes);
  // The field is as wide as the member, which must fit the 28 bytes between offsets 20 and 48.
  TakeText(s.faceFile, sizeof s.faceFile, b + kFaceFileAt, sizeof s.faceFile);
  s.builtInFace = static_cast<int32_t>(GetLE32(b + kBuiltInFaceAt));
  s.animationsOn = b[kAnimationsAt];
  s.soundEffectsOn = b[kSoundAt];
  s.speechOn = b[kSpeechAt];
  s.speed = b[kSpeedAt];
  s.samplerValue = TakeDouble(b + kSamplerValueAt);
  s.attitude = b[kAttitudeAt];
  std::memcpy(s.playersWanted, b + kPlayersWantedAt, sizeof s.playersWanted);
  std::memcpy(s.preferredOpponent, b + kPreferredAt, sizeof s.preferredOpponent);
  s.musicOn = b[kMusicOnAt];
  s.musicChoice = static_cast<int32_t>(GetLE32(b + kMusicChoiceAt));
  std::memcpy(s.showGettingStarted, b + kGettingStartedAt, sizeof s.showGettingStarted);
  s.cardBack = static_cast<int32_t>(GetLE32(b + kCardBackAt));
  s.cardFront = static_cast<int32_t>(GetLE32(b + kCardFrontAt));
  s.background = static_cast<int32_t>(GetLE32(b + kBackgroundAt));
  std::memcpy(s.reserved, b + kReservedAt, sizeof s.reserved);
}
