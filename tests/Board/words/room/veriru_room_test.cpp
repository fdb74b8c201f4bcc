// Veriru in Gamehall headless with the data set: whole games of the person and computers
// against the clock, a dragged tile and a refused Submit, pause, a saved game restored
// paused and a damaged one refused. Pictures go to build/test-pictures/.
#include "Board/demoroom.h"
#include "words/VeriruRoom.h"
#include "words/VeriruSettingsEditBox.h"
#include "words/VeriruShowdownDialog.h"
#include "words/VeriruTileDisplay.h"
#include "voklib/vokevent.h"
#include "words/rules/VeriruSettings.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Character.h"
#include "shell/RevengeButton.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/StatisticsDialog.h"
#include "voklib/vokbutton.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokgroupbox.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "words/VeriruPlayerDisplay.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/Board/boardshell/page_checks.h"
#include "tests/testshell/png.h"
#include "win32/input.h"
#include "win32/msgbox.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

class VeriruInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    // The bag is shuffled from the calendar: a fixed one gives every run the same racks.
    compat::SetCalendarClock([] { return int64_t{1767000000}; });
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }
  void TearDown() override { compat::SetCalendarClock({}); }

  void OpenVeriru(int players, int skill, int seconds = 30) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(VeriruRoom::kGameId);
    ASSERT_NE(block, nullptr);
    VeriruSettings s = ReadVeriruSettings(block);
    s.skillLevel = skill;
    s.turnSeconds = seconds;
    s.winningScore = 20;
    WriteVeriruOptions(s, block);
    program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 0;
    program_.shell()->StartGame(VeriruRoom::kGameId, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), VeriruRoom::kGameId);
    ASSERT_NE(gVeriruRoom, nullptr);
    for (int seat = players; seat < 4; ++seat)
      if (Player *p = program_.shell()->GetSeatPlayer(seat); p && !program_.shell()->IsPlayerEmpty(seat))
        p->DeleteCharacter(), p->Reset(seat, kEmptySeat);
    ASSERT_EQ(program_.shell()->CountSeatedPlayers(), players);
    EXPECT_TRUE(gVeriruRoom->IsGameOver()); // nothing runs until the game is started
    gVeriruRoom->ButtonPressed(3);
    program_.RunFrames(2);
  }
  bool PersonToMove() { return gVeriruRoom && gVeriruRoom->HumanToMove(); }
  bool Over() { return gVeriruRoom && gVeriruRoom->GetFlow() == VeriruRoom::Flow::kOver; }
  bool RunUntilPersonOrOver(int limit = 60 * 300) {
    for (int i = 0; i < limit; ++i) {
      if (PersonToMove() || Over())
        return true;
      program_.RunFrames(1);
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
  // Runs, passing for the person, until a computer's letter slides from the rack.
  VeriruTileDisplay *RunUntilAComputerLetterSlides() {
    VeriruState &state = gVeriruRoom->State();
    auto sliding = [&]() -> VeriruTileDisplay * {
      for (int slot = 0; slot < 7; ++slot)
        if (state.rack[slot])
          if (VeriruTileDisplay *t = gVeriruRoom->TileShowing(VeriruState::MakeSquare(-1, slot), state.rack[slot]);
              t && t->GetMotion())
            return t;
      return nullptr;
    };
    VeriruTileDisplay *tile = nullptr;
    for (int frame = 0; frame < 60 * 300 && !tile && !Over(); ++frame) {
      if (PersonToMove())
        gVeriruRoom->ButtonPressed(2);
      program_.RunFrames(1);
      tile = sliding();
    }
    return tile;
  }
  GamehallSandbox program_;
};

TEST_F(VeriruInGamehall, WholeGamesOfThePersonAndComputersEnd) {
  for (int players : {2, 4})
    for (int skill : {1, 3}) {
      const int playedBefore =
          ReadVeriruSettings(program_.shell()->GetMainPlayerGameSettings(VeriruRoom::kGameId)).gamesPlayed;
      OpenVeriru(players, skill);
      int turns = 0;
      while (!Over() && turns < 300) {
        ASSERT_TRUE(RunUntilPersonOrOver()) << players << " players, skill " << skill;
        if (Over())
          break;
        gVeriruRoom->ButtonPressed(2); // the person passes
        ++turns;
      }
      EXPECT_TRUE(Over()) << players << " players, skill " << skill;
      // The closing tone, a comment, maybe the win animation, then the showdown: the winner
      // or the tie, the playing seats highest first.
      for (int frame = 0; frame < 60 * 60 && !gVeriruRoom->GetShowdownDialog(); ++frame)
        program_.RunFrames(1);
      VeriruShowdownDialog *showdown = gVeriruRoom->GetShowdownDialog();
      ASSERT_NE(showdown, nullptr);
      EXPECT_TRUE(showdown->IsShown());
      const std::string title = showdown->GetTitleText();
      EXPECT_TRUE(title == "It's a Tie!" || title.ends_with(" Wins!")) << title;
      for (int row = 0; row < 4; ++row)
        EXPECT_EQ(showdown->GetRowText(row).empty(), row >= players) << row;
      if (players == 4 && skill == 3)
        Snap("veriru-end-4");
      showdown->ButtonPressed(VeriruShowdownDialog::kOk);
      program_.RunFrames(2);
      EXPECT_EQ(gVeriruRoom->GetShowdownDialog(), nullptr) << "the hidden dialog goes";
      EXPECT_EQ(ReadVeriruSettings(program_.shell()->GetMainPlayerGameSettings(VeriruRoom::kGameId)).gamesPlayed,
                playedBefore + 1);
      program_.shell()->NewRoom(1000);
      program_.RunFrames(5);
      EXPECT_EQ(gVeriruRoom, nullptr);
    }
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

// Clicks without a drag select a rack tile and move it; the table's keys.
TEST_F(VeriruInGamehall, ClickToMoveAndTheKeys) {
  OpenVeriru(2, 2, 240);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  VeriruState &state = gVeriruRoom->State();
  auto click = [&](int x, int y) {
    PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    program_.RunFrames(1);
    PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    program_.RunFrames(1);
  };
  auto key = [&](int k) {
    vokEvent event;
    event.type = kEventKeyTyped;
    event.key = static_cast<uint8_t>(k);
    gVeriruRoom->HandleEvent(&event);
    program_.RunFrames(2);
    return event.claimed;
  };
  EXPECT_FALSE(key(13)); // no new tile: Enter does nothing
  VeriruSquare target = VeriruState::MakeSquare(6, 6);
  for (int x = 0; x < 13 && !state.IsBoardEmpty(); ++x)
    if (state.IsEmpty(VeriruState::MakeSquare(x, 12))) {
      target = VeriruState::MakeSquare(x, 12);
      break;
    }
  const char letter = state.rack[0];
  VeriruTileDisplay *tile = gVeriruRoom->TileShowing(VeriruState::MakeSquare(-1, 0), letter);
  ASSERT_NE(tile, nullptr);
  ASSERT_NE(tile->LetterView(), nullptr);
  // A tile's cel is its colour (a rack tile: 4), its letter the letter view's cel over it.
  auto expectLetterOver = [&](const VeriruTileDisplay *t, int cel) {
    EXPECT_EQ(t->GetCel(), cel);
    EXPECT_EQ(t->LetterView()->GetCel(), t->letter - 'A');
    EXPECT_EQ(t->LetterView()->GetView(), 30002);
    EXPECT_EQ(t->LetterView()->GetPriority(), t->GetPriority() + 1);
    EXPECT_EQ(t->LetterView()->GetX(), t->GetX());
    EXPECT_EQ(t->LetterView()->GetY(), t->GetY());
    EXPECT_TRUE(t->LetterView()->IsShown());
  };
  expectLetterOver(tile, 4);
  click(VeriruRoom::SlotX(0) + 12, VeriruRoom::kRackY + 12);
  ASSERT_NE(gVeriruRoom->SelectedTile(), nullptr);
  EXPECT_EQ(gVeriruRoom->SelectedTile()->square, VeriruState::MakeSquare(-1, 0));
  expectLetterOver(gVeriruRoom->SelectedTile(), 5);
  click(VeriruRoom::SlotX(0) + 12, VeriruRoom::kRackY + 12);
  ASSERT_NE(gVeriruRoom->SelectedTile(), nullptr) << "a second click selects it again";
  EXPECT_EQ(gVeriruRoom->SelectedTile()->square, VeriruState::MakeSquare(-1, 0));
  click(VeriruRoom::SquareX(target.x) + 12, VeriruRoom::SquareY(target.y) + 12);
  program_.RunFrames(3);
  EXPECT_EQ(state.GetLetter(target), letter);
  EXPECT_TRUE(state.IsNew(target));
  EXPECT_EQ(gVeriruRoom->SelectedTile(), nullptr);
  // A fixed tile shows its seat's cel under its letter.
  for (int x = 0; x < 13; ++x)
    for (int y = 0; y < 13; ++y)
      if (VeriruSquare s = VeriruState::MakeSquare(x, y); state.IsFixed(s))
        if (VeriruTileDisplay *fixed = gVeriruRoom->TileShowing(s, state.GetLetter(s)))
          expectLetterOver(fixed, state.GetOwner(s));
  // Dragged off and back onto its own slot, a tile is selected; Esc drops a selection.
  Drag(VeriruRoom::SlotX(1) + 12, VeriruRoom::kRackY + 12, VeriruRoom::SlotX(1) + 20, VeriruRoom::kRackY + 12);
  ASSERT_NE(gVeriruRoom->SelectedTile(), nullptr);
  EXPECT_EQ(gVeriruRoom->SelectedTile()->square, VeriruState::MakeSquare(-1, 1));
  EXPECT_TRUE(key(27));
  EXPECT_EQ(gVeriruRoom->SelectedTile(), nullptr);
  const int seat = state.currentSeat;
  EXPECT_TRUE(key(32));
  EXPECT_EQ(state.seats[seat].passed, 1);
  EXPECT_FALSE(PersonToMove());
}

TEST_F(VeriruInGamehall, DragRefusedSubmitPauseSaveAndRestore) {
  OpenVeriru(2, 2, 240);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  VeriruState &state = gVeriruRoom->State();
  Snap("veriru-person-to-move");
  // One tile dragged from the rack onto the board.
  const char letter = state.rack[0];
  VeriruSquare target{12, 12};
  for (int x = 0; x < 13 && state.IsBoardEmpty() == false; ++x)
    if (state.IsEmpty(VeriruState::MakeSquare(x, 12))) {
      target = VeriruState::MakeSquare(x, 12);
      break;
    }
  if (state.IsBoardEmpty())
    target = VeriruState::MakeSquare(6, 6);
  Drag(VeriruRoom::SlotX(0) + 12, VeriruRoom::kRackY + 12, VeriruRoom::SquareX(target.x) + 12,
       VeriruRoom::SquareY(target.y) + 12);
  program_.RunFrames(3); // the move's script lays the tile
  EXPECT_EQ(state.GetLetter(target), letter);
  EXPECT_TRUE(state.IsNew(target));
  Snap("veriru-tile-dragged");
  // Saved with the tile out, restored: paused, same seat, rack and clock, the tile back.
  uint8_t blob[VeriruState::kBlobSize];
  gVeriruRoom->GetSaveData(blob);
  const int seat = state.currentSeat, ticks = state.turnTicksLeft;
  // A single tile is refused: its message and sound 1103, half a second with the tile still
  // out, then the tile goes back and the turn counts as passed.
  struct Seen {
    DWORD ms = 0;
    int newTiles = -1;
    std::string message;
    bool sound = false;
  } seen;
  compat::SetSleeper([&](DWORD ms) {
    seen.ms += ms;
    seen.newTiles = state.CountNewTiles();
    seen.message = gVeriruRoom->MessageShown();
    seen.sound = program_.shell()->IsShellSoundPlaying(1103);
  });
  gVeriruRoom->ButtonPressed(1);
  compat::SetSleeper([](DWORD) {});
  EXPECT_EQ(seen.ms, 500u);
  EXPECT_EQ(seen.newTiles, 1);
  EXPECT_EQ(seen.message, "You cannot play just one tile.");
  EXPECT_TRUE(seen.sound);
  EXPECT_EQ(gVeriruRoom->MessageShown(), "You cannot play just one tile.");
  EXPECT_EQ(state.CountNewTiles(), 0);
  EXPECT_EQ(state.seats[seat].passed, 1);
  program_.RunFrames(3);
  Snap("veriru-refused");
  EXPECT_TRUE(gVeriruRoom->CheckSaveData(blob));
  gVeriruRoom->SetSaveData(blob);
  EXPECT_FALSE(gVeriruRoom->RefusedLastSave());
  EXPECT_TRUE(state.IsPaused());
  EXPECT_EQ(state.currentSeat, seat);
  EXPECT_EQ(state.turnTicksLeft, ticks);
  // The saved state is copied in: the tile laid this turn is still out on the board.
  EXPECT_EQ(state.CountNewTiles(), 1);
  EXPECT_EQ(state.GetLetter(target), letter);
  EXPECT_TRUE(state.IsNew(target));
  int inRack = 0;
  for (char c : state.rack)
    inRack += c ? 1 : 0;
  EXPECT_EQ(inRack, 6);
  EXPECT_NE(gVeriruRoom->FindMenuItem(3309005), nullptr) << "Resume timer while paused";
  program_.RunFrames(30);
  EXPECT_EQ(state.turnTicksLeft, ticks); // the clock waits while paused
  Snap("veriru-restored-paused");
  gVeriruRoom->ButtonPressed(3);
  program_.RunFrames(2);
  EXPECT_FALSE(state.IsPaused());
  EXPECT_LT(state.turnTicksLeft, ticks);
  EXPECT_NE(gVeriruRoom->TileShowing(target, letter), nullptr) << "the restored tile shows on its square";
  // A damaged record is refused and changes nothing.
  uint8_t bad[VeriruState::kBlobSize];
  std::memcpy(bad, blob, sizeof bad);
  bad[588] = 0xFF;
  bad[589] = 0xFF;
  const uint32_t bagPos = state.bagPos;
  EXPECT_FALSE(gVeriruRoom->CheckSaveData(bad));
  gVeriruRoom->SetSaveData(bad);
  EXPECT_TRUE(gVeriruRoom->RefusedLastSave());
  EXPECT_EQ(state.bagPos, bagPos);
  // Pass with the button.
  ASSERT_TRUE(PersonToMove());
  gVeriruRoom->ButtonPressed(2);
  EXPECT_FALSE(PersonToMove());
  // Restored paused, then a new game: the clock runs and the menu offers to pause it.
  gVeriruRoom->SetSaveData(blob);
  ASSERT_TRUE(state.IsPaused());
  gVeriruRoom->NewGame(true);
  program_.RunFrames(2);
  EXPECT_FALSE(state.IsPaused());
  EXPECT_NE(gVeriruRoom->FindMenuItem(3309004), nullptr) << "Pause timer while the clock runs";
  EXPECT_EQ(gVeriruRoom->FindMenuItem(3309005), nullptr);
}
} // namespace

namespace {
// The demonstration's step: the room starts a game at once and every seat plays itself.
TEST_F(VeriruInGamehall, TheDemonstrationPlaysByItself) {
  program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 0;
  ASSERT_TRUE(program_.shell()->GetMainPlayer()->SetFileName("user0.log"));
  ASSERT_TRUE(program_.shell()->GetMainPlayer()->Write());
  DemoRoom::ResetForTest();
  DemoRoom::StartDemo();
  for (int frame = 0; frame < 30000 && program_.shell()->GetCurrentRoomNum() != VeriruRoom::kGameId; ++frame)
    program_.RunFrames(1);
  ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), VeriruRoom::kGameId);
  ASSERT_NE(gVeriruRoom, nullptr);
  EXPECT_NE(gVeriruRoom->GetFlow(), VeriruRoom::Flow::kNoGame);
  bool laid = false;
  // Within the demonstration's step a computer lays a word (its letters slide to the board).
  for (int frame = 0; frame < 1500 && !laid && gVeriruRoom; ++frame) {
    program_.RunFrames(1);
    if (gVeriruRoom) {
      EXPECT_FALSE(gVeriruRoom->HumanToMove());
      laid = !gVeriruRoom->State().IsBoardEmpty() || gVeriruRoom->GetFlow() == VeriruRoom::Flow::kPlacing;
    }
  }
  EXPECT_TRUE(laid) << "a computer laid a word";
  DemoRoom::EndDemo();
  program_.RunFrames(5);
}
} // namespace

