/*
 * Runs the table between the shell, the game client and the display. Doit lets the client work
 * when the phase allows it, ticks the word timer, and then drains the client's messages through
 * ProcessMessage into Handle, which changes the display or queues a state of the room script.
 * UpdateSeats gathers the shell's seats into m_start, the record the client is started and updated
 * with. Saving combines the display's dice and options with the client's data; a restored game
 * comes back to the display as a message.
 */
#include "words/WYachtRoom.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"
#include "words/WYachtArea.h"
#include "words/WYachtClearBtn.h"
#include "words/WYachtCup.h"
#include "words/WYachtDie.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtEnterBtn.h"
#include "words/WYachtPlayer.h"
#include "words/WYachtRoomScript.h"
#include "words/WYachtSheetDisp.h"
#include "words/WYachtTimer.h"
#include "words/WYachtWordListDisp.h"
#include "words/WYachtWorkArea.h"
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/WYachtState.h"

#include <cstdio>
#include <cstring>
#include <ctime>

// Set by the constructor and cleared by the destructor, so code reached outside a room's life must
// test it for null.
WYachtRoom *wYachtRoom = nullptr;

namespace {
const int kGameMenu = 3308001, kThisGameItem = 3308000;
const int kRollItem = 3308002, kClearItem = 3308003, kEnterItem = 3308004, kPauseItem = 3308005,
          kResumeItem = 3308006;
const int kMenuButtonAdvance = 85, kAfterMenu = 100035;
const int kSeatX[4] = {14, 526, 526, 14}, kSeatY[4] = {2, 2, 290, 290};
// Where a computer seat's revenge button stands: beside its plaque, on the table's side.
const int kPlaqueDx[4] = {-12, -39, -39, 103};
// Added to the seat's position: seat 0 gets its plaque at 2 + 88 = 90 down, seat 1 at 526 - 39 =
// 487 across.
const int kPlaqueDy[4] = {88, 83, 83, 83};
// The plaque stands 12 pixels left of the shell's place under the character.
const int kPlaqueShift = 12;
const vokColor kInk{1, 1, 1};

Shell *TheShell() { return GetProductShell(); }
// Falls back to the key itself when the shell is absent or has no text for it, so the result is
// not null for a valid key.
const char *Text(const char *key) {
  Shell *shell = TheShell();
  const char *text = shell ? shell->GetString(key) : nullptr;
  return text && *text ? text : key;
}
// Kinds 2 and 3 count as human; a seat without a player gets kind 0 and so counts as not human.
bool SeatIsHuman(int seat) {
  Shell *shell = TheShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  const int kind = player ? int(player->GetSettings()->kind) : 0;
  return kind == 2 || kind == 3;
}
} // namespace

WYachtRoom::WYachtRoom() {
  wYachtRoom = this;
  if (gShell && TheShell())
    gShell->SetWindowTitle(Text("SID_ZADIVUVEZ_ZADIVUVEZ"));
  SetPicture(12001);
}

// The script goes first, since it reaches the display and client through this room. The display
// goes before the client, whose pointer it was given.
WYachtRoom::~WYachtRoom() {
  SetScript(nullptr);
  if (gShell)
    gShell->SetWindowTitle(nullptr);
  delete m_display;
  m_display = nullptr;
  delete m_client;
  m_client = nullptr;
  // Another room may have taken over the global in the meantime; its entry must survive this
  // destructor.
  if (wYachtRoom == this)
    wYachtRoom = nullptr;
}

// Points into the shell's own block rather than a copy, and is null without a shell, so callers
// test it first.
uint8_t *WYachtRoom::Settings() {
  Shell *shell = TheShell();
  return shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
}

// The index is not checked against the block's size; a missing block reads as the option being
// off.
bool WYachtRoom::Option(int byte) {
  const uint8_t *block = Settings();
  return block && block[byte] != 0;
}

// Card 1 is the default, both for a missing settings block and for a seat outside 0 to 3.
int16_t WYachtRoom::ScoreCardOf(int seat) {
  const uint8_t *block = Settings();
  if (!block || seat < 0 || seat > 3)
    return 1;
  WYachtSettings s;
  s.Read(block);
  return s.ScoreCard(seat);
}

// Null when no script is set or when it is of another class; callers must test the result.
WYachtRoomScript *WYachtRoom::Script() const { return dynamic_cast<WYachtRoomScript *>(GetScript()); }

bool WYachtRoom::Init() {
  const bool ok = BoardRoom::Init();
  SetScript(new WYachtRoomScript);
  return ok;
}

