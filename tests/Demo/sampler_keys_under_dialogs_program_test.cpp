// Gamesampler with the data set: in every sample, keys typed into each dialog its menus open
// (save, restore, statistics, settings, players, environment, cards, backgrounds, getting
// started, the exit question, the sampler's box and the sample's own) stay in the dialog and
// the game is as it was: Video Poker's hand and credits, Ravuro Zuziv's shots and aim, Anagrams' typed word,
// the saved state of the others. Without a dialog the same keys act on those games.
#include "sampler_sandbox.h"
#include "Demo/CreditDialog.h"
#include "Demo/DemoRoom.h"
#include "Demo/DemoShell.h"
#include "Demo/anagrams/AnagramsAnimation.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/ravuro/PRRoom.h"
#include "Demo/ravuro/rules/PRGame.h"
#include "Demo/videopoker/VideoPokerRoom.h"
#include "Demo/videopoker/rules/VideoPokerState.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "platform/hostcalls.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/roomdialogs.h"
#include "shell/samplermenutables.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokplane.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"
#include "win32/input.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace sm = samplermenu;

namespace {
const int kMainScreen = 1000;

// Space, Video Poker's letters and digits (hold, bet, deal, cash out, advice), Ravuro Zuziv's
// second keys (a, d aim, s fires) and two letters no sample takes.
const char kTypedKeys[] = " abcdmrstxz12345 ";

void Type(char c) { InjectTypedCharacter(SandboxWindow(), c); }
void Press(int vk) { InjectKeyPress(SandboxWindow(), vk); }

// Everything typed into a dialog: the keys above, the sample's own letters and the arrows
// (Ravuro Zuziv aims with them).
void TypeAll(const std::string &own) {
  for (const char *c = kTypedKeys; *c; ++c)
    Type(*c);
  for (char c : own)
    Type(c);
  Press(VK_LEFT);
  Press(VK_RIGHT);
}

Room &CurrentRoom() { return *dynamic_cast<Room *>(gCurrentShellRoom); }

// The room's saved state, when it has one.
std::vector<int64_t> SaveBlob() {
  Room &room = CurrentRoom();
  const int size = room.GetSaveDataSize();
  std::vector<uint8_t> b(static_cast<size_t>(size > 1 ? size : 0));
  if (!b.empty())
    room.GetSaveData(b.data());
  return {b.begin(), b.end()};
}

std::vector<int64_t> PokerState() {
  const VideoPokerState &s = *gVideoPokerState;
  std::vector<int64_t> v = {s.phase, s.GetCredits(), s.GetCreditsBet()};
  for (int i = 0; i < 5; ++i)
    v.insert(v.end(), {s.hand[i], s.held[i]});
  return v;
}

std::vector<int64_t> RavuroState() {
  auto *room = dynamic_cast<PRRoom *>(gCurrentShellRoom);
  PRGame &game = *room->GetGame();
  std::vector<int64_t> v = {game.paused};
  game.ForEachBoard([&](PRBoard &b) { v.insert(v.end(), {b.shotCount, b.shooter.cel, b.flyingPiece != nullptr}); });
  return v;
}

std::vector<int64_t> AnagramsState() {
  const AnagramsPlay &play = AnagramsRoom::Current()->GetDisplay()->GetPlay();
  const std::string pool = play.pool, entry = play.entry;
  std::vector<int64_t> v(pool.begin(), pool.end());
  v.insert(v.end(), entry.begin(), entry.end());
  v.push_back(play.score);
  return v;
}

std::string AnagramsLetters() { return AnagramsRoom::Current()->GetDisplay()->GetPlay().pool; }

struct MenuDialog {
  const char *name;
  int menu, command;
  std::function<void()> close; // for a dialog that Escape leaves open
};

// What the shell's menus of a sample open; a sample whose menus lack one skips it. The
// restore dialog follows the save (without a saved game a box says there is none).
const MenuDialog kShellDialogs[] = {
    {"statistics", sm::kGameFileMenu, sm::kStatistics, {}},
    {"environment", sm::kGameOptionsMenu, sm::kEnvironment, {}},
    {"cards", sm::kGameOptionsMenu, sm::kCards, {}},
    {"backgrounds", sm::kGameOptionsMenu, sm::kBackgrounds, {}},
    {"players", sm::kGameOptionsMenu, sm::kGamePlayers, {}},
    {"settings", sm::kGameOptionsMenu, sm::kGameSettings, {}},
    // It has no Cancel: its Play closes it.
    {"getting started", sm::kGameHelpMenu, sm::kGettingStarted,
     [] { gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay); }},
};

struct OwnDialog {
  const char *name;
  std::function<void(Room &)> open;
  std::function<void()> close; // for a dialog that Escape leaves open
  bool okActs;                 // its OK changes the game (on purpose)
};

// Runs until the state has stayed the same a while: the game waits for the person.
void RunUntilSettled(SamplerSandbox &program, const std::function<std::vector<int64_t>()> &state) {
  std::vector<int64_t> last = state();
  for (int i = 0, same = 0; i < 20000 && same < 120; ++i) {
    program.RunFrames(1);
    const std::vector<int64_t> now = state();
    same = now == last ? same + 1 : 0;
    last = now;
  }
}

