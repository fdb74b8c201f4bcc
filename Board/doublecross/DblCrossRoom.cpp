#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossFinalScoresDlg.h"
#include "doublecross/DblCrossSettingsHelpText.h"
#include "doublecross/DblCrossTileDisp.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "dictionary/WordGamesHost.h"
#include "dictionary/wgdict.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/CharacterLines.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdroplistbutton.h"
#include "shell/GameSettings.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>

DblCrossRoom *gDblCrossRoom = nullptr;

namespace {
const int kGameMenu = 3301001, kPassItem = 3301002, kNewLettersItem = 3301003, kUndoItem = 3301004,
          kPauseItem = 3301005, kResumeItem = 3301006;
const int kSaveItem = 100006, kRestoreItem = 100007;
const int kNameFont = 104, kCommentFont = 102;

Shell *TheShell() { return GetProductShell(); }
const char *Text(const char *key) {
  Shell *shell = TheShell();
  const char *text = shell ? shell->GetString(key) : nullptr;
  return text && *text ? text : key;
}

DblCrossSettings MainSettings() {
  DblCrossSettings s;
  Shell *shell = TheShell();
  if (const uint8_t *block = shell ? shell->GetMainPlayerGameSettings(8) : nullptr)
    s.Read(block);
  return s;
}

int ColourOfSeat(const DblCrossState &s, int seat) {
  return seat >= 0 && seat < 4 && s.colour[seat] >= 1 && s.colour[seat] <= 4 ? s.colour[seat] : seat + 1;
}
} // namespace

DblCrossRoom::DblCrossRoom() {
  gDblCrossRoom = this;
  if (gShell)
    gShell->SetWindowTitle(Text("DiziraVirir"));
  SetPicture(30033);
  block_.numPlayers = 4;
  for (int i = 0; i < 4; ++i) {
    block_.playerKind[i] = 1;
    block_.colour[i] = i + 1;
  }
}

DblCrossRoom::~DblCrossRoom() {
  SetScript(nullptr);
  if (gShell)
    gShell->SetWindowTitle("");
  DisposeFinalScores();
  if (finalScores_)
    finalScores_->Dispose();
  finalScores_ = nullptr;
  held_ = nullptr;
  for (DblCrossTileDisp *&t : board_)
    DeleteTile(t);
  for (auto &rack : racks_)
    for (DblCrossTileDisp *&t : rack)
      DeleteTile(t);
  for (auto &rack : bombs_)
    for (DblCrossTileDisp *&t : rack)
      DeleteTile(t);
  client_.reset();
  if (WordGamesHost *host = WordGamesHost::Get())
    if (WordDictionary *dictionary = host->GetDictionary())
      dictionary->Unload();
  if (gDblCrossRoom == this)
    gDblCrossRoom = nullptr;
}

bool DblCrossRoom::Init() {
  const bool ok = BoardRoom::Init();
  UpdateMenuItem(kPauseItem, kResumeItem);
  if (vokMenuItem *undo = FindMenuItem(kUndoItem))
    undo->SetShortcutText("Ctrl+Z");
  vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr;
  if (plane) {
    const int views[3] = {30030, 30031, 30032};
    for (int i = 0; i < 3; ++i)
      buttons_[i] = plane->AddButton(nullptr, i + 1, views[i], 0, 0, 4, "", 31, 31, 31, 31, 0);
    for (int i = 0; i < 2; ++i)
      commentText_[i] = plane->AddText(nullptr, -1, "", kCommentFont, 244, 15, 376, 1 + 15 * i, 5,
                                       kAlignCenter | kAlignMiddle, -1);
    clock_ = plane->AddText(nullptr, -1, "", 5, 40, 24, 298, 7, 6, kAlignCenter | kAlignMiddle, -1);
    propsText_ = plane->AddText(nullptr, -1, "", kCommentFont, 200, 16, 8, 8, 5, kAlignLeft | kAlignTop, -1);
  }
  commentPanel_ = OwnedFeature(new vokView);
  commentPanel_->Init(30058, 0, 0, 3, -1);
  clockPlate_ = OwnedFeature(new vokView);
  clockPlate_->Init(30026, 0, 0, 5, -1);
  clockPlate_->Hide();
  propsPlate_ = OwnedFeature(new vokView);
  propsPlate_->Init(30057, 0, 0, 3, -1);
  StartNewGame();
  OpenGettingStarted(false, true);
  if (TheShell() && TheShell()->IsDemoRunning())
    StartPlay();
  return ok;
}

void DblCrossRoom::SeatPosition(int seat, int seated, int *x, int *y) {
  static const int kFourX[4] = {0, 502, 502, 0}, kFourY[4] = {40, 40, 234, 234};
  seat = seat < 0 ? 0 : seat > 3 ? 3 : seat;
  if (seated <= 2) {
    *x = seat == 0 || seat == 3 ? 0 : 502;
    *y = 125;
  } else {
    *x = kFourX[seat];
    *y = kFourY[seat];
  }
}

int DblCrossRoom::RackSlotX(int seat, int seated, int slot) {
  int px, py;
  SeatPosition(seat, seated, &px, &py);
  const bool bombs = MainSettings().directionalBombs != 0;
  const int x = bombs ? (seat == 0 || seat == 3 ? px + 45 : px + 19) : px + 32;
  return slot < 3 ? x + 26 * slot : x + 26 * (5 - slot);
}

int DblCrossRoom::RackSlotY(int seat, int seated, int slot) {
  int px, py;
  SeatPosition(seat, seated, &px, &py);
  return py + 132 + (slot < 3 ? 0 : 26);
}

int DblCrossRoom::BombSlotX(int seat, int seated) {
  int px, py;
  SeatPosition(seat, seated, &px, &py);
  return seat == 1 || seat == 2 ? px + 97 : px + 19;
}

int DblCrossRoom::BombSlotY(int seat, int seated, int slot) {
  int px, py;
  SeatPosition(seat, seated, &px, &py);
  return py + 132 + 26 * (slot ? 1 : 0);
}

int32_t DblCrossRoom::GetSeatX(int32_t seat) {
  int x, y;
  SeatPosition(seat, TheShell() ? TheShell()->CountSeatedPlayers() : 2, &x, &y);
  return x + 20;
}

int32_t DblCrossRoom::GetSeatY(int32_t seat) {
  int x, y;
  SeatPosition(seat, TheShell() ? TheShell()->CountSeatedPlayers() : 2, &x, &y);
  return y;
}

int32_t DblCrossRoom::GetPlaqueX(int32_t seat) {
  const int x = GetSeatX(seat);
  return seat == 0 || seat == 3 ? x - 22 : x + 86;
}

bool DblCrossRoom::CanPlaceLetter(const DblCrossState &s, int x, int y) {
  if (!DblCrossState::OnBoard(x, y))
    return false;
  const uint8_t c = s.Cell(x, y);
  if (CellIsLetter(c) || c == DBL_BLOCK_SPACE)
    return false;
  static const int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
  for (int d = 0; d < 4; ++d)
    for (int cx = x + kDx[d], cy = y + kDy[d]; DblCrossState::OnBoard(cx, cy) && s.IsLetter(cx, cy);
         cx += kDx[d], cy += kDy[d])
      if (s.IsStable(cx, cy))
        return true;
  return false;
}

