// The three calls the kit's shell makes into the program, kept out of the program's
// library so that they link after the kit that calls them.
#include "Palmtiles/forms/TilesProgram.h"
#include "handheld/kit/program_shell.h"

uint16_t StartApplication() { return tiles::StartTiles(); }

uint16_t StopApplication() {
  tiles::StopTiles();
  return 0;
}

bool DispatchEvent(kit::KitEvent *event) { return tiles::DispatchAppEvent(event); }
