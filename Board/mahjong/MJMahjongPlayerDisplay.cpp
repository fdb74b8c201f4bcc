/*
 * Draws and drives one seat's panel in the timed game: name, pairs counter and turn clock. Init
 * builds the views hidden, and Show reveals them only while the state uses the timer. Tick runs
 * the turn clock, which lives as ticks in the player's record, where -1 marks a turn that has run
 * out. Pairs and time used also live in that record, so the panel itself keeps little more than
 * its stopped and shown flags. A turn closes through EndTurn, after a pair or from Tick on a
 * timeout.
 */
#include "mahjong/MJMahjongPlayerDisplay.h"
#include "mahjong/MJMahjongDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MJMahjongState.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Shell.h"
#include "voklib/vokcycle.h"
#include "voklib/vokprop.h"
#include "voklib/voktext.h"
#include "common/SaturatingAdd.h"

namespace {
// Both counters draw from the same digit strip with three cels to a digit: the clock's start at 0,
// the pairs' at 30.
const int kPlaque = 2352, kDigits = 2062, kPairsBase = 30;

MJMahjongState *State() { return gMahjong.classicState; }
bool Timed() { return State() && State()->UseTimer(); }

vokProp *Digit(int x, int y) {
  vokProp *p = new vokProp;
  p->Init(kDigits, x, y, 10, -1);
  p->SetCel(0);
  return p;
}

vokText *Label(const char *text, int font, int x, int y, int w, int h) {
  vokText *t = new vokText;
  t->Init(text, font, w, h, x, y, 10, kAlignCenter | kAlignMiddle, -1);
  return t;
}

void RunDigit(vokProp *digit, int from, int to) {
  digit->SetCel(from);
  digit->SetCycle(new vokCycleForwardTo(to, nullptr));
}
} // namespace

// Hide tests its pointers, so a panel that never went through Init can be destroyed too.
MJMahjongPlayerDisplay::~MJMahjongPlayerDisplay() {
  Hide();
  delete plaque_;
  delete nameText_;
  for (vokText *t : labels_)
    delete t;
  for (vokProp *p : pairDigits_)
    delete p;
  for (vokProp *p : clockDigits_)
    delete p;
}

void MJMahjongPlayerDisplay::Init(int seat) {
  SetSeat(seat);
  const int ox = seat == 0 ? 374 : -10, oy = -5;
  Shell *shell = GetProductShell();
  plaque_ = new vokView;
  plaque_->Init(kPlaque, ox, oy, 9, -1);
  nameText_ = Label("", 5, ox + 68, oy + 13, 137, 26);
  labels_[0] = Label(shell ? shell->GetString("SID_MAHJONG_MATCHES") : "", 4, ox + 15, oy + 9, 50, 13);
  labels_[1] = Label(shell ? shell->GetString("SID_MAHJONG_TIMELEFT") : "", 4, ox + 210, oy + 9, 51, 13);
  pairDigits_[0] = Digit(ox + 27, oy + 27);
  pairDigits_[1] = Digit(ox + 40, oy + 27);
  clockDigits_[0] = Digit(ox + 214, oy + 27);
  clockDigits_[1] = Digit(ox + 228, oy + 27);
  clockDigits_[2] = Digit(ox + 247, oy + 27);
  Hide();
}

// The views are used without null tests here, so Init must have run before a timed game shows its
// panel.
void MJMahjongPlayerDisplay::Show() {
  if (!Timed()) {
    Hide();
    return;
  }
  Shell *shell = GetProductShell();
  plaque_->Show();
  nameText_->SetTextToFit(shell ? shell->GetPlayerName(seat_) : "");
  nameText_->Show();
  for (vokText *t : labels_)
    t->Show();
  for (vokProp *p : pairDigits_)
    p->Show();
  for (vokProp *p : clockDigits_)
    p->Show();
  shown_ = true;
}

void MJMahjongPlayerDisplay::Hide() {
  if (plaque_)
    plaque_->Hide();
  if (nameText_)
    nameText_->Hide();
  for (vokText *t : labels_)
    if (t)
      t->Hide();
  for (vokProp *p : pairDigits_)
    if (p)
      p->Hide();
  for (vokProp *p : clockDigits_)
    if (p)
      p->Hide();
  shown_ = false;
}

// Each digit's resting cel is three times its value, and the two cels after it are the roll from
// the next higher digit. The last six ticks of a second carry the roll from tenths to seconds, and
// on to tens when the seconds digit is 0. At 604 ticks tenths is 2, seconds 0 + 2 and tens 3 + 2 =
// 5; at 600 they rest at 0, 0 and 3. From 6000 ticks up, tens would reach cel 30, where the pair
// digits start.
void MJMahjongPlayerDisplay::ClockCels(int t, int &tens, int &seconds, int &tenths) {
  if (t < 0)
    t = 0;
  tenths = (t % 60) / 2;
  seconds = 3 * ((t / 60) % 10);
  tens = 3 * ((t / 60) / 10);
  if (tenths <= 2) {
    seconds += tenths;
    if (seconds <= 2)
      tens += seconds;
  }
}