bool DblCrossRoom::IsHumanSeat(int seat) const {
  Shell *shell = TheShell();
  return seat >= 0 && seat < 4 && shell && !shell->IsPlayerEmpty(seat) && shell->IsPlayerHuman(seat);
}

int DblCrossRoom::Factor() const {
  Shell *shell = TheShell();
  const int f = (shell ? shell->GetSpeed(0) : 0) / 2 + 1;
  return f > 5 ? 5 : f < 1 ? 1 : f;
}

bool DblCrossRoom::PlaySound(int number) {
  Shell *shell = TheShell();
  return shell && shell->AreSoundEffectsOn() && shell->PlaySound(number, nullptr, 0, -1, -1, 0) > 0;
}

void DblCrossRoom::SetUpSeats() {
  Shell *shell = TheShell();
  seated_ = shell ? shell->CountSeatedPlayers() : 2;
  if (seated_ < 2)
    seated_ = 2;
  if (seated_ > 4)
    seated_ = 4;
  const DblCrossSettings settings = MainSettings();
  block_.numPlayers = int16_t(seated_);
  for (int i = 0; i < 4; ++i) {
    if (i < seated_) {
      block_.playerKind[i] = IsHumanSeat(i) ? 1 : 0;
      block_.colour[i] = settings.colour[i];
      if (Character *character = shell && !shell->IsPlayerEmpty(i) ? shell->GetCharacter(i) : nullptr) {
        int x, y;
        SeatPosition(i, seated_, &x, &y);
        character->SetPosition(x + 20, y);
        character->Show(false, 0);
      }
    } else {
      block_.playerKind[i] = 0xFF;
      block_.colour[i] = 0;
    }
  }
}

void DblCrossRoom::StartNewGame() {
  SetUpSeats();
  if (!client_)
    client_ = std::make_unique<DblCrossClient>(&host_);
  gameOver_ = true;
  gameFinished_ = started_ = paused_ = false;
  acceptMessages_ = true;
  client_->StartGame(true, &block_);
  client_->Doit(-1); // deals: the table shows the dealt board until the start button
  while (client_->GetMessageCount() > 0 && acceptMessages_)
    ProcessMessage();
  UpdateButtons();
}

// The start button's first press: the dealt game begins with its first player's turn.
void DblCrossRoom::StartPlay() {
  DblCrossServer *server = GetServer();
  if (!server || !server->GetState())
    return;
  // Options that need no new deal (time, word size, skill) are taken as the game begins.
  server->UpdateSettings();
  for (uint8_t &skill : server->GetState()->skill)
    skill = MainSettings().skill;
  shown_.timeLimit = server->GetState()->timeLimit;
  gameOver_ = false;
  gameFinished_ = false;
  started_ = true;
  paused_ = false;
  SetComment("");
  BeginTurn(*server->GetState());
}

void DblCrossRoom::Doit() {
  BoardRoom::Doit();
  DisposeFinalScores();
  if (!client_ || !client_->GetServer())
    return;
  if (!steps_.empty() || reportShowing_) {
    if (!paused_ && --stepWait_ <= 0)
      PlayNextStep();
    return;
  }
  if (started_ && !gameOver_ && !paused_)
    TickClock();
  const bool step = acceptMessages_ && (!paused_ || gameOver_) && (started_ || gameFinished_ || restartRequested_);
  if (step) {
    const uint32_t before = host_.Ticks();
    client_->Doit(ticksLeft_ > 0 ? ticksLeft_ : (shown_.timeLimit ? 0 : -1));
    const int took = int(host_.Ticks() - before);
    if (ticksLeft_ > 0 && took > 1 && !IsHumanSeat(curPlayer_))
      ticksLeft_ = ticksLeft_ > took ? ticksLeft_ - took : 1;
  }
  while (acceptMessages_ && client_ && client_->GetMessageCount() > 0)
    ProcessMessage();
}

void DblCrossRoom::ProcessMessage() {
  std::unique_ptr<DblCrossMessage> m = client_->PopMessage();
  if (!m)
    return;
  DblCrossState s;
  switch (m->GetType()) {
  case DCM_GAME_STARTED:
    if (m->GetPayloadSize() >= DBLCROSS_STATE_SIZE) {
      s.Read(m->GetPayload());
      curPlayer_ = s.curPlayer;
      prevPlayer_ = -1;
      ticksLeft_ = -1;
      SyncTable(s);
      SetComment("");
      AddComment("Press Start to begin the game.");
    }
    break;
  case DCM_TURN_STARTED:
  case DCM_PLAYERS_CHANGED:
    if (m->GetPayloadSize() >= DBLCROSS_STATE_SIZE) {
      s.Read(m->GetPayload());
      SyncTable(s);
      if (m->GetType() == DCM_TURN_STARTED && started_)
        BeginTurn(s);
    }
    break;
  case DCM_RACK_EXCHANGED: {
    const int seat = m->GetPayloadSize() >= 2 ? m->GetPayload()[0] | m->GetPayload()[1] << 8 : -1;
    if (seat >= 0 && seat < 4) {
      Shell *shell = TheShell();
      char line[120];
      std::snprintf(line, sizeof line, "%s gets new letters.", shell ? shell->GetPlayerName(seat) : "");
      SetComment(line);
      PlaySound(1004);
    }
    break;
  }
  case DCM_PLAY_REPORT:
    if (const DblCrossPlayReport *r = m->GetReport())
      TakeReport(*r);
    break;
  case DCM_GAME_OVER:
    EndOfGame();
    break;
  case DCM_RESTARTING:
    restartRequested_ = false;
    gameOver_ = true;
    gameFinished_ = started_ = paused_ = false;
    steps_.clear();
    reportShowing_ = false;
    CancelDrag();
    client_->Doit(-1); // deals the next game, which waits for the start button
    break;
  case DCM_RESTORED:
    if (m->GetPayloadSize() >= DBLCROSS_SAVED_SIZE) {
      DblCrossSavedState saved;
      saved.Read(m->GetPayload());
      const int phase = saved.state.gamePhase;
      curPlayer_ = saved.state.curPlayer;
      prevPlayer_ = -1;
      SyncTable(saved.state);
      gameFinished_ = phase == 2;
      started_ = phase == 1;
      gameOver_ = phase != 1;
      paused_ = false;
      SetComment("");
      if (phase == 1) {
        BeginTurn(saved.state);
        if (saved.state.timeLimit && saved.timeLeft > 0 && saved.timeLeft < saved.state.timeLimit * 60)
          ticksLeft_ = saved.timeLeft;
        TogglePause(); // a restored game waits for the person
      } else if (phase == 2) {
        AddComment("Game over.");
      } else {
        AddComment("Press Start to begin the game.");
      }
      ShowClock();
    }
    break;
  case DCM_TILE_TAKEN_BACK:
    if (DblCrossServer *server = GetServer())
      if (server->GetState())
        SyncTable(*server->GetState());
    tilesPlaced_ = false;
    SetPickable(curPlayer_, IsHumanSeat(curPlayer_));
    break;
  default:
    ReportAssert("false", "dblroom", __LINE__);
    break;
  }
  UpdateButtons();
}

