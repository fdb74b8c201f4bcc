// Dedudu Rudoz' rules: the deals of the three decks, matching faces, the turn order, runs and
// triplets, the solo score, the challenge across rounds, the guarded cells and records, the
// options block and the saved-game blob.
#include "mahjong/rules/MJMemoryState.h"
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MemoryTilesSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {
// Plays the memory rules without a window and checks the deals, scores, turns, limits and saved
// games. MJMemoryState gets its surroundings through hooks, and the variables here stand behind
// them: the player count, the options block, and lists that collect asserts and sounds. SetUp
// resets them and installs the hooks, SetOptions edits the block, and the state then reads its
// options from there. PlayTurn drives whole games through the same public calls a single test
// would make. The blob tests change single bytes of a saved game and expect Load to accept or
// refuse the result.
int gPlayers = 1;
// Holds the expression text of each failed assert. Recording it lets a test go on after a bad call
// and compare which checks fired, and in what order.
std::vector<std::string> gAsserts;
std::array<uint8_t, kMemoryBlockSize> gBlock{};
// When false, the options hook returns null, as if there were no block to read.
bool gHasBlock = true;
std::vector<int> gSounds;

class MemoryRules : public ::testing::Test {
protected:
  void SetUp() override {
    gPlayers = 1;
    gAsserts.clear();
    gSounds.clear();
    gHasBlock = true;
    // Clears what an earlier test left in the block before the defaults go in.
    gBlock.fill(0);
    WriteMemoryDefaults(gBlock.data());
    // A fixed seed makes the deals repeat from run to run, which the tests that play a set number
    // of turns lean on.
    MahjongHost::SeedDefaultRandom(7);
    MahjongHost::SetPlayerCount([] { return gPlayers; });
    MahjongHost::SetAssert([](const char *e, const char *, int) { gAsserts.push_back(e); });
    MJMemoryState::SetHooks({[]() -> const uint8_t * { return gHasBlock ? gBlock.data() : nullptr; }, nullptr,
                             [](int sound) { gSounds.push_back(sound); }});
  }
  // The hooks are installed on the classes, not on one state, so they would otherwise stay in
  // place after this fixture.
  void TearDown() override {
    MahjongHost::SetPlayerCount(nullptr);
    MahjongHost::SetAssert(nullptr);
    MJMemoryState::SetHooks({});
  }

  // Values go into the block unchecked, even a width of 0 or 65535; holding the grid to the board
  // is left to the state. A caller that names just the grid also turns peek off and sets 20 pairs
  // to win.
  void SetOptions(int columns, int rows, bool peek = false, int pairsToWin = 20) {
    MemoryTilesSettings s = ReadMemorySettings(gBlock.data());
    s.columns = static_cast<uint16_t>(columns);
    s.rows = static_cast<uint16_t>(rows);
    s.peek = peek ? 1 : 0;
    s.pairsToWin = static_cast<uint16_t>(pairsToWin);
    WriteMemorySettings(s, gBlock.data());
  }

  // Sorted, so a shuffled board can be compared with the tiles it should hold wherever they lie.
  static std::vector<int> Faces(const MJMemoryState &s) {
    std::vector<int> faces;
    for (int y = 0; y < s.GetRows(); ++y)
      for (int x = 0; x < s.GetColumns(); ++x)
        faces.push_back(s.GetTileFace(x, y));
    std::sort(faces.begin(), faces.end());
    return faces;
  }

  // A player who remembers every face seen: a known pair first, else two new tiles.
  struct Memory {
    // Maps a cell (x, y) to the face seen there. It has to be emptied for a new round, when the
    // same cells hold other tiles.
    std::map<std::pair<int, int>, int> seen;
    void Forget() { seen.clear(); }
  };

  // One turn of two picks, judged and counted as the game's scripts do; true on a match.
  static bool PlayTurn(MJMemoryState &s, Memory &m) {
    // Needs at least two tiles on the board, so callers stop at a finished game or a cleared board
    // before calling again.
    std::vector<MJMemoryPoint> hidden;
    for (int y = 0; y < s.GetRows(); ++y)
      for (int x = 0; x < s.GetColumns(); ++x)
        if (!s.IsTileRemoved(x, y))
          hidden.push_back({x, y});
    MJMemoryPoint a{}, b{};
    bool known = false;
    for (size_t i = 0; i < hidden.size() && !known; ++i)
      for (size_t j = i + 1; j < hidden.size() && !known; ++j) {
        auto fi = m.seen.find({hidden[i].x, hidden[i].y}), fj = m.seen.find({hidden[j].x, hidden[j].y});
        // Asks FacesMatch instead of comparing numbers, since different faces such as 35 and 38
        // also make a pair.
        if (fi != m.seen.end() && fj != m.seen.end() && MJMemoryState::FacesMatch(fi->second, fj->second))
          a = hidden[i], b = hidden[j], known = true;
      }
    if (!known) {
      std::vector<MJMemoryPoint> unseen;
      for (const MJMemoryPoint &p : hidden)
        if (!m.seen.count({p.x, p.y}))
          unseen.push_back(p);
      // There is an unseen tile here: the tiles left always pair up, so had all of them been seen,
      // the search above would have found a pair.
      a = unseen[0];
      m.seen[{a.x, a.y}] = s.GetTileFace(a.x, a.y);
      b = {-1, -1};
      // The first pick is now in seen as well, so it must be excluded or it would match itself.
      for (const MJMemoryPoint &p : hidden)
        if (m.seen.count({p.x, p.y}) && !(p == a) && MJMemoryState::FacesMatch(m.seen[{p.x, p.y}], m.seen[{a.x, a.y}]))
          b = p;
      // No remembered partner, so the second pick is the next unseen tile. A miss therefore turns
      // up two new tiles.
      if (b.x < 0)
        b = unseen.size() > 1 ? unseen[1] : hidden[0] == a ? hidden[1] : hidden[0];
    }
    m.seen[{b.x, b.y}] = s.GetTileFace(b.x, b.y);
    s.SetTileSelected(a.x, a.y, true);
    s.SetTileSelected(b.x, b.y, true);
    // Taken before StartTurn so that the turn and the match are booked to the player who picked.
    // Passing -1 to these setters adds one to the count instead of storing a value.
    const int p = s.GetCurrentPlayer();
    s.SetTurns(p, -1);
    if (s.IsMatch()) {
      s.RemoveMatch(a, b);
      s.SetMatches(p, -1);
      // Removed cells leave the memory too. After a match the selections are cleared and StartTurn
      // is not called, so the same player goes on; a miss goes through StartTurn.
      m.seen.erase({a.x, a.y});
      m.seen.erase({b.x, b.y});
      s.ClearSelections();
      return true;
    }
    s.StartTurn();
    return false;
  }
};
} // namespace

