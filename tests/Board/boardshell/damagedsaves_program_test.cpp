// Gamehall with the data set: in every game that saves, a saved game whose state is damaged
// (all 0xFF, one byte short, each other game's state cut or padded to its size), whose
// settings block no writer could have written, or that is another game's whole file under
// this game's name is refused with a box before the seats or the person's options change;
// another game's file is not listed either. The same file with its state intact restores.
// One test a game, each with every game saved, so that each holds well within its time
// limit under the sanitizers on a loaded machine.
#include "gamehall_sandbox.h"
#include "battleships/BattleSetupDialog.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/RoomBattleShips.h"
#include "mahjong/LoadLayoutDialog.h"
#include "mahjong/MJMahjongGame.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/rules/MJGravityState.h"
#include "mahjong/rules/MJMahjongState.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSaver.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/savedgamefile.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cctype>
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
// Battling Ships saves from the first turn on: its fleet is placed where the set-up puts it.
void PlaceTheFleet(GamehallSandbox &program) {
  for (int i = 0; i < 2000 && !(gBattleShipsTable && gBattleShipsTable->GetSetupDialog() &&
                                gBattleShipsTable->GetSetupDialog()->IsShown());
       ++i)
    program.RunFrames(1);
  auto *window = dynamic_cast<Window *>(gApplication->GetWindow());
  InjectClick(window->GetHandle(), 463 + 40, 332 + 12); // the set-up's OK
  for (int i = 0; i < 20000 && !(gBattleShipsTable && gBattleShipsTable->IsAimingOn()); ++i)
    program.RunFrames(1);
}

struct Game {
  int id;
  const char *name;
  std::function<void(GamehallSandbox &)> ready; // brings a new game to where it can be saved
};
// Var Urar Ezuze saves once a layout is chosen and play has begun.
void ChooseTheLayout(GamehallSandbox &program) {
  HWND window = dynamic_cast<Window *>(gApplication->GetWindow())->GetHandle();
  program.shell()->NewRoom(1000);
  program.RunFrames(3);
  program.shell()->GoToRoom(10);
  program.RunFrames(2);
  InjectClick(window, 70 + 250, 91 + 80); // the selection's game for one
  program.RunFrames(3);
  auto chooser = [] { return gMahjong.classicGame ? gMahjong.classicGame->GetLoadDialog() : nullptr; };
  for (int i = 0; i < 3000 && !(chooser() && chooser()->IsShown()); ++i)
    program.RunFrames(1);
  if (LoadLayoutDialog *c = chooser()) {
    InjectClick(window, c->GetLeft() + 374 + 40, c->GetTop() + 352 + 12); // its OK
    program.RunFrames(2);
  }
  for (int i = 0; i < 3000 && !(gMahjong.classicState && gMahjong.classicState->GetGamePhase() == 2); ++i)
    program.RunFrames(1);
}

// Reroror Ezoza's saved copy is taken at each step of its game: a save before the first one,
// in the frames after the room is entered, holds no dealt game. It is saved once the deal
// waits for the player, as a person sees it.
void WaitForTheDeal(GamehallSandbox &program) {
  for (int i = 0; i < 3000 && !(gMahjong.gravityState && gMahjong.gravityState->GetMode() == kGravityWait &&
                                gMahjong.gravityState->GetNumTilesOnBoard() > 0);
       ++i)
    program.RunFrames(1);
}

const Game kGames[] = {{1, "Backgammon", {}},    {2, "Battling Ships", PlaceTheFleet},
                       {3, "Bumper", {}},        {4, "Checkers", {}},
                       {5, "Chess", {}},         {6, "Chinese Checkers", {}},
                       {7, "Dominoes", {}},      {8, "Double Cross", {}},
                       {9, "Reroror Ezoza", WaitForTheDeal}, {10, "Var Urar Ezuze", ChooseTheLayout},
                       {11, "Mancala", {}},      {12, "Master Match", {}},
                       {13, "Pachisi", {}},      {14, "Reversi", {}},
                       {15, "Rummy Squares", {}}, {16, "Veriru", {}},
                       {17, "Zadi Vuvez", {}},   {18, "Yacht", {}}};

std::vector<uint8_t> ReadBytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path &path, const std::vector<uint8_t> &bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char *>(bytes.data()),
                                                                static_cast<std::streamsize>(bytes.size()));
}

// What a restore may change: each seat's kind, name and character, and the person's block
// of the game.
struct Seat {
  uint32_t kind;
  std::string name;
  int32_t character;
  bool operator==(const Seat &) const = default;
};
struct Table {
  std::vector<Seat> seats;
  std::vector<uint8_t> block;
  bool operator==(const Table &) const = default;
};

