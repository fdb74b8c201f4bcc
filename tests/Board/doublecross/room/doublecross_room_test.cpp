// Double Cross in Gamehall headless with the data set: whole games of a person laying tiles
// and passing against computers at each skill, drops beside the start word and refused ones, undo,
// the clock, saved games restored paused or ended and a damaged one refused, and the final
// scores' rows and result line. Pictures go to build/test-pictures/.
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossFinalScoresDlg.h"
#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossRoomScript.h"
#include "doublecross/DblCrossSettingsHelpText.h"
#include "doublecross/DblCrossTileDisp.h"
#include "doublecross/DblCrossTimer.h"
#include "doublecross/rules/DblCrossEngine.h"
#include "doublecross/rules/DblCrossPartWord.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/GameSaver.h"
#include "shell/Player.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/roomdialogs.h"
#include "shell/savedgamefile.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

struct FinalCase {
  std::vector<int> scores;
  std::vector<int> rowSeats;
  std::string line;
};

TEST(DblCrossFinalScores, RowsAndResultLineFollowTheScores) {
  const std::string names[4] = {"Ann", "Bob", "Cy", "Di"};
  const FinalCase cases[] = {
      {{30, 45, 12}, {1, 0, 2}, "Bob Wins!"},
      {{40, 40, 10}, {0, 1, 2}, "Bob and Ann tied!"},
      {{0, 0}, {0, 1}, "Everyone tied!"},
      {{20, 35, 35, 35}, {1, 2, 3, 0}, "Di and Cy and Bob tied!"},
  };
  for (const FinalCase &c : cases) {
    int scores[4] = {};
    const int n = int(c.scores.size());
    for (int i = 0; i < n; ++i)
      scores[i] = c.scores[i];
    int order[4], sorted[4];
    DblCrossFinalScoresDlg::Order(scores, n, order, sorted);
    std::string rowNames[4];
    for (int r = 0; r < n; ++r) {
      EXPECT_EQ(order[r], c.rowSeats[r]) << c.line << " row " << r;
      EXPECT_EQ(sorted[r], scores[c.rowSeats[r]]);
      rowNames[r] = names[order[r]];
    }
    EXPECT_EQ(DblCrossFinalScoresDlg::ResultLine(rowNames, sorted, n), c.line);
  }
}

TEST(DblCrossDrop, ALetterMustMeetAStableLetterInLine) {
  DblCrossState s;
  // A stable start word across row 7 from column 5, an unstable letter hanging under it,
  // a blocking space and a bonus space.
  for (int x = 5; x < 10; ++x)
    s.SetCell(x, 7, uint8_t(0x80 | (x - 4)));
  for (int x = 5; x < 10; ++x)
    s.SetStable(x, 7, true);
  s.SetCell(5, 8, 3); // unstable, seat 0
  s.SetCell(3, 7, DBL_BLOCK_SPACE);
  s.SetCell(10, 7, DBL_BONUS_SPACE);
  struct Case {
    int x, y;
    bool ok;
  } cases[] = {
      {4, 7, true},   // beside the word's first letter
      {7, 6, true},   // above a letter
      {5, 9, true},   // under the unstable letter, in line with the word through it
      {7, 9, false},  // two cells off
      {3, 7, false},  // a blocking space, whatever its neighbours
      {10, 7, true},  // a bonus space may be covered
      {5, 7, false},  // a letter
      {-1, 7, false}, // off the board
  };
  for (const Case &c : cases)
    EXPECT_EQ(DblCrossRoom::CanPlaceLetter(s, c.x, c.y), c.ok) << c.x << "," << c.y;
}

TEST(DblCrossColours, SeatsKeepFourDistinctColours) {
  int32_t colours[4] = {1, 2, 3, 4};
  DblCrossRoom::ChooseColour(colours, 0, 3); // seat 0 takes seat 2's blue: they swap
  EXPECT_EQ(std::vector<int32_t>(colours, colours + 4), (std::vector<int32_t>{3, 2, 1, 4}));
  DblCrossRoom::ChooseColour(colours, 1, 2); // its own colour: nothing changes
  EXPECT_EQ(std::vector<int32_t>(colours, colours + 4), (std::vector<int32_t>{3, 2, 1, 4}));
  DblCrossRoom::ChooseColour(colours, 1, 9); // not a colour
  EXPECT_EQ(std::vector<int32_t>(colours, colours + 4), (std::vector<int32_t>{3, 2, 1, 4}));
  int32_t four[4] = {1, 2, 3, 4};
  DblCrossRoom::ClearSeatColour(four, 1); // seats 2 and 3 move up, seat 3 gets seat 1's
  EXPECT_EQ(std::vector<int32_t>(four, four + 4), (std::vector<int32_t>{1, 3, 4, 2}));
  for (int colour = 1; colour <= 4; ++colour)
    EXPECT_EQ(DblCrossRoom::ColourOfCommand(DblCrossRoom::CommandOfColour(colour)), colour);
  EXPECT_EQ(DblCrossRoom::ColourOfCommand(3301009), 1); // red
  EXPECT_EQ(DblCrossRoom::ColourOfCommand(3301007), 3); // blue
}

TEST(DblCrossHelp, TheRestartNoteIsLeftOffVerboseDescriptions) {
  const int verbose = DblCrossSettingsHelpText::kVerboseGroup - DblCrossSettingsHelpText::kFirstCheck;
  const std::string note = " Changing this option will restart the game.";
  for (int entry = 0; entry < DblCrossSettingsHelpText::kEntries; ++entry) {
    const std::string inGame = DblCrossSettingsHelpText::LineFor(entry, true);
    EXPECT_EQ(inGame.ends_with(note), entry != verbose) << entry;
    EXPECT_FALSE(DblCrossSettingsHelpText::LineFor(entry, false).ends_with(note)) << entry;
  }
}

class DoubleCrossInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  void Open(int players, int skill, int seconds = 0, bool bombs = false) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(DblCrossRoom::kGameId);
    ASSERT_NE(block, nullptr);
    DblCrossSettings s;
    s.Read(block);
    s.skill = uint8_t(skill);
    s.timeLimit = uint16_t(seconds);
    s.directionalBombs = bombs ? 1 : 0;
    s.Write(block);
    program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 0;
    program_.shell()->StartGame(DblCrossRoom::kGameId, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), DblCrossRoom::kGameId);
    ASSERT_NE(gDblCrossRoom, nullptr);
    for (int seat = players; seat < 4; ++seat)
      if (Player *p = program_.shell()->GetSeatPlayer(seat); p && !program_.shell()->IsPlayerEmpty(seat))
        p->DeleteCharacter(), p->Reset(seat, kEmptySeat);
    ASSERT_EQ(program_.shell()->CountSeatedPlayers(), players);
    gDblCrossRoom->NewGame(true); // dealt for these seats
    EXPECT_TRUE(gDblCrossRoom->IsGameOver()); // nothing runs until the start button
    gDblCrossRoom->ButtonPressed(DblCrossRoom::kStartButton);
    program_.RunFrames(2);
    for (int i = 0; i < 600 && gDblCrossRoom->IsReportShowing(); ++i) // the racks are dealt
      program_.RunFrames(1);
  }
  DblCrossRoom *Room() { return gDblCrossRoom; }
  const DblCrossState &State() { return *Room()->GetServer()->GetState(); }
  bool PersonToMove() { return Room() && Room()->AcceptsTileInput(); }
  bool Over() { return Room() && Room()->IsFinished(); }
  // Runs until the person may move or the game ends; after every frame with no report
  // being shown the panels show the server's scores.
  bool RunUntilPersonOrOver(int limit = 60 * 600) {
    for (int i = 0; i < limit; ++i) {
      if (PersonToMove() || Over())
        return true;
      program_.RunFrames(1);
      if (Room() && !Room()->IsReportShowing())
        for (int seat = 0; seat < State().numPlayers; ++seat)
          if (Room()->ShownScore(seat) != State().score[seat]) {
            ADD_FAILURE() << "seat " << seat << " shows " << Room()->ShownScore(seat) << " of "
                          << State().score[seat];
            return false;
          }
    }
    return false;
  }
  void Snap(const std::string &name) {
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }
  void Drag(int ax, int ay, int bx, int by) {
    PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(ax, ay));
    PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ax, ay));
    program_.RunFrames(1);
    PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((ax + bx) / 2, (ay + by) / 2));
    program_.RunFrames(1);
    PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(bx, by));
    program_.RunFrames(1);
    PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(bx, by));
    program_.RunFrames(1);
  }
  // Drags the person's first rack tile (or the given slot's) to a cell.
  void DragToCell(int x, int y, int slot = -1) {
    if (slot < 0)
      for (slot = 0; slot < 5 && !Room()->RackTile(0, slot);)
        ++slot;
    ASSERT_NE(Room()->RackTile(0, slot), nullptr);
    const int n = State().numPlayers;
    Drag(DblCrossRoom::RackSlotX(0, n, slot) + 12, DblCrossRoom::RackSlotY(0, n, slot) + 12, DblCrossRoom::CellX(x) + 12,
         DblCrossRoom::CellY(y) + 12);
  }
  // An empty plain cell the local check accepts (ok) or one with no letter in line at all.
  bool FindCell(bool ok, int *cx, int *cy) {
    const DblCrossState &s = State();
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 15; ++x) {
        if (s.Cell(x, y) != 0)
          continue;
        bool alone = true;
        for (int d = -1; d <= 1; d += 2)
          alone = alone && !s.IsLetter(x + d, y) && !s.IsLetter(x, y + d);
        if ((ok && DblCrossRoom::CanPlaceLetter(s, x, y)) || (!ok && alone && !DblCrossRoom::CanPlaceLetter(s, x, y))) {
          *cx = x;
          *cy = y;
          return true;
        }
      }
    return false;
  }
  // A plain cell and a rack slot whose letter the rules take there without making a word
  // (so the tile can be taken back): tried on the server's board and put back at once.
  // A drop the rules take, making a word (word) or none (!word).
  bool FindDrop(bool word, int *cx, int *cy, int *cslot) {
    DblCrossServer *server = Room()->GetServer();
    DblCrossState &s = *server->GetState();
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 15; ++x) {
        if (s.Cell(x, y) != 0 || !DblCrossRoom::CanPlaceLetter(s, x, y))
          continue;
        for (int slot = 0; slot < 6; ++slot) {
          const char c = s.rack[0][slot];
          if (c < 'A' || c > 'Z')
            continue;
          s.SetCell(x, y, uint8_t(c - 'A' + 1));
          DblCrossPartWordList words;
          DblCrossEngine *engine = server->GetEngine();
          const bool legal = engine->IsPlacementLegal(x, y, words);
          const bool made = engine->FindLongestWord(2, words) || engine->FindLongestWord(1, words);
          const bool ok = legal && made == word;
          s.SetCell(x, y, 0);
          if (ok) {
            *cx = x;
            *cy = y;
            *cslot = slot;
            return true;
          }
        }
      }
    return false;
  }
  bool FindUndoableDrop(int *cx, int *cy, int *cslot) { return FindDrop(false, cx, cy, cslot); }
  void RunUntilReportShown() {
    program_.RunFrames(1);
    for (int i = 0; i < 600 && Room()->IsReportShowing(); ++i)
      program_.RunFrames(1);
  }
  int RackCount() { return State().RackCount(0); }
  GamehallSandbox program_;
};

