// Gamesampler with the data set: in every sample that saves a game (Anagrams, Backgammon,
// Hearts, Ravuro Zuziv; Video Poker saves none), a saved game whose state is damaged (all
// 0xFF, one byte short, a counted field out of what the format holds, each other sample's
// state cut or padded to its size), whose settings block no writer could have written, or
// that is another sample's whole file under this sample's name is refused through the
// restore dialog with a box before the seats, the person's options or the game change, and
// the file stays; another sample's file is not listed either. The same file with its state
// intact restores.
#include "sampler_sandbox.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsAnimation.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "Demo/ravuro/PRRoom.h"
#include "Demo/ravuro/RavuroZuzivNumberOfPlayersDialog.h"
#include "Demo/shell/shelltextnumbers.h"
#include "Demo/shell/util.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "shell/GameSaver.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/roomdialogs.h"
#include "shell/samplermenutables.h"
#include "shell/savedgamefile.h"
#include "voklib/vokevent.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const int kMainScreen = 1000;

// Backgammon is saved once the person is to move and Save is offered again after the roll.
void RollUntilThePersonMoves(SamplerSandbox &program) {
  BackgammonGame &game = *roomBack->theGame;
  for (int frame = 0; frame < 5000 && !(game.AwaitingHumanMove() && roomBack->IsMenuItemEnabled(samplermenu::kSave));
       ++frame) {
    if (game.CanRoll() && roomBack->GetScript()->GetState() == 3)
      roomBack->RequestRoll();
    program.RunFrames(1);
  }
}

// Hearts is saved once the cards are dealt, the person is to pass and the game stands still
// waiting for the person's choice.
void DealUntilThePersonPasses(SamplerSandbox &program) {
  for (int frame = 0; frame < 20000 && !(heartsState && heartsState->GetNextPlayerToPass() == 0 &&
                                         heartsState->GetHand(0)[12] != EMPTY_CARD && !heartsRoom->IsScriptBusy());
       ++frame)
    program.RunFrames(1);
  std::vector<uint8_t> now(HeartsRoom::kSaveSize), then(HeartsRoom::kSaveSize);
  for (int tries = 0; tries < 100; ++tries) {
    heartsRoom->GetSaveData(then.data());
    program.RunFrames(60);
    heartsRoom->GetSaveData(now.data());
    if (now == then)
      break;
  }
}

// Anagrams is saved in a puzzle, paused so that its count-down stands while the table runs.
void StartThePuzzle(SamplerSandbox &program) {
  AnagramsDisplay *display = AnagramsRoom::Current()->GetDisplay();
  display->GetStartButton()->DoClick();
  for (int frame = 0; frame < 400 && display->GetFigures()->IsIntroRunning(); ++frame)
    program.RunFrames(1);
  AnagramsRoom::Current()->HandleMenuCommand(AnagramsDisplay::kMenuPause, AnagramsRoom::kMenu);
  program.RunFrames(2);
}

// Ravuro Zuziv is saved with round 1 in play.
void PlayTheFirstRound(SamplerSandbox &program) {
  PRRoom *room = PRRoom::Current();
  program.RunFrames(40);
  vokEvent e;
  e.type = kEventKeyTyped;
  e.key = 13;
  e.plane = gShell->GetMainPlane();
  room->HandleEvent(&e);
  program.RunFrames(10);
}

// A damage to the sample's own state: the byte at `at` set to `value`.
struct Damage {
  const char *what;
  size_t at;
  uint8_t value;
};

struct Sample {
  int id;
  const char *name;
  std::function<void(SamplerSandbox &)> ready;
  std::vector<Damage> damages;
};

const Sample kSamples[] = {
    {DemoShell::kAnagrams,
     "Anagrams",
     StartThePuzzle,
     {{"the word count past the words", 1, 21}, {"a score above the total", 205, 101}, {"a difficulty of 34", 214, 34}}},
    {DemoShell::kBackgammon,
     "Backgammon",
     RollUntilThePersonMoves,
     {{"a point's stones", 19 + 6, 9}, {"a cube of 3", 55, 3}, {"a die of 7", 50, 7}}},
    {DemoShell::kHearts,
     "Hearts",
     DealUntilThePersonPasses,
     {{"the dealer no seat", 9, 4}, {"a flag of 2", 12, 2}, {"a card of no suit", 204 + 14 + 1, 0x07}}},
    {DemoShell::kRavuroZuziv,
     "Ravuro Zuziv",
     PlayTheFirstRound,
     {{"credits below none", 3, 0xFF}, {"three match wins", 12, 3}, {"a round below 0", 7, 0x80}, {"board 1's round 2", 8, 2}}},
};