struct Sample {
  const char *name;
  int room;
  std::function<void(SamplerSandbox &)> ready; // to where the person's keys act
  std::function<std::vector<int64_t>()> state;  // what the typed keys would change
  std::function<std::string()> ownKeys;         // letters the game takes besides the common ones
  bool keysAct;                                 // the keys change the state without a dialog
  std::vector<OwnDialog> ownDialogs;
};

void RunUntil(SamplerSandbox &program, const std::function<bool()> &done, int frames = 20000) {
  for (int i = 0; i < frames && !done(); ++i)
    program.RunFrames(1);
}

const Sample kSamples[] = {
    {"Anagrams", DemoShell::kAnagrams,
     [](SamplerSandbox &program) {
       AnagramsDisplay &display = *AnagramsRoom::Current()->GetDisplay();
       if (AnagramsRoom::Current()->IsGameOver())
         display.GetStartButton()->DoClick();
       RunUntil(program, [&] { return !display.GetFigures()->IsIntroRunning(); }, 400);
     },
     AnagramsState, AnagramsLetters, true, {}},
    {"Backgammon", DemoShell::kBackgammon,
     [](SamplerSandbox &program) {
       BackgammonGame &game = *roomBack->theGame;
       RunUntil(program, [&] {
         if (game.CanRoll() && roomBack->GetScript()->GetState() == 3)
           roomBack->RequestRoll();
         return game.AwaitingHumanMove();
       });
       RunUntilSettled(program, SaveBlob);
     },
     SaveBlob, [] { return std::string(); }, false, {}},
    {"Hearts", DemoShell::kHearts,
     [](SamplerSandbox &program) {
       RunUntil(program, [] { return !heartsRoom->HasChildScript(); });
       RunUntilSettled(program, SaveBlob);
     },
     SaveBlob,
     [] { return std::string(); }, false, {}},
    {"Ravuro Zuziv", DemoShell::kRavuroZuziv,
     [](SamplerSandbox &program) {
       program.RunFrames(40);
       Press(VK_RETURN); // the round's panel: play
       RunUntil(program, [] { return PRRoom::Current()->GetState() == 3; }, 60);
     },
     RavuroState,
     [] { return std::string(); }, true, {}},
    {"Video Poker", DemoShell::kVideoPoker, [](SamplerSandbox &program) { program.RunFrames(60); }, PokerState,
     [] { return std::string(); }, true, {{"credit", [](Room &room) { dynamic_cast<DemoRoom &>(room).OpenCreditDialog(); },
       // Escape leaves it open; its OK inserts the credits typed.
       [] { DemoShell::GetCurrentSampleRoom()->GetCreditDialog()->ButtonPressed(CreditDialog::kCancel); }, true}}},
};

class SamplerKeysUnderDialogs : public ::testing::Test {
protected:
  void SetUp() override {
    program.Start();
    program.SignInMainPlayer("Ann");
    Player &me = *program.shell()->GetMainPlayer();
    ASSERT_TRUE(me.SetFileName("user0.log"));
    ASSERT_TRUE(me.Write());
    me.GetSettings()->playersWanted[DemoShell::kRavuroZuziv] = 1; // no question of how many play
    program.RunUntilRoom(kMainScreen);
  }
  size_t SavedFiles() const {
    size_t n = 0;
    for (const auto &entry : fs::recursive_directory_iterator(program.ProgramFolder()))
      n += entry.path().extension() == ".sav";
    return n;
  }
  bool Offered(int menuId, int command) {
    bool enabled = false;
    if (vokMenu *menu = CurrentRoom().OpenMenu(menuId, 0, 0, 0, nullptr, false)) {
      vokMenuItem *item = menu->GetItem(command);
      enabled = item && item->IsEnabled();
      menu->Close();
      program.RunFrames(2);
    }
    return enabled;
  }
  void Enter(const Sample &s) {
    program.shell()->NewRoom(kMainScreen);
    program.RunUntilRoom(kMainScreen);
    program.shell()->NewRoom(s.room);
    program.RunUntilRoom(s.room, 120);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), s.room) << s.name;
    if (gGettingStartedDialog)
      gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
    program.RunFrames(2);
    s.ready(program);
    ASSERT_EQ(gShell->GetModalPlane(), nullptr) << s.name << " starts under a dialog";
  }
  // The keys typed into the open dialog: it stays open and the game is as it was.
  void TypeInto(const Sample &s, const std::string &dialog) {
    vokPlane *modal = gShell->GetModalPlane();
    ASSERT_NE(modal, nullptr) << s.name << ", " << dialog << " opened no dialog";
    const std::vector<int64_t> before = s.state();
    TypeAll(s.ownKeys());
    program.RunFrames(3);
    EXPECT_EQ(gShell->GetModalPlane(), modal) << s.name << ", " << dialog;
    EXPECT_EQ(s.state(), before) << s.name << ", " << dialog;
  }
  // Escape cancels; opened again, Enter is its OK or nothing; the game is as it was.
  // A dialog without Cancel stays open on Escape (the keys still its) and close shuts it.
  void TypeIntoAndClose(const Sample &s, const std::string &dialog, const std::function<void()> &open,
                        const std::function<void()> &close = {}, bool okActs = false) {
    const std::vector<int64_t> before = s.state();
    open();
    program.RunFrames(2);
    TypeInto(s, dialog);
    vokPlane *modal = gShell->GetModalPlane();
    Press(VK_ESCAPE);
    program.RunFrames(3);
    if (close) {
      EXPECT_EQ(gShell->GetModalPlane(), modal) << s.name << ", " << dialog << ": no Cancel";
      close();
      program.RunFrames(3);
    }
    EXPECT_EQ(gShell->GetModalPlane(), nullptr) << s.name << ", " << dialog << ": Escape cancels";
    EXPECT_EQ(s.state(), before) << s.name << ", " << dialog << " and Escape";
    open();
    program.RunFrames(2);
    modal = gShell->GetModalPlane();
    Press(VK_RETURN);
    program.RunFrames(3);
    if (gShell->GetModalPlane() == modal) { // no OK button: Escape or close shuts it
      Press(VK_ESCAPE);
      program.RunFrames(3);
      if (close && gShell->GetModalPlane() == modal)
        close();
      program.RunFrames(3);
    }
    EXPECT_EQ(gShell->GetModalPlane(), nullptr) << s.name << ", " << dialog;
    if (!okActs) {
      EXPECT_EQ(s.state(), before) << s.name << ", " << dialog << " and Enter";
    }
  }
  SamplerSandbox program;
};