// Can run again on a table that already exists: the client and display are created once and
// reused. The seats are read first, because StartGame takes m_start and a new display needs
// m_seatCount.
void WYachtRoom::SetUpGame() {
  UpdateSeats(false);
  bool first = false;
  if (!m_client) {
    m_client = new WYachtClient(&host_);
    first = true;
  }
  m_client->StartGame(first, &m_start);
  // Reused from here for the display, whose newness is judged apart from the client's.
  first = false;
  if (!m_display) {
    m_display = new WYachtDisplay;
    m_display->m_numPlayers = m_seatCount;
    m_display->SetClient(m_client);
    first = true;
  }
  m_display->Init(first);
}

void WYachtRoom::Doit() {
  BoardRoom::Doit();
  if (!m_client)
    return;
  WYachtDisplay *d = m_display;
  // The client is held back when the timer stands still in the word phase, or while a human
  // chooses a category. Game over, a roll, a scored turn, a computer's choice or a requested new
  // game lets it run even with the timer stopped.
  if (m_client->GetServer() && d && d->m_acceptMessages) {
    WYachtTimer *timer = d->m_timer;
    const int phase = d->m_phase;
    const bool computer = d->m_curPlayer >= 0 && !d->IsHumanSeat(d->m_curPlayer);
    if (!timer || timer->IsRunning() || m_gameOver || phase == WYDISP_SCORED ||
        (phase == WYDISP_CHOOSE && computer) || phase == WYDISP_ROLL || d->m_newGameRequested)
      m_client->Doit();
  }
  if (d && d->m_timer && d->m_timer->IsRunning())
    d->m_timer->Tick();
  if (d)
    d->Doit();
  // The conditions are tested again before each message, so delivery ends as soon as the display
  // stops accepting; the rest stay queued for a later Doit.
  while (m_display && m_display->m_acceptMessages && HasMessages())
    ProcessMessage();
}

// The popped message is owned here and freed on return, so Handle must copy what it wants to keep
// from the payload.
void WYachtRoom::ProcessMessage() {
  if (!m_client)
    return;
  std::unique_ptr<WYachtMessage> message = m_client->PopMessage();
  if (message)
    Handle(*message);
}

// Payloads are checked for size before their fields are read. Numbers in them are 16-bit with the
// low byte first: bytes 44 and 1 give 44 + 256 = 300.
void WYachtRoom::Handle(const WYachtMessage &m) {
  WYachtRoomScript *script = Script();
  WYachtDisplay *d = m_display;
  if (!script || !d)
    return;
  const uint8_t *p = m.Payload();
  switch (m.Type()) {
  case WYM_GAME_STARTED:
    d->NextTurn();
    break;
  case WYM_TURN_STARTED:
    script->QueueState(4, 120);
    script->m_wordCount = 0;
    break;
  case WYM_DICE_ROLLED: {
    if (p && m.PayloadSize() >= 10)
      std::memcpy(script->m_faces, p, 10);
    Shell *shell = TheShell();
    script->QueueState(2, 0);
    // Tells Roll where to begin: 0 plays the animation from its first cel, -1 goes straight to the
    // faces. Animation needs both the shell's switch and a speed of at least 2.
    script->m_step = shell && shell->AreAnimationsOn() && shell->GetSpeed(0) >= 2 ? 0 : -1;
    // The player may be looking at another seat's sheet; the roll brings the current player's
    // sheet back before the new dice appear.
    if (d->m_peeking) {
      d->m_sheet->SetSheet(d->m_players[d->m_curPlayer]->m_sheet);
      d->m_wordList->Reset();
      d->m_workArea->ClearDice();
      d->m_peeking = 0;
      d->UpdateControls(0);
    }
    d->m_cup->Hide();
    d->m_cup->active = 0;
    break;
  }
  case WYM_WORD_CHECKED: {
    if (!p || m.PayloadSize() < int(sizeof(WYachtWordResult)))
      break;
    // Copied into a real struct because the payload is a plain byte pointer with no promised
    // alignment. The zero at index 10 then ends the word whatever the message held.
    WYachtWordResult result;
    std::memcpy(&result, p, sizeof result);
    result.word[10] = 0;
    d->OnWordChecked(result);
    if (result.isWord && !result.rejected) {
      script->m_commentLine = d->ChooseEventSituation(3, result.word, nullptr, 0);
      script->m_wordCount++;
      d->SayLine(script->m_commentLine, script->m_commentSeat);
      // Cleared after speaking so that a later remark does not pick up this line or seat.
      script->m_commentLine = script->m_commentSeat = -1;
    }
    break;
  }
  case WYM_GAME_OVER:
    script->QueueState(8, 120);
    break;
  case WYM_RESTARTING: {
    // Cleared before state 1 is queued: while it is 0, that state resets the display instead of
    // asking the client to restart once more.
    m_restartRequested = 0;
    uint16_t value = 0;
    if (p && m.PayloadSize() >= 2)
      value = uint16_t(p[0] | (p[1] << 8));
    // Zero is the refusal, and a payload that is missing or too short is treated the same way.
    if (value == 0) {
      ShowMessageBox("Sorry, you cannot restart now", "Zadi Vuvez", 0);
    } else {
      script->QueueState(1, 1);
      m_gameOver = 1;
    }
    break;
  }
  case WYM_RESTORED:
    if (p && m.PayloadSize() >= WYACHT_STATE_SIZE) {
      WYachtState state;
      state.Read(p);
      // The flag is lowered before Restore, so code asking IsGameOver during the restore sees a
      // running game.
      m_gameOver = 0;
      d->Restore(state);
    }
    break;
  case WYM_PLAYERS_CHANGED:
    if (p && m.PayloadSize() >= WYACHT_STATE_SIZE) {
      WYachtState state;
      state.Read(p);
      d->SyncPlayers(state, IsGameOver());
    }
    break;
  case WYM_COMPUTER_WORDS:
    script->QueueState(5, 0);
    // The payload is read as a C string, so it must end in a zero byte. A missing payload becomes
    // an empty list, which makes Type go straight on to the category.
    script->SetWords(p ? reinterpret_cast<const char *>(p) : "");
    script->m_step = -1;
    break;
  case WYM_COMPUTER_SCORED:
    if (p && m.PayloadSize() >= 6) {
      script->m_compScore.points = int16_t(p[0] | (p[1] << 8));
      script->m_compScore.category = int16_t(p[2] | (p[3] << 8));
      script->m_compScore.player = int16_t(p[4] | (p[5] << 8));
    }
    script->QueueState(6, 1);
    // A nonzero step selects the half of Category that books the score; step 0 would ask the
    // client for it again.
    script->m_step = 1;
    break;
  default:
    ReportAssert("false", "wytroom", __LINE__);
    break;
  }
}

