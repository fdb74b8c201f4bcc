/*
 * Turns the words of a turn into points, one rule per kind of category. SetUp checks for a sheet
 * and fills the category's table, in several cases by the sheet's score card; ComputeScore and
 * GetTier then judge a word list. So a category needs its sheet, and a word-length one its index
 * too, before SetUp, and SetUp before scoring. Judging a list stores nothing; Commit is what
 * enters the score of the attached list.
 */
#include "words/zadivuvez/WYachtCategory.h"

#include "words/zadivuvez/WYachtSheet.h"
#include "words/zadivuvez/WYachtWordList.h"

namespace {
void (*assertHandler)(const char *, int) = nullptr;
} // namespace

void SetWytcommAssertHandler(void (*handler)(const char *, int)) { assertHandler = handler; }

void WytcommAssert(const char *expression, int line) {
  if (assertHandler)
    assertHandler(expression, line);
}

// A card outside 1 to 3 counts as 1, so callers can index three-entry tables with Card() - 1
// unchecked.
int16_t WYachtCategory::Card() const {
  int16_t c = sheet ? sheet->GetScoreCard() : 1;
  return c >= 1 && c <= 3 ? c : 1;
}

bool WYachtCategory::CheckSheet(const char *expression) const {
  if (sheet)
    return true;
  WytcommAssert(expression, __LINE__);
  return false;
}

void WYachtCategory::SetTable(const int16_t t[3], const int16_t p[3]) {
  for (int i = 0; i < 3; ++i) {
    threshold[i] = t[i];
    points[i] = p[i];
  }
}

// A category is entered once: a second call returns -1 and keeps the first score, even a score of
// 0. The null argument makes ComputeScore use the attached list. The bonus passes the test every
// time, but its ComputeScore hands back the stored score, so nothing changes.
int16_t WYachtCategory::Commit() {
  if (score >= 0 && GetType() != WYACHT_BONUS)
    return -1;
  score = ComputeScore(nullptr);
  return score;
}

// Thresholds must rise, since the last one reached decides, and a negative one ends the table.
// With thresholds 3, 5, 10 and points 15, 30, 45, a count of 7 gives 30 and a count of 2 gives 0.
int16_t WYachtCategory::PointsForCount(int16_t count) const {
  int16_t result = 0;
  for (int i = 0; i < 3 && threshold[i] >= 0; ++i)
    if (threshold[i] <= count)
      result = points[i];
  return result;
}

int16_t WYachtCategory::TierForCount(int16_t count) const {
  switch (GetType()) {
  case WYACHT_SLAM:
  case WYACHT_SCORER:
  case WYACHT_BONUS:
    return 0;
  // Yacht keeps one threshold per card instead of one per tier, so it is either reached or not.
  case WYACHT_YACHT:
    return count >= threshold[Card() - 1] ? 1 : 0;
  default:
    if (count < threshold[0])
      return 0;
    if (count < threshold[1])
      return 1;
    if (count < threshold[2])
      return 2;
    return 3;
  }
}

// Works back from points to a tier by comparing with the table. -1 asks for the entered score and
// comes back as -1 while the category is open. Yacht's three equal entries match at the first
// test, giving tier 1 as TierForCount does.
int16_t WYachtCategory::TierForScore(int16_t s) const {
  if (s == -1)
    s = score;
  if (s < 0)
    return -1;
  int16_t type = GetType();
  if (type == WYACHT_SLAM || type == WYACHT_SCORER || type == WYACHT_BONUS || s == 0)
    return 0;
  if (s == points[0])
    return 1;
  if (s == points[1])
    return 2;
  return 3;
}

// Word length ------------------------------------------------------------------------------

void WYachtCatWordLen::SetUp() {
  if (m_wordLens == -1 || !sheet) {
    WytcommAssert("m_wordLens != -1 && GetSheet()", __LINE__);
    return;
  }
  static const int16_t t0[3][3] = {{3, 5, 10}, {5, 10, 15}, {10, 15, 20}};
  static const int16_t t1[3][3] = {{2, 4, 6}, {3, 6, 9}, {6, 9, 12}};
  static const int16_t t2[3][3] = {{1, 2, 3}, {1, 2, 3}, {2, 3, 4}};
  static const int16_t p01[3] = {15, 30, 45}, p2[3] = {30, 50, 70};
  // The index picks the table and the card its row: index 1 on card 3 asks for 6, 9 or 12 words
  // and pays 15, 30 or 45.
  int c = Card() - 1;
  if (index == 0)
    SetTable(t0[c], p01);
  else if (index == 1)
    SetTable(t1[c], p01);
  else
    SetTable(t2[c], p2);
}

int16_t WYachtCatWordLen::ComputeScore(const WYachtWordList *list) const {
  const WYachtWordList *l = List(list);
  return l ? PointsForCount(l->CountOfKind(m_wordLens)) : 0;
}

