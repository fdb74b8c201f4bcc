// Reroror Ezoza in Gamehall headless with the data set: the room from the games menu, clicks
// on groups, a drag, undo by the menu and Ctrl+Z, whole games to the final score and replay
// dialogs, the options page's choices, saves mid-game and during a removal, damaged saves
// refused. Pictures go to build/test-pictures/gravity-*.png.
#include "mahjong/MJGravityDisplay.h"
#include "mahjong/MJGravityFinalScoreDialog.h"
#include "mahjong/MJGravityGame.h"
#include "mahjong/MJGravityReplayGameDialog.h"
#include "mahjong/MJGravityRoom.h"
#include "mahjong/MJGravityTile.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/rules/MJGravityState.h"
#include "common/LittleEndian.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "platform/FrameBuffer.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokcheckbox.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"
#include "win32/input.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {
// Drives the game through its window: a fixture starts the program, signs a player in and enters
// the room, and the tests inject mouse and keyboard input, run frames and then compare state,
// display and the player's options block. Tests that need a known position overwrite the dealt
// board with Draw and put the mode back to waiting before they click. Removals, falls and dialogs
// advance only while frames run, so results are read after RunUntil has seen the game waiting or a
// dialog open. State and display are reached through the gMahjong pointers, which are usable only
// while the room is open.
const int kGameId = 9;

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }
// Dereferences without a check. The pointer is null again once the room is left, so a test may
// call this only between Enter and leaving.
MJGravityState &State() { return *gMahjong.gravityState; }
MJGravityDisplay &Display() { return *gMahjong.gravityDisplay; }

class GravityInGamehall : public ::testing::Test {
protected:
  // The player has to be signed in before a test starts, because Block and SetAnimations work on
  // the main player's settings. Room 1000 is where the tests also go back to between two games.
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
    program_.shell()->NewRoom(1000);
    program_.RunFrames(3);
  }

  // Points into the main player's own settings, so what SetOptions writes is what the game reads,
  // and the statistics the game stores can be read back here.
  uint8_t *Block() { return program_.shell()->GetMainPlayerGameSettings(kGameId); }
  // Stores the numbers as given, without a range check; the test of clamped options relies on that
  // to store 9 colours and a minimum of 0. Options that should shape the first deal must be set
  // before Enter.
  void SetOptions(int colors, bool moveable, int minimum) {
    PutLE16(Block() + GravityBlock::kNumColors, static_cast<uint16_t>(colors));
    Block()[GravityBlock::kMoveable] = moveable;
    PutLE16(Block() + GravityBlock::kMinimum, static_cast<uint16_t>(minimum));
  }
  void SetAnimations(bool on) { program_.shell()->GetMainPlayer()->GetSettings()->animationsOn = on; }

  // Tests the condition before each frame and once more after the last, so a condition that
  // already holds costs no frame and one met by the final frame still counts. A timeout only
  // returns false; the caller has to assert on it.
  bool RunUntil(const std::function<bool()> &done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done())
        return true;
      program_.RunFrames(1);
    }
    return done();
  }

  // The mode alone is not enough, as the game object may still be busy while the mode already says
  // waiting. The null check comes first so that this can be polled when no room is open.
  bool Waiting() { return gMahjong.gravityState && State().GetMode() == kGravityWait && !gMahjong.gravityGame->IsBusy(); }

  // The assertions end only this helper, not the test that called it. On success the deal is over
  // and the board takes clicks.
  void Enter() {
    program_.shell()->StartGame(kGameId, 6);
    program_.RunFrames(2);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kGameId);
    ASSERT_NE(dynamic_cast<MJGravityRoom *>(program_.shell()->GetCurrentGameRoom()), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  }

  // The screen point used for clicks and drags: the middle of the tile's width, and 5 pixels above
  // the middle of its height.
  MJGravityPoint Centre(int column, int row) {
    const MJGravityPoint at = Display().CellToScreen(column, row);
    return {at.x + Display().TileWidth() / 2, at.y + Display().TileHeight() / 2 - 5};
  }

  // The one frame lets the game take the click, so a test can look at the mode right afterwards.
  // It does not wait for a removal to end.
  void ClickCell(int column, int row) {
    const MJGravityPoint p = Centre(column, row);
    InjectClick(Handle(), p.x, p.y);
    program_.RunFrames(1);
  }

  // The first removable group, row by row, or x = -1.
  MJGravityCell FirstGroup() {
    // The groups are measured in the look mode, so that the search leaves the board as it is and
    // the group found can still be clicked. The former mode is put back at the end; left in the
    // look mode, the game would not count as waiting.
    const int mode = State().GetMode();
    State().SetMode(kGravityLook);
    MJGravityCell found;
    // Both loops also stop on found.x, which begins at -1. Without that a later group would
    // replace the first one.
    for (int y = 0; y < MJ_GRAVITY_TILEROWS && found.x < 0; ++y)
      for (int x = 0; x < MJ_GRAVITY_TILECOLS && found.x < 0; ++x)
        if (State().GetTileColorFromBoard(x, y) && State().RemoveGroup(x, y, true) >= MJGravityState::GetMinimumTiles())
          found = {x, y};
    State().SetMode(mode);
    return found;
  }

  // The redraw comes first so that the saved picture shows the current state and not what the last
  // frame happened to paint.
  void Snap(const char *name) {
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  // The board drawn from the bottom row up: rows of '.' and '1'..'5', then the display.
  void Draw(std::initializer_list<const char *> rowsFromTop) {
    // Clears the whole dealt board first, since the picture covers only some of the cells and
    // leftover tiles would join groups or change the counts.
    for (int y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
      for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
        State().SetTileColor(x, y, 0);
    // The last string lands on the bottom row, 8. Two strings therefore start at y = 9 - 2 = 7,
    // which is why tests with a two-row picture click row 7 for its upper row.
    int y = MJ_GRAVITY_TILEROWS - static_cast<int>(rowsFromTop.size());
    for (const char *row : rowsFromTop) {
      for (int x = 0; row[x]; ++x)
        if (row[x] != '.')
          State().SetTileColor(x, y, row[x] - '0');
      ++y;
    }
    // SetTileColor changes the state alone; the refresh makes the tile actors match it. The mode
    // is not touched here, so callers set it themselves.
    Display().Refresh();
  }

  GamehallSandbox program_;
};
} // namespace

