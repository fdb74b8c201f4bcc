#include "shell/GameSettings.h"
#include "common/LittleEndian.h"

#include <cstring>

namespace {
// Offsets of the record in the file.
enum : size_t {
  kKindAt = 0, kNameAt = 4, kFaceFileAt = 56, kBuiltInFaceAt = 84, kAnimationsAt = 88, kSoundAt = 89,
  kSpeechAt = 90, kSpeedAt = 91, kAttitudeAt = 92, kPlayersWantedAt = 93, kPreferredAt = 349,
  kMusicOnAt = 605, kMusicChoiceAt = 608, kGettingStartedAt = 612, kCardBackAt = 868,
  kCardFrontAt = 872, kBackgroundAt = 876, kReservedAt = 880
};

template <size_t N> void GetText(char (&to)[N], const uint8_t *from) {
  std::memcpy(to, from, N);
  to[N - 1] = '\0';
}
} // namespace

void EncodeGameSettings(const GameSettings &s, uint8_t (&b)[kGameSettingsBytes]) {
  std::memset(b, 0, sizeof b);
  PutLE32(b + kKindAt, s.kind);
  std::memcpy(b + kNameAt, s.name, sizeof s.name);
  std::memcpy(b + kFaceFileAt, s.faceFile, sizeof s.faceFile);
  PutLE32(b + kBuiltInFaceAt, static_cast<uint32_t>(s.builtInFace));
  b[kAnimationsAt] = s.animationsOn;
  b[kSoundAt] = s.soundEffectsOn;
  b[kSpeechAt] = s.speechOn;
  b[kSpeedAt] = s.speed;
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

void DecodeGameSettings(const uint8_t (&b)[kGameSettingsBytes], GameSettings &s) {
  s = GameSettings{};
  s.kind = GetLE32(b + kKindAt);
  GetText(s.name, b + kNameAt);
  GetText(s.faceFile, b + kFaceFileAt);
  s.builtInFace = static_cast<int32_t>(GetLE32(b + kBuiltInFaceAt));
  s.animationsOn = b[kAnimationsAt];
  s.soundEffectsOn = b[kSoundAt];
  s.speechOn = b[kSpeechAt];
  s.speed = b[kSpeedAt];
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
