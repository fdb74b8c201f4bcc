// Var Urar Ezuze in Gamehall headless with the data set: the selection dialog, the layout
// chooser with its preview, play by clicks, hints and undo to the score and end dialogs,
// both tile sets and face-down play, saves resumed and damaged ones refused, automatic play
// on every provided layout, and the timed challenge of two people. Pictures go to
// build/test-pictures/mahjong-*.png.
#include "mahjong/LoadLayoutDialog.h"
#include "mahjong/MJMahjongDisplay.h"
#include "mahjong/MJMahjongGame.h"
#include "mahjong/MJMahjongPlayerDisplay.h"
#include "mahjong/MJMahjongReplayDialog.h"
#include "mahjong/MJMahjongRoomInterface.h"
#include "mahjong/MJMahjongScoreDialog.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/MahjongSelectionDialog.h"
#include "mahjong/MahjongSettingsHelpText.h"
#include "mahjong/MahjongTileDisplay.h"
#include "mahjong/rules/MahjongLayoutStore.h"
#include "mahjong/rules/MahjongRules.h"
#include "mahjong/rules/MahjongTilesSettings.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/Board/boardshell/page_checks.h"
#include "voklib/voklistbox.h"
#include "voklib/voklistboxtext.h"
#include "voklib/voktext.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <cstring>
#include <string>
#include <vector>

namespace {
// The one number serves as room number, as key of the room interface and settings block, and as
// index into playersWanted.
const int kGameId = 10;

// The window that injected clicks and mouse moves are sent to. The cast holds because the
// application's window is the WinOS one here.
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// Dereferences without a null check, so a test may call it only once the room has made its state;
// the helpers wait for the chooser before they do.
MJMahjongState &State() { return *gMahjong.classicState; }

// A test starts on the main screen, picks a button with Choose, confirms the layout chooser and
// then plays by clicks, with RunUntil driving frames until the state or a dialog is as wanted. The
// tests read progress from the game phase: 1 is set to have a board dealt, 2 waits for a player's
// move, 4 lies between a removal and the end tests, and 5 or more means the game is over.
class MahjongInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
    ToMainScreen();
  }

  void ToMainScreen() {
    program_.shell()->NewRoom(1000);
    program_.RunFrames(3);
  }

  // Decodes a copy from the player's block; a change to it has no effect until SetSettings writes
  // it back.
  MahjongTilesSettings Settings() { return ReadMahjongSettings(program_.shell()->GetMainPlayerGameSettings(kGameId)); }
  void SetSettings(const MahjongTilesSettings &s) {
    WriteMahjongSettings(s, program_.shell()->GetMainPlayerGameSettings(kGameId));
  }
  void SetAnimations(bool on) { program_.shell()->GetMainPlayer()->GetSettings()->animationsOn = on; }

  // The coordinates are the window's. At least one frame has to run afterwards for the program to
  // act on the click.
  void Click(int x, int y, int frames = 1) {
    InjectClick(Handle(), x, y);
    program_.RunFrames(frames);
  }

  // Null while the dialog is closed, which the tests use to see that it has gone.
  MahjongSelectionDialog *Selection() {
    auto *d = dynamic_cast<MJMahjongRoomInterface *>(program_.shell()->GetRoomInterface(kGameId));
    return d ? d->GetSelectionDialog() : nullptr;
  }

  // The main screen's choice of Var Urar Ezuze, then a button of the selection dialog.
  void Choose(int button) {
    program_.shell()->GoToRoom(kGameId);
    program_.RunFrames(2);
    // A failed ASSERT in a helper leaves only the helper, so the test itself goes on to its own
    // next check.
    ASSERT_NE(Selection(), nullptr);
    // Indexed by button number from 1, the leading 0 being a filler. The dialog's corner is (70,
    // 91), so button 1 is clicked at (320, 171) and button 4 at (320, 339).
    const int ys[] = {0, 80, 132, 184, 248};
    Click(70 + 250, 91 + ys[button], 3);
  }

  // Null before the room has its game and again once the confirmed chooser is disposed, so ask
  // anew instead of keeping the pointer over an OK.
  LoadLayoutDialog *Chooser() { return gMahjong.classicGame ? gMahjong.classicGame->GetLoadDialog() : nullptr; }

  // Tests the condition before each frame and once more after the last, so a condition that
  // already holds runs no frame at all, and one that comes true in the final frame still counts.
  bool RunUntil(const std::function<bool()> &done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done())
        return true;
      program_.RunFrames(1);
    }
    return done();
  }

  // One player from the main screen to a dealt game on the named layout.
  void StartSolo(const char *layout = nullptr) {
    Choose(1);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kGameId);
    ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); }));
    if (layout) {
      // Without a name the chooser keeps the layout stored in the player's settings.
      ASSERT_TRUE(Chooser()->SelectByName(layout));
    }
    ClickChooserOk();
    ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() == 2; }));
  }

  void ClickChooserOk() {
    LoadLayoutDialog *c = Chooser();
    // (374, 352) leads from the dialog's corner to the OK button, and (40, 12) from there to a
    // point well inside it.
    Click(c->GetLeft() + 374 + 40, c->GetTop() + 352 + 12, 2);
  }

  void ClickTile(int tile) {
    // Takes the place from the tile's actor, so the display must be up to date with the state:
    // after writing tile states directly, call Refresh first. The point is 22 across and 21 down
    // from the actor's corner.
    MahjongTileDisplay *actor = gMahjong.classicDisplay->GetTileActor(tile);
    Click(actor->GetX() + 6 + 16, actor->GetY() + 21);
  }

  // The first pair of free matching tiles, or {-1, -1}.
  std::pair<int, int> FreePair() {
    // Searches in rising tile order, so the first number is the smaller and the same board gives
    // the same pair again. Callers check the first number for -1 before they click.
    for (int i = 0; i < MAHJONG_MAXTILES; ++i)
      for (int j = i + 1; j < MAHJONG_MAXTILES; ++j)
        if (MahjongRules::IsTileFree(State(), i) && MahjongRules::IsTileFree(State(), j) &&
            MahjongRules::IsMatch(State(), i, j))
          return {i, j};
    return {-1, -1};
  }

  void WaitForPlayer() {
    // The phases from 5 up are accepted too, because after the last possible pair the game ends
    // and does not come back to 2. If the phase is already 2 this returns at once without a frame.
    ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() == 2 || State().GetGamePhase() >= 5; }));
  }

  void Snap(const char *name) {
    // Redraws the whole window first, so the picture does not depend on what the last frame
    // happened to repaint.
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  GamehallSandbox program_;
};
} // namespace