// One table a test: two players at each skill, four at the lowest and the highest.
class DoubleCrossWholeGames : public DoubleCrossInGamehall, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DoubleCrossWholeGames, OfAPersonDraggingAndPassingAgainstComputersEnd) {
  const auto [players, skill] = GetParam();
  compat::ScriptMessageBoxAnswers(std::vector<int>(50, IDYES));
  const int playedBefore = [&] {
    DblCrossSettings s;
    s.Read(program_.shell()->GetMainPlayerGameSettings(DblCrossRoom::kGameId));
    return s.gamesPlayed;
  }();
  Open(players, skill);
  if (players == 4 && skill == 3)
    Snap("doublecross-deal");
  int turns = 0, laid = 0;
  while (!Over() && turns < 400) {
    ASSERT_TRUE(RunUntilPersonOrOver()) << players << " players, skill " << skill;
    if (Over())
      break;
    // The person lays a tile where one may go, then passes.
    int cx, cy;
    if (RackCount() > 0 && FindCell(true, &cx, &cy)) {
      const int before = RackCount();
      DragToCell(cx, cy);
      laid += RackCount() < before;
      RunUntilReportShown();
    }
    if (PersonToMove())
      Room()->ButtonPressed(DblCrossRoom::kPassButton);
    ++turns;
  }
  ASSERT_TRUE(Over()) << players << " players, skill " << skill;
  EXPECT_GT(laid, 0) << "the person's drags reached the server";
  int letters = 0;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x)
      letters += State().IsLetter(x, y);
  EXPECT_GT(letters, 5) << "the computers laid words";
  DblCrossFinalScoresDlg *dialog = Room()->GetFinalScores();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsShown());
  int order[4], sorted[4], scores[4] = {};
  for (int i = 0; i < players; ++i) {
    scores[i] = State().score[i];
    EXPECT_EQ(Room()->ShownScore(i), scores[i]) << "the table shows the server's final scores";
  }
  DblCrossFinalScoresDlg::Order(scores, players, order, sorted);
  for (int row = 0; row < 4; ++row) {
    const std::string text = dialog->GetRowText(row);
    EXPECT_EQ(text.empty(), row >= players) << row;
    if (row < players) {
      EXPECT_TRUE(text.ends_with(" " + std::to_string(sorted[row]))) << text;
    }
  }
  const std::string title = dialog->GetTitleText();
  EXPECT_TRUE(title == "Everyone tied!" || title.ends_with(" Wins!") || title.ends_with(" tied!")) << title;
  if (players == 4 && skill == 3)
    Snap("doublecross-final-scores");
  DblCrossSettings after;
  after.Read(program_.shell()->GetMainPlayerGameSettings(DblCrossRoom::kGameId));
  EXPECT_EQ(after.gamesPlayed, playedBefore + 1);
  dialog->ButtonPressed(DblCrossFinalScoresDlg::kOkView);
  program_.RunFrames(2);
  EXPECT_EQ(Room()->GetFinalScores(), nullptr);
  // Start on a finished table deals a new game, which waits for Start again.
  Room()->ButtonPressed(DblCrossRoom::kStartButton);
  program_.RunFrames(3);
  EXPECT_FALSE(Room()->IsFinished());
  EXPECT_TRUE(Room()->IsGameOver());
  EXPECT_EQ(State().score[0], 0);
  EXPECT_LE(State().bagCount, DBLCROSS_TILES - 6 * players) << "dealt: the racks and the start word";
  EXPECT_GE(State().bagCount, DBLCROSS_TILES - 6 * players - 5);
  program_.shell()->NewRoom(1000);
  program_.RunFrames(5);
  EXPECT_EQ(gDblCrossRoom, nullptr);
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Tables, DoubleCrossWholeGames,
                         testing::Values(std::pair(2, 1), std::pair(2, 2), std::pair(2, 3), std::pair(4, 1),
                                         std::pair(4, 3)));

TEST_F(DoubleCrossInGamehall, DropsAreJudgedAndUndoTakesBackOneTile) {
  Open(2, 1);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  // Two cells off any letter: refused here, and the tile glides back to its slot in f x 5 + 10
  // steps two ticks apart, while keys, clicks and the server's messages wait.
  int x = 0, y = 0;
  ASSERT_TRUE(FindCell(false, &x, &y));
  const int before = RackCount();
  int first = 0;
  while (first < 5 && !Room()->RackTile(0, first))
    ++first;
  DblCrossTileDisp *refused = Room()->RackTile(0, first);
  const int n = State().numPlayers;
  const int slotX = DblCrossRoom::RackSlotX(0, n, first), slotY = DblCrossRoom::RackSlotY(0, n, first);
  DragToCell(x, y, first);
  EXPECT_EQ(Room()->CommentLine(0), "Tile must connect to stable tile");
  EXPECT_FALSE(program_.shell()->IsShellSoundPlaying(1023)) << "a refused drop has no sound of its own";
  const int steps = Room()->GetDisplay()->Factor() * 5 + 10;
  const int dropX = DblCrossRoom::CellX(x) + 12 - 13, dropY = DblCrossRoom::CellY(y) + 12 - 13;
  int frames = 0;
  while (Room()->GetRoomScript()->IsInputLocked() && frames < 600) {
    EXPECT_FALSE(Room()->AcceptsTileInput());
    EXPECT_FALSE(Room()->GetDisplay()->AcceptsMessages()) << "the server's messages wait";
    if (frames == 4) {
      // Between the drop point and the slot, on the line from one to the other.
      EXPECT_NE(refused->HomeX(), slotX);
      EXPECT_NE(refused->HomeX(), dropX);
      EXPECT_GE(refused->HomeX(), std::min(slotX, dropX));
      EXPECT_LE(refused->HomeX(), std::max(slotX, dropX));
      EXPECT_GE(refused->HomeY(), std::min(slotY, dropY));
      EXPECT_LE(refused->HomeY(), std::max(slotY, dropY));
      vokEvent key;
      key.type = kEventKeyTyped;
      key.key = 'P';
      Room()->HandleEvent(&key);
      EXPECT_FALSE(key.claimed) << "P waits for the slide";
      PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON,
                   MAKELPARAM(refused->HomeX() + 12, refused->HomeY() + 12));
      PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(refused->HomeX() + 12, refused->HomeY() + 12));
    }
    program_.RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(Room()->GetRoomScript()->LastSlideSteps(), steps);
  EXPECT_GE(frames, 2 * steps - 2) << "two ticks a step";
  EXPECT_LT(frames, 2 * steps + 6);
  EXPECT_EQ(refused->HomeX(), slotX);
  EXPECT_EQ(refused->HomeY(), slotY);
  EXPECT_EQ(refused->GetPriority(), 600) << "back on the rack's layer";
  EXPECT_EQ(Room()->HeldTile(), nullptr) << "the click during the slide picked nothing up";
  EXPECT_EQ(Room()->CurrentSeat(), 0) << "nor did P pass";
  EXPECT_TRUE(Room()->GetDisplay()->AcceptsMessages());
  EXPECT_EQ(RackCount(), before);
  EXPECT_EQ(State().Cell(x, y), 0);
  // Beside a stable letter with a letter the rules take: laid, and no word made, so it
  // can be taken back.
  int slot = 0;
  ASSERT_TRUE(FindUndoableDrop(&x, &y, &slot));
  const char letter = State().rack[0][slot];
  DragToCell(x, y, slot);
  RunUntilReportShown();
  EXPECT_EQ(State().Letter(x, y), letter);
  EXPECT_EQ(RackCount(), before - 1);
  EXPECT_EQ(Room()->CurrentSeat(), 0);
  Snap("doublecross-word");
  ASSERT_TRUE(Room()->UndoAvailable());
  // Ctrl+Z and then the menu's Undo: one tile comes back, the second finds nothing.
  vokEvent key;
  key.type = kEventKeyTyped;
  key.key = 26;
  Room()->HandleEvent(&key);
  EXPECT_EQ(RackCount(), before);
  EXPECT_EQ(State().Cell(x, y), 0);
  Room()->HandleMenuCommand(3301004, 3301001);
  program_.RunFrames(2);
  EXPECT_EQ(RackCount(), before);
  EXPECT_EQ(State().Cell(x, y), 0);
  EXPECT_FALSE(Room()->UndoAvailable());
  EXPECT_NE(Room()->RackTile(0, slot), nullptr) << "the tile is back in its slot";
  // A tile was laid this turn: New Letters stays off, drawn so, and G does nothing.
  vokButton *newLetters = Room()->GetDisplay()->Button(DblCrossRoom::kNewLettersButton);
  ASSERT_NE(newLetters, nullptr);
  EXPECT_FALSE(newLetters->IsEnabled());
  EXPECT_EQ(newLetters->GetCel(), 2) << "the disabled face";
  const std::string rack(State().rack[0], 6);
  vokEvent g;
  g.type = kEventKeyTyped;
  g.key = 'G';
  Room()->HandleEvent(&g);
  program_.RunFrames(120);
  EXPECT_FALSE(g.claimed);
  EXPECT_EQ(Room()->CurrentSeat(), 0);
  EXPECT_EQ(std::string(State().rack[0], 6), rack);
}

