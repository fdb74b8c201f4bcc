/*
 * Draws the players' score cards and the running word list, and turns mouse events on them into
 * peeks, scores and word look-ups. The big sheet keeps one set of rows and binds them to the mini
 * sheet it is given; a row picks its picture from its category and the turn's words, and its score
 * box draws the digits and takes the click that fills the category. Phase, current player, peek
 * flag and turn words are shared through WYachtDisplay, so they must be up to date before a row is
 * refreshed. Added words also feed the key's counts and the total.
 */
#include "words/WYachtSheetViews.h"
#include "dictionary/WordGamesHost.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/voklistboxitem.h"
#include "voklib/voklistboxtext.h"
#include "voklib/vokplane.h"
#include "words/WYachtControls.h"
#include "words/WYachtDice.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtRoom.h"
#include "words/WYachtRoomScript.h"
#include "words/zadivuvez/WYachtCategory.h"
#include "words/zadivuvez/WYachtClient.h"

#include <cstdio>
#include <cstring>

namespace {
const int kRowX[9] = {175, 175, 175, 174, 174, 174, 173, 173, 173};
const int kRowY[9] = {130, 148, 166, 184, 202, 220, 238, 256, 274};
// Added to the row tables to place hot spots and digits: row 0 at (175, 130) gets its hot spot at
// (447, 247).
const int kHotDx = 272, kHotDy = 117;
const int kDigitView = 12035, kDigitStep = 9;
const vokColor kInk{1, 1, 1};
void Assert(const char *expression, int line) { ReportAssert(expression, "wytdisp", line); }

// A hot spot is never drawn, so it stays hidden: its rectangle is tested here.
bool Within(const vokFeature &f, const vokEvent *e) {
  // The left and top edges count as inside, the right and bottom ones as outside: a box 30 wide at
  // 447 covers 447 to 476.
  return e->x >= f.GetLeft() && e->x < f.GetLeft() + f.GetWidth() && e->y >= f.GetTop() &&
         e->y < f.GetTop() + f.GetHeight();
}

// Relies on the order of the enum: a type inserted between these two would be drawn with the
// length pictures.
bool IsLengthKind(int type) { return type >= WYACHT_3LETTERS && type <= WYACHT_STARTER; }
} // namespace

// ---- Mini sheets ----
WYachtMiniSheet::WYachtMiniSheet(int16_t seat, WYachtDisplay *display, int16_t card)
    : WYachtSheet(seat, card, display ? &display->m_turnList : nullptr), view_(new WYachtMiniView(this)),
      display_(display) {}

WYachtMiniSheet::~WYachtMiniSheet() {
  // The big sheet may still point to this one, so the link is cut before the memory goes.
  if (display_ && display_->m_sheet && display_->m_sheet->GetSheet() == this)
    display_->m_sheet->SetSheet(nullptr);
  delete view_;
}

void WYachtMiniSheet::Place(int x, int y) {
  view_->Init(12036, x, y, 500, -1);
  view_->SetCel(GetScoreCard() - 1 >= 0 && GetScoreCard() <= 3 ? GetScoreCard() - 1 : 0);
  view_->Attach();
  view_->Show();
}

