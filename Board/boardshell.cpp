/*
 * Sets up the board game program's shell: it registers a descriptor for each game, creates rooms
 * through those descriptors and supplies the shell with product-specific pictures, strings,
 * characters and music. InitGameRegistry fills the registry that CreateRoom and GetRoomInterface
 * look up by game number, so it has to run before a game room can be made. The last game room made
 * is remembered in one file-wide pointer, which is cleared on each new room request and at
 * shutdown.
 */
#include "Board/boardshell.h"
#include "shell/BoardRoom.h"
#include "shell/RoomInterface.h"
#include "shell/gameregistry.h"
#include "platform/sysfuncs.h"

#include "backgammon/BackgammonRoomInterface.h"
#include "battleships/BattlingShipsRoomInterface.h"
#include "bumper/BumperRoomInterface.h"
#include "checkers/CheckersRoomInterface.h"
#include "chess/ChessRoomInterface.h"
#include "chinesecheckers/ChineseRoomInterface.h"
#include "Board/DemoRoomInterface.h"
#include "Board/demoroom.h"
#include "doublecross/DiziraVirirRoomInterface.h"
#include "dominoes/DominoesRoomInterface.h"
#include "mahjong/MJGravityRoomInterface.h"
#include "mahjong/MJMahjongRoomInterface.h"
#include "mancala/MancalaRoomInterface.h"
#include "mastermatch/MasterRoomInterface.h"
#include "pachisi/PachisiRoomInterface.h"
#include "reversi/ReversiRoomInterface.h"
#include "rummysquares/RummyCubesRoomInterface.h"
#include "words/VeriRuRoomInterface.h"
#include "yacht/YachtRoomInterface.h"
#include "words/ZadiVuvezRoomInterface.h"

#include <cstring>
#include <new>

namespace {
const int kMenuFrameViews[] = {3300005, 3300006, 3300007, 3300008};
const uint32_t kProductStringTables[] = {3000000, 0};
const char *const kProductPrfNames[] = {"optional.prf", "bonus.prf", "fonts.prf", "habits.prf", ""};
const int kAICharacters[] = {13, 1, 3, 14, 15, 4, 7, 16, 9, 11};
const int kMusicChoices[] = {2405004, 2405003, 2405002, 2405006, 2405005, 2405007, 2405001, 2405000, 2405011};
const int kLoadingPicture = 3000400;

// The length comes from the array's type, so a table can grow without a separate count to update,
// and passing a plain pointer doesn't compile.
template <size_t N> int CountOf(const int (&)[N]) { return static_cast<int>(N); }

// Only a reference to the room handed out by CreateRoom; nothing here deletes the room through it.
BoardRoom *lastGameRoom = nullptr;

template <class Descriptor> void Register(int32_t gameId) {
  // A failed allocation yields null instead of throwing, and that null is what gets registered;
  // CreateRoom checks for it.
  SetGameDescriptor(gameId, new (std::nothrow) Descriptor);
}
} // namespace

void InitGameRegistry() {
  // The number is the game's identity, also used as its room number in CreateRoom. The order of
  // these calls is not numeric, so take care that a new game's number is not already in use.
  Register<BackgammonRoomInterface>(1);
  Register<BattlingShipsRoomInterface>(2);
  Register<CheckersRoomInterface>(4);
  Register<ChessRoomInterface>(5);
  Register<ChineseRoomInterface>(6);
  Register<DominoesRoomInterface>(7);
  Register<MJGravityRoomInterface>(9);
  Register<MJMahjongRoomInterface>(10);
  Register<MancalaRoomInterface>(11);
  Register<MasterRoomInterface>(12);
  Register<ReversiRoomInterface>(14);
  Register<RummyCubesRoomInterface>(15);
  Register<PachisiRoomInterface>(13);
  Register<YachtRoomInterface>(18);
  Register<VeriRuRoomInterface>(16);
  Register<DiziraVirirRoomInterface>(8);
  Register<ZadiVuvezRoomInterface>(17);
  Register<BumperRoomInterface>(3);
  Register<DemoRoomInterface>(0);
}