// Plays one real click on a dealt board of 18 x 9 = 162 tiles, then takes it back. The dealt board
// is copied beforehand, because undo has to restore exactly that position along with the score of
// 0.
TEST_F(GravityInGamehall, ClicksRemoveGroupsAndUndoTakesOneBack) {
  SetAnimations(true);
  Enter();
  EXPECT_EQ(State().GetNumTilesOnBoard(), 162);
  EXPECT_STREQ(Display().GetTilesLeftText(), "Tiles left: 162");
  Snap("gravity-dealt");
  const MJGravityState::Board dealt = State().GetBoard();
  const MJGravityCell group = FirstGroup();
  ASSERT_GE(group.x, 0);
  ClickCell(group.x, group.y);
  EXPECT_EQ(State().GetMode(), kGravityRemove);
  program_.RunFrames(3);
  Snap("gravity-fading");
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_LT(State().GetNumTilesOnBoard(), 162);
  EXPECT_GT(State().GetScore(), 0);
  EXPECT_FALSE(State().IsFresh());
  EXPECT_TRUE(State().CanUndo());
  Snap("gravity-after-removal");
  compat::InjectText(Handle(), "\x1a"); // Ctrl+Z typed
  program_.RunFrames(2);
  EXPECT_EQ(State().GetBoard(), dealt);
  EXPECT_EQ(State().GetScore(), 0);
  EXPECT_FALSE(State().CanUndo());
  // The board is one flat list, row after row, 18 cells to a row: column 2 of row 1 is entry 1 *
  // 18 + 2 = 20. This checks that the tile on the screen got its colour back, not only the state.
  EXPECT_EQ(Display().GetTileAt(group.x, group.y)->GetColor(), dealt[group.y * 18 + group.x]);
}