DblCrossTileDisp *DblCrossRoom::NewTile(char letter, int view) {
  DblCrossTileDisp *t = new DblCrossTileDisp(letter);
  ReleaseFromRoomChange(t);
  t->Init(view, 0, 0, DblCrossTileDisp::kRestLayer, -1);
  return t;
}

void DblCrossRoom::DeleteTile(DblCrossTileDisp *&tile) {
  if (!tile)
    return;
  if (held_ == tile)
    held_ = nullptr;
  tile->HideAll();
  delete tile;
  tile = nullptr;
}

void DblCrossRoom::ForgetTile(DblCrossTileDisp *tile) {
  if (held_ == tile)
    held_ = nullptr;
}

void DblCrossRoom::SyncTable(const DblCrossState &s) {
  shown_ = s;
  if (s.curPlayer >= 0 && s.curPlayer < 4)
    curPlayer_ = s.curPlayer;
  SyncBoard(s);
  SyncRacks(s);
  SyncPanels(s);
  if (propsText_) {
    char line[80];
    std::snprintf(line, sizeof line, "Min. word %d   Tiles left %d", int(s.minWordSize), int(s.bagCount));
    propsText_->SetText(line);
  }
  ShowTiles(!paused_);
}

void DblCrossRoom::SyncBoard(const DblCrossState &s) {
  for (int y = 0; y < DBLCROSS_SIZE; ++y)
    for (int x = 0; x < DBLCROSS_SIZE; ++x) {
      DblCrossTileDisp *&v = board_[y * DBLCROSS_SIZE + x];
      const uint8_t b = s.Cell(x, y);
      if (b == 0) {
        DeleteTile(v);
        continue;
      }
      const int low = b & 0x1F;
      int kind = 0;
      if (low > 26) {
        const int k = FindSpecial(s, x, y);
        if (k < 0) {
          ReportAssert("false", "dbldisp", __LINE__);
          continue;
        }
        kind = 30000 + static_cast<uint8_t>(s.special[k].kind);
      }
      if (!v)
        v = NewTile(char(low + 0x40), DblCrossTileDisp::kUnstableBody);
      v->SetLetter(char(low + 0x40));
      v->SetKind(kind);
      v->SetBoardPos(x, y);
      v->SetRackSlot(-1);
      v->SetPickable(false);
      v->SetLit(false);
      v->dragging = false;
      if (kind == 0) {
        if (b & 0x80) {
          v->SetStable(true);
          v->SetColour(0);
          v->SetOwner(-1);
        } else {
          const int owner = (b & 0xE0) >> 5;
          v->SetOwner(int16_t(owner));
          v->SetColour(ColourOfSeat(s, owner));
          v->SetStable(s.IsStable(x, y));
        }
      } else {
        v->SetStable(false);
        v->SetColour(0);
        v->SetOwner(-1);
      }
      v->SetLayer(DblCrossTileDisp::kRestLayer);
      v->SetHome(CellX(x), CellY(y));
      v->Refresh();
    }
}

void DblCrossRoom::SyncRacks(const DblCrossState &s) {
  const bool bombsOn = MainSettings().directionalBombs != 0;
  for (int seat = 0; seat < 4; ++seat) {
    const bool playing = seat < s.numPlayers && s.playerKind[seat] != 0xFF;
    for (int slot = 0; slot < 6; ++slot) {
      DblCrossTileDisp *&t = racks_[seat][slot];
      const char c = playing ? s.rack[seat][slot] : '-';
      if (c < 'A' || c > 'Z') {
        DeleteTile(t);
        continue;
      }
      if (!t)
        t = NewTile(c, DblCrossTileDisp::kUnstableBody);
      t->SetLetter(c);
      t->SetKind(0);
      t->SetStable(false);
      t->SetOwner(int16_t(seat));
      t->SetColour(ColourOfSeat(s, seat));
      t->SetRackSlot(slot);
      t->SetBoardPos(-1, -1);
      t->SetLit(t == held_);
      if (!t->dragging) {
        t->SetLayer(DblCrossTileDisp::kRackLayer);
        t->SetHome(RackSlotX(seat, s.numPlayers, slot), RackSlotY(seat, s.numPlayers, slot));
      }
      t->Refresh();
    }
    for (int slot = 0; slot < 2; ++slot) {
      DblCrossTileDisp *&t = bombs_[seat][slot];
      const char c = playing && bombsOn ? s.bombRack[seat][slot] : '-';
      const int kind = c == 'N' ? 30047 : c == 'E' ? 30048 : c == 'A' ? 30049 : 0;
      if (!kind) {
        DeleteTile(t);
        continue;
      }
      if (!t)
        t = NewTile(27, kind);
      t->SetKind(kind);
      t->SetOwner(int16_t(seat));
      t->SetColour(ColourOfSeat(s, seat));
      t->SetRackSlot(slot);
      t->SetBoardPos(-1, -1);
      if (!t->dragging) {
        t->SetLayer(DblCrossTileDisp::kRackLayer);
        t->SetHome(BombSlotX(seat, s.numPlayers), BombSlotY(seat, s.numPlayers, slot));
      }
      t->Refresh();
    }
  }
}

void DblCrossRoom::SyncPanels(const DblCrossState &s) {
  Shell *shell = TheShell();
  vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr;
  for (int seat = 0; seat < 4; ++seat) {
    const bool playing = seat < s.numPlayers && s.playerKind[seat] != 0xFF;
    if (!playing) {
      if (panels_[seat])
        panels_[seat]->Hide();
      if (rackBacks_[seat])
        rackBacks_[seat]->Hide();
      if (names_[seat])
        names_[seat]->Hide();
      if (scores_[seat])
        scores_[seat]->Hide();
      continue;
    }
    int x, y;
    SeatPosition(seat, s.numPlayers, &x, &y);
    const int colour = ColourOfSeat(s, seat);
    const bool lit = started_ && !gameOver_ && seat == curPlayer_;
    if (!panels_[seat]) {
      panels_[seat] = OwnedFeature(new vokView);
      panels_[seat]->Init(30029, x, y, 3, -1);
    }
    panels_[seat]->SetPosition(x, y);
    panels_[seat]->SetCel(colour * 2 - 2 + (lit ? 1 : 0));
    panels_[seat]->Show();
    if (!rackBacks_[seat]) {
      rackBacks_[seat] = OwnedFeature(new vokView);
      rackBacks_[seat]->Init(30063, 0, 0, 5, -1);
    }
    rackBacks_[seat]->SetPosition(RackSlotX(seat, s.numPlayers, 0) - 1, RackSlotY(seat, s.numPlayers, 0) - 1);
    rackBacks_[seat]->SetCel(colour - 1);
    rackBacks_[seat]->Show();
    if (plane && !names_[seat]) {
      names_[seat] = plane->AddText(nullptr, -1, "", kNameFont, 110, 16, x + 15, y + 92, 5, kAlignCenter | kAlignBottom, -1);
      scores_[seat] = plane->AddText(nullptr, -1, "0", 5, 110, 20, x + 15, y + 109, 5, kAlignCenter | kAlignMiddle, -1);
    }
    if (names_[seat]) {
      names_[seat]->SetPosition(x + 15, y + 92);
      names_[seat]->SetTextToFit(shell ? shell->GetPlayerName(seat) : "");
      names_[seat]->Show();
    }
    shownScore_[seat] = s.score[seat];
    if (scores_[seat]) {
      char number[16];
      std::snprintf(number, sizeof number, "%d", int(s.score[seat]));
      scores_[seat]->SetPosition(x + 15, y + 109);
      scores_[seat]->SetText(number);
      scores_[seat]->Show();
    }
  }
}

