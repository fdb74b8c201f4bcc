// One seat's Zadi Vuvez score sheet: eight categories and the bonus, laid out by the score
// card (1 Beginner, 2 Intermediate, 3 Expert), and the seat's last kept turn.
#pragma once
#include "words/zadivuvez/WYachtCategory.h"

#include <cstdint>
#include <memory>

class WYachtWordList;

// Holds its categories, bonus and turn list by raw pointer and deletes them itself, which is why
// copying is forbidden: two sheets would free the same objects.
class WYachtSheet {
public:
  WYachtSheet(int16_t player, int16_t scoreCard, WYachtWordList *sharedList);
  virtual ~WYachtSheet();
  WYachtSheet(const WYachtSheet &) = delete;
  WYachtSheet &operator=(const WYachtSheet &) = delete;

  void BuildCategories();
  void KeepTurn(const uint8_t dieFaces[10], const char *letters, int32_t markerX, int32_t markerY);

  WYachtCategory *Category(int i) const; // 0..7, 8 the bonus; null outside
  WYachtCatBonus *Bonus() const { return bonus; }
  WYachtWordList *TurnList() const { return turnList; }
  void SetPoints(int16_t p) { points = p; }
  void AddPoints(int16_t p) { points = static_cast<int16_t>(points + p); }
  int16_t GetPoints() const { return points; }
  int16_t GetScoreCard() const { return scoreCard; }
  // Stores the number alone; the categories keep their old layout until BuildCategories runs
  // again.
  void SetScoreCard(int16_t c) { scoreCard = c; }
  int16_t GetPlayer() const { return player; }
  void SetPlayer(int16_t p) { player = p; }
  WYachtWordList *GetSharedList() const { return sharedList; }
  // Categories already built were handed the earlier pointer; the new one reaches them at the next
  // BuildCategories.
  void SetSharedList(WYachtWordList *l) { sharedList = l; }
  int32_t MarkerX() const { return markerX; }
  int32_t MarkerY() const { return markerY; }

  // Cleared by BuildCategories; KeepTurn leaves it as it is.
  uint8_t hasTurn = 0;

private:
  void DeleteCategories();
  WYachtCategory *m_categories[8] = {};
  WYachtCatBonus *bonus = nullptr;
  // Null until BuildCategories or KeepTurn first needs it, then kept until the sheet is destroyed.
  WYachtWordList *turnList = nullptr;
  int32_t markerX = -1, markerY = -1;
  int16_t player;
  int16_t scoreCard;
  int16_t points = 0;
  // Borrowed, not deleted here.
  WYachtWordList *sharedList;
};
