/*
 * Turns the events of the game form into calls on the game and the drawing engine. Opening the
 * form creates the offscreen buffer, then the board's sprites, then the first frame. After that an
 * idle event draws one frame and advances the turn by one step, unless a dialog is open or the
 * window has been left. Menu commands are looked up in a table of ids and functions.
 */
#include "Palmgammon/program/game_form.h"

#include "Palmgammon/rules/board_geometry.h"
#include "handheld/kit/draw_engine.h"
#include "Palmgammon/program/gammon_dialogs.h"
#include "handheld/kit/kit_system.h"
#include "Palmgammon/program/palmgammon_program.h"

namespace gammon {
namespace {

constexpr uint16_t kBoardBitmap = 1300;

void Save() { SavePreferences(Program().prefs); }

void EditTheSettings() {
  EditSettings(Program().prefs.settings);
  Save();
  Program().game.BuildBoardSprites(); // new colours show at once
}

// Answer 0 is OK; any other answer leaves the game running and nothing is saved.
void Resign() {
  if (ShowGameAlert(kDialogResign) != 0) return;
  Program().game.EndGame(kHumanLoses);
  Save();
}

void ResetStatistics() {
  if (ShowGameAlert(kDialogResetStatistics) != 0) return;
  Program().prefs.stats = {};
  Save();
}

struct Command {
  uint16_t id;
  void (*run)();
};
// Searched from the top by MenuCommand. In the double and undo entries the comma runs the game
// call first, so Save stores the position it leaves.
const Command kCommands[] = {
    {kCommandAbout, [] { Program().aboutForm.Open(); }},
    {kCommandNewGame, [] { ResetGame(Program(), false); }},
    {kCommandStatistics, [] { ShowStatistics(Program().prefs, kResultStatistics); }},
    {kCommandSettings, EditTheSettings},
    {kCommandResign, Resign},
    {kCommandDouble, [] { Program().game.RequestDouble(kHuman), Save(); }},
    {kCommandUndo, [] { Program().game.UndoMove(), Save(); }},
    {kCommandHelp, [] { ShowText(kHelpText); }},
    {kCommandCredits, [] { ShowText(kCreditsText); }},
    {kCommandResetStatistics, ResetStatistics},
};

} // namespace

void GameForm::Close() {
  AppForm::Close();
  kit::ReleaseOffscreenBuffer(kit::GetDrawEngine());
  Program().display.HideStones();
}

void GameForm::Idle() {
  // A dialog's own message loop still brings idle events; the game waits for its answer.
  if (suspended_ || ProgramDialogOpen()) return;
  kit::DrawFrame(kit::GetDrawEngine());
  Program().game.RunTurnStateMachine();
}

// A tap that a sprite takes never reaches TapBoard, so one tap cannot act twice.
bool GameForm::PenDown(const kit::KitEvent &event) {
  if (kit::TapSprites(kit::GetDrawEngine(), event.x, int16_t(event.y))) {
    Save();
    return true;
  }
  return Program().game.TapBoard(BoardIndexAt(event.x, event.y));
}

bool GameForm::MenuCommand(uint16_t command) {
  for (const Command &c : kCommands)
    if (c.id == command) {
      c.run();
      return true;
    }
  return false;
}

bool GameForm::HandleEvent(kit::KitEvent *event) {
  kit::DrawEngine &engine = kit::GetDrawEngine();
  switch (event->kind) {
  case kit::EVENT_PEN_DOWN:
    return PenDown(*event) || AppForm::HandleEvent(event);
  case kit::EVENT_WINDOW_ENTER:
    // An enter event for a window other than the current one does not wake the idle steps.
    if (event->Long(12) == kit::GetCurrentWindowValue()) {
      engine.fullRedraw = true;
      suspended_ = false;
    }
    break;
  case kit::EVENT_WINDOW_EXIT:
    Save();
    if (event->Long(16) == kit::GetCurrentWindowValue()) suspended_ = true;
    break;
  case kit::EVENT_MENU:
    return MenuCommand(event->MenuCommand());
  case kit::EVENT_FORM_OPEN:
    kit::SetMenuBar(form_, kGameMenuBar);
    kit::CreateOffscreenBuffer(engine, kBoardBitmap);
    Program().game.BuildBoardSprites();
    kit::DrawFrame(engine);
    return true;
  case kit::EVENT_FORM_UPDATE:
    Save();
    engine.fullRedraw = true;
    kit::DrawFrame(engine);
    break;
  // Handled here so that AppForm does not see the event; AppHandleEvent calls Close right after
  // this returns.
  case kit::EVENT_FORM_CLOSE:
    return true; // erasing the form is the kit's stub
  default:
    break;
  }
  return AppForm::HandleEvent(event);
}

} // namespace gammon
