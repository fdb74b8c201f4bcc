/*
 * Runs the screen as a script of numbered states on a tick clock. QueueState notes one coming
 * state and its wait, Doit counts the wait down and calls ChangeState, which does the state's work
 * and queues what follows; a wait of -1 stands until a panel's button cues it. The end of a round
 * comes in through the host methods, which pass it to the game or queue the next state themselves.
 * Pause, mouse steering and saving work on one game object, made with the first state.
 */
#include "Demo/ravuro/PRRoom.h"
#include "Demo/ravuro/PRBoardDisplay.h"
#include "Demo/ravuro/PRCreditIndicator.h"
#include "Demo/ravuro/PRDialog.h"
#include "Demo/ravuro/PRPlayer.h"
#include "Demo/ravuro/PRTimer.h"
#include "Demo/ravuro/rules/PRSaveState.h"
#include "Demo/DemoShell.h"
#include "Demo/shell/util.h"
#include "platform/VApplication.h"
#include "platform/VSoundManager.h"
#include "platform/WinOS/IniFile.h"
#include "platform/VWindow.h"
#include "platform/globals.h"
#include "platform/restype.h"
#include "platform/resman.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/vokshell.h"
#include "voklib/voksound.h"
#include "voklib/vokview.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
const int kGameIndex = DemoShell::kRavuroZuziv;
std::string IniPath() { return std::string(gFramework.programFolder) + "VADADA.INI"; }
PRRoom *current = nullptr;
} // namespace

PRRoom *PRRoom::Current() { return current; }

PRRoom::PRRoom() {
  current = this;
  SetPicture(3014000);
  char path[2 * MAX_PATH];
  std::snprintf(path, sizeof path, "%s%s", gFramework.programFolder, gFramework.settingsFileName);
  IniFile settings(path, "Settings");
  dontHideMouse_ = settings.GetBool("DontHideMouse", false);
  for (auto &channel : channels_)
    channel = std::make_unique<vokSound>();
}

PRRoom::~PRRoom() {
  // A newer room may have taken the pointer by now, so a room clears it only while it is still its
  // own.
  if (current == this)
    current = nullptr;
  StopRoundSong();
  ShowCursor();
  // The displays were made from the game's boards, so they go before the game.
  displays_[0].reset();
  displays_[1].reset();
  players_[0].reset();
  players_[1].reset();
  game_.reset();
}

bool PRRoom::Init() {
  const bool ok = DemoRoom::Init();
  timer_ = std::make_unique<PRTimer>();
  panels_ = std::make_unique<PRDialog>();
  creditIndicator_ = std::make_unique<PRCreditIndicator>();
  pauseHint_ = std::make_unique<vokView>();
  pauseHint_->Init(2535, 53, 0, 6100, -1);
  pauseHint_->Hide();
  players_[0] = std::make_unique<PRPlayer>(0);
  players_[1] = std::make_unique<PRPlayer>(1);
  QueueState(0, 1);
  return ok;
}

// The game is made once; its pictures and sounds come into the cache with it.
void PRRoom::MakeGame() {
  if (game_)
    return;
  game_ = std::make_unique<PRGame>(this, IniPath());
  static const uint32_t kPictures[] = {2460, 2461, 2462, 2507, 2508, 2450, 2452, 2453, 2469,
                                       2532, 2533, 2511, 2512, 2522, 2510, 2514, 2534, 2537};
  static const uint32_t kSounds[] = {3014410, 3014400, 3014408, 3014401, 3014402, 3014403, 3014404,
                                     3014405, 3014422, 3014423, 3014425, 3014421, 3014420, 3014427,
                                     3014030, 3014428, 3014406, 3014407, 3014429};
  if (ResourceManager *resources = gApplication ? gApplication->GetResourceManager() : nullptr) {
    for (uint32_t picture : kPictures)
      resources->PreloadResource(kResTEX, picture);
    for (uint32_t sound : kSounds)
      resources->PreloadResource(kResWAV, sound);
  }
}

