// An engine set up for tests: a zero random part unless a test installs its own,
// assertion reports collected instead of printed.
#pragma once
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessFen.h"
#include "chess/ChessHost.h"
#include "chess/ChessMoveGen.h"
#include "chess/ChessPosition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// Everything a make and unmake must restore; list order may change, membership not.
struct Digest {
  std::array<int32_t, 64> board;
  std::array<std::vector<int32_t>, 14> lists;
  int32_t material[2], castle[2], ep;
  bool operator==(const Digest &) const = default;
};

inline Digest TakeDigest() {
  Digest d;
  std::copy(std::begin(chessPos.gameBoard), std::end(chessPos.gameBoard), d.board.begin());
  for (int side = 0; side < 2; ++side) {
    const ChessSideState &s = chessPos.side[side];
    for (int type = 1; type <= 6; ++type) {
      auto &list = d.lists[side * 7 + type];
      list.assign(s.pieceList[type], s.pieceList[type] + s.pieceTypeCt[type]);
      std::sort(list.begin(), list.end());
    }
    d.material[side] = s.material;
    d.castle[side] = s.castle;
  }
  d.ep = chessPos.epSquare;
  return d;
}

// Loads a FEN text into the engine position alone (no core).
inline ChessFenPosition LoadPosition(const char *fen) {
  ChessFenPosition position;
  std::string error;
  EXPECT_TRUE(ChessFen::Parse(fen, position, error)) << error;
  ChessFen::Load(position);
  return position;
}

// A move record with only its squares, from "e2e4".
inline ChessMove SquaresOf(const std::string &text) {
  ChessMove move;
  move.from = static_cast<int8_t>(ChessFen::ParseSquare(text.substr(0, 2)));
  move.to = static_cast<int8_t>(ChessFen::ParseSquare(text.substr(2, 2)));
  return move;
}

inline std::vector<std::string> &ReportedAsserts() {
  static std::vector<std::string> reports;
  return reports;
}

class ChessEngineTest : public ::testing::Test {
protected:
  ChessEngine engine;
  ChessCore &core = *engine.GetCore();

  void SetUp() override {
    ReportedAsserts().clear();
    ChessHost::SetRandom([](int) { return 0; });
    ChessHost::SetAssert([](const char *expression, const char *, int) { ReportedAsserts().push_back(expression); });
    engine.Init();
  }
  void TearDown() override {
    ChessHost::SetRandom(nullptr);
    ChessHost::SetAssert(nullptr);
    ChessHost::SetDebug(nullptr);
    ChessHost::SetPump(nullptr);
  }

  // Takes a FEN text as a set-up position of the core.
  void Load(const char *fen) {
    ChessFenPosition position;
    std::string error;
    ASSERT_TRUE(ChessFen::Parse(fen, position, error)) << error;
    engine.SetBoard(position.board);
    core.SetUpPositionForSide(position.side);
    ChessFen::ApplyCastlingAndEp(position);
  }

  // Plays "e2e4"-style moves for alternating sides through the core.
  void Play(std::initializer_list<const char *> moves) {
    for (const char *text : moves) {
      const std::string t = text;
      const int side = core.GetWhoseTurn();
      ASSERT_TRUE(core.PlayMove(side, ChessFen::ParseSquare(t.substr(0, 2)), ChessFen::ParseSquare(t.substr(2, 2)))) << t;
      core.ToggleTurn();
    }
  }
};
