/*
 * Builds a shell on fake games, computer characters and rooms, and notes each room it is asked for
 * so that tests can check the requests. The generator is made before the games, one for each entry
 * of kFakeGames, and the seats come last; the destructor calls StartRoom(-1) before it deletes
 * them. Tests fill seats with SeatPerson or SeatComputer and carry out a waiting room change with
 * RunRoomChange.
 */
#include "seatshell.h"

#include "voklib/vokplane.h"

#include <cstring>

namespace {
const int kComputerCharacters[] = {13, 1, 3, 14, 15, 4, 7, 16, 9, 11};
}

GeneratorApplication::GeneratorApplication(uint32_t seed) {
  random_ = new Random(seed);
  gApplication = this;
}

GeneratorApplication::~GeneratorApplication() {
  // Another application made later may own gApplication by now, so it is cleared only while it
  // still points here.
  if (gApplication == this)
    gApplication = nullptr;
  delete random_;
  random_ = nullptr;
}

CountedGame::CountedGame(const FakeGameData &data) : FakeGame(data) {
  counts = {0, 1, data.maxPlayers, 0, data.maxPlayers, 0, data.maxPlayers};
}

bool CountedGame::GetPlayerCounts(PlayerCounts *to, int32_t option) {
  lastCountsOption = option;
  // The caller's wanted is kept across the assignment, which overwrites the whole struct.
  int32_t wanted = to->wanted;
  *to = counts;
  to->wanted = wanted;
  return true;
}

bool CountedGame::PrepareStart(int32_t, int32_t option) {
  preparedOptions.push_back(option);
  return true;
}

SeatShell::SeatShell() : Shell(640, 480), application_(12345) {
  for (const FakeGameData &data : kFakeGames)
    games_.push_back(std::make_unique<CountedGame>(data));
  CreateSeats();
}

SeatShell::~SeatShell() {
  vokShell::StartRoom(-1);
  DeleteSeats();
}

RoomInterface *SeatShell::GetRoomInterface(int gameId) {
  return gameId >= 0 && gameId < static_cast<int>(games_.size()) ? games_[static_cast<size_t>(gameId)].get()
                                                                  : nullptr;
}

int SeatShell::GetAICharacterId(int index) { return index >= 0 && index < 10 ? kComputerCharacters[index] : -1; }

vokRoom *SeatShell::CreateRoom(int roomNumber) {
  roomsCreated.push_back(roomNumber);
  // Noted before the room exists, -1 without a main plane; entry i here belongs to entry i of
  // roomsCreated.
  picturesWhileBuilt.push_back(GetMainPlane() ? GetMainPlane()->GetPicture() : -1);
  // Room 999 can't be made: the request is recorded, yet the result is null.
  return roomNumber == 999 ? nullptr : new RecordingRoom(roomNumber);
}

void SeatShell::RunRoomChange() {
  if (GetNextRoom() != -1)
    ChangeRoom(GetNextRoom());
}

void SeatShell::SeatPerson(int seat, const char *name) {
  Player *player = GetSeatPlayer(seat);
  player->Reset(seat, kPerson);
  std::strcpy(player->GetSettings()->name, name);
}

void SeatShell::SeatComputer(int seat, int characterId) {
  Player *player = GetSeatPlayer(seat);
  player->Reset(seat, kEmptySeat);
  player->SetCharacter(characterId, nullptr, true, true);
}