TEST_F(MahjongInGamehall, SelectionDialogAndLayoutChooser) {
  // The second round opens the dialog anew after a cancel, to show that its buttons are made
  // afresh and not added to the old ones.
  for (int round = 0; round < 2; ++round) {
    program_.shell()->GoToRoom(kGameId);
    program_.RunFrames(2);
    ASSERT_NE(Selection(), nullptr);
    for (int id = 1; id <= 4; ++id)
      EXPECT_NE(Selection()->GetButton(id), nullptr);
    EXPECT_EQ(Selection()->GetButton(5), nullptr) << "no button is added twice";
    if (round == 0)
      Snap("mahjong-selection");
    // The same point that Choose would use for button 4.
    Click(320, 91 + 248, 3); // cancel
    EXPECT_EQ(Selection(), nullptr);
    EXPECT_NE(program_.shell()->GetCurrentRoomNum(), kGameId);
  }
  Choose(1);
  ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); }));
  LoadLayoutListBox *list = Chooser()->GetList();
  ASSERT_EQ(list->GetItemCount(), 30) << "every provided layout is listed";
  EXPECT_STREQ(Chooser()->GetSelectedName(), "Classic");
  EXPECT_STREQ(list->GetItem(0)->GetText(), "Apple") << "sorted by name";
  const vokText *label = Chooser()->GetText(3);
  ASSERT_NE(label, nullptr);
  // The two checks hold the label between the list's top and its first row, with up to 2 pixels of
  // overlap allowed.
  EXPECT_GE(label->GetTop(), list->GetTop()) << "the label stands in the list's band above its rows";
  EXPECT_LE(label->GetTop() + label->GetHeight(), list->GetRow(0)->GetTop() + 2);
  // State 0 means the tile is on the board. The chooser previews in the live game state, so the
  // tiles can be counted there before anything is dealt.
  int shown = 0;
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    shown += State().GetTileState(i) == 0;
  EXPECT_EQ(shown, 144) << "the classic preview";
  Snap("mahjong-chooser-classic");
  ASSERT_TRUE(Chooser()->SelectByName("Bridge"));
  EXPECT_STREQ(Chooser()->GetCaption(), "Bridge");
  Snap("mahjong-chooser-bridge");
  ClickChooserOk();
  ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() == 2; }));
  // OK stores the name with the player, which is where the next chooser takes its selection from.
  EXPECT_STREQ(Settings().layoutName, "Bridge");
  EXPECT_EQ(Chooser(), nullptr) << "the hidden chooser is disposed";
  Snap("mahjong-board-bridge");
}

TEST_F(MahjongInGamehall, CancellingTheChooserOnEntryLeaves) {
  Choose(1);
  ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); }));
  LoadLayoutDialog *c = Chooser();
  // Cancel stands 90 to the right of OK, at 464 instead of 374, on the same height.
  Click(c->GetLeft() + 464 + 40, c->GetTop() + 352 + 12, 4);
  EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), 1000);
}

