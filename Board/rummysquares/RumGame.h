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
  // The text a refused Submit shows for a move-check result.
  static std::string SubmitText(int result);
};
