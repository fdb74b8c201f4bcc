/*
 * Doit drives the table: it lets the display act, ticks the turn clock, steps the client when
 * nothing is being shown, and then drains the queued messages into display calls. gameOver_ and
 * gameFinished_ together give the phase (dealt and waiting, playing, finished), which gates the
 * clock, the client's steps, saving and resuming. The client and the display do not exist until
 * the first StartNewGame, which the room script's new-game state calls, so the accessors at the
 * end have an answer ready for a null display. DrainMessages must stop whenever the display closes
 * its message gate, since a message may start something that has to be seen out first.
 */
#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossRoomScript.h"
#include "doublecross/DblCrossTileDisp.h"
#include "doublecross/DblCrossTimer.h"
#include "dictionary/WordGamesHost.h"
#include "dictionary/wgdict.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokshell.h"
#include "win32/msgbox.h"

DblCrossRoom *gDblCrossRoom = nullptr;

namespace {
const int kGameMenu = 3301001, kPassItem = 3301002, kNewLettersItem = 3301003, kUndoItem = 3301004,
          kPauseItem = 3301005, kResumeItem = 3301006;

// Falls back to the key itself when there is no shell, no string or an empty one, so the result is
// never null for a non-null key and a lacking text shows up as its key.
const char *Text(Shell *shell, const char *key) {
  const char *text = shell ? shell->GetString(key) : nullptr;
  return text && *text ? text : key;
}
} // namespace

Shell *DblCrossRoom::TheShell() const { return GetProductShell(); }

DblCrossRoom::DblCrossRoom() {
  gDblCrossRoom = this;
  if (gShell)
    gShell->SetWindowTitle(Text(TheShell(), "DiziraVirir"));
  SetPicture(30033);
  block_.numPlayers = 4;
  for (int i = 0; i < 4; ++i) {
    block_.playerKind[i] = 1;
    block_.colour[i] = i + 1;
  }
}

// The order matters: the script goes first because its destructor resets views and reaches for the
// display, and the display goes before the client because it was given the client's raw pointer.
DblCrossRoom::~DblCrossRoom() {
  SetScript(nullptr);
  if (gShell)
    gShell->SetWindowTitle("");
  display_.reset();
  client_.reset();
  if (WordGamesHost *host = WordGamesHost::Get())
    if (WordDictionary *dictionary = host->GetDictionary())
      dictionary->Unload();
  // The pointer is cleared only if it still names this room; a room constructed in the meantime
  // has already put itself there.
  if (gDblCrossRoom == this)
    gDblCrossRoom = nullptr;
}

bool DblCrossRoom::Init() {
  const bool ok = BoardRoom::Init();
  UpdateMenuItem(kPauseItem, kResumeItem);
  if (vokMenuItem *undo = FindMenuItem(kUndoItem))
    undo->SetShortcutText("Ctrl+Z");
  SetScript(new DblCrossRoomScript); // its first state deals the table
  return ok;
}

// Null when there is no script or it is of another type, so callers test the result.
DblCrossRoomScript *DblCrossRoom::GetRoomScript() const { return dynamic_cast<DblCrossRoomScript *>(GetScript()); }

int DblCrossRoom::RackSlotX(int seat, int seated, int slot) {
  return DblCrossRack::SlotX(seat, seated, slot, DblCrossDisplay::MainSettings().directionalBombs != 0);
}

int32_t DblCrossRoom::GetSeatX(int32_t seat) {
  int x, y;
  DblCrossPlayer::PanelPosition(seat, TheShell() ? TheShell()->CountSeatedPlayers() : 2, &x, &y);
  return x + 20;
}

int32_t DblCrossRoom::GetSeatY(int32_t seat) {
  int x, y;
  DblCrossPlayer::PanelPosition(seat, TheShell() ? TheShell()->CountSeatedPlayers() : 2, &x, &y);
  return y;
}

// Seats 0 and 3 have the plaque to the left of the seat position, the others to the right. With a
// panel at x 100 the seat is at 120, so the plaque is at 98 for seat 0 and at 206 for seat 1.
int32_t DblCrossRoom::GetPlaqueX(int32_t seat) {
  const int x = GetSeatX(seat);
  return seat == 0 || seat == 3 ? x - 22 : x + 86;
}

