// The Master Match turn flow driven step by step through a recording host: the computer's
// code first after one pause, its guesses peg by peg, a person's pegs and hand-ins, game
// ends with statistics, and whole games of a person (solving at skill 3) against the
// computer on one and two boards, scored or not.
#include "mastermatch/rules/MasterAI.h"
#include "mastermatch/rules/MasterFlowHost.h"
#include "mastermatch/rules/MasterGame.h"
#include "mastermatch/rules/MasterHost.h"
#include "mastermatch/rules/MasterState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {
class RecordingHost : public MasterFlowHost {
public:
  void Continue(int) override { wake = true; }
  void WaitForCue() override { wake = false; }
  bool IsScriptBusy() override { return dropping; }
  int GetSpeed(int) override { return 0; }
  void ReportComment(const MasterComment &c, int) override {
    comments.push_back(c.situation);
    wake = true;
  }
  void StartWinAnimation() override {
    ++winAnimations;
    wake = true;
  }
  void ShowResult() override { ++results; }
  void ShowLookAway(int, int) override { ++lookAways; }
  void ShowNoDuplicatesError() override { ++duplicateErrors; }
  void RunDrop(int, int, int, int, int) override {
    ++drops;
    dropping = true;
  }
  void PlayHandInSound() override { ++handIns; }
  uint8_t *GetSeatBlock(int seat) override { return seat == 0 ? MasterHost::SettingsBlock() : second; }
  bool IsBoardShown(int board) override { return boardShown[board & 1]; }
  void ShowLidsClosed() override { ++lidsClosed; }
  void Debug(const char *text) override { debug.emplace_back(text); }

  bool wake = false, dropping = false;
  int winAnimations = 0, results = 0, lookAways = 0, duplicateErrors = 0, drops = 0, handIns = 0, lidsClosed = 0;
  bool boardShown[2] = {true, true};
  std::vector<int> comments;
  std::vector<std::string> debug;
  uint8_t second[kMasterBlockSize] = {};
};

class MasterGameTest : public ::testing::Test {
protected:
  void SetUp() override {
    MasterHost::ResetHooks();
    WriteMasterDefaults(MasterHost::DefaultBlock());
    WriteMasterDefaults(host_.second);
    MasterHost::SeedRandom(11);
    state_.Reset();
  }
  void TearDown() override { MasterHost::ResetHooks(); }

  // Runs steps while the flow wants them (drops end at once); how many ran.
  int RunSteps(int limit = 200) {
    int steps = 0;
    while (steps < limit && (host_.wake || host_.dropping)) {
      host_.dropping = false;
      host_.wake = false;
      game_.Step();
      ++steps;
    }
    return steps;
  }

  // Seat 0 plays its active row with a consistent guess and hands it in.
  void PersonGuesses(int board) {
    int8_t guess[5];
    MasterAI solver;
    // The solver reads board 1's feedback; mirror the person's board there when needed.
    MasterState mirror = state_;
    std::memcpy(&mirror.Data().boards[1], &state_.Board(board), sizeof(MasterBoard));
    solver.MakeGuess(mirror, 1, 3, guess);
    for (int k = 0; k < MasterState::GetPegCount(); ++k)
      ASSERT_TRUE(game_.PlayPeg(0, board, -2, k, guess[k], false));
    ASSERT_TRUE(game_.HandInRow(board));
  }

  void PersonMakesCode(int board) {
    for (int k = 0; k < MasterState::GetPegCount(); ++k)
      ASSERT_TRUE(game_.PlayPeg(0, board, -1, k, k, false));
    ASSERT_TRUE(game_.HandInCode(board));
  }

  MasterState state_;
  MasterAI ai_;
  RecordingHost host_;
  MasterGame game_{state_, ai_, host_};
};
} // namespace

