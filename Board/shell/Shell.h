// The product layer of the shell, as far as the framework needs it so far: the settings
// file, the product's texts and packages, the single-instance mutex and room creation.
// The game shell builds players, rooms, menus and dialogs on it.
#pragma once
#include "vokshell.h"

#include <functional>

class vokRoom;
class RoomInterface;
class Player;
class vokEvent;
class vokSound;

class Shell : public vokShell {
public:
  Shell(int width, int height) : vokShell(width, height) {}

  // ---- Start-up, shutdown, product texts and the shell screens (shellstartup.cpp,
  // shellproduct.cpp, shellscreens.cpp) ----
  ~Shell() override; // the room and planes, the channels and the resource name lists
  // Players deleted; BoardShell also deletes the game descriptors.
  virtual bool ShutDown();
  static const int kSoundChannels = 10;
  vokSound *GetSoundChannel(int index) const {
    return index >= 0 && index < kSoundChannels ? channels_[index] : nullptr;
  }
  bool IsShowMemoryStatsOn() const { return WantsMemoryStats(); }
  void HandleEvent(vokEvent *event) override; // the hidden debug toggle, then the framework
  void UpdateDebugMenuItem();
  virtual bool HasIntroMovie() { return true; }
  virtual bool HasWindowTitleFormat() { return true; }
  virtual bool HasRevengeButtons() { return false; }
  virtual const char *const *GetLooseFolders() { return nullptr; } // ends at ""
  virtual const char *const *GetPrfFolders() { return nullptr; }   // ends at ""
  // Product texts: the texts of the product's keys.
  virtual const char *GetTitleBarText();
  virtual const char *GetAboutVersion();
  virtual const char *GetDiscIdFileName();
  virtual const char *GetHelpFileName();
  virtual const char *GetLogoMovieName();
  virtual const char *GetMovieName();
  virtual const char *GetMacHelpFileName();
  virtual const char *GetDiscName();
  virtual const char *GetResourceDirectoryName();
  virtual const char *GetDefaultPlayUrl();
  virtual int GetPlaqueBlinkInterval() { return 0; }
  // "PlayURL", or the default address when the setting is empty.
  const char *GetPlayUrl() const { return playUrl_; }
  // ---- end of start-up, shutdown, product texts and the shell screens ----

  bool Init() override; // the main plane, then the first room
  void StartRoom(int roomNumber) override;

  virtual const char *GetIniFileName() { return "Board.ini"; }
  virtual void SetProductStrings();
  virtual bool UsesInstanceMutex() { return true; }
  virtual const char *GetProductPrfName() { return GetString("SID_BOARD_PRODUCTPRFFILENAME"); }
  bool WantsMemoryStats() const;
  virtual int GetFirstRoom(); // the intro movie, or the main room when it is skipped
  virtual vokRoom *CreateRoom(int roomNumber); // the shell screens; null for any other number

  // The start phases' resource steps, in the order they run.
  virtual void RegisterLooseFolders();
  virtual void RegisterPrfFolders();
  virtual void RegisterLanguagePrf();
  virtual bool LoadStringTables();
  virtual void RegisterPrfFiles();
  virtual void RegisterMorePrfFiles() {}
  virtual void RegisterCharacterPrfs(); // one package per computer character
  virtual const char *GetLanguagePrefix() { return "l8n-"; }
  virtual const uint32_t *GetProductStringTables() { return nullptr; } // ends at 0
  virtual const char *const *GetProductPrfNames() { return nullptr; }  // ends at null

  // Answers the framework asks of every shell; texts come from the string tables.
  const char *GetString(const char *key) override; // looked up, then expanded
  virtual const char *LookUpString(const char *key);
  // The shell's escapes: %P, %p, %g, %k, %r, %t, '^' a blank, '|' a line break; "~" is
  // empty. An expanded text lives in one of three buffers, valid for two more expansions.
  virtual const char *ExpandString(const char *text);
  virtual const char *GetApplicationName() { return LookUpString("SID_BOARD_APPLICATIONNAME"); }
  virtual const char *GetShortAppName() { return LookUpString("SID_BOARD_SHORTAPPNAME"); }
  const char *GetKeyName(int keyCode) override;
  const char *GetWindowTitleFormat() override { return GetString("SID_SHELL_WINDOW_TITLE_FORMAT"); }
  const char *GetConfirmQuitFormat() override { return GetString("SID_SHELL_CONFIRMQUIT_FORMAT"); }
  const char *GetQuittingText() override { return GetString("SID_SHELL_QUITTING"); }
  bool IsSoundOn() override { return true; }
  int GetMenuFrameView(int) override { return 0; }
  int GetDropListFrameView(int) override { return 0; }
  int GetMenuFont() override { return 2; }
  int GetMenuPressedFont() override { return 2; }
  int GetMenuDisabledFont() override { return 2; }
  int GetSubmenuArrowView() override { return 3300009; }
  int GetCheckMarkView() override { return 3300010; }
  void GetShadowColor(uint8_t &red, uint8_t &green, uint8_t &blue) override;
  void GetHighlightColor(uint8_t &red, uint8_t &green, uint8_t &blue) override;

  // The games through their descriptors; a product shell answers with its registry.
  virtual RoomInterface *GetRoomInterface(int /*gameId*/) { return nullptr; }
  virtual int GetNumberOfGames() { return 0; }
  virtual int GetNumberOfGameSettings() { return 0; } // blocks in a player file
  virtual int GetSizeOfProductSpecificSettings() { return 0; }
  virtual int GetHelpContext(int /*gameId*/) { return 0; }
  RoomInterface *GetCurrentRoomInterface();
  // A game's block: its size, players wanted and defaults, without a descriptor 1 and 4.
  int GetSettingsSize(int gameId);
  int GetDefaultPlayers(int gameId);
  void SetDefaultGameSettings(int gameId, uint8_t *block);
  void ClearGameStatistics(int gameId, uint8_t *block);
  void ResetGameSettings(int gameId, uint8_t *block);

  // Every game in id order, skipping a missing descriptor; the second stops at the first
  // game that answers true and gives whether one did.
  void ForEachGame(const std::function<void(RoomInterface &)> &visit);
  bool OfferToGames(const std::function<bool(RoomInterface &)> &offer);
  virtual int GetGameMenuButtonView() { return 0; }
  virtual int GetMenuButtonWidth(int /*view*/) { return 0; }

  virtual int GetMusicChoice(int /*index*/) { return 0; }
  virtual int GetDefaultCardBack() { return 0; }
  virtual int GetDefaultCardFront() { return 0; }
  virtual Player *NewPlayer(); // null when it cannot be made

private:
  char playUrl_[100] = {}; // read at start-up
  vokSound *channels_[kSoundChannels] = {};

  static const int kExpandBuffers = 3, kExpandBufferSize = 2048;
  char expanded_[kExpandBuffers][kExpandBufferSize] = {};
  int nextExpandBuffer_ = 0;
};

// The shell global as the product's shell.
Shell *GetProductShell();
