// Yacht in Gamehall headless with the data set: the room opens from the shell with up to
// three computers; the person rolls by clicking the cup, keeps by clicking a die and by a
// digit key, sees a preview, scores by clicking the sheet and plays to the end layout; a
// saved game resumes and a damaged one is refused. Pictures mid-turn and at the end go to
// build/test-pictures/.
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/Character.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "shell/StatisticsDialog.h"
#include "shell/shelltypes.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/Board/boardshell/page_checks.h"
#include "shell/Plaque.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"
#include "Board/demoroom.h"
#include "yacht/YachtControls.h"
#include "yacht/YachtDisplay.h"
#include "yacht/YachtRoom.h"
#include "yacht/YachtRoomInterface.h"
#include "yacht/YachtSheets.h"
#include "yacht/rules/YachtGame.h"
#include "yacht/rules/YachtSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace yacht;

namespace {
const int kYachtId = 18;

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

void PressKeyToEnd(GamehallSandbox &program) {
  compat::InjectKey(Handle(), 'A', true);
  compat::InjectKey(Handle(), 'A', false);
  program.RunFrames(3);
}

class YachtInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  void Configure(int players, int skill, bool animations = true) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kYachtId);
    ASSERT_NE(block, nullptr);
    WriteSkill(skill, block);
    GameSettings *mine = program_.shell()->GetMainPlayer()->GetSettings();
    mine->playersWanted[kYachtId] = uint8_t(players);
    mine->animationsOn = animations;
  }

  void Open() {
    program_.shell()->StartGame(kYachtId, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kYachtId);
    ASSERT_NE(roomYacht, nullptr);
    roomYacht->CloseGettingStarted();
    program_.RunFrames(2);
    ASSERT_NE(roomYacht->GetGame(), nullptr);
  }

  YachtGame &Game() { return *roomYacht->GetGame(); }
  bool ChildRuns() { return roomYacht->GetScript() && roomYacht->GetScript()->GetChild(); }

  // Frames until the person may act or the game is over.
  bool RunUntilPerson(int limit = 60000) {
    for (int i = 0; i < limit; ++i) {
      if (Game().IsGameOver() && Game().cupIcon.shown)
        return true;
      if (Game().AcceptsInput() && !ChildRuns())
        return true;
      program_.RunFrames(1);
    }
    return false;
  }

  void Click(int x, int y) {
    InjectClick(Handle(), x, y);
    program_.RunFrames(2);
  }
  void ClickSprite(const YachtSprite &s, int dx = 20, int dy = 12) { Click(s.x + dx, s.y + dy); }

  // The pixels a feature adds to the screen: those that change when it is hidden.
  template <class Feature> std::vector<std::pair<int, int>> InkOf(Feature *feature) {
    const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
    gApplication->GetWindow()->RedrawAll();
    std::vector<uint32_t> with(size_t(640) * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        with[size_t(y) * 640 + x] = frame.GetPixel(x, y);
    feature->Hide();
    gApplication->GetWindow()->RedrawAll();
    std::vector<std::pair<int, int>> ink;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (frame.GetPixel(x, y) != with[size_t(y) * 640 + x])
          ink.emplace_back(x, y);
    feature->Show();
    gApplication->GetWindow()->RedrawAll();
    return ink;
  }

  void Snap(const char *name) {
    program_.RunFrames(1);
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  // The person scores the best open category by clicking its item.
  void ScoreBest() {
    int best = -1;
    for (int c = 0; c < kNumCategories; ++c)
      if (Game().IsCategoryOpen(c) && (best < 0 || Game().GetOpenCategoryScore(c) > Game().GetOpenCategoryScore(best)))
        best = c;
    ScoreCategoryItem *item = roomYacht->GetSheets()->Item(Game().GetCurrentSeat(), best);
    Click(item->GetLeft() + 25, item->GetTop() + 10);
  }

  GamehallSandbox program_;
};
} // namespace