TEST_F(MasterGameTest, TheComputersCodeComesFirstAfterOnePauseThenThePersonMayMakeTheirs) {
  MasterState::SetBoardCount(2);
  state_.Reset();
  state_.Data().starter = 0;
  game_.Step();
  EXPECT_FALSE(state_.Board(0).codeSet) << "one pause first";
  EXPECT_EQ(state_.Data().codePauseDone, 1);
  game_.Step();
  EXPECT_TRUE(state_.Board(0).codeSet);
  EXPECT_TRUE(state_.IsCodeComplete(0));
  EXPECT_EQ(host_.lookAways, 0) << "no look-away message against the computer";
  PersonMakesCode(1);
  EXPECT_EQ(state_.GetCurrentPlayer(), 0);
}

// A seat that became the computer makes the code of board 0 anew: both lids shut at once,
// every peg placed through the turn flow without its drop, the code handed over.
TEST_F(MasterGameTest, AComputerCodeForASeatThatBecameTheComputer) {
  MasterState::SetBoardCount(2);
  state_.Reset();
  state_.Data().boards[0].code[0] = 5; // begun by the person who sat there
  const auto played = [&] {
    int n = 0;
    for (const std::string &line : host_.debug)
      n += line.rfind("Playing: player: 1, board: 0, row: -1, pegNum: ", 0) == 0;
    return n;
  };
  host_.boardShown[0] = false;
  state_.MakeComputerCode(1, game_, host_);
  EXPECT_EQ(state_.Board(0).code[0], 5) << "nothing while its board is not shown";
  EXPECT_EQ(host_.lidsClosed, 0);
  host_.boardShown[0] = true;
  state_.MakeComputerCode(1, game_, host_);
  EXPECT_EQ(host_.lidsClosed, 1);
  EXPECT_EQ(played(), 4) << "each peg through the turn flow";
  EXPECT_EQ(host_.drops, 0) << "without the drop animation";
  EXPECT_EQ(state_.Board(0).codeSet, 1);
  std::set<int> colours(state_.Board(0).code, state_.Board(0).code + 4);
  EXPECT_EQ(colours.size(), 4u) << "no duplicates, none empty";
  EXPECT_FALSE(colours.count(-1));
  // While a child script runs the flow refuses the pegs: the code stays open for the
  // computer's own turn to make.
  MasterState busy;
  busy.Reset();
  MasterGame busyGame{busy, ai_, host_};
  host_.dropping = true;
  busy.MakeComputerCode(1, busyGame, host_);
  EXPECT_EQ(busy.Board(0).codeSet, 0);
  host_.dropping = false;
  // A one-board breaker who already guessed keeps the code the guesses were scored on.
  MasterState::SetBoardCount(1);
  MasterState guessed;
  guessed.Reset();
  const int8_t code[4] = {0, 1, 2, 3};
  std::memcpy(guessed.Data().boards[0].code, code, 4);
  guessed.Data().boards[0].codeSet = 1;
  std::memset(guessed.Data().boards[0].guess[0], 5, 4);
  MasterGame guessedGame{guessed, ai_, host_};
  guessed.MakeComputerCode(1, guessedGame, host_);
  EXPECT_EQ(std::memcmp(guessed.Board(0).code, code, 4), 0);
}

TEST_F(MasterGameTest, TheComputerPlaysItsGuessPegByPegAndHandsItInOnTheNextStep) {
  MasterState::SetBoardCount(2);
  state_.Reset();
  state_.Data().starter = 0;
  host_.wake = true;
  RunSteps(3); // the computer's code
  PersonMakesCode(1);
  PersonGuesses(0);
  const int drops = host_.drops, handIns = host_.handIns;
  host_.wake = true;
  for (int i = 0; i < 5 && state_.GetCurrentPlayer() == 1; ++i) {
    host_.dropping = false;
    game_.Step();
  }
  EXPECT_EQ(host_.drops - drops, 4) << "four pegs, one a step";
  EXPECT_EQ(state_.Board(1).rowScored[0], 0);
  host_.dropping = false;
  game_.Step();
  EXPECT_EQ(state_.Board(1).rowScored[0], 1) << "handed in on the following step";
  EXPECT_EQ(host_.handIns - handIns, 1);
}