TEST_F(MemoryRules, EachDeckIsDealtFromItsPairTable) {
  const struct {
    int columns, rows, deck;
  } decks[] = {{4, 4, 0}, {6, 4, 1}, {6, 6, 2}};
  for (const auto &d : decks) {
    SCOPED_TRACE(d.columns * d.rows);
    SetOptions(d.columns, d.rows);
    MJMemoryState s;
    ASSERT_EQ(s.GetDeckIndex(), d.deck);
    EXPECT_EQ(static_cast<int>(MJMemoryState::PairTable(d.deck).size()) * 2, d.columns * d.rows);
    s.NewRound();
    std::vector<int> expected;
    // An entry stands for two tiles. Below 34 both have face e + 1; from 34 on they are the
    // neighbours e + 1 and e + 2. Entry 13 gives 14 and 14, entry 34 gives 35 and 36, and eight
    // such entries fill the 4 x 4 board.
    for (uint8_t e : MJMemoryState::PairTable(d.deck)) {
      expected.push_back(e + 1);
      expected.push_back(e < 34 ? e + 1 : e + 2);
      EXPECT_TRUE(MJMemoryState::FacesMatch(expected[expected.size() - 2], expected.back())) << int(e);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Faces(s), expected);
    for (int y = 0; y < MJ_MEMORY_MAX_DIMENSION; ++y)
      for (int x = 0; x < MJ_MEMORY_MAX_DIMENSION; ++x)
        if (x >= d.columns || y >= d.rows) {
          EXPECT_EQ(s.GetTileFace(x, y), 0) << "outside the deck";
        }
  }
  SetOptions(4, 4);
  MJMemoryState s;
  s.NewRound();
  EXPECT_EQ(Faces(s), (std::vector<int>{1, 1, 14, 14, 27, 27, 28, 28, 32, 32, 34, 34, 35, 36, 37, 38}));
  // The options are changed under an existing state, which sees them at once. 20 cells fit none of
  // the three decks, so the index falls to 2 and one assert is recorded. Comparing the whole list
  // also shows that the deals above raised none.
  SetOptions(5, 4);
  EXPECT_EQ(s.GetDeckIndex(), 2);
  EXPECT_EQ(gAsserts, std::vector<std::string>{"deckSize == 36"});
}