void PRRoom::QueueState(int state, int ticks) {
  nextState_ = state;
  // A zero wait becomes 1, since Doit acts only as a positive wait reaches zero. Negative waits
  // become -1, which never counts down: only Cue or another QueueState ends it. There is one
  // pending state, so the latest call wins.
  wait_ = ticks < 0 ? -1 : ticks < 1 ? 1 : ticks;
}

void PRRoom::SetPlaying(bool on) {
  // Off also stops the round clock; on leaves it alone, and StartRound and TogglePause start it
  // themselves.
  playing = on;
  if (!on && timer_)
    timer_->running = false;
}

void PRRoom::RebuildDisplays() {
  for (int i = 0; i < 2; i++) {
    // The old display goes before the next is made from the current board. Without a board the
    // slot stays empty, which Doit skips.
    displays_[i].reset();
    if (PRBoard *b = game_ ? game_->GetBoard(i) : nullptr)
      displays_[i] = std::make_unique<PRBoardDisplay>(*b);
  }
}

void PRRoom::StartGame() {
  MakeGame();
  creditIndicator_->Hide();
  game_->NewGame();
  RebuildDisplays();
  for (auto &p : players_)
    p->HideMarker();
  PlaceSeats();
  playing = false;
  SetPauseAllowed(false);
  timer_->running = false;
  timer_->ticks = 0;
  // An end held under a pause of the last game must not be reported in this one.
  heldEnd_ = kNoHeldEnd;
  ShowCursor();
}

// A game that ends or restarts: the cursor back, no pause, no panel, nobody talking.
void PRRoom::ClearPanels() {
  ShowCursor();
  if (game_)
    game_->paused = false;
  panels_->HideAll();
  if (Shell *shell = GetProductShell())
    shell->SilenceCharacters();
}

void PRRoom::ShowCursor() {
  if (cursorHidden_)
    ShowMouseCursor(), cursorHidden_ = false;
}

void PRRoom::StartRound() {
  pushTimer_.pushTicks = 0;
  playing = true;
  PRBoard *b = game_->GetBoard(0);
  pushTimer_.Reset(b->ceilingSeconds, b->round, game_->numPlayers == 2);
  timer_->ticks = 0;
  timer_->running = true;
  game_->waitingToStart = false;
  SetPauseAllowed(true);
  PlayRoundSong();
}

// The round's song plays on until the next panel stops it.
void PRRoom::RoundOver() {
  ShowCursor();
  SetPauseAllowed(false);
  SetPlaying(false);
}

// The seats' names stand 5 pixels right of and below their plaques' corner.
void PRRoom::PlacePlaqueName(vokFeature *name, const vokFeature *plaque) {
  if (name && plaque)
    name->SetPosition(plaque->GetLeft() + 5, plaque->GetTop() + 5);
}

void PRRoom::ShowCredits() { creditIndicator_->Show(credits); }

