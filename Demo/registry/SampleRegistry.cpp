/*
 * Fills the shell's sample slots at start-up, one descriptor for each sample and one for the
 * casino floor.
 */
#include "Demo/registry/SampleRegistry.h"
#include "Demo/DemoShell.h"
#include "Demo/anagrams/AnagramsRoomInterface.h"
#include "Demo/casinofloor/SlotsNavigationRoomInterface.h"
#include "Demo/hearts/HeartsRoomInterface.h"
#include "Demo/ravuro/RavuroZuzivRoomInterface.h"
#include "Demo/videopoker/VideoPokerRoomInterface.h"
#include "backgammon/BackgammonRoomInterface.h"

#include <new>

void InitSampleDescriptors() {
  // Runs before the slots are filled; after them it would delete the new descriptors.
  DeleteSampleDescriptors();
  // Without memory the nothrow form gives null, which is then what the slot is set to.
  SetSampleDescriptor(DemoShell::kAnagrams, new (std::nothrow) AnagramsRoomInterface);
  SetSampleDescriptor(DemoShell::kBackgammon, new (std::nothrow) BackgammonRoomInterface);
  SetSampleDescriptor(DemoShell::kHearts, new (std::nothrow) HeartsRoomInterface);
  SetSampleDescriptor(DemoShell::kRavuroZuziv, NewRavuroZuzivRoomInterface());
  SetSampleDescriptor(DemoShell::kVideoPoker, new (std::nothrow) VideoPokerRoomInterface);
  SetSampleDescriptor(DemoShell::kCasinoFloor, new (std::nothrow) SlotsNavigationRoomInterface);
}