#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokeditbox.h"
#include "voklib/vokevent.h"
#include "words/VeriRuRoomInterface.h"

namespace {
TEST_F(VeriruInGamehall, TheOptionsPageAndTheBlock) {
  VeriRuRoomInterface descriptor;
  uint8_t block[veriru::kSettingsSize];
  std::memset(block, 0x33, sizeof block);
  ASSERT_TRUE(descriptor.SetDefaultSettings(block));
  const VeriruSettings d = ReadVeriruSettings(block);
  EXPECT_EQ(d.turnSeconds, 120);
  EXPECT_EQ(d.winningScore, -1);
  EXPECT_FALSE(d.noEndingS);
  EXPECT_EQ(d.skillLevel, 2);
  EXPECT_EQ(block[10], 0x33) << "the reserved bytes stay";
  ASSERT_TRUE(descriptor.ClearStatistics(block));
  EXPECT_EQ(ReadVeriruSettings(block).gamesPlayed, 0);
  MenuBarEntry *gameMenu = descriptor.GetMenuItem(3309001);
  ASSERT_NE(gameMenu, nullptr) << "the room's game menu has its bar button";
  EXPECT_EQ(gameMenu->menuId, 3309001);
  EXPECT_EQ(descriptor.GetMenuItem(3309002), nullptr) << "a command is no menu";

  // A player file, so the players page's copy of the person keeps the game blocks.
  ASSERT_TRUE(program_.shell()->GetMainPlayer()->SetFileName("user0.log"));
  ASSERT_TRUE(program_.shell()->GetMainPlayer()->Write());
  OpenVeriru(2, 2);
  uint8_t *mine = program_.shell()->GetMainPlayerGameSettings(VeriruRoom::kGameId);
  ASSERT_NE(mine, nullptr);
  VeriruSettings own = ReadVeriruSettings(mine);
  own.gamesWon = 7;
  WriteVeriruStatistics(own, mine);
  uint8_t saved[veriru::kSettingsSize] = {};
  WriteVeriruDefaults(saved);
  saved[12] = 3;
  ASSERT_TRUE(descriptor.ApplySavedSettings(saved));
  EXPECT_EQ(ReadVeriruSettings(mine).skillLevel, 3);
  EXPECT_EQ(ReadVeriruSettings(mine).gamesWon, 7) << "restoring keeps the player's own statistics";

  gVeriruRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(1), 0) << "the default score of the restored block";
  // The page's places.
  struct Place {
    int group, choice, x, y;
  } radios[] = {{1, 0, 310, 98}, {1, 1, 310, 133}, {5, 0, 310, 274}, {5, 1, 310, 304}, {5, 2, 310, 334}};
  for (const Place &p : radios) {
    vokRadioButtonGroup *group = gSettingsDialog->GetRadioButtonGroup(p.group * 100 + 51);
    ASSERT_NE(group, nullptr) << p.group;
    vokRadioButton *b = group->GetById(SettingsDialog::ControlIdOf(p.group, p.choice));
    ASSERT_NE(b, nullptr) << p.group << "/" << p.choice;
    EXPECT_EQ(b->GetX(), p.x) << p.group << "/" << p.choice;
    EXPECT_EQ(b->GetY(), p.y) << p.group << "/" << p.choice;
  }
  struct Box {
    int group, x, y, width, height;
  } boxes[] = {{1, 296, 78, 214, 90}, {2, 12, 78, 264, 110}, {5, 296, 254, 214, 112}, {6, 12, 254, 264, 112}};
  for (const Box &b : boxes) {
    vokGroupBox *g = gSettingsDialog->GetGroupBox(SettingsDialog::ControlIdOf(b.group, -1));
    ASSERT_NE(g, nullptr) << b.group;
    EXPECT_EQ(g->GetLeft(), b.x) << b.group;
    EXPECT_EQ(g->GetTop(), b.y) << b.group;
    EXPECT_EQ(g->GetWidth(), b.width) << b.group;
    EXPECT_EQ(g->GetHeight(), b.height) << b.group;
  }
  EXPECT_EQ(gSettingsDialog->GetText(1003)->GetTop(), 98) << "Seconds to play:";
  // The number boxes at (191, 90) and (427, 125); their text starts inside margins of 3 and 2.
  EXPECT_EQ(gSettingsDialog->GetEditBox(1002)->GetLeft(), 191 + 3);
  EXPECT_EQ(gSettingsDialog->GetEditBox(1002)->GetTop(), 90 + 2);
  EXPECT_EQ(gSettingsDialog->GetEditBox(1001)->GetLeft(), 427 + 3);
  EXPECT_EQ(gSettingsDialog->GetEditBox(1001)->GetTop(), 125 + 2);
  // With the default score only the seconds box takes typing; a click moves the focus.
  vokEditBox *scoreBox = gSettingsDialog->GetEditBox(1001), *secondsBox = gSettingsDialog->GetEditBox(1002);
  ASSERT_NE(scoreBox, nullptr);
  ASSERT_NE(secondsBox, nullptr);
  EXPECT_FALSE(scoreBox->IsEnabled());
  EXPECT_TRUE(secondsBox->IsEnabled());
  EXPECT_EQ(gSettingsDialog->GetFocusFeature(), secondsBox);
  vokEvent press;
  press.type = kEventMousePressed;
  press.modifiers = kModLeftButton;
  press.x = scoreBox->GetLeft() + 3;
  press.y = scoreBox->GetTop() + 3;
  scoreBox->HandleEvent(&press);
  EXPECT_TRUE(press.claimed);
  EXPECT_TRUE(scoreBox->IsEnabled());
  EXPECT_FALSE(secondsBox->IsEnabled());
  EXPECT_EQ(gSettingsDialog->GetFocusFeature(), scoreBox);
  gVeriruRoom->SettingsButtonPressed(gSettingsDialog, 50, SettingsDialog::ControlIdOf(1, 0));
  EXPECT_TRUE(secondsBox->IsEnabled());
  EXPECT_FALSE(scoreBox->IsEnabled());
  // The help under the pointer, with the restart warning while a game is in progress.
  vokText *help = gSettingsDialog->GetText(SettingsDialog::ControlIdOf(6, -1) + 1);
  ASSERT_NE(help, nullptr);
  ASSERT_FALSE(gVeriruRoom->IsGameOver());
  vokEvent move;
  move.type = kEventMouseMoved;
  move.x = secondsBox->GetLeft() + 3;
  move.y = secondsBox->GetTop() + 3;
  help->HandleEvent(&move);
  EXPECT_EQ(std::string(help->GetText()),
            "Sets the number of seconds for each player's turn. Changing this option will restart the game.");
  EXPECT_FALSE(move.claimed) << "the help never takes the event";
  move.x = 600;
  move.y = 5;
  help->HandleEvent(&move);
  EXPECT_EQ(std::string(help->GetText()), "");
  gSettingsDialog->SetRadioChoice(1, 1);
  gVeriruRoom->SettingsButtonPressed(gSettingsDialog, 50, SettingsDialog::ControlIdOf(1, 1));
  move.x = scoreBox->GetLeft() + 3;
  move.y = scoreBox->GetTop() + 3;
  help->HandleEvent(&move);
  Snap("veriru-options");
  ASSERT_NE(gSettingsDialog->GetEditBox(1001), nullptr);
  gSettingsDialog->GetEditBox(1001)->SetText("900");
  gSettingsDialog->GetEditBox(1002)->SetText("10");
  compat::ScriptMessageBoxAnswers({IDYES}); // the game restarts with the new options
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(3);
  const uint8_t *after = program_.shell()->GetMainPlayerGameSettings(VeriruRoom::kGameId);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(ReadVeriruSettings(after).winningScore, 500);
  EXPECT_EQ(ReadVeriruSettings(after).turnSeconds, 30);
  EXPECT_EQ(gVeriruRoom->State().targetScore, 500);
}