void PRRoom::ChangeState(int state) {
  state_ = state;
  MakeGame(); // the first state makes the game; every state reads it
  PRGame &g = *game_;
  PRBoard *b0 = g.GetBoard(0);
  PRBoard *b1 = g.GetBoard(1);
  switch (state) {
  case 0:
    StartGame();
    retryRound = false;
    QueueState(1, 30);
    if (!gettingStartedShown_) {
      gettingStartedShown_ = true;
      OpenGettingStarted(false, 1);
    }
    break;
  case 1:
    if (g.numPlayers == 1) {
      // The board still holds the last round's number, so the panel names the next: after round 3
      // it announces 4. State 5 lowers the number first, which makes the same round come up again.
      panels_->ShowRoundIntro(game_->GetBoard(0)->round + 1);
      g.phase = PRGame::kAnnounced;
      ShowCredits();
      QueueState(2, -1);
    } else {
      if (g.roundsToWin == 1) {
        panels_->ShowSingleRoundIntro();
      } else {
        for (int seat = 0; seat < 2; seat++)
          if (g.matchWins[seat] != 0)
            players_[seat]->ShowMarker();
        // Rounds already won give the number: 1 win to 0 announces round 2.
        panels_->ShowMatchRoundIntro(g.matchWins[0] + g.matchWins[1] + 1);
      }
      QueueState(8, -1);
    }
    break;
  case 2:
    // NewBoard needs the retry flag, so it is cleared only after the round has started.
    b0->NewBoard(retryRound);
    b0->Start();
    StartRound();
    retryRound = false;
    g.phase = PRGame::kRunning;
    QueueState(3, 1);
    break;
  case 3:
  case 9:
    // A poll that queues itself every 60 ticks. It ends when another QueueState replaces it, as
    // BoardCleared does with state 4.
    FollowLowestRow();
    QueueState(state, 60);
    break;
  case 4: {
    RoundOver();
    // RoundOver stopped the clock but left its ticks, 60 to the second: 5430 ticks make 90
    // seconds, shown as 1 minute 30.
    const int seconds = timer_->ticks / 60;
    panels_->ShowRoundCleared(b0->round, b0->shotCount, seconds / 60, seconds % 60);
    b0->Reset();
    QueueState(1, 180);
    g.phase = PRGame::kCleared;
    break;
  }
  case 5:
    RoundOver();
    b0->Reset();
    b0->round--;
    credits--;
    retryRound = true;
    PlaySound(kCreditChannel, 3014407);
    QueueState(1, 1);
    break;
  case 6:
    SetSongRate(1.0);
    RoundOver();
    g.phase = PRGame::kOver;
    QueueState(7, 1);
    break;
  case 7:
    g.UpdateStatistics();
    b0->Reset();
    panels_->ShowGameOver(b0->round);
    QueueState(13, -1);
    break;
  case 8:
    // Only board 0 is set up anew; board 1 is reset and copies it before either starts, so both
    // seats race from the same layout.
    b0->NewBoard(false);
    b1->Reset();
    b1->CopyBoard(*b0);
    b0->Start();
    b1->Start();
    StartRound();
    QueueState(9, 1);
    break;
  case 10:
    RoundOver();
    panels_->ShowRoundResult(b0->GetX(), b0->GetY(), g.matchWins[0], b1->GetX(), b1->GetY(), g.matchWins[1],
                             g.lastWinner);
    g.lastWinner = -1;
    QueueState(1, -1);
    b0->Reset();
    b1->Reset();
    break;
  case 11:
    RoundOver();
    b0->Reset();
    b1->Reset();
    panels_->ShowDraw();
    QueueState(1, -1);
    break;
  case 12:
    RoundOver();
    for (auto &p : players_)
      p->HideMarker();
    g.UpdateStatistics();
    if (g.roundsToWin == 1)
      panels_->ShowSingleRoundResult(b0->GetX(), b0->GetY(), b1->GetX(), b1->GetY(), g.lastWinner);
    else
      panels_->ShowMatchResult(b0->GetX(), b0->GetY(), g.matchWins[0], b1->GetX(), b1->GetY(), g.matchWins[1],
                               g.lastWinner);
    QueueState(13, -1);
    b0->Reset();
    b1->Reset();
    break;
  case 13:
    // Reached from the button of a final panel (states 7 and 12); 30 ticks later state 0 begins a
    // new game.
    ClearPanels();
    QueueState(0, 30);
    break;
  default:
    Assert("0", __FILE__, __LINE__);
  }
}

