/*
 * Runs the sampler on top of the general shell: it looks texts up by number, registers data
 * packages, makes rooms and answers questions about games, players and the tutor.
 * SetSampleDescriptor fills a table that this file owns, and GetRoomInterface, RegisterPrfFiles
 * and CreateRoom all draw on it, so a game without a descriptor adds no packages and opens no
 * room. CreateRoom also records the current sample room, through which other code reaches that
 * room's hooks.
 */
#include "Demo/DemoShell.h"
#include "Demo/CasinoDemoAboutRoom.h"
#include "Demo/CasinoPlayer.h"
#include "Demo/DemoRoom.h"
#include "Demo/SamplerBackgammonRoom.h"
#include "Demo/shell/shelltextnumbers.h"
#include "Demo/shell/util.h"
#include "shell/CreditsRoom.h"
#include "shell/ExitScreenRoom.h"
#include "shell/MainScreenRoom.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/SyncViewerRoom.h"
#include "shell/shellglobals.h"
#include "platform/globals.h"
#include "platform/resman.h"
#include "platform/sysfuncs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {
// Owned here and indexed by game number; a null entry means that the game is absent.
RoomInterface *descriptors[DemoShell::kGames] = {};
RoomInterface *casinoFloor = nullptr;
// Borrowed, not owned: the DemoRoom that CreateRoom made last, or null when the latest room was of
// another kind.
DemoRoom *currentSampleRoom = nullptr;

// In the order of the game numbers, kAnagrams to kVideoPoker.
const int kHelpContexts[DemoShell::kGames] = {3305000, 3001000, 3103000, 3014000, 3208000};
const int kCharacters[] = {3, 4, 9};
const int kMenuFrameViews[] = {3300005, 3300006, 3300007, 3300008, 0};
// The closing null ends the loop in RegisterPrfFiles, so new names go before it.
const char *const kPrfNames[] = {"optional.prf", "bonus.prf", "fonts.prf", "habits.prf", nullptr};

// A key made of digits names its number; other keys are the shell's.
bool IsNumberKey(const char *key, uint32_t &number) {
  if (!key || !*key)
    return false;
  uint64_t value = 0;
  for (const char *p = key; *p; ++p) {
    if (*p < '0' || *p > '9')
      return false;
    value = value * 10 + static_cast<unsigned>(*p - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the key is.
    // "4294967295" is accepted and "4294967296" is treated as an ordinary key.
    if (value > UINT32_MAX)
      return false;
  }
  number = static_cast<uint32_t>(value);
  return true;
}

// Null text becomes an empty string, and text too long for the target is cut but still terminated.
void Copy(char *to, size_t size, const char *text) { std::snprintf(to, size, "%s", text ? text : ""); }
template <size_t N> void Copy(char (&to)[N], const char *text) { Copy(to, N, text); }
} // namespace

void SetSampleDescriptor(int index, RoomInterface *descriptor) {
  // Index 6 selects the floor and 0 to 4 the table; others, such as 5, have no slot.
  RoomInterface **slot = index == DemoShell::kCasinoFloor                  ? &casinoFloor
                         : index >= 0 && index < DemoShell::kGames ? &descriptors[index]
                                                                  : nullptr;
  if (!slot) {
    // The call takes ownership in every case, so a descriptor without a slot is deleted rather
    // than left to the caller.
    delete descriptor;
    return;
  }
  delete *slot;
  *slot = descriptor;
}

// Each pointer is cleared after its delete, so GetRoomInterface gives null afterwards and a second
// call does no harm.
void DeleteSampleDescriptors() {
  for (RoomInterface *&descriptor : descriptors) {
    delete descriptor;
    descriptor = nullptr;
  }
  delete casinoFloor;
  casinoFloor = nullptr;
}

Shell *CreateDemoShell() { return new DemoShell; }

// The cast also gives null when there is no shell at all.
DemoShell *GetDemoShell() { return dynamic_cast<DemoShell *>(GetProductShell()); }

// The framework's globals are set afresh as the program starts, before the shell is made.
DemoShell::DemoShell() : Shell(640, 480) {
  gFramework.sampleEdition = true;
  gFramework.fontTable = FrameworkGlobals::kSamplerFonts;
}