// The minimum of 3 decides which click counts: the two 1s at the left of row 7 stay, the three 3s
// go. Nothing lies above the 3s and the 4s still hold their columns, so no fall or closing up adds
// to the score.
TEST_F(GravityInGamehall, ASmallGroupStaysAndTheMenuUndoesAMove) {
  SetAnimations(false);
  SetOptions(4, false, 3);
  Enter();
  Draw({"1122333", "2211444"});
  State().SetMode(kGravityWait);
  ClickCell(0, 7); // a pair, below the minimum of 3
  program_.RunFrames(2);
  EXPECT_EQ(State().GetNumTilesOnBoard(), 14);
  EXPECT_EQ(State().GetMode(), kGravityWait);
  ClickCell(4, 7); // 333
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_EQ(State().GetNumTilesOnBoard(), 11);
  EXPECT_EQ(State().GetScore(), 6 + 62) << "the group and the colour bonus";
  // Undo through the room's menu command instead of the key. The small group clicked earlier made
  // no move, so one undo leads back to all 14 tiles.
  program_.shell()->GetCurrentGameRoom()->HandleMenuCommand(3005004, 3005005);
  program_.RunFrames(1);
  EXPECT_EQ(State().GetNumTilesOnBoard(), 14);
  EXPECT_EQ(State().GetScore(), 0);
}

// Runs the same drag with and without animations, since both must end in the same board and score.
// The dragged 1 leaves row 6 of column 1, comes down on row 7 of column 2 above the other 1, and
// the pair goes: 7 tiles become 5.
TEST_F(GravityInGamehall, ADragLandsBesideItsColourAndIsRemoved) {
  for (bool animated : {false, true}) {
    SetAnimations(animated);
    SetOptions(4, true, 2);
    Enter();
    // The top 1 of column 1 dragged right falls onto the 1 of column 2: a pair.
    Draw({".1...", ".2...", "43155"});
    State().SetMode(kGravityWait);
    const MJGravityPoint from = Centre(1, 6), to = Centre(2, 6);
    compat::InjectMouseMove(Handle(), from.x, from.y);
    compat::InjectMouseButton(Handle(), from.x, from.y, 0, true);
    program_.RunFrames(1);
    // The move gets a frame of its own while the button is still down, so that the drop mode can
    // be checked before the release.
    compat::InjectMouseMove(Handle(), to.x, to.y);
    program_.RunFrames(1);
    EXPECT_EQ(State().GetMode(), kGravityDrop);
    compat::InjectMouseButton(Handle(), to.x, to.y, 0, false);
    if (animated) {
      program_.RunFrames(2);
      Snap("gravity-drag");
    }
    ASSERT_TRUE(RunUntil([&] { return Waiting(); })) << animated << " mode " << State().GetMode() << " busy "
                                                     << gMahjong.gravityGame->IsBusy();
    EXPECT_EQ(State().GetNumTilesOnBoard(), 5) << animated;
    // Column 1 keeps its 3 at the bottom with the 2 on top. Column 2 was emptied by the pair, and
    // the two 5s move left into the gap.
    EXPECT_EQ(State().GetTileColorFromBoard(1, 8), 3) << animated;
    EXPECT_EQ(State().GetScore(), 1 + 25) << "the pair, then the emptied column closes up";
    // Leaves the room so that the second pass enters a new game and does not carry on with this
    // one's score and undo.
    program_.shell()->NewRoom(1000);
    program_.RunFrames(2);
  }
}

// The 1 would land at column 0, row 7, on the 4 and beside the 2. No neighbour shares its colour,
// so the board must return to the copy taken before the drag and nothing may be scored.
TEST_F(GravityInGamehall, ADragFormingNoGroupIsTakenBack) {
  SetAnimations(false);
  SetOptions(4, true, 2);
  Enter();
  Draw({".1.", ".2.", "432"});
  State().SetMode(kGravityWait);
  const MJGravityState::Board before = State().GetBoard();
  const MJGravityPoint from = Centre(1, 6), to = Centre(0, 6);
  compat::InjectMouseMove(Handle(), from.x, from.y);
  compat::InjectMouseButton(Handle(), from.x, from.y, 0, true);
  program_.RunFrames(1);
  compat::InjectMouseMove(Handle(), to.x, to.y);
  compat::InjectMouseButton(Handle(), to.x, to.y, 0, false);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_EQ(State().GetBoard(), before);
  EXPECT_EQ(State().GetScore(), 0);
}

