// The Hearts position as one 380-byte little-endian record, and the check that a saved
// game's two records (live and hand start, 760 bytes) are sound before any is used.
#pragma once
#include "Demo/shell/card.h"

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int HEARTS_NUM_PLAYERS = 4, HEARTS_HAND_SIZE = 13, HEARTS_NUM_TRICKS = 13;
constexpr int kHeartsRecordSize = 380, kHeartsSaveSize = 2 * kHeartsRecordSize;
// The highest score a game leaves: 99 before the hand that ends it, and that hand's 26.
constexpr int32_t kHeartsHighestScore = 99 + 26;

enum HeartsFlag {
  kClaimOffered, kHandScored, kGameEndRecorded, kStandingsShown, kPassExchangeStarted,
  kTrickPauseDone, kSweepStarted, kPassDelayDone, kPlayDelayDone, kHeartsFlagCount
};

struct HeartsTrickRecord {
  int32_t leader = -1;
  Card cards[HEARTS_NUM_PLAYERS] = {};
};

struct HeartsSeatRecord {
  int32_t score = 0;
  Card toPass[3] = {};
  uint8_t passed = 0;
  Card played = EMPTY_CARD;
  Card hand[HEARTS_HAND_SIZE] = {};
  int32_t moonShooter = -1;
};

struct HeartsRecord {
  uint32_t gamesStarted = 0;
  uint32_t handNumber = 0;
  int8_t trick = 0, dealer = 0, leader = 0, passDirection = 3;
  uint8_t flags[kHeartsFlagCount] = {};
  Card passedCards[HEARTS_NUM_PLAYERS][3] = {};
  HeartsTrickRecord tricks[HEARTS_NUM_TRICKS];
  HeartsSeatRecord seats[HEARTS_NUM_PLAYERS];
};

void WriteHeartsRecord(const HeartsRecord &r, uint8_t *out);  // kHeartsRecordSize bytes
HeartsRecord ReadHeartsRecord(const uint8_t *in);             // as stored; check it first
// Whether the bytes hold a sound record; why gets the first fault found.
bool CheckHeartsRecord(const uint8_t *in, size_t size, std::string *why);
// Both records of a saved game.
bool CheckHeartsSaveData(const uint8_t *blob, size_t size, std::string *why);