TEST_F(MahjongInGamehall, PlayByClicksHintsAndUndoToTheEndDialog) {
  StartSolo();
  Snap("mahjong-board-classic-chinese");
  // A tile between two neighbours does nothing when clicked.
  int blocked = -1;
  // Looks for a tile with nothing on top that still is not free, so it is its neighbours that
  // block it; the second loop condition stops at the first one found.
  for (int i = 0; i < MAHJONG_MAXTILES && blocked < 0; ++i)
    if (!MahjongRules::IsTileCovered(State(), i) && !MahjongRules::IsTileFree(State(), i))
      blocked = i;
  ASSERT_GE(blocked, 0);
  ClickTile(blocked);
  // -1 is the empty selection: the click was ignored and did not start a pair.
  EXPECT_EQ(State().GetSelection(0), -1) << "tile " << blocked;
  // The first click only selects. The second completes the pair, and its removal takes frames, so
  // the count is read after the wait.
  for (int n = 1; n <= 4; ++n) {
    auto [a, b] = FreePair();
    ASSERT_GE(a, 0);
    ClickTile(a);
    EXPECT_EQ(State().GetSelection(0), a);
    ClickTile(b);
    WaitForPlayer();
    EXPECT_EQ(State().GetPairsRemoved(), n);
    // A removed tile's state is no longer 0.
    EXPECT_NE(State().GetTileState(a), 0);
  }
  EXPECT_FALSE(program_.shell()->GetCurrentGameRoom()->IsGameOver());
  // Undo puts the last pair back.
  gMahjong.room->HandleMenuCommand(3005004, 3005001);
  EXPECT_EQ(State().GetPairsRemoved(), 3);
  // Hints and Enter until the game ends.
  SetAnimations(false);
  // The first command hints, which selects a pair, and the second takes it. The frame must run
  // before the wait, since the phase may still be 2 right after the command and WaitForPlayer
  // would return too early. The loop ends when the game reaches its end phases.
  while (State().GetGamePhase() == 2) {
    gMahjong.room->HandleMenuCommand(3005002, 3005001);
    gMahjong.room->HandleMenuCommand(3005003, 3005001);
    program_.RunFrames(1);
    WaitForPlayer();
  }
  ASSERT_TRUE(RunUntil([&] { return gMahjong.classicGame->GetScoreDialog() != nullptr; }));
  EXPECT_STREQ(gMahjong.classicGame->GetScoreDialog()->GetTitleText(), "Final Score");
  Snap("mahjong-score");
  MJMahjongScoreDialog *score = gMahjong.classicGame->GetScoreDialog();
  Click(score->GetLeft() + 138 + 42, score->GetTop() + 181 + 12, 3);
  ASSERT_TRUE(RunUntil([&] { return gMahjong.classicGame->GetReplayDialog() != nullptr; }));
  Snap("mahjong-play-again");
  // Read while the replay dialog is still open: the game is recorded when the dialog is answered,
  // which makes the count rise by one below.
  const uint32_t played = Settings().soloPlayed;
  MJMahjongReplayDialog *again = gMahjong.classicGame->GetReplayDialog();
  EXPECT_EQ(again->GetChoice(), MJMahjongReplayDialog::kNewDeal);
  // Kept now because the answer deals a new board, after which the state no longer tells how this
  // game ended.
  const bool won = State().IsWon();
  Click(again->GetLeft() + 80 + 42, again->GetTop() + 225 + 12, 2);
  EXPECT_EQ(Settings().soloPlayed, played + 1) << "the game is recorded";
  // A first game leaves a streak of one either way: 1 for a win, -1 for a loss.
  EXPECT_EQ(Settings().soloStreak, won ? 1 : -1);
  WaitForPlayer();
  EXPECT_EQ(State().GetPairsRemoved(), 0) << "a new deal";
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

TEST_F(MahjongInGamehall, TileSetsAndFaceDown) {
  MahjongTilesSettings s = Settings();
  // Set before the game starts, so the board is built with this tile set from its first picture.
  s.tileSet = 1;
  SetSettings(s);
  StartSolo("Pyramid");
  Snap("mahjong-board-pyramid-egyptian");
  // Read again because the chooser has stored "Pyramid" in the meantime; writing back the older
  // copy would undo that.
  s = Settings();
  s.tileSet = 0;
  s.faceDown = 1;
  SetSettings(s);
  // The block was changed behind the display's back, so it has to be told to take the new options
  // up.
  gMahjong.classicDisplay->Refresh();
  Snap("mahjong-board-pyramid-face-down");
  auto [a, b] = FreePair();
  ASSERT_GE(a, 0);
  MahjongTileDisplay *actor = gMahjong.classicDisplay->GetTileActor(a);
  EXPECT_EQ(actor->GetView(), 2044) << "face down";
  // A bare move without a click: the tile is turned up by hovering and not by being selected.
  compat::InjectMouseMove(Handle(), actor->GetX() + 22, actor->GetY() + 21);
  program_.RunFrames(1);
  EXPECT_EQ(actor->GetView(), 2061) << "the hovered tile shows its face";
  EXPECT_EQ(gMahjong.classicDisplay->GetHoveredTile(), a);
  // A point near the window's lower right corner, away from the tile.
  compat::InjectMouseMove(Handle(), 620, 470);
  program_.RunFrames(1);
  EXPECT_EQ(actor->GetView(), 2044) << "and turns back when the pointer leaves";
}

TEST_F(MahjongInGamehall, SavesResumeAndDamagedOnesAreRefused) {
  StartSolo();
  for (int n = 0; n < 3; ++n) {
    auto [a, b] = FreePair();
    ClickTile(a);
    ClickTile(b);
    WaitForPlayer();
  }
  Room *room = program_.shell()->GetCurrentGameRoom();
  // Fixes the size of the save record; the buffers here rely on it.
  ASSERT_EQ(room->GetSaveDataSize(), 1768);
  std::vector<uint8_t> blob(1768);
  room->GetSaveData(blob.data());
  // A value of its own, not a reference, to compare with after the live tiles have been replaced
  // by another deal.
  const auto tiles = State().GetTiles();
  // Another game, then the saved one back.
  gMahjong.room->NewGame(true);
  ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); }));
  ClickChooserOk();
  WaitForPlayer();
  // No frame runs between this and the checks: the restored tiles and count must be in place when
  // the call returns.
  room->SetSaveData(blob.data());
  EXPECT_FALSE(gMahjong.room->RefusedLastSave());
  EXPECT_EQ(State().GetTiles(), tiles);
  EXPECT_EQ(State().GetPairsRemoved(), 3);
  WaitForPlayer();
  auto [a, b] = FreePair();
  ClickTile(a);
  ClickTile(b);
  WaitForPlayer();
  EXPECT_EQ(State().GetPairsRemoved(), 4) << "play goes on";
  // A damaged blob changes nothing.
  std::vector<uint8_t> bad = blob;
  // One byte is altered and the rest is the blob that was accepted above, so the refusal is due to
  // this value. The save has to be checked before it is applied, or the tiles would no longer
  // equal the present ones.
  bad[288] = 99;
  const auto now = State().GetTiles();
  room->SetSaveData(bad.data());
  EXPECT_TRUE(gMahjong.room->RefusedLastSave());
  EXPECT_EQ(State().GetTiles(), now);
}

// Every third provided layout a test, from the first, second or third: each stays within
// its time limit under the sanitizers.
class MahjongLayoutsInGamehall : public MahjongInGamehall, public testing::WithParamInterface<int> {};

TEST_P(MahjongLayoutsInGamehall, AutomaticPlayOnEveryProvidedLayout) {
  // SetUp has already started a program without the setting, so it is stopped and started again
  // after the write, and the player signs in once more.
  program_.WriteSetting("TileAutoPlay", "1");
  program_.Stop();
  program_.Start();
  program_.SignInMainPlayer("Ada");
  ToMainScreen();
  SetAnimations(false);
  Choose(1);
  ASSERT_TRUE(gMahjong.autoPlay);
  ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); }));
  // The names are copied into strings because the chooser and its list are gone after OK, while
  // the loop below still needs them.
  std::vector<std::string> names;
  // Parameter 0 takes the rows 0, 3 up to 27, parameter 1 starts at row 1 and parameter 2 at row
  // 2. Together they cover the 30 layouts without a repeat.
  for (int i = GetParam(); i < Chooser()->GetList()->GetItemCount(); i += 3)
    names.push_back(Chooser()->GetList()->GetItem(i)->GetText());
  ASSERT_FALSE(names.empty());
  ClickChooserOk();
  for (const std::string &name : names) {
    // Deals the next layout without the chooser: name the layout, set the phase back to 1, then
    // wake the script so that it acts on that phase.
    State().SetLayoutName(name.c_str());
    State().SetGamePhase(1);
    gMahjong.room->WakeScript(0);
    program_.RunFrames(2);
    const int dealt = State().CountTilesInLayout();
    EXPECT_GT(dealt, 0) << name;
    // Counts the debug lines that mark a finished automatic game. They pile up over the layouts,
    // so the end of this game shows as a rise over the count before it and not as a fixed number.
    const auto lines = [&] {
      const auto all = program_.DebugLines();
      return std::count_if(all.begin(), all.end(),
                           [](const std::string &l) { return l.find("AutoPlay starting over") != std::string::npos; });
    };
    const auto before = lines();
    ASSERT_TRUE(RunUntil([&] { return lines() > before; }, 5000)) << name;
    EXPECT_EQ(gMahjong.classicGame->GetScoreDialog(), nullptr) << "no dialog in automatic play";
  }
}