// The number boxes open holding their numbers (nothing selected): the number cleared from
// its end and another typed, the custom score and the seconds the page keeps are those typed.
TEST_F(VeriruInGamehall, TheNumberBoxesTakeWhatIsTypedOverTheirNumbers) {
  // A player file, so the players page's copy of the person keeps the game blocks.
  ASSERT_TRUE(program_.shell()->GetMainPlayer()->SetFileName("user0.log"));
  ASSERT_TRUE(program_.shell()->GetMainPlayer()->Write());
  OpenVeriru(2, 2, 90); // a custom score of 20
  gVeriruRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  vokEditBox *score = gSettingsDialog->GetEditBox(1001), *seconds = gSettingsDialog->GetEditBox(1002);
  ASSERT_NE(score, nullptr);
  ASSERT_NE(seconds, nullptr);
  auto typeInto = [&](vokEditBox *box, const char *opened, const char *typed) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(gSettingsDialog->GetFocusFeature(), box);
    EXPECT_STREQ(box->GetText(), opened);
    InjectKeyPress(Handle(), VK_END);
    for (size_t i = 0; i < std::strlen(opened); ++i)
      InjectKeyPress(Handle(), VK_BACK);
    for (const char *c = typed; *c; ++c)
      InjectTypedCharacter(Handle(), *c);
    program_.RunFrames(1);
    EXPECT_STREQ(box->GetText(), typed);
  };
  typeInto(score, "20", "450");
  gSettingsDialog->SetRadioChoice(1, 0); // the default score: the seconds take the typing
  gVeriruRoom->SettingsButtonPressed(gSettingsDialog, 50, SettingsDialog::ControlIdOf(1, 0));
  typeInto(seconds, "90", "60");
  gSettingsDialog->SetRadioChoice(1, 1);
  gVeriruRoom->SettingsButtonPressed(gSettingsDialog, 50, SettingsDialog::ControlIdOf(1, 1));
  typeInto(score, "450", "300");
  compat::ScriptMessageBoxAnswers({IDYES}); // the game restarts with the new options
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(3);
  const VeriruSettings after = ReadVeriruSettings(program_.shell()->GetMainPlayerGameSettings(VeriruRoom::kGameId));
  EXPECT_EQ(after.winningScore, 300);
  EXPECT_EQ(after.turnSeconds, 60);
}
} // namespace

