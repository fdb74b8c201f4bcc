// The scoring categories of a Zadi Vuvez sheet: each turns a turn's word list into points by
// its own rule and keeps the points once entered.
#pragma once
#include <cstdint>

class WYachtSheet;
class WYachtWordList;

// The values start at 10, clear of the plain lengths 3 to 7 that WYachtCatScorer passes to
// CountOfKind, so a word-length category can pass its own type to the same call.
enum WYachtCategoryType : int16_t {
  WYACHT_3LETTERS = 10,
  WYACHT_4LETTERS = 11,
  WYACHT_3AND4LETTERS = 12,
  WYACHT_5PLUSLETTERS = 13,
  WYACHT_5AND6LETTERS = 14,
  WYACHT_7PLUSLETTERS = 15,
  WYACHT_STRAIGHT = 16,
  WYACHT_STARTER = 17,
  WYACHT_SLAM = 18,
  WYACHT_SCORER = 19,
  WYACHT_YACHT = 20,
  WYACHT_BONUS = 21,
};

// Base of the scoring rules, holding the table, the entered score and links to a sheet and a word
// list. Both links are bare pointers that the category never frees, so their targets must outlive
// its use of them.
class WYachtCategory {
public:
  WYachtCategory() = default;
  virtual ~WYachtCategory() = default;
  virtual int16_t ComputeScore(const WYachtWordList *list) const { (void)list; return -1; }
  virtual int16_t GetType() const { return -1; }
  virtual void SetUp() {}
  virtual int16_t GetTier(const WYachtWordList *list) const { (void)list; return 0; }

  int16_t GetScore() const { return score; }
  void SetScore(int16_t s) { score = s; }
  // Opens the category for Commit again; table, index and links stay.
  void Clear() { score = -1; }
  int16_t Commit();
  int16_t PointsForCount(int16_t count) const;
  int16_t TierForCount(int16_t count) const;
  int16_t TierForScore(int16_t s) const;
  // Tiers count from 0 here, while GetTier and TierForCount use 0 for nothing reached: the points
  // of their tier 1 are GetPoints(0). An index outside 0 to 2 gives 0.
  int16_t GetPoints(int16_t tier) const { return tier >= 0 && tier < 3 ? points[tier] : 0; }
  void SetPoints(int16_t tier, int16_t value) { if (tier >= 0 && tier < 3) points[tier] = value; }
  int16_t GetThreshold(int16_t tier) const { return tier >= 0 && tier < 3 ? threshold[tier] : -1; }
  void SetThreshold(int16_t tier, int16_t value) { if (tier >= 0 && tier < 3) threshold[tier] = value; }
  int16_t GetIndex() const { return index; }
  void SetIndex(int16_t i) { index = i; }
  WYachtSheet *GetSheet() const { return sheet; }
  void SetSheet(WYachtSheet *s) { sheet = s; }
  const WYachtWordList *GetWordList() const { return wordList; }
  void SetWordList(const WYachtWordList *l) { wordList = l; }

protected:
  // A list passed in wins over the attached one, so a caller can try out words without attaching
  // them. The result is null when neither exists, which the rules must check.
  const WYachtWordList *List(const WYachtWordList *list) const { return list ? list : wordList; }
  int16_t Card() const; // the sheet's score card 1..3 (1 without a sheet)
  bool CheckSheet(const char *expression) const;
  void SetTable(const int16_t thresholds[3], const int16_t pts[3]);

  // -1 marks an unused entry and stops PointsForCount there.
  int16_t threshold[3] = {-1, -1, -1};
  int16_t points[3] = {0, 0, 0};
  int16_t index = -1;
  WYachtSheet *sheet = nullptr;
  // -1 means still open; 0 is a real entry that earned nothing, and Commit refuses to replace it.
  int16_t score = -1;
  const WYachtWordList *wordList = nullptr;
};

// One class serves several categories: m_wordLens says which words count and is also the type,
// while the inherited index picks the table.
class WYachtCatWordLen : public WYachtCategory {
public:
  explicit WYachtCatWordLen(int16_t wordLens) : m_wordLens(wordLens) {}
  int16_t ComputeScore(const WYachtWordList *list) const override;
  int16_t GetType() const override { return m_wordLens; }
  void SetUp() override;
  int16_t GetTier(const WYachtWordList *list) const override;

private:
  int16_t m_wordLens;
};

class WYachtCatStraight : public WYachtCategory {
public:
  int16_t ComputeScore(const WYachtWordList *list) const override;
  int16_t GetType() const override { return WYACHT_STRAIGHT; }
  void SetUp() override;
  int16_t GetTier(const WYachtWordList *list) const override;
};

class WYachtCatStarter : public WYachtCategory {
public:
  int16_t ComputeScore(const WYachtWordList *list) const override;
  int16_t GetType() const override { return WYACHT_STARTER; }
  void SetUp() override;
  int16_t GetTier(const WYachtWordList *list) const override;
};

// GetTier is not overridden, so the tier stays 0, as in TierForCount and TierForScore.
class WYachtCatSlam : public WYachtCategory {
public:
  int16_t ComputeScore(const WYachtWordList *list) const override;
  int16_t GetType() const override { return WYACHT_SLAM; }
  void SetUp() override;
};

class WYachtCatScorer : public WYachtCategory {
public:
  int16_t ComputeScore(const WYachtWordList *list) const override;
  int16_t GetType() const override { return WYACHT_SCORER; }
  void SetUp() override;

private:
  // Entry i is the rate for words of i + 3 letters; SetUp must replace the -1s before a score is
  // computed.
  int16_t perWord[5] = {-1, -1, -1, -1, -1};
};

class WYachtCatYacht : public WYachtCategory {
public:
  int16_t ComputeScore(const WYachtWordList *list) const override;
  int16_t GetType() const override { return WYACHT_YACHT; }
  void SetUp() override;
  int16_t GetTier(const WYachtWordList *list) const override;
};

class WYachtCatBonus : public WYachtCategory {
public:
  // Bonuses are added up by AddBonus, not read from words, so the list is ignored.
  int16_t ComputeScore(const WYachtWordList *) const override { return score; }
  int16_t GetType() const override { return WYACHT_BONUS; }
  void SetUp() override;
  void AddBonus();
};

// Where the sheet's and categories' failed preconditions are reported (unit "wytcomm");
// null reports nothing.
void SetWytcommAssertHandler(void (*handler)(const char *expression, int line));
// Returns normally even when a handler is set, so the caller must leave by itself after reporting.
void WytcommAssert(const char *expression, int line);
