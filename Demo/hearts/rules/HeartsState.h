// The Hearts rules model: four seats, the pass, tricks, hearts broken, points, claims, the
// game's end and the review's rewind, all held in one 380-byte record (live, hand start
// and review backup).
#pragma once
#include "Demo/hearts/rules/HeartsRecord.h"

#include <cstddef>
#include <string>

class HeartsAI;
class HeartsHost;

// Host and AI are plain pointers that this class does not delete, so they must outlive their use
// here. Either may be null: without a host the seats count as AI seats and faults go unreported.
class HeartsState {
public:
  explicit HeartsState(HeartsHost *host);
  // Attach the AI before NewHand and PlayCard, which call it only if it is set.
  void SetAI(HeartsAI *ai) { ai_ = ai; }
  HeartsHost *Host() const { return host_; }

  void Init();
  void NewGame();
  void NewHand();
  void ClearTrick();
  void RecordTrick();
  void PlayCard(int p, Card card);

  // Passing.
  void AddCardToPass(int p, Card card);
  void RemoveCardToPass(int p, Card card);
  bool IsCardToPass(int p, Card card) const;
  void ExchangePassedCards();
  int GetPassTarget(int p);
  int GetNextPassDirection() const;

  // Turns.
  int GetCurrentPlayer() const;
  int GetNextPlayerToPass() const;
  int GetNextPlayerToPlay() const;
  // Also true on a hand without a pass, whose flags NewHand sets, and once the trick number is
  // above 13.
  bool IsPassingDone() const { return GetNextPlayerToPass() == -1; }
  // Stays true until ClearTrick empties the seats, and is also true after a claim has set the
  // trick number to 14.
  bool IsTrickComplete() const { return GetNextPlayerToPlay() == -1; }
  bool IsCurrentPlayerHuman();
  int GetLastPlayerToPlay();
  bool IsPastTrick(int n) const { return r_.trick > n; }
  // Seats run 0, 1, 2, 3 and then 0 again.
  static int GetNextPlayer(int p) { return (p + 1) % HEARTS_NUM_PLAYERS; }
  int CheckSeat(int p);
  int CheckSeatQuietly(int p);
  bool IsNothingPlayedYet();
  bool IsPlayerHuman(int p) const;
  // With no host IsPlayerHuman is false, so all four seats are AI seats.
  bool IsPlayerAI(int p) const { return !IsPlayerHuman(p); }

  // Rules.
  bool IsLegalPlay(int p, Card card, int *reason);
  int GetFirstLeader();
  int GetTrickWinner(int leader, const Card cards[HEARTS_NUM_PLAYERS]);
  int GetCurrentTrickWinner();
  bool WereHeartsBrokenBefore(int trick) const;
  bool AreHeartsBrokenThisTrick() const;
  bool AreHeartsBroken(bool includeCurrent) const;
  bool HasCardBeenPlayed(int rank, int suit);
  int CountCardsPlayed(int suit, int low, int high) const;
  // Ranks 2 to 14 make up the whole suit, 13 cards, which is the number IsOutOfSuit compares with.
  int CountSuitPlayed(int suit) const { return CountCardsPlayed(suit, 2, 14); }
  bool TrickShowsVoid(int trick, int p, int suit, int leader, const Card cards[HEARTS_NUM_PLAYERS]) const;
  bool IsKnownVoid(int p, int suit) const;
  bool WasKnownVoidByTrick(int trick, int p, int suit);
  bool IsOutOfSuit(int p, int suit) const;
  bool HoldsAllWinners(int p) const;
  bool CanClaimRemainingTricks(int p) const;
  void ClaimRemainingTricks(int p);

  // Scoring.
  static int GetCardPoints(Card card);
  int ScoreTrick(int trick, char *text, size_t textSize, int *points);
  int GetPointsTaken(int p) const;
  int GetTrickOfCard(Card card);
  bool IsGameOver() const;
  bool IsWinner(int p) const;
  bool IsTie() const;