// Plays a random deal to its end by clicking the first group found, follows the final score and
// replay dialogs, and asks for the same deal again. A second ending then leaves the room.
TEST_F(GravityInGamehall, WholeGamesEndInTheDialogsAndReplayTheSameDeal) {
  SetAnimations(false);
  SetOptions(5, false, 2);
  Enter();
  const MJGravityState::Board dealt = State().GetInitialBoard();
  // Each pass first waits until the game either takes a click or is over. A removal takes at least
  // 2 of the 162 tiles, so 81 moves are the most a game can have, and the 200 is only there to
  // stop a game that makes no progress.
  for (int moves = 0; RunUntil([&] { return Waiting() || State().GetMode() == kGravityOver; }) &&
                      State().GetMode() == kGravityWait && moves < 200;
       ++moves) {
    const MJGravityCell group = FirstGroup();
    // While the game waits there has to be a group to remove; a board without one should have
    // ended the game instead.
    ASSERT_GE(group.x, 0);
    ClickCell(group.x, group.y);
  }
  ASSERT_TRUE(RunUntil([&] { return Display().GetFinalScoreDialog() != nullptr; }));
  const int left = State().GetNumTilesOnBoard();
  EXPECT_STREQ(Display().GetFinalScoreDialog()->GetTitleText(), left ? "Final Score" : "You cleared the board!");
  EXPECT_EQ(Display().GetFinalScoreDialog()->GetScoreText(), std::to_string(State().GetScore()) + " points");
  // After a first game the sum and the best score both equal this game's score, and the tiles-left
  // sum equals what remained on this board.
  EXPECT_EQ(GetLE32(Block() + GravityBlock::kPlayed), 1u);
  EXPECT_EQ(GetLE32(Block() + GravityBlock::kTotalScore), static_cast<uint32_t>(State().GetScore()));
  EXPECT_EQ(GetLE32(Block() + GravityBlock::kBestScore), static_cast<uint32_t>(State().GetScore()));
  EXPECT_EQ(GetLE32(Block() + GravityBlock::kMostTiles), static_cast<uint32_t>(State().GetLargestGroup()));
  EXPECT_EQ(GetLE32(Block() + GravityBlock::kTilesLeft), static_cast<uint32_t>(left));
  Snap("gravity-final-score");
  // Closing the score dialog is what brings up the replay dialog, so the two have to be answered
  // in this order.
  Display().GetFinalScoreDialog()->ButtonPressed(0);
  ASSERT_TRUE(RunUntil([&] { return Display().GetReplayDialog() != nullptr; }));
  Snap("gravity-replay");
  MJGravityReplayGameDialog *replay = Display().GetReplayDialog();
  replay->GetRadioButtonGroup(MJGravityReplayGameDialog::kGroup)->SelectById(MJGravityReplayGameDialog::kSameGame);
  replay->ButtonPressed(MJGravityReplayGameDialog::kOk);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_EQ(State().GetBoard(), dealt);
  EXPECT_EQ(State().GetScore(), 0);
  // To the end again, then Leave.
  State().SetMode(kGravityOver);
  // Setting the mode by hand does not wake the room's script; queuing its state does, and it then
  // runs the ending again. This game counts as played too, which takes kPlayed to 2.
  program_.shell()->GetCurrentGameRoom()->GetScript()->QueueState(1, 0);
  ASSERT_TRUE(RunUntil([&] { return Display().GetFinalScoreDialog() != nullptr; }));
  EXPECT_EQ(GetLE32(Block() + GravityBlock::kPlayed), 2u);
  Display().GetFinalScoreDialog()->ButtonPressed(0);
  ASSERT_TRUE(RunUntil([&] { return Display().GetReplayDialog() != nullptr; }));
  Display().GetReplayDialog()->ButtonPressed(MJGravityReplayGameDialog::kLeave);
  program_.RunFrames(3);
  EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), 1000);
  EXPECT_EQ(gMahjong.gravityState, nullptr);
  // Stopped here and not left to the fixture, because reports raised during shutdown must be in
  // the list before it is compared.
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

