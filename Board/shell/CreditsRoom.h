// The credits (room 1002): one tall picture rising over the room until a click or a key
// goes back to the main screen.
#pragma once
#include "shell/Room.h"
#include "voklib/vokscript.h"

class CreditsRoom : public Room {
public:
  CreditsRoom();
  ~CreditsRoom() override;
  bool Init() override;
  void HandleEvent(vokEvent *event) override;
  bool HasMenuBar() override { return false; }
};

class CreditsRoomScript : public vokScript {
public:
  void HandleState() override;
};
