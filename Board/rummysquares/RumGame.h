// The turn driver: the deal, each seat's turn in order, the computer's pause and play, the
// person's Submit, Pass and Reset with their messages, the remarks, and the end of a game.
#pragma once
#include "voklib/vokobject.h"

#include <string>

class RumGame : public vokObject {
public:
  void Init() {}
  void NewGame();
  void Step();
  void PlayTurn(int seat);
  void Submit();
  void Pass();
  void Reset();
  void UpdateControls();
  void Deal();
  void RecordResult();
  void QueueComment(int situation);
  void QueueWinnerComment();
  // A restore starts its turn afresh: no remark is awaited any more.
  void ForgetRemark() { remarkAwaited_ = false, openSeat_ = -1; }
  // The seat to move is a person whose turn the step has not opened yet (its working board
  // is still the one before the last play); OpenTurn runs that step at once.
  bool IsTurnPending() const;
  void OpenTurn();
  // The text a refused Submit shows for a move-check result.
  static std::string SubmitText(int result);

private:
  // A character's remark is running and will cue the next step. The person's turn is already
  // open meanwhile, so that step must not reset what the person moved.
  bool remarkAwaited_ = false;
  // The person's seat whose turn the step has opened; -1 while it is anyone else's.
  int openSeat_ = -1;
};
