/*
 * Runs the game table on screen: it takes the server's news, brings the board, racks, panels and
 * clock in line with the record, and decides when a person may act. A turn goes from NextTurn,
 * through an optional deal of drawn letters, to OpenTurn; a play goes from OnPlayReport, through
 * the room script, to FinishReport. While a deal or report is running, acceptMessages_ is off and
 * the step that ends it turns it on again. SyncTable is the common point where the shown table
 * catches up with the server.
 */
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossComments.h"
#include "doublecross/DblCrossFinalScoresDlg.h"
#include "doublecross/DblCrossGameProps.h"
#include "doublecross/DblCrossLinesScript.h"
#include "doublecross/DblCrossPassBtn.h"
#include "doublecross/DblCrossScrollBtn.h"
#include "doublecross/DblCrossStartBtn.h"
#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossRoomScript.h"
#include "doublecross/DblCrossTileDisp.h"
#include "doublecross/DblCrossTimer.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossServer.h"
#include "platform/hostcalls.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "win32/msgbox.h"

#include <cstdio>

// Set by the constructor and cleared by the destructor; tile code tests it for null because tiles
// can exist without a display.
DblCrossDisplay *gDblCrossDisplay = nullptr;

namespace {
const int kDoublerView = 30052;
const int kIPass = 1084, kYouMustPass = 1160, kIDumpTiles = 3054, kYouDumpTiles = 3065, kWaiting = 900;
const int kUndoItem = 3301004, kPauseItem = 3301005, kResumeItem = 3301006, kSaveItem = 100006,
          kRestoreItem = 100007;

Shell *TheShell() { return GetProductShell(); }
DblCrossRoom *TheRoom() { return gDblCrossRoom; }
// Null without a room or when the room runs another kind of script, so callers need a way to go on
// without it.
DblCrossRoomScript *TheScript() {
  return gDblCrossRoom ? dynamic_cast<DblCrossRoomScript *>(gDblCrossRoom->GetScript()) : nullptr;
}
void EnableItem(int item, bool on) {
  if (DblCrossRoom *room = TheRoom())
    room->EnableMenuItem(item, on);
}
} // namespace

DblCrossDisplay::DblCrossDisplay() {
  gDblCrossDisplay = this;
  for (int seat = 0; seat < 4; ++seat)
    players_[seat] = std::make_unique<DblCrossPlayer>(seat);
  static const int kOrder[24] = {1063, 1064, 3056, 3067, 3057, 3068, 3060, 3071, 3061, 3072, 3058, 3069,
                                 3076, 3059, 3070, 3064, 3075, 3063, 3074, 3062, 3073, 3055, 3066, -1};
  for (int i = 0; i < 24; ++i)
    situations_[i] = kOrder[i];
}

DblCrossDisplay::~DblCrossDisplay() {
  // The order matters: the tiles are deleted while gDblCrossDisplay still points here, so that
  // DeleteTile can make the display forget them, and the global is cleared last.
  SetScript(nullptr);
  if (finalScores_ && !finalScores_->IsDisposed())
    finalScores_->Dispose();
  finalScores_ = nullptr;
  held_ = nullptr;
  // A copy is passed because DeleteTile makes ForgetTile null ghost_; given ghost_ itself, it
  // would lose the pointer before deleting the tile.
  DblCrossTileDisp *ghost = ghost_;
  DeleteTile(ghost);
  board_.Clear();
  for (auto &player : players_)
    player.reset();
  timer_.reset();
  delete comments_;
  delete props_;
  delete doubler_;
  doubler_ = nullptr;
  comments_ = nullptr;
  props_ = nullptr;
  if (gDblCrossDisplay == this)
    gDblCrossDisplay = nullptr;
}

DblCrossSettings DblCrossDisplay::MainSettings() {
  DblCrossSettings s;
  Shell *shell = TheShell();
  // Without a shell or a settings block the defaults stand. The block is read anew on each call,
  // so changed settings are seen at once.
  if (const uint8_t *block = shell ? shell->GetMainPlayerGameSettings(DblCrossRoom::kGameId) : nullptr)
    s.Read(block);
  return s;
}

