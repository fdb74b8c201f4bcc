// The Master Match turn flow, one step at a time: the computer's codes and its guesses peg
// by peg, comments after events, round and game ends with their messages and statistics,
// and the one entry through which any peg is placed or taken back.
#pragma once
#include <cstdint>

class MasterAI;
class MasterFlowHost;
class MasterState;

class MasterGame {
public:
  MasterGame(MasterState &state, MasterAI &ai, MasterFlowHost &host) : state_(state), ai_(ai), host_(host) {}
  void NewGame();
  void Step();
  // Row -1 is the code row, -2 the next row to fill; position -1 the first empty one;
  // colour -1 the colour selected in the player's trays.
  bool PlayPeg(int player, int board, int row, int position, int colour, bool animate);
  bool RemovePeg(int player, int board, int row, int position);
  void RecordGameStatistics();
  void RecordBoardStatistics(int player, int guesses);
  // The boards' hand-in buttons: the complete code of `board` (made by the other player),
  // or the full active row of the current player's own board. False when refused.
  bool HandInCode(int board);
  bool HandInRow(int board);

private:
  MasterState &state_;
  MasterAI &ai_;
  MasterFlowHost &host_;
};