  // Review.
  void RewindToTrick(int trick, bool beforePass);
  void EndRewind();

  // Options (the player's Hearts block).
  bool GetQueenBreaksHearts() const { return opt()[0] != 0; }
  // Writes straight into the block that opt returns, so a change takes effect with the next rule
  // question, even in the middle of a hand.
  void SetQueenBreaksHearts(bool v) { opt()[0] = v; }
  bool GetPointsOnFirstTrick() const { return opt()[1] != 0; }
  void SetPointsOnFirstTrick(bool v) { opt()[1] = v; }
  bool GetTwoOfClubsLeads() const { return opt()[2] != 0; }
  void SetTwoOfClubsLeads(bool v) { opt()[2] = v; }
  // Pass mode and skill level are stored as integers at their own offsets, unlike the single-byte
  // switches around them.
  int GetPassMode() const;
  void SetPassMode(int v);
  bool GetAutoFinish() const { return opt()[8] != 0; }
  void SetAutoFinish(bool v) { opt()[8] = v; }
  bool GetHandOrderAscending() const { return opt()[9] != 0; }
  void SetHandOrderAscending(bool v) { opt()[9] = v; }
  int GetSkillLevel() const;
  void SetSkillLevel(int v);

  // The record's fields.
  HeartsRecord &Record() { return r_; }
  const HeartsRecord &Record() const { return r_; }
  HeartsRecord &HandStart() { return handStart_; }
  // Call it after the deal and before cards are chosen or passed, since a rewind replays the pass
  // from this copy.
  void SaveHandStart() { handStart_ = r_; }
  int GetTrickNumber() const { return r_.trick; }
  // Held in 8 bits. 0 is before the first trick, 1 to 13 are tricks in play, and 14 means the hand
  // is over.
  void SetTrickNumber(int t) { r_.trick = static_cast<int8_t>(t); }
  int GetLeader() const { return r_.leader; }
  void SetLeader(int p) { r_.leader = static_cast<int8_t>(p); }
  int GetDealer() const { return r_.dealer; }
  int GetPassDirection() const { return r_.passDirection; }
  bool GetFlag(HeartsFlag f) const { return r_.flags[f] != 0; }
  void SetFlag(HeartsFlag f, bool v) { r_.flags[f] = v; }
  Card *GetHand(int p) { return r_.seats[p].hand; }
  const Card *GetHand(int p) const { return r_.seats[p].hand; }
  // Like the other seat accessors here, it does not check p; run doubtful values through CheckSeat
  // first.
  Card GetPlayerCardPlayed(int p) const { return r_.seats[p].played; }
  const Card *GetCardsToPass(int p) const { return r_.seats[p].toPass; }
  int GetScore(int p) const { return r_.seats[p].score; }
  void SetScore(int p, int s) { r_.seats[p].score = s; }
  int GetMoonShooter(int p) const { return r_.seats[p].moonShooter; }
  void SetMoonShooter(int p, int s) { r_.seats[p].moonShooter = s; }
  bool HasPassed(int p) const { return r_.seats[p].passed != 0; }
  void SetPassed(int p, bool v) { r_.seats[p].passed = v; }
  bool HoldsCard(int p, Card c) const;

  // A saved game: the live record and the hand-start copy. SetSaveData checks both
  // records and changes nothing when either is unsound.
  void GetSaveData(uint8_t *blob) const; // kHeartsSaveSize bytes
  bool SetSaveData(const uint8_t *blob, size_t size, std::string *why);

private:
  uint8_t *opt() const;
  void Fault(const char *expression, int line) const;
  void SortHand(int p);

  HeartsHost *host_;
  HeartsAI *ai_ = nullptr;
  // The live hand, the copy a rewind starts from, and the live state set aside during a rewind.
  // The last is meaningful only between RewindToTrick and EndRewind.
  HeartsRecord r_, handStart_, backup_;
  // Mutable because opt is const yet hands out a writable pointer to it.
  mutable uint8_t defaults_[16] = {};
};
