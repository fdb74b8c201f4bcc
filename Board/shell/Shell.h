// The product layer of the shell, as far as the framework needs it so far: the settings
// file, the product's texts and packages, the single-instance mutex and room creation.
// The game shell builds players, rooms, menus and dialogs on it.
#pragma once
#include "shell/CharacterLines.h"
#include "shell/charactertables.h"
#include "shell/seatlist.h"
#include "shell/shellform.h"
#include "shell/shelltypes.h"
#include "voklib/vokshell.h"

#include <functional>

class vokRoom;
class vokDialogBox;
class vokMenu;
class RoomInterface;
class Player;
class vokEvent;
class vokSound;
class Room;
class Character;
class vokScript;
class vokText;
class GameSaver;
struct SituationReport;

class Shell : public vokShell {
public:
  Shell(int width, int height); // also registers the shell's framework host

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
  virtual const char *GetMacMovieName() { return ""; }
  virtual const char *GetDiscName();
  virtual const char *GetResourceDirectoryName();
  virtual const char *GetDefaultPlayUrl();
  virtual int GetPlaqueBlinkInterval() { return 0; }
  virtual int GetNumWizardPages() { return 0; }
  virtual int GetWizardPagePicture(int /*page*/) { return 0; }
  // The setup wizard's pages on the wizard, its check boxes from firstCheckBox, with the
  // values of that player's settings.
  virtual void BuildWizardPages(vokDialogBox * /*wizard*/, int /*firstCheckBox*/, Player * /*player*/) {}
  virtual void ShowWizardPage(vokDialogBox * /*wizard*/, int /*page*/, int /*firstCheckBox*/) {}
  virtual void ApplyWizardPages(vokDialogBox * /*wizard*/, int /*firstCheckBox*/, Player * /*player*/) {}
  virtual void WizardButtonPressed(vokDialogBox * /*wizard*/, int /*id*/) {}
  virtual bool HasSpeedSetting() { return true; }
  // "PlayURL", or the default address when the setting is empty.
  const char *GetPlayUrl() const { return playUrl_; }
  // The product's layout of its screens and menus; BoardShell answers (the main
  // screen, credits, about box, getting started and statistics read them).
  struct Position {
    int x, y;
  };
  virtual Position GetMenuBarPosition() { return {0, 0}; }
  virtual const MenuItemRecord *GetProductMenuItems() { return nullptr; }
  virtual bool HandleProductMenuCommand(int /*command*/, int /*menuId*/) { return false; }
  virtual int GetNumMainScreenButtons() { return 0; }
  virtual int GetMainScreenButtonView(int /*button*/) { return 0; }
  virtual int GetMainScreenButtonCel(int /*button*/) { return 0; }
  virtual int GetMainScreenButtonRoom(int /*button*/) { return 0; }
  virtual int GetMainScreenButtonSound(int /*button*/) { return 0; }
  virtual int GetMainScreenButtonSound2(int /*button*/) { return 0; }
  virtual int GetMainScreenButtonPressSound(int /*button*/) { return 0; }
  virtual Position GetMainScreenButtonPosition(int /*button*/) { return {0, 0}; }
  int FindMainScreenButton(); // the button of the face tool (2001); 0 when none
  virtual int GetMainScreenPicture() { return 0; }
  virtual int GetMainScreenViewA() { return 0; }
  virtual Position GetMainScreenViewAPosition() { return {0, 0}; }
  virtual int GetMainScreenViewAPriority() { return 0; }
  virtual int GetMainScreenViewB() { return 0; }
  virtual int GetMainScreenViewC() { return 0; }
  virtual Position GetMainScreenViewCPosition() { return {0, 0}; }
  virtual int GetMainScreenViewCPriority() { return 0; }
  virtual int GetCreditsPicture() { return 0; }
  virtual int GetCreditsView() { return 0; }
  virtual int GetCreditsView2() { return 0; }
  virtual Position GetCreditsPosition() { return {0, 0}; }
  virtual int GetCreditsScrollStep() { return 0; }
  virtual int GetCreditsScrollTicks() { return 0; }
  virtual int GetAboutView() { return 0; }
  virtual Position GetAboutOffset() { return {0, 0}; }
  virtual int GetGettingStartedView1() { return 0; }
  virtual int GetGettingStartedView2() { return 0; }
  virtual int GetExitScreenSeconds() { return 0; }
  virtual int GetStatisticsGameListX() { return 316; }
  virtual int GetStatisticsPicture() { return 3300209; }
  virtual bool PlaysMusicInSomeGamesOnly() { return false; }
  virtual int GetCreditsMusic() { return 0; }
  virtual int GetMainScreenMusic() { return 0; }
  virtual const char *GetMusicName(int music); // null for a number not in the catalogue
  virtual int GetNumBackgrounds() { return 27; }
  // ---- end of start-up, shutdown, product texts and the shell screens ----

