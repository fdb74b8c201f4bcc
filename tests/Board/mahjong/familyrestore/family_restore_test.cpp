// Every game of the Mahjong family, and the layout maker, saved, played on and restored
// through the shell's dialogs, in a Gamehall whose registry also has Dedudu Rudoz (game 20):
// the screen after the restore is the one at the save, and the same move played again gives
// what it gave from the saved position, not what it gives in the game given up; a damaged
// save is refused with the shell's box and changes neither the game nor the screen. Pictures
// go to build/test-pictures/family-restore-*.png.
#include "mahjong/LoadLayoutDialog.h"
#include "mahjong/MJGravityDisplay.h"
#include "mahjong/MJGravityGame.h"
#include "mahjong/MJMahjongDisplay.h"
#include "mahjong/MJMahjongGame.h"
#include "mahjong/MJMemoryDisplay.h"
#include "mahjong/MJMemoryGame.h"
#include "mahjong/MJMemoryRoomInterface.h"
#include "mahjong/MJMemoryTileDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongTileDisplay.h"
#include "mahjong/rules/MJGravityState.h"
#include "mahjong/rules/MJMahjongState.h"
#include "mahjong/rules/MJMemoryState.h"
#include "mahjong/rules/MahjongRules.h"
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSaver.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/savedgamefile.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "win32/input.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
const int kMemoryId = 20;
MJMemoryRoomInterface gMemoryDescriptor;

class FamilyShell : public SandboxShell {
public:
  RoomInterface *GetRoomInterface(int gameId) override {
    if (gameId == kMemoryId)
      return &gMemoryDescriptor;
    return gameId < BoardShell::GetNumberOfGames() ? BoardShell::GetRoomInterface(gameId) : nullptr;
  }
  int GetNumberOfGames() override { return kMemoryId + 1; }
};

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

struct Game {
  const char *name;
  int id, option;
};
const Game kGames[] = {
    {"RerororEzoza", 9, 6}, {"VarUrarEzuze", 10, 1}, {"DeduduRudoz", kMemoryId, 4}, {"LayoutMaker", 10, 3}};

