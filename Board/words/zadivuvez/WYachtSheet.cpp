/*
 * Builds and owns one seat's eight categories, its bonus and a private copy of its last turn.
 * BuildCategories must run before Category gives anything but null. The shared word list is
 * borrowed: KeepTurn copies its words, so later changes to it leave the kept turn alone.
 */
#include "words/zadivuvez/WYachtSheet.h"

#include "words/zadivuvez/WYachtWordList.h"

WYachtSheet::WYachtSheet(int16_t p, int16_t card, WYachtWordList *shared)
    : player(p), scoreCard(card >= 1 && card <= 3 ? card : 1), sharedList(shared) {}

WYachtSheet::~WYachtSheet() {
  DeleteCategories();
  delete turnList;
}

void WYachtSheet::DeleteCategories() {
  for (WYachtCategory *&c : m_categories) {
    delete c;
    c = nullptr;
  }
  delete bonus;
  bonus = nullptr;
}

void WYachtSheet::BuildCategories() {
  DeleteCategories();
  // Card 1 takes the first row, cards 2 and 3 the second.
  static const int16_t lens[2][3] = {{WYACHT_3LETTERS, WYACHT_4LETTERS, WYACHT_5PLUSLETTERS},
                                     {WYACHT_3AND4LETTERS, WYACHT_5AND6LETTERS, WYACHT_7PLUSLETTERS}};
  for (int i = 0; i < 8; ++i) {
    WYachtCategory *c;
    switch (i) {
    case 3: c = new WYachtCatStraight; break;
    case 4: c = new WYachtCatStarter; break;
    case 5: c = new WYachtCatSlam; break;
    case 6: c = new WYachtCatScorer; break;
    case 7: c = new WYachtCatYacht; break;
    // Reached for i 0..2, which keeps the index inside the row.
    default: c = new WYachtCatWordLen(lens[scoreCard == 1 ? 0 : 1][i]); break;
    }
    c->SetSheet(this);
    c->SetWordList(sharedList);
    c->SetIndex(static_cast<int16_t>(i));
    // SetUp comes after the sheet, list and index have been handed over.
    c->SetUp();
    m_categories[i] = c;
  }
  bonus = new WYachtCatBonus;
  bonus->SetSheet(this);
  bonus->SetIndex(8);
  bonus->SetUp();
  // A rebuild keeps an existing turn list with its words; hasTurn is what gets cleared.
  if (!turnList)
    turnList = new WYachtWordList;
  hasTurn = 0;
}

WYachtCategory *WYachtSheet::Category(int i) const {
  if (i >= 0 && i < 8)
    return m_categories[i];
  return i == 8 ? bonus : nullptr;
}

void WYachtSheet::KeepTurn(const uint8_t dieFaces[10], const char *letters, int32_t x, int32_t y) {
  if (!turnList)
    turnList = new WYachtWordList;
  // CopyFrom appends, so the previous turn's words must go first.
  turnList->Clear();
  turnList->CopyFrom(sharedList);
  if (dieFaces)
    turnList->SetDieFaces(dieFaces);
  // Null letters are reported and the earlier letters stay.
  if (!turnList->SetLetters(letters))
    WytcommAssert("vals", __LINE__);
  markerX = x;
  markerY = y;
}
