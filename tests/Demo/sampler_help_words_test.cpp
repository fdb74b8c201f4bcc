// Gamesampler's help against the running program: every menu path, menu, key and quoted
// name that a topic gives is there in the screen or sample it describes, and every item of
// every menu bar (the casino floor's and the about screen's too) is named by its sample's
// topic or by topic 1, so the help cannot drift from the samples.
#include "sampler_sandbox.h"
#include "Demo/DemoRoom.h"
#include "Demo/DemoShell.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsCounters.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/anagrams/AnagramsWord.h"
#include "Demo/ravuro/PRDialog.h"
#include "Demo/ravuro/PRRoom.h"
#include "shell/Room.h"
#include "tests/testshell/placefacts.h"
#include "voklib/vokshell.h"
#include "win32/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
const int kMainScreen = 1000;

void PressEscape() {
  compat::InjectKey(SandboxWindow(), VK_ESCAPE, true);
  compat::InjectKey(SandboxWindow(), VK_ESCAPE, false);
}

// Anagrams' keys act on a running puzzle with a letter typed.
void ReadyAnagrams(SamplerSandbox &program) {
  AnagramsRoom *room = AnagramsRoom::Current();
  AnagramsDisplay *display = room ? room->GetDisplay() : nullptr;
  if (!display)
    return;
  if (!display->GetTimer()->IsRunning()) {
    display->GetStartButton()->DoClick();
    for (int frame = 0; frame < 400 && !display->GetTimer()->IsRunning(); ++frame)
      program.RunFrames(1);
  }
  if (const char *letters = display->GetLettersRow()->GetText(); letters && *letters)
    helpmarks::RoomTakesKey(std::string(1, letters[0]));
}

// Ravuro Zuziv's keys act while a round is played: the round's announcement is passed.
void ReadyRavuro(SamplerSandbox &program) {
  const int kRoundInPlay = 3;
  PRRoom *room = PRRoom::Current();
  for (int frame = 0; room && room->GetState() != kRoundInPlay && frame < 300; ++frame) {
    if (room->GetPanels()->HasButton())
      helpmarks::RoomTakesKey("Enter");
    program.RunFrames(1);
  }
}

// The words of Video Poker's credit dialog, opened from its slot as a click opens it.
std::vector<std::string> CreditDialogWords(SamplerSandbox &program) {
  auto *room = dynamic_cast<DemoRoom *>(gCurrentShellRoom);
  if (!room)
    return {};
  room->OpenCreditDialog();
  program.RunFrames(1);
  std::vector<std::string> words = helpmarks::ReadScreenWords();
  room->CloseCreditDialog();
  program.RunFrames(1);
  return words;
}

std::string GameName(SamplerSandbox &program, int id) {
  char name[64] = "";
  program.shell()->GetGameName(id, name, sizeof name);
  return name;
}
} // namespace

TEST(SamplerHelpWords, EveryNameTheHelpGivesIsThereAndEveryMenuItemIsNamed) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  program.RunUntilRoom(kMainScreen);
  const auto topics = helpmarks::ReadTopics((program.ProgramFolder() / "sampler.hlp").string());
  helpmarks::Reading reading{helpmarks::BarButtonNames(std::string(VOK_SOURCE_DIR) + "/data/disc.manifest"),
                             {},
                             [&] { program.RunFrames(1); }};
  for (int id = 0; id < program.shell()->GetNumberOfGames(); ++id)
    reading.gameNames.insert(GameName(program, id));
  auto topicText = [&](unsigned long topic) {
    const auto found = topics.find(topic);
    return found == topics.end() ? std::string() : found->second;
  };
  std::vector<helpmarks::Visit> visits;
  visits.push_back({helpmarks::ReadPlace("main screen", topicText(1), reading, nullptr), 1});
  const struct {
    int room;
    const char *name;
    std::function<void()> beforeKey;                   // puts the game where its keys act
    std::function<std::vector<std::string>()> dialog;  // the words of a dialog it opens
  } kPlaces[] = {{DemoShell::kAnagrams, "Anagrams", [&] { ReadyAnagrams(program); }, nullptr},
                 {DemoShell::kBackgammon, "Backgammon", nullptr, nullptr},
                 {DemoShell::kHearts, "Hearts", nullptr, nullptr},
                 {DemoShell::kRavuroZuziv, "Ravuro Zuziv", [&] { ReadyRavuro(program); }, nullptr},
                 {DemoShell::kCasinoFloor, "the casino floor", nullptr, nullptr},
                 {DemoShell::kVideoPoker, "Video Poker", nullptr, [&] { return CreditDialogWords(program); }},
                 {DemoShell::kCasinoAbout, "the casino's about screen", nullptr, nullptr}};
  for (const auto &place : kPlaces) {
    SCOPED_TRACE(place.name);
    program.shell()->NewRoom(place.room);
    program.RunUntilRoom(place.room, 120);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), place.room);
    for (vokPlane *modal = gShell->GetModalPlane(); modal; modal = gShell->GetModalPlane()) {
      PressEscape(); // the getting-started page
      program.RunFrames(2);
      if (gShell->GetModalPlane() == modal)
        break;
    }
    int topic = program.shell()->GetHelpContext(-1);
    if (topic <= 0)
      topic = 1; // the shell's screens open the product's topic
    helpmarks::Place facts =
        helpmarks::ReadPlace(place.name, topicText(static_cast<unsigned long>(topic)), reading, place.beforeKey);
    if (place.dialog)
      for (const std::string &word : place.dialog())
        facts.words.push_back(word);
    visits.push_back({std::move(facts), static_cast<unsigned long>(topic)});
  }
  std::string report;
  for (const std::string &problem : helpmarks::CheckHelp(topics, visits))
    report += problem + "\n";
  EXPECT_TRUE(report.empty()) << report;
}