// After a person's word New Letters is off and drawn so; G does nothing, P passes.
TEST_F(DoubleCrossInGamehall, AfterAWordNewLettersIsOffAndGDoesNothing) {
  Open(2, 1);
  // A deal where the computer passes too asks whether to end the game: No plays on.
  compat::ScriptMessageBoxAnswers(std::vector<int>(50, IDNO));
  int x = 0, y = 0, slot = 0;
  for (int tries = 0; tries < 40 && !Over(); ++tries) {
    ASSERT_TRUE(RunUntilPersonOrOver());
    if (PersonToMove() && FindDrop(true, &x, &y, &slot))
      break;
    Room()->ButtonPressed(DblCrossRoom::kPassButton);
    program_.RunFrames(3);
  }
  ASSERT_TRUE(PersonToMove());
  DragToCell(x, y, slot);
  RunUntilReportShown();
  ASSERT_TRUE(PersonToMove());
  vokButton *newLetters = Room()->GetDisplay()->Button(DblCrossRoom::kNewLettersButton);
  EXPECT_FALSE(newLetters->IsEnabled());
  EXPECT_EQ(newLetters->GetCel(), 2);
  EXPECT_FALSE(Room()->IsMenuItemEnabled(3301003));
  for (const char *key : {"G", "P"}) {
    vokEvent e;
    e.type = kEventKeyTyped;
    e.key = key[0];
    Room()->HandleEvent(&e);
    EXPECT_EQ(e.claimed, key[0] == 'P') << key;
  }
}

// A click on a rack tile lights it and a half-transparent copy follows the pointer; a click on
// the board puts the tile down there, and the copy goes.
TEST_F(DoubleCrossInGamehall, APickedUpTilesCopyFollowsThePointer) {
  Open(2, 1);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  int slot = 0;
  while (slot < 5 && !Room()->RackTile(0, slot))
    ++slot;
  DblCrossTileDisp *tile = Room()->RackTile(0, slot);
  const int n = State().numPlayers;
  const int px = DblCrossRoom::RackSlotX(0, n, slot) + 12, py = DblCrossRoom::RackSlotY(0, n, slot) + 12;
  PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(px, py));
  PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(px, py));
  PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(px, py));
  program_.RunFrames(1);
  ASSERT_EQ(Room()->HeldTile(), tile);
  EXPECT_TRUE(tile->IsLit());
  DblCrossTileDisp *ghost = Room()->GetDisplay()->GhostTile();
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->GetAlpha(), 128);
  EXPECT_EQ(ghost->GetLetter(), tile->GetLetter());
  EXPECT_EQ(ghost->HomeX(), px - 13);
  EXPECT_EQ(ghost->HomeY(), py - 13);
  EXPECT_FALSE(ghost->IsHidden());
  PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(300, 200));
  program_.RunFrames(1);
  EXPECT_EQ(ghost->HomeX(), 300 - 13) << "it follows the pointer";
  EXPECT_EQ(ghost->HomeY(), 200 - 13);
  EXPECT_EQ(tile->HomeX(), px - 12) << "the tile itself stays in its slot";
  int x = 0, y = 0;
  ASSERT_TRUE(FindCell(true, &x, &y));
  const int cellX = DblCrossRoom::CellX(x) + 12, cellY = DblCrossRoom::CellY(y) + 12;
  PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(cellX, cellY));
  PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cellX, cellY));
  PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(cellX, cellY));
  program_.RunFrames(2);
  EXPECT_EQ(Room()->HeldTile(), nullptr);
  EXPECT_TRUE(ghost->IsHidden()) << "the copy goes when the tile is put down";
}

