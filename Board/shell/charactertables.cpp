#include "shell/charactertables.h"

#include <algorithm>
#include <iterator>

namespace {
const char *const kNameKeys[kCharacterCount] = {
    "SID_SHELL_ARLO",     "SID_SHELL_BEATRIX", "SID_SHELL_CORMAC",  "SID_SHELL_DELPHINE", "SID_SHELL_EZRA",
    "SID_SHELL_FIONA",    "SID_SHELL_GIDEON",  "SID_SHELL_HAZEL",   "SID_SHELL_IVAN",     "SID_SHELL_JUNO",
    "SID_SHELL_KASPAR",   "SID_SHELL_LUCILLE", "SID_SHELL_MILO",    "SID_SHELL_NADIA",    "SID_SHELL_OSWALD",
    "SID_SHELL_PRIYA",    "SID_SHELL_QUENTIN", "SID_SHELL_ROSALIND", "SID_SHELL_SILAS",   "SID_SHELL_TILDA",
    "SID_SHELL_ULRIC",    "SID_SHELL_VESNA",   "SID_SHELL_WALLACE", "SID_SHELL_XIMENA",   "SID_SHELL_YUSUF",
    "SID_SHELL_ZELDA",    "SID_SHELL_AMBROSE", "SID_SHELL_BRONWEN", "SID_SHELL_CASIMIR",  "SID_SHELL_DORIT",
    "SID_SHELL_EMERY",    "SID_SHELL_FLORIAN", "SID_SHELL_GRETA"};

// The seat-menu items were numbered as the characters joined: ids 0 to 12 first, then
// 19 to 32, then 13 to 18.
const int32_t kCommands[kCharacterCount] = {
    100065, 100066, 100067, 100068, 100069, 100070, 100071, 100072, 100073, 100074, 100075,
    100076, 100077, 100092, 100093, 100094, 100095, 100096, 100097, 100078, 100079, 100080,
    100081, 100082, 100083, 100084, 100085, 100086, 100087, 100088, 100089, 100090, 100091};

const CharacterRecord kCharacters[] = {
    {0, 0, 2200100},  {1, 0, 2204600},  {2, 0, 2200200},  {3, 1, 2200500},  {4, 1, 2200600},
    {5, 0, 2200300},  {6, 0, 2200400},  {7, 0, 2200700},  {8, 0, 2200800},  {9, 0, 2201100},
    {10, 0, 2200900}, {11, 0, 2201200}, {12, 0, 2201000}, {13, 0, 2204000}, {14, 0, 2204100},
    {15, 0, 2204200}, {16, 0, 2204300}, {17, 0, 2201300}, {18, 0, 2201400}, {19, 0, 2201500},
    {20, 0, 2201600}, {21, 0, 2201700}, {22, 0, 2201800}, {23, 0, 2201900}, {24, 0, 2202000},
    {25, 0, 2202100}, {26, 0, 2202200}, {27, 0, 2202300}, {28, 0, 2202400}, {29, 0, 2202500},
    {30, 0, 2202600}, {31, 0, 2202700}, {32, 0, 2205900}, {-1, 0, 0}};

// The built-in faces' pictures: one picture for both sides.
const int32_t kFirstFaceView = 1012000;

// The per-character families of the situation table list their characters in one of two
// orders; a family's id for a character is its first id plus the place in that order.
const int kOrderA[] = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 13, 1, 14, 15, 16, 17, 18, 3, 4, 7, 9, 11};
const int kOrderB[] = {13, 1, 14, 15, 16, 17, 18, 3, 4, 7, 9, 11};

struct TalkAbout {
  int32_t situation; // about oneself
  int32_t familyFirstId;
  bool orderA;
};
const TalkAbout kTalkAbout[] = {
    {1028, 100, true}, // happy: good for the character
    {1026, 0, true},   // sad: bad for the character
    {1012, 200, true}, // I am lucky: lucky for the character
    {1014, 300, true}, // I am unlucky: unlucky for the character
    {1096, 600, false}, // lucky for me: lucky for the character's opponent
    {1128, 500, false}, // unlucky for me
    {1063, 800, false}, // good result for me
    {1046, 700, false}, // bad result for me
};

template <size_t N> int PlaceIn(const int (&order)[N], int characterId) {
  const int *found = std::find(std::begin(order), std::end(order), characterId);
  return found == std::end(order) ? -1 : static_cast<int>(found - std::begin(order));
}
} // namespace

const char *CharacterNameKey(int characterId) {
  return characterId >= 0 && characterId < kCharacterCount ? kNameKeys[characterId] : nullptr;
}

int32_t CharacterCommand(int characterId) {
  return characterId >= 0 && characterId < kCharacterCount ? kCommands[characterId] : -1;
}

int CharacterOfCommand(int32_t command) {
  const int32_t *found = std::find(std::begin(kCommands), std::end(kCommands), command);
  return found == std::end(kCommands) ? -1 : static_cast<int>(found - std::begin(kCommands));
}

const CharacterRecord *CharacterTable() { return kCharacters; }

FaceRecord BuiltInFace(int faceIndex) {
  if (faceIndex < 0 || faceIndex >= kStandardFaceCount + kExtraFaceCount)
    return {0, 0, 0};
  return {kFirstFaceView + faceIndex, kFirstFaceView + faceIndex, 0};
}

int32_t CharacterToCharacterSituation(int32_t situation, int characterId) {
  for (const TalkAbout &entry : kTalkAbout) {
    if (entry.situation != situation)
      continue;
    int place = entry.orderA ? PlaceIn(kOrderA, characterId) : PlaceIn(kOrderB, characterId);
    return place < 0 ? -1 : entry.familyFirstId + place;
  }
  return -1;
}
