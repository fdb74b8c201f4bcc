/*
 * Moves dice from the word row back to the letter area and keeps the enter and clear buttons in
 * line with how many remain. RemoveLastDie and ClearWord both work through MoveDieOut, which hands
 * the die over, empties its spot and gives it its new area and spot. Mouse presses during a roll
 * jump the room script ahead, and typed keys go to the display.
 */
#include "words/WYachtWorkArea.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"
#include "words/WYachtClearBtn.h"
#include "words/WYachtDie.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtEnterBtn.h"
#include "words/WYachtLetterArea.h"
#include "words/WYachtRoom.h"
#include "words/WYachtRoomScript.h"

namespace {
void Assert(const char *expression, int line) { ReportAssert(expression, "wytdisp", line); }
} // namespace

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
  // A target of 10 or more is no spot in the letter area, so the die is not moved on screen.
  if (target < 10) {
    int x = 0, y = 0;
    d->m_letterArea->GetSpotPosition(target, &x, &y);
    die->MoveTo(x, y);
  }
  die->SetArea(d->m_letterArea);
  die->SetSpot(target);
  const int16_t left = CountDice();
  // A word needs three dice before it can be entered.
  if (left < 3)
    d->m_enterButton->Disable();
  if (left == 0)
    d->m_clearButton->Disable();
}

void WYachtWorkArea::RemoveLastDie() {
  for (int16_t i = 9; i >= 0; --i)
    if (m_dice[i]) {
      MoveDieOut(i);
      // The row fills from the left, so taking the die at spot i leaves i dice: removing spot 2
      // leaves two, too few to enter.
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
    // Repeated here because an empty row makes no call to MoveDieOut.
    m_display->m_enterButton->Disable();
    m_display->m_clearButton->Disable();
  }
}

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
        // One match per die: a word with a single E marks one E, even if the letter area holds
        // two.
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
    // Step 5 becomes -1 and step 18 becomes 22, before the state is queued.
    script->m_step = int16_t(script->m_step < 18 ? -1 : 22);
    script->QueueState(2, 0);
    e->claimed = true;
    return;
  }
  if (e->type == kEventKeyTyped)
    m_display->HandleKey(e);
}