void EnterTheRoom(SamplerSandbox &program, int id) {
  program.shell()->NewRoom(kMainScreen);
  program.RunUntilRoom(kMainScreen);
  program.shell()->GoToRoom(id);
  if (RavuroZuzivNumberOfPlayersDialog *box = RavuroZuzivNumberOfPlayersDialog::Open())
    box->ButtonPressed(RavuroZuzivNumberOfPlayersDialog::kOnePlayer);
  program.RunUntilRoom(id, 60);
  program.RunFrames(3);
  if (gGettingStartedDialog)
    gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  program.RunFrames(2);
}

std::vector<uint8_t> ReadBytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path &path, const std::vector<uint8_t> &bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What a restore may change: each seat's kind, name and character, the person's block of the
// game, and the game itself as the room would save it now.
struct Seat {
  uint32_t kind;
  std::string name;
  int32_t character;
  bool operator==(const Seat &) const = default;
};
struct Table {
  std::vector<Seat> seats;
  std::vector<uint8_t> block;
  std::vector<uint8_t> state;
  bool operator==(const Table &) const = default;
};

Table TableNow(Shell &shell, int game) {
  Table table;
  for (int seat = 0; seat < shell.GetNumSeats(); ++seat)
    if (Player *player = shell.GetSeatPlayer(seat))
      table.seats.push_back({player->GetSettings()->kind, player->GetSettings()->name, player->GetCharacterId()});
  if (const uint8_t *block = shell.GetMainPlayerGameSettings(game))
    table.block.assign(block, block + shell.GetSettingsSize(game));
  Room *room = shell.GetCurrentGameRoom();
  table.state.assign(static_cast<size_t>(room->GetSaveDataSize()), 0);
  room->GetSaveData(table.state.data());
  return table;
}

// The game saved through the Save command; the file it wrote.
fs::path SaveThroughTheDialog(SamplerSandbox &program) {
  // Only when the person could: the room's Save item is enabled then.
  Room *room = program.shell()->GetCurrentGameRoom();
  if (!room->IsMenuItemEnabled(samplermenu::kSave))
    return {};
  std::set<fs::path> before;
  for (const auto &entry : fs::recursive_directory_iterator(program.ProgramFolder()))
    before.insert(entry.path());
  room->HandleMenuCommand(samplermenu::kSave, samplermenu::kGameFileMenu);
  if (!gSaveRestoreDialog)
    return {};
  gSaveRestoreDialog->SetEditBoxText(0, "Good");
  program.RunFrames(2);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(2);
  for (const auto &entry : fs::recursive_directory_iterator(program.ProgramFolder()))
    if (entry.path().extension() == ".sav" && !before.count(entry.path()))
      return entry.path();
  return {};
}

// Restores the file through the Restore command, answering Yes to the question of a game in
// progress; whether the restore went ahead. `beforeOk` runs while the dialog is open.
bool RestoreThroughTheDialog(SamplerSandbox &program, const std::function<void()> &beforeOk = {}) {
  Room *room = program.shell()->GetCurrentGameRoom();
  compat::ScriptMessageBoxAnswers({IDYES});
  room->HandleMenuCommand(samplermenu::kRestore, samplermenu::kGameFileMenu);
  if (!gSaveRestoreDialog || !gSaveRestoreDialog->GetSelectedEntry())
    return false;
  if (beforeOk)
    beforeOk();
  const bool restored = program.shell()->GetGameSaver()->RestoreSelected();
  room->CloseSaveRestoreDialog();
  program.RunFrames(2);
  return restored;
}

// How many saved games the Restore command lists (its dialog closes at once on none).
int CountListed(SamplerSandbox &program) {
  Room *room = program.shell()->GetCurrentGameRoom();
  compat::ScriptMessageBoxAnswers({});
  room->HandleMenuCommand(samplermenu::kRestore, samplermenu::kGameFileMenu);
  const int count = gSaveRestoreDialog ? gSaveRestoreDialog->GetList()->GetItemCount() : 0;
  room->CloseSaveRestoreDialog();
  program.RunFrames(2);
  return count;
}

bool Told(const char *key) {
  const std::string text = GetStringById(ShellTextNumber(key));
  for (const auto &box : compat::ShownMessageBoxes())
    if (box.text == text)
      return true;
  return false;
}
} // namespace

