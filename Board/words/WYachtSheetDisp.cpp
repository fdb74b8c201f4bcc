/*
 * Presents one player's score sheet at a time in large form. Rows, total and name are built on
 * first use and then rebound to the next sheet. The position has to be set before the first
 * SetSheet, and Show follows to redraw the rows from their categories. The sheet is only pointed
 * to, while the rows, total and name are deleted here.
 */
#include "words/WYachtSheetDisp.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"
#include "words/WYachtCardScore.h"
#include "words/WYachtCatDisp.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtMiniSheet.h"
#include "words/zadivuvez/WYachtClient.h"

namespace {
const vokColor kInk{1, 1, 1};
void Assert(const char *expression, int line) { ReportAssert(expression, "wytdisp", line); }
} // namespace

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
    m_categories[r]->SetCategory(r < 8 ? sheet->Category(r) : sheet->Bonus());
  }
  if (!total_) {
    total_ = new WYachtCardScore(-1, nullptr, display_);
    total_->PlaceHotSpot();
  }
  total_->SetScore(sheet->GetPoints());
  if (!name_) {
    name_ = new vokText;
    // The name takes its place from x_ and y_ only here, so a later SetPosition does not move it.
    name_->Init("", 115, 130, 30, x_ + 170, y_ + 63, GetPriority() + 1, kAlignLeft | kAlignTop, -1);
    name_->SetFont(115, -1, kInk);
    name_->Attach();
  }
  Shell *shell = GetProductShell();
  Character *character = shell ? shell->GetCharacter(sheet->GetPlayer()) : nullptr;
  // The name on the character's plaque takes precedence over the shell's player name.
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

// The sheet shown must be the current player's: the bonus goes into the shown sheet's category,
// but the total's AddScore credits the current player's sheet with the 50 points.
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