TEST_F(MasterGameTest, APersonsRowCanChangeUntilHandedIn) {
  MasterState::SetBoardCount(1);
  state_.Reset();
  host_.wake = true;
  RunSteps(3); // the computer makes the code of board 0
  ASSERT_TRUE(state_.Board(0).codeSet);
  for (int k = 0; k < 4; ++k)
    ASSERT_TRUE(game_.PlayPeg(0, 0, -2, k, 5, false));
  EXPECT_TRUE(game_.RemovePeg(0, 0, 0, 2));
  EXPECT_TRUE(game_.PlayPeg(0, 0, -2, -1, 4, false)) << "the first empty position";
  EXPECT_EQ(state_.Board(0).guess[0][2], 4);
  EXPECT_FALSE(game_.PlayPeg(0, 0, -2, 1, 3, false)) << "the row is full";
  ASSERT_TRUE(game_.HandInRow(0));
  EXPECT_FALSE(game_.RemovePeg(0, 0, 0, 1)) << "handed in";
  EXPECT_FALSE(game_.PlayPeg(1, 0, -2, 0, 1, false)) << "not the computer's turn";
  EXPECT_FALSE(game_.PlayPeg(0, 0, -2, 0, -1, false)) << "no colour selected";
}

TEST_F(MasterGameTest, NoDuplicatesRefusesARepeatedCodeColour) {
  MasterState::SetBoardCount(2);
  MasterState::SetNoDuplicates(true);
  state_.Reset();
  state_.Data().starter = 0;
  host_.wake = true;
  RunSteps(3);
  ASSERT_TRUE(game_.PlayPeg(0, 1, -1, 0, 2, false));
  EXPECT_FALSE(game_.PlayPeg(0, 1, -1, 1, 2, false));
  EXPECT_EQ(host_.duplicateErrors, 1);
}

TEST_F(MasterGameTest, WholeGamesAgainstTheComputerEndWithResultsAndStatistics) {
  const struct {
    int boards, points;
  } kinds[] = {{1, 0}, {2, 0}, {2, 20}};
  for (const auto &kind : kinds) {
    WriteMasterDefaults(MasterHost::DefaultBlock());
    MasterState::SetBoardCount(kind.boards);
    MasterState::SetPointsToWin(kind.points);
    MasterState::SetRowCount(10);
    state_.Reset();
    host_ = RecordingHost{};
    host_.wake = true;
    const int played = 0;
    int guard = 0;
    while (host_.results == 0 || state_.Data().gameCount < 2) {
      ASSERT_LT(++guard, 400) << kind.boards << " boards, " << kind.points << " points";
      RunSteps();
      const MasterTurn turn = state_.GetTurn();
      if (turn.player == 0 && host_.results < 100 && state_.Data().gameCount == 1) {
        if (turn.row == -1)
          PersonMakesCode(turn.board);
        else
          PersonGuesses(0);
      } else if (!host_.wake) {
        host_.wake = true;
      }
      if (state_.Data().gameCount >= 2)
        break;
    }
    const MasterSettings s = ReadMasterSettings(MasterHost::SettingsBlock());
    EXPECT_EQ(s.gamesPlayed, played + 1) << kind.boards << " boards, " << kind.points << " points";
    EXPECT_GE(s.boardsPlayed, 1);
    EXPECT_GT(s.averageGuesses, 0.0f);
    EXPECT_GE(host_.results, 1);
  }
}

// A game is in progress once a person has placed a peg, not before: the computer's code
// for board 0, made while the turn is already the person's, starts nothing.
TEST_F(MasterGameTest, OnlyAPersonsPegPutsAGameInProgress) {
  MasterState::SetBoardCount(2);
  state_.Reset();
  state_.Data().starter = 0;
  game_.Step();
  game_.Step();
  ASSERT_TRUE(state_.Board(0).codeSet);
  ASSERT_EQ(state_.GetCurrentPlayer(), 0) << "the person's turn while the computer set its code";
  EXPECT_TRUE(state_.IsGameOver()) << "no game in progress before the person's first peg";
  ASSERT_TRUE(game_.PlayPeg(0, 1, -1, 0, 2, false));
  EXPECT_FALSE(state_.IsGameOver()) << "the person's first peg";
}
