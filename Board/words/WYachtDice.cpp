/*
 * Runs the letter dice, the two areas they lie in and the cup that asks for a roll. Roll gives a
 * die its face and look, the caller then places it in an area, and a click hands it to that area's
 * MoveDieOut, which passes it to the other area. The moves keep the Enter and Clear buttons in
 * step with the word row, and the display's timer and current player decide whether a die reacts
 * at all.
 */
#include "words/WYachtDice.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"
#include "words/WYachtControls.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtRoom.h"
#include "words/WYachtRoomScript.h"
#include "words/zadivuvez/WYachtServer.h"

#include <cctype>

namespace {
// Indexed by the red look minus 12019, so red look 12021 turns into black look 12011.
const int kBlackTwins[8] = {12008, 12004, 12011, 12006, 12002, 12005, 12007, 12003};
void Assert(const char *expression, int line) { ReportAssert(expression, "wytdisp", line); }
} // namespace

// ---- A die ----
WYachtDie::WYachtDie(int16_t number) : number_(number) {
  const char *faces = wytsrv::kDieFaces[number >= 0 && number < 10 ? number : 0];
  for (int i = 0; i < 6; ++i)
    faces_[i] = faces[i];
}

int WYachtDie::BlackTwin(int redLook) {
  return redLook >= kRedLook && redLook < kRedLook + 8 ? kBlackTwins[redLook - kRedLook] : kBlackLook;
}

void WYachtDie::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
  SetPosition(x, y);
}

char WYachtDie::GetLetter() const { return face_ >= 0 && face_ < 6 ? faces_[face_] : 0; }

// Leaves the die hidden and in no area. The caller must set the area afterwards, since an area set
// earlier would be cleared here.
void WYachtDie::Roll(int16_t face, int look) {
  area_ = nullptr;
  active = 1;
  used_ = 0;
  HideFace();
  face_ = face >= 0 && face < 6 ? face : 0;
  look_ = int16_t(look);
  SetView(look_);
}

void WYachtDie::ShowFace() {
  const char letter = GetLetter();
  if (!letter)
    return;
  SetView(look_);
  SetCel(letter - 'A');
  Show();
}

void WYachtDie::MarkUsed(bool matchLook) {
  if (used_)
    return;
  // The cel is read before the view changes and put back after it, so the die keeps showing the
  // same letter in its black look.
  const int cel = GetCel();
  used_ = 1;
  look_ = int16_t(matchLook ? BlackTwin(GetView()) : kBlackLook);
  SetView(look_);
  SetCel(cel);
}

void WYachtDie::Restore(int16_t face, int16_t look, bool used) {
  face_ = face;
  look_ = look;
  used_ = used ? 1 : 0;
  SetView(look_);
  if (const char letter = GetLetter())
    SetCel(letter - 'A');
}

void WYachtDie::HandleEvent(vokEvent *e) {
  WYachtDisplay *d = gWYachtDisplay;
  // Dice answer clicks only while the timer runs, on a person's turn, and once Roll has made them
  // active.
  if (!d || e->claimed || !d->m_timer || !d->m_timer->IsRunning() || !active || !d->CurrentIsHuman())
    return;
  if (e->type == kEventMousePressed && IsShown() && OnMe(e)) {
    e->claimed = true;
    pressed_ = 1;
  } else if (e->type == kEventMouseReleased) {
    if (pressed_ && area_) {
      e->claimed = true;
      d->m_diceTouched = 1;
      area_->MoveDieOut(spot_);
      ShowFace();
    }
    pressed_ = 0;
  }
}

// ---- Areas ----
int16_t WYachtArea::AddDie(WYachtDie *die) {
  // With option 9 a die coming back to the rolled letters takes its home spot. In all other cases
  // the first free spot is used, so taking out the middle die of a three-die word makes spot 1 the
  // place for the next die.
  if (!IsWorkArea() && WYachtRoom::Option(9) && die && die->GetHomeSpot() >= 0 && die->GetHomeSpot() < 10) {
    const int16_t home = die->GetHomeSpot();
    if (m_dice[home])
      Assert("!m_dice[ii]", __LINE__);
    else {
      m_dice[home] = die;
      return home;
    }
  }
  for (int16_t i = 0; i < 10; ++i)
    if (!m_dice[i]) {
      m_dice[i] = die;
      return i;
    }
  Assert("false", __LINE__);
  return 10;
}

