// Whole games on the rules alone: one to three computers at every skill, the person's
// turns scripted (a play found by a computer player on the person's tiles and checked as
// a Submit, or a pass); after every turn each board line is a set and each tile lies in
// one place.
#include "rumtest.h"
#include "rummysquares/rules/RumAI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
int gPlayers = 2;
int Players() { return gPlayers; }
std::vector<std::string> gReports; // the rules' assertion reports
void Record(const char *expression, const char *source, int line) {
  gReports.push_back(std::string(source) + ":" + std::to_string(line) + " " + expression);
}

struct Outcome {
  bool ended = false;
  int turns = 0, submits = 0, refused = 0;
};

// The person's turn: a computer's play copied onto the working board and rack, then the
// move check; a refused or missing play is a pass.
void PersonTurn(RumState &state, RumAI &helper, Outcome &out) {
  state.ResetWorkingBoard();
  state.ResetWorkingRack();
  const uint8_t melded = state.record.players[0].melded;
  const bool found = helper.Play();
  state.record.players[0].melded = melded;
  if (found) {
    state.GetWorkingBoard().CopyCells(helper.GetBoard());
    for (int i = 0; i < RUM_GRID_NUMCELLS; ++i)
      if (const int32_t t = helper.GetBoard().cells[i]; t != -1)
        state.GetWorkingRack().RemoveTile(t);
    if (state.CheckMove() == 1) {
      state.SetPlayerStatus(0, 1);
      state.record.players[0].melded = 1;
      state.CommitRack();
      state.CommitBoard();
      ++out.submits;
      return;
    }
    ++out.refused;
  }
  state.SetPlayerStatus(0, 2);
  state.ReturnMovedTiles();
  state.CommitRack();
  state.DealTiles(0, 1);
}

Outcome PlayGame(int players, int skill, uint32_t seed) {
  gPlayers = players;
  RumHost::Hooks hooks;
  hooks.numPlayers = Players;
  hooks.report = Record;
  RumHost::Set(hooks);
  RumHost::SeedRandom(seed);
  RumState state;
  state.Setup();
  RumState::SetSkillSetting(skill);
  RumAI ai(state), helper(state);
  Outcome out;
  state.Init();
  state.Deal();
  while (!state.IsGameOver() && out.turns < 3000) {
    const int seat = state.GetCurrentSeat();
    state.RecordTurnStart();
    if (seat == 0) {
      PersonTurn(state, helper, out);
    } else if (ai.Play()) {
      const int before = state.CountTiles(seat);
      state.SetPlayerStatus(seat, 1);
      state.BuildMoveList(seat, ai.GetBoard(), 0, 0);
      EXPECT_LT(state.CountTiles(seat), before);
    } else {
      state.SetPlayerStatus(seat, 2);
      state.DealTiles(seat, 1);
    }
    state.NextTurn();
    ++out.turns;
    if (!state.IsConsistent()) {
      ADD_FAILURE() << "players " << players << " skill " << skill << " seed " << seed << " turn " << out.turns;
      break;
    }
  }
  out.ended = state.IsGameOver();
  if (out.ended) {
    const int winner = state.GetWinner();
    EXPECT_GE(winner, 0);
    for (int s = 0; s < players; ++s)
      EXPECT_GE(state.GetScore(winner), state.GetScore(s));
  }
  RumState::SetSkillSetting(2);
  RumHost::Reset();
  return out;
}
} // namespace

TEST(RumGames, EveryGameEndsWithValidBoardsAndEveryTileInOnePlace) {
  const char *env = std::getenv("VOK_TEST_SEED");
  const uint32_t base = env ? static_cast<uint32_t>(std::strtoul(env, nullptr, 10)) : 20261227u;
  int submits = 0;
  for (int players = 2; players <= 4; ++players)
    for (int skill = 1; skill <= 3; ++skill)
      for (uint32_t k = 0; k < 4; ++k) {
        const Outcome out = PlayGame(players, skill, base + 97 * k + 13 * players + skill);
        EXPECT_TRUE(out.ended) << "players " << players << " skill " << skill << " turns " << out.turns;
        EXPECT_EQ(gReports, std::vector<std::string>{}) << "players " << players << " skill " << skill;
        gReports.clear();
        submits += out.submits;
      }
  EXPECT_GT(submits, 0) << "the person's scripted plays passed the move check";
}

TEST(RumGames, AFullRackDrawsNothing) {
  RumFixture f;
  for (int i = 0; i < RUM_RACK_NUMCELLS; ++i)
    f.state.record.rack[i] = 999; // every cell taken
  const int pool = f.state.CountPoolTiles();
  EXPECT_FALSE(f.state.DealTiles(0, 1));
  EXPECT_EQ(f.state.CountPoolTiles(), pool);
  EXPECT_EQ(f.state.CountTiles(0), 0);
}

TEST(RumGames, WinnerAndScores) {
  RumFixture f(3);
  f.Tiles({"r5", "J"}, 0);
  f.Tiles({"b13"}, 1);
  f.Tiles({"g1", "y12"}, 2);
  f.state.record.players[0].status = 1;
  EXPECT_EQ(f.state.GetScore(0), -35);
  EXPECT_EQ(f.state.GetWinner(), -1) << "nobody went out and the pool holds tiles";
  EXPECT_FALSE(f.state.IsGameOver());
  for (int t = 0; t < RUM_NUM_TILES; ++t)
    if (f.state.IsTileInPool(t))
      f.state.record.tiles[t].location = RUM_ON_BOARD;
  EXPECT_TRUE(f.state.IsGameOver());
  EXPECT_EQ(f.state.GetWinner(), 1) << "the pool is empty: the best score wins";
  // Equal best scores: the lower seat.
  f.state.record.tiles[f.state.record.rack[0]].value = 13;
  f.state.record.tiles[f.state.record.rack[1]].location = RUM_ON_BOARD;
  EXPECT_EQ(f.state.GetScore(0), -13);
  EXPECT_EQ(f.state.GetWinner(), 0);
}
