// Gamehall killed inside its saves: child processes start Gamehall on one C: drive and, in
// a Reversi room or a Mancala room, save a game, the person, a face, a Board.ini value and a
// registry value in a loop; the parent sees each write begin (crash_harness.h) and kills
// the child at a measured moment inside one. After every kill each file ever made is
// there and whole, its old version or its new one, and the next start works from them.
// The test process itself never starts Gamehall, so the children fork cleanly.
#include "common/LittleEndian.h"
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "shell/GameSaver.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/facefiles.h"
#include "shell/roomdialogs.h"
#include "shell/savedgamefile.h"
#include "tests/Board/boardshell/crash_harness.h"
#include "win32/msgbox.h"
#include "win32/profile.h"
#include "win32/registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using crash::Bytes;

namespace {
const int kReversi = 14, kMancala = 11;
const char *const kShortNames[] = {"rev", "manc"};
const int kGames[] = {kReversi, kMancala};
// The sanitizers multiply the cost of every start, so their build kills fewer times.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
const int kKills = 16;
#else
const int kKills = 140;
#endif
const int kSlots = 6; // saved games "Game 0" to "Game 5" of each game, made once, then overwritten
const int kFaces = 2; // faces made once, then rewritten
const char kIni[] = "C:\\Gamehall\\Board.ini";
const std::vector<std::string> kKinds = {"saved game", "player file", "face", "settings", "registry"};

// The test's faces: fixed parts that mark them, the step in the last part.
KelvoRecord Face(uint32_t step) {
  KelvoRecord record;
  for (int i = 0; i + 1 < kFaceKinds; ++i)
    record.parts[i] = 1000 + i;
  record.parts[kFaceKinds - 1] = static_cast<int32_t>(step);
  record.colour = 9;
  return record;
}

// The step of one of the test's faces, or nothing when the bytes are not one whole.
std::optional<uint32_t> FaceStep(const std::vector<uint8_t> &bytes) {
  if (bytes.size() != kFaceRecordBytes)
    return std::nullopt;
  const KelvoRecord record = DecodeKelvoRecord(bytes.data());
  if (!SameFace(record, Face(static_cast<uint32_t>(record.parts[kFaceKinds - 1]))))
    return std::nullopt;
  return static_cast<uint32_t>(record.parts[kFaceKinds - 1]);
}

// The test's faces in the face folder, by the names the first run got for them.
std::vector<std::string> TestFaces() {
  std::vector<std::string> names;
  for (int n = 0; n < 100; ++n) {
    const std::string name = std::to_string(n) + ".fac";
    KelvoRecord record;
    if (ReadFaceFile(name.c_str(), record) && SameFace(record, Face(static_cast<uint32_t>(record.parts[kFaceKinds - 1]))))
      names.push_back(name);
  }
  return names;
}

// A whole saved game of `gameId` by Ann: false for anything cut or mixed.
bool WholeSave(const std::vector<uint8_t> &bytes, int gameId, std::string &name) {
  const int seats = 6;
  SavedGame game;
  if (!DecodeSavedGame(bytes.data(), bytes.size(), seats, game) || game.gameId != gameId)
    return false;
  const size_t size = savedgame::kHeaderBytes + seats * savedgame::kSeatBytes + 8 + game.block.size() + game.blob.size();
  name = game.name;
  return bytes.size() == size && game.seats[0].kind == kPerson && std::strcmp(game.seats[0].name, "Ann") == 0;
}

// One run of Gamehall: signed in as Ann in the room of `gameId`, then steps of saving from
// `firstStep` on, each reported with a byte on `report` ('!' when the start or a step found
// a kept file it could not use: a face not read whole, a saved-games list that is not the
// game's slots). The first runs make the people, faces and settings; a run ends when it
// is killed, or after `steps` steps (-1: never). `made` saved games of the game are there
// at its start.
[[noreturn]] void RunGamehall(GamehallSandbox &program, int report, int gameId, uint32_t firstStep, int steps, int made) {
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  Player &me = *program.shell()->GetMainPlayer();
  bool strange = false;
  if (!me.Read("user0.log")) {
    program.SignInMainPlayer("Ann");
    me.SetFileName("user0.log");
    me.Write();
    Player other;
    other.Reset(0, kPerson);
    std::strcpy(other.GetSettings()->name, "Bea");
    other.SetFileName("user1.log");
    other.Write();
    crash::SetRegistry(crash::kKeptValue, 7);
  }
  std::vector<std::string> faces = TestFaces();
  if (faces.empty()) {
    for (int i = 0; i < kFaces; ++i) {
      char name[kFaceNameBytes] = {};
      if (WriteNewFaceFile(Face(firstStep), name, sizeof name) == NewFaceFile::kWritten)
        faces.push_back(name);
    }
  }
  strange = faces.size() != kFaces;
  program.shell()->StartGame(gameId, -1);
  program.RunFrames(10);
  Room *room = program.shell()->GetCurrentGameRoom();
  if (!room)
    _exit(2);
  for (uint32_t step = firstStep; steps < 0 || step < firstStep + static_cast<uint32_t>(steps); ++step) {
    PutLE32(me.GetSettings()->reserved, step);
    program.shell()->SaveMainPlayer();
    gApplication->GetIniFile()->WriteInt("CrashStep", static_cast<int32_t>(step));
    crash::SetRegistry(crash::kStepValue, step);
    if (!faces.empty())
      WriteFaceFile(faces[step % faces.size()].c_str(), Face(step));
    room->OpenSaveRestoreDialog(true);
    const int listed = gSaveRestoreDialog ? gSaveRestoreDialog->GetList()->GetItemCount() : -1;
    strange = strange || listed != std::min<int>(kSlots, made + static_cast<int>(step - firstStep));
    for (int i = 0; gSaveRestoreDialog && i < listed; ++i) {
      auto *entry = dynamic_cast<SavedGameListText *>(gSaveRestoreDialog->GetList()->GetItem(i));
      strange = strange || !entry || !std::string(entry->path).ends_with(".sav");
    }
    if (gSaveRestoreDialog) {
      gSaveRestoreDialog->SetEditBoxText(0, ("Game " + std::to_string(step % kSlots)).c_str());
      compat::ScriptMessageBoxAnswers({IDYES}); // an existing name is overwritten
      gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
      if (gSaveRestoreDialog)
        room->CloseSaveRestoreDialog();
    }
    program.RunFrames(1);
    crash::Report(report, strange ? '!' : '.');
  }
  _exit(0);
}

class CrashTest : public crash::Fixture<GamehallSandbox> {
protected:
  CrashTest() : Fixture("a start or step found a kept file it could not use") {}