void PRRoom::Doit() {
  DemoRoom::Doit();
  if (wait_ > 0 && --wait_ == 0)
    ChangeState(nextState_);
  if (!game_)
    return;
  if (!game_->paused)
    timer_->Doit();
  if (playing && !game_->paused) {
    SteerByMouse();
    switch (pushTimer_.Tick()) {
    case PRPushTimer::kCountDown: game_->CountDown(); break;
    case PRPushTimer::kPush:
      // The push is only flagged here; the boards run further down in this tick. The timer starts
      // over at once with board 0's current values.
      game_->ForEachBoard([](PRBoard &b) { b.pushPending = true; });
      pushTimer_.Reset(game_->GetBoard(0)->ceilingSeconds, game_->GetBoard(0)->round, game_->numPlayers == 2);
      break;
    default: break;
    }
  }
  game_->ForEachBoard([](PRBoard &b) { b.Doit(); });
  for (auto &d : displays_)
    if (d)
      d->Update();
}

void PRRoom::SteerByMouse() {
  PRBoard *mouseBoard = nullptr;
  game_->ForEachBoard([&](PRBoard &b) {
    if (b.GetInputMode() == 1)
      mouseBoard = &b;
  });
  if (!mouseBoard || !IsOwnWindowInForeground())
    return;
  if (!dontHideMouse_ && !cursorHidden_) {
    HideMouseCursor();
    cursorHidden_ = true;
  }
  // Where the pointer can't be put back, steering uses the movement HandleEvent has summed from
  // mouse events, and empties the sum.
  if (warpRefused_) {
    mouseBoard->shooter.MouseOffset(mouseDx_);
    mouseDx_ = 0;
    return;
  }
  VWindow *window = gApplication ? gApplication->GetWindow() : nullptr;
  POINT centre{window ? window->GetWidth() / 2 : 320, window ? window->GetHeight() / 2 : 240};
  ClientToScreenPoint(&centre);
  const POINT at = GetScreenCursorPos();
  // The pointer is put back to the centre after a sideways move, so its distance from there is the
  // movement since the last tick: at 412 with the centre at 400 the shooter gets 12.
  mouseBoard->shooter.MouseOffset(at.x - centre.x);
  if (at.x != centre.x) {
    SetScreenCursorPos(centre.x, centre.y);
    const POINT after = GetScreenCursorPos();
    // Still at the old place after the move: the system refused it, and measuring from the centre
    // would turn the shooter again every tick.
    if (after.x != centre.x && after.x == at.x)
      warpRefused_ = true;
  }
}

void PRRoom::TogglePause(bool withPanel) {
  if (!game_)
    return;
  game_->TogglePause();
  if (game_->paused) {
    playing = false;
    timer_->running = false;
    if (withPanel) {
      ShowCursor();
      panels_->ShowPause();
    }
  } else {
    timer_->running = true;
    playing = true;
    if (withPanel)
      panels_->HideAll();
  }
  ShowPauseItem();
  ShowPauseHint();
  // Only now, with paused off and playing on, do DeadZoneReached and Draw pass an end on; earlier
  // they would hold or drop it.
  if (!game_->paused)
    ReportHeldEnd();
}

// A round that ended under the pause (a push filled the last row) is reported as play resumes.
void PRRoom::ReportHeldEnd() {
  // 0 or 1 is the player whose dead zone was reached, 2 a draw, -1 nothing. The field is emptied
  // before the report, so it goes out once.
  const int end = heldEnd_;
  heldEnd_ = kNoHeldEnd;
  if (end == kHeldDraw)
    Draw();
  else if (end != kNoHeldEnd)
    DeadZoneReached(end);
}

void PRRoom::SetPauseAllowed(bool on) {
  pauseAllowed = on;
  ShowPauseItem();
  ShowPauseHint();
}