  bool Init() override; // the main plane, then the first room
  void StartRoom(int roomNumber) override;

  virtual const char *GetIniFileName() { return "Board.ini"; }
  virtual void CopyProductStrings();
  virtual bool UsesSingleInstanceMutex() { return true; }
  virtual bool CheckAfterMutex() { return true; } // false ends the start quietly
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
  bool IsSoundOn() override { return !GetMainPlayer() || AreSoundEffectsOn(); } // the sound-effects switch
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
  // The form of the shell this program is: its records and menu tables.
  virtual ShellForm GetShellForm() { return ShellForm::kGamehall; }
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
  // The shell's additions to a menu as it is made (shellmenus.cpp).
  bool UpdateMenu(vokMenu *menu, int menuId) override;
  virtual int GetGameMenuButtonView() { return 0; }
  virtual int GetMenuButtonWidth(int /*view*/) { return 0; }

  virtual int GetMusicChoice(int /*index*/) { return 0; }
  virtual int GetDefaultCardBack() { return 0; }
  virtual int GetDefaultCardFront() { return 0; }
  virtual Player *NewPlayer(); // null when it cannot be made

  // ---- Seats, room changes, game start, web links (shellseats.cpp, shellrooms.cpp,
  // weblink.cpp) ----
  // Seats: one Player per seat, made by CreateSeats and deleted with the shell. A bad
  // seat (below 0 or not below GetNumSeats) is an assertion report and the answer below.
  void CreateSeats(); // when absent: GetNumSeats empty players
  void DeleteSeats();
  Player *GetSeatPlayer(int seat); // null for a bad seat or before CreateSeats
  Player *GetMainPlayer() { return GetSeatPlayer(0); }
  Player **GetSeatArray() { return seats_.Array(); }
  bool IsPlayerEmpty(int seat);    // bad seat: true
  bool IsPlayerHuman(int seat);    // false while the demonstration runs
  bool IsPlayerComputer(int seat); // while the demonstration runs: every occupied seat
  const char *GetPlayerName(int seat); // bad seat: ""
  Character *GetCharacter(int seat);   // bad seat: seat 0's
  int CountSeatedPlayers();
  int CountHumanPlayers(); // by kind, also during the demonstration
  int CountComputerPlayers() { return CountSeatedPlayers() - CountHumanPlayers(); }
  bool HasNoHumans() { return CountHumanPlayers() == 0; }
  int PickRandomComputerSeat(); // -1 when none
  bool IsComputerCharacterSeated(int characterId);
  bool IsHumanNameSeated(const char *name);
  int FindHumanSeatByName(const char *name);
  virtual bool IsPlayerSeated(Player *player);
  bool IsPlayerObjectSeated(const Player *player);
  // The first "user%d.log" (0 to 99) whose player has that name; "" and false when none.
  bool FindPlayerFile(const char *name, char *fileName, size_t size);
  bool IsDemoRunning() const { return demoRunning_; }
  void SetDemoRunning(bool running) { demoRunning_ = running; }

  // The signed-in player's choices.
  uint8_t *GetMainPlayerGameSettings(int gameId); // -1: the current room
  bool SaveMainPlayer();
  bool AreAnimationsOn();
  bool AreSoundEffectsOn();
  bool IsSpeechOn(bool strict); // strict: also off without the disc
  bool IsMusicOn();
  int GetAttitude();
  int GetSpeed(int mode);
  bool IsGettingStartedOn(int gameId);
  virtual int GetNumMusicChoices() { return 0; }

