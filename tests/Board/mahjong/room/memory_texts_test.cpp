// Dedudu Rudoz' texts (table 3020000) and the layout maker's in Gamehall's string tables, and
// its showdown dialog. Pictures go to build/test-pictures/mahjong-memory-*.png.
#include "mahjong/MJMemoryRoomInterface.h"
#include "mahjong/MJMemoryShowdownDialog.h"
#include "mahjong/rules/MJMemoryState.h"
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MemoryTilesSettings.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/StringManager.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>

// Checks the texts the memory game shows: that its string table answers the listed keys, and that
// the showdown dialog turns a game's counts into the right lines. The dialog tests feed it by two
// routes. Match, turn and triplet counts go straight into an MJMemoryState handed to the dialog,
// while the grid size and the number of players come from file-scope variables read through
// installed hooks. The fixture installs those hooks over a started sandbox and takes them out
// again after the test. Every case builds a fresh state and dialog, shows it and reads its
// controls back.
TEST(MemoryTexts, EveryKeyOfTheGameHasItsText) {
  GamehallSandbox program;
  program.Start();
  // The game is in no registry entry, so the shell does not load its table by itself.
  MJMemoryRoomInterface descriptor;
  ASSERT_TRUE(StringManager::Instance().LoadFromResourceNumber(static_cast<uint32_t>(descriptor.GetStringResource())));
  for (const char *key :
       {"SID_MEMORY_MEMORYTILES", "SID_MEMORY_GETTINGSTARTED4", "SID_MEMORY_PEEK", "SID_MEMORY_TILESET",
        "SID_MEMORY_CHINESE", "SID_MEMORY_EGYPTIAN", "SID_MEMORY_PAIRSTOWIN", "SID_MEMORY_GRIDSIZE",
        "SID_MEMORY_GRIDSIZE_COLON", "SID_MEMORY_BEGINNER_FORMAT", "SID_MEMORY_READYTOPEEK",
        "SID_MEMORY_BLACKOUTROUND", "SID_MEMORY_FOR_FORMAT", "SID_MEMORY_MATCH_FORMAT", "SID_MEMORY_MATCHES_FORMAT",
        "SID_MEMORY_WINS_FORMAT", "SID_MEMORY_SCOREFACTORS", "SID_MEMORY_FOREACHMATCH_COLON",
        "SID_MEMORY_FOREACHMISS_COLON", "SID_MEMORY_FOREACHTRIPLET_COLON", "SID_MEMORY_YOURSCORE",
        "SID_MEMORY_MATCHES_COLON", "SID_MEMORY_TRIPLETS_COLON", "SID_MEMORY_MISSES_COLON", "SID_MEMORY_TOTAL_COLON",
        "SID_MEMORY_SOLOGAMESPLAYED_COLON", "SID_MEMORY_SOLOBESTSCORE_COLON", "SID_MEMORY_SOLOBESTMATCHSTREAK_COLON",
        "SID_MEMORY_AVERAGESCORE_COLON", "SID_MEMORY_CHALLENGEGAMESPLAYED_COLON",
        "SID_MEMORY_CHALLENGEGAMESWON_COLON", "SID_MAHJONG_TILECOUNT_FORMAT", "SID_MAHJONG_TOOMANLAYOUTSMESSAGE",
        "SID_MAHJONG_INSTRUCTIONS_WINDOWS", "SID_MAHJONG_TILE", "SID_MAHJONG_TILES", "SID_GENERIC_GAMEOVER"}) {
    const char *text = program.shell()->GetString(key);
    // Stops the test on a null text, because strlen on the next line would read through it. The
    // STRNE check then catches a lookup that answers an unknown key with the key itself, which
    // would pass the length check.
    ASSERT_NE(text, nullptr) << key;
    EXPECT_GT(std::strlen(text), 0u) << key;
    EXPECT_STRNE(text, key);
  }
  EXPECT_STREQ(program.shell()->GetString("SID_MEMORY_MEMORYTILES"), "Dedudu Rudoz");
}

