// Shell start-up and shutdown: the resource folders, packages and string tables in the
// order the start phases name them, the settings the shell reads, and the hidden debug
// toggle.
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/GameSaver.h"
#include "platform/StringManager.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/resman.h"
#include "shell/shellfuncs.h"
#include "shell/shellglobals.h"
#include "shell/shelloptions.h"
#include "platform/sysfuncs.h"
#include "platform/globals.h"
#include "platform/trace.h"
#include "win32/files.h"
#include "voklib/vokevent.h"
#include "voklib/vokroom.h"
#include "voklib/voksound.h"

#include <cctype>
#include <cstdio>
#include <vector>
#include <cstring>
#include <string>
#include <vector>

namespace {
const int kIntroMovieRoom = 1001;
const int kFileMenu = 100000, kExitItem = 100002, kSyncViewerItem = 100010;
// The buffer in RegisterLanguagePrf has one more place for the closing zero.
const int kLanguageCodeChars = 15;
const char kBuiltInLanguage[] = "en";

// Letters, digits, '-' and '_' only: the code becomes part of a file name.
bool IsLanguageCode(const char *code) {
  // An empty code would otherwise pass the loop below and name a package with no language in it.
  if (!*code)
    return false;
  // The cast to unsigned char matters: isalnum is undefined for negative values, which a plain
  // char can hold for letters beyond ASCII.
  for (const char *c = code; *c; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '-' && *c != '_')
      return false;
  return true;
}

// Where the resource managers will look: the package folders, then the data disc's root.
bool PackageFound(const char *name) {
  std::vector<std::string> places;
  for (const std::string &folder : GetPrfSearchDirectories()) {
    // The copy is cut at MAX_PATH, which leaves two bytes free for a separator that
    // NormalizeFolderPath may add. The name is joined directly to the result.
    char base[MAX_PATH + 2];
    std::snprintf(base, MAX_PATH, "%s", folder.c_str());
    NormalizeFolderPath(base);
    places.push_back(std::string(base) + name);
  }
  if (gFramework.dataDiscDrive)
    places.push_back(std::string(1, gFramework.dataDiscDrive) + ":\\" + name);
  for (const std::string &path : places)
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
      return true;
  return false;
}

VIniFile *Settings() { return gApplication ? gApplication->GetIniFile() : nullptr; }

// Any number but 0 counts as on, and the default holds when there are no settings at all.
bool ReadSwitch(VIniFile *settings, const char *key, int defaultValue) {
  return (settings ? settings->GetInt(key, defaultValue) : defaultValue) != 0;
}

// The list ends at a null pointer or an empty text, and a null list adds nothing.
void AddEach(void (*add)(const char *), const char *const *names) {
  for (; names && *names && **names; ++names)
    add(*names);
}

// The chord of the hidden debug toggle: D released while Ctrl and Shift are held.
bool IsDebugChord(const vokEvent &event) {
  const int chord = kModCtrl | kModShift;
  // With Ctrl held the key can arrive as a control character: 'D' - '@' is 68 - 64 = 4.
  bool letter = event.key == 'D' || event.key == 'd' || event.key == 'D' - '@';
  // Masking with the chord lets further modifiers through, but both Ctrl and Shift must be held.
  return event.type == kEventKeyUp && letter && (event.modifiers & chord) == chord;
}
} // namespace

// Prepares all that a room may ask for, namely settings, seats, character lines and sound
// channels, and enters the first room last.
bool Shell::Init() {
  if (!vokShell::Init())
    return false;
  VIniFile *settings = Settings();
  playUrl_[0] = '\0';
  if (settings)
    settings->GetString("PlayURL", "", playUrl_, sizeof playUrl_);
  // An empty PlayURL is treated like a missing one.
  if (!playUrl_[0])
    std::snprintf(playUrl_, sizeof playUrl_, "%s", GetDefaultPlayUrl());
  // The key is worded the other way round, so a missing SkipMovie, read as 0, leaves the movie
  // wanted.
  gShellGlobals.introMovieWanted = !ReadSwitch(settings, "SkipMovie", 0);
  gShellGlobals.internetOrCDRoom = ReadSwitch(settings, "InternetOrCDRoom", 1);
  gShellGlobals.specialDebugMode = ReadSwitch(settings, "SpecialDebugMode", 0);
  gShellGlobals.showAllHands = ReadSwitch(settings, "ShowAllHands", 0);
  gShellGlobals.forceAllHumans = ReadSwitch(settings, "ForceAllHumans", 0);
  gShellGlobals.forceAllAIs = ReadSwitch(settings, "ForceAllAIs", 0);
  gShellGlobals.noThinkTime = ReadSwitch(settings, "NoThinkTime", 0);
  CreateSeats();
  std::vector<int> computerCharacters;
  for (int i = 0; i < GetNumAICharacters(); ++i)
    computerCharacters.push_back(GetAICharacterId(i));
  characterLines_.LoadSituationTable(computerCharacters);
  ResetSaidLines();
  // The loop variable is a reference so that the new sound lands in channels_ itself; channels
  // that exist are kept.
  for (vokSound *&channel : channels_)
    if (!channel)
      channel = new vokSound();
  NewRoom(GetFirstRoom());
  return true;
}

int Shell::GetFirstRoom() {
  return gShellGlobals.introMovieWanted && HasIntroMovie() ? kIntroMovieRoom : GetMainRoom();
}

void Shell::RegisterLooseFolders() {
  AddResourceDirectory(".\\resource");
  AddResourceDirectory(".\\");
  AddEach(AddResourceDirectory, GetLooseFolders());
}