TEST_F(YachtInGamehall, APersonRollsKeepsPreviewsAndScoresByMouseAndKeys) {
  Configure(2, 2);
  Open();
  ASSERT_TRUE(RunUntilPerson());
  ASSERT_EQ(Game().GetCurrentSeat(), 0);
  ASSERT_TRUE(Game().cupIcon.shown);
  ClickSprite(Game().cupIcon);
  program_.RunFrames(2);
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_EQ(Game().GetRollNumber(), 2);
  for (int d = 0; d < 5; ++d)
    ASSERT_TRUE(roomYacht->GetDisplay()->GetDieView(d)->IsShown());
  // A click on die 0 keeps it; a digit key keeps the first die in play of that face.
  vokView *die0 = roomYacht->GetDisplay()->GetDieView(0);
  Click(die0->GetLeft() + die0->GetWidth() / 2, die0->GetTop() + die0->GetHeight() / 2);
  EXPECT_EQ(Game().Die(0).kept, 1);
  int face = Game().Die(1).face;
  int expected = -1;
  for (int d = 1; d < 5 && expected < 0; ++d)
    if (Game().Die(d).face == face)
      expected = d;
  compat::InjectText(Handle(), std::string(1, char('0' + face)));
  program_.RunFrames(2);
  EXPECT_EQ(Game().Die(expected).kept, 1);
  EXPECT_EQ(Game().GetKeptCount(), 2);
  // The pointer over an open category shows what it would score.
  ScoreCategoryItem *choice = roomYacht->GetSheets()->Item(0, kChoice);
  compat::InjectMouseMove(Handle(), choice->GetLeft() + 25, choice->GetTop() + 10);
  program_.RunFrames(2);
  EXPECT_EQ(std::string(choice->GetText()), std::to_string(Game().GetOpenCategoryScore(kChoice)));
  Snap("yacht-mid-turn");
  const int expectedScore = Game().GetOpenCategoryScore(kChoice);
  Click(choice->GetLeft() + 25, choice->GetTop() + 10);
  EXPECT_EQ(Game().Player(0).scores[kChoice], expectedScore);
  EXPECT_EQ(std::string(choice->GetText()), std::to_string(expectedScore));
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_EQ(Game().GetCurrentSeat(), 0);
  EXPECT_EQ(Game().GetRound(), 2);
  int scored = 0;
  for (int c = 0; c < kNumCategories; ++c)
    scored += Game().Player(1).scores[c] != -1;
  EXPECT_EQ(scored, 1) << "the computer took its turn";
}