int16_t WYachtCatWordLen::GetTier(const WYachtWordList *list) const {
  const WYachtWordList *l = List(list);
  return l ? TierForCount(l->CountOfKind(m_wordLens)) : 0;
}

// Straight ---------------------------------------------------------------------------------

void WYachtCatStraight::SetUp() {
  if (!CheckSheet("GetSheet()"))
    return;
  // Thresholds of -1 switch off the lookup by count; a straight is paid by its length.
  static const int16_t t[3] = {-1, -1, -1};
  static const int16_t p1[3] = {25, 50, 75}, p23[3] = {10, 25, 50};
  SetTable(t, Card() == 1 ? p1 : p23);
}

int16_t WYachtCatStraight::ComputeScore(const WYachtWordList *list) const {
  const WYachtWordList *l = List(list);
  int16_t n = l ? l->LongestStraight() : 0;
  // The length is the index, so LongestStraight must not exceed 5: 3 pays points[0], 5 pays
  // points[2].
  return n < 3 ? 0 : points[n - 3];
}

int16_t WYachtCatStraight::GetTier(const WYachtWordList *list) const {
  const WYachtWordList *l = List(list);
  int16_t n = l ? l->LongestStraight() : 0;
  return n == 0 ? 0 : static_cast<int16_t>(n - 2);
}

// Starter ----------------------------------------------------------------------------------

void WYachtCatStarter::SetUp() {
  if (!CheckSheet("GetSheet()"))
    return;
  static const int16_t t[3][3] = {{3, 5, 10}, {5, 10, 15}, {10, 15, 20}};
  static const int16_t p[3] = {15, 30, 45};
  SetTable(t[Card() - 1], p);
}

int16_t WYachtCatStarter::ComputeScore(const WYachtWordList *list) const {
  const WYachtWordList *l = List(list);
  return l ? PointsForCount(l->MaxSameStart()) : 0;
}

int16_t WYachtCatStarter::GetTier(const WYachtWordList *list) const {
  const WYachtWordList *l = List(list);
  return l ? TierForCount(l->MaxSameStart()) : 0;
}

// Slam -------------------------------------------------------------------------------------

void WYachtCatSlam::SetUp() {
  if (!CheckSheet("GetSheet()"))
    return;
  static const int16_t t[3] = {-1, -1, -1}, p[3] = {20, 20, 20};
  SetTable(t, p);
}

int16_t WYachtCatSlam::ComputeScore(const WYachtWordList *list) const {
  const WYachtWordList *l = List(list);
  return l && l->IsSlam() ? 20 : 0;
}

// Scorer -----------------------------------------------------------------------------------

void WYachtCatScorer::SetUp() {
  if (!CheckSheet("GetSheet()"))
    return;
  // The card changes only the rate for six letters. On card 1, four words of three letters, two of
  // five and one of six make 4 + 4 + 3 = 11.
  int16_t six = Card() == 1 ? 3 : 2;
  int16_t pw[5] = {1, 1, 2, six, 3};
  for (int i = 0; i < 5; ++i)
    perWord[i] = pw[i];
}

int16_t WYachtCatScorer::ComputeScore(const WYachtWordList *list) const {
  const WYachtWordList *l = List(list);
  if (!l)
    return 0;
  int sum = 0;
  for (int len = 3; len <= 7; ++len)
    sum += perWord[len - 3] * l->CountOfKind(static_cast<int16_t>(len));
  return static_cast<int16_t>(sum);
}

// Yacht ------------------------------------------------------------------------------------

void WYachtCatYacht::SetUp() {
  if (!CheckSheet("GetSheet()"))
    return;
  static const int16_t t[3] = {15, 30, 40}, p[3] = {75, 75, 75};
  SetTable(t, p);
}

int16_t WYachtCatYacht::ComputeScore(const WYachtWordList *list) const {
  const WYachtWordList *l = List(list);
  // Here the card picks the threshold: card 2 needs 30 words, and 29 score 0.
  int c = Card() - 1;
  return l && threshold[c] >= 0 && l->Count() >= threshold[c] ? points[c] : 0;
}

int16_t WYachtCatYacht::GetTier(const WYachtWordList *list) const {
  const WYachtWordList *l = List(list);
  return l ? TierForCount(l->Count()) : 0;
}

// Bonus ------------------------------------------------------------------------------------

void WYachtCatBonus::SetUp() {
  if (!CheckSheet("GetSheet()"))
    return;
  static const int16_t t[3] = {0, 0, 0}, p[3] = {50, 50, 50};
  SetTable(t, p);
  score = 0;
}

// A cleared score of -1 counts as 0, so the first bonus makes 50 and not 49; the next makes 100.
void WYachtCatBonus::AddBonus() { score = static_cast<int16_t>((score < 0 ? 0 : score) + points[Card() - 1]); }