Table TableNow(Shell &shell, int game) {
  Table table;
  for (int seat = 0; seat < shell.GetNumSeats(); ++seat)
    if (Player *player = shell.GetSeatPlayer(seat))
      table.seats.push_back({player->GetSettings()->kind, player->GetSettings()->name, player->GetCharacterId()});
  const uint8_t *block = shell.GetMainPlayerGameSettings(game);
  if (block)
    table.block.assign(block, block + shell.GetSettingsSize(game));
  return table;
}

// The game saved through the dialog; the file it wrote.
fs::path SaveThroughTheDialog(GamehallSandbox &program) {
  std::set<fs::path> before;
  const fs::path folder = program.ProgramFolder() / "user0";
  if (fs::exists(folder))
    for (const auto &entry : fs::directory_iterator(folder))
      before.insert(entry.path());
  program.shell()->GetCurrentGameRoom()->OpenSaveRestoreDialog(true);
  if (!gSaveRestoreDialog)
    return {};
  gSaveRestoreDialog->SetEditBoxText(0, "Good");
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(2);
  for (const auto &entry : fs::directory_iterator(folder))
    if (!before.count(entry.path()))
      return entry.path();
  return {};
}

// Restores the file through the dialog, answering Yes to the question of a game in progress;
// `beforeOk` runs while the dialog is open.
bool RestoreThroughTheDialog(GamehallSandbox &program, const std::function<void()> &beforeOk = {}) {
  Room *room = program.shell()->GetCurrentGameRoom();
  room->OpenSaveRestoreDialog(false);
  if (!gSaveRestoreDialog || !gSaveRestoreDialog->GetSelectedEntry())
    return false;
  if (beforeOk)
    beforeOk();
  compat::ScriptMessageBoxAnswers({IDYES});
  const bool restored = program.shell()->GetGameSaver()->RestoreSelected();
  room->CloseSaveRestoreDialog();
  program.RunFrames(2);
  return restored;
}

// How many saved games the restore dialog lists (it closes at once on none).
int CountListed(GamehallSandbox &program) {
  Room *room = program.shell()->GetCurrentGameRoom();
  compat::ScriptMessageBoxAnswers({});
  room->OpenSaveRestoreDialog(false);
  const int count = gSaveRestoreDialog ? gSaveRestoreDialog->GetList()->GetItemCount() : 0;
  room->CloseSaveRestoreDialog();
  program.RunFrames(2);
  return count;
}

// Brings a new game of the room to where it can be saved.
void EnterTheGame(GamehallSandbox &program, const Game &game) {
  program.shell()->StartGame(game.id, -1);
  program.RunFrames(10);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), game.id) << game.name;
  if (game.ready)
    game.ready(program);
}

bool Told(Shell &shell, const char *key) {
  const std::string text = shell.GetString(key);
  for (const auto &box : compat::ShownMessageBoxes())
    if (box.text == text)
      return true;
  return false;
}

void PrintTo(const Game &game, std::ostream *out) { *out << game.name; }

// Gamehall with the person signed in and every game saved once through the dialog: the
// other games' states and files are the foreign ones of each game's checks.
class GamehallDamagedSaves : public testing::TestWithParam<Game> {
protected:
  void SetUp() override {
    program_.WriteSetting("SkipMovie", "1");
    program_.Start();
    program_.RunFrames(2);
    program_.SignInMainPlayer("Me");
    Player &me = *program_.shell()->GetMainPlayer();
    ASSERT_TRUE(me.SetFileName("user0.log"));
    ASSERT_TRUE(me.Write());
    for (const Game &game : kGames) {
      ASSERT_NO_FATAL_FAILURE(EnterTheGame(program_, game));
      files_[game.id] = SaveThroughTheDialog(program_);
      ASSERT_FALSE(files_[game.id].empty()) << game.name;
      const std::vector<uint8_t> bytes = ReadBytes(files_[game.id]);
      const int seats = program_.shell()->GetNumSeats();
      ASSERT_TRUE(DecodeSavedGame(bytes.data(), bytes.size(), seats, saved_[game.id])) << game.name;
      ASSERT_FALSE(saved_[game.id].blob.empty()) << game.name;
    }
  }

  GamehallSandbox program_;
  std::map<int, fs::path> files_;
  std::map<int, SavedGame> saved_;
};
} // namespace

