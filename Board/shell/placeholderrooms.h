// A stand-in for a shell screen that is not built yet (the line viewer): it shows its name
// and a way back to the main screen.
#pragma once
#include "Room.h"

class PlaceholderScreenRoom : public Room {
public:
  PlaceholderScreenRoom(int roomNumber, const char *nameKey);
  bool Init() override;
  void ButtonPressed(int id) override;
  bool UsesGameMenuBar() override { return false; }
  bool HasMenuBar() override { return true; }
  int GetRoomNumber() const { return roomNumber_; }

private:
  int roomNumber_;
  const char *nameKey_;
};

// The label and the buttons the stand-in rooms share, on the main plane.
void AddPlaceholderTitle(const char *text);
void AddPlaceholderButton(int id, const char *label, int x, int y);
const int kPlaceholderBackButton = 1000; // to the main screen
