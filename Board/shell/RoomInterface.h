// The descriptor through which the shell knows a game without knowing its code. One
// instance per registered game lives in the game registry for the whole run.
#pragma once
#include "shell/shelltypes.h"
#include "voklib/vokobject.h"

class Room;
class StatisticsDialog;
class Player;

class RoomInterface : public vokObject {
public:
  ~RoomInterface() override = default;
  virtual Room *CreateRoom() = 0;
  virtual const char *GetName() = 0;
  virtual bool CopyName(char *buffer) = 0;
  virtual int32_t GetStringResource() { return -1; }
  virtual const char *GetShortName() = 0;
  virtual const char *const *GetResourceFolders() = 0; // ends at null
  virtual const char *const *GetPrfFileNames() = 0;    // ends at null or ""
  virtual int32_t GetDefaultPlayers() = 0;
  virtual int32_t GetMaxPlayers() = 0;
  virtual bool GetPlayerCounts(PlayerCounts *counts, int32_t value) = 0; // all but `wanted`
  virtual int32_t GetSettingsSize() = 0;
  virtual bool SetDefaultSettings(uint8_t *block) = 0;
  virtual bool ApplySavedSettings(const uint8_t *block) = 0;
  // Whether a saved game's block holds only options the game could have written; a restore
  // refuses one that does not before anything changes.
  virtual bool AreSavedSettingsSound(const uint8_t * /*block*/) { return true; }
  virtual bool ClearStatistics(uint8_t *block) = 0;
  virtual bool IsNotStartable() = 0;
  virtual bool IsListed() { return true; }
  virtual bool HasStatistics() { return IsListed(); }
  virtual bool FillStatistics(StatisticsDialog *dialog, Player *player) = 0;
  virtual bool LayoutStatistics(StatisticsDialog *dialog) = 0;
  virtual bool ShowStatisticsFor(int32_t baseNumber) = 0;
  virtual bool StatisticsCheckBoxChanged(int32_t controlId) = 0;
  virtual bool StatisticsSpinBoxChanged(int32_t controlId) = 0;
  virtual const int32_t *GetLegendViews() { return nullptr; } // up to 10, ends at 0
  virtual const MenuItemRecord *GetMenuItems() = 0;
  virtual MenuBarEntry *GetMenuItem(int32_t menuId) = 0;
  virtual const MenuDefinition *GetMenuDefinitions() = 0;
  virtual const MenuItemRecord *GetGameMenuItems() = 0;
  virtual bool HandleMenuCommand(int32_t command, int32_t menuId) = 0;
  virtual int32_t GetCardFront() { return 0; }
  virtual bool PrepareStart(int32_t /*gameId*/, int32_t /*startOption*/) { return true; }
  virtual int32_t GetSeatRolloverIndex() { return -1; }
  // The sampler's questions: whether the game plays in this program, and whether its tutor
  // offers the option check box.
  virtual bool IsPlayableHere() { return true; }
  virtual bool HasTutorialOption() { return false; }
  // The sampler's older descriptors have one more query after PrepareStart; nothing in the
  // shell asks it, and a descriptor that is asked answers it.
  virtual int32_t QueryAfterStart(int32_t value);

  // What the shell asks, in the program's form: the sampler's older descriptors have no
  // statistics query (a listed game has statistics), no legend and no seat rollover index.
  bool OffersStatistics();
  const int32_t *LegendViewsOfForm();
  int32_t SeatRolloverIndexOfForm();

  static const int kNameSize = 64; // a game name's buffer

protected:
  // GetName into a buffer of kNameSize bytes; false without a buffer.
  bool CopyNameInto(char *buffer);
  // The shell's text of a key, or the key itself while there is no shell.
  static const char *ShellText(const char *key);
  // A game of two seats: one or more people, at most one computer.
  static bool FillTwoSeatCounts(PlayerCounts *counts, int32_t maxHumans = 2);
  // The seats a game allows, all of PlayerCounts but `wanted`.
  struct SeatLimits {
    int32_t minPlayers, maxPlayers, minHumans, maxHumans, minComputers, maxComputers;
  };
  static bool FillSeatCounts(PlayerCounts *counts, const SeatLimits &limits);
  // A game's block written by its own writer; false without a block.
  static bool WriteBlock(uint8_t *block, void (*write)(uint8_t *block));
  // The statistics dialog's page of gameId when the asked base number is the game's own;
  // false for another game's.
  static bool ShowStatisticsPage(int32_t asked, int32_t baseNumber, int32_t gameId);
  // A saved block's options copied into the main player's block of the game; false without
  // either block.
  static bool CopyToMainPlayer(int32_t gameId, const uint8_t *block, void (*copy)(const uint8_t *from, uint8_t *to));
  // A block's options are sound when the game's copy of them, which reads each option into
  // its range, changes no byte of the block copied onto itself.
  bool OptionsStandAsRead(const uint8_t *block, void (*copy)(const uint8_t *from, uint8_t *to));
};

// The menu-bar entry of a game's own menu (base + 1), made from the shell's button view
// and width on first use and kept, as every descriptor's GetMenuItem gives it.
class GameMenuButton {
public:
  MenuBarEntry *Get(int32_t baseNumber, int32_t menuId);

private:
  MenuBarEntry entry_{};
  bool made_ = false;
};
