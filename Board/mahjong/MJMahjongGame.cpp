/*
 * Drives the classic game through phases held in the shared state: 0 picks a layout, 1 deals, 2
 * waits for a move, 3 finishes a removal, 4 tests for the end, 5 shows the score and 6 ends the
 * game. Most steps set the next phase and wake the room's script to carry on. Clicks enter by
 * TileClicked, and a match goes to the display's RemovePair, which sets phase 3. Timed games use
 * the panels' clocks, untimed ones the span since startTicks_, which is also what a save stores.
 */
#include "mahjong/MJMahjongGame.h"
#include "mahjong/LoadLayoutDialog.h"
#include "mahjong/MJMahjongDisplay.h"
#include "mahjong/MJMahjongPlayerDisplay.h"
#include "mahjong/MJMahjongReplayDialog.h"
#include "mahjong/MJMahjongScoreDialog.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MahjongRules.h"
#include "mahjong/rules/MahjongTilesSettings.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"
#include "win32/msgbox.h"
#include "common/SaturatingAdd.h"

#include <span>

namespace {
const int kFindMatch = 3005002, kRemovePair = 3005003, kUndo = 3005004, kGameId = 10;
const int kScorePicture = 3000268, kReplayPicture = 3000242;

MJMahjongState *State() { return gMahjong.classicState; }
MJMahjongDisplay *Display() { return gMahjong.classicDisplay; }
MahjongRoom *FamilyRoom() { return gMahjong.room; }
Shell *TheShell() { return GetProductShell(); }
const char *Text(const char *key) { return TheShell() ? TheShell()->GetString(key) : key; }

void Wake(int ticks) {
  if (FamilyRoom())
    FamilyRoom()->WakeScript(ticks);
}

void PlaySound(int number) {
  if (TheShell())
    TheShell()->PlaySound(number, nullptr, 0, -1, -1, 0);
}

int SetSound(int egyptian, int otherwise) { return State() && State()->GetTileSet() == 1 ? egyptian : otherwise; }

// Takes the pointer by reference so that the owner's copy becomes null. A dialog still on screen
// is kept, and callers read a pointer left over as a sign that it is open.
template <class Dialog> void DisposeIfHidden(Dialog *&dialog) {
  if (dialog && !dialog->IsShown()) {
    delete dialog;
    dialog = nullptr;
  }
}
} // namespace

MJMahjongGame::~MJMahjongGame() {
  for (vokPlane *dialog : {static_cast<vokPlane *>(scoreDialog_), static_cast<vokPlane *>(replayDialog_)})
    if (dialog) {
      // Dialogs still on screen are closed here too, which DisposeIfHidden would not do.
      dialog->Hide();
      delete dialog;
    }
  scoreDialog_ = nullptr;
  replayDialog_ = nullptr;
}

void MJMahjongGame::EnableHintCommands() {
  if (!FamilyRoom() || !State())
    return;
  // Hints and pair removal by command are for one player; with two they are turned off.
  const bool solo = State()->GetNumPlayers() == 1;
  FamilyRoom()->EnableMenuItem(kFindMatch, solo);
  FamilyRoom()->EnableMenuItem(kRemovePair, solo);
}

// The start may be negative after a load, so it is widened to 64 bits before its sign is changed.
int MJMahjongGame::PlayTicks() const { return SaturatingAdd(ShellTicks(), -static_cast<int64_t>(startTicks_)); }

void MJMahjongGame::DoPhase() {
  MJMahjongState *s = State();
  MJMahjongDisplay *d = Display();
  if (!s || !d)
    return;
  switch (s->GetGamePhase()) {
  case 0:
    ShowLoadLayoutDialog();
    break;
  case 1:
    StartGame(replay_);
    // The replay request holds for one deal; the next pass through this phase deals anew.
    replay_ = false;
    // StartGame sets phase 5 when the deal has no pair, and that must not be overwritten with the
    // waiting phase.
    if (s->GetGamePhase() != 5)
      s->SetGamePhase(2);
    Wake(0);
    break;
  case 2:
    // Outside automatic play this phase does nothing and the game waits for clicks. In automatic
    // play the hint selects a pair and the removal takes it, which leads to phase 3.
    if (gMahjong.autoPlay) {
      FindMatch();
      d->RemoveSelectedPair();
      if (!d->IsBusy()) // nothing could be taken: look again at the end tests
        s->SetGamePhase(4), Wake(0);
    }
    break;
  case 3:
    // Must come before the refresh, because it clears the selections and the busy mark.
    d->EndPairRemoval();
    d->Refresh(); // the removal turned Undo off while its effect played
    s->SetGamePhase(4);
    Wake(0);
    break;
  case 4:
    EndTests();
    break;
  case 5:
    // Set before the dialog opens, so that the next pass goes on to EndGame instead of showing the
    // score again.
    s->SetGamePhase(6);
    if (gMahjong.autoPlay)
      Wake(0);
    else
      ShowScoreDialog(true);
    break;
  case 6:
    EndGame();
    break;
  default:
    ReportAssert("false", "mahjong", __LINE__);
    break;
  }
}