void DblCrossRoom::SetUpSeats(bool startIdle) {
  Shell *shell = TheShell();
  seated_ = shell ? shell->CountSeatedPlayers() : 2;
  // The count is held to 2 to 4 whatever the shell reports, so a lone player still gets a second
  // seat, which is then filled in as not human.
  seated_ = seated_ < 2 ? 2 : seated_ > 4 ? 4 : seated_;
  const DblCrossSettings settings = DblCrossDisplay::MainSettings();
  block_.numPlayers = int16_t(seated_);
  for (int i = 0; i < 4; ++i) {
    if (i < seated_) {
      const bool human = shell && !shell->IsPlayerEmpty(i) && shell->IsPlayerHuman(i);
      // Kinds in the block: 1 for a human, 0 for any other seat in the game (an empty one too),
      // 0xFF for a seat beyond the count.
      block_.playerKind[i] = human ? 1 : 0;
      block_.colour[i] = settings.colour[i];
      if (Character *character = shell && !shell->IsPlayerEmpty(i) ? shell->GetCharacter(i) : nullptr) {
        character->SetPosition(GetSeatX(i), GetSeatY(i));
        character->Show(false, 0);
      }
    } else {
      block_.playerKind[i] = 0xFF;
      block_.colour[i] = 0;
    }
  }
  // A half-finished talk or drag belongs to the old seating and would otherwise carry over into
  // the new one.
  if (display_) {
    display_->SetTalking(false);
    display_->CancelDrag();
  }
  if (startIdle)
    if (vokScript *script = GetScript())
      script->QueueState(DCR_IDLE, 1);
}

// Used for the first table and for later ones: the client and display are kept between games, and
// `made` marks the call that had to create one of them.
void DblCrossRoom::StartNewGame() {
  SetUpSeats(false);
  bool made = false;
  if (!client_) {
    client_ = std::make_unique<DblCrossClient>(&host_);
    made = true;
  }
  // Over but not finished is the waiting phase: the table is dealt, yet Doit neither runs the
  // clock nor steps the client until StartPlay clears gameOver_.
  gameOver_ = true;
  gameFinished_ = false;
  if (!display_) {
    display_ = std::make_unique<DblCrossDisplay>();
    display_->SetClient(client_.get());
    made = true;
  }
  display_->Reset();
  display_->Init(made);
  client_->StartGame(true, &block_);
  client_->Doit(-1); // deals: the table shows the dealt board until the start button
  DrainMessages();
  display_->UpdateButtons();
  // The introduction opens only with a newly made table, not at each new game. A running demo has
  // nobody to press the start button, so play begins at once.
  if (made) {
    OpenGettingStarted(false, true);
    if (TheShell() && TheShell()->IsDemoRunning())
      StartPlay();
  }
}

// The start button's first press: the dealt game begins with its first player's turn.
void DblCrossRoom::StartPlay() {
  DblCrossServer *server = GetServer();
  if (!server || !server->GetState() || !display_)
    return;
  // Options that need no new deal (time, word size, skill) are taken as the game begins.
  server->UpdateSettings();
  // The one skill setting is written over every entry in the server's state.
  for (uint8_t &skill : server->GetState()->skill)
    skill = DblCrossDisplay::MainSettings().skill;
  gameOver_ = false;
  gameFinished_ = false;
  display_->GameStarted(*server->GetState());
  display_->StartDeal(*server->GetState());
}

void DblCrossRoom::RequestNewGame() {
  if (!client_)
    return;
  // The flag lets Doit step the client although the game is over; handling DCM_RESTARTING takes it
  // down again.
  restartRequested_ = true;
  client_->RestartGame(&block_);
}