#include "words/VeriruPlayerDisplay.h"
#include "words/VeriruTimerDisplay.h"
#include "win32/time.h"

namespace {
TEST_F(VeriruInGamehall, ClockBlinkTurnFrameBonusMarkersAndMessageLine) {
  OpenVeriru(2, 2, 240);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  VeriruState &state = gVeriruRoom->State();
  VeriruTimerDisplay *timer = gVeriruRoom->GetTimerDisplay();
  VeriruPlayerDisplay *mine = gVeriruRoom->GetPlayerDisplay(state.currentSeat);
  ASSERT_NE(timer, nullptr);
  ASSERT_NE(mine, nullptr);
  // Above 15 seconds the digits stand; below, the number digits blink and the colon stays.
  state.turnTicksLeft = 20 * 60;
  std::set<std::string> shown;
  std::set<int> alphas;
  for (int i = 0; i < 120; ++i) {
    program_.RunFrames(1);
    shown.insert(timer->ShownTime());
    alphas.insert(mine->GetTurnAlpha());
  }
  EXPECT_EQ(shown, (std::set<std::string>{"0:20", "0:19", "0:18"}));
  EXPECT_EQ(alphas, (std::set<int>{80, 255})) << "the frame of the seat to move pulses";
  EXPECT_TRUE(mine->IsTurnShown());
  EXPECT_FALSE(gVeriruRoom->GetPlayerDisplay(1 - state.currentSeat)->IsTurnShown());
  state.turnTicksLeft = 12 * 60;
  shown.clear();
  for (int i = 0; i < 120; ++i) {
    program_.RunFrames(1);
    shown.insert(timer->ShownTime());
  }
  EXPECT_TRUE(shown.count("_:__")) << "the digits go";
  EXPECT_TRUE(shown.count("0:11") || shown.count("0:10")) << "and come back";
  Snap("veriru-clock-blinks");
  // Paused: the clock stands and the frame stops pulsing.
  gVeriruRoom->ButtonPressed(3);
  const int ticks = state.turnTicksLeft;
  program_.RunFrames(40);
  EXPECT_EQ(state.turnTicksLeft, ticks);
  EXPECT_EQ(mine->GetTurnAlpha(), 255);
  gVeriruRoom->ButtonPressed(3);

  // One marker a bonus tile, 8 pixels apart from the plaque's corner (the seat's corner), the
  // turn frame there too; none after the count goes back to 0.
  const int ax = VeriruPlayerDisplay::AnchorX(state.currentSeat), ay = VeriruPlayerDisplay::AnchorY(state.currentSeat);
  state.seats[state.currentSeat].bonusCount = 3;
  gVeriruRoom->Refresh();
  EXPECT_EQ(mine->CountShownMarkers(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(mine->BonusMarker(i)->GetX(), ax + 8 * i) << i;
    EXPECT_EQ(mine->BonusMarker(i)->GetY(), ay) << i;
  }
  EXPECT_EQ(mine->TurnMarker()->GetX(), ax);
  EXPECT_EQ(mine->TurnMarker()->GetY(), ay);
  for (int seat = 0; seat < 2; ++seat) { // the person's and the computer's plaques
    Plaque *plaque = program_.shell()->GetCharacter(seat)->GetPlaque();
    const int sx = VeriruPlayerDisplay::AnchorX(seat), sy = VeriruPlayerDisplay::AnchorY(seat);
    EXPECT_EQ(plaque->GetX(), sx) << seat;
    EXPECT_EQ(plaque->GetY(), sy) << seat;
    if (seat == state.currentSeat) { // a computer's name keeps clear of its revenge button
      EXPECT_EQ(plaque->GetNameText()->GetLeft(), sx + 5) << seat;
    }
    EXPECT_EQ(plaque->GetNameText()->GetTop(), sy + 92) << seat;
    EXPECT_EQ(plaque->GetSecondText()->GetTop(), sy + 106) << seat;
  }
  Snap("veriru-bonus-markers");
  state.seats[state.currentSeat].bonusCount = 0;
  gVeriruRoom->Refresh();
  EXPECT_EQ(mine->CountShownMarkers(), 0);

  // A refusal stands on the message line for five whole seconds.
  const char letter = state.rack[0];
  VeriruSquare empty = VeriruState::MakeSquare(6, 6);
  for (int x = 0; x < 13 && !state.IsEmpty(empty); ++x)
    empty = VeriruState::MakeSquare(x, 0);
  gVeriruRoom->MoveTileByPerson(letter, VeriruState::MakeSquare(-1, 0), empty);
  program_.RunFrames(3);
  ASSERT_EQ(state.CountNewTiles(), 1);
  const uint32_t start = GetTickCount(); // the message is set, then the refusal's half second
  gVeriruRoom->ButtonPressed(1);
  program_.RunFrames(2);
  EXPECT_TRUE(timer->IsMessageShown());
  while (GetTickCount() - start < 5500)
    program_.RunFrames(1);
  EXPECT_TRUE(timer->IsMessageShown());
  while (GetTickCount() - start < 6500)
    program_.RunFrames(1);
  EXPECT_FALSE(timer->IsMessageShown());
}

TEST_F(VeriruInGamehall, TheShowdownOrdersTheSeatsAndNamesATie) {
  OpenVeriru(3, 2);
  VeriruState &state = gVeriruRoom->State();
  struct Case {
    int scores[3];
    const char *title;
    int firstSeat;
  } cases[] = {{{4, 9, 9}, "It's a Tie!", 1}, {{12, 3, 7}, " Wins!", 0}, {{0, 0, 5}, " Wins!", 2}};
  for (const Case &c : cases) {
    for (int seat = 0; seat < 3; ++seat)
      state.seats[seat].score = c.scores[seat];
    VeriruShowdownDialog dialog;
    dialog.CreateControls();
    dialog.ShowResults(state);
    const std::string title = dialog.GetTitleText();
    EXPECT_TRUE(title.ends_with(c.title)) << title;
    const std::string first = dialog.GetRowText(0);
    EXPECT_TRUE(first.ends_with(" " + std::to_string(c.scores[c.firstSeat]))) << first;
    EXPECT_EQ(dialog.GetRowText(3), "") << "the empty seat has no row";
    if (c.title[0] == ' ') {
      EXPECT_TRUE(title.starts_with(program_.shell()->GetPlayerName(c.firstSeat))) << title;
    }
  }
}
} // namespace

#include "voklib/vokmotion.h"

namespace {
// The computer's letters slide from the rack one at a time and a pause stops them where
// they are; a new rack after a turn is laid a letter every 15 ticks.
TEST_F(VeriruInGamehall, TheComputersTilesSlideAndWaitForAPause) {
  OpenVeriru(2, 3, 240);
  VeriruState &state = gVeriruRoom->State();
  VeriruTileDisplay *tile = RunUntilAComputerLetterSlides();
  ASSERT_NE(tile, nullptr) << "a computer's letter slides";
  EXPECT_EQ(gVeriruRoom->GetFlow(), VeriruRoom::Flow::kPlacing);
  EXPECT_TRUE(gVeriruRoom->InAnimation());
  EXPECT_EQ(tile->GetPriority(), VeriruTileDisplay::kHeldPriority);
  const int newBefore = state.CountNewTiles();
  const int ticksBefore = state.turnTicksLeft;
  program_.RunFrames(1);
  EXPECT_LT(state.turnTicksLeft, ticksBefore) << "the clock runs while the computer places";
  Snap("veriru-computer-sliding");
  gVeriruRoom->ButtonPressed(3);
  const int x = tile->GetX(), y = tile->GetY(), ticksPaused = state.turnTicksLeft;
  program_.RunFrames(60);
  EXPECT_EQ(tile->GetX(), x);
  EXPECT_EQ(tile->GetY(), y);
  EXPECT_EQ(state.turnTicksLeft, ticksPaused) << "the clock waits while paused";
  EXPECT_EQ(state.CountNewTiles(), newBefore) << "nothing is laid while paused";
  gVeriruRoom->ButtonPressed(3);
  // The word goes down and the turn ends; then the rack fills a letter every 15 ticks.
  int frames = 0;
  while (gVeriruRoom->GetFlow() == VeriruRoom::Flow::kPlacing && frames < 60 * 60)
    program_.RunFrames(1), ++frames;
  ASSERT_NE(gVeriruRoom->GetFlow(), VeriruRoom::Flow::kPlacing);
  if (gVeriruRoom->GetFlow() == VeriruRoom::Flow::kFilling) {
    int empty = 0;
    for (char c : state.rack)
      empty += c ? 0 : 1;
    int fill = 0;
    while (gVeriruRoom->GetFlow() == VeriruRoom::Flow::kFilling && fill < 60 * 60)
      program_.RunFrames(1), ++fill;
    EXPECT_GE(fill, (empty - 1) * 15) << empty << " letters";
  }
}
// The statistics page: a frame without a title, 191 x 102 at (34, 252), with the three
// labels at x 48 and their values at x 158, rows 261, 291, 321, each 120 x 15 in font 31.
TEST_F(VeriruInGamehall, TheStatisticsPageIsAFramedBoxOfThreeRows) {
  uint8_t *block = program_.shell()->GetMainPlayerGameSettings(VeriruRoom::kGameId);
  ASSERT_NE(block, nullptr);
  VeriruSettings s = ReadVeriruSettings(block);
  s.gamesPlayed = 12;
  s.gamesWon = 5;
  s.gamesTied = 1;
  WriteVeriruStatistics(s, block);
  ASSERT_TRUE(program_.shell()->GetMainPlayer()->SetFileName("user0.log"));
  ASSERT_TRUE(program_.shell()->GetMainPlayer()->Write());
  OpenVeriru(2, 2);
  gVeriruRoom->OpenStatistics();
  program_.RunFrames(2);
  ASSERT_NE(gStatisticsDialog, nullptr);
  const vokGroupBox *frame = gStatisticsDialog->GetGroupBox(0);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetLeft(), 34);
  EXPECT_EQ(frame->GetTop(), 252);
  EXPECT_EQ(frame->GetWidth(), 191);
  EXPECT_EQ(frame->GetHeight(), 102);
  const struct {
    int id;
    const char *text;
    int x, y;
  } texts[] = {{1, "Games Played:", 48, 261}, {2, "12", 158, 261}, {3, "Games Won:", 48, 291},
               {4, "5", 158, 291},             {5, "Games Tied:", 48, 321}, {6, "1", 158, 321}};
  for (const auto &t : texts) {
    const vokText *text = gStatisticsDialog->GetText(t.id);
    ASSERT_NE(text, nullptr) << t.id;
    EXPECT_STREQ(text->GetText(), t.text) << t.id;
    EXPECT_EQ(text->GetLeft(), t.x) << t.id;
    EXPECT_EQ(text->GetTop(), t.y) << t.id;
    EXPECT_EQ(text->GetWidth(), 120) << t.id;
    EXPECT_EQ(text->GetHeight(), 15) << t.id;
  }
  Snap("veriru-statistics");
}

// The clock runs out while the computer lays its word: the turn ends as a Submit of the
// letters down so far, and the game goes on.
TEST_F(VeriruInGamehall, TheClockEndsTheComputersTurnWhileItPlaces) {
  OpenVeriru(2, 3, 240);
  VeriruState &state = gVeriruRoom->State();
  ASSERT_NE(RunUntilAComputerLetterSlides(), nullptr) << "a computer's letter slides";
  const int seat = state.currentSeat;
  state.turnTicksLeft = 2;
  program_.RunFrames(3);
  EXPECT_NE(gVeriruRoom->GetFlow(), VeriruRoom::Flow::kPlacing);
  EXPECT_EQ(state.seats[seat].lastAction, 1u);
  for (int i = 0; i < 60 * 60 && gVeriruRoom->GetFlow() != VeriruRoom::Flow::kTurn && !Over(); ++i)
    program_.RunFrames(1);
  EXPECT_NE(state.currentSeat, seat) << "the next seat moves";
  for (const std::string &line : program_.AssertionReports())
    ADD_FAILURE() << line;
}
} // namespace