TEST_F(DoubleCrossInGamehall, TheClockWarnsAtTenSecondsAndEndsTheTurnWhileATileIsHeld) {
  Open(2, 1, 30);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  EXPECT_GT(Room()->TicksLeft(), 29 * 60);
  EXPECT_LE(Room()->TicksLeft(), 30 * 60);
  while (Room()->TicksLeft() > 600)
    program_.RunFrames(1);
  EXPECT_EQ(Room()->ShownSeconds(), 10);
  // A tile picked up with a click; the time runs out while it is held.
  int slot = 0;
  while (slot < 6 && !Room()->RackTile(0, slot))
    ++slot;
  ASSERT_LT(slot, 6);
  DblCrossTileDisp *tile = Room()->RackTile(0, slot);
  Room()->PickUp(tile);
  EXPECT_EQ(Room()->HeldTile(), tile);
  const int seat = Room()->CurrentSeat();
  for (int i = 0; i < 700 && Room()->CurrentSeat() == seat; ++i)
    program_.RunFrames(1);
  EXPECT_NE(Room()->CurrentSeat(), seat) << "the turn ended at the time-out";
  EXPECT_EQ(Room()->HeldTile(), nullptr);
  // The next turn of the person: the time runs out in the middle of a drag, and the tile glides
  // back to its slot before the turn ends.
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  slot = 0;
  while (slot < 6 && !Room()->RackTile(0, slot))
    ++slot;
  ASSERT_LT(slot, 6);
  tile = Room()->RackTile(0, slot);
  const int n = State().numPlayers;
  const int sx = DblCrossRoom::RackSlotX(0, n, slot), sy = DblCrossRoom::RackSlotY(0, n, slot);
  Room()->GetDisplay()->Timer()->AdjustTicks(3);
  PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(sx + 12, sy + 12));
  PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(sx + 12, sy + 12));
  PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(320, 200));
  bool slid = false;
  for (int i = 0; i < 700 && Room()->CurrentSeat() == 0; ++i) {
    program_.RunFrames(1);
    slid = slid || (Room()->GetRoomScript()->IsInputLocked() && Room()->GetRoomScript()->SlidingTile() == tile);
  }
  PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(320, 200));
  program_.RunFrames(1);
  EXPECT_TRUE(slid) << "the dragged tile glides back";
  EXPECT_NE(Room()->CurrentSeat(), 0) << "then the turn ends";
  EXPECT_EQ(tile->HomeX(), sx);
  EXPECT_EQ(tile->HomeY(), sy);
}

TEST_F(DoubleCrossInGamehall, SavedGamesComeBackPausedOrEndedAndADamagedOneChangesNothing) {
  Open(2, 2);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  uint8_t blob[DBLCROSS_SAVED_SIZE] = {};
  Room()->GetSaveData(blob);
  EXPECT_EQ(blob[22] | blob[23] << 8, 1);
  const DblCrossState kept = State();
  Room()->ButtonPressed(DblCrossRoom::kPassButton);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(Room()->CheckSaveData(blob));
  Room()->SetSaveData(blob);
  EXPECT_FALSE(Room()->RefusedLastSave());
  EXPECT_TRUE(Room()->IsPaused());
  EXPECT_FALSE(Room()->IsGameOver());
  EXPECT_EQ(State().curPlayer, kept.curPlayer);
  EXPECT_EQ(std::memcmp(State().rack, kept.rack, sizeof kept.rack), 0);
  Snap("doublecross-restored-paused");
  program_.RunFrames(30);
  EXPECT_FALSE(PersonToMove()) << "nothing moves while paused";
  Room()->ButtonPressed(DblCrossRoom::kStartButton);
  program_.RunFrames(2);
  EXPECT_FALSE(Room()->IsPaused());
  EXPECT_TRUE(PersonToMove());
  // A damaged blob (a seat's colour repeated) is refused before anything changes.
  uint8_t bad[DBLCROSS_SAVED_SIZE];
  std::memcpy(bad, blob, sizeof bad);
  Room()->GetSaveData(bad);
  const DblCrossState now = State();
  uint8_t broken[DBLCROSS_SAVED_SIZE];
  std::memcpy(broken, bad, sizeof broken);
  for (int i = 0; i < DBLCROSS_SAVED_SIZE; i += 7)
    broken[i] = 0xEE;
  EXPECT_FALSE(Room()->CheckSaveData(broken));
  Room()->SetSaveData(broken);
  EXPECT_TRUE(Room()->RefusedLastSave());
  EXPECT_EQ(std::memcmp(State().board, now.board, sizeof now.board), 0);
  EXPECT_EQ(State().curPlayer, now.curPlayer);
  EXPECT_FALSE(Room()->IsPaused());
  // Played to its end and saved: it comes back ended.
  compat::ScriptMessageBoxAnswers(std::vector<int>(50, IDYES));
  for (int turns = 0; !Over() && turns < 400; ++turns) {
    ASSERT_TRUE(RunUntilPersonOrOver());
    if (!Over())
      Room()->ButtonPressed(DblCrossRoom::kPassButton);
  }
  ASSERT_TRUE(Over());
  // The final scores show and the start button takes its end-of-game face.
  vokButton *start = Room()->GetButton(DblCrossRoom::kStartButton);
  ASSERT_NE(start, nullptr);
  EXPECT_NE(Room()->GetFinalScores(), nullptr);
  EXPECT_EQ(start->GetCel(), 12);
  uint8_t ended[DBLCROSS_SAVED_SIZE] = {};
  Room()->GetSaveData(ended);
  EXPECT_EQ(ended[22] | ended[23] << 8, 2);
  Room()->SetSaveData(blob);
  EXPECT_FALSE(Room()->IsGameOver());
  EXPECT_EQ(start->GetCel(), 8) << "a restored game comes up paused";
  Room()->SetSaveData(ended);
  EXPECT_FALSE(Room()->RefusedLastSave());
  EXPECT_TRUE(Room()->IsGameOver());
  EXPECT_TRUE(Room()->IsFinished());
  EXPECT_EQ(start->GetCel(), 12) << "a restored ended game shows the end face";
}