namespace {
// Kept at file scope because the hook lambdas capture nothing. SetUp writes the defaults into it
// before each test.
std::array<uint8_t, kMemoryBlockSize> gShowdownBlock{};
// Read whenever the player-count hook is called, and not reset by SetUp, so a test sets it before
// it builds a dialog.
int gShowdownPlayers = 1;

class MemoryShowdown : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
    MJMemoryRoomInterface descriptor;
    ASSERT_TRUE(StringManager::Instance().LoadFromResourceNumber(static_cast<uint32_t>(descriptor.GetStringResource())));
    WriteMemoryDefaults(gShowdownBlock.data());
    MJMemoryState::SetHooks({[]() -> const uint8_t * { return gShowdownBlock.data(); }, nullptr, nullptr});
    MahjongHost::SetPlayerCount([] { return gShowdownPlayers; });
  }
  // Runs before program_ is destroyed, and keeps this fixture's block and player count from
  // reaching later tests.
  void TearDown() override {
    MJMemoryState::SetHooks({});
    MahjongHost::SetPlayerCount(nullptr);
  }
  // Reads the block, changes the grid alone and writes it back, so the other options keep their
  // defaults.
  void Deck(int columns, int rows) {
    MemoryTilesSettings s = ReadMemorySettings(gShowdownBlock.data());
    s.columns = static_cast<uint16_t>(columns), s.rows = static_cast<uint16_t>(rows);
    WriteMemorySettings(s, gShowdownBlock.data());
  }
  void Snap(const char *name) {
    // Redrawn first so that the saved picture holds the dialog just shown.
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }
  GamehallSandbox program_;
};
} // namespace

TEST_F(MemoryShowdown, ASoloGameShowsItsRatesProductsAndTotal) {
  gShowdownPlayers = 1;
  // A miss costs half a match and a triplet earns one and a half. On 6 x 6 the rates are 14, -7
  // and 21, so 18 matches, 6 triplets and 3 misses give 252 + 126 - 21 = 357. The products stand
  // in the order match, triplet, miss, unlike the rates.
  const struct {
    int columns, rows, matches, misses, triplets;
    const char *deck, *match, *miss, *triplet, *products[3], *total;
  } cases[] = {{6, 6, 18, 3, 6, "6 x 6", "14", "-7", "21", {"252", "126", "-21"}, "357"},
               {4, 4, 8, 0, 1, "4 x 4", "4", "-2", "6", {"32", "6", "0"}, "38"},
               {6, 4, 12, 5, 0, "6 x 4", "8", "-4", "12", {"96", "0", "-20"}, "76"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.deck);
    Deck(c.columns, c.rows);
    MJMemoryState s;
    s.SetMatches(0, c.matches);
    // Misses are not set directly: they are the turns beyond the matches, so 18 matches and 3
    // misses take 21 turns.
    s.SetTurns(0, c.matches + c.misses);
    s.SetTriplets(0, c.triplets);
    // The dialog gets a pointer to s, so s is declared first and outlives it.
    MJMemoryShowdownDialog dialog(&s);
    dialog.CreateControls();
    dialog.Center(0, 0);
    dialog.Show();
    EXPECT_STREQ(dialog.GetText(100)->GetText(), c.deck);
    EXPECT_STREQ(dialog.GetText(102)->GetText(), c.match);
    EXPECT_STREQ(dialog.GetText(103)->GetText(), c.miss);
    EXPECT_STREQ(dialog.GetText(104)->GetText(), c.triplet);
    for (int row = 0; row < 3; ++row)
      EXPECT_STREQ(dialog.GetText(110 + row)->GetText(), c.products[row]) << row;
    EXPECT_STREQ(dialog.GetText(113)->GetText(), c.total);
    EXPECT_EQ(dialog.GetPicture(), 3000253);
    EXPECT_EQ(dialog.GetMarker()->GetLeft(), 213);
    EXPECT_TRUE(dialog.GetOkButton()->IsShown());
    if (c.columns == 6 && c.rows == 6)
      Snap("mahjong-memory-showdown-solo");
    dialog.Hide();
  }
}

TEST_F(MemoryShowdown, AChallengeNamesTheWinnerAndMarksTheRow) {
  gShowdownPlayers = 2;
  SeatPerson(*program_.shell()->GetSeatPlayer(1), 1, "Bea");
  // The marker's height follows the winner: 40 for seat 0, 80 for seat 1. With 20 matches each,
  // the expected line and marker are those of seat 1.
  const struct {
    int zero, one;
    const char *title;
    int markerY;
  } cases[] = {{20, 12, "Ada wins!", 40}, {9, 20, "Bea wins!", 80}, {20, 20, "Bea wins!", 80}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.title);
    MJMemoryState s;
    s.SetMatches(0, c.zero);
    s.SetMatches(1, c.one);
    MJMemoryShowdownDialog dialog(&s);
    dialog.CreateControls();
    dialog.Center(0, 0);
    dialog.Show();
    EXPECT_STREQ(dialog.GetWinnerLine(), c.title);
    EXPECT_EQ(dialog.GetMarker()->GetLeft(), 178);
    EXPECT_EQ(dialog.GetMarker()->GetTop(), c.markerY);
    EXPECT_EQ(dialog.GetPicture(), 3000243);
    if (c.zero == 9)
      Snap("mahjong-memory-showdown-challenge");
    dialog.ButtonPressed(MJMemoryShowdownDialog::kOk);
    EXPECT_FALSE(dialog.IsShown()) << "OK closes it";
  }
}
