/*
 * Supplies placeholder descriptors and rooms for samples. NewSampleStandIn wraps a table row in a
 * descriptor, whose CreateRoom makes a room under the descriptor's name. That room derives from
 * DemoRoom, which is what lets DemoShell::CreateRoom accept it.
 */
#include "Demo/SampleStandIns.h"
#include "Demo/DemoShell.h"
#include "shell/placeholderrooms.h"

#include <cstdio>
#include <new>

namespace {
const PlaceholderGameData kStandIns[] = {
    {DemoShell::kAnagrams, "3305001", 3305000, "Anagrams", 1, 1, 4},
    {DemoShell::kHearts, "3103001", 3103000, "Hearts", 4, 4, 4},
    {DemoShell::kRavuroZuziv, "3014001", 3014000, "RavuroZuziv", 1, 2, 4},
    {DemoShell::kVideoPoker, "3208001", 3208000, "VideoPoker", 1, 1, 4},
    {DemoShell::kCasinoFloor, "0", 3200500, "SlotsNavigation", 4, 4, 0},
};
} // namespace

RoomInterface *NewSampleStandIn(int index) {
  // Matched by game number, not by position: index 2 is the second row, while 1 and 5 have none.
  for (const PlaceholderGameData &data : kStandIns)
    if (data.gameId == index)
      return new (std::nothrow) SampleStandInInterface(data);
  return nullptr;
}

SampleStandInInterface::SampleStandInInterface(const PlaceholderGameData &data)
    : PlaceholderRoomInterface(data),
      gamesMenuEntry_{{data.baseNumber, data.nameKey, -1, 0}, {-1, "0", -1, 0}} {}

Room *SampleStandInInterface::CreateRoom() { return new SampleStandInRoom(GetName()); }

// The name is copied, so the room does not depend on the caller's string later.
SampleStandInRoom::SampleStandInRoom(const char *name) {
  std::snprintf(name_, sizeof name_, "%s", name ? name : "");
}

bool SampleStandInRoom::Init() {
  bool ok = DemoRoom::Init();
  char text[160];
  // The looked-up text serves as the format and takes the name as its one argument.
  std::snprintf(text, sizeof text, gShell->GetString("SID_SHELL_PLACEHOLDER_NOTBUILT_FORMAT"), name_);
  AddPlaceholderPage(text);
  return ok;
}

void SampleStandInRoom::ButtonPressed(int id) {
  if (id == kPlaceholderBackButton)
    gShell->NewRoom(1000);
  else
    DemoRoom::ButtonPressed(id);
}