// Through the shell's restore: a file whose state has one field the game cannot reach is
// refused with the damaged-save box and changes nothing; the file as it was restores.
TEST_F(DoubleCrossInGamehall, ASavedFileWithAnUnreachableFieldShowsTheDamagedSaveBox) {
  Open(2, 1);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  Room()->OpenSaveRestoreDialog(true);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  gSaveRestoreDialog->SetEditBoxText(0, "Damaged");
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program_.RunFrames(2);
  std::filesystem::path file;
  for (const auto &entry : std::filesystem::directory_iterator(program_.ProgramFolder() / "user0"))
    if (entry.path().extension() == ".sav")
      file = entry.path();
  ASSERT_FALSE(file.empty());
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  in.close();
  const int seats = program_.shell()->GetNumSeats();
  SavedGame saved;
  ASSERT_TRUE(DecodeSavedGame(bytes.data(), bytes.size(), seats, saved));
  ASSERT_EQ(saved.blob.size(), size_t(DBLCROSS_SAVED_SIZE));
  Room()->ButtonPressed(DblCrossRoom::kPassButton); // the game moves on from the saved one
  ASSERT_TRUE(RunUntilPersonOrOver());
  struct Case {
    const char *what;
    void (*damage)(DblCrossSavedState &);
  } cases[] = {
      {"the room's game phase", [](DblCrossSavedState &s) { s.state.gamePhase = 7; }},
      {"a stabilised square left from a play", [](DblCrossSavedState &s) { s.state.stabX = s.state.stabY = 7; }},
      {"tiles drawn", [](DblCrossSavedState &s) { s.state.drawn[1] = 40; }},
      {"a score", [](DblCrossSavedState &s) { s.state.score[0] = 2000000000; }},
  };
  for (const Case &c : cases) {
    DblCrossSavedState s;
    s.Read(saved.blob.data());
    c.damage(s);
    SavedGame damaged = saved;
    s.Write(damaged.blob.data());
    const std::vector<uint8_t> encoded = EncodeSavedGame(damaged);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(encoded.data()), std::streamsize(encoded.size()));
    const DblCrossState before = State();
    Room()->OpenSaveRestoreDialog(false);
    ASSERT_TRUE(gSaveRestoreDialog && gSaveRestoreDialog->GetSelectedEntry()) << c.what;
    compat::ScriptMessageBoxAnswers({IDYES});
    EXPECT_FALSE(program_.shell()->GetGameSaver()->RestoreSelected()) << c.what;
    Room()->CloseSaveRestoreDialog();
    bool told = false;
    for (const auto &box : compat::ShownMessageBoxes())
      told = told || box.text == program_.shell()->GetString("SID_SHELL_SAVEDGAMEDAMAGED");
    EXPECT_TRUE(told) << c.what;
    EXPECT_EQ(std::memcmp(State().board, before.board, sizeof before.board), 0) << c.what;
    EXPECT_EQ(State().curPlayer, before.curPlayer) << c.what;
    EXPECT_EQ(std::memcmp(State().score, before.score, sizeof before.score), 0) << c.what;
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
  Room()->OpenSaveRestoreDialog(false);
  ASSERT_TRUE(gSaveRestoreDialog && gSaveRestoreDialog->GetSelectedEntry());
  compat::ScriptMessageBoxAnswers({IDYES});
  EXPECT_TRUE(program_.shell()->GetGameSaver()->RestoreSelected());
  Room()->CloseSaveRestoreDialog();
  DblCrossSavedState intact;
  intact.Read(saved.blob.data());
  EXPECT_EQ(std::memcmp(State().board, intact.state.board, sizeof intact.state.board), 0);
}

// A restored game goes on from a later turn: the seat before had the last one, so nobody
// nudges the person however long they wait.
TEST_F(DoubleCrossInGamehall, ARestoredGameNudgesNobody) {
  Open(2, 1);
  ASSERT_TRUE(RunUntilPersonOrOver());
  Room()->ButtonPressed(DblCrossRoom::kPassButton);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove()) << "the person's second turn";
  uint8_t blob[DBLCROSS_SAVED_SIZE] = {};
  Room()->GetSaveData(blob);
  Room()->SetSaveData(blob);
  ASSERT_TRUE(Room()->IsPaused());
  Room()->ButtonPressed(DblCrossRoom::kStartButton);
  program_.RunFrames(2);
  ASSERT_TRUE(PersonToMove());
  program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 1;
  program_.RunFrames(60 * 40);
  EXPECT_NE(Room()->GetDisplay()->LastSaid(), 1178) << "GENERIC_YOUR_TURN_I_AM_WAITING";
  program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 0;
}

// Yes to "Everyone Passed": the turn clock restarts for the seat whose turn opened, and runs,
// while the server ends the game.
TEST_F(DoubleCrossInGamehall, OnYesToEveryonePassedTheClockRestartsForTheCurrentSeat) {
  Open(2, 1, 60);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  program_.RunFrames(120);
  DblCrossTimer *timer = Room()->GetDisplay()->Timer();
  ASSERT_NE(timer, nullptr);
  ASSERT_LT(timer->GetTicks(), 60 * 60 - 100);
  compat::ScriptMessageBoxAnswers({IDYES});
  Room()->GetServer()->passes = 1;
  Room()->ButtonPressed(DblCrossRoom::kPassButton);
  for (int i = 0; i < 120 && compat::ShownMessageBoxes().empty(); ++i)
    program_.RunFrames(1);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(timer->GetPlayer(), 1);
  EXPECT_EQ(timer->GetTicks(), 60 * 60);
  EXPECT_TRUE(timer->IsRunning());
  for (int i = 0; i < 60 * 120 && !Over(); ++i)
    program_.RunFrames(1);
  EXPECT_TRUE(Over());
}
} // namespace