void Shell::RegisterPrfFolders() {
  AddPrfSearchDirectory(".\\resource");
  AddPrfSearchDirectory(".\\");
  AddEach(AddPrfSearchDirectory, GetPrfFolders());
}

// Registers the package of the chosen language, or the built-in one when the choice is unusable.
// PackageFound searches the folders added by RegisterPrfFolders, so those must be registered
// first.
void Shell::RegisterLanguagePrf() {
  char code[kLanguageCodeChars + 1] = "en";
  if (VIniFile *settings = Settings())
    settings->GetString("LanguageCode", kBuiltInLanguage, code, sizeof code);
  char name[MAX_PATH];
  std::snprintf(name, sizeof name, "%s%s.prf", GetLanguagePrefix(), code);
  // The built-in code is taken without a look at the disk. Any other must have legal characters
  // before its file is looked for, so a code like ..\x never becomes part of a path that is tried.
  if (std::strcmp(code, kBuiltInLanguage) != 0 && !(IsLanguageCode(code) && PackageFound(name))) {
    DebugPrintf("LanguageCode \"%s\" names no package; the built-in language is used\n", code);
    std::snprintf(name, sizeof name, "%s%s.prf", GetLanguagePrefix(), kBuiltInLanguage);
  }
  AddPrfFileName(name);
}

bool Shell::LoadStringTables() {
  StringManager &strings = StringManager::Instance();
  // The loading itself happens inside the assert's argument, here and below, so the macro has to
  // evaluate it in every build. A table that fails is reported, and the others are still loaded.
  VOK_ASSERT_AS(strings.LoadFromResourceNumber(3504000), "pApp->poStringManager->LoadStrings(TEX_GENERIC_STRINGS)");
  VOK_ASSERT_AS(strings.LoadFromResourceNumber(3504001), "pApp->poStringManager->LoadStrings(TEX_CARDSHELL_STRINGS)");
  for (const uint32_t *table = GetProductStringTables(); table && *table; ++table)
    VOK_ASSERT_AS(strings.LoadFromResourceNumber(*table), "pApp->poStringManager->LoadStrings(*piStringResources)");
  for (int gameId = 0; gameId < GetNumberOfGames(); ++gameId) {
    RoomInterface *game = GetRoomInterface(gameId);
    // A game without a string table gives -1, as does a number without a game.
    int32_t table = game ? game->GetStringResource() : -1;
    if (table != -1)
      VOK_ASSERT_AS(strings.LoadFromResourceNumber(static_cast<uint32_t>(table)),
                    "pApp->poStringManager->LoadStrings(iStringResource)");
  }
  return true;
}

void Shell::RegisterPrfFiles() {
  AddEach(AddPrfFileName, GetProductPrfNames());
  if (const char *product = GetProductPrfName())
    AddPrfFileName(product);
  for (int gameId = 0; gameId < GetNumberOfGames(); ++gameId)
    if (RoomInterface *game = GetRoomInterface(gameId))
      AddEach(AddPrfFileName, game->GetPrfFileNames());
  // The names patch1.prf to patch10.prf are added after all product and game packages, without a
  // check that the files exist.
  for (int i = 1; i <= 10; ++i) {
    char patch[16];
    std::snprintf(patch, sizeof patch, "patch%d.prf", i);
    AddPrfFileName(patch);
  }
}

// Names a package after the last word of each character's name: "Old Tom" gives Tom.prf, and a
// name of one word is used whole. The names come from the string tables, so LoadStringTables has
// to run first.
void Shell::RegisterCharacterPrfs() {
  for (int i = 0; i < GetNumAICharacters(); ++i) {
    const char *name = GetCharacterName(GetAICharacterId(i));
    if (!name || !*name)
      continue;
    const char *lastWord = std::strrchr(name, ' ');
    char package[MAX_PATH];
    std::snprintf(package, sizeof package, "%s.prf", lastWord ? lastWord + 1 : name);
    AddPrfFileName(package);
  }
}

Shell::~Shell() {
  // The room is closed first, while the sound channels and resource folders it may still use are
  // there.
  StartRoom(-1);
  for (vokSound *&channel : channels_) {
    delete channel;
    channel = nullptr;
  }
  ClearPrfSearchDirectories();
  ClearResourceDirectories();
  ClearPrfFileNames();
  delete gameSaver_;
}

// The seats go here and not in the destructor, so ShutDown has to be called before the shell is
// deleted.
bool Shell::ShutDown() {
  DeleteSeats();
  return true;
}

void Shell::HandleEvent(vokEvent *event) {
  if (event && IsDebugChord(*event)) {
    DebugToggle = !DebugToggle;
    UpdateDebugMenuItem();
  }
  // The chord is passed on too, so the base class sees every event.
  vokShell::HandleEvent(event);
}

void Shell::UpdateDebugMenuItem() {
  // There is nothing to change while the file menu is closed.
  if (!gCurrentRoom || !gCurrentRoom->IsMenuOpen(kFileMenu))
    return;
  if (DebugToggle)
    gCurrentRoom->UpdateMenuItem(kSyncViewerItem, kExitItem);
  else
    gCurrentRoom->UpdateMenuItem(kExitItem, kSyncViewerItem);
}

// Needs both the setting and the toggle; the four switches below follow their settings alone.
bool IsSpecialDebugOn() { return DebugToggle && gShellGlobals.specialDebugMode; }
bool IsShowAllHands() { return gShellGlobals.showAllHands; }
bool IsForceAllHumans() { return gShellGlobals.forceAllHumans; }
bool IsForceAllAIs() { return gShellGlobals.forceAllAIs; }
bool IsNoThinkTime() { return gShellGlobals.noThinkTime; }