// The cases sit on the edges of the groups: 35 pairs with 38 and 40 with 42, but 38 and 39 belong
// to different groups. Outside them, neighbours such as 13 and 14 do not match.
TEST_F(MemoryRules, FacesThatMatch) {
  const struct {
    int a, b;
    bool match;
  } cases[] = {{35, 38, true}, {38, 39, false}, {40, 42, true}, {13, 14, false}, {7, 7, true}, {39, 39, true}};
  for (const auto &c : cases)
    EXPECT_EQ(MJMemoryState::FacesMatch(c.a, c.b), c.match) << c.a << " " << c.b;
}

// The match factor is 14, 4 or 8 by deck. 18 matches and 6 triplets on 6 x 6 give 252 + 126 = 378.
// On 4 x 4, 8 matches, 10 misses and a triplet give 32 - 20 + 6 = 18, and 20 misses without a
// triplet give 32 - 40 = -8: the score may fall below zero.
TEST_F(MemoryRules, SoloScores) {
  const struct {
    int columns, rows, matches, misses, triplets, score;
  } cases[] = {{6, 6, 18, 0, 6, 378}, {4, 4, 8, 10, 1, 18}, {4, 4, 8, 20, 0, -8}, {6, 4, 1, 1, 0, 4}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.score);
    SetOptions(c.columns, c.rows);
    MJMemoryState s;
    s.SetMatches(0, c.matches);
    s.SetTurns(0, c.matches + c.misses);
    s.SetTriplets(0, c.triplets);
    EXPECT_EQ(s.GetMisses(0), c.misses);
    EXPECT_EQ(s.GetScore(), c.score);
  }
}

TEST_F(MemoryRules, ARunOfEighteenMatchesMakesSixTriplets) {
  SetOptions(6, 6);
  MJMemoryState s;
  s.NewGame();
  s.NewRound();
  EXPECT_EQ(s.GetCurrentPlayer(), 0);
  // Every pair found at the first try: pick each tile with its partner.
  for (int pair = 0; pair < 18; ++pair) {
    MJMemoryPoint a{}, b{};
    // Walks the cells row by row: the first tile still there becomes a, the next one that matches
    // it becomes b, and b.x turning non-negative ends the loop.
    for (int k = 0; k < 36 && b.x < 0; ++k) {
      const MJMemoryPoint p{k % 6, k / 6};
      if (s.IsTileRemoved(p.x, p.y))
        continue;
      if (a.x < 0)
        a = p;
      else if (MJMemoryState::FacesMatch(s.GetTileFace(a.x, a.y), s.GetTileFace(p.x, p.y)))
        b = p;
    }
    s.SetTileSelected(a.x, a.y, true);
    s.SetTileSelected(b.x, b.y, true);
    ASSERT_TRUE(s.IsMatch());
    s.RemoveMatch(a, b);
    s.SetMatches(0, -1);
    s.SetTurns(0, -1);
    // Without this the removed pair would still count as selected when the next two tiles are
    // picked.
    s.ClearSelections();
  }
  EXPECT_TRUE(s.IsGameOver());
  EXPECT_EQ(s.GetWinner(), 0);
  EXPECT_EQ(s.GetTriplets(0), 6);
  EXPECT_EQ(s.GetBestRun(0), 18);
  EXPECT_EQ(s.GetBestRunEver(0), 18);
  EXPECT_EQ(s.GetScore(), 378);
  // Sound 4018 is played once per triplet, so an unbroken run of 18 matches gives six of them.
  EXPECT_EQ(gSounds, std::vector<int>(6, 4018));
  EXPECT_TRUE(gAsserts.empty());
}