void DblCrossRoom::SetPickable(int seat, bool on) {
  for (int s = 0; s < 4; ++s) {
    const bool mine = on && s == seat;
    for (DblCrossTileDisp *t : racks_[s])
      if (t)
        t->SetPickable(mine);
    for (DblCrossTileDisp *t : bombs_[s])
      if (t)
        t->SetPickable(mine);
  }
}

void DblCrossRoom::BeginTurn(const DblCrossState &s) {
  prevPlayer_ = curPlayer_;
  curPlayer_ = s.curPlayer;
  undoAvailable_ = false;
  tilesPlaced_ = false;
  lowTimeWarned_ = false;
  EnableMenuItem(kUndoItem, false);
  CancelDrag();
  SyncPanels(s);
  PlaySound(1003);
  if (s.gameOver) { // everyone passed in a row
    Shell *shell = TheShell();
    const bool person = shell && !shell->IsDemoRunning() && shell->CountHumanPlayers() > 0;
    const bool end = !person || s.bagCount == 0 ||
                     ShowMessageBox("Do you wish to end the game?", "Everyone Passed", MB_YESNO) == IDYES;
    if (end) {
      client_->EndGame();
      acceptMessages_ = true;
      return;
    }
    client_->ClearPasses();
  }
  const bool human = IsHumanSeat(curPlayer_);
  SetPickable(curPlayer_, human);
  ticksLeft_ = s.timeLimit ? s.timeLimit * 60 : -1;
  ShowClock();
  acceptMessages_ = true;
  if (!human)
    client_->SetComputerTurn(true);
  UpdateButtons();
}

void DblCrossRoom::TakeReport(const DblCrossPlayReport &r) {
  steps_.clear();
  int pos = 0;
  DblCrossStep step;
  while (ReadStep(r.steps.data(), r.length, &pos, &step))
    steps_.push_back(step);
  reportCross_ = r.crossLength;
  humanPlay_ = IsHumanSeat(curPlayer_);
  undoAvailable_ = humanPlay_ && r.canUndo;
  EnableMenuItem(kUndoItem, undoAvailable_);
  acceptMessages_ = false;
  reportShowing_ = true;
  stepWait_ = 1;
  SetPickable(curPlayer_, false);
}

// One step of a report a beat: the words light up, removed tiles go, a computer's tile lands
// in its cell; the step's text goes to the comment lines.
void DblCrossRoom::PlayNextStep() {
  const int f = Factor();
  if (steps_.empty()) {
    FinishReport();
    return;
  }
  current_ = steps_.front();
  steps_.pop_front();
  const DblCrossStep &st = current_;
  if (st.kind == DCS_PLACE || !*st.text) {
    if (st.kind == DCS_PLACE)
      SetComment(st.text);
  } else {
    AddComment(st.text);
  }
  stepWait_ = f * 4;
  switch (st.kind) {
  case DCS_PLACE: {
    if (!humanPlay_ && st.player >= 0 && st.player < 4) {
      DblCrossTileDisp *&from =
          st.value8 == 27 ? bombs_[st.player][st.value16 & 1] : racks_[st.player][st.value16 >= 0 && st.value16 < 6 ? st.value16 : 0];
      if (from && DblCrossState::OnBoard(st.x, st.y) && st.value8 != 27) {
        DblCrossTileDisp *&cell = board_[st.y * DBLCROSS_SIZE + st.x];
        DeleteTile(cell);
        cell = from;
        from = nullptr;
        cell->SetRackSlot(-1);
        cell->SetBoardPos(st.x, st.y);
        cell->SetLayer(DblCrossTileDisp::kRestLayer);
        cell->SetHome(CellX(st.x), CellY(st.y));
        cell->Refresh();
      } else if (from) {
        DeleteTile(from);
      }
    }
    if (st.value8 != 27)
      tilesPlaced_ = true;
    PlaySound(1006);
    stepWait_ = f * 6;
    break;
  }
  case DCS_WORD: {
    const int colour = ColourOfSeat(shown_, curPlayer_);
    const bool down = st.x == st.x2;
    std::string word;
    for (int i = 0; i < 15; ++i) {
      const int x = down ? st.x : st.x + i, y = down ? st.y + i : st.y;
      if (!DblCrossState::OnBoard(x, y) || (down ? y > st.y2 : x > st.x2))
        break;
      if (DblCrossTileDisp *t = board_[y * DBLCROSS_SIZE + x]) {
        t->ShowInColour(colour);
        if (t->GetKind() == 0)
          word += t->GetLetter();
      }
    }
    if (WordGamesHost *host = WordGamesHost::Get())
      if (!word.empty())
        host->AddRecentWord(word.c_str());
    PlaySound(1008);
    stepWait_ = f * 5 + 20;
    break;
  }
  case DCS_STABILIZE:
    PlaySound(1007);
    stepWait_ = f * 5;
    break;
  case DCS_REMOVE:
    if (DblCrossState::OnBoard(st.x, st.y))
      if (DblCrossTileDisp *t = board_[st.y * DBLCROSS_SIZE + st.x])
        t->HideAll();
    PlaySound(1009);
    stepWait_ = f * 3 + 6;
    break;
  case DCS_BONUS:
  case DCS_MYSTERY:
    PlaySound(st.kind == DCS_BONUS ? 1014 : 1020);
    stepWait_ = f * 10;
    break;
  case DCS_COLOR_BOMB:
  case DCS_BOMB_PLAYED:
    PlaySound(1021);
    stepWait_ = f * 8;
    break;
  default:
    PlaySound(1023);
    break;
  }
}

// The report is shown: the table takes the server's record, scores included, so what the
// panels show is what the server counted.
void DblCrossRoom::FinishReport() {
  reportShowing_ = false;
  acceptMessages_ = true;
  if (DblCrossServer *server = GetServer())
    if (server->GetState())
      SyncTable(*server->GetState());
  const bool human = IsHumanSeat(curPlayer_) && started_ && !gameOver_;
  SetPickable(curPlayer_, human);
  if (!humanPlay_ && started_) {
    for (const char *s : {"GENERIC_GOOD_RESULT_FOR_ME"})
      if (ticksLeft_ < 0 || ticksLeft_ > 600)
        SayLine(s, curPlayer_);
  }
  UpdateButtons();
}

void DblCrossRoom::SayLine(const char *situation, int speaker) {
  Shell *shell = TheShell();
  if (!shell || shell->IsHumansOnlyGame(-1) || RandomNumber(3) != 0 || speaker < 0 || IsHumanSeat(speaker) ||
      shell->IsPlayerEmpty(speaker))
    return;
  const int id = shell->GetCharacterLines().FindSituationByName(situation).id;
  if (id < 0)
    return;
  const SituationReport report{speaker, -1, id, 1.0, 0.5};
  shell->ReportSituation(&report, nullptr, 0, true);
}

