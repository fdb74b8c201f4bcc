// The 988-byte Zadi Vuvez game-state record: the server's state, the saved-game blob and the
// payload of the game-started, restored and players-changed messages.
#pragma once
#include <cstdint>

constexpr int WYACHT_NUMDICE = 10;
constexpr int WYACHT_STATE_SIZE = 988;
constexpr int WYACHT_TURNWORDS_SIZE = 600;

struct WYachtState {
  int16_t numPlayers = 0;
  int16_t curPlayer = 0;
  int16_t round = 0;
  uint8_t optClearWord = 0, optReturnDice = 0, optPopupHelp = 0;
  int32_t displayPhase = 0;
  uint16_t scoreCard[4] = {};
  int16_t catScore[4][9] = {};
  int16_t total[4] = {};
  uint16_t timeLeft = 0;
  uint8_t turnEnded = 0;
  char turnWords[WYACHT_TURNWORDS_SIZE] = {};
  uint8_t dieFace[10] = {}, dieInWork[10] = {}, dieSpot[10] = {}, dieHome[10] = {}, dieUsed[10] = {};
  uint8_t isHuman[4] = {};
  char longWords[4][5][11] = {};
  int8_t mostWords[4] = {};

  void Write(uint8_t out[WYACHT_STATE_SIZE]) const;
  void Read(const uint8_t in[WYACHT_STATE_SIZE]);
  // Whether a blob is a state the server can go on from: seats, turn, round, score cards,
  // dice, scores and texts in range.
  static bool Check(const uint8_t *blob, int size = WYACHT_STATE_SIZE);
  // Appends word and '#' to turnWords; false (nothing changed) when it would not fit.
  bool AppendTurnWord(const char *word);
};

// Keeps a list of five longest words, longest first; a new word goes ahead of its length.
void InsertLongWord(char list[5][11], const char *word);