void MJMahjongPlayerDisplay::ShowTimeLeft() {
  if (!Timed() || !clockDigits_[0])
    return;
  int tens, seconds, tenths;
  ClockCels(State()->Player(seat_).timeLeft, tens, seconds, tenths);
  clockDigits_[0]->SetCel(tens);
  clockDigits_[1]->SetCel(seconds);
  clockDigits_[2]->SetCel(tenths);
  for (vokProp *p : clockDigits_)
    p->Show();
}

void MJMahjongPlayerDisplay::ShowPairsAtRest(int n) {
  if (!pairDigits_[0])
    return;
  pairDigits_[0]->SetCel(kPairsBase + 3 * ((n / 10) % 10));
  pairDigits_[1]->SetCel(kPairsBase + 3 * (n % 10));
}

void MJMahjongPlayerDisplay::CountPair() {
  // The pair itself is counted by the rules when it is removed; the counter rolls to it.
  if (!Timed() || !pairDigits_[0])
    return;
  const int n = State()->Player(-1).pairs;
  // A new ten rolls both digits. For 20 pairs the tens run from 34 to 36 and the ones from 58 to
  // 60, the cels that follow the 9 at 57. For 7 pairs only the ones move, from 49 to 51.
  if (n % 10 == 0) {
    RunDigit(pairDigits_[0], kPairsBase + 3 * ((n / 10) % 10) - 2, kPairsBase + 3 * ((n / 10) % 10));
    RunDigit(pairDigits_[1], 58, 60);
  } else {
    RunDigit(pairDigits_[1], kPairsBase + 3 * (n % 10) - 2, kPairsBase + 3 * (n % 10));
  }
}

// The record is written in an untimed game as well; only the drawing depends on the timer.
void MJMahjongPlayerDisplay::SetPairs(int n) {
  if (State())
    State()->Player(seat_).pairs = n;
  if (Timed())
    ShowPairsAtRest(n);
}

void MJMahjongPlayerDisplay::EndTurn(bool pairMade) {
  MJMahjongState *s = State();
  if (!s)
    return;
  if (pairMade)
    CountPair();
  MJPlayerRecord &p = s->Player(-1);
  const char *who = s->GetCurrentPlayer() == 0 ? "One" : "Two";
  if (s->UseTimer()) {
    // The timeout mark becomes a plain zero, so the full turn is charged below and Tick no longer
    // finds -1 in this record.
    if (p.timeLeft == -1)
      p.timeLeft = 0;
    const int seconds = s->GetTurnSeconds();
    // Counts whole seconds, leaving out the one in progress: in a 20 second turn with 500 ticks
    // left, 20 - 8 - 1 = 11 are added.
    CountUp(p.timeUsed, p.timeLeft > 0 ? seconds - p.timeLeft / 60 - 1 : seconds);
    DebugPrintf("   Player %s has %i pairs in %i minutes, %i seconds\n", who, p.pairs, p.timeUsed / 60,
                p.timeUsed % 60);
  } else {
    DebugPrintf("   Player %s has %i pairs.\n", who, p.pairs);
  }
}

void MJMahjongPlayerDisplay::Tick() {
  MJMahjongState *s = State();
  MahjongRoom *room = gMahjong.room;
  if (!s || !room || !s->UseTimer())
    return;
  const int mover = s->GetCurrentPlayer();
  MJPlayerRecord &p = s->Player(mover);
  if (p.timeLeft == -1 && !clockStopped_) {
    s->SetSelection(-1, 0);
    if (MJMahjongPlayerDisplay *panel = gMahjong.classicDisplay ? gMahjong.classicDisplay->GetPanel(mover) : nullptr)
      panel->EndTurn(false);
    // The status is set before AllPlayersOut is asked, so both the sound and the wake delay go by
    // the state after this timeout.
    p.status = 2;
    Shell *shell = GetProductShell();
    if (shell && s->GetNumPlayers() == 2 && !s->AllPlayersOut())
      shell->PlaySound(3005000 + s->GetTileSet(), nullptr, 0, -1, -1, 0);
    s->SetGamePhase(4);
    room->WakeScript(s->AllPlayersOut() ? 0 : 60);
    clockStopped_ = true;
    return;
  }
  ShowTimeLeft();
  // Only the mover's own panel counts down, otherwise two panels would take two ticks at a time.
  // Zero lasts one tick before it turns into -1, so the clock is drawn at zero before the turn
  // ends.
  if (seat_ == mover && !clockStopped_ && p.timeLeft >= 0)
    p.timeLeft = p.timeLeft == 0 ? -1 : p.timeLeft - 1;
}

void MJMahjongPlayerDisplay::ResetClock() {
  if (Timed())
    State()->ResetTimeLeft(seat_);
}

void MJMahjongPlayerDisplay::SetClockStopped(bool stopped) {
  if (Timed())
    clockStopped_ = stopped;
}

bool MJMahjongPlayerDisplay::IsClockStopped() const {
  if (!Timed())
    ReportAssert("mjMahjongState->UseTimer()", "mahjongdisplay", __LINE__);
  return clockStopped_;
}

// The clock digits need no stopping, as they are set directly and are given no cycle here.
void MJMahjongPlayerDisplay::StopDigitCycles() {
  for (vokProp *p : pairDigits_)
    if (p)
      p->SetCycle(nullptr);
}