void MJMahjongGame::NewGame() {
  MJMahjongState *s = State();
  if (!s)
    return;
  s->SetGamePhase(0);
  // EndTests gives the win animation only when this count is zero, so it must not carry over from
  // the last game.
  s->SetReshuffles(0);
  openedByNewGame_ = true;
  Wake(0);
}

void MJMahjongGame::StartGame(bool replay) {
  MJMahjongState *s = State();
  MJMahjongDisplay *d = Display();
  MahjongRoom *room = FamilyRoom();
  if (!s || !d || !room)
    return;
  room->DisableMenuItem(kUndo);
  EnableHintCommands();
  // Ends a removal still playing from the game before, whose actors would otherwise stay held as
  // the matched pair.
  d->StopAnimations();
  s->BeginGame(replay);
  if (!replay)
    MahjongRules::DealLayout(*s);
  if (MahjongRules::AnyMatchAvailable(*s)) {
    PlaySound(SetSound(3101, 3041));
    s->SetCurrentPlayer(0);
    // NextTurn advances only when the board is not fresh, so on a fresh one player 0 begins.
    NextTurn();
    d->Refresh();
    if (s->UseTimer()) {
      for (int seat = 0; seat < s->GetNumPlayers(); ++seat)
        if (MJMahjongPlayerDisplay *panel = d->GetPanel(seat)) {
          panel->SetPairs(0);
          panel->ResetClock();
          panel->Show();
          panel->ShowTimeLeft();
        }
      if (!gMahjong.autoPlay)
        ShowMessageBox(Text("SID_MAHJONG_TIMEDGAME"), Text("SID_MAHJONG_MAHJONGTILES"), MB_OK);
      // Comes after NextTurn, which would otherwise have passed the turn on before the first move.
      // From here each finished move changes the player.
      s->SetFresh(false);
    } else {
      startTicks_ = ShellTicks();
    }
  } else {
    startTicks_ = ShellTicks(); // a deal without a pair still ends with the time it took
    PlaySound(SetSound(3100, 3020));
    s->SetGamePhase(5);
    Wake(0);
  }
}

void MJMahjongGame::TileClicked(int tile) {
  if (State() && MahjongRules::IsTileFree(*State(), tile))
    SelectTile(tile);
}

// Handles a click by what is already selected: the first tile is marked, the same tile again is
// unmarked, a match is removed, and any other tile becomes the new first choice.
void MJMahjongGame::SelectTile(int tile) {
  MJMahjongState *s = State();
  MJMahjongDisplay *d = Display();
  if (!s || !d || d->IsBusy())
    return;
  const int s0 = s->GetSelection(0), s1 = s->GetSelection(1);
  if (s0 < 0) {
    s->SetSelection(tile, 0);
    d->Refresh();
  } else if (s1 < 0) {
    if (tile == s0) {
      s->SetSelection(-1, 0);
      d->Refresh();
    } else if (!MahjongRules::IsMatch(*s, tile, s0)) {
      DebugPrintf("   No match.  Try again...\n");
      s->SetSelection(tile, 0);
      d->Refresh();
    } else {
      s->SetFresh(false);
      DebugPrintf("   Match found!  Removing tiles...\n");
      // The pair is passed directly; the second selection is never stored in the state on this
      // path.
      d->RemovePair(tile, s0);
      d->HideMarker(0);
      d->HideMarker(1);
    }
  } else {
    // Two tiles are already selected, as a hint leaves them, so the click starts over with this
    // tile alone.
    s->SetSelection(tile, 0);
    s->SetSelection(-1, 1);
    d->ForgetMatchedPair();
    d->Refresh();
  }
}

