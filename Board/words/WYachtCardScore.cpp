/*
 * Shows one score of the big sheet as up to four digit actors and takes the clicks that enter a
 * category. The object's own rectangle is a hidden hot spot tested by hand, while the digits are
 * separate actors it creates when needed and deletes. Hovering redraws the possible score in
 * another style. A press and a release on an open row score it through the display, then bring a
 * remark and a message to the client.
 */
#include "words/WYachtCardScore.h"
#include "voklib/vokevent.h"
#include "words/WYachtCatDisp.h"
#include "words/WYachtDie.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtMiniSheet.h"
#include "words/WYachtPlayer.h"
#include "words/WYachtRoom.h"
#include "words/WYachtRoomScript.h"
#include "words/WYachtTimer.h"
#include "words/zadivuvez/WYachtCategory.h"
#include "words/zadivuvez/WYachtClient.h"

#include <cstdio>
#include <cstring>

namespace {
const int kRowX[9] = {175, 175, 175, 174, 174, 174, 173, 173, 173};
const int kRowY[9] = {130, 148, 166, 184, 202, 220, 238, 256, 274};
const int kHotDx = 272, kHotDy = 117;
const int kDigitView = 12035, kDigitStep = 10;

// A hot spot is never drawn, so it stays hidden: its rectangle is tested here.
bool Within(const vokFeature &f, const vokEvent *e) {
  // The right and bottom edges lie outside, so hot spots that touch do not share a pixel.
  return e->x >= f.GetLeft() && e->x < f.GetLeft() + f.GetWidth() && e->y >= f.GetTop() &&
         e->y < f.GetTop() + f.GetHeight();
}
} // namespace

WYachtCardScore::WYachtCardScore(int16_t row, WYachtCatDisp *category, WYachtDisplay *display)
    : row_(row), category_(category), display_(display) {}

WYachtCardScore::~WYachtCardScore() {
  for (vokActor *d : digits_)
    delete d;
}

void WYachtCardScore::AddScore(int16_t n) {
  score_ = int16_t(score_ + n);
  // Row -1 also passes the points on to the current player's sheet.
  if (row_ == -1 && display_ && display_->m_curPlayer >= 0 && display_->m_players[display_->m_curPlayer])
    display_->m_players[display_->m_curPlayer]->m_sheet->AddPoints(n);
}

void WYachtCardScore::Cels(int out[4]) const {
  // Each style has its own run of ten digit cels: 75 in style 1 gives 27, 25, -1, -1, and in style
  // 2 it gives 17, 15, -1, -1. Scores are held to 0..9999, which fits four digits.
  const int offset = style_ == 1 ? 20 : style_ == 2 ? 10 : 0;
  char text[8];
  std::snprintf(text, sizeof text, "%d", score_ < 0 ? 0 : score_ > 9999 ? 9999 : score_);
  for (int i = 0; i < 4; ++i)
    out[i] = i < int(std::strlen(text)) ? offset + (text[i] - '0') : -1;
}

void WYachtCardScore::PlaceHotSpot() {
  const int r = row_ < 0 ? 8 : row_;
  if (row_ < 0)
    Init(40, 15, kRowX[8] + kHotDx - 10, kRowY[8] + 18 + kHotDy, 26, -1);
  else
    Init(30, 15, kRowX[r] + kHotDx, kRowY[r] + kHotDy, 26, -1);
  Attach();
  Hide(); // a hot spot only: never drawn
}

void WYachtCardScore::PlaceDigits(int x, int y) {
  int cels[4];
  Cels(cels);
  for (int i = 0; i < 4; ++i) {
    // A digit left over from a longer number must be hidden, or 120 followed by 75 would keep its
    // last digit.
    if (cels[i] < 0) {
      if (digits_[i])
        digits_[i]->Hide();
      continue;
    }
    if (!digits_[i]) {
      digits_[i] = new vokActor;
      digits_[i]->Init(kDigitView, x, y, 26, -1);
      digits_[i]->Attach();
    }
    digits_[i]->SetPosition(x + kDigitStep * i, y);
    digits_[i]->SetCel(cels[i]);
    digits_[i]->Show();
  }
}

void WYachtCardScore::HideDigits() {
  for (vokActor *d : digits_)
    if (d)
      d->Hide();
}

void WYachtCardScore::Draw(int style) {
  style_ = style;
  // Row -1 has no entry in the position tables, so it becomes 9 and takes fixed coordinates.
  const int r = row_ < 0 ? 9 : row_;
  int x = r == 9 ? 183 : kRowX[r] + 10, y = r == 9 ? 292 : kRowY[r];
  // The start shifts with the length to keep the number roughly centred: in row 0 one digit starts
  // at x 190, two at 185, three at 178 and four at 173, before the offset.
  const int digits = score_ >= 1000 ? 4 : score_ >= 100 ? 3 : score_ >= 10 ? 2 : 1;
  if (digits == 1)
    x += 5;
  else if (digits == 3)
    x = 178;
  else if (digits == 4)
    x = 173;
  PlaceDigits(x + kHotDx, y + kHotDy);
}

void WYachtCardScore::HandleEvent(vokEvent *e) {
  WYachtDisplay *d = display_;
  // Only rows 0 to 7 with a category can be entered; row 8 and row -1 ignore events.
  if (!d || e->claimed || row_ < 0 || row_ > 7 || !category_)
    return;
  // Once the turn's dice are rolled a person may enter an open category, in the word time
  // too (which ends it) or when it is over.
  const bool rolled = !d->m_dice[0] || d->m_dice[0]->active;
  const bool live = rolled && !d->m_paused && wYachtRoom && !wYachtRoom->IsGameOver() && d->m_phase != WYDISP_ROLL &&
                    !d->m_peeking && !d->m_computerScores && category_->GetScore() < 0;
  const bool over = Within(*this, e);
  if (e->type == kEventMouseMoved) {
    if (!live || !d->m_sheet || d->m_phase == WYDISP_SCORED)
      return;
    // Redraws when the pointer enters or leaves, and also when the row was drawn in another style
    // while the pointer rested on it.
    if (over != (over_ != 0) || (over && style_ != 3)) {
      over_ = over ? 1 : 0;
      score_ = category_->GetPossibleScore();
      Draw(over ? 3 : 2);
    }
    return;
  }
  if (!live)
    return;
  if (e->type == kEventMousePressed && over) {
    e->claimed = true;
    pressed_ = 1;
  } else if (e->type == kEventMouseReleased && pressed_ && over) {
    pressed_ = 0;
    over_ = 0;
    if (d->m_phase == WYDISP_SCORED || !d->CurrentIsHuman())
      return;
    e->claimed = true;
    // Read before scoring, so the remark is chosen by the time left at the click.
    const int16_t left = d->m_timer ? d->m_timer->GetTicks() : 0;
    const int16_t points = d->ScoreCategory(row_, -1);
    // The order matters to the callee: points, row, player.
    const int16_t record[3] = {points, row_, d->m_curPlayer};
    int16_t talker = -1;
    const int32_t line = d->ChooseEventSituation(9, nullptr, record, left);
    // Read after ChooseEventSituation; without a script the talker stays -1.
    if (WYachtRoomScript *script = wYachtRoom ? wYachtRoom->Script() : nullptr)
      talker = script->m_commentSeat;
    d->SayLine(line, talker);
    if (d->m_client)
      d->m_client->ScoreCategory(row_, points);
  }
}