TEST_P(GamehallDamagedSaves, RefusesADamagedOrForeignSaveBeforeTheTableChanges) {
  const Game &game = GetParam();
  GamehallSandbox &program = program_;
  std::map<int, fs::path> &files = files_;
  std::map<int, SavedGame> &saved = saved_;
  const int seats = program.shell()->GetNumSeats();
  ASSERT_NO_FATAL_FAILURE(EnterTheGame(program, game));
  // The file seats other computers and holds other options, so a restore that went ahead shows.
  SavedGame changed = saved[game.id];
  for (size_t seat = 1; seat < changed.seats.size(); ++seat)
    if (changed.seats[seat].kind == 1)
      changed.seats[seat].characterId = changed.seats[seat].characterId % 30 + 1;
  for (uint8_t &byte : changed.block)
    byte ^= 1;
  const size_t size = changed.blob.size();
  struct Case {
    std::string damage;
    std::vector<uint8_t> blob, block;
    const char *box;
  };
  std::vector<Case> cases = {
      {"all 0xFF", std::vector<uint8_t>(size, 0xFF), changed.block, "SID_SHELL_SAVEDGAMEDAMAGED"},
      {"one byte short", std::vector<uint8_t>(changed.blob.begin(), changed.blob.end() - 1), changed.block,
       "SID_SHELL_RESTORECHANGESIZE"},
  };
  // Every other game's state, cut or padded with zeros to this game's size.
  for (const Game &other : kGames)
    if (other.id != game.id) {
      std::vector<uint8_t> fromOther = saved[other.id].blob;
      fromOther.resize(size);
      cases.push_back({other.name, fromOther, changed.block, "SID_SHELL_SAVEDGAMEDAMAGED"});
    }
  // The game's own state with a settings block that no writer writes: every byte 0xFF, or
  // every 32-bit field at 2147483647.
  std::vector<uint8_t> topFields(changed.block.size());
  for (size_t i = 0; i < topFields.size(); ++i)
    topFields[i] = i % 4 == 3 ? 0x7F : 0xFF;
  cases.push_back({"a block of 0xFF", saved[game.id].blob, std::vector<uint8_t>(changed.block.size(), 0xFF),
                   "SID_SHELL_SAVEDGAMEDAMAGED"});
  cases.push_back({"a block of 2147483647", saved[game.id].blob, topFields, "SID_SHELL_SAVEDGAMEDAMAGED"});
  for (const auto &c : cases) {
    SavedGame damaged = changed;
    damaged.blob = c.blob;
    damaged.block = c.block;
    WriteBytes(files[game.id], EncodeSavedGame(damaged));
    const Table before = TableNow(*program.shell(), game.id);
    EXPECT_FALSE(RestoreThroughTheDialog(program)) << game.name << ", " << c.damage;
    EXPECT_TRUE(Told(*program.shell(), c.box)) << game.name << ", " << c.damage << ": " << c.box;
    EXPECT_TRUE(TableNow(*program.shell(), game.id) == before)
        << game.name << ", " << c.damage << ": the seats or options changed";
    EXPECT_EQ(program.shell()->GetCurrentRoomNum(), game.id);
  }
  // Every other game's whole file under this game's name is not listed; put in place of the
  // listed file while the dialog is open, it is refused.
  SavedGame intact = saved[game.id];
  intact.seats = changed.seats;
  for (const Game &other : kGames) {
    if (other.id == game.id)
      continue;
    const std::vector<uint8_t> theirs = EncodeSavedGame(saved[other.id]);
    WriteBytes(files[game.id], theirs);
    EXPECT_EQ(CountListed(program), 0) << game.name << ", " << other.name << "'s file";
    WriteBytes(files[game.id], EncodeSavedGame(intact));
    const Table before = TableNow(*program.shell(), game.id);
    EXPECT_FALSE(RestoreThroughTheDialog(program, [&] { WriteBytes(files[game.id], theirs); }))
        << game.name << ", " << other.name << "'s file";
    EXPECT_TRUE(Told(*program.shell(), "SID_SHELL_SAVEDGAMEDAMAGED")) << game.name << ", " << other.name << "'s file";
    EXPECT_TRUE(TableNow(*program.shell(), game.id) == before)
        << game.name << ", " << other.name << "'s file: the seats or options changed";
    EXPECT_EQ(program.shell()->GetCurrentRoomNum(), game.id);
  }
  // The same file with the game's own state restores, its computers and all, though the
  // table now has one player fewer: the state is checked against the saved seats.
  WriteBytes(files[game.id], EncodeSavedGame(intact));
  for (int seat = seats - 1; seat >= 1; --seat)
    if (Player *player = program.shell()->GetSeatPlayer(seat); player && player->GetSettings()->kind != 0) {
      player->Reset(seat, 0);
      break;
    }
  EXPECT_TRUE(RestoreThroughTheDialog(program)) << game.name;
  EXPECT_FALSE(Told(*program.shell(), "SID_SHELL_SAVEDGAMEDAMAGED")) << game.name;
  const Table after = TableNow(*program.shell(), game.id);
  for (size_t seat = 1; seat < intact.seats.size(); ++seat) {
    if (intact.seats[seat].kind == 1) {
      EXPECT_EQ(after.seats[seat].character, intact.seats[seat].characterId) << game.name << ", seat " << seat;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GamehallDamagedSaves, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<Game> &info) {
                           std::string name;
                           for (const char *c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c)))
                               name += *c;
                           return name;
                         });