TEST_F(SamplerKeysUnderDialogs, EverySampleAndEveryDialogKeepsTheKeys) {
  for (const Sample &s : kSamples) {
    SCOPED_TRACE(s.name);
    Enter(s);
    if (HasFatalFailure())
      return;
    Room *room = &CurrentRoom();
    int opened = 0;
    // The keys without a dialog reach the game: the checks below look at what they change.
    if (s.keysAct) {
      const std::vector<int64_t> before = s.state();
      TypeAll(s.ownKeys());
      program.RunFrames(3);
      EXPECT_NE(s.state(), before) << "the keys act on the game without a dialog";
      program.RunFrames(120);
    }

    // The save dialog: the name typed, Enter saves.
    if (Offered(sm::kGameFileMenu, sm::kSave)) {
      const size_t files = SavedFiles();
      const std::vector<int64_t> before = s.state();
      room->HandleMenuCommand(sm::kSave, sm::kGameFileMenu);
      program.RunFrames(2);
      TypeInto(s, "save");
      ASSERT_NE(gSaveRestoreDialog, nullptr);
      EXPECT_EQ(std::string(gSaveRestoreDialog->GetEditBoxText(0)).substr(0, sizeof kTypedKeys - 1), kTypedKeys);
      Press(VK_RETURN);
      program.RunFrames(3);
      EXPECT_EQ(gSaveRestoreDialog, nullptr) << "Enter saves";
      EXPECT_EQ(SavedFiles(), files + 1);
      EXPECT_EQ(s.state(), before);
      ++opened;
      if (Offered(sm::kGameFileMenu, sm::kRestore)) {
        // Its OK restores the game saved (Anagrams first asks, answered Yes).
        TypeIntoAndClose(s, "restore", [&] { room->HandleMenuCommand(sm::kRestore, sm::kGameFileMenu); }, {}, true);
        ++opened;
      }
    }
    for (const MenuDialog &d : kShellDialogs)
      if (Offered(d.menu, d.command)) {
        TypeIntoAndClose(s, d.name, [&] { room->HandleMenuCommand(d.command, d.menu); }, d.close);
        ++opened;
      }
    for (const OwnDialog &d : s.ownDialogs) {
      TypeIntoAndClose(s, d.name, [&] { d.open(*room); }, d.close, d.okActs);
      ++opened;
    }
    EXPECT_GE(opened, 3) << "the sample's menus open its dialogs";

    // The exit question and the sampler's box read the keys in their own loop; Escape is No.
    const std::vector<int64_t> beforeBox = s.state();
    TypeAll(s.ownKeys());
    Press(VK_ESCAPE);
    room->HandleMenuCommand(sm::kExit, sm::kGameFileMenu);
    program.RunFrames(3);
    EXPECT_FALSE(program.shell()->IsQuitFlagSet()) << "the exit question";
    EXPECT_EQ(program.shell()->GetCurrentRoomNum(), s.room) << "the exit question";
    EXPECT_EQ(s.state(), beforeBox) << "the exit question";
    TypeAll(s.ownKeys());
    Press(VK_ESCAPE);
    EXPECT_EQ(ShowMessageBox("Keys?", "Box", MB_YESNO), IDNO);
    program.RunFrames(3);
    EXPECT_EQ(s.state(), beforeBox) << "the box";

  }
}
} // namespace
