// A person's or character's settings: the record at the head of a player file, 888 bytes
// in the board-games collection, 864 in the sampler's older form.
#pragma once
#include <cstddef>
#include <cstdint>

enum PlayerKind : uint32_t { kEmptySeat = 0, kComputerPlayer = 1, kPerson = 2, kPersonWithOwnFace = 3 };

struct GameSettings {
  static const size_t kMaxGames = 256;
  uint32_t kind;
  char name[52];
  char faceFile[28];
  int32_t builtInFace;
  uint8_t animationsOn, soundEffectsOn, speechOn, speed, attitude;
  uint8_t playersWanted[kMaxGames];     // by game id
  uint8_t preferredOpponent[kMaxGames]; // by index in the shell's character list
  uint8_t musicOn;
  int32_t musicChoice; // -1 random
  uint8_t showGettingStarted[kMaxGames]; // by game id
  int32_t cardBack, cardFront, background;
  uint8_t reserved[8];
  double samplerValue = 0; // the sampler's own value, kept only by its form
};

const size_t kGameSettingsBytes = 888;
// The record as it lies in the file, little-endian.
void EncodeGameSettings(const GameSettings &settings, uint8_t (&bytes)[kGameSettingsBytes]);
// The text fields are always terminated, whatever the bytes hold.
void DecodeGameSettings(const uint8_t (&bytes)[kGameSettingsBytes], GameSettings &settings);

// The sampler's form: names of 15 characters (a longer one is cut) and the sampler's value
// at 56; the other fields as in the collection's record.
const size_t kSamplerGameSettingsBytes = 864;
void EncodeSamplerGameSettings(const GameSettings &settings, uint8_t (&bytes)[kSamplerGameSettingsBytes]);
void DecodeSamplerGameSettings(const uint8_t (&bytes)[kSamplerGameSettingsBytes], GameSettings &settings);
