#include "Demo/ravuro/RavuroBoardInterface.h"
#include "Demo/DemoShell.h"
#include "Demo/ravuro/RavuroBoardRoom.h"

#include <new>

namespace {
const PlaceholderGameData kRavuroZuziv = {DemoShell::kRavuroZuziv, "3014001", 3014000, "RavuroZuziv", 1, 2, 4};
} // namespace

RavuroBoardInterface::RavuroBoardInterface() : SampleStandInInterface(kRavuroZuziv) {}

Room *RavuroBoardInterface::CreateRoom() { return new RavuroBoardRoom; }

RoomInterface *NewRavuroBoardInterface() { return new (std::nothrow) RavuroBoardInterface; }
