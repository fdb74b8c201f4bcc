// Writes, lists, restores and deletes the signed-in person's saved games of the current
// game, through the open save and restore dialog (its list, typed name and picture). One
// per shell. Saved games lie in a folder named after the person's player file ("user7"),
// as "<game code><0 to 99>.sav".
#pragma once
#include "shell/savedgamefile.h"
#include "voklib/vokobject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class GameSaver : public vokObject {
public:
  static constexpr size_t kPathSize = 28; // a list entry's path, folder included

  GameSaver() = default;
  ~GameSaver() override;

  void GetFileName(char *out, size_t size, int number); // of the current room's game
  // Puts the person's folder (made when missing) and a backslash in front of path.
  bool GetFolder(char *path, size_t size);
  // The first number whose file does not exist at all; false when all 100 do.
  bool FindFreeFileName(char *path, size_t size);
  bool SaveAs();              // the save dialog's OK
  bool Write(bool overwrite); // the selected entry's file, or a free name
  void FillSeatRecords(std::vector<SavedGameSeat> &records);
  // Whether the bare file name belongs in the person's list; its given name when it does.
  bool ReadHeader(const char *fileName, char *name, size_t size);
  bool CheckHeader(SavedGame &header); // the selected file's header, for its picture
  bool RestoreSelected();
  bool Restore();
  void RestoreSeats(const std::vector<SavedGameSeat> &records);
  bool AnySeatPlayerGone(const std::vector<SavedGameSeat> &records);
  bool IsSeatPlayerGone(const SavedGameSeat &record);
  // Tells of the first person's file that is there but cannot be read; false when none is.
  bool TellUnreadableSeatPlayer(const std::vector<SavedGameSeat> &records);
  bool DeleteSelected();
  int GetPlayerCount() const { return playerCount_; }

private:
  // A new save under the first number that no file has; path is the free name found and
  // becomes the one taken.
  bool PlaceNewFile(char *path, size_t size, const std::vector<uint8_t> &bytes);
  int32_t playerCount_ = 1; // seats the last restore filled
};