// Rereads the seats from the shell into m_start and redresses the plaques. With restoring set the
// plaques show 0 instead of the display's present scores, which belong to the game being replaced.
void WYachtRoom::UpdateSeats(bool restoring) {
  Shell *shell = TheShell();
  if (!shell)
    return;
  m_seatCount = int16_t(shell->CountSeatedPlayers());
  WYachtDisplay *d = m_display;
  const bool inGame = !IsGameOver();
  bool wasHuman = false, changed = false;
  // The old human flag must be taken here, before the loop below overwrites it, or a change of
  // player at the current seat could not be noticed.
  if (d && inGame && d->m_curPlayer >= 0 && d->m_curPlayer < 4) {
    wasHuman = m_start.isHuman[d->m_curPlayer] != 0;
    changed = shell->IsPlayerHuman(d->m_curPlayer) != wasHuman;
  }
  m_start.numPlayers = m_seatCount;
  if (d)
    d->m_numPlayers = m_seatCount;
  for (int i = 0; i < m_seatCount && i < 4; ++i) {
    char score[16] = "0";
    if (!inGame) {
      m_start.timeLeft = 7200;
    } else {
      if (!restoring && d && d->m_players[i])
        std::snprintf(score, sizeof score, "%d", d->m_players[i]->m_score);
      const bool timed = d && (d->m_phase == WYDISP_WORDS || d->m_phase == WYDISP_CHOOSE);
      // The timer's ticks count just in the word and choosing phases; elsewhere -1 goes into the
      // record. Without a running game the value is 7200.
      m_start.timeLeft = int16_t(timed && d->m_timer ? d->m_timer->GetTicks() : -1);
    }
    if (Character *character = shell->GetCharacter(i)) {
      character->SetPosition(kSeatX[i], kSeatY[i]);
      WYachtPlayer::DressPlaque(character, score);
    }
    m_start.isHuman[i] = SeatIsHuman(i) ? 1 : 0;
    m_start.scoreCard[i] = uint16_t(ScoreCardOf(i));
  }
  // Unused seats are marked 0xFF, distinct from 0 for a computer and 1 for a human, and get card
  // 1.
  for (int i = m_seatCount < 0 ? 0 : m_seatCount; i < 4; ++i) {
    m_start.isHuman[i] = 0xFF;
    m_start.scoreCard[i] = 1;
  }
  // m_tableReady is 0 while SetSaveData prepares the seats, which keeps this update from reaching
  // the client before the saved state does.
  if (d && m_client && m_tableReady)
    m_client->SetPlayers(&m_start, IsGameOver(), wasHuman);
  WYachtRoomScript *script = Script();
  // The current seat changed between human and computer during its turn: the script goes to its
  // idle state 7, and the pending words and the letters laid out are dropped. A roll in progress
  // is left to finish.
  if (inGame && d && script && d->m_phase != WYDISP_SCORED && !script->m_rolling && changed) {
    script->QueueState(7, 1);
    script->SetWords(nullptr);
    d->m_workArea->ClearWord();
  }
}