std::vector<uint8_t> ReadBytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void WriteBytes(const fs::path &path, const std::vector<uint8_t> &bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class FamilyFixture : public testing::Test {
protected:
  virtual const Game &G() const = 0;

  // Quick presses on one spot would be a double click, which removes a maker's tile.
  void SetUp() override {
    compat::SetDoubleClickTime(1);
    GamehallSandbox::makeShell = [] { return static_cast<SandboxShell *>(new FamilyShell); };
    program_.Start();
    program_.SignInMainPlayer("Ada");
    Player &me = *program_.shell()->GetMainPlayer();
    ASSERT_TRUE(me.SetFileName("user0.log"));
    ASSERT_TRUE(me.Write());
    program_.shell()->NewRoom(1000);
    program_.RunFrames(3);
  }
  void TearDown() override {
    GamehallSandbox::makeShell = nullptr;
    compat::SetDoubleClickTime(0);
  }

  bool RunUntil(const std::function<bool()> &done, int limit = 4000) {
    for (int i = 0; i < limit; ++i) {
      if (done())
        return true;
      program_.RunFrames(1);
    }
    return done();
  }
  void Click(int x, int y) {
    InjectClick(Handle(), x, y);
    program_.RunFrames(1);
  }

  // The game entered and dealt, waiting for the person.
  void Enter() {
    const Game &game = G();
    program_.shell()->StartGame(game.id, game.option);
    program_.RunFrames(3);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), game.id);
    if (game.option == 3)
      program_.RunFrames(12); // the room script's first maker step
    if (game.id == 10 && game.option == 1) {
      ASSERT_TRUE(RunUntil([&] { return gMahjong.classicGame && gMahjong.classicGame->GetLoadDialog(); }));
      LoadLayoutDialog *chooser = gMahjong.classicGame->GetLoadDialog();
      Click(chooser->GetLeft() + 374 + 40, chooser->GetTop() + 352 + 12);
    }
    ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  }

  bool Waiting() {
    switch (G().id) {
    case 9:
      return gMahjong.gravityState && gMahjong.gravityState->GetMode() == kGravityWait &&
             !gMahjong.gravityGame->IsBusy();
    case 10:
      if (G().option == 3)
        return gMahjong.makerGame != nullptr;
      return gMahjong.classicState && gMahjong.classicState->GetGamePhase() == 2 && !gMahjong.classicDisplay->IsBusy();
    default:
      return gMahjong.memoryState && gMahjong.memoryState->GetPhase() == 2 && !gMahjong.memoryGame->IsBusy();
    }
  }

  // A move, told by where its clicks go; the same clicks make "the same move" again.
  using Move = std::vector<std::pair<int, int>>;
  Move ChooseMove() {
    switch (G().id) {
    case 9: {
      MJGravityState &s = *gMahjong.gravityState;
      MJGravityDisplay &d = *gMahjong.gravityDisplay;
      s.SetMode(kGravityLook); // only looking: nothing is removed
      for (int y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
        for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
          if (s.GetTileColorFromBoard(x, y) && s.RemoveGroup(x, y, true) >= MJGravityState::GetMinimumTiles()) {
            s.SetMode(kGravityWait);
            const MJGravityPoint at = d.CellToScreen(x, y);
            return {{at.x + d.TileWidth() / 2, at.y + d.TileHeight() / 2 - 5}};
          }
      s.SetMode(kGravityWait);
      return {};
    }
    case 10: {
      if (G().option == 3) { // a new tile, centred on a ground place two columns past the last
        const int n = gMahjong.classicState->CountTilesInLayout();
        return {{83 + 16 * (2 * n % 28), 97 + 21 * (n / 14 % 8)}};
      }
      MJMahjongState &s = *gMahjong.classicState;
      for (int i = 0; i < MAHJONG_MAXTILES; ++i)
        for (int j = i + 1; j < MAHJONG_MAXTILES; ++j)
          if (MahjongRules::IsTileFree(s, i) && MahjongRules::IsTileFree(s, j) && MahjongRules::IsMatch(s, i, j)) {
            const MahjongTileDisplay *a = gMahjong.classicDisplay->GetTileActor(i);
            const MahjongTileDisplay *b = gMahjong.classicDisplay->GetTileActor(j);
            return {{a->GetX() + 22, a->GetY() + 21}, {b->GetX() + 22, b->GetY() + 21}};
          }
      return {};
    }
    default: {
      MJMemoryState &s = *gMahjong.memoryState;
      Move move;
      for (int y = 0; y < s.GetRows() && move.size() < 2; ++y)
        for (int x = 0; x < s.GetColumns() && move.size() < 2; ++x)
          if (!s.IsTileRemoved(x, y))
            if (const MJMemoryTileDisplay *tile = gMahjong.memoryDisplay->FindTile({x, y}))
              move.push_back({tile->GetLeft() + tile->GetWidth() / 2, tile->GetTop() + tile->GetHeight() / 2});
      return move;
    }
    }
  }
  void Play(const Move &move) {
    for (auto [x, y] : move) {
      Click(x, y);
      ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
    }
    program_.RunFrames(2); // a waiting step that refreshes a saved copy
  }

  // The game's position: its saved state, without the play time (which runs on).
  std::vector<uint8_t> Position() {
    Room *room = program_.shell()->GetCurrentGameRoom();
    std::vector<uint8_t> blob(static_cast<size_t>(room->GetSaveDataSize()));
    room->GetSaveData(blob.data());
    if (G().id == 10)
      std::fill(blob.begin() + 24, blob.begin() + 28, 0);
    return blob;
  }
  std::vector<uint32_t> Screen() {
    gApplication->GetWindow()->RedrawAll();
    const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < frame.GetHeight(); ++y)
      for (int x = 0; x < frame.GetWidth(); ++x)
        pixels.push_back(frame.GetPixel(x, y) & 0xFFFFFF);
    return pixels;
  }
  void Snap(const std::string &name) {
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  fs::path Save() {
    std::set<fs::path> before;
    const fs::path folder = program_.ProgramFolder() / "user0";
    if (fs::exists(folder))
      for (const auto &entry : fs::directory_iterator(folder))
        before.insert(entry.path());
    program_.shell()->GetCurrentGameRoom()->OpenSaveRestoreDialog(true);
    if (!gSaveRestoreDialog)
      return {};
    gSaveRestoreDialog->SetEditBoxText(0, "Before");
    gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
    program_.RunFrames(2);
    for (const auto &entry : fs::directory_iterator(folder))
      if (!before.count(entry.path()))
        return entry.path();
    return {};
  }
  // File > Restore of the listed save and its OK, Yes to the question of a game in progress.
  bool Restore() {
    Room *room = program_.shell()->GetCurrentGameRoom();
    room->OpenSaveRestoreDialog(false);
    if (!gSaveRestoreDialog || !gSaveRestoreDialog->GetSelectedEntry())
      return false;
    compat::ScriptMessageBoxAnswers({IDYES});
    const bool restored = program_.shell()->GetGameSaver()->RestoreSelected();
    room->CloseSaveRestoreDialog();
    program_.RunFrames(2);
    return restored;
  }
  bool Told(const char *key) {
    const std::string text = program_.shell()->GetString(key);
    for (const auto &box : compat::ShownMessageBoxes())
      if (box.text == text)
        return true;
    return false;
  }

  GamehallSandbox program_;
};
class FamilyRestore : public FamilyFixture, public testing::WithParamInterface<Game> {
protected:
  const Game &G() const override { return GetParam(); }
};
} // namespace

