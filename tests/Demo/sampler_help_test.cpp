// Gamesampler's help: the Rules and Help command of every sample, the product's Help
// Topics and the face tool's Help open a topic of the shipped help file with its text, and
// the casino about screen's Read more opens the shipped read-me or says plainly that it
// could not.
#include "sampler_sandbox.h"
#include "Demo/CasinoDemoAboutRoom.h"
#include "Demo/DemoShell.h"
#include "platform/globals.h"
#include "shell/KelvoDialog.h"
#include "shell/roomdialogs.h"
#include "shell/Room.h"
#include "shell/samplermenutables.h"
#include "tests/compat/fake_opener.h"
#include "win32/help.h"
#include "win32/msgbox.h"
#include "win32/process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {
const int kMainScreen = 1000, kAboutCasino = 7;
const int kProductHelp = samplermenu::kProductHelp, kGameRules = samplermenu::kGameRules;

class SamplerHelp : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ann");
    program_.RunUntilRoom(kMainScreen);
    // The program's start finds the help file (text 3300017) in its folder as here.
    ASSERT_LT(std::snprintf(gFramework.helpFilePath, sizeof gFramework.helpFilePath, "%ssampler.hlp", gFramework.programFolder),
              int(sizeof gFramework.helpFilePath));
    compat::TakeHelpRequests();
  }
  void TearDown() override { compat::TakeHelpRequests(); }
  // The one box a help command showed.
  compat::MessageBoxRecord HelpBox(int command) {
    compat::ScriptMessageBoxAnswers({IDOK});
    dynamic_cast<Room *>(gCurrentShellRoom)->HandleMenuCommand(command, 0);
    const auto shown = compat::ShownMessageBoxes();
    EXPECT_EQ(shown.size(), 1u);
    return shown.empty() ? compat::MessageBoxRecord{} : shown[0];
  }
  SamplerSandbox program_;
};

TEST_F(SamplerHelp, EverySamplesRulesAndTheProductsHelpOpenATopicWithText) {
  EXPECT_EQ(std::string(program_.shell()->GetHelpFileName()), "sampler.hlp");
  const struct {
    int room;
    unsigned long context;
    const char *title;
  } kSamples[] = {{DemoShell::kAnagrams, 3305000, "Anagrams"},
                  {DemoShell::kBackgammon, 3001000, "Backgammon"},
                  {DemoShell::kHearts, 3103000, "Hearts"},
                  {DemoShell::kRavuroZuziv, 3014000, "Ravuro Zuziv"},
                  {DemoShell::kVideoPoker, 3208000, "Video Poker"}};
  for (const auto &sample : kSamples) {
    SCOPED_TRACE(sample.title);
    EXPECT_EQ(program_.shell()->GetHelpContext(sample.room), static_cast<int>(sample.context));
    program_.shell()->NewRoom(sample.room);
    program_.RunUntilRoom(sample.room, 120);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), sample.room);
    for (int command : {kGameRules, kProductHelp}) {
      const compat::MessageBoxRecord box = HelpBox(command);
      EXPECT_EQ(box.caption, command == kGameRules ? sample.title : "Gamesampler Games");
      EXPECT_GT(box.text.size(), 300u) << box.text;
      EXPECT_EQ(box.text.find("not on this disc"), std::string::npos);
    }
    const auto asked = compat::TakeHelpRequests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].data, sample.context);
    EXPECT_EQ(asked[1].data, 1u);
  }
}

// The face tool's Help button opens the face tool's topic of the sampler's own help file.
TEST_F(SamplerHelp, TheFaceToolsHelpOpensItsTopic) {
  gCurrentShellRoom->OpenKelvoDialog(nullptr);
  ASSERT_NE(gKelvoDialog, nullptr);
  compat::ScriptMessageBoxAnswers({IDOK});
  gKelvoDialog->ButtonPressed(KelvoDialog::kHelp);
  const auto shown = compat::ShownMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "The Face Tool");
  EXPECT_EQ(shown[0].text.find("not on this disc"), std::string::npos) << shown[0].text;
  gCurrentShellRoom->CloseKelvoDialog();
}

// Read more names "readme.txt", which the data set ships in the sampler's own folder.
TEST_F(SamplerHelp, ReadMoreOpensTheShippedDocumentOrSaysWhyNot) {
  ASSERT_TRUE(std::filesystem::is_regular_file(program_.ProgramFolder() / "readme.txt"));
  program_.shell()->NewRoom(kAboutCasino);
  program_.RunUntilRoom(kAboutCasino, 120);
  auto *about = dynamic_cast<CasinoDemoAboutRoom *>(gCurrentShellRoom);
  ASSERT_NE(about, nullptr);
  for (int exitCode : {3, 0}) {
    SCOPED_TRACE(exitCode);
    FakeOpener opener(program_.root() / ("bin" + std::to_string(exitCode)), exitCode);
    compat::ScriptMessageBoxAnswers({});
    about->ButtonPressed(3218203);
    compat::WaitForOpeners();
    program_.RunFrames(2);
    EXPECT_TRUE(opener.AllReaped());
    ASSERT_EQ(opener.Arguments().size(), 1u);
    EXPECT_EQ(std::filesystem::path(opener.Arguments()[0]), program_.ProgramFolder() / "readme.txt");
    const auto lines = program_.DebugLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string &l) { return l.find("opener: opener line 16") != std::string::npos; }));
    const auto shown = compat::ShownMessageBoxes();
    if (exitCode == 0) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The document readme.txt could not be opened: no program on this computer opened it.");
    EXPECT_EQ(shown[0].caption, "Gamesampler Games");
  }
}
} // namespace