void DblCrossRoom::Doit() {
  BoardRoom::Doit();
  if (!client_ || !client_->GetServer() || !display_)
    return;
  display_->Doit();
  // Asked after the display has acted, so a report that its Doit began or ended counts in this
  // same pass.
  const bool busy = IsReportShowing();
  DblCrossTimer *timer = display_->Timer();
  const bool playing = !gameOver_ && !display_->GameOverShown();
  // The clock stops while a report is shown, but for its placing steps.
  const DblCrossRoomScript *script = GetRoomScript();
  const bool placing = busy && script && script->Placing();
  if (timer && playing && (!busy || placing) && !display_->IsPaused())
    timer->Tick();
  // While a game is being played an inactive clock holds the client back; with no clock, or
  // outside play, it has no say.
  const bool clockAllows = !timer || timer->IsActive() || !playing;
  // All of these must hold for a step: the message gate is open, no report is running, the table
  // is not paused (a pause does not count once the game is over), and the game is either in play,
  // finished or asked to restart. A dealt table that waits for its start button fails the last
  // test and stays still.
  const bool step = display_->AcceptsMessages() && !busy && (!display_->IsPaused() || gameOver_) &&
                    (!gameOver_ || gameFinished_ || restartRequested_) && clockAllows;
  if (step) {
    const uint32_t before = host_.Ticks();
    client_->Doit(timer ? timer->GetTicks() : -1);
    const int took = int(host_.Ticks() - before);
    // A computer's thinking is charged to its turn clock, which it never runs out of by it.
    if (timer && timer->GetTicks() > 0 && took > 1 && !display_->IsHumanSeat(display_->CurrentSeat()))
      timer->AdjustTicks(timer->GetTicks() > took ? timer->GetTicks() - took : 1);
  }
  DrainMessages();
}

void DblCrossRoom::DrainMessages() {
  // The gate is tested again before each message, because the one just handled may have closed it;
  // the rest then wait in the client for a later pass.
  while (display_ && display_->AcceptsMessages() && HasMessages())
    ProcessMessage();
}

void DblCrossRoom::ProcessMessage() {
  std::unique_ptr<DblCrossMessage> m = client_->PopMessage();
  if (!m)
    return;
  DblCrossState s;
  // A state is read only when the payload is long enough to hold one. The cases that need it skip
  // a shorter message without touching the display.
  const bool hasState = m->GetPayloadSize() >= DBLCROSS_STATE_SIZE;
  if (hasState)
    s.Read(m->GetPayload());
  switch (m->GetType()) {
  case DCM_GAME_STARTED:
    if (hasState)
      display_->GameStarted(s);
    break;
  case DCM_TURN_STARTED:
    if (hasState)
      display_->NextTurn(s);
    break;
  case DCM_PLAYERS_CHANGED:
    if (hasState)
      display_->SyncTable(s);
    break;
  case DCM_RACK_EXCHANGED:
    if (m->GetPayloadSize() >= 2)
      display_->RackExchanged(m->GetPayload()[0] | m->GetPayload()[1] << 8);
    break;
  case DCM_PLAY_REPORT:
    if (const DblCrossPlayReport *r = m->GetReport())
      display_->OnPlayReport(*r);
    break;
  case DCM_GAME_OVER:
    display_->GameOver();
    break;
  case DCM_RESTARTING:
    // Puts the room back in the waiting phase before the client deals, so the next game does not
    // run on by itself.
    restartRequested_ = false;
    gameOver_ = true;
    gameFinished_ = false;
    display_->Reset();
    client_->Doit(-1); // deals the next game, which waits for the start button
    break;
  case DCM_RESTORED:
    if (m->GetPayloadSize() >= DBLCROSS_SAVED_SIZE) {
      DblCrossSavedState saved;
      saved.Read(m->GetPayload());
      gameOver_ = false;
      display_->Restore(saved);
    }
    break;
  case DCM_TILE_TAKEN_BACK:
    display_->OnTileTakenBack();
    break;
  default:
    ReportAssert("false", "dblroom", __LINE__);
    break;
  }
  display_->UpdateButtons();
}

void DblCrossRoom::ButtonPressed(int id) {
  if (!display_)
    return;
  switch (id) {
  case kStartButton:
    display_->StartPressed();
    break;
  case kPassButton:
    display_->PassPressed();
    break;
  case kNewLettersButton:
    display_->NewLettersPressed();
    break;
  default:
    break;
  }
}

