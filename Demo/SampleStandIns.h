// The samples that are not built yet: each index has a descriptor whose room is a sample
// room that says so and leads back to the main screen.
#pragma once
#include "Demo/DemoRoom.h"
#include "shell/placeholdergame.h"

class SampleStandInInterface : public PlaceholderRoomInterface {
public:
  explicit SampleStandInInterface(const PlaceholderGameData &data);
  Room *CreateRoom() override;
  // The sample under its name (index 0 is a sample here, not the demonstration).
  const MenuItemRecord *GetMenuItems() override { return gamesMenuEntry_; }

private:
  MenuItemRecord gamesMenuEntry_[2];
};

class SampleStandInRoom : public DemoRoom {
public:
  explicit SampleStandInRoom(const char *name);
  bool Init() override;
  void ButtonPressed(int id) override;
  bool IsGameOver() override { return true; }

private:
  char name_[PlaceholderRoomInterface::kGameNameSize];
};

// The stand-in descriptor of a sample index (0, 2, 3, 4 or 6); null for any other.
RoomInterface *NewSampleStandIn(int index);
