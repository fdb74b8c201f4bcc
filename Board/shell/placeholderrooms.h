// Stand-ins for the shell screens that are not built yet. Each shows its name; the main
// screen offers every listed game and Quit, the others a way back to it. The intro movie
// ends at once and the exit screen quits at its first tick, as their real rooms do when
// their movie or farewell is over.
#pragma once
#include "Room.h"

class PlaceholderScreenRoom : public Room {
public:
  PlaceholderScreenRoom(int roomNumber, const char *nameKey);
  bool Init() override;
  void Doit() override;
  void ButtonPressed(int id) override;
  bool UsesGameMenuBar() override { return false; }
  bool HasMenuBar() override; // not on the intro movie, the credits and the exit screen
  int GetRoomNumber() const { return roomNumber_; }

private:
  void AddGameButtons();
  int roomNumber_;
  const char *nameKey_;
  bool moved_ = false;
};

// The label and the buttons the stand-in rooms share, on the main plane.
void AddPlaceholderTitle(const char *text);
void AddPlaceholderButton(int id, const char *label, int x, int y);
const int kPlaceholderBackButton = 1000; // to the main screen