TEST_F(YachtInGamehall, AGameOfFourPlaysToTheEndLayoutAndCountsThePerson) {
  Configure(4, 3, false);
  Open();
  for (int turns = 0; turns < 40 && !Game().IsGameOver(); ++turns) {
    ASSERT_TRUE(RunUntilPerson()) << "turn " << turns;
    if (Game().IsGameOver())
      break;
    if (turns == 1) {
      EXPECT_FALSE(roomYacht->IsGameOver()) << "a game is in progress after the first round";
    }
    ClickSprite(Game().cupIcon);
    ASSERT_TRUE(RunUntilPerson());
    ScoreBest();
  }
  ASSERT_TRUE(RunUntilPerson());
  ASSERT_TRUE(Game().IsGameOver());
  EXPECT_EQ(Game().GetRound(), 13);
  for (int s = 0; s < 4; ++s)
    for (int c = 0; c < kNumCategories; ++c)
      EXPECT_NE(Game().Player(s).scores[c], -1) << s << " " << c;
  // The end layout: characters in a row by place, each over its own sheet.
  for (int s = 0; s < 4; ++s) {
    Character *character = program_.shell()->GetCharacter(s);
    const int place = Game().GetPlace(s);
    static const int kX[4] = {10, 145, 280, 415};
    EXPECT_EQ(character->GetX(), kX[place - 1]) << "seat " << s;
    EXPECT_TRUE(roomYacht->GetSheets()->FinalSheet(s)->IsShown());
  }
  Snap("yacht-end");
  // Each plaque's total and its character's button (a computer's) stand apart: the inks (what each adds
  // to the screen) come no nearer than 2 pixels, and the total fits its box.
  for (int s = 0; s < 4; ++s) {
    vokText *total = roomYacht->GetSheets()->TotalText(s);
    vokButton *button = program_.shell()->GetCharacter(s)->GetRevengeButton();
    ASSERT_TRUE(total && total->IsShown()) << "seat " << s;
    if (!button || !button->IsShown())
      continue; // a person's seat has no button
    EXPECT_LE(total->GetSingleLineWidth(), total->GetWidth()) << "seat " << s << ": " << total->GetText();
    const std::vector<std::pair<int, int>> text = InkOf(total), ink = InkOf(button);
    ASSERT_FALSE(text.empty());
    ASSERT_FALSE(ink.empty());
    int nearest = 1 << 20;
    for (const auto &a : text)
      for (const auto &b : ink)
        nearest = std::min(nearest, std::max(std::abs(a.first - b.first), std::abs(a.second - b.second)));
    EXPECT_GE(nearest, 2) << "seat " << s << ": \"" << total->GetText() << "\" touches its button" << " text " << total->GetLeft() << "+" << total->GetWidth() << " line " << total->GetSingleLineWidth() << " button " << button->GetLeft() << "+" << button->GetWidth() << "," << button->GetTop();
  }
  const YachtSettings s = ReadSettings(program_.shell()->GetMainPlayerGameSettings(kYachtId));
  EXPECT_EQ(s.played, 1);
  EXPECT_EQ(s.withOpponent, 1);
  EXPECT_EQ(s.high, Game().Player(0).GetTotal());
  // A finished game is not in progress: leaving asks nothing.
  EXPECT_TRUE(roomYacht->IsGameOver());
  const size_t boxes = compat::ShownMessageBoxes().size();
  EXPECT_TRUE(roomYacht->ConfirmLeave());
  EXPECT_EQ(compat::ShownMessageBoxes().size(), boxes);
  // Play again.
  ClickSprite(Game().cupIcon);
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_FALSE(Game().IsGameOver());
  EXPECT_EQ(Game().GetRound(), 1);
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

TEST_F(YachtInGamehall, ASavedGameResumesAfterARollAndBeforeOneAndADamagedOneIsRefused) {
  Configure(2, 2);
  Open();
  ASSERT_TRUE(RunUntilPerson());
  std::vector<uint8_t> before(size_t(roomYacht->GetSaveDataSize()));
  ASSERT_EQ(before.size(), 112u);
  roomYacht->GetSaveData(before.data());
  ClickSprite(Game().cupIcon);
  ASSERT_TRUE(RunUntilPerson());
  Game().MakeMove(kMoveDie, 2);
  Game().MakeMove(kMoveDie, 4);
  std::vector<uint8_t> after(112);
  roomYacht->GetSaveData(after.data());
  int faces[5];
  for (int d = 0; d < 5; ++d)
    faces[d] = Game().Die(d).face;

  Game().MakeMove(kMoveDie, 2);
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_TRUE(roomYacht->CheckSaveData(after.data()));
  roomYacht->SetSaveData(after.data());
  EXPECT_FALSE(roomYacht->RefusedLastRestore());
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_EQ(Game().Die(2).keepSlot, 0);
  EXPECT_EQ(Game().Die(4).keepSlot, 1);
  for (int d = 0; d < 5; ++d)
    EXPECT_EQ(Game().Die(d).face, faces[d]);

  roomYacht->SetSaveData(before.data());
  program_.RunFrames(2);
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_EQ(Game().GetRollNumber(), 1);
  for (int d = 0; d < 5; ++d)
    EXPECT_FALSE(roomYacht->GetDisplay()->GetDieView(d)->IsShown());

  std::vector<uint8_t> damaged = after;
  damaged[6] = 9; // roll number
  EXPECT_FALSE(roomYacht->CheckSaveData(damaged.data()));
  roomYacht->SetSaveData(damaged.data());
  EXPECT_TRUE(roomYacht->RefusedLastRestore());
  EXPECT_EQ(Game().GetRollNumber(), 1) << "a refused record leaves the game as it was";
  EXPECT_TRUE(Game().AcceptsInput());
  EXPECT_FALSE(roomYacht->CheckSaveData(nullptr));
}

TEST_F(YachtInGamehall, TheDescriptorsCountsDefaultsStatisticsAndSavedOptions) {
  auto *game = dynamic_cast<YachtRoomInterface *>(program_.shell()->GetRoomInterface(kYachtId));
  ASSERT_NE(game, nullptr);
  PlayerCounts counts{};
  ASSERT_TRUE(game->GetPlayerCounts(&counts, -1));
  EXPECT_EQ(counts.minPlayers, 1);
  EXPECT_EQ(counts.maxPlayers, 4);
  EXPECT_EQ(counts.maxComputers, 3);
  EXPECT_EQ(counts.maxHumans, 4);
  EXPECT_FALSE(game->GetPlayerCounts(nullptr, -1));
  uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kYachtId);
  const YachtSettings fresh = ReadSettings(block);
  EXPECT_EQ(fresh.skill, 2);
  EXPECT_EQ(fresh.played + fresh.won + fresh.high + fresh.low, 0);
  // A saved block gives its skill only.
  uint8_t saved[40] = {};
  YachtSettings other;
  other.skill = 3;
  other.played = 77;
  WriteSettings(other, saved);
  ASSERT_TRUE(game->ApplySavedSettings(saved));
  EXPECT_EQ(ReadSettings(block).skill, 3);
  EXPECT_EQ(ReadSettings(block).played, 0);
  // Clearing keeps the skill.
  YachtSettings played;
  played.skill = 1;
  played.played = 5;
  played.withOpponent = 2;
  played.high = 200;
  WriteSettings(played, saved);
  ASSERT_TRUE(game->ClearStatistics(saved));
  const YachtSettings cleared = ReadSettings(saved);
  EXPECT_EQ(cleared.skill, 1);
  EXPECT_EQ(cleared.played + cleared.withOpponent + cleared.high, 0);
  EXPECT_EQ(std::string(game->GetShortName()), "ycht");
  EXPECT_EQ(game->GetSettingsSize(), 40);
}