void DblCrossRoom::EndOfGame() {
  gameOver_ = true;
  gameFinished_ = true;
  started_ = false;
  paused_ = false;
  steps_.clear();
  reportShowing_ = false;
  acceptMessages_ = true;
  CancelDrag();
  SetPickable(-1, false);
  ticksLeft_ = -1;
  if (DblCrossServer *server = GetServer())
    if (server->GetState())
      SyncTable(*server->GetState());
  ShowClock();
  SetComment("Game over.");
  EnableMenuItem(kSaveItem, true);
  EnableMenuItem(kRestoreItem, true);
  EnableMenuItem(kPauseItem, false);
  PlaySound(1022);
  // The winner comments.
  int best = -1, winner = -1;
  for (int seat = 0; seat < shown_.numPlayers && seat < 4; ++seat)
    if (shown_.score[seat] > best) {
      best = shown_.score[seat];
      winner = seat;
    }
  if (winner >= 0 && !IsHumanSeat(winner))
    SayLine("GENERIC_I_WON_GAME", winner);
  ShowFinalScores();
  UpdateButtons();
}

void DblCrossRoom::ShowFinalScores() {
  Shell *shell = TheShell();
  if (finalScores_) {
    finalScores_->Dispose();
    finalScores_ = nullptr;
  }
  finalScores_ = new DblCrossFinalScoresDlg;
  finalScores_->CreateControls();
  finalScores_->Center(0, 0);
  std::string names[4];
  int scores[4] = {};
  const int n = shown_.numPlayers >= 2 && shown_.numPlayers <= 4 ? shown_.numPlayers : 2;
  for (int seat = 0; seat < 4; ++seat) {
    const char *name = shell ? shell->GetPlayerName(seat) : nullptr;
    names[seat] = name && *name ? name : "???";
    scores[seat] = shown_.score[seat];
  }
  finalScores_->ShowResults(names, scores, n);
}

void DblCrossRoom::DisposeFinalScores() {
  if (finalScores_ && (finalScores_->IsDisposed() || finalScores_->IsHidden())) {
    if (!finalScores_->IsDisposed())
      finalScores_->Dispose();
    finalScores_ = nullptr;
  }
}

void DblCrossRoom::TickClock() {
  if (ticksLeft_ < 0 || curPlayer_ < 0)
    return;
  if (ticksLeft_ > 0)
    --ticksLeft_;
  ShowClock();
  if (ticksLeft_ <= 600 && !lowTimeWarned_) {
    lowTimeWarned_ = true;
    PlaySound(1001);
  }
  if (ticksLeft_ == 0) {
    ticksLeft_ = -2; // the turn's time is over; the server ends the turn
    CancelDrag();
    SetPickable(curPlayer_, false);
    PlaySound(1002);
    client_->SetTurnTimerRunning(false);
    UpdateButtons();
  }
}

void DblCrossRoom::ShowClock() {
  const bool show = shown_.timeLimit != 0 && (started_ && !gameOver_);
  shownSeconds_ = ticksLeft_ >= 0 ? (ticksLeft_ + 59) / 60 : 0;
  if (clock_) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", shownSeconds_);
    clock_->SetText(text);
    if (show && !paused_)
      clock_->Show();
    else
      clock_->Hide();
  }
  if (clockPlate_) {
    clockPlate_->SetCel(ColourOfSeat(shown_, curPlayer_ >= 0 ? curPlayer_ : 0) - 1);
    if (show)
      clockPlate_->Show();
    else
      clockPlate_->Hide();
  }
}

void DblCrossRoom::SetComment(const std::string &text) {
  comment_[0] = text;
  comment_[1].clear();
  for (int i = 0; i < 2; ++i)
    if (commentText_[i])
      commentText_[i]->SetTextToFit(comment_[i].c_str());
}

// A new line goes under the last one; the oldest scrolls off.
void DblCrossRoom::AddComment(const std::string &text) {
  if (comment_[0].empty()) {
    comment_[0] = text;
  } else if (comment_[1].empty()) {
    comment_[1] = text;
  } else {
    comment_[0] = comment_[1];
    comment_[1] = text;
  }
  for (int i = 0; i < 2; ++i)
    if (commentText_[i])
      commentText_[i]->SetTextToFit(comment_[i].c_str());
}

bool DblCrossRoom::AcceptsTileInput() const {
  return started_ && !gameOver_ && !paused_ && !reportShowing_ && steps_.empty() && acceptMessages_ &&
         IsHumanSeat(curPlayer_) && ticksLeft_ != 0 && ticksLeft_ != -2;
}

void DblCrossRoom::PickUp(DblCrossTileDisp *tile) {
  if (held_ && held_ != tile) {
    held_->SetLit(false);
    held_->SetLayer(DblCrossTileDisp::kRackLayer);
    held_->SetHome(held_->HomeX(), held_->HomeY());
    held_->Refresh();
  }
  held_ = tile;
  if (tile) {
    tile->SetLit(true);
    tile->Refresh();
  }
}

void DblCrossRoom::CancelDrag() {
  if (DblCrossTileDisp *t = held_) {
    held_ = nullptr;
    t->SetLit(false);
    t->Refresh();
  }
  for (int seat = 0; seat < 4; ++seat) {
    for (DblCrossTileDisp *t : racks_[seat])
      if (t && t->dragging) {
        t->dragging = false;
        t->SetLayer(DblCrossTileDisp::kRackLayer);
        t->SetHome(RackSlotX(seat, shown_.numPlayers, t->GetRackSlot()), RackSlotY(seat, shown_.numPlayers, t->GetRackSlot()));
      }
    for (DblCrossTileDisp *t : bombs_[seat])
      if (t && t->dragging) {
        t->dragging = false;
        t->SetLayer(DblCrossTileDisp::kRackLayer);
        t->SetHome(BombSlotX(seat, shown_.numPlayers), BombSlotY(seat, shown_.numPlayers, t->GetRackSlot()));
      }
  }
}

