// The program's objects, one each for its life, and the operations the forms share.
#pragma once
#include "Palmtiles/dialogs/AboutBox.h"
#include "Palmtiles/display/BoardView.h"
#include "Palmtiles/dialogs/Credits.h"
#include "Palmtiles/forms/ProgramHost.h"
#include "common/Random.h"
#include "Palmtiles/dialogs/SoundPlayer.h"
#include "Palmtiles/rules/TilesBoard.h"
#include "Palmtiles/forms/TilesForm.h"
#include "Palmtiles/rules/TilesGame.h"

namespace tiles {
inline constexpr uint32_t kFormObjectEvent = 24576; // carries the form object that becomes current
inline constexpr uint16_t kMenuBar = 104, kDisabledMenuBar = 105;

struct TilesProgram {
  TilesProgram();
  Random random;
  SoundPlayer sounds;
  AboutBox about;
  Credits credits;
  ProgramHost host{*this};
  TilesGame game{random, host};
  TilesBoard board{game, host};
  BoardView view{game.Record()};
  TitleForm titleForm;
  BoardForm boardForm;
  TilesForm *currentForm = nullptr;
  kit::KitForm *activeKitForm = nullptr;
  bool inIdle = false; // the idle step does not run inside itself
};
TilesProgram &Program();

bool DispatchAppEvent(kit::KitEvent *event);
void SwitchToForm(TilesForm &form);
void RunEventLoop(); // a quarter of a second of window messages
void ApplyTileSetPalette();
void ShowSettings();
void ShowAbout();
uint16_t StartTiles(); // on window creation
void StopTiles();      // on window destruction
// The program's window procedure in front of the kit's: taps are never dropped, and the
// game palette is selected into the paint context.
void InstallTilesWindowProc(HWND window);
} // namespace tiles