// Takes one save between moves and one in the middle of a removal. Both must be equal byte for
// byte, so that a game restored from the second goes on before the interrupted move.
TEST_F(GravityInGamehall, SavesResumeAndDamagedOnesAreRefused) {
  SetAnimations(true);
  Enter();
  MJGravityRoom *room = dynamic_cast<MJGravityRoom *>(program_.shell()->GetCurrentGameRoom());
  ASSERT_EQ(room->GetSaveDataSize(), kGravitySaveSize);
  const MJGravityCell group = FirstGroup();
  ClickCell(group.x, group.y);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  program_.RunFrames(2); // the waiting step refreshes the saved copy
  std::array<uint8_t, kGravitySaveSize> midGame{};
  room->GetSaveData(midGame.data());
  const MJGravityState::Board position = State().GetBoard();
  const int score = State().GetScore();
  // During the next removal the save holds the position before it.
  const MJGravityCell next = FirstGroup();
  ClickCell(next.x, next.y);
  program_.RunFrames(2);
  ASSERT_EQ(State().GetMode(), kGravityRemove);
  std::array<uint8_t, kGravitySaveSize> during{};
  room->GetSaveData(during.data());
  for (int i = 0; i < kGravitySaveSize; ++i)
    EXPECT_EQ(during[i], midGame[i]) << "offset " << i;
  // Restores while the removal is still running. The game has to drop that removal, and the
  // position, score and undo of the save must be in place once it waits again.
  room->SetSaveData(during.data());
  EXPECT_FALSE(room->RefusedLastGravitySave());
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_EQ(State().GetBoard(), position);
  EXPECT_EQ(State().GetScore(), score);
  EXPECT_TRUE(State().CanUndo()) << "its undo is offered again";
  // Damaged saves change nothing.
  for (int offset : {2, 992, 982}) {
    // Each damage goes into a new copy of the good save, so a single wrong byte must be enough for
    // the refusal. The board check shows that nothing was taken over before the save was turned
    // down.
    std::array<uint8_t, kGravitySaveSize> bad = midGame;
    bad[offset] = 0x77;
    room->SetSaveData(bad.data());
    EXPECT_TRUE(room->RefusedLastGravitySave()) << offset;
    EXPECT_EQ(State().GetBoard(), position) << offset;
  }
}

TEST_F(GravityInGamehall, OptionsBeforeTheFirstMoveDealAgainAtOnce) {
  SetAnimations(false);
  SetOptions(3, false, 2);
  Enter();
  MJGravityRoom *room = dynamic_cast<MJGravityRoom *>(program_.shell()->GetCurrentGameRoom());
  EXPECT_TRUE(room->IsGameOver());
  // No dialog is needed for the answer: with a game that has no move yet the result is false even
  // for a null one.
  EXPECT_FALSE(room->SettingsNeedRestart(nullptr, 50)) << "nothing played yet";
  // The answer is scripted before the call because NewGame(false) asks its question while it runs.
  // NewGame(true) further down gets no answer scripted.
  compat::ScriptMessageBoxAnswers({IDNO});
  const MJGravityState::Board dealt = State().GetBoard();
  room->NewGame(false);
  EXPECT_EQ(State().GetBoard(), dealt) << "No keeps the game";
  compat::ScriptMessageBoxAnswers({IDYES});
  room->NewGame(false);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_NE(State().GetBoard(), dealt);
  // Options out of range from the player file are used clamped.
  SetOptions(9, false, 0);
  room->NewGame(true);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_STREQ(Display().GetMinimumText(), "Minimum group: 2 tiles");
  int highest = 0;
  for (uint16_t c : State().GetBoard())
    highest = std::max<int>(highest, c);
  EXPECT_EQ(highest, 5);
}

namespace {
// The sound numbers played, from the shell's sound log.
std::vector<int> SoundsPlayed(const std::vector<std::string> &lines) {
  std::vector<int> sounds;
  for (const std::string &line : lines)
    if (size_t at = line.find("PlaySound("); at != std::string::npos)
      if (size_t colon = line.find("): ", at); colon != std::string::npos)
        sounds.push_back(std::stoi(line.substr(colon + 3)));
  return sounds;
}
} // namespace

// The click takes the block of four 1s at rows 6 and 7. The stack 2, 1, 3 falls two rows onto the
// lower 3, column 1 is empty and the 2 moves in from column 2, which leaves 5 tiles. The two 3s
// now touch, so a move remains and the game goes back to waiting.
TEST_F(GravityInGamehall, WithoutAnimationsARemovalStepsATickWithoutFallSounds) {
  struct Case {
    bool animated;
    std::vector<int> sounds;
  };
  const Case cases[] = {{false, {3110}}, {true, {3110, 3106, 3104}}};
  for (const Case &c : cases) {
    SetAnimations(c.animated);
    SetOptions(3, false, 2);
    Enter();
    // A stack of three over a two-row hole, and a column to close up.
    Draw({"2..", "1..", "3..", "11.", "11.", "3.2"});
    State().SetMode(kGravityWait);
    gFramework.logSoundNumbers = true;
    // Remembers the length of the log so that only lines written from the click on are searched,
    // not those of the entry or of the first pass.
    const size_t before = program_.DebugLines().size();
    ClickCell(0, 6);
    // Begins at 5 for the frames run before the picture; the condition below adds one each time it
    // is tested, so the count covers the whole wait.
    int frames = 5;
    program_.RunFrames(5);
    Snap(c.animated ? "gravity-removing-animated" : "gravity-removing-unanimated");
    ASSERT_TRUE(RunUntil([&] { return ++frames, Waiting(); })) << c.animated;
    gFramework.logSoundNumbers = false;
    const std::vector<std::string> lines = program_.DebugLines();
    EXPECT_EQ(SoundsPlayed({lines.begin() + static_cast<long>(before), lines.end()}), c.sounds) << c.animated;
    EXPECT_EQ(State().GetNumTilesOnBoard(), 5);
    EXPECT_EQ(State().GetTileColorFromBoard(1, 8), 2) << "the emptied column closed up";
    if (!c.animated) {
      EXPECT_LT(frames, 30) << "a step a tick";
    }
    program_.shell()->NewRoom(1000);
    program_.RunFrames(2);
  }
}