int DblCrossDisplay::ColourIn(const DblCrossState &s, int seat) {
  // A recorded colour from 1 to 4 wins. Otherwise seat 2 falls back to colour 3, and a negative
  // seat to 1.
  return seat >= 0 && seat < 4 && s.colour[seat] >= 1 && s.colour[seat] <= 4 ? s.colour[seat] : seat < 0 ? 1 : seat % 4 + 1;
}

DblCrossTileDisp *DblCrossDisplay::NewTile(char letter, int view) {
  // The caller owns the new tile and gives it up through DeleteTile.
  DblCrossTileDisp *t = new DblCrossTileDisp(letter);
  ReleaseFromRoomChange(t);
  t->Init(view, 0, 0, DblCrossTileDisp::kRestLayer, -1);
  return t;
}

void DblCrossDisplay::DeleteTile(DblCrossTileDisp *&tile) {
  if (!tile)
    return;
  // The display and the script drop their pointers before the tile dies, or they would go on using
  // freed memory.
  if (gDblCrossDisplay)
    gDblCrossDisplay->ForgetTile(tile);
  tile->HideAll();
  delete tile;
  tile = nullptr;
}

void DblCrossDisplay::ForgetTile(DblCrossTileDisp *tile) {
  if (ghost_ == tile)
    ghost_ = nullptr;
  // Losing the held tile ends the need for its ghost too.
  if (held_ == tile) {
    held_ = nullptr;
    HideGhost();
  }
  if (DblCrossRoomScript *script = TheScript())
    script->ForgetTile(tile);
}

bool DblCrossDisplay::PlaySound(int number) {
  Shell *shell = TheShell();
  return shell && shell->AreSoundEffectsOn() && shell->PlaySound(number, nullptr, 0, -1, -1, 0) > 0;
}

int DblCrossDisplay::MysterySound(int outcome) {
  // Ranges are tested before single values: 50 gives 1014, 200 gives 1017, and an outcome that
  // matches nothing, such as 150, falls through to 1019.
  if (outcome < 0)
    return 1016;
  if (outcome == 0)
    return 1015;
  if (outcome <= 100)
    return 1014;
  if (outcome == 200)
    return 1017;
  if (outcome == 300)
    return 1022;
  return outcome == 30050 ? 1018 : 1019;
}

bool DblCrossDisplay::IsHumanSeat(int seat) const {
  Shell *shell = TheShell();
  return seat >= 0 && seat < 4 && shell && !shell->IsPlayerEmpty(seat) && shell->IsPlayerHuman(seat);
}

const char *DblCrossDisplay::SeatName(int seat) const {
  Shell *shell = TheShell();
  return seat >= 0 && seat < 4 && shell && !shell->IsPlayerEmpty(seat) ? shell->GetPlayerName(seat) : "";
}

int DblCrossDisplay::Factor() const {
  Shell *shell = TheShell();
  // Halves the speed setting and keeps the result within 1 to 5: speed 0 gives 1, 5 gives 3, and 8
  // or more gives 5.
  const int f = (shell ? shell->GetSpeed(0) : 0) / 2 + 1;
  return f > 5 ? 5 : f < 1 ? 1 : f;
}

bool DblCrossDisplay::InGame() const { return TheRoom() && !TheRoom()->IsGameOver(); }

void DblCrossDisplay::BuildWidgets() {
  vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr;
  // Without a plane no buttons are made, so code that uses buttons_ tests for null.
  if (plane) {
    vokButton *made[3] = {new DblCrossStartBtn(this), new DblCrossPassBtn, new DblCrossScrollBtn(0)};
    const int views[3] = {kStartView, kPassView, kNewLettersView};
    for (int i = 0; i < 3; ++i)
      buttons_[i] = plane->AddButton(made[i], i + 1, views[i], 0, 0, 4, "", 31, 31, 31, 31, 0);
  }
  comments_ = OwnedFeature(new DblCrossComments);
  comments_->Init(DblCrossComments::kPanelView, 0, 0, 3, -1);
  props_ = OwnedFeature(new DblCrossGameProps);
  props_->Init(DblCrossGameProps::kView, 0, 0, 3, -1);
  SetScript(new DblCrossLinesScript);
  built_ = true;
}

void DblCrossDisplay::Init(bool made) {
  if (made || !built_)
    BuildWidgets();
  if (DblCrossRoom *room = TheRoom())
    room->SetGameFinished(false);
  paused_ = false;
  acceptMessages_ = true;
  gameOverShown_ = false;
  multiplier_ = 1;
  if (comments_)
    comments_->SetVerbose(MainSettings().verbose != 0);
}

