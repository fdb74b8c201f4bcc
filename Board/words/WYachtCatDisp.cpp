/*
 * Draws one category row: the highlight picture on this actor, the score in a box and a help
 * panel. SetCategory ties the row to a category and makes the box and panel once. Refresh then
 * picks the picture and shows either the entered score or what the row would bring now. A negative
 * category score means the row is still open, and most choices here turn on that.
 */
#include "words/WYachtCatDisp.h"
#include "platform/sysfuncs.h"
#include "words/WYachtCardScore.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtPopupHelp.h"
#include "words/WYachtRoom.h"
#include "words/zadivuvez/WYachtCategory.h"

namespace {
void Assert(const char *expression, int line) { ReportAssert(expression, "wytdisp", line); }
bool IsLengthKind(int type) { return type >= WYACHT_3LETTERS && type <= WYACHT_STARTER; }
} // namespace

// The row owns its box and help panel, but not the category or the sheet.
WYachtCatDisp::~WYachtCatDisp() {
  delete box_;
  delete help_;
}

// Length rows have seven cels each: in row 2 the plain one is 14, words reaching tier 2 give 16,
// and an entered score of tier 1 gives 18. The yacht row has one cel per card: on card 2 it is 1
// when plain, 4 at tier 1 and 7 once scored. An entered zero shows the plain cel.
void WYachtCatDisp::Picture(int type, int row, int card, int score, int tier, int scoreTier, int *view, int *cel) {
  *view = 0;
  *cel = 0;
  if (IsLengthKind(type)) {
    *view = card == 1 ? 12031 : card == 2 ? 12032 : 12030;
    *cel = score > 0 ? 7 * row + 3 + scoreTier : score < 0 && tier > 0 ? 7 * row + tier : 7 * row;
  } else if (type == WYACHT_YACHT) {
    *view = 12033;
    *cel = score > 0 ? card + 5 : score < 0 && tier > 0 ? 3 * tier - 1 + card : card - 1;
  }
}

// While a sheet is peeked at, its own kept turn comes first, so its row is not judged by the
// current words.
const WYachtWordList *WYachtCatDisp::List() const {
  const WYachtDisplay *d = gWYachtDisplay;
  if (d && d->m_peeking && sheet_ && sheet_->hasTurn && sheet_->TurnList())
    return sheet_->TurnList();
  return category_ ? category_->GetWordList() : nullptr;
}

// The turn's words while they are made and chosen by, or a peeked sheet's kept turn.
bool WYachtCatDisp::ShowsWords() const {
  const WYachtDisplay *d = gWYachtDisplay;
  if (!d)
    return false;
  if (d->m_peeking)
    return sheet_ && sheet_->hasTurn && sheet_->TurnList();
  return d->m_phase == WYDISP_WORDS || d->m_phase == WYDISP_CHOOSE;
}

void WYachtCatDisp::SetCategory(WYachtCategory *category) {
  category_ = category;
  if (!category)
    return;
  sheet_ = category->GetSheet();
  const int row = category->GetIndex();
  // Later calls reuse the box and only give it the new score.
  if (!box_) {
    box_ = new WYachtCardScore(int16_t(row), this, gWYachtDisplay);
    box_->PlaceHotSpot();
  }
  box_->SetScore(category->GetScore() < 0 ? 0 : category->GetScore());
  if (!help_) {
    help_ = new WYachtPopupHelp(gWYachtDisplay);
    help_->Init(150, 17, 291, 250 + 18 * row, 500, -1);
    help_->Attach();
    help_->Hide(); // the hot spot is never drawn
  }
  help_->SetTexts(int16_t(row), int16_t(sheet_ ? sheet_->GetScoreCard() - 1 : 0));
}

int16_t WYachtCatDisp::Rescore() { return category_ ? category_->Commit() : -1; }

int16_t WYachtCatDisp::GetPossibleScore() const {
  if (!category_)
    return 0;
  // A negative result is raised to 0, since the box shows it as a number.
  const int16_t s = category_->ComputeScore(List());
  return s < 0 ? 0 : s;
}

void WYachtCatDisp::AwardBonus() {
  // The cast below is valid only for a bonus category, so the type is checked first.
  if (!category_ || category_->GetType() != WYACHT_BONUS) {
    Assert("m_category->GetType() == WYACHT_BONUS", __LINE__);
    return;
  }
  static_cast<WYachtCatBonus *>(category_)->AddBonus();
}

void WYachtCatDisp::Refresh() {
  if (!category_ || !sheet_)
    return;
  const int type = category_->GetType(), score = category_->GetScore(), row = category_->GetIndex();
  // The two tiers exclude each other: the first needs an open row, the second a score above zero.
  const int tier = score < 0 && ShowsWords() ? category_->GetTier(List()) : 0; // what the words reach
  const int scoreTier = score > 0 ? category_->TierForScore(int16_t(score)) : 0;
  int view = 0, cel = 0;
  Picture(type, row, sheet_->GetScoreCard(), score, tier, scoreTier, &view, &cel);
  if (view) {
    // Init runs again only for a new view or when the actor is on no plane; otherwise changing the
    // cel is enough.
    if (GetView() != view || !GetPlane()) {
      Init(view, 191, 133, 22, -1);
      Attach();
    }
    SetCel(cel);
    vokActor::Show();
  } else {
    Hide();
  }
  if (!box_)
    return;
  // A bonus of 0 stays blank, while any other category entered with 0 shows its zero.
  if (type == WYACHT_BONUS) {
    box_->SetScore(category_->GetScore() < 0 ? 0 : category_->GetScore());
    if (box_->GetScore() > 0)
      box_->Draw(1);
    else
      box_->HideDigits();
  } else if (score >= 0) {
    box_->SetScore(int16_t(score));
    box_->Draw(1);
  } else {
    ShowPotential();
  }
}

void WYachtCatDisp::ShowPotential() {
  if (!category_ || !box_ || category_->GetType() == WYACHT_BONUS)
    return;
  // Leaves an entered score alone, which matters when this is called directly and not from
  // Refresh.
  if (category_->GetScore() >= 0)
    return;
  // Every open row shows what it would score now, 0 included.
  box_->SetScore(GetPossibleScore());
  box_->Draw(2);
}

// The digits and the help panel are separate objects, so hiding the row's picture alone would
// leave them on the screen.
void WYachtCatDisp::HideAll() {
  Hide();
  if (box_)
    box_->HideDigits();
  if (help_)
    help_->HidePanel();
}