// Debug keys: Ctrl with a letter only (navigation keys share some of those codes).
void PRRoom::DebugKey(int code) {
  PRGame &g = *game_;
  auto all = [&](void (PRBoard::*f)()) { g.ForEachBoard([&](PRBoard &b) { (b.*f)(); }); };
  // Codes count the letters from Ctrl+A as 1, so 3 is Ctrl+C and 24 is Ctrl+X.
  switch (code) {
  case 2: all(&PRBoard::ToggleGridHitOutlines); break;
  case 3:
    if (g.numPlayers == 1)
      credits++, ShowCredits(), PlaySound(kCreditChannel, 3014406);
    break;
  case 5: all(&PRBoard::RemoveAllPieces); break;
  case 8: all(&PRBoard::PushUp); break;
  case 12: all(&PRBoard::TogglePreview); break;
  case 14: g.ForEachBoard([](PRBoard &b) { b.PushDown(false); }); break;
  case 16: TogglePause(false); break;
  case 18: all(&PRBoard::TogglePlayOutline); break;
  case 19: all(&PRBoard::ToggleGridOutlines); break;
  case 22: all(&PRBoard::ToggleRowHitOutlines); break;
  case 23: all(&PRBoard::ToggleRowOutlines); break;
  case 24:
    if (g.numPlayers == 1) {
      if (credits != 0)
        PlaySound(kCreditChannel, 3014407);
      credits = credits > 0 ? credits - 1 : 0;
      ShowCredits();
    }
    break;
  case 25: all(&PRBoard::ToggleStopTrace); break;
  case 26: all(&PRBoard::ToggleRowShifts); break;
  default: break;
  }
}

void PRRoom::HandleEvent(vokEvent *event) {
  if (event && game_ && !event->claimed) {
    const bool modal = gShell && gShell->GetModalPlane();
    if (event->type == kEventKeyTyped && event->key == 27 && pauseAllowed && !modal) {
      TogglePause(true);
      event->claimed = true;
    } else if (event->type == kEventKeyTyped && cheatMode && event->key >= 1 && event->key <= 26 &&
               !(event->modifiers & kModNavigation)) {
      DebugKey(event->key);
      event->claimed = true;
    } else if (!panels_->HasButton() && !game_->paused) { // a panel's button takes it on the plane
      game_->ForEachBoard([&](PRBoard &b) {
        // Boards are asked in turn and the first to claim the event keeps it; this return only
        // skips the current board.
        if (event->claimed)
          return;
        if (event->type == kEventKeyTyped)
          event->claimed = b.shooter.KeyDown(event->key);
        else if (event->type == kEventKeyUp)
          event->claimed = b.shooter.KeyUp(event->key);
        else if (event->type == kEventMousePressed)
          event->claimed = b.shooter.MouseDown();
      });
      if (event->type == kEventMouseMoved) {
        // -1 marks no earlier position, so the first move adds 0 and later ones their difference.
        mouseDx_ += lastMouseX_ >= 0 ? event->x - lastMouseX_ : 0;
        lastMouseX_ = event->x;
      }
    }
  }
  DemoRoom::HandleEvent(event);
}

void PRRoom::NewGame(bool) {
  ClearPanels();
  QueueState(0, 1);
}

int32_t PRRoom::GetSaveDataSize() { return PRSaveState::kSize; }

void PRRoom::GetSaveData(uint8_t *block) {
  if (!block || !game_)
    return;
  PRSaveState s;
  s.credits = credits;
  PRBoard *b0 = game_->GetBoard(0);
  // Loading announces the saved round plus one. With round 4 announced the board still holds 3,
  // saved as it is; once round 4 runs it holds 4 and 3 is saved, so both come back to round 4.
  if (game_->numPlayers == 1)
    s.round0 = b0->round - (game_->phase == PRGame::kAnnounced ? 0 : 1);
  else
    s.round0 = 1;
  s.round1 = 1;
  s.matchWins[0] = game_->matchWins[0];
  s.matchWins[1] = game_->matchWins[1];
  if (s.round0 < 0)
    s.round0 = 0;
  WritePRSaveState(s, block);
}

bool PRRoom::CheckSaveData(const uint8_t *block) { return CheckPRSaveState(block, CountSeatedPlayers()); }

// The seats the restore sets: the state must be one of a game with that many players.
bool PRRoom::CheckSaveDataFor(const uint8_t *block, const SavedTable &table) {
  return CheckPRSaveState(block, table.SeatedCount());
}

