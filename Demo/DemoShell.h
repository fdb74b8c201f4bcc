// The sampler's shell: the game shell as the sampler of five samples and a casino floor.
// Every text comes by number from "strings.txt"; the shell's own texts are asked for by
// key and found under the key's number (Demo/shell/shelltextnumbers.h).
#pragma once
#include "shell/Shell.h"

class DemoRoom;

class DemoShell : public Shell {
public:
  static constexpr int kGames = 5; // indexes 0-4 have descriptors and player-file blocks
  static constexpr int kAnagrams = 0, kBackgammon = 1, kHearts = 2, kRavuroZuziv = 3, kVideoPoker = 4,
                       kCasinoFloor = 6, kCasinoAbout = 7;
  static constexpr int kAdviceCommand = 3207013, kTutorialCommand = 3207014;

  DemoShell();
  ~DemoShell() override;
  bool ShutDown() override;

  // Texts: a key that is a decimal number is that number; any other key is found under
  // its number. The product's texts are the sampler's numbers.
  const char *LookUpString(const char *key) override;
  bool LoadStringTables() override { return true; } // the numbered table is loaded before the shell
  void RegisterLanguagePrf() override {}
  void RegisterPrfFiles() override; // the product package and the sampler's list, no patches
  void CopyProductStrings() override;
  const char *GetApplicationName() override;
  const char *GetShortAppName() override;
  const char *GetTitleBarText() override;
  const char *GetAboutVersion() override;
  const char *GetDiscIdFileName() override;
  const char *GetHelpFileName() override;
  const char *GetMovieName() override;
  const char *GetMacHelpFileName() override;
  const char *GetMacMovieName() override;
  const char *GetDiscName() override;
  const char *GetResourceDirectoryName() override;
  const char *GetProductPrfName() override;
  const char *GetIniFileName() override;
  const char *const *GetProductPrfNames() override;
  bool HasIntroMovie() override { return false; }
  int GetFirstRoom() override { return GetMainRoom(); }

  // Rooms and games.
  vokRoom *CreateRoom(int roomNumber) override;
  void GoToRoom(int roomNumber) override;
  RoomInterface *GetRoomInterface(int index) override;
  int GetNumberOfGames() override { return kGames; }
  int GetNumberOfGameSettings() override { return kGames; }
  int GetSizeOfProductSpecificSettings() override { return 48; }
  ShellForm GetShellForm() override { return ShellForm::kSampler; } // the older records
  int GetHelpContext(int room) override; // -1: the current room
  Player *NewPlayer() override;          // a CasinoPlayer for every seat
  void ClearComputerSeats() override;    // human seats' credits settled by the sample room first
  static DemoRoom *GetCurrentSampleRoom();
  bool IsTutorialOn(int room);       // -1: the current room
  bool IsTutorialOptionOn(int room); // -1: the current room

  // Characters, pictures and layout.
  int GetNumAICharacters() override { return 3; }
  int GetAICharacterId(int index) override; // -1 past the three
  int GetLoadingPicture() override { return 3501101; }
  int GetPlaqueBlinkInterval() override { return 500; }
  int GetNumMusicChoices() override { return 0; }
  int GetMusicChoice(int) override { return 0; }
  int GetCreditsMusic() override { return 2405004; }
  int GetMainScreenMusic() override { return 2405004; }
  Position GetMenuBarPosition() override { return {0, 455}; }
  int GetGameMenuButtonView() override { return 3300003; }
  int GetMenuButtonWidth(int) override { return 85; }
  int GetCasinoMenuSpacing() { return GetMenuButtonWidth(0); }
  int GetMenuFrameView(int kind) override;
  int GetDropListFrameView(int kind) override { return kind == 0 ? 3300005 : 0; }
  int GetMenuFont() override { return 31; }
  int GetMenuPressedFont() override { return 69; }
  int GetMenuDisabledFont() override { return 66; }
  int GetCheckMarkView() override { return 3200010; }
  int GetDefaultCardBack() override { return 3100361; }
  int GetDefaultCardFront() override { return 2800; }
  int GetJokerView() { return 27300; }
  int GetMainScreenPicture() override { return 3501000; }
  int GetMainScreenViewA() override { return 3501008; }
  int GetMainScreenViewAPriority() override { return 0; }
  int GetCreditsPicture() override { return 10005; }
  int GetCreditsView() override { return 10004; }
  Position GetCreditsPosition() override { return {0, 400}; }
  int GetCreditsScrollStep() override { return 1; }
  int GetCreditsScrollTicks() override { return 5; }
  int GetAboutView() override { return 3501100; }
  int GetGettingStartedView1() override { return 3300247; }
  int GetGettingStartedView2() override { return 3300248; }
  int GetExitScreenSeconds() override { return 30; }
  int GetNumBackgrounds() override { return 0; }

  // The main screen's eight buttons (demoshellproduct.cpp).
  int GetNumMainScreenButtons() override { return 8; }
  int GetMainScreenButtonView(int button) override;
  int GetMainScreenButtonCel(int) override { return 0; }
  int GetMainScreenButtonRoom(int button) override; // -1 for the button that opens nothing
  int GetMainScreenButtonSound(int button) override;
  int GetMainScreenButtonSound2(int button) override;
  int GetMainScreenButtonPressSound(int button) override;

  // Menus.
  bool UpdateMenu(vokMenu *menu, int menuId) override;
  const MenuItemRecord *GetProductMenuItems() override;
  bool HandleProductMenuCommand(int command, int menuId) override;
  bool HandleShellCommand(int command);

  // The set-up wizard's three pages (demowizard.cpp).
  int GetNumWizardPages() override { return 3; }
  int GetWizardPagePicture(int page) override; // pages 1 to 3
  void BuildWizardPages(vokDialogBox *wizard, int firstCheckBox, Player *player) override;
  void ShowWizardPage(vokDialogBox *wizard, int page, int firstCheckBox) override;
  void ApplyWizardPages(vokDialogBox *wizard, int firstCheckBox, Player *player) override;

  // The Video Poker machine the casino floor chose.
  int32_t machineVariant = 3;
  int32_t machineDenomination = 3;
};

// Makes the one DemoShell, which becomes the shell global.
Shell *CreateDemoShell();
// The sampler's shell, null while there is none (or the shell is another product's).
DemoShell *GetDemoShell();
// The sample descriptors: the registry (Demo/registry/) makes them and hands each to its
// index (kCasinoFloor for the floor); a descriptor already there is deleted.
void SetSampleDescriptor(int index, RoomInterface *descriptor);
void DeleteSampleDescriptors();