  // Characters.
  void ReportSituation(const SituationReport *report, vokScript *client, int cueTicks, bool allowTalkBetween);
  bool IsAnyCharacterTalking();
  void InterruptCharacters();
  void SilenceCharacters();
  virtual int ChooseComputerCharacter(int seatsToFill); // -1 for none
  virtual int GetForcedCharacter() { return -1; }
  virtual bool AllowsRepeatedCharacters() { return true; }
  virtual int GetAICharacterId(int /*index*/) { return -1; }
  virtual int GetNumAICharacters() { return 0; }
  int GetAICharacterIndex(int characterId);
  virtual const char *GetCharacterName(int characterId); // "" outside 0 to 32
  virtual void CopyCharacterName(int characterId, char *buffer, size_t size);
  virtual int GetCommandOfCharacter(int characterId);
  virtual int GetCharacterOfCommand(int command);
  int FindCharacterRecord(int characterId);
  bool HasMirroredViews(int characterId);
  int GetCharacterView(int characterId, bool onLeft);
  int GetCharacterFaceView(int characterId, bool onLeft) { return GetCharacterView(characterId, onLeft); }
  int GetCharacterToCharacterSituation(int situation, int characterId);
  // The lines of the computer characters; the hint is not used.
  CharacterLines &GetCharacterLines() { return characterLines_; }
  bool HasAnyLine(int characterId, int situation, int lineHint = -1);
  int32_t PickLine(int characterId, int situation, int lineHint = -1); // -1 when none
  void ResetSaidLines() { characterLines_.ClearAllSaidLines(); }
  int GetCharacterLineRow(int characterId) { return GetAICharacterIndex(characterId); }
  virtual bool IsCharacterAlwaysHeard(int /*characterId*/) { return false; }
  // A product may send a report's situation or its alternative to other lines; true when
  // it changed that field.
  virtual bool MapLineSituation(SituationReport * /*report*/) { return false; }
  virtual bool MapLineNumber(SituationReport * /*report*/) { return false; }

  // The built-in faces of people.
  virtual FaceRecord GetStandardFace(int faceIndex);
  virtual int GetStandardFaceCount();
  virtual int GetExtraStandardFaceCount();
  virtual int GetNumFaces() { return GetStandardFaceCount() + GetExtraStandardFaceCount(); }
  int GetFacePictureView(int faceIndex, bool onLeft);
  // Made faces: the view of one layer of a part, and a priority added to a face's prop.
  virtual int GetFacePartView(int number, int layer, int /*layers*/) { return number + layer; }
  virtual int GetFaceLayerPriority(int /*propIndex*/) { return 0; }

  // Room changes: a request empties the computer seats at once and is carried out at the
  // next tick; a second request before it replaces the first.
  void NewRoom(int roomNumber) override;
  virtual int GetMainRoom() { return 1000; }
  virtual int GetLoadingPicture() { return 0; }
  Room *GetCurrentGameRoom();
  virtual void GoToRoom(int roomNumber);
  virtual bool StartGame(int gameId, int option); // true when the room was asked for
  bool IsGameRoom(int roomNumber);
  virtual bool IsGameRoomNum(int roomNumber); // -1: the current room
  bool IsCurrentRoom(int roomNumber) { return roomNumber == GetCurrentRoomNum(); }
  virtual void ClearComputerSeats();
  virtual int SeatPlayersForGame(); // the number of players seated
  void ClearAllSeats();
  virtual void GetPlayerCounts(int gameId, PlayerCounts *counts, int option);
  bool IsHumansOnlyGame(int gameId); // -1: the current room
  int GetMaxPlayers(int gameId);
  virtual int GetNumSeats();
  virtual void ApplySavedGameSettings(int gameId, const uint8_t *block);
  // The game's answer to a saved block (RoomInterface::AreSavedSettingsSound); true for a
  // room without a descriptor or without a block.
  bool AreSavedGameSettingsSound(int gameId, const uint8_t *block);
  virtual void GetGameName(int gameId, char *buffer, size_t size);
  virtual void ShowStatisticsFor(int baseNumber);
  virtual void PassStatisticsRequest(int value, int gameId);
  virtual void OfferStatisticsRequest(int value);
  // The address followed by "#" and the product id of "lundar.inf"; only http and https.
  virtual bool OpenWebLink(const char *address);
  virtual bool OpenDocument(const char *target);
  // Two names joined by the text of "SID_GENERIC_AMPERSAND" (ampersand.cpp): on two text
  // controls, or in two lines of one; the joining text goes where it fits whole.
  void BuildAmpersandNames(const char *first, const char *second, vokText *firstText, vokText *secondText);
  void BuildAmpersandLines(const char *first, const char *second, vokText *text);
  // Seven numbers into an eight-number record whose fourth number stays as it is.
  void FillCountsRecord(int32_t *record, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f,
                        int32_t g);
  // ---- end of seats, room changes, game start, web links ----

