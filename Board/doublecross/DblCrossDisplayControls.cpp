// The display's controls: the start, pass and new-letters buttons, pause, undo, the turn
// clock running out, the buttons' and menu items' states, and the final scores.
#include "doublecross/DblCrossComments.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossFinalScoresDlg.h"
#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossRoomScript.h"
#include "doublecross/DblCrossTimer.h"
#include "doublecross/rules/DblCrossClient.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"

namespace {
const int kPassItem = 3301002, kNewLettersItem = 3301003, kUndoItem = 3301004, kPauseItem = 3301005,
          kResumeItem = 3301006, kSaveItem = 100006, kRestoreItem = 100007;

DblCrossRoom *TheRoom() { return gDblCrossRoom; }
// A refused drop is sliding back: keys, tiles and buttons wait for it.
bool InputLocked() {
  // With no room, or a room whose script is of another type, the cast gives null and input counts
  // as unlocked.
  const auto *script = gDblCrossRoom ? dynamic_cast<const DblCrossRoomScript *>(gDblCrossRoom->GetScript()) : nullptr;
  return script && script->IsInputLocked();
}
void EnableItem(int item, bool on) {
  if (DblCrossRoom *room = TheRoom())
    room->EnableMenuItem(item, on);
}
} // namespace

// ---- Controls ----

// The keys act only for a person at the table while the game runs and the clock allows a move.
bool DblCrossDisplay::HandleKey(vokEvent *event) {
  // Returns whether the event is claimed, also when the guard turns it away, so a key claimed
  // earlier still reports true and a null event reports false. A missing timer does not block the
  // keys; an inactive one does.
  DblCrossRoom *room = TheRoom();
  if (!event || event->type != kEventKeyTyped || event->claimed || !room || !InGame() || room->IsFinished() ||
      (timer_ && !timer_->IsActive()) || !IsHumanSeat(curPlayer_) || paused_ || InputLocked())
    return event && event->claimed;
  // Ctrl+Z can arrive as control code 26 or as the letter with the Ctrl modifier; both count.
  const bool ctrlZ = event->key == 26 || ((event->key == 'z' || event->key == 'Z') && (event->modifiers & kModCtrl));
  vokButton *button = nullptr;
  if (event->key == 'g' || event->key == 'G')
    button = Button(DblCrossRoom::kNewLettersButton);
  else if (event->key == 'p' || event->key == 'P')
    button = Button(DblCrossRoom::kPassButton);
  if (ctrlZ && undoAvailable_) {
    event->claimed = true;
    room->Undo();
  } else if (!ctrlZ && !(event->modifiers & (kModCtrl | kModAlt | kModNavigation)) && button && button->IsEnabled()) {
    // The shortcut goes through the button's own click, so it works only while UpdateButtons
    // leaves that button enabled. G or P with Ctrl or Alt is left unclaimed.
    event->claimed = true;
    button->DoClick();
  }
  return event->claimed;
}

// One button does three jobs: it pauses or resumes a game in progress, asks for a new game after a
// finished one, and otherwise starts play.
void DblCrossDisplay::StartPressed() {
  DblCrossRoom *room = TheRoom();
  if (!room)
    return;
  if (!room->IsGameOver()) {
    TogglePause();
  } else if (room->IsFinished()) {
    DisposeFinalScores();
    room->RequestNewGame();
  } else {
    room->StartPlay();
  }
}

void DblCrossDisplay::PassPressed() {
  if (!IsHumanSeat(curPlayer_) || !InGame() || paused_ || reportShowing_ || turnEnding_ || InputLocked())
    return;
  SetPickable(curPlayer_, false);
  CancelDrag();
  idleTicks_ = -1;
  // Set before the client is called, so a second press, or anything the call leads back to, finds
  // the turn already ending and stops at the guard.
  turnEnding_ = true;
  client_->EndTurn();
  UpdateButtons();
}

void DblCrossDisplay::NewLettersPressed() {
  if (!NewLettersCanAct() || InputLocked())
    return;
  SetPickable(curPlayer_, false);
  CancelDrag();
  idleTicks_ = -1;
  turnEnding_ = true;
  client_->ExchangeRack();
  UpdateButtons();
}

void DblCrossDisplay::ButtonSound(int number) {
  PlaySound(number);
  soundPending_ = true;
}

void DblCrossDisplay::TogglePause() {
  DblCrossRoom *room = TheRoom();
  if (!InGame() || !room)
    return;
  // Flipped first, because the menu swap, the tiles, the clock and UpdateButtons below all work
  // from the new value.
  paused_ = !paused_;
  if (paused_)
    CancelDrag();
  room->UpdateMenuItem(paused_ ? kResumeItem : kPauseItem, paused_ ? kPauseItem : kResumeItem);
  if (timer_)
    timer_->SetPaused(paused_);
  ShowTiles(!paused_);
  ShowTimer();
  // A line in progress stops; its waiting client is cued, so the table does not wait for it.
  if (Shell *shell = GetProductShell())
    shell->InterruptCharacters();
  UpdateButtons();
}

void DblCrossDisplay::Undo() {
  // A second undo finds nothing to take back.
  if (!undoAvailable_ || !client_)
    return;
  // Cleared before the client call, so an undo arriving during that call is turned away.
  undoAvailable_ = false;
  EnableItem(kUndoItem, false);
  client_->UndoTile();
}

