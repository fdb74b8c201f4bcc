/*
 * Builds a headless program around fake games and a fake game room, which write down what the
 * shell hands them so that tests can compare it. SaveProgram starts a SaveShell in a chosen room;
 * the shell makes the games at their first lookup and keeps a pointer to the latest game room.
 * Settings restored through a game land in its applied list, and state blobs restored through the
 * room land in its restored list. The remaining helpers seat players, move bytes to and from the
 * program's folder and collect the message boxes shown.
 */
#include "saveshell.h"
#include "shell/Player.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokplane.h"
#include "win32/files.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {
const int kComputerCharacters[] = {13, 1, 3, 14, 15, 4, 7, 16, 9, 11};
// Indexed by gameId, so the order is fixed: 1 must stay "Backg" and 3 "Chkrs" to agree with
// kBackgammon and kCheckers.
const char *const kCodes[] = {"Demo", "Backg", "Bship", "Chkrs", "Chess", "CChk", "Domi", "MJT", "DCrs", "MJG",
                              "MJ",   "Manc",  "Mstr",  "Pach",  "Revr",  "Rumm", "Veri", "Zadi", "ycht"};

TestShellOptions WithFactory(TestShellOptions options, int room) {
  options.factory = &SaveShell::Create;
  options.firstRoom = room;
  return options;
}
} // namespace

// Both are static so that a test can set them before the shell creates the room; the values carry
// over from one room to the next.
int SaveRoom::blobSize = 160;
bool SaveRoom::hasSaveData = true;

bool SaveGame::ApplySavedSettings(const uint8_t *block) {
  applied.emplace_back(block, block + GetSettingsSize());
  return true;
}

bool SaveGame::FillStatistics(StatisticsDialog *dialog, Player *player) {
  ++pagesFilled;
  const uint8_t *block = player ? player->GetGameSettings(id_) : nullptr;
  // The block's statistics begin at its middle: with 44 bytes the row shows byte 22. Without a
  // player or a block the row shows -1.
  dialog->AddNumberRow(0, "Won", block ? block[GetSettingsSize() / 2] : -1);
  dialog->AddNumberRow(1, "Size", GetSettingsSize());
  return true;
}

bool SaveGame::LayoutStatistics(StatisticsDialog *dialog) {
  dialog->SetText(2, "0");
  return true;
}

bool SaveGame::ShowStatisticsFor(int32_t base) {
  // False tells the caller that the entry belongs to another game. For its own entry the answer is
  // true even when no dialog is open to turn the page.
  if (base != GetStringResource())
    return false;
  if (gStatisticsDialog)
    gStatisticsDialog->ShowGame(id_);
  return true;
}

// A table of coloured squares, so the saved picture has something to show.
bool SaveRoom::Init() {
  bool ok = Room::Init();
  if (vokPlane *plane = gShell->GetMainPlane()) {
    plane->SetBackgroundColor(30, 90, 40);
    // The colour terms stay within a byte for all eight squares: the last one has 210, 60 and 49.
    for (int i = 0; i < 8; ++i)
      plane->AddRect(nullptr, -1, 40 + 7 * i, 31 + 5 * i, 20 + 75 * i, 40 + 43 * i, 2, 0, 0, 0,
                     static_cast<uint8_t>(30 * i), static_cast<uint8_t>(200 - 20 * i), static_cast<uint8_t>(7 * i));
    plane->InvalidateAll();
  }
  return ok;
}

void SaveRoom::GetSaveData(uint8_t *block) {
  // The cast wraps at 256, so fill 250 gives 250 to 255 and then 0, 1 and on. A different fill
  // makes a blob that can be told from an earlier one.
  for (int i = 0; i < blobSize; ++i)
    block[i] = static_cast<uint8_t>(fill + i);
}

void SaveRoom::SetSaveData(const uint8_t *block) {
  // Without save data an empty entry is still added, so the number of restores stays countable.
  restored.emplace_back(block, block + (hasSaveData ? blobSize : 0));
}

bool SaveRoom::CanRestoreFile(const char *path) {
  // The emptiness test comes first because strstr finds an empty name in every path, which would
  // refuse all files. A match anywhere in the path counts, with case respected.
  return refusedFile.empty() || !std::strstr(path, refusedFile.c_str());
}

