#include "words/WYachtMiniSheet.h"
#include "voklib/vokevent.h"
#include "voklib/vokview.h"
#include "words/WYachtDie.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtPlayer.h"
#include "words/WYachtRoom.h"
#include "words/WYachtRoomScript.h"
#include "words/WYachtSheetDisp.h"
#include "words/WYachtWordListDisp.h"
#include "words/zadivuvez/WYachtWordList.h"

namespace {
const int kMiniSheetView = 12036, kPeekSound = 1109;
} // namespace

WYachtMiniSheet::WYachtMiniSheet(int16_t seat, WYachtDisplay *display, int16_t card)
    : WYachtSheet(seat, card, display ? &display->m_turnList : nullptr), view_(new WYachtMiniView(this)),
      display_(display) {}

WYachtMiniSheet::~WYachtMiniSheet() {
  if (display_ && display_->m_sheet && display_->m_sheet->GetSheet() == this)
    display_->m_sheet->SetSheet(nullptr);
  delete view_;
}

void WYachtMiniSheet::Place(int x, int y) {
  view_->Init(kMiniSheetView, x, y, 500, -1);
  view_->SetCel(GetScoreCard() - 1 >= 0 && GetScoreCard() <= 3 ? GetScoreCard() - 1 : 0);
  view_->Attach();
  view_->Show();
}

// Shows this sheet in the big one. Before a person rolls and at the end it also lays out
// the sheet's kept roll with its words, and that stays until the dice are rolled; in the
// word time only the sheet shows, while the button is held.
void WYachtMiniView::Press(WYachtDisplay *d) {
  pressed_ = 1;
  d->m_peeking = 1;
  d->m_sheet->SetSheet(sheet_);
  d->m_sheet->ShowPotentials();
  if (sheet_->MarkerX() >= 0)
    d->m_marker->SetPosition(sheet_->MarkerX(), sheet_->MarkerY());
  d->m_sheet->Show();
  d->PlaySound(kPeekSound);
  if ((d->m_phase == WYDISP_ROLL && d->CurrentIsHuman()) || d->m_phase == WYDISP_GAMEOVER) {
    d->m_wordList->Reset();
    if (sheet_->hasTurn && sheet_->TurnList()) {
      d->ShowRoll(sheet_->TurnList()->GetDieFaces());
      // A kept roll is only shown: its dice take no clicks, and this turn is still unrolled.
      for (WYachtDie *die : d->m_dice)
        die->active = 0;
      d->m_wordList->ShowSheetWords(sheet_->TurnList());
    }
  }
  d->UpdateControls(0);
}

void WYachtMiniView::HandleEvent(vokEvent *e) {
  WYachtDisplay *d = sheet_ ? sheet_->Display() : nullptr;
  if (!d || !wYachtRoom || e->claimed || d->m_curPlayer < 0 || !d->m_players[d->m_curPlayer])
    return;
  const int phase = d->m_phase;
  if ((wYachtRoom->IsGameOver() && phase != WYDISP_GAMEOVER) || phase == WYDISP_CHOOSE || phase == WYDISP_SCORED)
    return;
  const bool human = d->CurrentIsHuman();
  WYachtMiniSheet *own = d->m_players[d->m_curPlayer]->m_sheet;
  if (e->type == kEventMousePressed) {
    const WYachtRoomScript *script = wYachtRoom->Script();
    const bool rolling = script && script->m_rolling;
    if (!IsShown() || !OnMe(e) || (d->m_sheet->GetSheet() == sheet_ && d->m_peeking) ||
        (phase == WYDISP_WORDS && sheet_ == own) || (phase == WYDISP_ROLL && (!human || rolling)))
      return;
    e->claimed = true;
    Press(d);
  } else if (e->type == kEventMouseReleased) {
    const bool back = (pressed_ && phase != WYDISP_ROLL && phase != WYDISP_GAMEOVER && human) ||
                      (phase != WYDISP_GAMEOVER && !human);
    pressed_ = 0;
    // A release with no sheet peeked leaves the table (and an entered row's marker) alone.
    if (!back || !d->m_peeking)
      return;
    d->m_peeking = 0;
    d->m_sheet->SetSheet(own);
    d->m_sheet->ShowPotentials();
    d->m_sheet->Show();
    d->m_marker->Hide();
  }
}