DemoShell::~DemoShell() { currentSampleRoom = nullptr; }

bool DemoShell::ShutDown() {
  // The base shuts down first, while GetRoomInterface can still answer with live descriptors.
  Shell::ShutDown();
  DeleteSampleDescriptors();
  currentSampleRoom = nullptr;
  return true;
}

const char *DemoShell::LookUpString(const char *key) {
  uint32_t number = 0;
  // A key such as "3305001" is used as the number itself, while a name such as
  // "SID_SHELL_PLACEHOLDER_NOTBUILT_FORMAT" goes through ShellTextNumber.
  if (!IsNumberKey(key, number))
    number = ShellTextNumber(key);
  return GetStringById(number);
}

void DemoShell::RegisterPrfFiles() {
  for (const char *const *name = kPrfNames; *name; ++name)
    AddPrfFileName(*name);
  // The placeholder data set keeps the views that the shell and Backgammon share with
  // the board-games collection in that collection's package. The later package wins, so
  // the sampler's own comes after it (its cards are not the collection's tiles).
  AddPrfFileName("board.prf");
  AddPrfFileName(GetProductPrfName());
  // Covers games 0 to 4 only; the casino floor's descriptor is not asked for names. A game's list
  // may be null, and it ends at a null or an empty name.
  for (int index = 0; index < kGames; ++index)
    if (RoomInterface *game = GetRoomInterface(index))
      for (const char *const *name = game->GetPrfFileNames(); name && *name && **name; ++name)
        AddPrfFileName(*name);
}

void DemoShell::CopyProductStrings() {
  ShellGlobals &g = gShellGlobals;
  Copy(g.productTitle, GetApplicationName());
  Copy(g.windowBaseTitle, GetTitleBarText());
  Copy(g.markerFileName, GetDiscIdFileName());
  Copy(g.helpFileName, GetHelpFileName());
  Copy(g.shortAppName, GetShortAppName());
  Copy(g.logoMovieName, "");
  Copy(g.movieName, GetMovieName());
  // The joined string is a temporary that lives until the end of this statement, long enough for
  // Copy to take its characters.
  Copy(g.discFolderName, (std::string(GetDiscName()) + "\\").c_str());
  Copy(g.macHelpFileName, GetMacHelpFileName());
  Copy(g.resourceDirectoryName, GetResourceDirectoryName());
}

const char *DemoShell::GetShortAppName() { return GetStringById(3300011); }
const char *DemoShell::GetApplicationName() { return GetStringById(3300012); }
const char *DemoShell::GetTitleBarText() { return GetStringById(3300013); }
const char *DemoShell::GetAboutVersion() { return GetStringById(3300023); }
const char *DemoShell::GetProductPrfName() { return GetStringById(3300014); }
const char *DemoShell::GetIniFileName() { return GetStringById(3300015); }
const char *DemoShell::GetDiscIdFileName() { return GetStringById(3300016); }
const char *DemoShell::GetHelpFileName() { return GetStringById(3300017); }
const char *DemoShell::GetMovieName() { return GetStringById(3300018); }
const char *DemoShell::GetMacHelpFileName() { return GetStringById(3300019); }
const char *DemoShell::GetMacMovieName() { return GetStringById(3300020); }
const char *DemoShell::GetDiscName() { return GetStringById(3300021); }
const char *DemoShell::GetResourceDirectoryName() { return GetStringById(3300022); }
const char *const *DemoShell::GetProductPrfNames() { return kPrfNames; }