void MJMahjongGame::FindMatch() {
  MJMahjongState *s = State();
  MJMahjongDisplay *d = Display();
  if (!s || !d || d->IsBusy())
    return;
  // The hint is counted before the search, so it costs the win animation even when no pair turns
  // up.
  s->AddHint();
  DebugPrintf(" Computer Finding match. numCheats = %i.\n", s->GetHintsUsed());
  // The first call fails after the last pair and leaves the selections empty, so the second begins
  // again at the first pair. Without any pair both fail.
  if (!d->ShowNextMatch())
    d->ShowNextMatch();
}

void MJMahjongGame::NextTurn() {
  MJMahjongState *s = State();
  MJMahjongDisplay *d = Display();
  if (!s || !d)
    return;
  if (!s->IsFresh())
    s->AdvancePlayer();
  if (!s->UseTimer())
    return;
  for (int seat = 0; seat < s->GetNumPlayers(); ++seat)
    if (MJMahjongPlayerDisplay *panel = d->GetPanel(seat)) {
      // Both clocks are reset on each turn, and only the current player's is left running.
      panel->ResetClock();
      panel->SetClockStopped(seat != s->GetCurrentPlayer());
    }
}

void MJMahjongGame::EndTests() {
  MJMahjongState *s = State();
  MahjongRoom *room = FamilyRoom();
  if (!s || !room)
    return;
  // The empty board is tested first, since it has no match either and would otherwise end as a
  // lost game.
  if (s->CountTilesRemaining() == 0) {
    // The animation is for one player who used no hints and no reshuffles; undos do not count
    // against it.
    if (s->GetNumPlayers() == 1 && s->GetHintsUsed() == 0 && s->GetReshuffles() == 0) {
      s->SetGamePhase(5);
      if (vokScript *script = room->GetScript()) {
        script->QueueState(1, -1);
        room->StartWinAnimation(script, 0, -1);
      }
      return;
    }
    PlaySound(gFramework.fullCopy ? 5003 : 3008);
    s->SetGamePhase(5);
    Wake(0);
    return;
  }
  // A timed game also ends here once all players are out, even if matches remain.
  if (!MahjongRules::AnyMatchAvailable(*s) || (s->UseTimer() && s->AllPlayersOut())) {
    PlaySound(SetSound(3100, 3020));
    s->SetGamePhase(5);
    Wake(0);
    return;
  }
  NextTurn();
  s->SetGamePhase(2);
  Wake(0);
}

void MJMahjongGame::UndoLastMove() {
  MJMahjongState *s = State();
  MJMahjongDisplay *d = Display();
  if (!s || !d || s->IsFresh() || d->IsBusy())
    return;
  if (!MahjongRules::UndoPair(*s)) {
    ShowMessageBox(Text("SID_MAHJONG_NOUNDOS"), Text("SID_MAHJONG_MAHJONGTILES"), MB_OK);
    return;
  }
  MJPlayerRecord &p = s->Player(-1);
  CountUp(p.undos);
  // The pair comes off the player's count, but the undo stays on record.
  p.pairs -= 1;
  DebugPrintf("   Undoing last move.  numUndos = %i.\n", p.undos);
  d->Refresh();
}

void MJMahjongGame::ReshuffleRemaining() {
  MJMahjongState *s = State();
  if (!s || !MahjongRules::ReshuffleRemaining(*s))
    return;
  PlaySound(SetSound(3101, 3041));
  if (FamilyRoom())
    FamilyRoom()->DisableMenuItem(kUndo);
}

void MJMahjongGame::RecordStatistics() {
  MJMahjongState *s = State();
  Shell *shell = TheShell();
  if (!s || !shell)
    return;
  if (s->GetNumPlayers() == 1) {
    Player *player = shell->GetSeatPlayer(0);
    uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
    if (!block)
      return;
    MahjongTilesSettings st = ReadMahjongSettings(block);
    CountMahjongSoloGame(st, s->Player(0).pairs, s->IsWon());
    WriteMahjongSettings(st, block);
    player->Write();
    return;
  }
  const int winner = s->GetWinner();
  if (!Display() || !Display()->GetPanel(1))
    ReportAssert("mjMahjongDisplay->player[1]", "mahjong", __LINE__);
  for (int seat = 0; seat < 2; ++seat) {
    Player *player = shell->GetSeatPlayer(seat);
    uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
    // A seat without a player or settings is skipped, and the other seat is still counted.
    if (!block)
      continue;
    MahjongTilesSettings st = ReadMahjongSettings(block);
    // With winner 1, seat 0 passes false and false, seat 1 true and false; with winner -1 both
    // seats pass false and true.
    CountMahjongChallengeGame(st, winner == seat, winner == -1);
    WriteMahjongSettings(st, block);
    player->Write();
  }
}