void DblCrossDisplay::Doit() {
  vokProp::Doit();
  DisposeFinalScores();
  // The current seat flashes from the moment its turn opens (not while the racks are dealt).
  if (InGame() && curPlayer_ >= 0 && !dealing_)
    Player(curPlayer_).Blink();
  // A person who makes no move in the game's first turn is nudged after fifteen seconds.
  if (prevPlayer_ == -1 && idleTicks_ >= 0 && AcceptsTileInput() && idleTicks_++ > kWaiting && tilesPlaced_ == 0 &&
      (!timer_ || timer_->GetTicks() > 300)) {
    // idleTicks_ rises only when the tests before it pass, so time with input closed does not
    // count. Restore sets it to -1, which turns the nudge off.
    int16_t talker = -2;
    const int situation = ChooseSituation(DCT_WAITING, 0, &talker);
    SayLine(situation, talker);
    // The wait starts over, so the nudge can come again in the same turn.
    idleTicks_ = 0;
  }
}

void DblCrossDisplay::Reset() {
  if (DblCrossRoomScript *script = TheScript())
    script->Reset();
  // Tested before paused_ is cleared, since the menu item needs changing just when the game was
  // paused.
  if (paused_)
    if (DblCrossRoom *room = TheRoom())
      room->UpdateMenuItem(kPauseItem, kResumeItem);
  paused_ = false;
  reportShowing_ = false;
  acceptMessages_ = true;
  gameOverShown_ = false;
  dealing_ = false;
  deal_.clear();
  // With no last mover, the next NextTurn neither comments on an ended turn nor feeds drawn
  // letters.
  turnSeat_ = -1;
  multiplier_ = 1;
  endFace_ = false;
  CancelDrag();
  if (finalScores_ && !finalScores_->IsDisposed())
    finalScores_->Dispose();
  finalScores_ = nullptr;
  finalScoresPending_ = false;
  talking_ = false;
}

int DblCrossDisplay::ShownScore(int seat) const {
  return seat >= 0 && seat < 4 ? players_[seat]->Score().GetValue() : 0;
}

int DblCrossDisplay::RackTileCount(int seat) const { return seat >= 0 && seat < 4 ? players_[seat]->Rack().Count() : 0; }

// ---- The server's news ----

void DblCrossDisplay::GameStarted(const DblCrossState &s) {
  // A limit of 0 means an untimed game, and the rest of the class reads a null timer_ that way.
  if (s.timeLimit == 0) {
    timer_.reset();
  } else {
    if (!timer_)
      timer_ = std::make_unique<DblCrossTimer>();
    timer_->SetLimit(s.timeLimit);
  }
  curPlayer_ = s.curPlayer;
  // Marks the first turn, the one in which Doit may nudge a person.
  prevPlayer_ = -1;
  idleTicks_ = 0;
  SyncTable(s);
  if (comments_)
    comments_->Clear();
  ShowTimer();
}

void DblCrossDisplay::SyncTable(const DblCrossState &s) {
  // The copy lets ApplySettings and QueueDrawnLetters work later without asking the server.
  shown_ = s;
  if (s.curPlayer >= 0 && s.curPlayer < 4)
    curPlayer_ = s.curPlayer;
  // The bonus and multiplier come from the server, not from the record, and must be read before
  // the board is synced with bonusValue_. Without a server the last values stay.
  if (DblCrossServer *server = client_ ? client_->GetServer() : nullptr) {
    bonusValue_ = server->bonusValue;
    bonusIndex_ = server->bonusIndex;
    multiplier_ = server->multiplier > 1 ? 2 : 1;
  }
  ShowDoubler(multiplier_ > 1 && !paused_);
  board_.Sync(s, bonusValue_);
  SyncPlayers(s);
  if (props_) {
    props_->SetMinWordSize(s.minWordSize);
    props_->SetTilesLeft(s.bagCount);
    props_->Show();
  }
  // Comes last because the syncs above refresh tiles, which would uncover them in a paused game.
  ShowTiles(!paused_);
}