void WYachtArea::PutDieAt(WYachtDie *die, int16_t spot) {
  if (spot < 0 || spot >= 10) {
    Assert("spot >= 0 && spot < WYACHT_NUMDICE", __LINE__);
    return;
  }
  if (m_dice[spot]) {
    Assert("false", __LINE__);
    return;
  }
  m_dice[spot] = die;
}

void WYachtArea::ClearDice() {
  for (WYachtDie *&die : m_dice)
    die = nullptr;
}

// Joins the letters from left to right and skips empty spots, so dice in spots 0, 2 and 3 read as
// one three-letter word.
const char *WYachtArea::GetWord() {
  int n = 0;
  for (WYachtDie *die : m_dice)
    if (die && die->GetLetter())
      m_word[n++] = die->GetLetter();
  m_word[n] = 0;
  return m_word;
}

int16_t WYachtArea::CountDice() const {
  int16_t n = 0;
  for (WYachtDie *die : m_dice)
    n += die != nullptr;
  return n;
}

int16_t WYachtArea::FindLetter(char letter) const {
  const char wanted = char(std::toupper(static_cast<unsigned char>(letter)));
  for (int16_t i = 0; i < 10; ++i)
    if (m_dice[i] && m_dice[i]->GetLetter() == wanted)
      return i;
  return -1;
}

void WYachtArea::ShowDice() {
  for (WYachtDie *die : m_dice)
    if (die)
      die->ShowFace();
}

void WYachtArea::HideDice() {
  for (WYachtDie *die : m_dice)
    if (die)
      die->HideFace();
}

// ---- The rolled letters ----
void WYachtLetterArea::GetSpotPosition(int16_t spot, int *x, int *y) const {
  *x = 235 + 34 * (spot % 5);
  *y = spot < 5 ? 19 : 57;
}

// Unlike GetWord, this keeps empty spots as dashes, so a character's index is its spot. The
// display's HandleKey relies on that to pick the die.
const char *WYachtLetterArea::GetLetters() {
  for (int i = 0; i < 10; ++i)
    m_word[i] = m_dice[i] && m_dice[i]->GetLetter() ? m_dice[i]->GetLetter() : '-';
  m_word[10] = 0;
  return m_word;
}

void WYachtLetterArea::MoveDieOut(int16_t spot) {
  WYachtDie *die = DieAt(spot);
  WYachtDisplay *d = m_display;
  if (!die || !d) {
    Assert("die", __LINE__);
    return;
  }
  const int16_t target = d->m_workArea->AddDie(die);
  Take(spot);
  int x = 0, y = 0;
  d->m_workArea->GetSpotPosition(target, &x, &y);
  die->MoveTo(x, y);
  die->SetArea(d->m_workArea);
  die->SetSpot(target);
  die->SetLook(int16_t(die->IsUsed() ? WYachtDie::kBlackLook : WYachtDie::kRedLook));
  if (d->CurrentIsHuman()) {
    d->m_clearButton->Enable();
    // The two areas share ten dice, so fewer than 8 left here means at least 3 in the word row,
    // the fewest that Enter is enabled for.
    if (CountDice() < 8)
      d->m_enterButton->Enable();
    else
      d->m_enterButton->Disable();
  }
}

void WYachtLetterArea::ReturnDiceHome() {
  if (!WYachtRoom::Option(9))
    return;
  // All dice are lifted before one is put down, because a home spot may still be held by another
  // die and PutDieAt would refuse it.
  WYachtDie *lying[10];
  for (int i = 0; i < 10; ++i) {
    lying[i] = m_dice[i];
    m_dice[i] = nullptr;
  }
  for (WYachtDie *die : lying) {
    if (!die || die->GetHomeSpot() < 0)
      continue;
    PutDieAt(die, die->GetHomeSpot());
    die->SetSpot(die->GetHomeSpot());
    int x = 0, y = 0;
    GetSpotPosition(die->GetHomeSpot(), &x, &y);
    die->MoveTo(x, y);
  }
  ShowDice();
}

// ---- The word row ----
void WYachtWorkArea::GetSpotPosition(int16_t spot, int *x, int *y) const {
  *x = 150 + 34 * spot;
  *y = 122;
}