bool WYachtRoom::BuildMenus() {
  AddMenuButton(kGameMenu, kMenuButtonAdvance, kAfterMenu);
  return BoardRoom::BuildMenus();
}

// Menu commands repeat the buttons' conditions, since a command can arrive when its button is
// disabled. The base class gets the command afterwards in each case.
void WYachtRoom::HandleMenuCommand(int command, int menuId) {
  WYachtDisplay *d = m_display;
  switch (command) {
  case kRollItem:
    // A roll needs inactive dice, an active cup and no earlier request. Setting m_rollRequested
    // below keeps a second command from asking the client twice.
    if (d && !d->m_dice[0]->active && d->m_cup && d->m_cup->active && !d->m_rollRequested) {
      d->m_cup->Hide();
      d->m_cup->active = 0;
      d->m_rollRequested = 1;
      DisableMenuItem(kRollItem);
      m_client->RollDice();
    }
    break;
  case kClearItem:
    if (!IsGameOver() && d && d->m_clearButton && d->m_clearButton->IsEnabled())
      d->m_clearButton->DoClick();
    break;
  case kEnterItem:
    if (!IsGameOver() && d && d->m_enterButton && d->m_enterButton->IsEnabled())
      d->m_enterButton->DoClick();
    break;
  case kPauseItem:
  case kResumeItem:
    if (!IsGameOver() && d)
      d->TogglePause();
    break;
  default:
    break;
  }
  BoardRoom::HandleMenuCommand(command, menuId);
}

void WYachtRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