void DblCrossDisplay::SyncPlayers(const DblCrossState &s) {
  for (int seat = 0; seat < 4; ++seat) {
    const bool lit = InGame() && seat == curPlayer_;
    players_[seat]->Sync(s, lit, SeatName(seat));
  }
  if (held_)
    held_->SetLit(true);
}

void DblCrossDisplay::ShowDoubler(bool on) {
  if (on && !doubler_) {
    doubler_ = OwnedFeature(new vokView);
    doubler_->Init(kDoublerView, 0, 0, 2, -1);
  }
  if (doubler_)
    on ? doubler_->Show() : doubler_->Hide();
  // The wide comment panel goes back to normal together with the doubler.
  if (!on && comments_)
    comments_->SetExpanded(false);
}

bool DblCrossDisplay::DoublerShown() const { return doubler_ && !doubler_->IsHidden(); }

void DblCrossDisplay::NextBonusValue() {
  DblCrossServer *server = client_ ? client_->GetServer() : nullptr;
  ++bonusIndex_;
  // The value is looked up before the index is capped. At the top of the ladder the index steps to
  // kLadder, then back to kLadder - 1, so further calls ask for the same value. The next SyncTable
  // takes the server's numbers again.
  if (server)
    bonusValue_ = server->valueTable.Bonus(bonusIndex_);
  if (bonusIndex_ >= DblCrossValueTable::kLadder)
    bonusIndex_ = DblCrossValueTable::kLadder - 1;
  board_.SetBonusValue(bonusValue_);
}

void DblCrossDisplay::SetPickable(int seat, bool on) {
  for (int s = 0; s < 4; ++s) {
    // At most one seat can be open, so passing false or seat -1 locks the racks of all four.
    players_[s]->Rack().SetPickable(on && s == seat);
    players_[s]->BombRack().SetPickable(on && s == seat);
  }
}

void DblCrossDisplay::NextTurn(const DblCrossState &s) {
  const int previous = turnSeat_; // curPlayer_ may already follow the server
  if (previous >= 0 && InGame() && !gameOverShown_) { // the opponents comment the turn that ended
    const int saved = curPlayer_;
    // The ended turn's seat stands in as the current one while the line is chosen and said, and is
    // put back before the table is synced.
    curPlayer_ = previous;
    const bool human = IsHumanSeat(previous);
    int16_t talker = int16_t(human ? -1 : previous);
    int situation;
    if (s.turnEnd == 1) {
      situation = human ? kYouMustPass : kIPass;
    } else if (s.turnEnd == 2) {
      situation = human ? kYouDumpTiles : kIDumpTiles;
    } else {
      situation = ChooseSituation(DCT_STANDINGS, 0, &talker);
    }
    SayLine(situation, talker);
    curPlayer_ = saved;
  }
  const bool mover = previous >= 0 && previous < 4;
  // Must be read before SyncTable, which fills the rack with the new letters and so loses which
  // slots were kept.
  const std::vector<int> kept = mover ? players_[previous]->Rack().OccupiedSlots() : std::vector<int>{};
  SyncTable(s);
  // After the game has ended no new turn opens.
  if (!InGame())
    return;
  prevPlayer_ = previous;
  idleTicks_ = 0;
  // The letters the last mover drew come onto its rack one by one before the turn opens. The
  // server packs the kept letters to the right and draws into the slots before them.
  deal_.clear();
  const int drawn = mover ? s.drawn[previous] : 0;
  if (previous != s.curPlayer && drawn > 0 && drawn <= DblCrossRack::kSlots && TheScript())
    FeedRack(previous, s, kept, drawn);
  if (!deal_.empty()) {
    dealing_ = true;
    acceptMessages_ = false;
    if (props_) {
      // The record's bag count already lacks the drawn letters, so they are added back and
      // DealNext counts them off: with 40 left after drawing 3, the counter starts at 43 and ends
      // at 40.
      props_->SetTilesLeft(s.bagCount + drawn);
      props_->Show();
    }
    UpdateButtons();
    // The script is there, because FeedRack was called just when TheScript() gave one. The turn
    // opens later, in DealDone.
    TheScript()->StartDeal();
    return;
  }
  OpenTurn(s);
}

