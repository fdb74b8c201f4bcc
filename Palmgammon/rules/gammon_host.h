// What the game asks of the program around it: display, sound, dialogs and saving.
#pragma once
#include "Palmgammon/rules/packed_move.h"

namespace gammon {

// Dialog resources the game opens; answers follow each dialog's buttons.
enum GammonDialog : int {
  kDialogDoubleOffer = 109,        // Accept 0, Decline and Forfeit 1
  kDialogDoubleOfferRedouble = 110, // Accept 0, Decline 1, Redouble 2
  kDialogOpponentDeclined = 111,
  kDialogDoubleOnlyBeforeRoll = 112,
  kDialogOpponentOwnsCube = 113,
  kDialogDoublingDisabled = 114,
  kDialogConfirmDouble = 116,      // OK 0, Cancel 1
  kDialogMaximumDoubles = 117,
};

enum GammonSound : int { kSoundRoll = 106, kSoundDouble = 107, kSoundStone = 109 };

class GammonHost {
public:
  virtual ~GammonHost() = default;
  virtual void BoardRebuilt() {}
  virtual void DiceChanged() {}
  virtual void CubeChanged() {}
  virtual void RollButtonChanged(int /*frame*/) {}
  virtual void PipsChanged() {}
  virtual void SelectionChanged() {}
  // A single stone sent to its side's bar, before the moving stone sets off.
  virtual void StoneHit(int /*point*/, int /*side*/) {}
  // The board already shows the move; the display glides the stone along it.
  virtual void StoneMoved(const Move & /*move*/) {}
  // True while the last frame still drew moving sprites.
  virtual bool Animating() const { return false; }
  virtual void PlaySound(int /*id*/) {}
  virtual void Save() {}
  virtual int Alert(int /*dialog*/) { return 0; }
  virtual void ShowResult(int /*code*/) {}
};

} // namespace gammon
