// Dedudu Rudoz' flow: one step of the state's phase at a time — a round's deal and opening,
// judging the two picked tiles, removing a match, the end with its statistics and dialog,
// the next game — and the saved-game copy.
#pragma once
#include "voklib/vokobject.h"

#include <cstdint>

class Player;

class MJMemoryGame : public vokObject {
public:
  void Reset() { busy_ = false; }
  void NewGame();
  void HandleState();
  void UpdateStatistics();
  void GetSavedState(uint8_t *blob) const;
  bool RestoreSavedState(const uint8_t *blob); // false: damaged, nothing changed
  int GetPeekTicks() const;

  bool IsBusy() const { return busy_; }
  void SetBusy(bool busy) { busy_ = busy; }

  // The game's block of a player file (game 20), or null when the file has none: the
  // player file of this program keeps blocks for the registered games only.
  static uint8_t *SettingsOf(Player *player);
  static uint8_t *MainSettings();

private:
  bool busy_ = false;
};