// The values are the starting rows and must match the step of 3 in the test: 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(EveryThird, MahjongLayoutsInGamehall, testing::Values(0, 1, 2));

TEST_F(MahjongInGamehall, TimedChallengeOfTwoPeople) {
  // Must come before the choice of the challenge, which is refused while only one person is
  // seated.
  SeatPerson(*program_.shell()->GetSeatPlayer(1), 1, "Bea");
  MahjongTilesSettings s = Settings();
  // Short turns, so that both players can run out of time within the 4000 frames allowed below.
  s.turnSeconds = 15;
  SetSettings(s);
  compat::ScriptMessageBoxAnswers({});
  Choose(2);
  ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kGameId);
  ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); }));
  ClickChooserOk();
  ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() == 2; }));
  // The timer option was left alone and its default is off: a challenge is timed all the same. It
  // also does not count as fresh, even before the first move.
  EXPECT_TRUE(State().UseTimer());
  EXPECT_FALSE(State().IsFresh());
  MJMahjongPlayerDisplay *panels[2] = {gMahjong.classicDisplay->GetPanel(0), gMahjong.classicDisplay->GetPanel(1)};
  EXPECT_TRUE(panels[0]->IsShown() && panels[1]->IsShown());
  // Only the clock of the player to move runs.
  EXPECT_FALSE(panels[0]->IsClockStopped());
  EXPECT_TRUE(panels[1]->IsClockStopped());
  // Player one takes a pair, then player two moves.
  auto [a, b] = FreePair();
  ClickTile(a);
  ClickTile(b);
  WaitForPlayer();
  // Taking a pair passes the turn on and credits the player who took it.
  EXPECT_EQ(State().GetCurrentPlayer(), 1);
  EXPECT_EQ(State().Player(0).pairs, 1);
  program_.RunFrames(120);
  Snap("mahjong-challenge");
  // Enter and M do nothing with two players.
  const int selected = State().GetSelection(0);
  gMahjong.room->HandleMenuCommand(3005002, 3005001);
  // Both let their turns run out: the game ends with pairs on the board.
  ASSERT_TRUE(RunUntil([&] { return gMahjong.classicGame->GetScoreDialog() != nullptr; }, 4000));
  EXPECT_EQ(selected, -1);
  // Tiles remain, so it was the clocks that ended the game and not a cleared board.
  EXPECT_GT(State().CountTilesRemaining(), 0);
  // Ada has one pair against none and wins as player 0.
  EXPECT_EQ(State().GetWinner(), 0);
  EXPECT_STREQ(gMahjong.classicGame->GetScoreDialog()->GetTitleText(), "Ada wins!");
  Snap("mahjong-challenge-score");
  MJMahjongScoreDialog *score = gMahjong.classicGame->GetScoreDialog();
  Click(score->GetLeft() + 138 + 42, score->GetTop() + 181 + 12, 3);
  ASSERT_TRUE(RunUntil([&] { return gMahjong.classicGame->GetReplayDialog() != nullptr; }));
  MJMahjongReplayDialog *again = gMahjong.classicGame->GetReplayDialog();
  // The leave button stands at 170, where the new deal is at 80 in the same row. The answer to
  // this dialog is also what records the challenge.
  Click(again->GetLeft() + 170 + 42, again->GetTop() + 225 + 12, 3); // leave
  EXPECT_EQ(Settings().challengePlayed, 1u);
  EXPECT_EQ(Settings().challengeWins, 1u);
}

