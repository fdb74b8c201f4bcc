/*
 * Lays out the ten rolled dice, hands a die over to the work area and can send the dice here back
 * to their home spots. Each move updates the area's slot, the die's own area and spot, and its
 * position on screen, which have to agree.
 */
#include "words/WYachtLetterArea.h"
#include "platform/sysfuncs.h"
#include "words/WYachtClearBtn.h"
#include "words/WYachtDie.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtEnterBtn.h"
#include "words/WYachtRoom.h"
#include "words/WYachtWorkArea.h"

namespace {
void Assert(const char *expression, int line) { ReportAssert(expression, "wytdisp", line); }
} // namespace

// Spot 7 is the third in the lower row: x = 235 + 34 * 2 = 303, y = 57.
void WYachtLetterArea::GetSpotPosition(int16_t spot, int *x, int *y) const {
  *x = 235 + 34 * (spot % 5);
  *y = spot < 5 ? 19 : 57;
}

// An empty spot reads as '-'. The text lives in a member buffer that the next call overwrites.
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
    // Of ten dice, fewer than 8 left here means at least three in the row, the shortest word Enter
    // submits.
    if (CountDice() < 8)
      d->m_enterButton->Enable();
    else
      d->m_enterButton->Disable();
  }
}

void WYachtLetterArea::ReturnDiceHome() {
  if (!WYachtRoom::Option(9))
    return;
  WYachtDie *lying[10];
  // All dice are lifted first, so two that swap homes do not overwrite each other's slots.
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