void DblCrossRoom::DropTile(DblCrossTileDisp *tile, int px, int py) {
  if (!tile)
    return;
  if (held_ == tile)
    held_ = nullptr;
  tile->SetLit(false);
  tile->dragging = false;
  const int seat = tile->GetOwner(), slot = tile->GetRackSlot();
  DblCrossServer *server = GetServer();
  const bool onBoard = px >= 139 && px < 499 && py >= 42 && py < 402;
  auto sendBack = [&] {
    tile->SetLayer(DblCrossTileDisp::kRackLayer);
    if (tile->IsDirectionalBomb())
      tile->SetHome(BombSlotX(seat, shown_.numPlayers), BombSlotY(seat, shown_.numPlayers, slot));
    else
      tile->SetHome(RackSlotX(seat, shown_.numPlayers, slot), RackSlotY(seat, shown_.numPlayers, slot));
    tile->Refresh();
  };
  if (!onBoard || !server || !server->GetState() || seat != curPlayer_ || !AcceptsTileInput() || slot < 0) {
    sendBack();
    return;
  }
  const int x = (px - 139) / 24, y = (py - 42) / 24;
  const DblCrossState &s = *server->GetState();
  if (tile->IsDirectionalBomb()) {
    const int16_t code = int16_t(tile->GetKind());
    DblCrossTileDisp *&from = bombs_[seat][slot & 1];
    if (from == tile)
      from = nullptr;
    DeleteTile(tile);
    PlaySound(1006);
    client_->PlayBomb(code, x, y, int16_t(seat), int16_t(slot));
    return;
  }
  if (!CanPlaceLetter(s, x, y)) {
    SetComment(s.Cell(x, y) == DBL_BLOCK_SPACE ? "Can't Play on Block Square" : "Tile must connect to stable tile");
    PlaySound(1023);
    sendBack();
    return;
  }
  DblCrossTileDisp *&cell = board_[y * DBLCROSS_SIZE + x];
  DeleteTile(cell);
  cell = tile;
  racks_[seat][slot] = nullptr;
  tile->SetRackSlot(-1);
  tile->SetPickable(false);
  tile->SetBoardPos(x, y);
  tile->SetLayer(DblCrossTileDisp::kRestLayer);
  tile->SetHome(CellX(x), CellY(y));
  tile->Refresh();
  PlaySound(1006);
  EnableMenuItem(kNewLettersItem, false);
  if (buttons_[2])
    buttons_[2]->SetEnabled(false);
  client_->PlayTile(tile->GetLetter(), x, y, int16_t(seat), int16_t(slot));
}

void DblCrossRoom::ShowTiles(bool show) {
  auto each = [&](DblCrossTileDisp *t) {
    if (!t)
      return;
    if (show)
      t->Refresh();
    else
      t->HideAll();
  };
  for (DblCrossTileDisp *t : board_)
    each(t);
  for (auto &rack : racks_)
    for (DblCrossTileDisp *t : rack)
      each(t);
  for (auto &rack : bombs_)
    for (DblCrossTileDisp *t : rack)
      each(t);
}

void DblCrossRoom::UpdateButtons() {
  const bool human = started_ && !gameOver_ && !paused_ && IsHumanSeat(curPlayer_) && !reportShowing_ &&
                     steps_.empty() && ticksLeft_ != -2;
  const bool newLetters = human && !tilesPlaced_ && shown_.bagCount > 0;
  if (buttons_[1]) {
    buttons_[1]->SetEnabled(human);
    buttons_[1]->Show();
  }
  if (buttons_[2]) {
    buttons_[2]->SetEnabled(newLetters);
    buttons_[2]->Show();
  }
  EnableMenuItem(kPassItem, human);
  EnableMenuItem(kNewLettersItem, newLetters);
  EnableMenuItem(kUndoItem, undoAvailable_ && human);
  EnableMenuItem(kPauseItem, started_ && !gameOver_);
  EnableMenuItem(kResumeItem, started_ && !gameOver_);
  const bool busy = started_ && !gameOver_ && !paused_ && (!IsHumanSeat(curPlayer_) || reportShowing_);
  EnableSaveAndRestore(!busy);
  if (vokButton *b = buttons_[0]) {
    if (!started_ || gameOver_)
      b->SetCels(0, 1, 2, 3);
    else if (!paused_)
      b->SetCels(4, 5, 6, 7);
    else
      b->SetCels(8, 9, 10, 11);
    b->SetEnabled(true);
    b->Show();
  }
}

void DblCrossRoom::EnableSaveAndRestore(bool on) {
  EnableMenuItem(kSaveItem, on);
  EnableMenuItem(kRestoreItem, on);
}

void DblCrossRoom::TogglePause() {
  if (!started_ || gameOver_)
    return;
  paused_ = !paused_;
  if (paused_)
    CancelDrag();
  UpdateMenuItem(paused_ ? kResumeItem : kPauseItem, paused_ ? kPauseItem : kResumeItem);
  ShowTiles(!paused_);
  ShowClock();
  if (paused_)
    SetComment("Game paused. Press Resume to go on.");
  else
    SetComment("");
  UpdateButtons();
}

void DblCrossRoom::Undo() {
  // A second undo finds nothing to take back.
  if (!undoAvailable_ || !client_)
    return;
  undoAvailable_ = false;
  EnableMenuItem(kUndoItem, false);
  client_->UndoTile();
  while (acceptMessages_ && client_->GetMessageCount() > 0)
    ProcessMessage();
}

void DblCrossRoom::ButtonPressed(int id) {
  switch (id) {
  case kStartButton:
    if (gameFinished_) {
      restartRequested_ = true;
      DisposeFinalScores();
      client_->RestartGame(&block_);
    } else if (!started_ || gameOver_) {
      StartPlay();
    } else {
      TogglePause();
    }
    break;
  case kPassButton:
  case kNewLettersButton:
    if (!IsHumanSeat(curPlayer_) || !started_ || gameOver_ || paused_ || reportShowing_)
      break;
    if (id == kNewLettersButton && (tilesPlaced_ || shown_.bagCount <= 0))
      break;
    SetPickable(curPlayer_, false);
    CancelDrag();
    PlaySound(id == kPassButton ? 1000 : 1004);
    if (buttons_[id - 1])
      buttons_[id - 1]->SetEnabled(false);
    if (id == kPassButton)
      client_->EndTurn();
    else
      client_->ExchangeRack();
    ticksLeft_ = -2;
    UpdateButtons();
    break;
  default:
    break;
  }
}

void DblCrossRoom::HandleEvent(vokEvent *event) {
  if (event && !event->claimed) {
    if (event->type == kEventKeyTyped || event->type == kEventKeyDown) {
      const bool ctrlZ = event->key == 26 || ((event->key == 'z' || event->key == 'Z') && (event->modifiers & kModCtrl));
      if (ctrlZ && event->type == kEventKeyTyped) {
        event->claimed = true;
        Undo();
        return;
      }
      if (event->key == 27 && held_) {
        event->claimed = true;
        CancelDrag();
        return;
      }
    }
    // A picked-up tile goes where the next click on the board lands.
    if (event->type == kEventMouseReleased && held_ && AcceptsTileInput() && event->x >= 139 && event->x < 499 &&
        event->y >= 42 && event->y < 402) {
      event->claimed = true;
      DropTile(held_, event->x, event->y);
      return;
    }
  }
  BoardRoom::HandleEvent(event);
}