void DblCrossDisplay::OpenTurn(const DblCrossState &s) {
  // turnSeat_ remembers who moves, so that the next NextTurn knows whose turn ended even if
  // curPlayer_ has moved on.
  curPlayer_ = turnSeat_ = s.curPlayer;
  undoAvailable_ = false;
  tilesPlaced_ = 0;
  laidThisTurn_ = false;
  turnEnding_ = false;
  EnableItem(kUndoItem, false);
  CancelDrag();
  SyncPlayers(s);
  if (comments_)
    comments_->Clear();
  PlaySound(1003);
  if (s.gameOver) { // everyone passed in a row
    Shell *shell = TheShell();
    // A demo or a table of computers has nobody to ask, and the test below then ends the game
    // without showing the box.
    const bool person = shell && !shell->IsDemoRunning() && shell->CountHumanPlayers() > 0;
    // With the bag empty a person may still play the letters on the racks; with nobody to
    // answer the game ends.
    const bool end = !person || ShowMessageBox("Do you wish to end the game?", "Everyone Passed", MB_YESNO) == IDYES;
    if (end) {
      if (timer_) { // the clock restarts for the current seat while the server ends the game
        timer_->Start(curPlayer_);
        timer_->Run();
      }
      // Returns before a rack is opened or a computer set going, as no turn follows.
      client_->EndGame();
      acceptMessages_ = true;
      return;
    }
    // The person chose to play on, so the turn opens as usual.
    client_->ClearPasses();
  }
  const bool human = IsHumanSeat(curPlayer_);
  SetPickable(curPlayer_, human);
  if (timer_) {
    timer_->Start(curPlayer_);
    timer_->Run();
  }
  ShowTimer();
  acceptMessages_ = true;
  // The computer starts after the clock is running and messages are accepted again. client_ must
  // be set by then.
  if (!human)
    client_->SetComputerTurn(true);
  UpdateButtons();
}

void DblCrossDisplay::OnPlayReport(const DblCrossPlayReport &r) {
  humanPlay_ = IsHumanSeat(curPlayer_);
  // Undo is offered for a person's play alone, and only if the report allows it.
  undoAvailable_ = humanPlay_ && r.canUndo;
  EnableItem(kUndoItem, undoAvailable_);
  // Input stays closed and the rack locked until FinishReport, so nothing can be played while the
  // report is shown.
  acceptMessages_ = false;
  reportShowing_ = true;
  SetPickable(curPlayer_, false);
  board_.HideWordLines();
  int16_t talker = -2;
  const int situation = ChooseReportSituation(r, &talker);
  // The script plays the report over time; without one it counts as shown at once.
  if (DblCrossRoomScript *script = TheScript())
    script->SetReport(r, humanPlay_, situation, talker);
  else
    FinishReport();
  UpdateButtons();
}

// The report is shown: the table takes the server's record, scores included, so what the
// panels show is what the server counted.
void DblCrossDisplay::FinishReport() {
  reportShowing_ = false;
  acceptMessages_ = true;
  if (DblCrossServer *server = client_ ? client_->GetServer() : nullptr)
    if (server->GetState())
      SyncTable(*server->GetState());
  // Read after SyncTable, which may have changed the current seat.
  const bool human = IsHumanSeat(curPlayer_) && InGame();
  // A turn that is about to end keeps the rack locked.
  SetPickable(curPlayer_, human && !turnEnding_);
  UpdateButtons();
}

void DblCrossDisplay::OnTileTakenBack() {
  // The whole table is taken from the server instead of moving the one tile back.
  if (DblCrossServer *server = client_ ? client_->GetServer() : nullptr)
    if (server->GetState())
      SyncTable(*server->GetState());
  // The tile is back on the rack, but New Letters stays off: a tile was laid this turn.
  tilesPlaced_ = tilesPlaced_ > 0 ? tilesPlaced_ - 1 : 0;
  SetPickable(curPlayer_, IsHumanSeat(curPlayer_));
  UpdateButtons();
}

void DblCrossDisplay::RackExchanged(int seat) {
  if (seat < 0 || seat > 3)
    return;
  // Just the letters go; the seat's bombs stay.
  players_[seat]->Rack().Clear();
}

