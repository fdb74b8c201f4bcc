/*
 * Moves the shell between rooms and settles who sits at the table. GoToRoom sends a plain room
 * straight to NewRoom and a game through StartGame, which checks the number of people and lets the
 * game prepare before it calls NewRoom too. StartRoom then removes the old characters and builds
 * the new room with CreateRoom. The seats in seats_ are shared by these steps: NewRoom frees the
 * computer seats, and SeatPlayersForGame fills them again by the counts of the current room, whose
 * number must be set by then.
 */
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/shellfuncs.h"
#include "platform/sysfuncs.h"
#include "voklib/vokplane.h"
#include "win32/msgbox.h"

#include <algorithm>
#include <cstdio>

namespace {
const int kIntroMovieRoom = 1001, kLineViewerRoom = 1003;
const int kPlayersWithoutGame = 4;

void EmptySeat(Player &player, int seat) {
  player.DeleteCharacter();
  player.Reset(seat, kEmptySeat);
}

bool IsHuman(Player &player) {
  uint32_t kind = player.GetSettings()->kind;
  return kind == kPerson || kind == kPersonWithOwnFace;
}
} // namespace

// Computer seats are freed before the room changes, so that the next game draws its opponents
// afresh. Without a main player the seats stay as they are.
void Shell::NewRoom(int roomNumber) {
  if (GetMainPlayer())
    ClearComputerSeats();
  vokShell::NewRoom(roomNumber);
}

// Room number -1 leaves the old room and builds no new one; the destructor closes the shell that
// way.
void Shell::StartRoom(int roomNumber) {
  // The room change deletes every feature on the plane, the characters' parts among them.
  for (int seat = 0; seat < seats_.Count(); ++seat)
    seats_.At(seat)->DeleteCharacter();
  if (pMainPlane && pMainPlane->GetWindow())
    pMainPlane->GetWindow()->ClearDirtyRects();
  vokShell::StartRoom(roomNumber);
  // Until a new room takes its place, GetCurrentGameRoom must not hand out the room just left.
  gCurrentShellRoom = nullptr;
  if (roomNumber == -1)
    return;
  // Picture 0 means none, and the intro movie gets none.
  int picture = roomNumber == kIntroMovieRoom ? 0 : GetLoadingPicture();
  if (picture && pMainPlane) {
    // Stays on screen while the new room is built.
    pMainPlane->Show();
    pMainPlane->SetPicture(picture, 0);
    if (VWindow *window = pMainPlane->GetWindow())
      window->RedrawAll();
  }
  // The switch sits in the main player's record, where IsMusicOn reads it, so UpdateMusic keeps
  // the line viewer silent.
  if (roomNumber == kLineViewerRoom && GetMainPlayer())
    GetMainPlayer()->GetSettings()->musicOn = 0;
  vokRoom *room = CreateRoom(roomNumber);
  VOK_ASSERT(room);
  if (room)
    room->Init();
}

Room *Shell::GetCurrentGameRoom() { return gCurrentShellRoom; }

void Shell::GoToRoom(int roomNumber) {
  if (!IsGameRoomNum(roomNumber)) {
    NewRoom(roomNumber);
    return;
  }
  RoomInterface *game = GetRoomInterface(roomNumber);
  if (game && game->IsNotStartable())
    return; // the descriptor takes over and starts the game itself
  StartGame(roomNumber, -1);
}