#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"

namespace {
// The default score's label follows the seats while the dialog is open: clearing two of
// four seats on the players page makes it name two players and 50 points at once.
TEST_F(VeriruInGamehall, ClearedSeatsRewriteTheDefaultScoreLabel) {
  OpenVeriru(4, 1);
  gVeriruRoom->OpenSettingsDialog(SettingsDialog::kPlayersTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  vokRadioButtonGroup *scores = gSettingsDialog->GetRadioButtonGroup(SettingsDialog::ControlIdOf(1, -1) + 1);
  ASSERT_NE(scores, nullptr);
  vokRadioButton *fallback = scores->GetById(SettingsDialog::ControlIdOf(1, 0));
  ASSERT_NE(fallback, nullptr);
  EXPECT_STREQ(fallback->GetLabelText(), "Default: (4 players = 30)");
  for (int seat : {3, 2}) {
    ASSERT_NE(gSettingsDialog->GetButton(SettingsDialog::kFirstClear + seat), nullptr) << seat;
    gSettingsDialog->ButtonPressed(SettingsDialog::kFirstClear + seat);
    program_.RunFrames(1);
  }
  EXPECT_EQ(gSettingsDialog->CountSeated(), 2);
  EXPECT_STREQ(fallback->GetLabelText(), "Default: (2 players = 50)");
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(3);
}

// Seats cleared and taken: the emptied seats' plates have the data set's open-seat text.
TEST_F(VeriruInGamehall, ClearedSeatsFindTheirPlatesText) {
  OpenVeriru(4, 1);
  gVeriruRoom->OpenSettingsDialog(SettingsDialog::kPlayersTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  for (int seat : {3, 2}) {
    ASSERT_NE(gSettingsDialog->GetButton(SettingsDialog::kFirstClear + seat), nullptr) << seat;
    gSettingsDialog->ButtonPressed(SettingsDialog::kFirstClear + seat);
    program_.RunFrames(1);
  }
  compat::ScriptMessageBoxAnswers({IDYES});
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(3);
  EXPECT_EQ(program_.shell()->CountSeatedPlayers(), 2);
  for (const std::string &line : program_.DebugLines())
    EXPECT_EQ(line.find("Not Found"), std::string::npos) << line;
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}
} // namespace

// The getting-started page opens with the room; its Play starts the game as New Game does:
// the rack is dealt and the turn clock runs.
TEST_F(VeriruInGamehall, PlayOnTheGettingStartedPageDealsTheRackAndRunsTheClock) {
  program_.shell()->GetMainPlayer()->GetSettings()->showGettingStarted[VeriruRoom::kGameId] = 1;
  program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 0;
  program_.shell()->StartGame(VeriruRoom::kGameId, -1);
  program_.RunFrames(10);
  ASSERT_NE(gVeriruRoom, nullptr);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  ASSERT_TRUE(gGettingStartedDialog->IsShown());
  EXPECT_TRUE(gVeriruRoom->IsGameOver());
  ClickControl(Handle(), *gGettingStartedDialog, *gGettingStartedDialog->GetButton(GettingStartedDialog::kPlay));
  program_.RunFrames(2);
  EXPECT_EQ(gGettingStartedDialog, nullptr);
  VeriruState &state = gVeriruRoom->State();
  int dealt = 0;
  for (int frame = 0; frame < 60 * 10 && !gVeriruRoom->AcceptsTileInput(); ++frame)
    program_.RunFrames(1);
  for (char letter : state.rack)
    dealt += letter != 0;
  EXPECT_EQ(dealt, 7) << "the rack is dealt";
  EXPECT_FALSE(gVeriruRoom->IsGameOver());
  const int32_t ticks = state.turnTicksLeft;
  program_.RunFrames(30);
  EXPECT_LT(state.turnTicksLeft, ticks) << "the clock runs";
  Snap("veriru-after-getting-started");
}

#include "shell/SaveRestoreDialog.h"
#include "shell/roomdialogs.h"

namespace {
// The person's Save and Restore dialogs hold the turn clock: it stands while one is open,
// from the menu as from the keys, and runs again once it closes.
TEST_F(VeriruInGamehall, TheSaveAndRestoreDialogsHoldTheTurnClock) {
  OpenVeriru(2, 2, 240);
  ASSERT_TRUE(RunUntilPersonOrOver());
  ASSERT_TRUE(PersonToMove());
  VeriruState &state = gVeriruRoom->State();
  for (int command : {100006, 100007}) {
    SCOPED_TRACE(command);
    const int ticks = state.turnTicksLeft;
    gVeriruRoom->HandleMenuCommand(command, -1);
    program_.RunFrames(120);
    ASSERT_NE(gSaveRestoreDialog, nullptr);
    EXPECT_EQ(state.turnTicksLeft, ticks);
    if (command == 100006) { // saved, so that Restore has a game to list
      gSaveRestoreDialog->SetEditBoxText(0, "held");
      gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
    }
    if (gSaveRestoreDialog)
      gVeriruRoom->CloseSaveRestoreDialog();
    program_.RunFrames(30);
    EXPECT_LT(state.turnTicksLeft, ticks);
  }
}
} // namespace

namespace {
// Four seats: each plate (and its name and score lines) at its seat's corner, the character
// 22 pixels in; the room's places for the seats' revenge buttons are the character's x plus
// -12, 91, 91, -27 and its y plus 88, and each computer's button stands inside the window,
// clear of its plate's name line.
TEST_F(VeriruInGamehall, ThePlatesStandAtTheSeatCornersAndTheRevengeButtonsBesideThem) {
  OpenVeriru(4, 1);
  const int anchors[4][2] = {{8, 16}, {490, 16}, {490, 233}, {8, 233}};
  const int buttons[4][2] = {{18, 104}, {603, 104}, {603, 321}, {3, 321}};
  for (int seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(gVeriruRoom->GetPlaqueX(seat), buttons[seat][0]);
    EXPECT_EQ(gVeriruRoom->GetPlaqueY(seat), buttons[seat][1]);
    Player *player = program_.shell()->GetSeatPlayer(seat);
    ASSERT_NE(player, nullptr);
    Character *character = player->GetCharacter();
    ASSERT_NE(character, nullptr);
    Plaque *plate = character->GetPlaque();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetX(), anchors[seat][0]);
    EXPECT_EQ(plate->GetY(), anchors[seat][1]);
    EXPECT_EQ(plate->GetNameText()->GetTop(), anchors[seat][1] + 92);
    EXPECT_EQ(plate->GetSecondText()->GetLeft(), anchors[seat][0] + 5);
    EXPECT_EQ(plate->GetSecondText()->GetTop(), anchors[seat][1] + 106);
    EXPECT_LE(plate->GetLeft() + plate->GetWidth(), 640);
    const vokText *name = plate->GetNameText();
    EXPECT_STREQ(name->GetText(), player->GetSettings()->name);
    if (seat == 0) {
      EXPECT_EQ(name->GetLeft(), anchors[seat][0] + 5); // the person has no revenge button
      continue;
    }
    RevengeButton *button = character->GetRevengeButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsShown());
    EXPECT_GE(button->GetLeft(), 0);
    EXPECT_LE(button->GetLeft() + button->GetWidth(), 640);
    EXPECT_FALSE(button->GetLeft() < name->GetLeft() + name->GetWidth() &&
                 name->GetLeft() < button->GetLeft() + button->GetWidth() &&
                 button->GetTop() < name->GetTop() + name->GetHeight() &&
                 name->GetTop() < button->GetTop() + button->GetHeight())
        << "the button is clear of the name";
  }
  Snap("veriru-four-seats");
}
} // namespace