// The two 1s are the whole board, so the click leads straight to the end and the test waits for
// the dialog, not for the waiting mode.
TEST_F(GravityInGamehall, AClearedBoardEndsWithTheWinnersTitle) {
  SetAnimations(false);
  SetOptions(3, false, 2);
  Enter();
  Draw({"1", "1"});
  State().SetMode(kGravityWait);
  ClickCell(0, 8);
  ASSERT_TRUE(RunUntil([&] { return Display().GetFinalScoreDialog() != nullptr; }));
  EXPECT_STREQ(Display().GetFinalScoreDialog()->GetTitleText(), "You cleared the board!");
  EXPECT_EQ(State().GetNumTilesOnBoard(), 0);
  EXPECT_EQ(GetLE32(Block() + GravityBlock::kCleared), 1u);
  EXPECT_EQ(GetLE32(Block() + GravityBlock::kTilesLeft), 0u);
}

TEST_F(GravityInGamehall, TheOptionsPageStoresItsChoicesAndAsksOnlyAfterAMove) {
  SetAnimations(false);
  SetOptions(4, false, 2);
  Enter();
  MJGravityRoom *room = dynamic_cast<MJGravityRoom *>(program_.shell()->GetCurrentGameRoom());
  const int first = SettingsDialog::kFirstGameId;
  // The page as the room builds it in the settings dialog, set to a choice; the dialog's
  // own OK (seats and the player file) is the shell's and is tested there.
  auto page = [&](int colors, bool moveable, int minimum) {
    room->OpenSettingsDialog(3);
    program_.RunFrames(1);
    EXPECT_EQ(gSettingsDialog->GetRadioButtonGroup(MJGravityRoom::kColorsGroup)->GetSelectedIndex(),
              MJGravityState::GetNumColors() - 3);
    gSettingsDialog->GetRadioButtonGroup(MJGravityRoom::kColorsGroup)
        ->SelectById(first + MJGravityRoom::kColorsFirst + colors - 3);
    gSettingsDialog->GetRadioButtonGroup(MJGravityRoom::kMinimumGroup)
        ->SelectById(first + MJGravityRoom::kMinimumFirst + minimum - 2);
    vokCheckBox *box = gSettingsDialog->GetCheckBox(first + MJGravityRoom::kMoveable);
    // Toggle only flips the box, so it is pressed just when the present state differs from the
    // wanted one.
    if (box->IsChecked() != moveable)
      box->Toggle();
    return gSettingsDialog;
  };
  // Closes with Cancel even after ApplySettings, which has stored the choices by then.
  auto close = [&] {
    gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
    program_.RunFrames(2);
  };
  // Before the first move: no question, stored and dealt again at once.
  SettingsDialog *dialog = page(5, true, 3);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(room->SettingsNeedRestart(dialog, first));
  room->ApplySettings(dialog, first);
  close();
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  EXPECT_EQ(GetLE16(Block() + GravityBlock::kNumColors), 5);
  EXPECT_EQ(Block()[GravityBlock::kMoveable], 1);
  EXPECT_EQ(GetLE16(Block() + GravityBlock::kMinimum), 3);
  int highest = 0;
  for (uint16_t c : State().GetBoard())
    highest = std::max<int>(highest, c);
  EXPECT_EQ(highest, 5) << "dealt again with five colours";
  EXPECT_STREQ(Display().GetMinimumText(), "Minimum group: 3 tiles");
  // After a move: unchanged options need no restart, a change does.
  const MJGravityCell group = FirstGroup();
  ClickCell(group.x, group.y);
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  const MJGravityState::Board played = State().GetBoard();
  // The same choices after a move: no restart is asked for, and applying them must leave the board
  // in play alone.
  dialog = page(5, true, 3);
  EXPECT_FALSE(room->SettingsNeedRestart(dialog, first));
  room->ApplySettings(dialog, first);
  EXPECT_EQ(State().GetBoard(), played) << "nothing changed, nothing dealt";
  close();
  dialog = page(3, true, 3);
  EXPECT_TRUE(room->SettingsNeedRestart(dialog, first));
  close();
}