// Asks for confirmation when a game is running, unless skipConfirm is set; a finished game needs
// no question.
void WYachtRoom::NewGame(bool skipConfirm) {
  WYachtDisplay *d = m_display;
  const bool ended = d && d->m_phase == WYDISP_GAMEOVER;
  if (!IsGameOver() && !skipConfirm && !ended) {
    if (ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_ZADIVUVEZ_ZADIVUVEZ"), MB_YESNO) == IDNO)
      return;
    if (Shell *shell = TheShell())
      shell->SilenceCharacters();
  }
  // The other branch covers a table whose game-over flag is still up though the display is not in
  // its game-over phase, such as during the first roll: the flag falls only when that roll ends.
  if (d && (!IsGameOver() || ended)) {
    d->RequestNewGame();
  } else if (WYachtRoomScript *script = Script()) {
    if (script->m_rolling) {
      script->StopRollAnimation();
      if (d) {
        d->UpdateControls(0);
        // The stopped roll would leave the turn with its dice asked for and no word time:
        // the table would stand still. A fresh table is what was asked for.
        d->RequestNewGame();
      }
    }
  }
  if (d && d->m_cup)
    d->m_cup->newGame = 0;
}

// A restart goes through NewGame without a question, for a running or finished game. In other
// cases the seats are merely read again.
void WYachtRoom::Resume(bool restart, int32_t) {
  WYachtDisplay *d = m_display;
  if (restart && d && (d->m_phase == WYDISP_GAMEOVER || !IsGameOver())) {
    if (Shell *shell = TheShell())
      m_start.numPlayers = int16_t(shell->CountSeatedPlayers());
    NewGame(true);
    return;
  }
  UpdateSeats(false);
}

int32_t WYachtRoom::GetSaveDataSize() { return WYACHT_STATE_SIZE; }

// The buffer must hold GetSaveDataSize() bytes. Without a client or display it is left untouched.
void WYachtRoom::GetSaveData(uint8_t *blob) {
  if (!blob || !m_client || !m_display)
    return;
  WYachtDisplay *d = m_display;
  WYachtState room;
  room.displayPhase = d->m_phase;
  for (int i = 0; i < WYACHT_NUMDICE; ++i) {
    WYachtDie *die = d->m_dice[i];
    // In these phases, or with a die missing, neutral values are written: zeros, and 0xFF for no
    // home spot.
    if (d->m_phase == WYDISP_ROLL || d->m_phase == WYDISP_SCORED || !die) {
      room.dieInWork[i] = room.dieSpot[i] = room.dieUsed[i] = 0;
      room.dieHome[i] = 0xFF;
    } else {
      room.dieInWork[i] = die->GetArea() == d->m_workArea ? 1 : 0;
      room.dieSpot[i] = uint8_t(die->GetSpot() < 0 ? 0 : die->GetSpot());
      room.dieUsed[i] = die->IsUsed() ? 1 : 0;
      // A negative home spot becomes 0xFF, which a byte can hold and which no real spot uses; a
      // negative current spot becomes 0 instead.
      room.dieHome[i] = uint8_t(die->GetHomeSpot() < 0 ? 0xFF : die->GetHomeSpot());
    }
  }
  if (const uint8_t *block = Settings()) {
    room.optClearWord = block[8];
    room.optReturnDice = block[9];
    room.optPopupHelp = block[10];
    for (int i = 0; i < 4; ++i)
      room.scoreCard[i] = uint16_t(ScoreCardOf(i));
  }
  // The display's part is written first, then the client gets the same buffer along with the word
  // time left.
  room.Write(blob);
  m_client->GetSaveData(blob, uint16_t(d->m_timer ? d->m_timer->GetTicks() : 0));
}

bool WYachtRoom::CheckSaveData(const uint8_t *blob) { return blob && WYachtState::Check(blob); }

void WYachtRoom::SetSaveData(const uint8_t *blob) {
  // A refused blob changes nothing: not the seats, not the server.
  if (!CheckSaveData(blob))
    return;
  // A save can arrive before any game was set up, so the client and display are created on demand.
  // The display is filled later, when Handle receives WYM_RESTORED.
  if (!m_client)
    SetUpGame();
  m_tableReady = 0;
  UpdateSeats(true);
  m_tableReady = 1;
  m_client->SetSaveData(blob);
}

void WYachtRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    static const char *const kTips[4] = {"SID_ZADIVUVEZ_TIP1", "SID_ZADIVUVEZ_TIP2", "SID_ZADIVUVEZ_TIP3",
                                         "SID_ZADIVUVEZ_TIP4"};
    for (int i = 0; i < 4; ++i)
      dialog->AddParagraph(Text(kTips[i]), i, 0);
  }
  BoardRoom::FillGettingStarted(dialog);
}

// A seat out of range gets seat 0's place here, while GetSeatX and GetSeatY answer 0. Either
// output pointer may be null.
void WYachtRoom::GetSeatPosition(int seat, int *x, int *y) const {
  const int s = seat < 0 || seat > 3 ? 0 : seat;
  if (x)
    *x = kSeatX[s];
  if (y)
    *y = kSeatY[s];
}

int32_t WYachtRoom::GetSeatX(int32_t seat) { return seat >= 0 && seat < 4 ? kSeatX[seat] : 0; }
int32_t WYachtRoom::GetSeatY(int32_t seat) { return seat >= 0 && seat < 4 ? kSeatY[seat] : 0; }
int32_t WYachtRoom::GetPlaqueX(int32_t seat) { return seat >= 0 && seat < 4 ? kSeatX[seat] + kPlaqueDx[seat] : 0; }
int32_t WYachtRoom::GetPlaqueY(int32_t seat) { return seat >= 0 && seat < 4 ? kSeatY[seat] + kPlaqueDy[seat] : 0; }

void WYachtRoom::PlacePlaque(vokFeature *plaque, vokView *characterView) {
  if (!plaque || !characterView)
    return;
  Room::PlacePlaque(plaque, characterView);
  // Shifted after the base class has placed it: an x of 103 becomes 91. A plaque that is not a
  // vokView stays where the base put it.
  if (const vokView *view = dynamic_cast<const vokView *>(plaque))
    plaque->SetPosition(view->GetX() - kPlaqueShift, view->GetY());
}

void WYachtRoom::PlacePlaqueName(vokFeature *name, const vokFeature *plaque) {
  // These offsets, and those in PlacePlaqueText, match WYachtPlayer::DressPlaque; change them
  // together or the texts will jump.
  if (name && plaque)
    name->SetPosition(plaque->GetLeft() + 5, plaque->GetTop() + 2);
}

void WYachtRoom::PlacePlaqueText(vokFeature *text, const vokFeature *plaque) {
  if (text && plaque)
    text->SetPosition(plaque->GetLeft() + 5, plaque->GetTop() + 19);
}