void DblCrossDisplay::GameOver() {
  reportShowing_ = false;
  acceptMessages_ = true;
  CancelDrag();
  SetPickable(-1, false);
  // Keeps NextTurn from commenting on a turn until EndOfGame has run.
  gameOverShown_ = true;
  undoAvailable_ = false;
  for (int seat = 0; seat < 4; ++seat)
    players_[seat]->SetLit(false);
  EnableItem(kSaveItem, false);
  EnableItem(kRestoreItem, false);
  EnableItem(kPauseItem, false);
  EnableItem(kUndoItem, false);
  // Starts at 1 so that the Start button in entry 0 is left alone.
  for (int i = 1; i < 3; ++i)
    if (buttons_[i])
      buttons_[i]->SetEnabled(false);
  if (comments_) {
    comments_->Clear();
    comments_->AddComment(-1, shown_.gameOver ? "End of Game: Everyone passed" : "End of Game: no more tiles left to play");
  }
  // The script shows the penalties first; without one the game is closed right away.
  if (DblCrossRoomScript *script = TheScript())
    script->StartPenalties();
  else
    EndOfGame();
}

void DblCrossDisplay::EndOfGame() {
  DblCrossRoom *room = TheRoom();
  // The room's flags are set before SyncTable, because InGame() must already be false for no seat
  // to be lit.
  if (room) {
    room->SetGameOver(true);
    room->SetGameFinished(true);
  }
  paused_ = false;
  acceptMessages_ = true;
  if (DblCrossServer *server = client_ ? client_->GetServer() : nullptr)
    if (server->GetState())
      SyncTable(*server->GetState());
  ShowTimer();
  EnableItem(kPauseItem, false);
  // Set before the line is said, so that it is in place when the line ends.
  finalScoresPending_ = true;
  humanWinner_ = -1;
  int16_t talker = -2;
  const int situation = ChooseSituation(DCT_GAME_RESULT, 0, &talker);
  const bool spoke = SayLine(situation, talker);
  gameOverShown_ = false;
  if (!spoke || !talking_) // else the lines script shows them when the line ends
    ShowFinalScores();
  UpdateButtons();
}

void DblCrossDisplay::Restore(const DblCrossSavedState &saved) {
  DblCrossRoom *room = TheRoom();
  // Phase 1 is a game in play and 2 a finished one; another phase leaves the room over but not
  // finished, a table that waits for Start.
  const int phase = saved.state.gamePhase;
  Reset();
  if (room) {
    room->SetGameFinished(phase == 2);
    room->SetGameOver(phase != 1);
  }
  GameStarted(saved.state);
  if (comments_)
    comments_->Clear();
  if (phase == 1) {
    // Reset cleared turnSeat_, so this opens the saved turn without a comment or a deal.
    NextTurn(saved.state);
    // The game goes on from a later turn: the seat before had the last one, and no nudge comes.
    const int seats = shown_.numPlayers >= 1 && shown_.numPlayers <= 4 ? shown_.numPlayers : 2;
    // Must follow NextTurn, which sets prevPlayer_ and idleTicks_ itself. Adding seats before
    // taking one off keeps the sum from going negative: seat 0 of 3 gives 2.
    prevPlayer_ = (curPlayer_ + seats - 1) % seats;
    idleTicks_ = -1;
    // The saved time is in ticks, sixty to a second: a limit of 90 allows values from 1 to 5399.
    // Others leave the full time that OpenTurn started.
    if (timer_ && saved.timeLeft > 0 && saved.timeLeft < saved.state.timeLimit * 60)
      timer_->AdjustTicks(saved.timeLeft);
    // OpenTurn has just zeroed these, so the saved turn's progress goes in afterwards.
    tilesPlaced_ = saved.emptySlots;
    laidThisTurn_ = tilesPlaced_ != 0;
    TogglePause(); // a restored game waits for the person
  } else if (phase == 2) {
    endFace_ = true; // the game had ended
  }
  ShowTimer();
  UpdateButtons();
}

void DblCrossDisplay::StartDeal(const DblCrossState &s) {
  SyncTable(s);
  DblCrossRoomScript *script = TheScript();
  // With no script to time the deal, the first turn opens directly.
  if (!script) {
    NextTurn(s);
    return;
  }
  dealing_ = true;
  acceptMessages_ = false;
  deal_.clear();
  for (int seat = 0; seat < s.numPlayers && seat < 4; ++seat)
    deal_.push_back({seat, true});
  // The racks are already filled by SyncTable but stay hidden until DealNext shows them seat by
  // seat.
  for (auto &player : players_) {
    player->Rack().ShowTiles(false);
    player->BombRack().ShowTiles(false);
  }
  if (props_) {
    // Counts the dealt racks as still in the bag, and DealNext takes each one off as it appears.
    props_->SetTilesLeft(s.bagCount + DblCrossRack::kSlots * s.numPlayers);
    props_->Show();
  }
  UpdateButtons();
  script->StartDeal();
}

