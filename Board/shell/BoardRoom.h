// The base of every game room: the table picture and the closing paragraph of the
// getting-started page.
#pragma once
#include "shell/Room.h"

class BoardRoom : public Room {
public:
  BoardRoom();
  ~BoardRoom() override = default;

  void FillGettingStarted(GettingStartedDialog *dialog) override;
};