// A peek lasts as long as the button is held: the press puts another player's sheet on the big
// one, and the release brings back the current player's sheet, dice and words.
void WYachtMiniView::HandleEvent(vokEvent *e) {
  WYachtDisplay *d = sheet_ ? sheet_->Display() : nullptr;
  if (!d || e->claimed || d->m_curPlayer < 0 || d->m_phase == WYDISP_NEWGAME || d->m_paused)
    return;
  WYachtMiniSheet *own = d->m_players[d->m_curPlayer] ? d->m_players[d->m_curPlayer]->m_sheet : nullptr;
  const bool rolling = wYachtRoom && wYachtRoom->Script() && wYachtRoom->Script()->m_rolling;
  // Before a human rolls and at the end the peek lays out the sheet's recorded roll.
  const bool before = d->m_phase == WYDISP_ROLL && d->CurrentIsHuman() && !rolling;
  const bool layDice = before || d->m_phase == WYDISP_GAMEOVER;
  // The current player's own sheet is excluded, as the release would restore that same sheet. In
  // the roll phase a peek may start only while a human has yet to roll.
  if (e->type == kEventMousePressed && IsShown() && OnMe(e) && sheet_ != own &&
      (d->m_phase != WYDISP_ROLL || before)) {
    e->claimed = true;
    pressed_ = 1;
    // Set before the sheet is shown, because Refresh and ShowPotential read it to leave out scores
    // based on the current turn's words.
    d->m_peeking = 1;
    d->m_sheet->SetSheet(sheet_);
    d->m_sheet->Show();
    d->m_wordList->Reset();
    if (sheet_->hasTurn && sheet_->TurnList()) {
      const WYachtWordList *list = sheet_->TurnList();
      if (layDice) {
        // The recorded faces are laid out first, since ShowSheetWords matches words against the
        // letters on the displayed dice.
        d->LendDice(list->GetDieFaces());
        d->m_wordList->ShowSheetWords(list);
      } else {
        for (int i = 0; i < list->Count(); ++i)
          d->m_wordList->AddWord(list->Word(i).c_str(), list);
      }
    }
    d->UpdateControls(0);
  } else if (e->type == kEventMouseReleased && pressed_) {
    // The pointer is not tested here, so letting go away from the mini sheet also ends the peek.
    e->claimed = true;
    pressed_ = 0;
    // Cleared before the sheet is redrawn, or the possible scores would stay hidden.
    d->m_peeking = 0;
    d->GiveBackDice();
    if (own) {
      d->m_sheet->SetSheet(own);
      d->m_sheet->ShowPotentials();
      d->m_sheet->Show();
    }
    d->m_wordList->Reset();
    for (int i = 0; i < d->m_turnList.Count(); ++i)
      d->m_wordList->AddWord(d->m_turnList.Word(i).c_str());
    d->UpdateControls(0);
  }
}

// ---- A score ----
WYachtCardScore::WYachtCardScore(int16_t row, WYachtCatDisp *category, WYachtDisplay *display)
    : row_(row), category_(category), display_(display) {}

WYachtCardScore::~WYachtCardScore() {
  for (vokActor *d : digits_)
    delete d;
}

// Row -1 marks the total, where points also go to the current player's sheet; a row's box changes
// only its own number.
void WYachtCardScore::AddScore(int16_t n) {
  score_ = int16_t(score_ + n);
  if (row_ == -1 && display_ && display_->m_curPlayer >= 0 && display_->m_players[display_->m_curPlayer])
    display_->m_players[display_->m_curPlayer]->m_sheet->AddPoints(n);
}

