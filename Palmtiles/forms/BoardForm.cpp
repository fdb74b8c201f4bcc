/*
 * Turns kit events into play on the board. Each idle step runs a display frame and then the
 * board's tick, unless the window is inactive or the dead-end question is up. A menu command first
 * closes the statistics, about box or credits and is then looked up in a table of actions. Taps go
 * to the credits, the sprites or the board, in that order.
 */
#include "Palmtiles/dialogs/TilesDialogs.h"
#include "Palmtiles/display/TilesEngine.h"
#include "Palmtiles/forms/TilesProgram.h"
#include "win32/time.h"

namespace tiles {
namespace {
constexpr uint32_t kTickMilliseconds = 50;
constexpr uint16_t kResetAlert = 108;

enum MenuCommand : uint16_t {
  kChangeLayout = 40004, kSettings = 40005, kReplay = 40006, kResetStatistics = 40007, kNewGame = 40013,
  kStatistics = 40014, kHelp = 40018, kAbout = 40019, kCredits = 40020,
};

void DrawFrame() { DrawTilesFrame(kit::GetDrawEngine(), true); }

void ResetStatistics() {
  TilesProgram &p = Program();
  if (kit::ShowAlert(kResetAlert) != 0)
    return;
  // An open statistics page still shows the old figures after the reset, so it is shown again.
  p.game.ResetStatistics();
  if (p.game.Record().gameState == kStateStatistics)
    p.board.ShowGameStatistics();
}

struct MenuAction {
  uint16_t command;
  void (*run)();
};
// The actions are plain function pointers, so the lambdas capture nothing and reach their objects
// through Program().
const MenuAction kMenuActions[] = {
    {kChangeLayout, [] { Program().board.ShowLayoutChooser(); }},
    {kSettings, ShowSettings},
    {kReplay, [] { Program().board.ReplayGame(); }},
    {kResetStatistics, ResetStatistics},
    {kNewGame, [] { Program().board.StartNewGame(false); }},
    {kStatistics, [] {
       // The state records that the page is open, which is how HandleMenu knows to hide it before
       // the next command.
       Program().game.SetGameState(kStateStatistics);
       Program().board.ShowGameStatistics();
     }},
    {kHelp, ShowHelp},
    {kAbout, [] {
       Program().game.SetGameState(kStateAbout);
       ShowAbout();
       DrawFrame();
     }},
    {kCredits, [] {
       Program().credits.Advance();
       DrawFrame();
     }},
};
} // namespace

void BoardForm::Idle() {
  TilesProgram &p = Program();
  if (inactive_ || p.host.DeadEndShown())
    return; // no ticks while the window is inactive or the dead-end question is up
  nextTickAt_ = GetTickCount() + kTickMilliseconds;
  // Cleared before the frame and the tick, so a picture that the tick changes sets it again and
  // the request lasts until the next idle step.
  p.board.redrawPending = false;
  // In other states the frame sorts and animates without drawing. The statistics text is written
  // straight on the display and would be painted over by a drawing frame.
  DrawTilesFrame(kit::GetDrawEngine(), p.game.Record().gameState == kStatePlaying);
  p.board.BoardTick();
}

void BoardForm::Close() {
  kit::ReleaseOffscreenBuffer(kit::GetDrawEngine());
  Program().view.Hide();
}

bool BoardForm::HandleMenu(uint16_t command) {
  TilesProgram &p = Program();
  uint8_t state = p.game.Record().gameState;
  // The overlay goes before the command runs, so choosing statistics while they are open hides
  // them, returns to kStatePlaying and then opens them afresh.
  if (state == kStateStatistics || state == kStateAbout) {
    p.host.HideStatisticsAndAbout();
    DrawFrame();
    p.game.SetGameState(kStatePlaying);
  }
  if (p.credits.Shown()) {
    p.credits.Close();
    DrawFrame();
  }
  for (const MenuAction &action : kMenuActions)
    if (action.command == command) {
      action.run();
      return true;
    }
  return false;
}

bool BoardForm::HandleEvent(kit::KitEvent *event) {
  TilesProgram &p = Program();
  switch (event->kind) {
  case kit::EVENT_FORM_OPEN:
    p.view.DrawBackground();
    kit::SetMenuBar(kit::GetActiveForm(), kMenuBar);
    return true;
  case kit::EVENT_FORM_UPDATE:
    // The whole buffer is copied by the next frame that draws; false leaves the event to the kit
    // as well.
    kit::GetDrawEngine().fullRedraw = true;
    return false;
  case kit::EVENT_FORM_CLOSE:
    return true;
  case kit::EVENT_WINDOW_ENTER:
    kit::GetDrawEngine().fullRedraw = true;
    inactive_ = false;
    return false;
  case kit::EVENT_WINDOW_EXIT:
    inactive_ = true;
    return false;
  case kit::EVENT_PEN_DOWN:
    // Shown credits take the tap themselves, so it cannot also press a button or choose a tile
    // beneath them.
    if (p.credits.Shown()) {
      p.credits.Advance();
      DrawFrame();
    } else if (!kit::TapSprites(kit::GetDrawEngine(), event->x, int16_t(event->y))) {
      p.board.BoardPenDown(event->x, event->y);
    }
    return true;
  case kit::EVENT_MENU:
    return HandleMenu(event->MenuCommand());
  default:
    return false;
  }
}
} // namespace tiles