vokRoom *DemoShell::CreateRoom(int roomNumber) {
  // Cleared before anything is built, so code that runs during construction cannot reach the
  // previous room through GetCurrentSampleRoom.
  currentSampleRoom = nullptr;
  Room *room = nullptr;
  // Here the descriptor only tells whether the game is present; the room is made directly.
  if (roomNumber == kBackgammon) {
    room = GetRoomInterface(roomNumber) ? new SamplerBackgammonRoom : nullptr;
  } else if (roomNumber >= 0 && roomNumber < kGames) {
    RoomInterface *game = GetRoomInterface(roomNumber);
    room = game ? game->CreateRoom() : nullptr;
  } else if (roomNumber == kCasinoFloor) {
    room = casinoFloor ? casinoFloor->CreateRoom() : nullptr;
  } else if (roomNumber == kCasinoAbout) {
    room = new CasinoDemoAboutRoom;
  }
  // A failed cast leaves this null, which is also the test for whether a descriptor's room is
  // acceptable.
  currentSampleRoom = dynamic_cast<DemoRoom *>(room);
  // Backgammon's room is the collection's with the sampler's tutor, not a sample room.
  if (room && (currentSampleRoom || roomNumber == kBackgammon))
    return room;
  // Reached with a descriptor's room that is not a DemoRoom, which is dropped, or with null.
  // Number 1000, for example, matches no branch above, arrives here with null and becomes the main
  // screen.
  delete room;
  switch (roomNumber) {
  case 1000:
    return new MainScreenRoom;
  case 1002:
    return new CreditsRoom;
  case 1004:
    return new SyncViewerRoom;
  case 1100:
    return new ExitScreenRoom;
  }
  return nullptr;
}

DemoRoom *DemoShell::GetCurrentSampleRoom() { return currentSampleRoom; }

void DemoShell::GoToRoom(int roomNumber) {
  // A request for Video Poker leads to the casino floor, where a machine is chosen first.
  if (roomNumber == kVideoPoker)
    NewRoom(kCasinoFloor);
  else if (GetRoomInterface(roomNumber) || roomNumber == kCasinoAbout || roomNumber >= 1000)
    Shell::GoToRoom(roomNumber); // a number no sample or screen has (-1, 5) opens nothing
}

RoomInterface *DemoShell::GetRoomInterface(int index) {
  if (index == kCasinoFloor)
    return casinoFloor;
  return index >= 0 && index < kGames ? descriptors[index] : nullptr;
}

int DemoShell::GetHelpContext(int room) {
  // Resolved before the range test, so -1 finds the current game's entry. Rooms beyond the five
  // games, the floor included, get the base shell's answer.
  if (room == -1)
    room = GetCurrentRoomNum();
  return room >= 0 && room < kGames ? kHelpContexts[room] : Shell::GetHelpContext(room);
}

// Gives null instead of throwing when memory runs out.
Player *DemoShell::NewPlayer() { return new (std::nothrow) CasinoPlayer; }

void DemoShell::ClearComputerSeats() {
  // Credits are saved before the base call clears the seats, since afterwards the seats' players
  // could no longer be relied on. In Backgammon there is no current sample room, so this step is
  // skipped.
  if (IsGameRoom(-1) && currentSampleRoom)
    for (int seat = 0; seat < GetNumSeats(); ++seat) {
      Player *player = GetSeatPlayer(seat);
      // A seat without a player counts as kind 0 and is passed over.
      uint32_t kind = player ? player->GetSettings()->kind : 0;
      if (kind == 2 || kind == 3)
        currentSampleRoom->SaveSeatCredits(seat);
    }
  Shell::ClearComputerSeats();
}

bool DemoShell::IsTutorialOn(int room) {
  auto *player = dynamic_cast<CasinoPlayer *>(GetMainPlayer());
  // The game-room test always concerns the current room (-1), even when the argument names another
  // one.
  return IsGameRoom(-1) && player && player->IsTutorialOn(room);
}

bool DemoShell::IsTutorialOptionOn(int room) {
  auto *player = dynamic_cast<CasinoPlayer *>(GetMainPlayer());
  // IsTutorialOn is true only if the same cast succeeded, so the player is not null on the
  // right-hand side.
  return IsTutorialOn(room) && player->IsTutorialOptionOn(room);
}

int DemoShell::GetAICharacterId(int index) {
  return index >= 0 && index < static_cast<int>(sizeof kCharacters / sizeof *kCharacters) ? kCharacters[index] : -1;
}

int DemoShell::GetMenuFrameView(int kind) { return kind >= 0 && kind < 5 ? kMenuFrameViews[kind] : 0; }

// Pages 1, 2 and 3 give 3300250, 3300251 and 3300252, so the three pictures must keep consecutive
// numbers.
int DemoShell::GetWizardPagePicture(int page) { return page >= 1 && page <= 3 ? 3300249 + page : 0; }
