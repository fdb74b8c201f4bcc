// The product's shell: the collection of board games. It answers the shell's product
// questions with this collection's data and makes the rooms through the game registry.
#pragma once
#include "shell/Shell.h"

class BoardRoom;
class OnlineDictionaryMRU;
class WordDictionary;
class WordGamesHost;

class BoardShell : public Shell {
public:
  BoardShell();
  ~BoardShell() override;

  bool ShutDown() override; // also the game descriptors
  void Doit() override;      // the frame, then the demonstration's timing
  const char *GetString(const char *key) override;
  int GetMenuFrameView(int index) override;
  int GetDropListFrameView(int index) override;
  int GetMenuFont() override { return 31; }
  int GetMenuPressedFont() override { return 69; }
  int GetMenuDisabledFont() override { return 66; }
  const uint32_t *GetProductStringTables() override;
  const char *const *GetProductPrfNames() override;
  bool HasRevengeButtons() override { return true; }
  int GetPlaqueBlinkInterval() override { return 500; }
  int GetLoadingPicture() override;
  int GetNumWizardPages() override { return 3; }
  int GetWizardPagePicture(int page) override; // pages 1 to 3
  // The wizard's three pages (boardwizard.cpp): speech and attitude, animations and music,
  // the end.
  void BuildWizardPages(vokDialogBox *wizard, int firstCheckBox, Player *player) override;
  void ShowWizardPage(vokDialogBox *wizard, int page, int firstCheckBox) override;
  void ApplyWizardPages(vokDialogBox *wizard, int firstCheckBox, Player *player) override;

  RoomInterface *GetRoomInterface(int gameId) override;
  int GetNumberOfGames() override;
  int GetNumberOfGameSettings() override { return GetNumberOfGames(); }
  int GetSizeOfProductSpecificSettings() override { return 1; }
  int GetHelpContext(int gameId) override; // -1: the current room
  // A game id through its descriptor (remembered when it is a BoardRoom), else the
  // shell's screens.
  vokRoom *CreateRoom(int roomNumber) override;
  static BoardRoom *GetLastGameRoom();

  int GetNumAICharacters() override;
  int GetAICharacterId(int index) override; // -1 past the list
  int GetNumMusicChoices() override;
  int GetMusicChoice(int index) override; // 0 past the list
  int GetGameMenuButtonView() override { return 3300003; }
  int GetMenuButtonWidth(int) override { return 85; }

  // The product's screens and menus (boardshellproduct.cpp).
  Position GetMenuBarPosition() override { return {0, 455}; }
  const MenuItemRecord *GetProductMenuItems() override;
  bool HandleProductMenuCommand(int command, int menuId) override; // the dictionary
  bool UpdateMenu(vokMenu *menu, int menuId) override; // the dictionary, then the shell's
  // The word games' services (boardshellwords.cpp), also reached through WordGamesHost.
  void OpenWordLookUp(const char *word);
  WordDictionary *GetDictionary() const { return dictionary_; }
  OnlineDictionaryMRU *GetRecentWords() const { return recentWords_; }
  bool AddRecentWord(const char *word);
  int GetNumMainScreenButtons() override;
  int GetMainScreenButtonView(int) override { return 25272; }
  int GetMainScreenButtonCel(int button) override { return 2 * button; }
  int GetMainScreenButtonRoom(int button) override;  // 0 past the buttons
  int GetMainScreenButtonSound(int button) override; // the highlight sound
  int GetMainScreenButtonSound2(int button) override;
  int GetMainScreenButtonPressSound(int) override { return 3000117; }
  int GetMainScreenPicture() override { return 4064; }
  int GetMainScreenViewA() override { return 3000105; }
  int GetMainScreenViewAPriority() override { return 6; }
  int GetMainScreenViewC() override { return 3000104; }
  int GetMainScreenViewCPriority() override { return 10; }
  int GetCreditsPicture() override { return 4058; }
  int GetCreditsView() override { return 2396; }
  int GetCreditsView2() override { return 3000000; }
  Position GetCreditsPosition() override { return {0, 190}; }
  int GetCreditsScrollStep() override { return 1; }
  int GetCreditsScrollTicks() override { return 5; }
  int GetAboutView() override { return 3100036; }
  Position GetAboutOffset() override { return {-10, 0}; }
  int GetGettingStartedView1() override { return 3000247; }
  int GetGettingStartedView2() override { return 3000248; }
  int GetExitScreenSeconds() override { return 5; }
  int GetStatisticsGameListX() override { return 280; }
  int GetCreditsMusic() override { return kBoardTheme; }
  int GetMainScreenMusic() override { return kBoardTheme; }
  const char *GetMusicName(int music) override;
  int GetNumBackgrounds() override { return 0; } // this collection offers no table backgrounds

private:
  static const int kBoardTheme = 2405011;
  void CreateWordServices();
  void DeleteWordServices();
  WordDictionary *dictionary_ = nullptr;
  OnlineDictionaryMRU *recentWords_ = nullptr;
  WordGamesHost *wordGamesHost_ = nullptr;
};

// Makes the one BoardShell, which becomes the shell global.
Shell *CreateBoardShell();
// Creates the 19 game descriptors in the registry; the program runs it before WinMain.
void InitGameRegistry();