void WYachtWorkArea::MoveDieOut(int16_t spot) {
  WYachtDie *die = DieAt(spot);
  WYachtDisplay *d = m_display;
  if (!die || !d) {
    Assert("die", __LINE__);
    return;
  }
  const int16_t target = d->m_letterArea->AddDie(die);
  Take(spot);
  if (target < 10) {
    int x = 0, y = 0;
    d->m_letterArea->GetSpotPosition(target, &x, &y);
    die->MoveTo(x, y);
  }
  die->SetArea(d->m_letterArea);
  die->SetSpot(target);
  const int16_t left = CountDice();
  if (left < 3)
    d->m_enterButton->Disable();
  if (left == 0)
    d->m_clearButton->Disable();
}

void WYachtWorkArea::RemoveLastDie() {
  for (int16_t i = 9; i >= 0; --i)
    if (m_dice[i]) {
      MoveDieOut(i);
      if (i < 3)
        m_display->m_enterButton->Disable();
      if (i == 0)
        m_display->m_clearButton->Disable();
      return;
    }
}

void WYachtWorkArea::ClearWord() {
  for (int16_t i = 0; i < 10; ++i)
    if (m_dice[i])
      MoveDieOut(i);
  if (m_display) {
    m_display->m_enterButton->Disable();
    m_display->m_clearButton->Disable();
  }
}

// Uses up one fresh letter for each die in the word where it can. A die that is already black
// passes the use on to an unused die with the same letter among the rolled letters, and that die
// takes the black twin of its red look.
void WYachtWorkArea::MarkWordLettersUsed() {
  WYachtDisplay *d = m_display;
  for (WYachtDie *die : m_dice) {
    if (!die)
      continue;
    if (!die->IsUsed()) {
      die->MarkUsed(false);
      continue;
    }
    for (int s = 0; s < 10; ++s) {
      WYachtDie *other = d->m_letterArea->DieAt(s);
      if (other && !other->IsUsed() && other->GetLetter() == die->GetLetter()) {
        other->MarkUsed(true);
        break;
      }
    }
  }
}

void WYachtWorkArea::HandleEvent(vokEvent *e) {
  WYachtRoomScript *script = wYachtRoom ? wYachtRoom->Script() : nullptr;
  if (!m_display || e->claimed)
    return;
  if (script && script->m_rolling && e->type == kEventMousePressed) {
    // A press while the dice roll makes the script jump: a step below 18 becomes -1, a later one
    // becomes 22, and state 2 is queued.
    script->m_step = int16_t(script->m_step < 18 ? -1 : 22);
    script->QueueState(2, 0);
    e->claimed = true;
    return;
  }
  if (e->type == kEventKeyTyped)
    m_display->HandleKey(e);
}

// ---- The cup ----
void WYachtCup::HandleEvent(vokEvent *e) {
  WYachtDisplay *d = display_;
  // A cup offering a new game takes clicks whoever's turn it is; a cup offering a roll takes them
  // only on a person's turn.
  if (!d || e->claimed || !active || !(d->CurrentIsHuman() || newGame))
    return;
  if (e->type == kEventMousePressed && IsShown() && OnMe(e)) {
    e->claimed = true;
    pressed = 1;
  } else if (e->type == kEventMouseReleased && OnMe(e) && pressed) {
    e->claimed = true;
    active = 0;
    if (newGame) {
      newGame = 0;
      if (wYachtRoom)
        wYachtRoom->NewGame(false);
    } else {
      d->m_rollRequested = 1;
      if (wYachtRoom)
        wYachtRoom->DisableMenuItem(3308002);
      d->m_client->RollDice();
    }
    pressed = 0;
  } else if (e->type == kEventMouseMoved) {
    const int cel = GetCel();
    const int view = OnMe(e) ? 12009 : 12010;
    // Only these two views are swapped, and the cel is kept so that pointing at the cup does not
    // restart its motion.
    if (GetView() != view && (GetView() == 12009 || GetView() == 12010)) {
      SetView(view);
      SetCel(cel);
    }
  }
}

void WYachtCup::Doit() {
  if (!active)
    return;
  // Moves on one cel every third call and wraps after cel 59, so a full shake takes 180 calls.
  if (++shake >= 3) {
    shake = 0;
    SetCel(GetCel() >= 59 ? 0 : GetCel() + 1);
    Show();
  }
}