bool DblCrossRoom::BuildMenus() {
  Shell *shell = TheShell();
  const int width = shell ? shell->GetMenuButtonWidth(shell->GetGameMenuButtonView()) : 0;
  AddMenuButton(kGameMenu, width > 0 ? width : 85, shellmenu::kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

void DblCrossRoom::HandleMenuCommand(int command, int menuId) {
  if (command == kPassItem) {
    if (started_ && !gameOver_ && buttons_[1] && buttons_[1]->IsEnabled())
      ButtonPressed(kPassButton);
  } else if (command == kNewLettersItem) {
    if (buttons_[2] && buttons_[2]->IsEnabled())
      ButtonPressed(kNewLettersButton);
  } else if (command == kUndoItem) {
    Undo();
  } else if (command == kPauseItem || command == kResumeItem) {
    TogglePause();
  }
  BoardRoom::HandleMenuCommand(command, menuId);
}

void DblCrossRoom::MarkCurrentGame() { DisableMenuItem(3301000); }

void DblCrossRoom::NewGame(bool skipConfirmation) {
  if (!gameOver_ && !skipConfirmation &&
      ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_DIZIRAVIRIR_DIZIRAVIRIR"), MB_YESNO) == IDNO)
    return;
  if (Shell *shell = TheShell())
    shell->SilenceCharacters();
  DisposeFinalScores();
  if (finalScores_) {
    finalScores_->Dispose();
    finalScores_ = nullptr;
  }
  client_->FlushMessages();
  steps_.clear();
  reportShowing_ = false;
  CancelDrag();
  if (paused_)
    UpdateMenuItem(kPauseItem, kResumeItem);
  StartNewGame();
}

void DblCrossRoom::GetSaveData(uint8_t *blob) {
  if (!blob || !client_)
    return;
  const uint16_t phase = gameFinished_ ? 2 : gameOver_ ? 0 : 1;
  blob[22] = uint8_t(phase & 0xFF);
  blob[23] = uint8_t(phase >> 8);
  client_->SaveGame(blob, uint16_t(ticksLeft_ > 0 ? ticksLeft_ : 0));
}

bool DblCrossRoom::CheckSaveData(const uint8_t *blob) { return DblCrossSavedState::Check(blob, DBLCROSS_SAVED_SIZE); }

// The blob is checked before anything changes: a refused one leaves the game as it was.
void DblCrossRoom::SetSaveData(const uint8_t *blob) {
  refusedSave_ = !DblCrossSavedState::Check(blob, DBLCROSS_SAVED_SIZE);
  if (refusedSave_ || !client_)
    return;
  DisposeFinalScores();
  if (finalScores_) {
    finalScores_->Dispose();
    finalScores_ = nullptr;
  }
  if (paused_)
    UpdateMenuItem(kPauseItem, kResumeItem);
  paused_ = false;
  gameFinished_ = false;
  steps_.clear();
  reportShowing_ = false;
  CancelDrag();
  SetUpSeats();
  acceptMessages_ = true;
  client_->FlushMessages();
  if (!client_->RestoreGame(blob, DBLCROSS_SAVED_SIZE)) {
    refusedSave_ = true;
    return;
  }
  while (acceptMessages_ && client_->GetMessageCount() > 0)
    ProcessMessage();
  UpdateButtons();
}

void DblCrossRoom::Resume(bool restart, int32_t) {
  if (restart && !gameOver_) {
    NewGame(true);
    return;
  }
  SetUpSeats();
  if (gameOver_ && !gameFinished_ && seated_ != shown_.numPlayers)
    StartNewGame(); // the dealt table follows the new seats
  else
    SyncPanels(shown_);
  UpdateButtons();
}

void DblCrossRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_DIZIRAVIRIR_TIP1"), 0, 0);
    dialog->AddParagraph(Text("SID_DIZIRAVIRIR_TIP2"), 1, 0);
  }
  BoardRoom::FillGettingStarted(dialog);
}

// ---- The options page ----
namespace {
const char *const kChecks[7] = {"Include colored bombs",      "Include directional bombs", "Include bonus point spaces",
                                "Include blocking spaces",    "Grid mode",                 "Include mystery spaces",
                                "Verbose descriptions"};
const int kCheckX[7] = {18, 18, 18, 18, 41, 18, 18};
const char *const kTimes[4] = {"30 seconds", "45 seconds", "60 seconds", "Unlimited"};
const char *const kSizes[2] = {"3 letter word", "4 letter word"};
const char *const kSkills[3] = {"Beginner", "Intermediate", "Expert"};

int TimeChoice(int limit) { return limit == 30 ? 0 : limit == 45 ? 1 : limit == 60 ? 2 : 3; }
} // namespace

void DblCrossRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  const DblCrossSettings s = MainSettings();
  for (int i = 0; i < 4; ++i)
    dialogColours_[i] = s.colour[i];
  dialog->AddGroupBox(DblCrossSettingsHelpText::kOptionsBox, "Game Options", 12, 78, 244, 194);
  const uint8_t on[7] = {s.colouredBombs, s.directionalBombs, s.bonusSpaces, s.blockSpaces, s.gridMode, s.mysterySpaces,
                         s.verbose};
  for (int i = 0; i < 7; ++i) {
    const int group = DblCrossSettingsHelpText::kFirstCheck + i;
    dialog->AddCheckBox(group, kChecks[i], kCheckX[i], 95 + 25 * i);
    if (on[i])
      dialog->SetCheckBox(group);
  }
  if (!s.blockSpaces)
    dialog->DisableControl(DblCrossSettingsHelpText::kGridGroup);
  dialog->AddRadioGroup(DblCrossSettingsHelpText::kTimeGroup, "Time Limit For Turn", 266, 78, 244, 4, kTimes, 395);
  dialog->SetRadioChoice(DblCrossSettingsHelpText::kTimeGroup, TimeChoice(s.timeLimit));
  dialog->AddRadioGroup(DblCrossSettingsHelpText::kSizeGroup, "Minimum Word Size", 12, 294, 244, 2, kSizes, -1);
  dialog->SetRadioChoice(DblCrossSettingsHelpText::kSizeGroup, s.minWordSize == 4 ? 1 : 0);
  dialog->AddRadioGroup(DblCrossSettingsHelpText::kSkillGroup, "Skill Level", 266, 162, 244, 3, kSkills, 395);
  dialog->SetRadioChoice(DblCrossSettingsHelpText::kSkillGroup, s.skill - 1);
  dialog->AddHelpBox(DblCrossSettingsHelpText::kHelpGroup, 266, 254, 244, 6, new DblCrossSettingsHelpText);
}

void DblCrossRoom::SettingsButtonPressed(SettingsDialog *dialog, int32_t, int32_t buttonId) {
  if (!dialog || buttonId != SettingsDialog::ControlIdOf(DblCrossSettingsHelpText::kBlockGroup, -1))
    return;
  // Grid mode goes with blocking spaces.
  if (dialog->IsCheckBoxChecked(DblCrossSettingsHelpText::kBlockGroup)) {
    dialog->EnableControl(DblCrossSettingsHelpText::kGridGroup);
  } else {
    if (vokCheckBox *grid = dialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(DblCrossSettingsHelpText::kGridGroup, -1)))
      grid->Uncheck();
    dialog->DisableControl(DblCrossSettingsHelpText::kGridGroup);
  }
}

bool DblCrossRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  if (!dialog || gameOver_)
    return false;
  const DblCrossSettings s = MainSettings();
  const uint8_t stored[6] = {s.colouredBombs, s.directionalBombs, s.bonusSpaces, s.blockSpaces, s.gridMode, s.mysterySpaces};
  for (int i = 0; i < 6; ++i)
    if (dialog->IsCheckBoxChecked(DblCrossSettingsHelpText::kFirstCheck + i) != (stored[i] != 0))
      return true;
  for (int i = 0; i < 4; ++i)
    if (dialogColours_[i] != s.colour[i])
      return true;
  return dialog->CountSeated() != block_.numPlayers ||
         dialog->GetRadioChoice(DblCrossSettingsHelpText::kTimeGroup) != TimeChoice(s.timeLimit) ||
         dialog->GetRadioChoice(DblCrossSettingsHelpText::kSizeGroup) != (s.minWordSize == 4 ? 1 : 0) ||
         dialog->GetRadioChoice(DblCrossSettingsHelpText::kSkillGroup) != s.skill - 1;
}