// False means that the current room or a lack of people stopped the start, and no room change was
// asked for.
bool Shell::StartGame(int gameId, int option) {
  Room *room = GetCurrentGameRoom();
  if (room && !room->ConfirmLeave())
    return false;
  RoomInterface *game = IsGameRoom(gameId) ? GetRoomInterface(gameId) : nullptr;
  PlayerCounts counts{};
  // A game that gives no counts starts with any number of people.
  if (game && game->GetPlayerCounts(&counts, option)) {
    if (CountHumanPlayers() < counts.minHumans) {
      ShowMessageBox(GetString("SID_GENERIC_NEEDANOTHERPLAYER"), GetString("SID_GENERIC_OPPONENTREQUIRED"), MB_OK);
      // The dialog is given the game and the option, so the wish to start is not lost when
      // StartGame returns.
      if (Room *current = GetCurrentGameRoom())
        current->OpenLoginDialog(0, 0, gameId, option, 0);
      return false;
    }
    if (CountHumanPlayers() > counts.maxHumans) {
      int humans = 0;
      // Seats are kept in order until the limit is reached. With maxHumans 2 and persons in seats
      // 0, 1 and 3, full turns true after seat 1, and seats 2 and 3 are emptied. With maxHumans 0
      // it is true from the start and every seat is emptied.
      bool full = counts.maxHumans <= 0;
      for (int seat = 0; seat < seats_.Count(); ++seat) {
        Player &player = *seats_.At(seat);
        if (full) {
          EmptySeat(player, seat);
          continue;
        }
        humans += IsHuman(player);
        full = humans >= counts.maxHumans;
      }
    }
  }
  // The game gets its option before NewRoom leaves the present room.
  if (game)
    game->PrepareStart(gameId, option);
  NewRoom(gameId);
  return true;
}

// There is no lower bound here, so -1 passes; several callers test gameId >= 0 first for that
// reason. IsGameRoomNum has the bound built in.
bool Shell::IsGameRoom(int roomNumber) { return roomNumber < GetNumberOfGameSettings() && roomNumber != GetMainRoom(); }

bool Shell::IsGameRoomNum(int roomNumber) {
  // Here -1 stands for the current room.
  if (roomNumber == -1)
    roomNumber = GetCurrentRoomNum();
  return roomNumber >= 0 && roomNumber < GetNumberOfGameSettings() && roomNumber != GetMainRoom();
}

// Works in two passes because CompactSeats gets the seat array in between and may move players.
// The first pass just marks computer seats empty; the last resets every seat without a person,
// using the number it has by then. Persons lose their character as well and get it back in
// SeatPlayersForGame.
void Shell::ClearComputerSeats() {
  for (int seat = 0; seat < seats_.Count(); ++seat) {
    Player &player = *seats_.At(seat);
    player.DeleteCharacter();
    if (player.GetSettings()->kind == kComputerPlayer)
      player.GetSettings()->kind = kEmptySeat;
  }
  if (Room *room = GetCurrentGameRoom())
    room->CompactSeats(seats_.Array(), seats_.Count());
  for (int seat = 0; seat < seats_.Count(); ++seat)
    if (!IsHuman(*seats_.At(seat)))
      seats_.At(seat)->Reset(seat, kEmptySeat);
}

// Seats persons up to the game's limit, then fills up with computer players, and returns how many
// seats are taken.
int Shell::SeatPlayersForGame() {
  PlayerCounts counts{};
  GetPlayerCounts(GetCurrentRoomNum(), &counts, -1);
  int humans = 0;
  for (int seat = 0; seat < seats_.Count(); ++seat) {
    Player &player = *seats_.At(seat);
    if (!IsHuman(player))
      continue;
    if (humans >= counts.maxHumans) {
      EmptySeat(player, seat);
      continue;
    }
    ++humans;
    player.SetCharacter(-1, pMainPlane, true, true);
  }
  int seated = CountSeatedPlayers();
  // A game that allows no computer players starts with the persons alone, even when more were
  // wanted.
  if (seated >= counts.wanted || counts.maxComputers == 0)
    return seated;
  // With 4 wanted and one person seated, three empty seats are filled, and ChooseComputerCharacter
  // is asked with 3, 2 and 1 seats to go.
  for (int seat = 0; seat < seats_.Count() && seated < counts.wanted; ++seat) {
    Player &player = *seats_.At(seat);
    uint32_t kind = player.GetSettings()->kind;
    // NewRoom should have freed the computer seats already; one found here stops the filling.
    if (kind == kComputerPlayer) {
      VOK_ASSERT_AS(false, "false");
      break;
    }
    if (kind != kEmptySeat)
      continue;
    int characterId = ChooseComputerCharacter(counts.wanted - seated);
    if (characterId == -1)
      break;
    player.SetCharacter(characterId, pMainPlane, true, true);
    ++seated;
  }
  return seated;
}

