// The flow of one Backgammon game without pictures: the opening roll with its ties and
// automatic doubles, the first-roll choice, turns of rolls and marked moves, passing, undo,
// the cube, resignation and the score into the seats' records. Seat 0 plays colour 0 (Dark),
// seat 1 colour 1 (Light); the room shows what this decides.
#pragma once
#include "backgammon/rules/BackAnalysis.h"
#include "backgammon/rules/BackgammonSettings.h"
#include "backgammon/rules/ComputerPlayer.h"
#include "backgammon/rules/DoublingCube.h"
#include "backgammon/rules/TurnUndo.h"

#include <cstdint>
#include <optional>

class Random;

namespace backgammon {

constexpr int kStateRecordSize = 160;

class BackgammonMatch {
public:
  void NewGame(const BackgammonSettings &options, bool seat0Human, bool seat1Human);
  // New options for a game not yet started (no opening throw made); later ones wait for
  // the next game.
  void ChangeOptions(const BackgammonSettings &options);
  // Seats changed during the game: a person's seat to move with moves left that became the
  // computer's is analysed as the computer's.
  void SetSeatsHuman(bool seat0Human, bool seat1Human);

  // The opening roll: seat 1's die and seat 0's. False on a tie (throw again).
  bool OpeningRoll(int seat1Die, int seat0Die);
  // The seat to move rolls: before its moves, or instead of the opening roll it may refuse.
  bool Roll(int one, int two);
  bool MayRoll() const;
  // A marked move of the seat to move (a person's drop or the computer's choice).
  bool Move(int from, int to);
  bool Undo();
  bool CanUndo() const { return undo_.CanUndo() && !gameWon_; }

  bool MayDouble() const;
  // The seat to move doubles; the other seat takes or refuses (refusing ends the game).
  bool Double(bool taken);
  // The seat to move gives the game up at the cube's value.
  void Resign();

  // The computer seat to move: its next stone move (played by Move), whether it doubles
  // before its roll, and whether the computer seat not to move takes a double.
  std::optional<MarkedMove> ChooseComputerMove(int skill, Random &random, ComputerReport *report = nullptr);
  bool ComputerOffersDouble(int skill, Random &random) const;
  bool ComputerTakesDouble() const;
  // The computer seat that won the opening may throw again instead of playing it.
  bool ComputerRollsAgain(int skill, Random &random) const;
  bool MayRollAgain() const { return mayRollAgain_; }
  // Ends the turn of a side whose chosen move could not be played.
  void PassTurn();
  bool IsRace() const;
  // The side to move has stones behind six points in a row that the other side holds.
  bool MoverTrappedBehindPrime() const;
  const StrategyState &Strategy() const { return strategy_; }

  // The 160-byte saved-game record: the game's fields (offsets 19 to 65) and the undo
  // records (76 to 159); the reserved bytes and the seats' running totals (66 to 73, the
  // room's) are left alone. Rebuilding checks every field first: a bad record changes
  // nothing and names the first bad field. A pending act of the record (offsets 13 to 18) is
  // checked, not played: the game runs it as an act once its views are rebuilt.
  void CaptureState(uint8_t *record) const;
  bool RebuildFromState(const uint8_t *record, const char **badField = nullptr);
  int RollCount(int seat) const { return rolls_[seat & 1]; }

  // Whether the side to move may play a stone from one point to another now.
  bool MayMove(int from, int to) const;
  int SeatToMove() const { return seatToMove_; }
  static int ColourOf(int seat) { return seat == 0 ? 0 : 1; }
  bool AwaitingRoll() const { return !gameWon_ && seatToMove_ >= 0 && position_.movesLeft == 0; }
  bool OpeningPending() const { return openingRoll_; }
  // A new game whose first opening throw has not been made (a tie ends it too).
  bool NotStarted() const { return notStarted_; }
  bool GameWon() const { return gameWon_; }
  int WinnerSeat() const { return winnerSeat_; }
  int Points() const { return points_; } // the winner's
  bool Gammon() const { return gammon_; }
  bool Backgammon() const { return backgammon_; }
  const BackPosition &Position() const { return position_; }
  const BoardMarks &Marks() const { return marks_; }
  const CubeStakes &Cube() const { return cube_; }
  int PassedCode() const { return passedCode_; } // why the last turn passed, or -1
  // The last turn's end found the other side shut out: the same seat throws again.
  bool OpponentShutOut() const { return shutOut_; }
  // Contact broken, as the last analysis with moves left found it: the cube reads this.
  bool RaceFlag() const { return isRace_; }
  // The last analysis set that flag: contact broken since the one before with moves left
  // (by this side's stone, or by the other side's last stone of its turn).
  bool RaceBegan() const { return raceBegan_; }
  // Adds the finished game to the records of the person seats.
  void RecordResult(BackgammonSettings seats[2]) const;

private:
  void Analyse();
  void EndTurn();
  void Finish(int winner, bool byRefusal);

  BackgammonSettings options_;
  bool human_[2] = {true, true};
  BackPosition position_;
  BoardMarks marks_{};
  TurnFlags flags_;
  CubeStakes cube_;
  TurnUndo undo_;
  StrategyState strategy_;
  // Rolls this game: the opening counts for its winner unless it must throw again; a roll in
  // place of the opening roll counts nothing more.
  int rolls_[2] = {0, 0};
  int seatToMove_ = -1, winnerSeat_ = -1, points_ = 0, autoDoublesLeft_ = 0, passedCode_ = -1;
  bool notStarted_ = true; // no opening throw yet
  bool openingRoll_ = true, mayRollAgain_ = false, gameWon_ = false, gammon_ = false, backgammon_ = false;
  bool shutOut_ = false, isRace_ = false, raceBegan_ = false;
};

} // namespace backgammon
