// The getting-started dialog and the legend viewer in a running Gamehall: the paragraphs'
// places, the always-show box stored at Play, the buttons to the settings dialog, Leave,
// and a legend of none, one or several pictures.
#include "shell/GettingStartedDialog.h"
#include "shell/LegendDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/gameregistry.h"
#include "tests/testshell/standingame.h"
#include "shell/roomdialogs.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "tests/testshell/png.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
const int kGame = 7, kMainScreen = 1000;

// A game that writes the paragraphs the test gives it, and may have no players page.
class ExplainedRoom : public BoardRoom {
public:
  // A line count of 0 leaves the height to be measured from the text.
  struct Paragraph {
    std::string text;
    int lines;
  };
  void FillGettingStarted(GettingStartedDialog *dialog) override {
    // The index doubles as the paragraph's number, by which the tests fetch it with GetText.
    for (size_t i = 0; i < paragraphs.size(); ++i)
      dialog->AddParagraph(paragraphs[i].text.c_str(), static_cast<int>(i), paragraphs[i].lines);
    BoardRoom::FillGettingStarted(dialog);
  }
  bool HasNoPlayersPage() override { return noPlayersPage; }
  void GettingStartedClosed() override { ++closedAfterPlay; }
  // Static because the program creates the room itself: a test has to set these before a room
  // exists. SetUp clears them, so nothing carries over between tests.
  static std::vector<Paragraph> paragraphs;
  static bool noPlayersPage;
  // Belongs to the room, so each new room counts from zero.
  int closedAfterPlay = 0;
};
std::vector<ExplainedRoom::Paragraph> ExplainedRoom::paragraphs;
bool ExplainedRoom::noPlayersPage = false;

class ExplainedGame : public PlaceholderRoomInterface {
public:
  ExplainedGame() : PlaceholderRoomInterface({kGame, "SID_DOMINOES_DOMINOES", 3002000, "dom", 2, 4, 28}) {}
  Room *CreateRoom() override { return new ExplainedRoom; }
  // The list ends with a 0 entry that the test supplies. The pointer leads into the vector, so it
  // holds until legend is next changed.
  const int32_t *GetLegendViews() override { return legend.empty() ? nullptr : legend.data(); }
  std::vector<int32_t> legend;
};

// Each test fills the static room settings first, then calls Enter, which starts the program and
// stops with the dialog requested.
class GettingStartedTest : public ::testing::Test {
protected:
  void SetUp() override {
    ExplainedRoom::paragraphs.clear();
    ExplainedRoom::noPlayersPage = false;
  }
  // A failed ASSERT in here leaves this helper but not the test that called it, which is why the
  // tests check the dialog pointer again before using it.
  void Enter() {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    // The fixture keeps the pointer so that the legend test can change the pictures while the game
    // runs.
    game = new ExplainedGame;
    SetGameDescriptor(kGame, game);
    // The person is written to a file and read back into the main player, so that what Play stores
    // can be checked by reading user0.log again.
    Player me;
    me.Reset(0, kPerson);
    std::snprintf(me.GetSettings()->name, sizeof me.GetSettings()->name, "Me");
    ASSERT_TRUE(me.SetFileName("user0.log"));
    ASSERT_TRUE(me.Write());
    ASSERT_TRUE(program.shell()->GetMainPlayer()->Read("user0.log"));
    program.shell()->NewRoom(kGame);
    program.RunFrames(2);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kGame);
    // The first argument forces the dialog open even if the person turned it off. The second says
    // that a game is waiting to start: it brings the Leave button and the GettingStartedClosed
    // call after Play.
    room().OpenGettingStarted(false, true); // as a game does when it starts
  }
  // Valid while the game's own room is the current one, since the cast is unchecked.
  ExplainedRoom &room() { return *static_cast<ExplainedRoom *>(program.shell()->GetCurrentGameRoom()); }
  void SavePicture(const char *name) {
    // One more frame lets pending changes take effect before the picture is taken.
    program.RunFrames(1);
    if (VWindow *window = gApplication->GetWindow()) {
      window->RedrawAll();
      SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath(name));
    }
  }
  GamehallSandbox program;
  ExplainedGame *game = nullptr;
};
} // namespace