TEST_F(MahjongInGamehall, DescriptorBlockStartsAndStreakWords) {
  auto *d = dynamic_cast<MJMahjongRoomInterface *>(program_.shell()->GetRoomInterface(kGameId));
  ASSERT_NE(d, nullptr);
  uint8_t block[64];
  // Fills the block with a value the defaults do not use, so a field that SetDefaultSettings
  // forgot would show up in the checks below.
  std::memset(block, 0x5A, sizeof block);
  ASSERT_TRUE(d->SetDefaultSettings(block));
  MahjongTilesSettings s = ReadMahjongSettings(block);
  EXPECT_EQ(s.startChoice, 1u);
  EXPECT_EQ(s.useTimer, 0);
  EXPECT_EQ(s.turnSeconds, 30);
  EXPECT_EQ(s.faceDown, 0);
  EXPECT_STREQ(s.layoutName, "Classic");
  EXPECT_EQ(s.tileSet, 0u);
  // Taken after the defaults and before the clearing, so the comparisons show what ClearStatistics
  // alone changes.
  std::vector<uint8_t> before(block, block + 64);
  ASSERT_TRUE(d->ClearStatistics(block));
  // Clearing starts at offset 28 but has to step over the four bytes from 36 to 39.
  EXPECT_EQ(std::vector<uint8_t>(block + 36, block + 40), std::vector<uint8_t>(before.begin() + 36, before.begin() + 40))
      << "offset 36 is left";
  EXPECT_EQ(std::vector<uint8_t>(block, block + 28), std::vector<uint8_t>(before.begin(), before.begin() + 28))
      << "the options are left";
  EXPECT_EQ(ReadMahjongSettings(block).soloPlayed, 0u);
  // Both calls report a missing block by returning false.
  EXPECT_FALSE(d->SetDefaultSettings(nullptr));
  EXPECT_FALSE(d->ClearStatistics(nullptr));

  const struct {
    int option, players;
  } counts[] = {{1, 1}, {2, 2}};
  for (const auto &c : counts) {
    PlayerCounts pc{};
    ASSERT_TRUE(d->GetPlayerCounts(&pc, c.option));
    EXPECT_EQ(pc.minHumans, c.players);
    EXPECT_EQ(pc.maxHumans, c.players);
    EXPECT_EQ(pc.maxComputers, 0);
    // Remembers the option for this start. Asking with -1 then gives the counts of that option:
    // after option 2 the answer is two people.
    d->PrepareStart(kGameId, c.option);
    ASSERT_TRUE(d->GetPlayerCounts(&pc, -1));
    EXPECT_EQ(pc.maxHumans, c.players) << "a main-screen start follows the last choice";
    // Even after option 2 the stored choice stays 1: the preparation must not write to the
    // player's settings.
    EXPECT_EQ(Settings().startChoice, 1u);
  }

  const struct {
    int streak;
    const char *key;
  } words[] = {{1, "SID_MAHJONG_WIN_STREAK"}, {0, "SID_MAHJONG_WINS_STREAK"}, {5, "SID_MAHJONG_WINS_STREAK"},
               {-1, "SID_MAHJONG_LOSS_STREAK"}, {-4, "SID_MAHJONG_LOSSES_STREAK"}};
  for (const auto &w : words)
    EXPECT_STREQ(MahjongStreakWordKey(w.streak), w.key) << w.streak;
}

TEST_F(MahjongInGamehall, ClearingTheBoardWithoutHelpStartsTheWinAnimation) {
  StartSolo();
  // Every tile but one free pair is taken off, as if removed pair by pair.
  auto [a, b] = FreePair();
  ASSERT_GE(a, 0);
  // Each removal gets its own number, which both tiles carry as their state. The two need not
  // match, as the states are written without going through the rules.
  int removal = 0;
  std::vector<int> others;
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    if (i != a && i != b)
      others.push_back(i);
  // Takes the other tiles two at a time: 142 of them on the full board give 71 removals. The bound
  // k + 1 keeps the second index inside the list.
  for (size_t k = 0; k + 1 < others.size(); k += 2) {
    ++removal;
    State().SetTileState(others[k], removal);
    State().SetTileState(others[k + 1], removal);
  }
  // The count has to agree with the highest removal number written, as it would after real play.
  State().SetPairsRemoved(removal);
  // The states were written directly, so the display must catch up before the clicks: removed
  // tiles might otherwise still lie over the pair.
  gMahjong.classicDisplay->Refresh();
  ClickTile(a);
  ClickTile(b);
  // The short limit also tells that the animation comes soon after the last pair, ahead of the
  // score dialog.
  ASSERT_TRUE(RunUntil([&] { return gMahjong.room->GetWinAnimation() != nullptr; }, 200));
  Snap("mahjong-win");
  ASSERT_TRUE(RunUntil([&] { return gMahjong.classicGame->GetScoreDialog() != nullptr; }, 4000))
      << "the animation's end brings the score";
  EXPECT_TRUE(State().IsWon());
}

// Automatic play asks for a hint before each pair it takes, so a board it clears ends with the
// board-cleared sound and the next game is dealt without a dialog. The end tests themselves
// do not look at automatic play: a game saved while the person's last pair was being taken
// (no hint, no reshuffle) and restored under automatic play earns the win animation.
TEST_F(MahjongInGamehall, UnderAutomaticPlayOnlyABoardClearedWithoutHelpStartsTheWinAnimation) {
  StartSolo();
  Room *room = program_.shell()->GetCurrentGameRoom();
  // Counts over the whole run of the program, so the first automatic restart makes it 1 and the
  // second 2.
  const auto dealtAgain = [&] {
    const auto all = program_.DebugLines();
    return std::count_if(all.begin(), all.end(),
                         [](const std::string &l) { return l.find("AutoPlay starting over") != std::string::npos; });
  };
  // Strips the board down to one free pair as in the test above and returns that pair for the
  // caller to click or ignore.
  const auto leaveOnePair = [&] {
    auto [a, b] = FreePair();
    int removal = 0;
    std::vector<int> others;
    for (int i = 0; i < MAHJONG_MAXTILES; ++i)
      if (i != a && i != b)
        others.push_back(i);
    for (size_t k = 0; k + 1 < others.size(); k += 2) {
      ++removal;
      State().SetTileState(others[k], removal);
      State().SetTileState(others[k + 1], removal);
    }
    State().SetPairsRemoved(removal);
    gMahjong.classicDisplay->Refresh();
    return std::pair{a, b};
  };
  // The person takes the last pair; the save is made between the removal and the end tests.
  auto [a, b] = leaveOnePair();
  ASSERT_GE(a, 0);
  ClickTile(a);
  ClickTile(b);
  // The phase is tested at every frame, so the run stops right when the pair is off and before the
  // game has decided on its end.
  ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() == 4; }, 600));
  std::vector<uint8_t> lastPair(static_cast<size_t>(room->GetSaveDataSize()));
  room->GetSaveData(lastPair.data());
  // The win animation depends on this: a hint in the saved game would bring the plain ending
  // instead.
  ASSERT_EQ(State().GetHintsUsed(), 0);

  // The flag as the room reads it from "TileAutoPlay".
  gMahjong.autoPlay = true;
  // The save returns the game to phase 4, so the end tests run again, now with automatic play on.
  room->SetSaveData(lastPair.data());
  // Stops at either ending, so a wrong one fails the next check at once and not by running out of
  // frames.
  ASSERT_TRUE(
      RunUntil([&] { return gMahjong.room->GetWinAnimation() != nullptr || State().GetGamePhase() >= 5; }, 200));
  EXPECT_NE(gMahjong.room->GetWinAnimation(), nullptr);
  EXPECT_FALSE(program_.shell()->IsShellSoundPlaying(3008)) << "no board-cleared sound";
  ASSERT_TRUE(RunUntil([&] { return dealtAgain() == 1; }, 4000)) << "the animation's end brings the next game";
  EXPECT_EQ(gMahjong.classicGame->GetScoreDialog(), nullptr);

  // Automatic play takes the last pair itself, with a hint.
  room->StopWinAnimation(true); // the ended animation put away, so a new one would show
  // A hint in the new game shows that automatic play has taken over and that this game can no
  // longer count as won without help.
  ASSERT_TRUE(RunUntil([&] { return State().GetHintsUsed() > 0; }, 600));
  // The tiles may only be rewritten while no pair is on its way: a removal still in progress would
  // mix its own state with the numbers written here.
  ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() == 2 && !gMahjong.classicDisplay->IsBusy(); }, 600));
  leaveOnePair();
  // Wakes the script so that it looks at the changed board now; it takes the pair that is left by
  // itself.
  gMahjong.room->WakeScript(0);
  ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() >= 5 || gMahjong.room->GetWinAnimation(); }, 600));
  EXPECT_GT(State().GetHintsUsed(), 0);
  EXPECT_EQ(gMahjong.room->GetWinAnimation(), nullptr);
  EXPECT_TRUE(program_.shell()->IsShellSoundPlaying(3008));
  ASSERT_TRUE(RunUntil([&] { return dealtAgain() == 2; }, 600));
  EXPECT_EQ(gMahjong.classicGame->GetScoreDialog(), nullptr);
}