// Each style has its own run of ten digit cels. A score of 105 in style 2 gives 11, 10, 15 and -1,
// where -1 marks an unused place. Clamping to 0..9999 keeps the text within four digits.
void WYachtCardScore::Cels(int out[4]) const {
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
    // Places no longer needed are hidden, so going from 105 to 50 leaves no third digit behind.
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

// Shifts the start so that numbers of different lengths stay roughly centred. A 7 in row 0 starts
// at 185 + 5 + 272 = 462, and a total of 120 at 178 + 272 = 450.
void WYachtCardScore::Draw(int style) {
  style_ = style;
  const int r = row_ < 0 ? 9 : row_;
  int x = r == 9 ? 183 : kRowX[r] + 10, y = r == 9 ? 292 : kRowY[r];
  const int digits = score_ >= 1000 ? 4 : score_ >= 100 ? 3 : score_ >= 10 ? 2 : 1;
  if (digits == 1)
    x += 5;
  else if (digits == 3)
    x = 178;
  else if (digits == 4)
    x = 173;
  PlaceDigits(x + kHotDx, y + kHotDy);
}

// Handles rows 0 to 7; the bonus in row 8 and the total in row -1 cannot be chosen.
void WYachtCardScore::HandleEvent(vokEvent *e) {
  WYachtDisplay *d = display_;
  if (!d || e->claimed || row_ < 0 || row_ > 7 || !category_)
    return;
  // A box reacts only while a human is choosing, no peek or computer scoring is on, and the
  // category is unfilled, which a negative score marks.
  const bool live = d->m_phase == WYDISP_CHOOSE && d->CurrentIsHuman() && !d->m_peeking &&
                    !d->m_computerScores && category_->GetScore() < 0;
  const bool over = Within(*this, e);
  if (e->type == kEventMouseMoved) {
    if (!live || !d->m_sheet || category_->GetScore() >= 0)
      return;
    // Redraws only when the pointer enters or leaves, not on each move within the box.
    if (over != (over_ != 0)) {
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
  } else if (e->type == kEventMouseReleased && pressed_) {
    // The press must have begun on this box, and releasing outside it cancels the choice.
    e->claimed = true;
    pressed_ = 0;
    over_ = 0;
    if (!over)
      return;
    // Read before the category is scored, so the remark is chosen by the time left at the click.
    const int16_t left = d->m_timer ? d->m_timer->GetTicks() : 0;
    const int16_t points = d->ScoreCategory(row_, -1);
    const int16_t record[3] = {points, row_, d->m_curPlayer};
    int16_t talker = -1;
    const int32_t line = d->ChooseEventSituation(9, nullptr, record, left);
    if (WYachtRoomScript *script = wYachtRoom ? wYachtRoom->Script() : nullptr)
      talker = script->m_commentSeat;
    d->SayLine(line, talker);
    if (d->m_client)
      d->m_client->ScoreCategory(row_, points);
  }
}

// ---- A row ----
WYachtCatDisp::~WYachtCatDisp() {
  delete box_;
  delete help_;
}

// Each length row owns seven cels: the first is plain, the next three show the tier the turn's
// words reach, and the last three the tier of a filled score. Row 2 gives 15 for a reachable tier
// 1 and 19 for a filled tier 2. A filled score of zero uses the plain cel. Types outside both
// branches keep view 0, which makes Refresh hide the row's picture.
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

const WYachtWordList *WYachtCatDisp::List() const { return category_ ? category_->GetWordList() : nullptr; }

// May be called again for another sheet, but the score box and help spot keep the row they were
// created with, so later categories must have the same index. A null category leaves the row
// inert, as the other methods check for it.
void WYachtCatDisp::SetCategory(WYachtCategory *category) {
  category_ = category;
  if (!category)
    return;
  sheet_ = category->GetSheet();
  const int row = category->GetIndex();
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

// A negative result is reported as 0, so callers see no unfilled marker here.
int16_t WYachtCatDisp::GetPossibleScore() const {
  if (!category_)
    return 0;
  const int16_t s = category_->ComputeScore(List());
  return s < 0 ? 0 : s;
}

void WYachtCatDisp::AwardBonus() {
  // The static_cast below does no check of its own, so the type has to be tested first.
  if (!category_ || category_->GetType() != WYACHT_BONUS) {
    Assert("m_category->GetType() == WYACHT_BONUS", __LINE__);
    return;
  }
  static_cast<WYachtCatBonus *>(category_)->AddBonus();
}

// Chooses the picture first and the digits second. A filled category shows its score, even a 0,
// while an unfilled one is left to ShowPotential.
void WYachtCatDisp::Refresh() {
  if (!category_ || !sheet_)
    return;
  const int type = category_->GetType(), score = category_->GetScore(), row = category_->GetIndex();
  WYachtDisplay *d = gWYachtDisplay;
  const bool words = d && (d->m_phase == WYDISP_WORDS || d->m_phase == WYDISP_CHOOSE) && !d->m_peeking;
  const int tier = score < 0 && words ? category_->GetTier(List()) : 0; // what this turn's words reach
  const int scoreTier = score > 0 ? category_->TierForScore(int16_t(score)) : 0;
  int view = 0, cel = 0;
  Picture(type, row, sheet_->GetScoreCard(), score, tier, scoreTier, &view, &cel);
  if (view) {
    // Init runs again only when the picture set changes or the row has no plane; otherwise a new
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
  // Unlike an ordinary row, a bonus of 0 shows no digits.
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

// Offers what the turn's words would score in an unfilled row. Outside the word and choice phases,
// during a peek, or when nothing would be gained, the digits are hidden.
void WYachtCatDisp::ShowPotential() {
  if (!category_ || !box_ || category_->GetType() == WYACHT_BONUS)
    return;
  if (category_->GetScore() >= 0)
    return;
  WYachtDisplay *d = gWYachtDisplay;
  const bool words = d && (d->m_phase == WYDISP_WORDS || d->m_phase == WYDISP_CHOOSE) && !d->m_peeking;
  const int16_t possible = words ? GetPossibleScore() : 0;
  if (possible > 0) {
    box_->SetScore(possible);
    box_->Draw(2);
  } else {
    box_->HideDigits();
  }
}

void WYachtCatDisp::HideAll() {
  Hide();
  if (box_)
    box_->HideDigits();
  if (help_)
    help_->HidePanel();
}

// ---- The big sheet ----
WYachtSheetDisp::~WYachtSheetDisp() {
  for (WYachtCatDisp *&c : m_categories) {
    delete c;
    c = nullptr;
  }
  delete total_;
  delete name_;
}

void WYachtSheetDisp::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
  vokActor::SetPosition(x, y);
}

// Binds the rows without redrawing their pictures, so Show has to follow. Null only drops the
// link, after which Show reports an assertion and draws nothing.
void WYachtSheetDisp::SetSheet(WYachtMiniSheet *sheet) {
  m_sheet = sheet;
  if (!sheet)
    return;
  SetCel(sheet->GetScoreCard() - 1 >= 0 && sheet->GetScoreCard() <= 3 ? sheet->GetScoreCard() - 1 : 0);
  for (int r = 0; r < 9; ++r) {
    if (!m_categories[r]) {
      m_categories[r] = new WYachtCatDisp(sheet);
      m_categories[r]->Init(12032, 191, 133, 22, -1);
      m_categories[r]->Attach();
      m_categories[r]->Hide();
    }
    // Row 8 holds the bonus, which the sheet keeps apart from its eight categories.
    m_categories[r]->SetCategory(r < 8 ? sheet->Category(r) : sheet->Bonus());
  }
  if (!total_) {
    total_ = new WYachtCardScore(-1, nullptr, display_);
    total_->PlaceHotSpot();
  }
  // AddScore would not do here: on the total it also adds the points to the current player's
  // sheet.
  total_->SetScore(sheet->GetPoints());
  if (!name_) {
    name_ = new vokText;
    name_->Init("", 115, 130, 30, x_ + 170, y_ + 63, GetPriority() + 1, kAlignLeft | kAlignTop, -1);
    name_->SetFont(115, -1, kInk);
    name_->Attach();
  }
  Shell *shell = GetProductShell();
  Character *character = shell ? shell->GetCharacter(sheet->GetPlayer()) : nullptr;
  const char *name = "";
  if (character && character->GetPlaque() && character->GetPlaque()->GetNameText())
    name = character->GetPlaque()->GetNameText()->GetText();
  else if (shell)
    name = shell->GetPlayerName(sheet->GetPlayer());
  name_->SetTextToFit(name);
  name_->Show();
}

void WYachtSheetDisp::Show() {
  if (!m_sheet) {
    Assert("m_sheet", __LINE__);
    return;
  }
  vokActor::Show();
  for (WYachtCatDisp *c : m_categories)
    if (c)
      c->Refresh();
  if (total_) {
    total_->SetScore(m_sheet->GetPoints());
    total_->Draw(1);
  }
}

void WYachtSheetDisp::ShowPotentials() {
  for (WYachtCatDisp *c : m_categories)
    if (c)
      c->ShowPotential();
}

void WYachtSheetDisp::AwardBonus() {
  WYachtCatDisp *bonus = m_categories[8];
  if (!bonus || !display_)
    return;
  bonus->AwardBonus();
  bonus->Refresh();
  if (total_) {
    total_->AddScore(50);
    total_->Draw(1);
  }
  if (display_->m_client)
    display_->m_client->AddBonus();
  // Read after the award so that it includes the new bonus; the running total below grows by 50
  // per award.
  display_->m_catScores[8] = bonus->GetScore();
  display_->m_totalScore += 50;
}

void WYachtSheetDisp::HideAll() {
  Hide();
  for (WYachtCatDisp *c : m_categories)
    if (c)
      c->HideAll();
  if (total_)
    total_->HideDigits();
  if (name_)
    name_->Hide();
}

// ---- The key ----
namespace {
// The caller owns the returned view, which starts hidden until Refresh shows it.
vokView *KeyView(int view, int x, int y) {
  auto *v = new vokView;
  v->Init(view, x, y, 20, -1);
  v->Attach();
  v->Hide();
  return v;
}
} // namespace

WYachtKey::WYachtKey() {
  Init(12018, 0, 0, 15, -1);
  Attach();
  Hide();
}

WYachtKey::~WYachtKey() {
  for (int i = 0; i < 5; ++i) {
    delete labels_[i];
    delete counts_[i];
    delete units_[i];
  }
  delete starterLabel_;
  delete starterLetter_;
  delete starterCount_[0];
  delete starterCount_[1];
}

// Any other character becomes 'A', which keeps the cel index in Refresh, starter_ - 'A', within
// 0..25.
void WYachtKey::SetStarter(char letter, int16_t count) {
  starter_ = letter >= 'A' && letter <= 'Z' ? letter : 'A';
  starterCount_n = count < 0 ? 0 : count;
}

void WYachtKey::CountWord(int16_t length) {
  if (length < 3)
    return;
  // Lengths 3 to 6 have a counter each and longer words share the last: 5 letters go to index 2, 9
  // letters to index 4.
  ++m_lengthCounts[length >= 7 ? 4 : length - 3];
  Refresh();
}

// Changes only the numbers; the caller refreshes the key if it is on display.
void WYachtKey::ResetCounts() {
  for (int16_t &c : m_lengthCounts)
    c = 0;
  starterCount_n = 0;
  starter_ = 'A';
}

// A count below 10 in the tens view at x; from 10 on tens at x and units at unitsX.
void WYachtKey::Number(vokView *tens, vokView *units, int value, int x, int unitsX, int y) {
  // Two places are available, so larger counts stop at 99.
  value = value < 0 ? 0 : value > 99 ? 99 : value;
  if (value < 10) {
    tens->SetPosition(x, y);
    tens->SetCel(value);
    tens->Show();
    units->Hide();
    return;
  }
  tens->SetPosition(x, y);
  tens->SetCel(value / 10);
  tens->Show();
  units->SetPosition(unitsX, y);
  units->SetCel(value % 10);
  units->Show();
}

// Builds its views on the first call and also shows the key, so callers must not use it while the
// key should stay hidden.
void WYachtKey::Refresh() {
  if (!starterLabel_) {
    for (int i = 0; i < 5; ++i) {
      labels_[i] = KeyView(12016, 530, 141 + 22 * i);
      labels_[i]->SetCel(i < 4 ? i + 2 : 10);
      counts_[i] = KeyView(12017, 613, 141 + 22 * i);
      units_[i] = KeyView(12017, 618, 141 + 22 * i);
    }
    starterLabel_ = KeyView(12027, 539, 250);
    starterLetter_ = KeyView(12028, 553, 267);
    starterCount_[0] = KeyView(12017, 590, 267);
    starterCount_[1] = KeyView(12017, 601, 267);
  }
  Show();
  for (int i = 0; i < 5; ++i) {
    labels_[i]->Show();
    // A count of 7 stands alone at 613, while 12 puts its 1 at 608 and its 2 at 618.
    Number(counts_[i], units_[i], m_lengthCounts[i], m_lengthCounts[i] < 10 ? 613 : 608, 618, 141 + 22 * i);
  }
  starterLabel_->Show();
  if (starterCount_n > 0) {
    starterLetter_->SetCel(starter_ - 'A');
    starterLetter_->Show();
    Number(starterCount_[0], starterCount_[1], starterCount_n, 590, 601, 267);
  } else {
    starterLetter_->Hide();
    starterCount_[0]->Hide();
    starterCount_[1]->Hide();
  }
}

void WYachtKey::HideAll() {
  Hide();
  for (int i = 0; i < 5; ++i)
    for (vokView *v : {labels_[i], counts_[i], units_[i]})
      if (v)
        v->Hide();
  for (vokView *v : {starterLabel_, starterLetter_, starterCount_[0], starterCount_[1]})
    if (v)
      v->Hide();
}

// ---- The word count ----
WYachtWordTotal::~WYachtWordTotal() { delete text_; }

// The position is remembered, so it may be set before Show creates the text.
void WYachtWordTotal::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
  if (text_)
    text_->SetPosition(x, y);
}

void WYachtWordTotal::Show() {
  if (!text_) {
    text_ = new vokText;
    text_->Init("0", 114, 45, 15, x_, y_, 50, kAlignLeft | kAlignTop, -1);
    text_->SetFont(114, -1, kInk);
    text_->Attach();
  }
  char count[16];
  std::snprintf(count, sizeof count, "%d", count_);
  // The text is set only when the number has changed.
  if (std::strcmp(text_->GetText(), count) != 0)
    text_->SetText(count);
  text_->Show();
}

void WYachtWordTotal::Hide() {
  if (text_)
    text_->Hide();
}

// ---- The word list ----
WYachtWordListDisp::~WYachtWordListDisp() {
  delete frame_;
  delete total_;
  delete key_;
}

// Each part is created only if absent, so attaching again makes no second copy.
void WYachtWordListDisp::Attach() {
  vokFeature::Attach();
  if (!key_)
    key_ = new WYachtKey;
  if (!total_) {
    total_ = new WYachtWordTotal(display_);
    total_->SetPosition(259, 216);
    total_->Set(0);
    total_->Show();
  }
  if (!frame_) {
    frame_ = new vokView;
    frame_->Init(12044, 149, 214, GetPriority() - 1, -1);
    frame_->Attach();
    frame_->Show();
  }
}

vokText *WYachtWordListDisp::RowText(int i) const { return GetRow(i); }

void WYachtWordListDisp::SelectMatchingText(const vokText *row) {
  vokListBox::SelectMatchingText(row);
  if (!row || !*row->GetText())
    return;
  // Room for ten letters and the end mark; snprintf cuts anything longer.
  char word[11];
  std::snprintf(word, sizeof word, "%s", row->GetText());
  if (WordGamesHost *host = WordGamesHost::Get())
    host->OpenWordLookUp(word);
}

// Does nothing before Attach. The check on key_ covers total_ as well, because Attach creates
// both. Without a source list the starter letter comes from the current turn's words.
void WYachtWordListDisp::AddWord(const char *word, const WYachtWordList *source) {
  if (!word || !key_)
    return;
  AddItem(new vokListBoxItem, word);
  if (!source && display_)
    source = &display_->m_turnList;
  // Set before CountWord, whose refresh draws the starter along with the counts.
  if (source)
    key_->SetStarter(source->MostCommonStart(), source->MaxSameStart());
  key_->CountWord(int16_t(std::strlen(word)));
  total_->Add(1);
  if (!hidden_)
    total_->Show();
  ScrollIntoView(GetItemCount() - 1);
  Refresh();
}

// Each letter of each word takes a die of its own, as long as dice remain.
void WYachtWordListDisp::ShowSheetWords(const WYachtWordList *list) {
  // A zero stands for a missing die or one already taken.
  char letters[10] = {};
  for (int i = 0; display_ && i < 10; ++i)
    letters[i] = display_->m_dice[i] ? display_->m_dice[i]->GetLetter() : 0;
  int marked = 0;
  for (int w = 0; list && w < list->Count(); ++w) {
    std::string word = list->Word(w);
    AddWord(word.c_str(), list);
    for (int i = 0; i < 10 && marked < 10; ++i) {
      if (!letters[i])
        continue;
      const size_t at = word.find(letters[i]);
      if (at == std::string::npos)
        continue;
      display_->m_dice[i]->MarkUsed(true);
      // The used letter is blanked so that a second equal die needs a second such letter. With
      // dice A, T, A and the word AT, the first two are marked and the third stays free for the
      // next word.
      word[at] = ' ';
      letters[i] = 0;
      ++marked;
    }
  }
}

void WYachtWordListDisp::Reset() {
  RemoveAllItems();
  if (!key_)
    return;
  key_->ResetCounts();
  // Refresh would show the key, so it runs only when the key is already visible.
  if (!hidden_ && key_->IsShown())
    key_->Refresh();
  total_->Set(0);
  if (!hidden_)
    total_->Show();
}

void WYachtWordListDisp::ShowAll() {
  hidden_ = false;
  Show();
  if (total_)
    total_->Show();
  if (frame_)
    frame_->Show();
  // The key stays off the table until the new-game phase is over.
  if (key_ && (!display_ || display_->m_phase != WYDISP_NEWGAME))
    key_->Refresh();
}

void WYachtWordListDisp::HideAll() {
  // While this is set, AddWord and Reset still keep the total's count but do not show it again.
  hidden_ = true;
  Hide();
  if (total_)
    total_->Hide();
  if (key_)
    key_->HideAll();
}