void DblCrossRoom::ApplySettings(SettingsDialog *dialog, int32_t firstId) {
  Shell *shell = TheShell();
  uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return;
  DblCrossSettings s;
  s.Read(block);
  const uint8_t before[6] = {s.colouredBombs, s.directionalBombs, s.bonusSpaces, s.blockSpaces, s.gridMode, s.mysterySpaces};
  bool changed = false;
  for (int i = 0; i < 6; ++i)
    changed = changed || dialog->IsCheckBoxChecked(DblCrossSettingsHelpText::kFirstCheck + i) != (before[i] != 0);
  for (int i = 0; i < 4; ++i)
    changed = changed || dialogColours_[i] != s.colour[i];
  const bool restart = SettingsNeedRestart(dialog, firstId);
  uint8_t *fields[7] = {&s.colouredBombs, &s.directionalBombs, &s.bonusSpaces, &s.blockSpaces,
                        &s.gridMode,      &s.mysterySpaces,    &s.verbose};
  for (int i = 0; i < 7; ++i)
    *fields[i] = dialog->IsCheckBoxChecked(DblCrossSettingsHelpText::kFirstCheck + i) ? 1 : 0;
  if (!s.blockSpaces)
    s.gridMode = 0;
  const int time = dialog->GetRadioChoice(DblCrossSettingsHelpText::kTimeGroup);
  s.timeLimit = uint16_t(time >= 0 && time < 3 ? time * 15 + 30 : 0);
  const int size = dialog->GetRadioChoice(DblCrossSettingsHelpText::kSizeGroup);
  s.minWordSize = uint16_t(size == 1 ? 4 : 3);
  const int skill = dialog->GetRadioChoice(DblCrossSettingsHelpText::kSkillGroup);
  if (skill >= 0 && skill < 3)
    s.skill = uint8_t(skill + 1);
  s.numPlayers = uint16_t(dialog->CountSeated() >= 2 ? dialog->CountSeated() : 2);
  for (int i = 0; i < 4; ++i)
    s.colour[i] = block_.colour[i] = dialogColours_[i];
  s.Write(block);
  shell->SaveMainPlayer();
  if (gameOver_ && !gameFinished_ && changed)
    NewGame(true); // the next game is dealt with the new options at once
  else if (!restart)
    SyncPanels(shown_);
}

DblCrossTileDisp *DblCrossRoom::BoardTile(int x, int y) const {
  return DblCrossState::OnBoard(x, y) ? board_[y * DBLCROSS_SIZE + x] : nullptr;
}

DblCrossTileDisp *DblCrossRoom::RackTile(int seat, int slot) const {
  return seat >= 0 && seat < 4 && slot >= 0 && slot < 6 ? racks_[seat][slot] : nullptr;
}

// ---- Tile colours on the players page ----
namespace {
const int kColourMenu = 3301011, kColourListBase = 1000;
const char kColourHelp[] = "Sets the color for this player in this game.";
} // namespace

int DblCrossRoom::ColourOfCommand(int command) {
  switch (command) {
  case 3301007:
    return 3;
  case 3301008:
    return 4;
  case 3301009:
    return 1;
  case 3301010:
    return 2;
  default:
    return 0;
  }
}

int DblCrossRoom::CommandOfColour(int colour) {
  static const int kCommands[5] = {0, 3301009, 3301010, 3301007, 3301008};
  return colour >= 1 && colour <= 4 ? kCommands[colour] : 0;
}

void DblCrossRoom::ChooseColour(int32_t colours[4], int seat, int colour) {
  if (seat < 0 || seat > 3 || colour < 1 || colour > 4)
    return;
  const int32_t former = colours[seat];
  for (int other = 0; other < 4; ++other)
    if (other != seat && colours[other] == colour) {
      colours[other] = former;
      break;
    }
  colours[seat] = colour;
}

void DblCrossRoom::ClearSeatColour(int32_t colours[4], int seat) {
  if (seat < 0 || seat > 3)
    return;
  const int32_t emptied = colours[seat];
  for (int i = seat; i < 3; ++i)
    colours[i] = colours[i + 1];
  colours[3] = emptied;
}

void DblCrossRoom::BuildSeatRows(vokTab *tab, SettingsDialog *dialog, int32_t firstId) {
  if (!dialog || !tab)
    return;
  ::SeatPosition at[4] = {};
  GetSeatPanelPositions(at, 4);
  const int page = dialog->GetShownSeatsPage();
  for (int seat = 0; seat < 4 && seat < dialog->GetSeatCount(); ++seat) {
    const int id = firstId + kColourListBase + seat;
    Player *copy = dialog->GetSeatCopy(seat);
    vokDropListButton *list = dialog->GetDropListButton(id);
    if (!copy || copy->GetSettings()->kind == kEmptySeat) {
      if (list) {
        tab->RemoveFromPage(list);
        dialog->RemoveDropListButton(list, id);
      }
      continue;
    }
    if (!list) {
      list = dialog->AddDropListButton(nullptr, id, 3300209, at[seat].x + 105, at[seat].y + 85, 1, kColourMenu + seat,
                                       true, "", 31, 31, 31, 31);
      if (list)
        tab->AddToPage(list);
    }
    if (list) {
      list->SelectItem(CommandOfColour(dialogColours_[seat]), false);
      list->SetVisible(seat / 4 == page);
    }
  }
}

void DblCrossRoom::SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t command,
                                           int32_t dropListId) {
  const int seat = dropListId - (firstId + kColourListBase), colour = ColourOfCommand(command);
  if (!dialog || seat < 0 || seat > 3 || colour == 0)
    return;
  ChooseColour(dialogColours_, seat, colour);
  BuildSeatRows(dialog->GetTab(SettingsDialog::kPlayersTab), dialog, firstId);
}

void DblCrossRoom::SeatCleared(int32_t seat) {
  ClearSeatColour(dialogColours_, seat);
  if (gSettingsDialog)
    BuildSeatRows(gSettingsDialog->GetTab(SettingsDialog::kPlayersTab), gSettingsDialog, SettingsDialog::kFirstGameId);
}

void DblCrossRoom::SettingsRollover(vokEvent *event, vokText *helpText) {
  if (!helpText)
    return;
  const int base = SettingsDialog::kFirstGameId + kColourListBase;
  for (int seat = 0; seat < 4 && gSettingsDialog && event; ++seat)
    if (vokDropListButton *list = gSettingsDialog->GetDropListButton(base + seat);
        list && !list->IsHidden() && list->OnMe(event)) {
      helpText->SetFont(35, -1, vokColor{1, 1, 1});
      helpText->SetText(kColourHelp);
      return;
    }
  helpText->SetText("");
}