void DblCrossRoom::HandleEvent(vokEvent *event) {
  // Read before the display sees the key, so Escape (27) below is judged by the tile held when the
  // event arrived.
  DblCrossTileDisp *held = HeldTile();
  if (event && !event->claimed && display_) {
    if (display_->HandleKey(event))
      return;
    if (event->type == kEventKeyTyped || event->type == kEventKeyDown) {
      if (event->key == 27 && held) {
        event->claimed = true;
        display_->CancelDrag();
        return;
      }
    }
    // A picked-up tile shows its word lines under the pointer and goes where the next click on
    // the board lands.
    if (event->type == kEventMouseMoved && held && !held->dragging) {
      display_->MoveGhost(event->x, event->y);
      display_->DragOver(event->x, event->y);
    }
    int x, y;
    // Only a release over a board cell drops the tile; elsewhere the event goes on to the base
    // class and the tile stays held.
    if (event->type == kEventMouseReleased && held && AcceptsTileInput() &&
        DblCrossBoard::ScreenToCell(event->x, event->y, &x, &y)) {
      event->claimed = true;
      display_->DropTile(held, event->x, event->y);
      return;
    }
  }
  BoardRoom::HandleEvent(event);
}

bool DblCrossRoom::BuildMenus() {
  Shell *shell = TheShell();
  // Without a shell, or with a width of zero, the button gets the fixed width of 85.
  const int width = shell ? shell->GetMenuButtonWidth(shell->GetGameMenuButtonView()) : 0;
  AddMenuButton(kGameMenu, width > 0 ? width : 85, shellmenu::kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

// The menu items go through ButtonPressed and only when the matching button is enabled, so menu
// and button obey the same conditions. The base class gets the command afterwards in every case.
void DblCrossRoom::HandleMenuCommand(int command, int menuId) {
  vokButton *pass = GetButton(kPassButton), *newLetters = GetButton(kNewLettersButton);
  if (command == kPassItem) {
    if (!gameOver_ && pass && pass->IsEnabled())
      ButtonPressed(kPassButton);
  } else if (command == kNewLettersItem) {
    if (newLetters && newLetters->IsEnabled())
      ButtonPressed(kNewLettersButton);
  } else if (command == kUndoItem) {
    Undo(); // as Ctrl+Z: nothing when there is nothing to take back
  } else if (command == kPauseItem || command == kResumeItem) {
    TogglePause();
  }
  BoardRoom::HandleMenuCommand(command, menuId);
}

void DblCrossRoom::MarkCurrentGame() { DisableMenuItem(3301000); }

void DblCrossRoom::NewGame(bool skipConfirmation) {
  Shell *shell = TheShell();
  // The question is asked only while a game is in play; a dealt or finished table is replaced
  // without one.
  if (!gameOver_ && !skipConfirmation &&
      ShowMessageBox(Text(shell, "SID_GENERIC_CONFIRMRESTART"), Text(shell, "SID_DIZIRAVIRIR_DIZIRAVIRIR"), MB_YESNO) ==
          IDNO)
    return;
  if (shell)
    shell->SilenceCharacters();
  // Messages still queued from the old game are dropped first, or they would be played out on the
  // new table.
  if (client_)
    client_->FlushMessages();
  if (display_)
    display_->Reset();
  StartNewGame();
}

void DblCrossRoom::GetSaveData(uint8_t *blob) {
  if (!blob || !client_)
    return;
  // Finished is tested first because gameOver_ alone cannot tell a finished table from a waiting
  // one. The phase, 0 waiting, 1 playing or 2 finished, goes in low byte first, so playing is
  // stored as 1, 0.
  const uint16_t phase = gameFinished_ ? 2 : gameOver_ ? 0 : 1;
  blob[22] = uint8_t(phase & 0xFF);
  blob[23] = uint8_t(phase >> 8);
  const int ticks = TicksLeft();
  // TicksLeft can be -1, which as an unsigned 16-bit value would become 65535; it is saved as 0
  // instead.
  client_->SaveGame(blob, uint16_t(ticks > 0 ? ticks : 0));
}

bool DblCrossRoom::CheckSaveData(const uint8_t *blob) { return DblCrossSavedState::Check(blob, DBLCROSS_SAVED_SIZE); }

// The blob is checked before anything changes: a refused one leaves the game as it was.
void DblCrossRoom::SetSaveData(const uint8_t *blob) {
  refusedSave_ = !CheckSaveData(blob);
  if (refusedSave_ || !client_ || !display_)
    return;
  display_->Reset();
  gameFinished_ = false;
  notifyServer_ = false;
  SetUpSeats(true);
  notifyServer_ = true;
  // The gate may have been left shut by a tile sliding home; it has to be open for DrainMessages
  // below to deliver what the restore queues.
  display_->SetAcceptMessages(true);
  client_->FlushMessages();
  if (!client_->RestoreGame(blob, DBLCROSS_SAVED_SIZE)) {
    refusedSave_ = true;
    return;
  }
  DrainMessages();
  display_->UpdateButtons();
}

// A restart asked for in mid-game starts over without a question. Otherwise the seats are read
// anew, and a table still waiting for its start is dealt again if the number of seats changed, for
// example from 2 to 3; a game under way or finished keeps its tiles and only has its players
// refreshed.
void DblCrossRoom::Resume(bool restart, int32_t) {
  if (restart && !gameOver_) {
    NewGame(true);
    return;
  }
  SetUpSeats(false);
  if (!display_)
    return;
  if (gameOver_ && !gameFinished_ && seated_ != display_->NumPlayers())
    StartNewGame(); // the dealt table follows the new seats
  else
    display_->SyncPlayers(display_->Shown());
  display_->UpdateButtons();
}

void DblCrossRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text(TheShell(), "SID_DIZIRAVIRIR_TIP1"), 0, 0);
    dialog->AddParagraph(Text(TheShell(), "SID_DIZIRAVIRIR_TIP2"), 1, 0);
  }
  BoardRoom::FillGettingStarted(dialog);
}