void PRRoom::SetSaveData(const uint8_t *block) {
  PRSaveState s;
  // The check comes before ClearPanels and StartGame, which would already have ended the current
  // game.
  if (!ReadPRSaveState(block, s, CountSeatedPlayers())) {
    ShowMessageBox(GetStringById(3014050), GetStringById(3014000), 0);
    return; // play goes on
  }
  ClearPanels();
  // A fresh game comes first, so that its set-up can't overwrite the values restored below.
  StartGame();
  credits = s.credits;
  game_->GetBoard(0)->round = s.round0;
  if (PRBoard *b1 = game_->GetBoard(1))
    b1->round = s.round1;
  game_->matchWins[0] = s.matchWins[0];
  game_->matchWins[1] = s.matchWins[1];
  if (CountSeatedPlayers() >= 2) {
    for (int &w : game_->matchWins)
      w = w > 1 ? 1 : w;
    game_->numPlayers = 2;
  } else {
    game_->numPlayers = 1;
  }
  game_->waitingToStart = false;
  Shell *shell = GetProductShell();
  if (Player *me = shell ? shell->GetMainPlayer() : nullptr)
    me->GetSettings()->playersWanted[kGameIndex] = uint8_t(game_->numPlayers);
  MarkCurrentGame();
  retryRound = false;
  // Replaces whatever state was pending, so one queued before the load can't run over the restored
  // game.
  QueueState(1, 1);
}

// The leading :: reaches the global function; without it the method would call itself.
int PRRoom::RandomNumber(int n) { return n <= 0 ? 0 : ::RandomNumber(n); }
void PRRoom::Assert(const char *expression, const char *file, int line) { ReportAssert(expression, file, line); }
void PRRoom::Trace(const char *line) { DebugPrintf("%s", line); }

void PRRoom::PlaySound(int channel, int number) {
  if (channel >= 0 && channel < 9)
    channels_[channel]->Play(number);
}

bool PRRoom::HoldsEnd(int end) {
  if (!game_ || !game_->paused || !pauseAllowed)
    return false;
  // The first end stands: if player 1's is held, a later draw is dropped, yet the caller is still
  // told it was held.
  if (heldEnd_ == kNoHeldEnd)
    heldEnd_ = end;
  return true;
}

void PRRoom::DeadZoneReached(int player) {
  if (HoldsEnd(player))
    return;
  // An end that arrives after play has stopped, as when BoardCleared has run, is ignored.
  if (game_ && playing)
    game_->DeadZoneReached(player);
}

void PRRoom::Draw() {
  if (HoldsEnd(kHeldDraw))
    return;
  if (game_ && playing)
    game_->Draw();
}

void PRRoom::SendPieces(int player, int count) {
  if (game_)
    game_->SendPieces(player, count);
}

void PRRoom::BoardCleared(PRBoard *) {
  // Play stops at once, while the panel of state 4 waits 90 ticks; the queued state replaces state
  // 3's poll.
  SetPlaying(false);
  QueueState(4, 90);
}

PRBoard *PRRoom::OtherBoard(PRBoard *board) { return game_ ? game_->OtherBoard(board) : nullptr; }

uint8_t *PRRoom::SeatSettings(int seat) {
  Shell *shell = GetProductShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  return player ? player->GetGameSettings(kGameIndex) : nullptr;
}

bool PRRoom::IsHuman(int seat) {
  Shell *shell = GetProductShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  // An empty seat gets kind 0 and so counts as not human.
  const uint32_t kind = player ? player->GetSettings()->kind : 0;
  return kind == 2 || kind == 3;
}

void PRRoom::WritePlayer(int seat) {
  Shell *shell = GetProductShell();
  if (Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr)
    player->Write();
}

int PRRoom::CountSeatedPlayers() {
  Shell *shell = GetProductShell();
  return shell ? shell->CountSeatedPlayers() : 1;
}
