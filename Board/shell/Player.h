// The occupant of one seat: nobody, a computer character or a person. A person's player
// is kept in a player file "user%d.log" in the working folder: the GameSettings, the
// product's block and one settings-and-statistics block per game.
#pragma once
#include "shell/GameSettings.h"
#include "voklib/vokobject.h"

#include <cstdint>
#include <vector>

class Character;
class vokPlane;

class Player : public vokObject {
public:
  Player();
  ~Player() override;
  virtual void ClearStatistics(int gameId); // -1: the current room; does not write the file
  virtual void ResetProductSettings() {}

  GameSettings *GetSettings() { return &settings_; }
  uint8_t *GetGameSettings(int gameId); // -1: the current room; null without blocks
  uint8_t *GetProductSettings() { return hasProductBlock_ ? productBlock_.data() : nullptr; }
  int GetSeat() const { return seat_; }
  int GetCharacterId() const { return characterId_; }
  int GetLink() const { return link_; }
  const char *GetFileName() const { return fileName_; }
  bool SetFileName(const char *fileName); // false, and unchanged, for a name that is no player file
  void ClearFileName() { fileName_[0] = '\0'; }
  void SetSeat(int seat) { seat_ = seat; }

  void Reset(int seat, uint32_t kind);
  void SetDefaultSettings();
  void SetDefaultGameSettings(int gameId);
  // Only a player file name (IsPlayerFileName) is opened. A part stored at another size
  // gets its defaults, and replaced game blocks are written back at once. A damaged file
  // (see playerfilelayout.h) is copied aside as "<name>.damaged", the person is told, and
  // only the parts that did not read cleanly get their defaults; one shorter than its
  // first size word is moved aside with a trace line and the read fails. Nothing is deleted.
  // The first kMaxPlayerFileBytes (1 MB) are read; what a longer file holds past them is not.
  bool Read(const char *fileName);
  // Why the last Read gave false: ERROR_FILE_NOT_FOUND for no file (or one too short to
  // hold anything), else the system's reason for a file that is there but cannot be read,
  // which is left as it is; 0 after a good read.
  uint32_t GetReadError() const { return readError_; }
  // Written whole to a temporary file beside it, then renamed over it: false and the old
  // file untouched when any step fails, and the person told once (savefailure.h).
  bool Write();
  // Written as a new person's file under the first free "user%d.log", taken so that no
  // other file is replaced; the player then has that file name. False when none is free or
  // the file could not be written (told as Write tells it).
  bool WriteNewFile();
  void CopyFrom(Player &other);
  bool ReleaseBlocks();

  // The seat's character (playercharacter.cpp). A computer player takes the character's
  // id and name; a person (id -1) gets a face character. Placed at the game room's seat.
  Character *GetCharacter() const { return character_; }
  void SetCharacterId(int characterId);
  void SetCharacter(int characterId, vokPlane *plane, bool plaqueShown, bool revengeAllowed);
  void DeleteCharacter();
  bool IsCharacterTalking() const;
  // The second line of the character's name plate (a score, say).
  void SetPlaqueText(const char *text);
  void SetPlaqueNumber(int number);
  // Flags by the character's place in the shell's list of computer characters.
  void SetPreferredCharacter(int characterId, bool preferred);
  bool IsPreferredCharacter(int characterId);

private:
  std::vector<uint8_t> EncodeFile() const;
  uint32_t readError_ = 0;
  int seat_ = 0;
  int characterId_ = -1;
  int link_ = -1;
  Character *character_ = nullptr; // owned
  char fileName_[16] = "";
  GameSettings settings_{};
  std::vector<uint8_t> productBlock_;
  bool hasProductBlock_ = false;
  std::vector<std::vector<uint8_t>> gameBlocks_; // empty: no blocks
};

// "user0.log" to "user99.log" or the demonstration's "guest.bin": a bare name in the
// working folder. Every other name, from a saved game or anywhere, is refused.
bool IsPlayerFileName(const char *name);