// Closes the turn to the person without asking the client to end it: only the turn timer is
// stopped here. turnEnding_ keeps pass and new letters off, and soundPending_ stays set until
// ClearSoundPending.
void DblCrossDisplay::TimeIsUp() {
  turnEnding_ = true;
  CancelDrag();
  SetPickable(curPlayer_, false);
  PlaySound(1002);
  soundPending_ = true;
  SetTurnTimerRunning(false);
  UpdateButtons();
}

void DblCrossDisplay::SetTurnTimerRunning(bool on) {
  if (client_)
    client_->SetTurnTimerRunning(on);
}

int DblCrossDisplay::TicksLeft() const { return timer_ ? timer_->GetTicks() : -1; }
int DblCrossDisplay::ShownSeconds() const { return timer_ ? timer_->ShownSeconds() : 0; }

const std::string &DblCrossDisplay::CommentLine(int line) const {
  // Static, so the returned reference stays valid when there are no comment lines.
  static const std::string kNone;
  return comments_ ? comments_->Line(line) : kNone;
}

void DblCrossDisplay::ShowTimer() {
  if (!timer_)
    return;
  if (InGame() && !paused_)
    timer_->Refresh(), timer_->Show();
  else
    timer_->Hide();
}

void DblCrossDisplay::ShowFinalScores() {
  finalScoresPending_ = false;
  // Makes UpdateButtons give the start button cels 12-15 once the game is no longer running.
  endFace_ = true;
  EnableSaveAndRestore(true); // the game can be saved again once its scores show
  if (finalScores_ && !finalScores_->IsDisposed())
    finalScores_->Dispose();
  finalScores_ = new DblCrossFinalScoresDlg(this, true);
  finalScores_->CreateControls();
  finalScores_->Center(0, 0);
  std::string names[4];
  int scores[4] = {};
  // A player count outside 2-4 falls back to 2: 3 stays 3, while 0 or 5 becomes 2. The arrays are
  // filled for four seats regardless.
  const int n = shown_.numPlayers >= 2 && shown_.numPlayers <= 4 ? shown_.numPlayers : 2;
  for (int seat = 0; seat < 4; ++seat) {
    const char *name = SeatName(seat);
    names[seat] = *name ? name : "???";
    // The score is the one the seat's panel holds, not one read from the shown_ record.
    scores[seat] = players_[seat]->Score().GetValue();
  }
  finalScores_->ShowResults(names, scores, n);
  UpdateButtons();
}

void DblCrossDisplay::DisposeFinalScores() {
  // A dialog still on screen is left alone and its pointer kept; only a hidden or disposed one is
  // let go.
  if (finalScores_ && (finalScores_->IsDisposed() || finalScores_->IsHidden())) {
    if (!finalScores_->IsDisposed())
      finalScores_->Dispose();
    finalScores_ = nullptr;
  }
}

void DblCrossDisplay::EnableSaveAndRestore(bool on) {
  EnableItem(kSaveItem, on);
  EnableItem(kRestoreItem, on);
}

bool DblCrossDisplay::NewLettersCanAct() const {
  // The count and the flag are both tested, so tilesPlaced_ back at 0 is not enough while
  // laidThisTurn_ is still set.
  return InGame() && !paused_ && !gameOverShown_ && !dealing_ && IsHumanSeat(curPlayer_) && !reportShowing_ &&
         !turnEnding_ && tilesPlaced_ == 0 && !laidThisTurn_ && shown_.bagCount > 0;
}

// Works every state out afresh from the flags, so call it after changing any of them.
void DblCrossDisplay::UpdateButtons() {
  const bool inGame = InGame();
  const bool human =
      inGame && !paused_ && !gameOverShown_ && !dealing_ && IsHumanSeat(curPlayer_) && !reportShowing_ && !turnEnding_;
  const bool newLetters = NewLettersCanAct();
  if (buttons_[1]) {
    buttons_[1]->SetEnabled(human);
    buttons_[1]->Show();
  }
  if (buttons_[2]) {
    buttons_[2]->SetEnabled(newLetters);
    buttons_[2]->Show();
  }
  EnableItem(kPassItem, human);
  EnableItem(kNewLettersItem, newLetters);
  EnableItem(kUndoItem, undoAvailable_ && human);
  EnableItem(kPauseItem, inGame);
  EnableItem(kResumeItem, inGame);
  // Saving and restoring are held back during another seat's turn or a play report; pausing frees
  // them, since busy is then false.
  const bool busy = inGame && !paused_ && (!IsHumanSeat(curPlayer_) || reportShowing_);
  // Once the game's end is shown or the scores are pending, the two items keep their state until
  // ShowFinalScores enables them.
  if (!gameOverShown_ && !finalScoresPending_)
    EnableSaveAndRestore(!busy);
  if (vokButton *b = buttons_[0]) {
    if (!inGame && endFace_)
      b->SetCels(12, 13, 14, 15);
    else if (!inGame)
      b->SetCels(0, 1, 2, 3);
    else if (!paused_)
      b->SetCels(4, 5, 6, 7);
    else
      b->SetCels(8, 9, 10, 11);
    // Enabled in every state, as it is also the way to resume a paused game or begin another.
    b->SetEnabled(true);
    b->Show();
  }
}