namespace {
TEST_F(DoubleCrossInGamehall, EveryonePassedAsksAndNoPlaysOnYesEnds) {
  Open(2, 1);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  // The computer passed last; the person's pass makes it everyone. The box asks also with the
  // bag empty (the second time), where the letters on the racks may still be played.
  for (int answer : {IDNO, IDYES}) {
    if (answer == IDYES)
      while (DblCrossTile *t = Room()->GetServer()->GetBag()->DrawTile())
        delete t;
    compat::ScriptMessageBoxAnswers({answer});
    Room()->GetServer()->passes = 1;
    Room()->ButtonPressed(DblCrossRoom::kPassButton);
    for (int i = 0; i < 120 && compat::ShownMessageBoxes().empty(); ++i)
      program_.RunFrames(1);
    const std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Everyone Passed");
    EXPECT_EQ(boxes[0].text, "Do you wish to end the game?");
    if (answer == IDNO) {
      EXPECT_FALSE(Over());
      EXPECT_EQ(Room()->CurrentSeat(), 1) << "play goes on";
      EXPECT_EQ(Room()->GetServer()->Passes(), 0);
      ASSERT_TRUE(RunUntilPersonOrOver());
      ASSERT_TRUE(PersonToMove());
    } else {
      // The penalties count off tile by tile before the result.
      for (int i = 0; i < 60 * 120 && !Over(); ++i)
        program_.RunFrames(1);
      EXPECT_TRUE(Over());
      EXPECT_NE(Room()->GetFinalScores(), nullptr);
    }
  }
}
} // namespace

#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokcheckbox.h"

namespace {
TEST_F(DoubleCrossInGamehall, GridModeFollowsBlockingSpacesAndTheHelpNamesTheRestart) {
  Open(2, 2);
  ASSERT_FALSE(Room()->IsGameOver());
  Room()->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  auto box = [](int group) {
    return gSettingsDialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(group, -1));
  };
  vokCheckBox *blocking = box(DblCrossSettingsHelpText::kBlockGroup), *grid = box(DblCrossSettingsHelpText::kGridGroup);
  ASSERT_NE(blocking, nullptr);
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(blocking->IsChecked());
  EXPECT_FALSE(grid->IsEnabled()) << "no blocking spaces, no grid mode";
  const int blockingId = SettingsDialog::ControlIdOf(DblCrossSettingsHelpText::kBlockGroup, -1);
  blocking->Check();
  Room()->SettingsButtonPressed(gSettingsDialog, 50, blockingId);
  EXPECT_TRUE(grid->IsEnabled());
  EXPECT_FALSE(grid->IsChecked());
  grid->Check();
  blocking->Uncheck();
  Room()->SettingsButtonPressed(gSettingsDialog, 50, blockingId);
  EXPECT_FALSE(grid->IsEnabled());
  EXPECT_FALSE(grid->IsChecked());
  // The rollover help: the restart note on every option but the verbose descriptions.
  vokText *help = gSettingsDialog->GetText(SettingsDialog::ControlIdOf(DblCrossSettingsHelpText::kHelpGroup, -1) + 1);
  ASSERT_NE(help, nullptr);
  vokEvent move;
  move.type = kEventMouseMoved;
  vokCheckBox *verbose = box(DblCrossSettingsHelpText::kVerboseGroup), *bonus = box(DblCrossSettingsHelpText::kFirstCheck + 2);
  ASSERT_NE(verbose, nullptr);
  ASSERT_NE(bonus, nullptr);
  move.x = verbose->GetLeft() + 3;
  move.y = verbose->GetTop() + 3;
  help->HandleEvent(&move);
  EXPECT_EQ(std::string(help->GetText()), "Describes every play in the game in the DiziraVirir status area. Turn this "
                                          "off to display only critical messages.");
  move.x = bonus->GetLeft() + 3;
  move.y = bonus->GetTop() + 3;
  help->HandleEvent(&move);
  EXPECT_TRUE(std::string(help->GetText()).ends_with(" Changing this option will restart the game."));
  Snap("doublecross-options");
  // Every help text, with the restart note or without, stands whole inside its 230 x 91 box in
  // the font it is shown in.
  EXPECT_EQ(help->GetTextWidth(), 230);
  EXPECT_EQ(help->GetTextHeight(), 91);
  for (int entry = 0; entry < DblCrossSettingsHelpText::kEntries; ++entry)
    for (bool inGame : {false, true}) {
      const bool note = inGame && entry != DblCrossSettingsHelpText::kVerboseGroup - DblCrossSettingsHelpText::kFirstCheck;
      help->SetFont(note ? DblCrossSettingsHelpText::kRestartFont : DblCrossSettingsHelpText::kFont, -1, vokColor{1, 1, 1});
      help->SetText(DblCrossSettingsHelpText::LineFor(entry, inGame).c_str());
      EXPECT_LE(help->GetWrappedHeight(), help->GetTextHeight()) << entry << (inGame ? " in a game" : "");
    }
  move.x = box(DblCrossSettingsHelpText::kFirstCheck + 1)->GetLeft() + 3;
  move.y = box(DblCrossSettingsHelpText::kFirstCheck + 1)->GetTop() + 3;
  help->HandleEvent(&move);
  Snap("doublecross-options-directional");
  move.x = 600;
  move.y = 5;
  help->HandleEvent(&move);
  EXPECT_EQ(std::string(help->GetText()), "");
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(3);
}
} // namespace

#include "voklib/vokgroupbox.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"