void SaveShell::MakeGames() {
  // GetRoomInterface finds a game by its position here, so kFakeGames has to list the games in the
  // order of their gameId, starting at 0.
  for (const FakeGameData &data : kFakeGames)
    games_.push_back(std::make_unique<SaveGame>(data, kCodes[data.gameId]));
}

RoomInterface *SaveShell::GetRoomInterface(int gameId) {
  if (games_.empty())
    MakeGames();
  return gameId >= 0 && gameId < static_cast<int>(games_.size()) ? games_[static_cast<size_t>(gameId)].get() : nullptr;
}

// Dereferences without a check, so gameId must be one that GetRoomInterface knows.
SaveGame &SaveShell::Game(int gameId) { return *static_cast<SaveGame *>(GetRoomInterface(gameId)); }

int SaveShell::GetCardFrontId(int index) {
  // The extra front sits one past the standard ones. The base class's count is asked for by name,
  // since the override already includes the extra front and the comparison would then miss it.
  return extraFront && index == Shell::GetNumCardFronts() ? 3150001 : Shell::GetCardFrontId(index);
}

int SaveShell::GetAICharacterId(int index) { return index >= 0 && index < 10 ? kComputerCharacters[index] : -1; }

vokRoom *SaveShell::CreateRoom(int roomNumber) {
  if (!IsGameRoom(roomNumber))
    return TestShell::CreateRoom(roomNumber);
  roomsStarted.push_back(roomNumber);
  // Replaces the pointer at every game room, so SaveProgram::room() means the latest one; a test
  // must fetch it again after a room change.
  gameRoom_ = new SaveRoom;
  return gameRoom_;
}

SaveProgram::SaveProgram(int room, TestShellOptions options) : program(WithFactory(std::move(options), room)) {
  program.Start();
  SetCurrentDirectoryA("C:\\Program");
  program.RunFrames(2);
}

SaveProgram::~SaveProgram() {
  // An open save or restore dialog is closed and given a frame to finish while the shell still
  // exists; the program member is destroyed only after this body.
  if (gCurrentShellRoom)
    gCurrentShellRoom->CloseSaveRestoreDialog();
  program.RunFrames(1);
}

void SaveProgram::AddPerson(int number, const char *name, int seat) {
  Player local;
  // With seat -1 only the file is wanted, so a local Player writes it and no seat changes.
  Player &player = seat >= 0 ? *shell().GetSeatPlayer(seat) : local;
  player.DeleteCharacter();
  player.Reset(seat >= 0 ? seat : 0, kPerson);
  std::snprintf(player.GetSettings()->name, sizeof player.GetSettings()->name, "%s", name);
  std::string file = "user" + std::to_string(number) + ".log";
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_TRUE(player.SetFileName(file.c_str()));
  ASSERT_TRUE(player.Write());
}

void SaveProgram::SeatComputer(int seat, int characterId) {
  Player *player = shell().GetSeatPlayer(seat);
  // Starting from an empty seat keeps the former occupant's kind and settings out of the computer
  // player.
  player->Reset(seat, kEmptySeat);
  player->SetCharacter(characterId, nullptr, true, true);
}

std::filesystem::path SaveProgram::Host(const std::string &relative) const {
  std::string windows = "C:\\Program\\" + relative;
  return program.HostPathOf(windows.c_str());
}

std::vector<uint8_t> SaveProgram::Bytes(const std::string &relative) const {
  std::ifstream in(Host(relative), std::ios::binary);
  // A file that cannot be opened gives an empty vector, the same as an empty file.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void SaveProgram::PutBytes(const std::string &relative, const std::vector<uint8_t> &bytes) const {
  std::filesystem::path path = Host(relative);
  // The stream creates no folders itself, so without this a write into a new subfolder would be
  // lost.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> SaveProgram::Captions() const {
  std::vector<std::string> captions;
  for (const auto &box : compat::ShownMessageBoxes())
    captions.push_back(box.caption);
  return captions;
}

std::vector<std::string> SaveProgram::Texts() const {
  std::vector<std::string> texts;
  for (const auto &box : compat::ShownMessageBoxes())
    texts.push_back(box.text);
  return texts;
}

uint32_t SaveProgram::KindAt(int seat) const { return shell().GetSeatPlayer(seat)->GetSettings()->kind; }
