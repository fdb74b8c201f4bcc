// Reroror Ezoza's flow: one step of the game's mode at a time — dealing, looking for moves,
// running the removal and drop scripts, the end with statistics and dialogs — and the undo
// and the saved-game copy.
#pragma once
#include "voklib/vokobject.h"

#include <cstdint>

class MJGravityGame : public vokObject {
public:
  void Reset() { busy_ = false, replaySame_ = false; }
  void HandleState();
  void NewGame();
  void Undo();
  void EnableUndoIfPossible();
  void DisableUndo();
  void UpdateStatistics();
  void GetSavedState(uint8_t *blob) const;
  bool RestoreSavedState(const uint8_t *blob); // false: damaged, nothing changed

  bool IsBusy() const { return busy_; }
  void SetBusy(bool busy) { busy_ = busy; }
  void SetReplaySame(bool same) { replaySame_ = same; }

private:
  bool busy_ = false, replaySame_ = false;
};
