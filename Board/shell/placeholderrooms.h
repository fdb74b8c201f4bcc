// A stand-in for a shell screen that is not built yet (the line viewer): it shows its name
// and a way back to the main screen.
#pragma once
#include "shell/Room.h"

class PlaceholderScreenRoom : public Room {
public:
  explicit PlaceholderScreenRoom(const char *nameKey) : nameKey_(nameKey) {}
  bool Init() override;
  void ButtonPressed(int id) override;
  bool UsesGameMenuBar() override { return false; }
  bool HasMenuBar() override { return true; }

private:
  const char *nameKey_;
};

// What the stand-in rooms share, on the main plane: the title and the button back.
void AddPlaceholderPage(const char *title);
const int kPlaceholderBackButton = 1000; // to the main screen