TEST(SamplerDamagedSaves, EverySampleRefusesADamagedOrForeignStateBeforeAnythingChanges) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  Player &me = *program.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  me.GetSettings()->playersWanted[DemoShell::kRavuroZuziv] = 1;
  ASSERT_TRUE(me.Write());
  const int seats = program.shell()->GetNumSeats();

  std::map<int, fs::path> files;
  std::map<int, SavedGame> saved;
  for (const Sample &sample : kSamples) {
    EnterTheRoom(program, sample.id);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), sample.id) << sample.name;
    sample.ready(program);
    files[sample.id] = SaveThroughTheDialog(program);
    ASSERT_FALSE(files[sample.id].empty()) << sample.name;
    const std::vector<uint8_t> bytes = ReadBytes(files[sample.id]);
    ASSERT_TRUE(DecodeSavedGame(bytes.data(), bytes.size(), seats, saved[sample.id], ShellForm::kSampler))
        << sample.name;
    ASSERT_FALSE(saved[sample.id].blob.empty()) << sample.name;
    ASSERT_TRUE(program.shell()->GetCurrentGameRoom()->CheckSaveData(saved[sample.id].blob.data())) << sample.name;
  }

  for (const Sample &sample : kSamples) {
    EnterTheRoom(program, sample.id);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), sample.id) << sample.name;
    sample.ready(program);
    const SavedGame &own = saved[sample.id];
    const size_t size = own.blob.size();
    struct Case {
      std::string damage;
      std::vector<uint8_t> blob, block;
      const char *box;
    };
    std::vector<Case> cases = {
        {"all 0xFF", std::vector<uint8_t>(size, 0xFF), own.block, "SID_SHELL_SAVEDGAMEDAMAGED"},
        {"one byte short", std::vector<uint8_t>(own.blob.begin(), own.blob.end() - 1), own.block,
         "SID_SHELL_RESTORECHANGESIZE"},
    };
    for (const Damage &damage : sample.damages) {
      std::vector<uint8_t> blob = own.blob;
      blob[damage.at] = damage.value;
      cases.push_back({damage.what, blob, own.block, "SID_SHELL_SAVEDGAMEDAMAGED"});
    }
    // Every other sample's state, cut or padded with zeros to this sample's size.
    for (const Sample &other : kSamples)
      if (other.id != sample.id) {
        std::vector<uint8_t> fromOther = saved[other.id].blob;
        fromOther.resize(size);
        cases.push_back({std::string("from ") + other.name, fromOther, own.block, "SID_SHELL_SAVEDGAMEDAMAGED"});
      }
    // The sample's own state with a settings block that no writer writes: every byte 0xFF,
    // or every 32-bit field at 2147483647.
    std::vector<uint8_t> topFields(own.block.size());
    for (size_t i = 0; i < topFields.size(); ++i)
      topFields[i] = i % 4 == 3 ? 0x7F : 0xFF;
    cases.push_back({"a block of 0xFF", own.blob, std::vector<uint8_t>(own.block.size(), 0xFF),
                     "SID_SHELL_SAVEDGAMEDAMAGED"});
    cases.push_back({"a block of 2147483647", own.blob, topFields, "SID_SHELL_SAVEDGAMEDAMAGED"});
    for (const Case &c : cases) {
      SavedGame damaged = own;
      damaged.blob = c.blob;
      damaged.block = c.block;
      WriteBytes(files[sample.id], EncodeSavedGame(damaged, ShellForm::kSampler));
      const Table before = TableNow(*program.shell(), sample.id);
      EXPECT_FALSE(RestoreThroughTheDialog(program)) << sample.name << ", " << c.damage;
      EXPECT_TRUE(Told(c.box)) << sample.name << ", " << c.damage << ": " << c.box;
      ASSERT_EQ(program.shell()->GetCurrentRoomNum(), sample.id) << sample.name << ", " << c.damage;
      EXPECT_TRUE(TableNow(*program.shell(), sample.id) == before)
          << sample.name << ", " << c.damage << ": the seats, options or game changed";
      EXPECT_TRUE(fs::exists(files[sample.id])) << sample.name << ", " << c.damage;
    }
    // Every other sample's whole file under this sample's name is not listed; put in place of
    // the listed file while the dialog is open, it is refused.
    for (const Sample &other : kSamples) {
      if (other.id == sample.id)
        continue;
      const std::vector<uint8_t> theirs = EncodeSavedGame(saved[other.id], ShellForm::kSampler);
      WriteBytes(files[sample.id], theirs);
      EXPECT_EQ(CountListed(program), 0) << sample.name << ", " << other.name << "'s file";
      WriteBytes(files[sample.id], EncodeSavedGame(own, ShellForm::kSampler));
      const Table before = TableNow(*program.shell(), sample.id);
      EXPECT_FALSE(RestoreThroughTheDialog(program, [&] { WriteBytes(files[sample.id], theirs); }))
          << sample.name << ", " << other.name << "'s file";
      EXPECT_TRUE(Told("SID_SHELL_SAVEDGAMEDAMAGED")) << sample.name << ", " << other.name << "'s file";
      EXPECT_TRUE(TableNow(*program.shell(), sample.id) == before)
          << sample.name << ", " << other.name << "'s file: the seats, options or game changed";
    }
    // The same file with the sample's own state restores.
    WriteBytes(files[sample.id], EncodeSavedGame(own, ShellForm::kSampler));
    EXPECT_TRUE(RestoreThroughTheDialog(program)) << sample.name;
    EXPECT_FALSE(Told("SID_SHELL_SAVEDGAMEDAMAGED")) << sample.name;
    EXPECT_EQ(program.shell()->GetCurrentRoomNum(), sample.id) << sample.name;
  }
}