// Solo games are the games played less those with an opponent; a damaged block that counts
// more of those than games, or a count at the bottom of the range, shows no impossible count.
TEST_F(YachtInGamehall, SoloGamesStayBetweenNoneAndTheGamesPlayed) {
  auto *game = program_.shell()->GetRoomInterface(kYachtId);
  uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kYachtId);
  struct Case {
    int32_t played, withOpponent;
    const char *solo;
  };
  const Case cases[] = {{5, 2, "3"}, {3, 5, "0"}, {INT32_MIN, 1, "0"}, {INT32_MAX, -1, "2147483647"}, {0, INT32_MIN, "0"}};
  for (const Case &c : cases) {
    YachtSettings s = ReadSettings(block);
    s.played = c.played;
    s.withOpponent = c.withOpponent;
    WriteSettings(s, block);
    StatisticsDialog dialog;
    ASSERT_TRUE(game->FillStatistics(&dialog, program_.shell()->GetMainPlayer()));
    const vokText *value = dialog.GetText(8);
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value->GetText(), c.solo) << c.played << " played, " << c.withOpponent << " with an opponent";
  }
}

TEST_F(YachtInGamehall, TheOptionsPageSetsTheSkillWithoutARestart) {
  Player &me = *program_.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log")); // the page's seats come back from the player file
  ASSERT_TRUE(me.Write());
  Configure(2, 2);
  Open();
  ASSERT_TRUE(RunUntilPerson());
  ClickSprite(Game().cupIcon);
  ASSERT_TRUE(RunUntilPerson());
  const int round = Game().GetRound(), rollNumber = Game().GetRollNumber();
  roomYacht->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(1), 1);
  Snap("yacht-options");
  gSettingsDialog->SetRadioChoice(1, 2);
  EXPECT_FALSE(roomYacht->SettingsNeedRestart(gSettingsDialog, SettingsDialog::kFirstGameId));
  gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
  program_.RunFrames(3);
  EXPECT_EQ(ReadSettings(program_.shell()->GetMainPlayerGameSettings(kYachtId)).skill, 3);
  EXPECT_TRUE(Game().IsExpert());
  EXPECT_EQ(Game().GetRound(), round) << "the game goes on";
  EXPECT_EQ(Game().GetRollNumber(), rollNumber);
  ASSERT_TRUE(RunUntilPerson());
  EXPECT_TRUE(Game().AcceptsInput());
}