TEST_F(MemoryRules, WholeSoloGamesByAPlayerWhoRemembers) {
  for (auto [columns, rows] : {std::pair{4, 4}, {6, 4}, {6, 6}}) {
    SCOPED_TRACE(columns * rows);
    SetOptions(columns, rows);
    MJMemoryState s;
    s.NewGame();
    // 255 is the answer while nobody has won.
    EXPECT_EQ(s.GetWinner(), 255);
    s.NewRound();
    Memory m;
    // The limit keeps a faulty rule from hanging the test. Even 6 x 6 needs no more than 36 turns:
    // 18 matches and at most 18 misses.
    for (int turn = 0; turn < 200 && !s.IsGameOver(); ++turn)
      PlayTurn(s, m);
    ASSERT_TRUE(s.IsGameOver());
    EXPECT_EQ(s.GetMatches(0), columns * rows / 2);
    EXPECT_LE(s.GetMisses(0), columns * rows / 2) << "each miss shows at least one new tile";
    // The factors 4, 8 and 14 are even, so half a factor and one and a half factors are whole
    // numbers and the cast drops nothing.
    EXPECT_EQ(s.GetScore(), static_cast<int>(s.GetMatches(0) * s.GetMatchFactor() - s.GetMisses(0) * s.GetMatchFactor() / 2 +
                                             s.GetTriplets(0) * 1.5 * s.GetMatchFactor()));
  }
  EXPECT_TRUE(gAsserts.empty());
}

TEST_F(MemoryRules, AChallengeEndsAtThePairsToWinAcrossRounds) {
  gPlayers = 2;
  SetOptions(4, 4, true, 20);
  MJMemoryState s;
  s.NewGame();
  std::vector<int> beginners;
  // One memory serves both players, so each also profits from the tiles the other turned up.
  Memory m;
  // Twenty rounds is a stop for a game that fails to end, not a rule of the game.
  while (!s.IsGameOver() && s.GetRound() < 20) {
    s.NewRound();
    m.Forget();
    beginners.push_back(s.GetFirstPlayer());
    // With peek on, rounds 3, 6, 9 and so on are blackout rounds. The end of the test turns peek
    // off and expects none at the same numbers.
    EXPECT_EQ(s.IsBlackoutRound(), s.GetRound() % 3 == 0) << s.GetRound();
    // Both conditions are needed: the winning match can come with tiles still on the board, and a
    // cleared board need not end the challenge.
    while (!s.IsGameOver() && !s.IsBoardCleared())
      PlayTurn(s, m);
  }
  ASSERT_TRUE(s.IsGameOver());
  EXPECT_GE(s.GetRound(), 3) << "20 pairs need three boards of 8";
  EXPECT_EQ(std::max(s.GetMatches(0), s.GetMatches(1)), 20) << "the game ends at the match that reaches 20";
  EXPECT_EQ(s.GetWinner(), s.GetMatches(1) > s.GetMatches(0) ? 1 : 0);
  for (size_t r = 1; r < beginners.size(); ++r)
    EXPECT_NE(beginners[r], beginners[r - 1]) << "rounds alternate their beginner";
  SetOptions(4, 4, false, 20);
  for (int round : {3, 6, 9}) {
    s.SetRound(round);
    EXPECT_FALSE(s.IsBlackoutRound());
  }
  EXPECT_TRUE(gAsserts.empty());
}

