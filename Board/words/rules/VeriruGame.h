// The rules of Veriru on a VeriruState: tile moves, the checks of a play with their
// messages, scoring with captures and the pink clear, what follows a turn, the end of the
// game, the winner and the statistics. The room runs the animations the answers ask for.
#pragma once
#include "words/rules/VeriruSettings.h"
#include "words/rules/VeriruState.h"
#include <string>

enum class VeriruTurnOutcome { kIgnored, kPlayed, kCleared, kRefused, kPassed };
enum class VeriruNext { kEndGame, kDump, kFill };

struct VeriruTurnResult {
  VeriruTurnOutcome outcome = VeriruTurnOutcome::kIgnored;
  int code = 0;        // the placement code of a refused play
  std::string badWord; // code 1
};

class VeriruGame {
public:
  VeriruGame(VeriruState &state, VeriruHost &host) : state_(state), host_(host) {}
  VeriruSettings options; // the signed-in player's, for the whole table

  void NewGame();
  void MoveTile(int seat, char letter, VeriruSquare from, VeriruSquare to);
  void ReturnNewTiles(bool markPassed);
  VeriruTurnResult EndTurn(int action);
  // Gives what follows a turn; for kFill the rack to lay is written into `rack`.
  VeriruNext FinishTurn(char rack[VERIRU_NUM_RACK_LETTERS]);

  int CheckPlacement(VeriruSquare &start, int &direction, int &count) const;
  bool TouchesFixedTile(int x, int y) const;
  int GetWord(VeriruSquare square, int direction, char out[VERIRU_BOARD_DIMENSION + 1]) const;
  bool IsValidWord(const char *word) const;
  bool CheckWords(VeriruSquare start, int direction, std::string &badWord) const;
  bool ScoreWord(VeriruSquare start, int direction);
  void ScoreCrossWord(VeriruSquare square, int direction);

  bool AllPassed() const;
  bool IsGameOver() const;
  int GetWinner() const;
  // The word a look-up on a fixed tile names, or empty.
  std::string LookUpWordAt(VeriruSquare square, bool preferAcross) const;
  static const char *PlacementMessage(int code); // a printf format for code 1

  // Who gets a played, won or tied game among the seats below `seated`; scores -1 for a
  // seat not playing.
  struct Tally {
    bool played = false, won = false, tied = false;
  };
  static Tally TallyFor(int seat, const int scores[4], int seated);

  int16_t prevScores[4] = {};
  bool moveMade = false;

private:
  VeriruState &state_;
  VeriruHost &host_;
};
