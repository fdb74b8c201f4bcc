// The product's shell: the collection of board games. It answers the shell's product
// questions with this collection's data and makes the rooms through the game registry.
#pragma once
#include "Shell.h"

class BoardRoom;

class BoardShell : public Shell {
public:
  BoardShell();

  bool ShutDown() override; // also the game descriptors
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
};

// Makes the one BoardShell, which becomes the shell global.
Shell *CreateBoardShell();
// Creates the 19 game descriptors in the registry; the program runs it before WinMain.
void InitGameRegistry();
