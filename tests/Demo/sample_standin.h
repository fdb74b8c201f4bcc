// A sample made of a few numbers for the sample-room tests: a descriptor on the placeholder
// base whose room is a plain sample room that leads back to the main screen.
#pragma once
#include "Demo/DemoRoom.h"
#include "shell/Shell.h"
#include "tests/testshell/standingame.h"
#include "shell/placeholderrooms.h"

#include <cstdio>

class SampleStandInRoom : public DemoRoom {
public:
  explicit SampleStandInRoom(const char *name) { std::snprintf(name_, sizeof name_, "%s", name ? name : ""); }
  bool Init() override {
    bool ok = DemoRoom::Init();
    char text[160];
    std::snprintf(text, sizeof text, "%s (a stand-in of the tests)", name_);
    AddPlaceholderPage(text);
    return ok;
  }
  void ButtonPressed(int id) override {
    if (id == kPlaceholderBackButton)
      gShell->NewRoom(1000);
    else
      DemoRoom::ButtonPressed(id);
  }
  bool IsGameOver() override { return true; }

private:
  char name_[PlaceholderRoomInterface::kGameNameSize];
};

class SampleStandInInterface : public PlaceholderRoomInterface {
public:
  explicit SampleStandInInterface(const PlaceholderGameData &data)
      : PlaceholderRoomInterface(data), gamesMenuEntry_{{data.baseNumber, data.nameKey, -1, 0}, {-1, "0", -1, 0}} {}
  Room *CreateRoom() override { return new SampleStandInRoom(GetName()); }
  // The sample under its name (index 0 is a sample here, not the demonstration).
  const MenuItemRecord *GetMenuItems() override { return gamesMenuEntry_; }

private:
  MenuItemRecord gamesMenuEntry_[2];
};