void DblCrossRoom::TogglePause() {
  if (display_)
    display_->TogglePause();
}

void DblCrossRoom::Undo() {
  if (!display_ || !display_->UndoAvailable())
    return;
  display_->Undo();
  // Drained at once, so that the table follows the undo without waiting for the next Doit.
  DrainMessages();
}

// ---- What the table shows, for tests and the dialogs ----

DblCrossTileDisp *DblCrossRoom::BoardTile(int x, int y) const { return display_ ? display_->Board().Tile(x, y) : nullptr; }

DblCrossTileDisp *DblCrossRoom::RackTile(int seat, int slot) const {
  // The seat is checked here; the rack answers null itself for a slot out of range.
  return display_ && seat >= 0 && seat < 4 ? display_->Player(seat).Rack().Tile(slot) : nullptr;
}

int DblCrossRoom::ShownScore(int seat) const { return display_ ? display_->ShownScore(seat) : 0; }

const std::string &DblCrossRoom::CommentLine(int line) const {
  // The result is a reference, so the empty line needs a string that outlives the call.
  static const std::string kNone;
  return display_ ? display_->CommentLine(line) : kNone;
}

bool DblCrossRoom::IsPaused() const { return display_ && display_->IsPaused(); }

bool DblCrossRoom::IsReportShowing() const {
  const DblCrossRoomScript *script = GetRoomScript();
  // Two sources count: the display's own report and the script's busy spell, so Doit holds the
  // client back for either.
  return (display_ && display_->IsReportShowing()) || (script && script->IsBusy());
}

bool DblCrossRoom::UndoAvailable() const { return display_ && display_->UndoAvailable(); }
int DblCrossRoom::TicksLeft() const { return display_ ? display_->TicksLeft() : -1; }
int DblCrossRoom::ShownSeconds() const { return display_ ? display_->ShownSeconds() : 0; }
int DblCrossRoom::CurrentSeat() const { return display_ ? display_->CurrentSeat() : -1; }
vokButton *DblCrossRoom::GetButton(int id) const { return display_ ? display_->Button(id) : nullptr; }
DblCrossFinalScoresDlg *DblCrossRoom::GetFinalScores() const { return display_ ? display_->FinalScores() : nullptr; }
bool DblCrossRoom::AcceptsTileInput() const { return display_ && display_->AcceptsTileInput(); }
DblCrossTileDisp *DblCrossRoom::HeldTile() const { return display_ ? display_->HeldTile() : nullptr; }

void DblCrossRoom::PickUp(DblCrossTileDisp *tile) {
  if (display_)
    display_->PickUp(tile);
}
