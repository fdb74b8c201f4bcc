// The exit screen (room 1100): a goodbye picture for a few seconds, shorter at a press or
// a key, then the program ends.
#pragma once
#include "shell/Room.h"
#include "voklib/vokscript.h"

class ExitScreenRoom : public Room {
public:
  ExitScreenRoom();
  ~ExitScreenRoom() override;
  bool Init() override;
  void HandleEvent(vokEvent *event) override;
  bool HasMenuBar() override { return false; }
};

class ExitScreenRoomScript : public vokScript {
public:
  void HandleState() override;
};