namespace {
// The custom winning score is kept within 15..500 when stored (a box of 5 or 12, empty or
// not a number gives 15; 900 gives 500), the seconds within 30..240, and the page reopened
// shows the stored numbers; the score's help names the range.
TEST_F(VeriruInGamehall, TheCustomScoreAndSecondsAreStoredWithinTheirRanges) {
  struct Case {
    const char *score, *seconds;
    int stored, storedSeconds;
  } cases[] = {{"12", "90", 15, 90},  {"5", "10", 15, 30},   {"", "999", 15, 240},
               {"abc", "30", 15, 30}, {"15", "240", 15, 240}, {"500", "31", 500, 31},
               {"900", "45", 500, 45}, {"12x", "60", 15, 60}};
  OpenVeriru(2, 2, 90);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.score);
    gVeriruRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
    program_.RunFrames(2);
    ASSERT_NE(gSettingsDialog, nullptr);
    gSettingsDialog->SetRadioChoice(1, 1);
    gVeriruRoom->SettingsButtonPressed(gSettingsDialog, 50, SettingsDialog::ControlIdOf(1, 1));
    gSettingsDialog->GetEditBox(VeriruSettingsEditBox::kScoreBox)->SetText(c.score);
    gSettingsDialog->GetEditBox(VeriruSettingsEditBox::kSecondsBox)->SetText(c.seconds);
    gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
    program_.RunFrames(2);
    const VeriruSettings s = ReadVeriruSettings(program_.shell()->GetMainPlayerGameSettings(VeriruRoom::kGameId));
    EXPECT_EQ(s.winningScore, c.stored);
    EXPECT_EQ(s.turnSeconds, c.storedSeconds);
    gVeriruRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
    program_.RunFrames(2);
    ASSERT_NE(gSettingsDialog, nullptr);
    EXPECT_EQ(std::string(gSettingsDialog->GetEditBox(VeriruSettingsEditBox::kScoreBox)->GetText()),
              std::to_string(c.stored));
    EXPECT_EQ(std::string(gSettingsDialog->GetEditBox(VeriruSettingsEditBox::kSecondsBox)->GetText()),
              std::to_string(c.storedSeconds));
    gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
    program_.RunFrames(2);
  }
}
} // namespace
