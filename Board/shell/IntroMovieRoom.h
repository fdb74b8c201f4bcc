// The intro movie (room 1001): the maker's logo movie, then the product's movie, each
// skipped by a press or a key, then the room that the setting "Room" names.
#pragma once
#include "shell/Room.h"
#include "voklib/vokscript.h"

class IntroMovieRoom : public Room {
public:
  IntroMovieRoom();
  ~IntroMovieRoom() override;
  bool Init() override;
  void HandleEvent(vokEvent *event) override;
  bool HasMenuBar() override { return false; }
};

class IntroMovieRoomScript : public vokScript {
public:
  void HandleState() override;
};