TEST_F(MahjongInGamehall, HintsCycleThroughThePairsAndUndoStopsAtTheFloor) {
  StartSolo();
  // Only two free pairs are left on the board: tiles a, b and c, d.
  auto [a, b] = FreePair();
  int c = -1, d = -1;
  // The second pair must share no tile with the first and must not match it, or crosswise pairs
  // would add further hints. Both loops test c, so the search ends at the first find.
  for (int i = 0; i < MAHJONG_MAXTILES && c < 0; ++i)
    for (int j = i + 1; j < MAHJONG_MAXTILES && c < 0; ++j)
      if (i != a && i != b && j != a && j != b && MahjongRules::IsTileFree(State(), i) &&
          MahjongRules::IsTileFree(State(), j) && MahjongRules::IsMatch(State(), i, j) &&
          !MahjongRules::IsMatch(State(), i, a))
        c = i, d = j;
  ASSERT_GE(c, 0);
  int removal = 0;
  std::vector<int> others;
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    if (i != a && i != b && i != c && i != d)
      others.push_back(i);
  // With four tiles kept, 140 others make 70 removals. The number rises at the first tile and is
  // used again for its partner.
  for (size_t k = 0; k + 1 < others.size(); k += 2) {
    State().SetTileState(others[k], ++removal);
    State().SetTileState(others[k + 1], removal);
  }
  State().SetPairsRemoved(removal);
  // With the floor as high as the count of removed pairs, there is nothing an undo may take back.
  State().SetUndoFloor(removal);
  State().SetFresh(false);
  gMahjong.classicDisplay->Refresh();
  std::vector<std::pair<int, int>> shown;
  // Three hints for two pairs: the third has to come round to the first again.
  for (int n = 0; n < 3; ++n) {
    gMahjong.room->HandleMenuCommand(3005002, 3005001);
    shown.emplace_back(State().GetSelection(0), State().GetSelection(1));
  }
  // The hints begin at the lowest tile number, so the first pair is the one that holds the smaller
  // of a and c.
  EXPECT_EQ(shown[0], (std::pair<int, int>{std::min(a, c), std::min(a, c) == a ? b : d}));
  EXPECT_NE(shown[1], shown[0]);
  EXPECT_EQ(shown[2], shown[0]) << "the hints start over";
  // The repeated hint counts as well.
  EXPECT_EQ(State().GetHintsUsed(), 3);
  // Nothing above the undo floor: the undo is refused with a message and changes nothing.
  compat::ScriptMessageBoxAnswers({IDOK});
  gMahjong.room->HandleMenuCommand(3005004, 3005001);
  // Fetched after the command, when the box has been shown and answered with the scripted OK.
  const std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text, "There is no pair to take back.");
  EXPECT_EQ(State().GetPairsRemoved(), removal);
  // A refused undo is not charged to the player either.
  EXPECT_EQ(State().Player(0).undos, 0);
}

TEST_F(MahjongInGamehall, AChallengeWithOnePersonAsksForAnOpponent) {
  // The answer is set before the choice, because the message box comes up while Choose is still
  // running.
  compat::ScriptMessageBoxAnswers({IDOK});
  Choose(2);
  EXPECT_NE(program_.shell()->GetCurrentRoomNum(), kGameId);
  const std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_FALSE(boxes.empty());
  // The stored choice stays with one player, but the wish for two is kept in the player's
  // settings.
  EXPECT_EQ(Settings().startChoice, 1u);
  EXPECT_EQ(program_.shell()->GetMainPlayer()->GetSettings()->playersWanted[kGameId], 2);
}

TEST_F(MahjongInGamehall, AChallengeResumesFromItsSave) {
  SeatPerson(*program_.shell()->GetSeatPlayer(1), 1, "Bea");
  Choose(2);
  ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); }));
  ClickChooserOk();
  ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() == 2; }));
  auto [a, b] = FreePair();
  ClickTile(a);
  ClickTile(b);
  WaitForPlayer();
  ASSERT_EQ(State().GetCurrentPlayer(), 1);
  Room *room = program_.shell()->GetCurrentGameRoom();
  std::vector<uint8_t> blob(1768);
  // Saved on Bea's turn, so the restore has to bring back whose move it is as well as the board.
  room->GetSaveData(blob.data());
  program_.RunFrames(90); // Bea's clock runs on
  room->SetSaveData(blob.data());
  ASSERT_FALSE(gMahjong.room->RefusedLastSave());
  EXPECT_EQ(State().GetCurrentPlayer(), 1);
  EXPECT_EQ(State().Player(0).pairs, 1);
  EXPECT_FALSE(gMahjong.classicDisplay->GetPanel(1)->IsClockStopped()) << "the mover's clock runs";
  EXPECT_TRUE(gMahjong.classicDisplay->GetPanel(0)->IsClockStopped());
  // The panels may say that a clock runs without time passing; 30 frames must really take
  // something off it.
  const int left = State().Player(1).timeLeft;
  program_.RunFrames(30);
  EXPECT_LT(State().Player(1).timeLeft, left);
  // Bea takes a pair after the restore.
  WaitForPlayer();
  auto [c, d] = FreePair();
  ClickTile(c);
  ClickTile(d);
  WaitForPlayer();
  EXPECT_EQ(State().Player(1).pairs, 1);
  // Her pair hands the turn back, so the restored challenge alternates as before.
  EXPECT_EQ(State().GetCurrentPlayer(), 0);
}