  // A child running Gamehall; its reports come on `reports`.
  pid_t Launch(int gameId, uint32_t firstStep, int steps, int made = kSlots) {
    return Fork([&](int report) { RunGamehall(program, report, gameId, firstStep, steps, made); });
  }

  // A run without a kill: the game's saved games made, and the writes timed.
  void FirstRun(int gameId, uint32_t firstStep, int made) {
    pid_t first = Launch(gameId, firstStep, kSlots, made);
    ASSERT_GT(first, 0);
    TimedRun(first, kSlots);
  }

  // Every file Gamehall keeps is there and whole, and no step moved backwards.
  void ExpectEveryFileWhole(int kill) override {
    const fs::path folder = program.ProgramFolder();
    ASSERT_NO_FATAL_FAILURE(ExpectPlayerFile(kill, false));
    EXPECT_TRUE(crash::PlayerFileStep(Bytes(folder / "user1.log"), "Bea", false)) << "user1.log after kill " << kill;

    EXPECT_EQ(GetPrivateProfileIntA("Settings", "SkipMovie", 0, kIni), 1u) << "Board.ini after kill " << kill;
    const UINT iniStep = GetPrivateProfileIntA("Settings", "CrashStep", 0, kIni);
    EXPECT_GE(iniStep, lastIniStep) << kill;
    lastIniStep = iniStep;

    ASSERT_NO_FATAL_FAILURE(ExpectRegistry(kill));

    for (const std::string &face : faces) {
      std::optional<uint32_t> faceStep = FaceStep(Bytes(faceFolder / face));
      EXPECT_TRUE(faceStep) << face << " after kill " << kill;
      if (faceStep) {
        EXPECT_GE(*faceStep, lastFaceStep[face]) << face << " after kill " << kill;
        lastFaceStep[face] = *faceStep;
      }
    }

    // Each game's slots all there, each whole and under its own name; nothing else.
    EXPECT_EQ(crash::KeptSaves(folder / "user0"), saves) << "the saved games after kill " << kill;
    std::map<int, std::set<std::string>> names;
    for (const std::string &name : saves) {
      const int gameId = name.starts_with("rev") ? kReversi : kMancala;
      std::string given;
      EXPECT_TRUE(WholeSave(Bytes(folder / "user0" / name), gameId, given)) << name << " after kill " << kill;
      names[gameId].insert(given);
    }
    for (int gameId : kGames)
      EXPECT_EQ(names[gameId].size(), static_cast<size_t>(kSlots)) << "game " << gameId << " after kill " << kill;
  }

  fs::path faceFolder;
  std::vector<std::string> faces;
  std::set<std::string> saves; // every saved game the first runs made
  std::map<std::string, uint32_t> lastFaceStep;
};
} // namespace

TEST_F(CrashTest, KillsInsideSavesOfTwoGamesDamageNoFile) {
  const fs::path folder = program.ProgramFolder();
  faceFolder = folder / "Kelvo";
  ASSERT_TRUE(fs::is_directory(faceFolder));
  ASSERT_NO_FATAL_FAILURE(WatchSaves({faceFolder}));

  // Runs without a kill make the people, the faces, the settings and every saved game of
  // both games, and time the writes of each kind.
  FirstRun(kReversi, 1, 0);
  FirstRun(kMancala, 101, 0);
  for (int game = 0; game < 2; ++game)
    for (int n = 0; n < kSlots; ++n)
      saves.insert(kShortNames[game] + std::to_string(n) + ".sav");
  for (const fs::directory_entry &entry : fs::directory_iterator(faceFolder))
    if (FaceStep(Bytes(entry.path())))
      faces.push_back(entry.path().filename().string());
  ASSERT_EQ(faces.size(), static_cast<size_t>(kFaces));
  crash::Rounds rounds;
  KillRounds(
      kKinds, kKills, 20261228,
      [&](int round) { return Launch(kGames[round % 2], static_cast<uint32_t>(round + 1) * 1000, -1); }, rounds);
  if (!rounds.ended)
    return; // an assertion stopped the rounds
  // A last start works from what the kills left.
  FirstRun(kReversi, static_cast<uint32_t>(rounds.round + 1) * 1000, kSlots);
  ExpectEveryFileWhole(rounds.kills);
}