namespace {
// Where each shown tile actor stands, as one comparable list.
std::vector<std::array<int, 3>> ShownTiles() {
  std::vector<std::array<int, 3>> shown;
  for (int n = 0; n < MJGravityDisplay::kTiles; ++n)
    if (const MJGravityTile *tile = Display().GetTile(n); tile && tile->IsShown())
      shown.push_back({tile->GetX(), tile->GetY(), tile->GetColor()});
  return shown;
}
} // namespace

// With animations off a removal changes the board's state a step a tick, but the screen
// keeps the old board until the removal ends and then jumps once to the new one.
TEST_F(GravityInGamehall, WithoutAnimationsTheBoardJumpsOnce) {
  SetAnimations(false);
  SetOptions(4, false, 2);
  Enter();
  // The pair of 3s goes; the 2 and the 1 above it fall two rows.
  Draw({"1.", "2.", "33", "44", "41"});
  State().SetMode(kGravityWait);
  // Begins with the old board and grows only when the screen differs from the last entry. A
  // half-fallen board shown for a single frame would make a third entry and fail the test.
  std::vector<std::vector<std::array<int, 3>>> layouts = {ShownTiles()};
  ClickCell(0, 6);
  ASSERT_EQ(State().GetMode(), kGravityRemove);
  for (int frame = 0; frame < 200 && !Waiting(); ++frame) {
    program_.RunFrames(1);
    if (ShownTiles() != layouts.back())
      layouts.push_back(ShownTiles());
  }
  ASSERT_TRUE(Waiting());
  EXPECT_EQ(State().GetNumTilesOnBoard(), 6);
  EXPECT_EQ(layouts.size(), 2u) << "the old board, then the new one";
}

// The minimum-tiles text stands in the middle of its 240 x 24 box at (169, 2), both ways.
TEST_F(GravityInGamehall, TheMinimumTilesTextIsCentredBothWays) {
  Enter();
  ASSERT_NE(std::string(Display().GetMinimumText()), "");
  // Copies the box's pixels row by row, 240 to a row, after a redraw, so that showing or hiding
  // the text has an effect on them.
  const auto capture = [] {
    gApplication->GetWindow()->RedrawAll();
    const FrameBuffer &fb = *gApplication->GetWindow()->GetFrameBuffer();
    std::vector<uint32_t> box;
    for (int y = 2; y < 26; ++y)
      for (int x = 169; x < 409; ++x)
        box.push_back(fb.GetPixel(x, y));
    return box;
  };
  const std::vector<uint32_t> with = capture();
  // With the line hidden the same box holds only the background, so the pixels that differ are the
  // text's own, whatever lies behind it.
  Display().GetMinimumLine()->Hide();
  const std::vector<uint32_t> without = capture();
  Display().GetMinimumLine()->Show();
  // The limits begin reversed, so without a single differing pixel bottom stays at -1, below top
  // at 24, and the assertion fails instead of measuring nothing.
  int top = 24, bottom = -1, left = 240, right = -1;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 240; ++x)
      if (with[y * 240 + x] != without[y * 240 + x]) {
        top = std::min(top, y), bottom = std::max(bottom, y);
        left = std::min(left, x), right = std::max(right, x);
      }
  ASSERT_GE(bottom, top) << "the text's ink in its box";
  // Compares the free rows above and below: ink in rows 5 to 17 leaves 5 above and 23 - 17 = 6
  // below, a difference of 1. Up to 3 is accepted, and the columns are measured the same way.
  EXPECT_LE(std::abs(top - (23 - bottom)), 3) << "rows " << top << ".." << bottom;
  EXPECT_LE(std::abs(left - (239 - right)), 3) << "columns " << left << ".." << right;
}