Shell *CreateBoardShell() { return new BoardShell; }

BoardShell::BoardShell() : Shell(640, 480) {
  SetDemoRunning(false);
  CreateWordServices();
}

BoardShell::~BoardShell() { DeleteWordServices(); }

void BoardShell::Doit() {
  // The qualified call goes straight to vokShell's version, so a Doit defined in Shell would not
  // run from here.
  vokShell::Doit();
  RunDemoTiming();
}

bool BoardShell::ShutDown() {
  Shell::ShutDown();
  DeleteGameDescriptors();
  // The pointer is dropped so that GetLastGameRoom returns null after shutdown.
  lastGameRoom = nullptr;
  return true;
}

const char *BoardShell::GetString(const char *key) {
  // Only this one key is swapped for the product's own; others, and null, go on unchanged.
  if (key && std::strcmp(key, "SID_SHELL_ENVIRONMENT_ROLLOVER_SOUNDS") == 0)
    key = "SID_BOARD_ENVIRONMENT_ROLLOVER_SOUNDS";
  return Shell::GetString(key);
}

int BoardShell::GetMenuFrameView(int index) {
  // Valid indices are 0..3; anything else gives 0.
  return index >= 0 && index < CountOf(kMenuFrameViews) ? kMenuFrameViews[index] : 0;
}

int BoardShell::GetDropListFrameView(int index) { return index == 0 ? kMenuFrameViews[0] : 0; }

const uint32_t *BoardShell::GetProductStringTables() { return kProductStringTables; }

const char *const *BoardShell::GetProductPrfNames() { return kProductPrfNames; }

int BoardShell::GetLoadingPicture() { return IsDemoRunning() ? 0 : kLoadingPicture; }

// Pages 1, 2 and 3 give pictures 3000250, 3000251 and 3000252; other pages give 0.
int BoardShell::GetWizardPagePicture(int page) { return page >= 1 && page <= 3 ? 3000249 + page : 0; }

RoomInterface *BoardShell::GetRoomInterface(int gameId) { return FindGameDescriptor(gameId); }

int BoardShell::GetNumberOfGames() { return kRegisteredGames; }

int BoardShell::GetHelpContext(int gameId) {
  // -1 asks for the help of the room currently open.
  return FindHelpContext(gameId == -1 ? GetCurrentRoomNum() : gameId);
}

vokRoom *BoardShell::CreateRoom(int roomNumber) {
  // Cleared first, so a request that makes no game room doesn't leave the previous one remembered.
  lastGameRoom = nullptr;
  // Numbers below the game count are game rooms; the rest go to the base shell at the end.
  if (roomNumber < GetNumberOfGames()) {
    RoomInterface *game = GetRoomInterface(roomNumber);
    // A descriptor may be missing (a failed allocation); its room is then not made.
    Room *room = game ? game->CreateRoom() : nullptr;
    // The cast gives null both for a missing room and for one that isn't a BoardRoom. In the
    // second case the room is deleted, since no one else would hold it, and the request falls
    // through to the base shell.
    lastGameRoom = dynamic_cast<BoardRoom *>(room);
    if (room && !lastGameRoom)
      delete room;
  }
  if (lastGameRoom)
    return lastGameRoom;
  return Shell::CreateRoom(roomNumber);
}

BoardRoom *BoardShell::GetLastGameRoom() { return lastGameRoom; }

int BoardShell::GetNumAICharacters() { return CountOf(kAICharacters); }

int BoardShell::GetAICharacterId(int index) {
  bool known = index >= 0 && index < CountOf(kAICharacters);
  // The check reports a bad index, but the return below handles it too, giving -1 instead of
  // reading outside the table.
  VOK_ASSERT_AS(known, "false");
  return known ? kAICharacters[index] : -1;
}

int BoardShell::GetNumMusicChoices() { return CountOf(kMusicChoices); }

int BoardShell::GetMusicChoice(int index) {
  // An index outside the table gives 0, without the assertion GetAICharacterId makes.
  return index >= 0 && index < CountOf(kMusicChoices) ? kMusicChoices[index] : 0;
}