// One beat of a deal: a whole rack (sound 1004) or one drawn letter (1005); false when nothing
// is left to deal.
bool DblCrossDisplay::DealNext() {
  if (deal_.empty())
    return false;
  // Copied, since the erase below destroys the queue's first entry.
  const DealItem item = deal_.front();
  deal_.erase(deal_.begin());
  DblCrossPlayer &player = *players_[item.seat];
  int dealt = 0;
  if (item.wholeRack) {
    player.Rack().ShowTiles(!paused_);
    player.BombRack().ShowTiles(!paused_);
    dealt = player.Rack().Count();
  } else {
    dealt = player.Rack().FeedStep() ? 1 : 0; // the counter drops only for a letter come in
  }
  PlaySound(item.wholeRack ? 1004 : 1005);
  if (props_) {
    // Goes down from the number shown, not from the record, which already has the final count.
    props_->SetTilesLeft(props_->GetTilesLeft() - dealt);
    props_->Show();
  }
  return true;
}

bool DblCrossDisplay::QueueDrawnLetters(int seat, const char rack[6], int drawn) {
  if (seat < 0 || seat > 3 || drawn <= 0 || drawn > DblCrossRack::kSlots)
    return false;
  // Works on a copy with the new letters in the seat's rack, so the shown record stays as it was.
  DblCrossState s = shown_;
  for (int slot = 0; slot < DblCrossRack::kSlots; ++slot)
    s.rack[seat][slot] = rack[slot];
  // As in NextTurn, the kept slots must be noted before the rack is synced.
  const std::vector<int> kept = players_[seat]->Rack().OccupiedSlots();
  players_[seat]->Rack().Sync(s, MainSettings().directionalBombs != 0);
  deal_.clear();
  FeedRack(seat, s, kept, drawn);
  // This just fills the queue; true tells the caller that there are letters to deal.
  return !deal_.empty();
}

void DblCrossDisplay::FeedRack(int seat, const DblCrossState &record, const std::vector<int> &keptSlots, int drawn) {
  // StartFeed tells how many beats the letters take, and each beat becomes a queue entry that
  // DealNext turns into one FeedStep.
  const int beats = players_[seat]->Rack().StartFeed(keptSlots, drawn, record.numPlayers, MainSettings().directionalBombs != 0);
  for (int beat = 0; beat < beats; ++beat)
    deal_.push_back({seat, false});
}

void DblCrossDisplay::DealDone() {
  // Cleared before SyncTable, since ShowTiles keeps the racks hidden while dealing_ is set.
  dealing_ = false;
  acceptMessages_ = true;
  if (DblCrossServer *server = client_ ? client_->GetServer() : nullptr)
    if (server->GetState()) {
      // The server's present record is used, not the one the deal began with.
      SyncTable(*server->GetState());
      OpenTurn(*server->GetState());
    }
}

void DblCrossDisplay::ApplySettings() {
  if (comments_)
    comments_->SetVerbose(MainSettings().verbose != 0);
  // Redraws the panels from the last record shown, so the change appears without waiting for the
  // server.
  SyncPlayers(shown_);
}

void DblCrossDisplay::ShowTiles(bool show) {
  // The board is handled before show may be turned off below, so its tiles can be seen while the
  // racks are still hidden.
  board_.ShowTiles(show);
  // The racks come onto the table with Start's deal: a dealt table waiting for it shows none.
  if (dealing_ || (TheRoom() && TheRoom()->IsGameOver() && !TheRoom()->IsFinished()))
    show = false;
  // The doubler follows the racks: it needs both a multiplier above 1 and a table that is not
  // hidden.
  if (doubler_)
    show && multiplier_ > 1 ? doubler_->Show() : doubler_->Hide();
  for (auto &player : players_) {
    player->Rack().ShowTiles(show);
    player->BombRack().ShowTiles(show);
  }
  if (DblCrossRoomScript *script = TheScript())
    script->ShowEffects(show);
}