TEST_F(MahjongInGamehall, UnreadableLayoutFilesPreviewEmptyAndDealTheBuiltInClassic) {
  // Every file keeps its head (so it is listed) but loses the rest of its record.
  for (const auto &entry : std::filesystem::directory_iterator(program_.ProgramFolder() / "Layouts"))
    std::filesystem::resize_file(entry.path(), 100);
  // The files are cut down before the chooser opens, so it meets them damaged from the start. 100
  // bytes leave the name readable but not the tiles.
  Choose(1);
  ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); }));
  EXPECT_EQ(Chooser()->GetList()->GetItemCount(), 30);
  // The damaged preview must come out empty and not show leftovers; the deal after OK then falls
  // back to a full board.
  EXPECT_EQ(State().CountTilesInLayout(), 0) << "an unreadable layout previews empty";
  ClickChooserOk();
  ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() == 2; }));
  EXPECT_EQ(State().CountTilesInLayout(), MAHJONG_MAXTILES) << "the built-in classic heap is dealt";
}

TEST_F(MahjongInGamehall, WithoutLayoutFilesTheChoosersOkAndDeleteAreOff) {
  // Done before the choice, since the chooser lists the folder when it opens.
  std::filesystem::remove_all(program_.ProgramFolder() / "Layouts");
  Choose(1);
  ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); }));
  EXPECT_EQ(Chooser()->GetList()->GetItemCount(), 0);
  EXPECT_FALSE(Chooser()->GetButton(LoadLayoutDialog::kOk)->IsEnabled());
  EXPECT_FALSE(Chooser()->GetButton(LoadLayoutDialog::kDelete)->IsEnabled());
  Chooser()->ButtonPressed(LoadLayoutDialog::kOk); // a press that gets through does nothing
  EXPECT_TRUE(Chooser()->IsShown());
}

TEST_F(MahjongInGamehall, TheChooserDeletesAPlayersLayoutButNotTheChosenOne) {
  // Two layouts are needed: "Mine" will be the chosen one, which may not be deleted, and "Yours"
  // the one that may.
  const std::filesystem::path layouts = program_.ProgramFolder() / "Layouts";
  for (const char *name : {"Mine", "Yours"}) {
    // A new state for each file, so nothing carries over from the one before.
    MJMahjongState s;
    for (int i = 0; i < 4; ++i)
      s.GetTiles()[i] = {1, static_cast<int8_t>(2 * i), 0, 6, 0};
    const MJLayoutBuffer record = MahjongLayoutStore::EncodeLayout(s, name);
    // Written in binary mode, so that no byte is changed on the way. The stream is a temporary
    // that closes at the end of the statement, which leaves the file complete before the chooser
    // reads it.
    std::ofstream(layouts / (std::string(name) == "Mine" ? "User00.mjl" : "User01.mjl"), std::ios::binary)
        .write(reinterpret_cast<const char *>(record.data()), std::streamsize(record.size()));
  }
  MahjongTilesSettings s = Settings();
  // Cuts an overlong name to the field and ends it with a zero in either case.
  std::snprintf(s.layoutName, sizeof s.layoutName, "%s", "Mine");
  SetSettings(s);
  Choose(1);
  ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); }));
  LoadLayoutListBox *list = Chooser()->GetList();
  ASSERT_EQ(list->GetItemCount(), 32);
  // Row 30 follows the provided rows 0 to 29; sorted among them by name, "Mine" would stand
  // further up.
  EXPECT_STREQ(list->GetItem(30)->GetText(), "Mine") << "players' layouts after the provided ones";
  EXPECT_STREQ(Chooser()->GetSelectedName(), "Mine");
  EXPECT_FALSE(Chooser()->GetButton(LoadLayoutDialog::kDelete)->IsEnabled()) << "the chosen layout stays";
  ASSERT_TRUE(Chooser()->SelectByName("Classic"));
  EXPECT_FALSE(Chooser()->GetButton(LoadLayoutDialog::kDelete)->IsEnabled()) << "a provided one stays";
  ASSERT_TRUE(Chooser()->SelectByName("Yours"));
  // The button is on only for a layout that is the player's own and is not the one in the
  // settings.
  EXPECT_TRUE(Chooser()->GetButton(LoadLayoutDialog::kDelete)->IsEnabled());
  // The answer has to be ready before the press, which asks for confirmation and returns only when
  // that is answered.
  compat::ScriptMessageBoxAnswers({IDNO});
  Chooser()->ButtonPressed(LoadLayoutDialog::kDelete);
  EXPECT_TRUE(std::filesystem::exists(layouts / "User01.mjl")) << "No keeps it";
  compat::ScriptMessageBoxAnswers({IDYES});
  Chooser()->ButtonPressed(LoadLayoutDialog::kDelete);
  EXPECT_FALSE(std::filesystem::exists(layouts / "User01.mjl"));
  // The list drops the deleted row while the chooser stays open: 32 less one.
  EXPECT_EQ(list->GetItemCount(), 31);
  EXPECT_TRUE(std::filesystem::exists(layouts / "User00.mjl"));
}