TEST_F(GettingStartedTest, ParagraphsFollowEachOtherByTheirLines) {
  ExplainedRoom::paragraphs = {{"First.", 3}, {"Second.", 3}, {"Third.", 4}, {"Fourth.", 3}};
  Enter();
  ASSERT_NE(gGettingStartedDialog, nullptr);
  struct Place {
    int y, height;
  };
  // A line is 16 pixels high, and each paragraph starts 3 pixels above the end of the one before:
  // 63 + 48 - 3 = 108, then 153, and after the four-line paragraph 153 + 64 - 3 = 213.
  const Place places[] = {{63, 48}, {108, 48}, {153, 64}, {213, 48}};
  for (int i = 0; i < 4; ++i) {
    const vokText *text = gGettingStartedDialog->GetText(i);
    ASSERT_NE(text, nullptr) << i;
    EXPECT_EQ(text->GetTop(), places[i].y) << i;
    EXPECT_EQ(text->GetHeight(), places[i].height) << i;
    EXPECT_EQ(text->GetLeft(), 235) << i;
  }
  EXPECT_NE(gGettingStartedDialog->GetButton(GettingStartedDialog::kLeave), nullptr);
  // With Leave present Play stands at 134; without it, as in the menu's dialog, at 176.
  EXPECT_EQ(gGettingStartedDialog->GetButton(GettingStartedDialog::kPlay)->GetLeft(), 134);
  SavePicture("getting-started");
}

TEST_F(GettingStartedTest, AParagraphWithoutLinesIsMeasured) {
  ExplainedRoom::paragraphs = {{"One\ntwo\nthree\nfour\nfive", 0}};
  Enter();
  ASSERT_NE(gGettingStartedDialog, nullptr);
  // Five lines of 16 pixels each.
  EXPECT_EQ(gGettingStartedDialog->GetText(0)->GetHeight(), 80);
}

TEST_F(GettingStartedTest, PlayWithTheBoxClearedStoresItAndOnlyTheMenuOpensItAgain) {
  Enter();
  ASSERT_NE(gGettingStartedDialog, nullptr);
  vokCheckBox *always = gGettingStartedDialog->GetCheckBox(GettingStartedDialog::kAlwaysCheckBox);
  ASSERT_TRUE(always->IsChecked());
  always->Uncheck();
  gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  EXPECT_EQ(gGettingStartedDialog, nullptr);
  EXPECT_EQ(room().closedAfterPlay, 1);
  // A fresh Player read from the file proves that the choice was saved, not just changed in
  // memory.
  Player reread;
  ASSERT_TRUE(reread.Read("user0.log"));
  EXPECT_EQ(reread.GetSettings()->showGettingStarted[kGame], 0);
  program.RunFrames(1);
  // Unforced, the request is refused because the stored setting for this game is now 0.
  EXPECT_FALSE(room().OpenGettingStarted(false, true));
  EXPECT_EQ(gGettingStartedDialog, nullptr);
  EXPECT_TRUE(room().OpenGettingStarted(true, false)) << "the menu item forces it";
  ASSERT_NE(gGettingStartedDialog, nullptr);
  EXPECT_EQ(gGettingStartedDialog->GetButton(GettingStartedDialog::kLeave), nullptr);
  EXPECT_EQ(gGettingStartedDialog->GetButton(GettingStartedDialog::kPlay)->GetLeft(), 176);
  gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  // The count stays at the 1 from the first Play, because this dialog was opened with the second
  // argument false.
  EXPECT_EQ(room().closedAfterPlay, 1) << "opened from the menu, nothing waits for it";
}

TEST_F(GettingStartedTest, PlayersOpensThePlayersPageAndTheDialogComesBackAfter) {
  Enter();
  ASSERT_NE(gGettingStartedDialog, nullptr);
  gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlayers);
  // The dialog is hidden, not destroyed, while the settings are open; cancelling them shows it
  // again.
  EXPECT_FALSE(gGettingStartedDialog->IsShown());
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_TRUE(gSettingsDialog->GetTab(SettingsDialog::kPlayersTab)->IsChecked());
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  EXPECT_TRUE(gGettingStartedDialog->IsShown());
  gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kSettings);
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_TRUE(gSettingsDialog->GetTab(SettingsDialog::kSettingsTab)->IsChecked());
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
}

TEST_F(GettingStartedTest, AGameWithoutAPlayersPageDisablesPlayers) {
  ExplainedRoom::noPlayersPage = true;
  Enter();
  ASSERT_NE(gGettingStartedDialog, nullptr);
  EXPECT_FALSE(gGettingStartedDialog->GetButton(GettingStartedDialog::kPlayers)->IsEnabled());
  EXPECT_TRUE(gGettingStartedDialog->GetButton(GettingStartedDialog::kSettings)->IsEnabled());
}