TEST_F(MemoryRules, OutOfRangeCellsAndPlayersAreReportedAndNothingIsWritten) {
  MJMemoryState s;
  std::array<uint8_t, kMemorySaveSize> before{}, after{};
  // The saved bytes before and after serve as a picture of the state, so a write to a neighbouring
  // cell or player would show up.
  s.Save(before.data());
  s.SetTileFace(6, 0, 9);
  s.SetTileRemoved(-1, 2, true);
  s.SetTileSelected(0, 6, true);
  s.SetMatches(2, 5);
  s.SetTurns(-1, 5);
  s.SetBestRun(7, 3);
  s.SetCurrentPlayer(2);
  EXPECT_EQ(s.GetTileFace(0, -1), 0);
  EXPECT_EQ(s.GetMatches(-3), 0);
  s.Save(after.data());
  EXPECT_EQ(before, after);
  // Seven setters and two getters, one assert each. Entries 0 to 2 come from the tile setters, 3
  // to 5 from the player counts and 6 from SetCurrentPlayer; the getters come last and answer 0.
  EXPECT_EQ(gAsserts.size(), 9u);
  EXPECT_EQ(gAsserts[0], "IsValidTile(tile)");
  EXPECT_EQ(gAsserts[3], "p >= 0 && p < MAHJONG_MAXPLAYERS");
  EXPECT_EQ(gAsserts[6], "newPlayer >= 0 && newPlayer < MAHJONG_MAXPLAYERS");
}

// A damaged block's grid is held to the cells there are: dealt, shuffled and counted inside.
TEST_F(MemoryRules, AGridBeyondTheCellsIsDealtInsideThem) {
  // Each side is held to 1 through 6 by itself. The product would not do: 1 x 36 has as many cells
  // as the 6 x 6 deck, yet must shrink to 1 x 6. A size such as 5 x 4 fits the board and stays as
  // it is.
  const struct {
    int columns, rows, usedColumns, usedRows;
  } grids[] = {{1, 36, 1, 6}, {7, 6, 6, 6}, {0, 4, 1, 4}, {65535, 65535, 6, 6}, {5, 4, 5, 4}};
  for (const auto &g : grids) {
    SCOPED_TRACE(std::to_string(g.columns) + " x " + std::to_string(g.rows));
    SetOptions(g.columns, g.rows);
    MJMemoryState s;
    s.NewRound();
    EXPECT_EQ(s.GetColumns(), g.usedColumns);
    EXPECT_EQ(s.GetRows(), g.usedRows);
    EXPECT_EQ(s.CountTilesLeft(), g.usedColumns * g.usedRows);
    // Goes over the full board, not just the grid in use, so a tile dealt outside it is found as
    // well as a gap inside.
    for (int y = 0; y < MJ_MEMORY_MAX_DIMENSION; ++y)
      for (int x = 0; x < MJ_MEMORY_MAX_DIMENSION; ++x)
        EXPECT_EQ(s.GetTileFace(x, y) != 0, x < g.usedColumns && y < g.usedRows) << x << "," << y;
  }
}

TEST_F(MemoryRules, WithoutABlockTheOptionsAreTheDefaults) {
  gHasBlock = false;
  MJMemoryState s;
  EXPECT_EQ(s.GetColumns(), 4);
  EXPECT_EQ(s.GetRows(), 4);
  EXPECT_EQ(s.GetPairsToWin(), 20);
  EXPECT_FALSE(s.IsPeekOn());
  EXPECT_EQ(s.GetTileSet(), 0);
}

