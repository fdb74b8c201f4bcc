// The base of every game room: the table picture and the closing paragraph of the
// getting-started page.
#pragma once
#include "shell/Room.h"

class BoardRoom : public Room {
public:
  BoardRoom();
  ~BoardRoom() override = default;

  void FillGettingStarted(GettingStartedDialog *dialog) override;

  // The room script's turn step (state 1) after this many ticks.
  void QueueTurnStep(int ticks);
  // A child script of the room script; the turn step follows when it ends.
  void RunChildScript(vokScript *script);
};