// The demonstration's Yacht step, reached through its own steps: every seat plays as the
// computer until the step's time runs out and the next title card takes over.
TEST(YachtInTheDemonstration, ItsStepPlaysEverySeatAsTheComputerToItsTimeOut) {
  DemoRoom::ResetForTest();
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Dora");
  Player &me = *program.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
  DemoRoom::StartDemo();
  while (DemoRoom::GetStep() < 3) { // straight past the steps before Yacht's
    DemoRoom::NextStep();
    DemoRoom::SetStepPending();
  }
  for (int i = 0; i < 400 && !roomYacht; ++i)
    program.RunFrames(1);
  ASSERT_EQ(DemoRoom::GetStep(), 4);
  ASSERT_NE(roomYacht, nullptr);
  ASSERT_TRUE(program.shell()->IsDemoRunning());
  roomYacht->CloseGettingStarted();
  int frames = 0, rolls = 0, lastRoll = 1;
  YachtGame *game = nullptr;
  int scored = 0;
  while (roomYacht && frames < 3000) {
    game = roomYacht->GetGame();
    if (game) {
      ASSERT_FALSE(game->AcceptsInput()) << "nobody waits for a person";
      if (game->GetRollNumber() > 1 && game->GetRollNumber() != lastRoll)
        ++rolls;
      lastRoll = game->GetRollNumber();
      scored = 0;
      for (int c = 0; c < kNumCategories; ++c)
        scored += game->Player(0).scores[c] != -1;
    }
    program.RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(roomYacht, nullptr) << "the step ends at its time-out";
  EXPECT_GT(frames, 1300);
  EXPECT_LT(frames, 1600);
  EXPECT_GE(rolls, 3);
  EXPECT_GE(scored, 1) << "seat 0 was played by the computer";
  PressKeyToEnd(program);
}

namespace {
bool Overlap(const vokFeature &a, const vokFeature &b) {
  return a.GetLeft() < b.GetLeft() + b.GetWidth() && b.GetLeft() < a.GetLeft() + a.GetWidth() &&
         a.GetTop() < b.GetTop() + b.GetHeight() && b.GetTop() < a.GetTop() + a.GetHeight();
}
} // namespace

// Long names beside the revenge buttons, the cup after a third roll and the end layout:
// every name whole, the cup clear of every plate and every shown text inside its box.
TEST_F(YachtInGamehall, LongNamesStayWholeAndTheThirdRollsCupLeavesThePlatesClear) {
  Configure(4, 1, false);
  const int characters[4] = {0, 3, 16, 1}; // Delphine Marceau, Quentin Fenwick, Beatrix Hollis
  Open();
  for (int seat = 1; seat < 4; ++seat) {
    Player *player = program_.shell()->GetSeatPlayer(seat);
    ASSERT_NE(player, nullptr);
    player->SetCharacter(characters[seat], gShell->GetMainPlane(), true, true);
  }
  roomYacht->Resume(false, 0);
  program_.RunFrames(2);
  ASSERT_STREQ(program_.shell()->GetPlayerName(1), "Delphine Marceau");
  for (int seat = 1; seat < 4; ++seat)
    ExpectPlateNameClear(*program_.shell(), seat);
  YachtCupIcon *icon = roomYacht->GetDisplay()->GetCupIcon();
  int doneSeen = 0;
  auto checkCup = [&] {
    if (!icon->IsShown() || (icon->GetView() != kCupIconDoneLeft && icon->GetView() != kCupIconDoneRight))
      return;
    ++doneSeen;
    for (int seat = 0; seat < 4; ++seat)
      if (Plaque *plaque = program_.shell()->GetCharacter(seat)->GetPlaque(); plaque->IsShown()) {
        EXPECT_FALSE(Overlap(*icon, *plaque)) << "the cup over seat " << seat << "'s plate";
      }
  };
  for (int turns = 0; turns < 40 && !Game().IsGameOver(); ++turns) {
    for (int i = 0; i < 60000 && !(Game().IsGameOver() && Game().cupIcon.shown) &&
                    !(Game().AcceptsInput() && !ChildRuns());
         ++i) {
      program_.RunFrames(1);
      checkCup();
    }
    if (Game().IsGameOver())
      break;
    for (int roll = 0; roll < 3; ++roll) {
      ClickSprite(Game().cupIcon);
      ASSERT_TRUE(RunUntilPerson());
    }
    checkCup();
    ExpectShownTextsWhole("after the third roll");
    if (turns == 0)
      Snap("yacht-third-roll");
    ScoreBest();
  }
  ASSERT_TRUE(RunUntilPerson());
  ASSERT_TRUE(Game().IsGameOver());
  EXPECT_GT(doneSeen, 0);
  program_.RunFrames(2);
  for (int seat = 1; seat < 4; ++seat) {
    ExpectPlateNameClear(*program_.shell(), seat);
    const vokFeature *button = program_.shell()->GetCharacter(seat)->GetRevengeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_GE(button->GetLeft(), 0);
    EXPECT_LE(button->GetLeft() + button->GetWidth(), 640);
  }
  ExpectShownTextsWhole("the end of the game");
  Snap("yacht-end-long-names");
}

// A new turn of a game and the end of a game mark the whole window for redrawing.
TEST_F(YachtInGamehall, ANewTurnAndTheEndOfAGameRedrawTheWholeWindow) {
  Open();
  ASSERT_TRUE(RunUntilPerson());
  VWindow *window = gApplication->GetWindow();
  const auto wholeWindowQueued = [window] {
    for (int i = 0; i < window->GetDirtyRectCount(); ++i) {
      const RECT r = window->GetDirtyRect(i);
      if (r.left <= 0 && r.top <= 0 && r.right >= window->GetClientWidth() && r.bottom >= window->GetClientHeight())
        return true;
    }
    return false;
  };
  window->ClearDirtyRects();
  Game().NextTurn();
  EXPECT_TRUE(wholeWindowQueued()) << "a new turn";
  window->ClearDirtyRects();
  Game().EndGame();
  EXPECT_TRUE(wholeWindowQueued()) << "the end of the game";
}

// A room that has not made its game yet has no game in progress, and none over either.
TEST_F(YachtInGamehall, WithNoGameYetNoGameIsOver) {
  YachtRoom *room = new YachtRoom;
  ASSERT_EQ(room->GetGame(), nullptr);
  EXPECT_FALSE(room->IsGameOver());
  delete room;
}

// During play the big sheet and the computers' buttons stand apart: the upper right seat's
// button is nearest, over the sheet's right column; their inks come no nearer than 2 pixels.
TEST_F(YachtInGamehall, TheBigSheetKeepsClearOfTheSeatsButtons) {
  Configure(4, 2, false);
  Open();
  ASSERT_TRUE(RunUntilPerson());
  vokView *sheet = roomYacht->GetDisplay()->GetSheetView();
  ASSERT_TRUE(sheet && sheet->IsShown());
  const std::vector<std::pair<int, int>> paper = InkOf(sheet);
  ASSERT_FALSE(paper.empty());
  int buttons = 0;
  for (int s = 0; s < 4; ++s) {
    vokButton *button = program_.shell()->GetCharacter(s)->GetRevengeButton();
    if (!button || !button->IsShown())
      continue;
    ++buttons;
    int nearest = 1 << 20;
    for (const auto &a : InkOf(button))
      for (const auto &b : paper)
        nearest = std::min(nearest, std::max(std::abs(a.first - b.first), std::abs(a.second - b.second)));
    EXPECT_GE(nearest, 2) << "seat " << s << "'s button touches the sheet";
  }
  EXPECT_EQ(buttons, 3);
  Snap("yacht-play-buttons");
}
