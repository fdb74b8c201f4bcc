// The shell's fixed tables of the characters: display-name keys, seat-menu commands,
// picture records, the built-in faces of people and the situations in which another
// character talks about one.
#pragma once
#include <cstdint>

const int kCharacterCount = 33; // ids 0 to 32

// One record of the character table, looked up by id; the table ends with id -1.
struct CharacterRecord {
  int32_t id;
  int32_t mirrored; // 1: a mirrored picture at base view + 1 for the right-hand side
  int32_t baseView;
};

// A built-in face of a person.
struct FaceRecord {
  int32_t leftView, rightView;
  int32_t unused;
};

const int kStandardFaceCount = 53, kExtraFaceCount = 37;

// "SID_SHELL_" and the character's name in capitals; null outside 0 to 32.
const char *CharacterNameKey(int characterId);
// The seat-menu command of a character, -1 outside 0 to 32; and back, -1 when none.
int32_t CharacterCommand(int characterId);
int CharacterOfCommand(int32_t command);
const CharacterRecord *CharacterTable(); // ends with id -1
// Standard faces 0 to 52, then the extra ones; three zeros for any other index.
FaceRecord BuiltInFace(int faceIndex);
// The situation in which another character talks about this one, for the eight general
// situations about oneself; -1 for any other situation or a character without one.
int32_t CharacterToCharacterSituation(int32_t situation, int characterId);