namespace {
// The options page as the rules place it: the time and skill radios row by row, the word-size
// and help boxes at their sizes; the players page labels each seat's tile colour.
TEST_F(DoubleCrossInGamehall, TheOptionsPagePlacesItsRadiosRowByRowAndLabelsTheTileColours) {
  Open(2, 2);
  Room()->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  struct Radio {
    int group, index, x, y;
  } radios[] = {
      {DblCrossSettingsHelpText::kTimeGroup, 0, 280, 95},   {DblCrossSettingsHelpText::kTimeGroup, 1, 395, 95},
      {DblCrossSettingsHelpText::kTimeGroup, 2, 280, 120},  {DblCrossSettingsHelpText::kTimeGroup, 3, 395, 120},
      {DblCrossSettingsHelpText::kSizeGroup, 0, 26, 314},   {DblCrossSettingsHelpText::kSizeGroup, 1, 26, 339},
      {DblCrossSettingsHelpText::kSkillGroup, 0, 280, 179}, {DblCrossSettingsHelpText::kSkillGroup, 1, 395, 179},
      {DblCrossSettingsHelpText::kSkillGroup, 2, 280, 204},
  };
  for (const Radio &r : radios) {
    vokRadioButtonGroup *group = gSettingsDialog->GetRadioButtonGroup(r.group * 100 + 51);
    ASSERT_NE(group, nullptr) << r.group;
    vokRadioButton *button = group->GetById(SettingsDialog::ControlIdOf(r.group, r.index));
    ASSERT_NE(button, nullptr) << r.group << " " << r.index;
    EXPECT_EQ(button->GetLeft(), r.x) << r.group << " " << r.index;
    EXPECT_EQ(button->GetTop(), r.y) << r.group << " " << r.index;
  }
  struct Box {
    int group, x, y, width, height;
  } boxes[] = {{DblCrossSettingsHelpText::kOptionsBox, 12, 78, 244, 194},
               {DblCrossSettingsHelpText::kTimeGroup, 266, 78, 244, 68},
               {DblCrossSettingsHelpText::kSizeGroup, 12, 294, 244, 72},
               {DblCrossSettingsHelpText::kSkillGroup, 266, 162, 244, 68},
               {DblCrossSettingsHelpText::kHelpGroup, 266, 254, 244, 112}};
  for (const Box &b : boxes) {
    vokGroupBox *box = gSettingsDialog->GetGroupBox(SettingsDialog::ControlIdOf(b.group, -1));
    ASSERT_NE(box, nullptr) << b.group;
    EXPECT_EQ(box->GetLeft(), b.x) << b.group;
    EXPECT_EQ(box->GetTop(), b.y) << b.group;
    EXPECT_EQ(box->GetWidth(), b.width) << b.group;
    EXPECT_EQ(box->GetHeight(), b.height) << b.group;
  }
  vokText *help = gSettingsDialog->GetText(DblCrossSettingsHelpText::kHelpGroup * 100 + 51);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->GetLeft(), 276);
  EXPECT_EQ(help->GetTop(), 264);
  EXPECT_EQ(help->GetWidth(), 230);
  EXPECT_EQ(help->GetHeight(), 91);
  // The players page: "Tile Color:" over each seated seat's colour list.
  gSettingsDialog->ShowOnTab(SettingsDialog::kPlayersTab);
  program_.RunFrames(3);
  ::SeatPosition at[4] = {};
  Room()->GetSeatPanelPositions(at, 4);
  for (int seat = 0; seat < 2; ++seat) {
    vokText *label = gSettingsDialog->GetText(SettingsDialog::kFirstGameId + 1025 + seat);
    ASSERT_NE(label, nullptr) << seat;
    EXPECT_EQ(std::string(label->GetText()), "Tile Color:");
    EXPECT_EQ(label->GetLeft(), at[seat].x + 107) << seat;
    EXPECT_EQ(label->GetTop(), at[seat].y + 63) << seat;
    EXPECT_EQ(label->GetWidth(), 180);
    EXPECT_EQ(label->GetHeight(), 20);
  }
  EXPECT_EQ(gSettingsDialog->GetText(SettingsDialog::kFirstGameId + 1025 + 2), nullptr) << "an empty seat has none";
  Snap("doublecross-players-page");
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(3);
}
} // namespace

namespace {
// Pass and New Letters sound (1000, 1004) and hold the table for the sound only when the mouse
// is released over them; the keys and the menu click them silently.
TEST_F(DoubleCrossInGamehall, PassAndNewLettersSoundOnlyOnAMouseRelease) {
  Open(2, 1);
  // A deal where the computer passes too asks whether to end the game: No plays on.
  compat::ScriptMessageBoxAnswers(std::vector<int>(50, IDNO));
  for (int way = 0; way < 4; ++way) {
    ASSERT_TRUE(RunUntilPersonOrOver());
    ASSERT_TRUE(PersonToMove());
    const bool mouse = way < 2, pass = way % 2 == 0;
    vokButton *button =
        Room()->GetDisplay()->Button(pass ? DblCrossRoom::kPassButton : DblCrossRoom::kNewLettersButton);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsEnabled());
    program_.shell()->StopAllShellSounds(false);
    if (mouse) {
      const int x = button->GetLeft() + button->GetWidth() / 2, y = button->GetTop() + button->GetHeight() / 2;
      PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
      PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
      PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    } else {
      vokEvent key;
      key.type = kEventKeyTyped;
      key.key = pass ? 'P' : 'G';
      Room()->HandleEvent(&key);
      EXPECT_TRUE(key.claimed);
    }
    program_.RunFrames(1);
    const int sound = pass ? 1000 : 1004;
    EXPECT_EQ(program_.shell()->IsShellSoundPlaying(sound), mouse) << way;
    EXPECT_EQ(Room()->GetDisplay()->SoundPending(), mouse) << way;
    EXPECT_FALSE(button->IsEnabled()) << "a click disables the button";
  }
}
} // namespace

namespace {
// Options applied with no game in progress (a finished game still on the table): a changed
// option deals the next game at once, with the seats that have a colour list as its players.
TEST_F(DoubleCrossInGamehall, OptionsAppliedAfterAGameEndsDealTheNextGameAtOnce) {
  Open(2, 2);
  Room()->GetClient()->EndGame();
  for (int i = 0; i < 60 * 120 && !Over(); ++i)
    program_.RunFrames(1);
  ASSERT_TRUE(Over());
  ASSERT_TRUE(Room()->IsGameOver());
  Room()->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  vokCheckBox *blocking =
      gSettingsDialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(DblCrossSettingsHelpText::kBlockGroup, -1));
  ASSERT_NE(blocking, nullptr);
  ASSERT_FALSE(blocking->IsChecked());
  blocking->Check();
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(10);
  EXPECT_FALSE(Over()) << "the finished table gave way to a new deal";
  int blocks = 0;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x)
      blocks += State().Cell(x, y) == DBL_BLOCK_SPACE;
  EXPECT_GT(blocks, 0) << "dealt with blocking spaces";
  EXPECT_EQ(Room()->GetPlayerBlock().numPlayers, 2);
  EXPECT_EQ(Room()->GetPlayerBlock().playerKind[0], 1) << "the person";
  EXPECT_EQ(Room()->GetPlayerBlock().playerKind[1], 0) << "the computer";
}
} // namespace