void MJMahjongGame::EndGame() {
  MJMahjongState *s = State();
  if (!s)
    return;
  const MJPlayerRecord &one = s->Player(0);
  DebugPrintf("Player One has %i matches", one.pairs);
  if (s->UseTimer())
    DebugPrintf(" in %i minutes, %i seconds.\n\n", one.timeUsed / 60, one.timeUsed % 60);
  else
    DebugPrintf(".\n\n");
  DebugPrintf("iNumUndos = %i and numCheats = %i.\n", one.undos, s->GetHintsUsed());
  if (s->GetNumPlayers() == 2) {
    const MJPlayerRecord &two = s->Player(1);
    DebugPrintf("Player Two has %i matches in %i minutes, %i seconds.\n", two.pairs, two.timeUsed / 60,
                two.timeUsed % 60);
  }
  if (gMahjong.autoPlay) {
    DebugPrintf(">> Done with this game.  AutoPlay starting over.\n");
    replay_ = false;
    // Phase 1 deals again straight away, without the layout dialog that phase 0 opens.
    s->SetGamePhase(1);
    Wake(0);
    return;
  }
  // This phase can run again while the dialog exists, and must not create a second one.
  if (!replayDialog_) {
    replayDialog_ = new MJMahjongReplayDialog;
    replayDialog_->SetPicture(kReplayPicture, 0);
    replayDialog_->CreateControls();
    replayDialog_->Center(0, 0);
    replayDialog_->Show();
  }
}

void MJMahjongGame::ShowScoreDialog(bool continueAfter) {
  // A closed dialog is replaced so that the new one gets this call's flag; one still open stays
  // with the flag it had.
  DisposeIfHidden(scoreDialog_);
  if (scoreDialog_)
    return;
  scoreDialog_ = new MJMahjongScoreDialog(continueAfter);
  scoreDialog_->SetPicture(kScorePicture, 0);
  scoreDialog_->CreateControls();
  scoreDialog_->Center(0, 0);
  scoreDialog_->Show();
}

void MJMahjongGame::DisposeHiddenDialogs() {
  DisposeLoadDialogIfHidden();
  DisposeIfHidden(scoreDialog_);
  DisposeIfHidden(replayDialog_);
}

void MJMahjongGame::GetSavedState(uint8_t *blob) {
  MJMahjongState *s = State();
  if (!s || !blob)
    return;
  if (!s->UseTimer())
    s->SetElapsedTicks(PlayTicks());
  s->Save(blob);
}

bool MJMahjongGame::SetSavedState(const uint8_t *blob) {
  MJMahjongState *s = State();
  MJMahjongDisplay *d = Display();
  // The blob must hold kMahjongSaveSize bytes. It is checked before anything changes, so a refused
  // one leaves the running game as it was.
  if (!s || !d || !blob || !MJMahjongState::IsValidBlob(std::span<const uint8_t>(blob, kMahjongSaveSize)))
    return false;
  // The old game's effects stop before the load, so that no removal carries on over the loaded
  // tiles.
  d->StopAnimations();
  s->Load(std::span<const uint8_t>(blob, kMahjongSaveSize));
  d->Refresh();
  Wake(0);
  if (!s->UseTimer()) {
    // Moves the start back so that play time continues: at tick 500 with 2000 saved, the start is
    // -1500 and PlayTicks gives 2000.
    startTicks_ = ShellTicks() - s->GetElapsedTicks();
  } else {
    for (int seat = 0; seat < s->GetNumPlayers(); ++seat)
      if (MJMahjongPlayerDisplay *panel = d->GetPanel(seat)) {
        // The clocks are not reset as in NextTurn; only the waiting player's is stopped.
        panel->SetClockStopped(seat != s->GetCurrentPlayer());
        panel->SetPairs(s->Player(seat).pairs);
      }
  }
  EnableHintCommands();
  return true;
}
