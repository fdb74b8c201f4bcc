// The words of one turn with the ten letters rolled for it: what the score categories count.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class WYachtWordList {
public:
  WYachtWordList() = default;
  virtual ~WYachtWordList() = default;

  void AddWord(const char *text);
  // Words each followed by '#'; gives how many are bonus words for the score card.
  int16_t AddWords(const char *text, int16_t scoreCard);
  void CopyFrom(const WYachtWordList *other);
  bool SetLetters(const char *vals); // false for null
  void SetDieFaces(const uint8_t faces[10]);
  const char *GetLetters() const { return vals; }
  const uint8_t *GetDieFaces() const { return dieFaces; }

  int16_t CountOfKind(int16_t kind) const;
  int16_t LongestStraight() const;
  char MostCommonStart() const;
  int16_t MaxSameStart() const;
  bool IsSlam() const;
  int16_t Count() const { return static_cast<int16_t>(items_.size()); }
  bool Holds(const char *word) const;
  const std::string &Word(int i) const { return items_[i]; }
  void RemoveFrom(int count); // drops every word beyond the first count
  void Clear() { items_.clear(); }

  // A word of this length or more is a bonus word on the score card.
  static int BonusLength(int16_t scoreCard) { return scoreCard == 1 ? 7 : 8; }

private:
  // Words by length: 0..7 exact, 8 holds 8 and more.
  void Buckets(int counts[9]) const;
  std::vector<std::string> items_;
  char vals[11] = {};
  uint8_t dieFaces[10] = {};
};