TEST_P(FamilyRestore, TheScreenAndTheNextMoveAreTheSavedGames) {
  const std::string name = GetParam().name;
  ASSERT_NO_FATAL_FAILURE(Enter());
  ASSERT_NO_FATAL_FAILURE(Play(ChooseMove())); // a game in progress
  const std::vector<uint8_t> saved = Position();
  const std::vector<uint32_t> savedScreen = Screen();
  Snap("family-restore-" + name + "-saved");
  const fs::path file = Save();
  ASSERT_FALSE(file.empty());

  const Move next = ChooseMove();
  ASSERT_FALSE(next.empty());
  ASSERT_NO_FATAL_FAILURE(Play(next));
  const std::vector<uint8_t> afterNext = Position();
  ASSERT_NE(afterNext, saved);

  ASSERT_TRUE(Restore());
  EXPECT_FALSE(Told("SID_SHELL_SAVEDGAMEDAMAGED"));
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  program_.RunFrames(2);
  EXPECT_EQ(Position(), saved) << "the saved position";
  EXPECT_TRUE(Screen() == savedScreen) << "the saved game's screen";
  Snap("family-restore-" + name + "-restored");
  ASSERT_NO_FATAL_FAILURE(Play(next));
  EXPECT_EQ(Position(), afterNext) << "the same move from the saved position";

  // A damaged state is refused before anything changes: every byte, or fields each in range
  // whose whole no game reaches.
  const std::vector<uint8_t> bytes = ReadBytes(file);
  const std::function<void(std::vector<uint8_t> &)> damages[] = {
      [](std::vector<uint8_t> &blob) { std::fill(blob.begin(), blob.end(), 0xFF); },
      [&](std::vector<uint8_t> &blob) {
        if (GetParam().id == 9) // a tile over a hole at the bottom of column 0
          blob[326 + 2 * 8 * 18] = blob[327 + 2 * 8 * 18] = 0;
        else if (GetParam().option == 3) // a face on a layout's blank tile
          blob[288] = 9;
        else if (GetParam().id == 10) // two tiles on one place
          std::copy(blob.begin() + 288 + 5 + 1, blob.begin() + 288 + 5 + 4, blob.begin() + 288 + 1);
        else // a tile removed without its partner
          for (int k = 0; k < 36; ++k)
            if (blob[size_t(24 + 4 * k)] && !blob[size_t(26 + 4 * k)]) {
              blob[size_t(26 + 4 * k)] = 1;
              break;
            }
      }};
  for (const auto &damage : damages) {
    SavedGame game;
    ASSERT_TRUE(DecodeSavedGame(bytes.data(), bytes.size(), program_.shell()->GetNumSeats(), game));
    damage(game.blob);
    WriteBytes(file, EncodeSavedGame(game));
    const std::vector<uint8_t> before = Position();
    const std::vector<uint32_t> screenBefore = Screen();
    EXPECT_FALSE(Restore());
    EXPECT_TRUE(Told("SID_SHELL_SAVEDGAMEDAMAGED"));
    EXPECT_EQ(Position(), before);
    EXPECT_TRUE(Screen() == screenBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, FamilyRestore, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<Game> &info) { return std::string(info.param.name); });

// Undos before a save: the save holds the game on the screen, not the one before the undo.
// A step is a move (M) or an undo (U): Ctrl+Z in the games, and in the layout maker, which
// has no undo command, a right click that takes the last placed tile back off.
namespace {
struct UndoCase {
  Game game;
  const char *steps, *name;
};
void PrintTo(const UndoCase &c, std::ostream *os) { *os << c.name; }
const UndoCase kUndoCases[] = {
    {kGames[0], "MMU", "RerororEzozaOneUndo"},      {kGames[0], "MMUMU", "RerororEzozaTwoUndos"},
    {kGames[0], "MMUU", "RerororEzozaUndoTwiceInARow"}, {kGames[1], "MMU", "VarUrarEzuzeOneUndo"},
    {kGames[1], "MMUU", "VarUrarEzuzeTwoUndos"},    {kGames[3], "MMU", "LayoutMakerOneTakenBack"},
    {kGames[3], "MMUU", "LayoutMakerTwoTakenBack"}};

class UndoThenSave : public FamilyFixture, public testing::WithParamInterface<UndoCase> {
protected:
  const Game &G() const override { return GetParam().game; }
  void Undo() {
    if (G().option == 3) {
      ASSERT_FALSE(played_.empty());
      const auto [x, y] = played_.back().front();
      played_.pop_back();
      compat::InjectMouseButton(Handle(), x, y, 1, true);
      program_.RunFrames(1);
      compat::InjectMouseButton(Handle(), x, y, 1, false);
    } else {
      compat::InjectText(Handle(), "\x1a"); // Ctrl+Z typed
    }
    program_.RunFrames(2);
  }
  void Steps(const char *steps) {
    for (const char *step = steps; *step; ++step)
      if (*step == 'M') {
        const Move move = ChooseMove();
        ASSERT_FALSE(move.empty());
        ASSERT_NO_FATAL_FAILURE(Play(move));
        played_.push_back(move);
      } else {
        ASSERT_NO_FATAL_FAILURE(Undo());
      }
  }
  // The live position, whatever copy a save would take.
  std::vector<uint8_t> Live() {
    if (G().id != 9)
      return Position();
    std::vector<uint8_t> blob(kGravitySaveSize);
    gMahjong.gravityState->WriteBlob(blob.data());
    return blob;
  }

  std::vector<Move> played_;
};
} // namespace

TEST_P(UndoThenSave, TheSaveHoldsTheGameOnTheScreen) {
  const std::string name = GetParam().name;
  ASSERT_NO_FATAL_FAILURE(Enter());
  ASSERT_NO_FATAL_FAILURE(Steps(GetParam().steps));
  const std::vector<uint8_t> shown = Live();
  const std::vector<uint32_t> savedScreen = Screen();
  Snap("family-undo-" + name + "-saved");
  const fs::path file = Save();
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(Position(), shown) << "the save is the game shown";

  const Move next = ChooseMove();
  ASSERT_FALSE(next.empty());
  ASSERT_NO_FATAL_FAILURE(Play(next));
  const std::vector<uint8_t> afterNext = Live();
  const std::vector<uint32_t> nextScreen = Screen();
  ASSERT_NE(afterNext, shown);

  ASSERT_TRUE(Restore());
  EXPECT_FALSE(Told("SID_SHELL_SAVEDGAMEDAMAGED"));
  ASSERT_TRUE(RunUntil([&] { return Waiting(); }));
  program_.RunFrames(2);
  Snap("family-undo-" + name + "-restored");
  EXPECT_TRUE(Screen() == savedScreen) << "the screen at the save";
  EXPECT_EQ(Live(), shown);
  ASSERT_NO_FATAL_FAILURE(Play(next));
  EXPECT_EQ(Live(), afterNext) << "the same move from the saved position";
  EXPECT_TRUE(Screen() == nextScreen);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, UndoThenSave, testing::ValuesIn(kUndoCases),
                         [](const testing::TestParamInfo<UndoCase> &info) { return std::string(info.param.name); });