  // ---- Sounds, music, card designs and backgrounds (shellsounds.cpp, shellcatalogues.cpp) ----
  // Sound effects on the shell's ten channels: the first free one, else the first, cut
  // off. The length in ticks, 0 when nothing plays; volume -1 is 127, pan -1 the centre.
  int PlaySound(int number, vokScript *client = nullptr, int loops = 0, int volume = -1, int pan = -1,
                int unused = 0);
  void StopShellSound(int number, bool cue); // the first channel playing it
  bool IsShellSoundPlaying(int number);
  void StopAllShellSounds(bool cue);
  // One streamed song at a time; number 0 starts none.
  void PlaySong(int number);
  void StopSong();
  bool IsSongPlaying();
  int GetPlayingSong() { return IsSongPlaying() ? playingSong_ : -1; }
  void UpdateMusic(); // the song the current room wants, started again from its beginning
  int GetMusicSetting(); // the signed-in player's choice; -1 there draws one of the choices
  void SetMusicSetting(int music);
  int GetMusicChoiceIndex(int music); // 0 for a number not among the choices
  virtual int GetNumCardBacks();
  virtual int GetCardBackId(int index); // 0 outside the list
  virtual int GetCardBackIndex(int cardBack);
  virtual const char *GetCardBackName(int cardBack); // null when unknown
  virtual int GetNumCardFronts();
  virtual int GetCardFrontId(int index);
  virtual int GetCardFrontIndex(int cardFront);
  virtual const char *GetCardFrontName(int cardFront);
  bool IsCardFrontPreviewOnLastCel(int cardFront) { return cardFront >= 3150000; }
  bool IsGermanCardFront(int cardFront) { return cardFront == 3150000; }
  bool IsFrenchCardFront(int cardFront) { return cardFront == 3150001 || cardFront == 3150002; }
  virtual bool HasCardFronts() { return false; }
  int GetCardBack(); // the room's fixed card back, else the signed-in player's
  void SetCardBack(int cardBack);
  int GetPlayerCardFront();
  void SetPlayerCardFront(int cardFront);
  int GetCardFront(); // the game's fixed card front, else the signed-in player's
  virtual int GetDefaultBackground() { return 0; }
  virtual int GetBackgroundId(int index); // -1 outside the list
  virtual int GetBackgroundIndex(int background);
  int PickRandomBackground(); // -1 without backgrounds
  virtual const char *GetBackgroundName(int background); // null when unknown
  virtual int GetBackgroundPreview(int background);      // 0 when unknown
  int GetBackgroundSetting(); // without the disc always the default
  void SetBackgroundSetting(int background);
  // ---- end of sounds, music, card designs and backgrounds ----

  GameSaver *GetGameSaver() const { return gameSaver_; } // made and deleted with the shell
  virtual bool IsCollection() { return true; } // a collection of games, not one game alone

private:
  GameSaver *gameSaver_;
  char playUrl_[100] = {}; // read at start-up
  vokSound *channels_[kSoundChannels] = {};

  static const int kExpandBuffers = 3, kExpandBufferSize = 2048;
  char expanded_[kExpandBuffers][kExpandBufferSize] = {};
  int nextExpandBuffer_ = 0;
  SeatList seats_;
  CharacterLines characterLines_;
  int playingSong_ = -1;
  bool demoRunning_ = false;
};

// The shell global as the product's shell.
Shell *GetProductShell();
// The product shell's text of a key; the key itself when no shell runs.
const char *GetProductShellString(const char *key);