TEST_F(MahjongInGamehall, TheOptionsPageTimesTurnsAndAsksOnlyOnceAPairIsGone) {
  MahjongTilesSettings s = Settings();
  s.useTimer = 0;
  // A time is stored although the timer is off, so the page can be checked for showing it without
  // its being in use.
  s.turnSeconds = 45;
  SetSettings(s);
  StartSolo();
  auto *room = dynamic_cast<MahjongRoom *>(program_.shell()->GetCurrentGameRoom());
  const int first = SettingsDialog::kFirstGameId;
  // Returns the global dialog, which is replaced at each opening, so controls must be fetched
  // again after a close.
  auto open = [&] {
    room->OpenSettingsDialog(3);
    program_.RunFrames(1);
    return gSettingsDialog;
  };
  // Cancels, so a change made in the dialog lasts only if ApplySettings was called before this.
  auto close = [&] {
    gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
    program_.RunFrames(2);
  };
  // Returns the help for one control, given a mouse move 4 pixels inside its corner. Controls that
  // are switched off are asked as well.
  auto help = [&](const vokFeature *control) {
    auto *text = dynamic_cast<MahjongSettingsHelpText *>(gSettingsDialog->GetText(first + 16));
    vokEvent e;
    e.type = kEventMouseMoved;
    e.x = control->GetLeft() + 4, e.y = control->GetTop() + 4;
    text->HandleEvent(&e);
    return std::string(text->GetText());
  };
  SettingsDialog *dialog = open();
  ASSERT_NE(dialog, nullptr);
  vokCheckBox *timer = dialog->GetCheckBox(first + MahjongRoom::kTimerBox);
  vokRadioButtonGroup *seconds = dialog->GetRadioButtonGroup(MahjongRoom::kSecondsGroup);
  ASSERT_TRUE(timer && seconds);
  EXPECT_FALSE(timer->IsChecked());
  EXPECT_EQ(seconds->GetSelectedIndex(), 2) << "45 seconds stored";
  EXPECT_FALSE(seconds->GetAt(0)->IsEnabled()) << "timer off: the times are off";
  // A time that is switched off has its own help text; the same button gives another one once the
  // timer is on.
  EXPECT_EQ(help(seconds->GetAt(3)), program_.shell()->GetString("SID_MAHJONG_ROLLOVER7"));
  EXPECT_EQ(help(timer), program_.shell()->GetString("SID_MAHJONG_ROLLOVER2")) << "fresh: no restart note";
  timer->Toggle();
  // Toggle changes just the box. The room has to be told of the change before it switches the
  // times on.
  room->SettingsCheckBoxChanged(dialog, first, first + MahjongRoom::kTimerBox);
  EXPECT_TRUE(seconds->GetAt(0)->IsEnabled());
  EXPECT_EQ(help(seconds->GetAt(3)), program_.shell()->GetString("SID_MAHJONG_ROLLOVER6"));
  // Fresh: the timer turned on deals a new game at once without a question.
  EXPECT_FALSE(room->SettingsNeedRestart(dialog, first));
  // Called while the dialog is open, since the room reads the new options from its controls.
  room->ApplySettings(dialog, first);
  close();
  ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); })) << "a new game, its layout asked for";
  ClickChooserOk();
  ASSERT_TRUE(RunUntil([&] { return State().GetGamePhase() == 2; }));
  EXPECT_EQ(Settings().useTimer, 1);
  EXPECT_EQ(Settings().turnSeconds, 45);
  EXPECT_TRUE(State().UseTimer());
  // After a pair: another time needs a restart, the tile set does not.
  const auto pair = FreePair();
  ClickTile(pair.first);
  ClickTile(pair.second);
  WaitForPlayer();
  ASSERT_FALSE(State().IsFresh());
  dialog = open();
  // Another tile set only changes how the tiles look, so the game under way can continue.
  dialog->GetRadioButtonGroup(MahjongRoom::kTileSetGroup)->SelectById(first + MahjongRoom::kTileSetFirst + 1);
  EXPECT_FALSE(room->SettingsNeedRestart(dialog, first));
  EXPECT_EQ(help(dialog->GetCheckBox(first + MahjongRoom::kTimerBox)),
            std::string(program_.shell()->GetString("SID_MAHJONG_ROLLOVER2")) + " " +
                program_.shell()->GetString("SID_GENERIC_OPTIONWILLRESTART"));
  // Moves from the stored 45 seconds to the first time in the group; this changes the running
  // game's rules and so needs a restart.
  dialog->GetRadioButtonGroup(MahjongRoom::kSecondsGroup)->SelectById(first + MahjongRoom::kSecondsFirst);
  EXPECT_TRUE(room->SettingsNeedRestart(dialog, first));
  close();
}

// The chooser's help says all of what the control under the pointer does, inside its box.
TEST_F(MahjongInGamehall, TheChoosersHelpIsWhole) {
  Choose(1);
  ASSERT_TRUE(RunUntil([&] { return Chooser() && Chooser()->IsShown(); }));
  LoadLayoutDialog *c = Chooser();
  const vokFeature *list = c->GetList();
  ASSERT_NE(list, nullptr);
  // The list's place is relative to the dialog, so both corners are added up before half the
  // list's size leads to its middle.
  compat::InjectMouseMove(Handle(), c->GetLeft() + list->GetLeft() + list->GetWidth() / 2,
                          c->GetTop() + list->GetTop() + list->GetHeight() / 2);
  program_.RunFrames(2);
  const std::string help = program_.shell()->GetString("SID_MAHJONG_LOAD_ROLLOVER3");
  bool shown = false;
  // Searches the whole cast for the wording, since the help is recognised here by its words and
  // not by an id. Members that are not texts, or have no words, are skipped.
  for (int i = 0; i < c->GetCastSize(); ++i)
    if (auto *text = dynamic_cast<vokText *>(c->GetCastMember(i)); text && text->GetText() && text->GetText() == help)
      shown = true;
  EXPECT_TRUE(shown) << "the list's help";
  // Finding the string is not enough: it must also be visible in full inside its box.
  ExpectShownTextsWhole("layout chooser");
  Snap("mahjong-chooser-help");
}
