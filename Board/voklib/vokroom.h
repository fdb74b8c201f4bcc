// One screen. So far only what the shell's loop and event routing call; the room's
// script, menus and event routing to planes come with the rooms work.
#pragma once
#include "vokobject.h"

class vokEvent;

class vokRoom : public vokObject {
public:
  vokRoom();  // becomes the current room
  ~vokRoom() override; // deletes every plane but the main one; clears the current room
  virtual bool Init() { return true; }
  virtual void Doit();
  virtual void DoitWhileModal() {}
  virtual void HandleEvent(vokEvent *event);
};

extern vokRoom *gCurrentRoom;