TEST_F(GettingStartedTest, LeaveGoesBackToTheMainScreen) {
  Enter();
  ASSERT_NE(gGettingStartedDialog, nullptr);
  gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kLeave);
  EXPECT_EQ(gGettingStartedDialog, nullptr);
  // The room change takes effect in the frames that follow the button, not within the press
  // itself.
  program.RunFrames(3);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
}

TEST_F(GettingStartedTest, TheLegendPagesThroughItsPicturesAndClosesWithoutAny) {
  Enter();
  // The getting-started dialog is closed first, so the legend opens over a plain game room.
  if (gGettingStartedDialog)
    gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  EXPECT_FALSE(room().OpenLegend()) << "no game of this program has legend pictures";
  EXPECT_EQ(gLegendDialog, nullptr);

  // One picture and the closing 0: the count is 1, and with nothing to page through both arrows
  // are hidden.
  game->legend = {3000247, 0};
  ASSERT_TRUE(room().OpenLegend());
  ASSERT_NE(gLegendDialog, nullptr);
  EXPECT_EQ(gLegendDialog->GetPictureCount(), 1);
  EXPECT_FALSE(gLegendDialog->GetButton(LegendDialog::kPrevious)->IsShown());
  EXPECT_FALSE(gLegendDialog->GetButton(LegendDialog::kNext)->IsShown());
  gLegendDialog->ButtonPressed(LegendDialog::kDone);
  EXPECT_EQ(gLegendDialog, nullptr);

  // Three pictures, shown as indexes 0 to 2. Here the arrows stay visible and are disabled at the
  // ends.
  game->legend = {3000247, 3000248, 3300249, 0};
  ASSERT_TRUE(room().OpenLegend());
  LegendDialog &legend = *gLegendDialog;
  EXPECT_FALSE(legend.GetButton(LegendDialog::kPrevious)->IsEnabled());
  legend.ButtonPressed(LegendDialog::kNext);
  legend.ButtonPressed(LegendDialog::kNext);
  EXPECT_EQ(legend.GetShownIndex(), 2);
  EXPECT_FALSE(legend.GetButton(LegendDialog::kNext)->IsEnabled());
  // ButtonPressed is called directly, past the disabled button, so the dialog itself must hold the
  // index at 2.
  legend.ButtonPressed(LegendDialog::kNext);
  EXPECT_EQ(legend.GetShownIndex(), 2);
  legend.ButtonPressed(LegendDialog::kPrevious);
  EXPECT_EQ(legend.GetShownIndex(), 1);
  EXPECT_TRUE(legend.GetButton(LegendDialog::kNext)->IsEnabled());
  EXPECT_TRUE(legend.GetButton(LegendDialog::kPrevious)->IsEnabled());
  legend.ButtonPressed(LegendDialog::kDone);
}

// Every game's own paragraphs fit the lines it gives them: a longer text would be cut.
TEST(GettingStartedTexts, EveryGamesParagraphsFitTheirLines) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  // Signing in this way turns the page off for the games, so the loop below normally has to force
  // it open.
  program.SignInMainPlayer("Me");
  const GameRecord *games = GetGameRegistry();
  for (int g = 0; g < kRegisteredGames; ++g) {
    // A registry entry without a descriptor has no game to enter.
    if (!games[g].descriptor)
      continue;
    program.shell()->NewRoom(games[g].gameId);
    program.RunFrames(2);
    Room *room = program.shell()->GetCurrentGameRoom();
    ASSERT_NE(room, nullptr) << games[g].gameId;
    if (!gGettingStartedDialog)
      room->OpenGettingStarted(true, true);
    ASSERT_NE(gGettingStartedDialog, nullptr) << games[g].gameId;
    // The loop ends at the first number without a paragraph. At 16 pixels a line, a paragraph
    // given three lines is 48 high, so a text that wraps to four needs 64 and fails.
    for (int i = 0; const vokText *text = gGettingStartedDialog->GetText(i); ++i)
      EXPECT_LE(text->CountLines() * 16, text->GetHeight()) << "game " << games[g].gameId << ", paragraph " << i;
    // The dialog is closed before leaving, so the next game's check cannot find this game's
    // paragraphs.
    room->CloseGettingStarted();
    program.shell()->NewRoom(kMainScreen);
    program.RunFrames(2);
  }
}