TEST_F(MemoryRules, StatisticsAreSigned) {
  MemoryTilesSettings st = ReadMemorySettings(gBlock.data());
  st.soloBest = -8;
  st.soloTotal = -28;
  WriteMemorySettings(st, gBlock.data());
  // In two's complement the low byte of -8 is 0xF8, which pins where soloBest starts in the block
  // and how it is stored.
  EXPECT_EQ(gBlock[20], 0xF8);
  EXPECT_EQ(ReadMemorySettings(gBlock.data()).soloBest, -8);
  EXPECT_EQ(ReadMemorySettings(gBlock.data()).soloTotal, -28);
  ClearMemoryStatistics(gBlock.data());
  EXPECT_EQ(ReadMemorySettings(gBlock.data()).soloBest, 0);
  EXPECT_EQ(ReadMemorySettings(gBlock.data()).columns, 4) << "the options stay";
}

TEST_F(MemoryRules, TheBlobRoundTripsAndDamagedOnesAreRefused) {
  gPlayers = 2;
  SetOptions(6, 4);
  MJMemoryState s;
  s.NewGame();
  s.NewRound();
  Memory m;
  for (int i = 0; i < 5; ++i)
    PlayTurn(s, m);
  s.SetPhase(2);
  std::array<uint8_t, kMemorySaveSize> blob{};
  s.Save(blob.data());
  // This copy holds a good game before the damaged blobs are tried, so the loop can show that a
  // refused Load leaves it alone.
  MJMemoryState copy;
  ASSERT_TRUE(copy.Load(blob));
  std::array<uint8_t, kMemorySaveSize> again{};
  copy.Save(again.data());
  EXPECT_EQ(again, blob);
  EXPECT_EQ(copy.GetSavedCopy(), blob);
  // Cells start at byte 24, with 24 bytes a row and 4 a cell: face first, removed at +2, selected
  // at +3. The last cell, (5, 5), is thus at 24 + 120 + 20 = 164. Bytes 7 and 169 are the high
  // bytes of the round and of player 0's matches, where 0x80 sets the sign.
  const struct {
    const char *what;
    int at;
    uint8_t value;
  } damage[] = {{"phase 7", 20, 7},        {"player 2", 13, 2},        {"first player -1", 14, 0xFF},
                {"face 43", 24, 43},       {"removed 2", 26, 2},       {"negative round", 7, 0x80},
                {"a face outside the decks", 24 + 24 * 5 + 4 * 5, 1}, {"negative matches", 169, 0x80},
                {"fresh 2", 12, 2}};
  for (const auto &d : damage) {
    SCOPED_TRACE(d.what);
    std::array<uint8_t, kMemorySaveSize> bad = blob;
    bad[static_cast<size_t>(d.at)] = d.value;
    EXPECT_FALSE(MJMemoryState::IsValidBlob(bad));
    EXPECT_FALSE(copy.Load(bad));
    copy.Save(again.data());
    EXPECT_EQ(again, blob) << "the game is unchanged";
  }
  // Sets bytes 27, 31 and 35, the selected flags of the first three cells. Each flag is valid
  // alone, but a turn has two picks.
  std::array<uint8_t, kMemorySaveSize> selected = blob;
  for (int k = 0; k < 3; ++k)
    selected[static_cast<size_t>(24 + 4 * k + 3)] = 1;
  EXPECT_FALSE(MJMemoryState::IsValidBlob(selected)) << "three selected tiles";
  EXPECT_FALSE(MJMemoryState::IsValidBlob(std::span<const uint8_t>(blob.data(), 191)));

  // Each cell in range, the grid no deal's: the 6 x 4 deck's faces, pairs removed together,
  // nothing past the deck.
  auto cell = [](std::array<uint8_t, kMemorySaveSize> &b, int x, int y) { return b.data() + 24 + 24 * y + 4 * x; };
  int kept = -1, gone = -1; // a tile still there, a removed one
  // Keeps the last cell of each kind. Both must exist, since the damages below use them as
  // positions.
  for (int k = 0; k < 24; ++k)
    (cell(blob, k % 6, k / 6)[2] ? gone : kept) = k;
  ASSERT_GE(kept, 0);
  ASSERT_GE(gone, 0) << "five turns removed a pair";
  const struct {
    const char *what;
    std::function<void(std::array<uint8_t, kMemorySaveSize> &)> damage;
  } grids[] = {
      {"a third tile of a face",
       [&](auto &b) {
         // Copies the first two bytes of the first tile that differs over the kept one. Every byte
         // stays in range, but one face now has a tile too many and another one too few.
         for (int k = 0; k < 24; ++k)
           if (std::memcmp(cell(b, k % 6, k / 6), cell(b, kept % 6, kept / 6), 2) != 0) {
             std::memcpy(cell(b, kept % 6, kept / 6), cell(b, k % 6, k / 6), 2);
             break;
           }
       }},
      {"a face the deck has not", [&](auto &b) { cell(b, kept % 6, kept / 6)[0] = 5; }},
      {"a removed tile without its partner", [&](auto &b) { cell(b, kept % 6, kept / 6)[2] = 1; }},
      {"a removed pair's partner back", [&](auto &b) { cell(b, gone % 6, gone / 6)[2] = 0; }},
      {"a removed cell past the deck", [&](auto &b) { cell(b, 2, 5)[2] = 1; }},
      {"a selected cell past the deck", [&](auto &b) { cell(b, 0, 4)[3] = 1; }},
  };
  for (const auto &g : grids) {
    // A fresh copy each time, so a refusal comes from this one damage.
    std::array<uint8_t, kMemorySaveSize> bad = blob;
    g.damage(bad);
    EXPECT_FALSE(MJMemoryState::IsValidBlob(bad)) << g.what;
  }
}