void Shell::ClearAllSeats() {
  for (int seat = 0; seat < seats_.Count(); ++seat)
    EmptySeat(*seats_.At(seat), seat);
}

// Starts from the main player's wish for this game, lets the game fill in its limits, then forces
// the wish between them. With limits 2 and 4 a wish of 6 becomes 4 and a wish of 0 becomes 2. For
// a number that is no game, the wanted count alone is set.
void Shell::GetPlayerCounts(int gameId, PlayerCounts *counts, int option) {
  if (!counts)
    return;
  if (gameId < 0 || !IsGameRoom(gameId)) {
    VOK_ASSERT_AS(false, "false");
    counts->wanted = kPlayersWithoutGame;
    return;
  }
  Player *main = GetMainPlayer();
  VOK_ASSERT_AS(main && main->GetSettings()->kind != kEmptySeat, "!IsEmpty()");
  // Read as a signed byte, so a stored 255 counts as -1 and ends up at the minimum.
  counts->wanted = main ? static_cast<int8_t>(main->GetSettings()->playersWanted[gameId]) : 0;
  if (RoomInterface *game = GetRoomInterface(gameId))
    game->GetPlayerCounts(counts, option);
  if (counts->wanted < counts->minPlayers) {
    VOK_ASSERT_AS(false, "pCounts->iWanted >= pCounts->iMinPlayers");
    counts->wanted = counts->minPlayers;
  } else if (counts->wanted > counts->maxPlayers) {
    VOK_ASSERT_AS(false, "pCounts->iWanted <= pCounts->iMaxPlayers");
    counts->wanted = counts->maxPlayers;
  }
}

// A game that gives no counts is not taken for one without computer players.
bool Shell::IsHumansOnlyGame(int gameId) {
  if (gameId == -1)
    gameId = GetCurrentRoomNum();
  RoomInterface *game = gameId >= 0 && IsGameRoom(gameId) ? GetRoomInterface(gameId) : nullptr;
  PlayerCounts counts{};
  return game && game->GetPlayerCounts(&counts, -1) && counts.maxComputers == 0;
}

int Shell::GetMaxPlayers(int gameId) {
  if (gameId < 0 || gameId >= GetNumberOfGames()) {
    VOK_ASSERT_AS(false, "false");
    return kPlayersWithoutGame;
  }
  RoomInterface *game = GetRoomInterface(gameId);
  return game ? game->GetMaxPlayers() : kPlayersWithoutGame;
}

// The largest table decides: games for 2, 4 and 6 players need 6 seats. CreateSeats makes that
// many, so one list serves all the games.
int Shell::GetNumSeats() {
  int seats = 0;
  ForEachGame([&](RoomInterface &game) { seats = std::max(seats, static_cast<int>(game.GetMaxPlayers())); });
  return seats;
}

// For a number that is no game the buffer is left untouched, so the caller should fill it
// beforehand.
void Shell::GetGameName(int gameId, char *buffer, size_t size) {
  RoomInterface *game = gameId >= 0 && IsGameRoom(gameId) ? GetRoomInterface(gameId) : nullptr;
  if (buffer && size && game)
    std::snprintf(buffer, size, "%s", game->GetName() ? game->GetName() : "");
}

// The statistics dialog's own check (an empty selected person) joins here with that dialog.
void Shell::ShowStatisticsFor(int baseNumber) {
  OfferToGames([&](RoomInterface &game) { return game.ShowStatisticsFor(baseNumber); });
}

void Shell::PassStatisticsRequest(int value, int gameId) {
  RoomInterface *game = gameId >= 0 && IsGameRoom(gameId) ? GetRoomInterface(gameId) : nullptr;
  if (game)
    game->StatisticsCheckBoxChanged(value);
}

void Shell::OfferStatisticsRequest(int value) {
  OfferToGames([&](RoomInterface &game) { return game.StatisticsSpinBoxChanged(value); });
}