// Counts a saved game holds at the top of their fields stay there through another turn,
// round, match and game.
TEST_F(MemoryRules, SavedCountsAtTheTopOfTheirFieldStayThere) {
  gPlayers = 2;
  SetOptions(6, 4);
  MJMemoryState s;
  s.NewGame();
  s.NewRound();
  std::array<uint8_t, kMemorySaveSize> blob{};
  s.Save(blob.data());
  // Stores the lowest byte first. INT32_MAX at 4 puts 0xFF in bytes 4 to 6 and 0x7F in byte 7,
  // which keeps the round from reading as negative.
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      blob[static_cast<size_t>(at + i)] = static_cast<uint8_t>(v >> (8 * i));
  };
  put32(0, UINT32_MAX);         // games started
  put32(4, INT32_MAX);          // round
  put32(8, INT32_MAX);          // turns this round
  // 0xFF then 0x7F is 0x7FFF, or 32767, the top of a signed 16-bit count. The values belong to
  // player 0.
  for (int i : {0, 1, 2, 4, 5}) // matches, turns, triplets, best run, best run kept
    blob[static_cast<size_t>(168 + 2 * i)] = 0xFF, blob[static_cast<size_t>(169 + 2 * i)] = 0x7F;
  ASSERT_TRUE(s.Load(blob));
  s.StartTurn();
  EXPECT_EQ(s.GetTurnCount(), INT32_MAX);
  // Adding one here must stop at the top; wrapped round, 32767 would become -32768, and a negative
  // count makes a saved game invalid.
  s.SetTurns(0, -1);
  s.SetMatches(0, -1);
  s.SetTriplets(0, -1);
  s.SetBestRun(0, -1);
  EXPECT_EQ(s.GetTurns(0), INT16_MAX);
  EXPECT_EQ(s.GetMatches(0), INT16_MAX);
  EXPECT_EQ(s.GetTriplets(0), INT16_MAX);
  EXPECT_EQ(s.GetBestRun(0), INT16_MAX);
  EXPECT_EQ(s.GetBestRunEver(0), INT16_MAX);
  s.NewRound();
  EXPECT_EQ(s.GetRound(), INT32_MAX);
  s.NewGame();
  // This count is unsigned, so without the stop it would go back to 0.
  EXPECT_EQ(s.GetGamesStarted(), UINT32_MAX);
}
