// The Video Poker screen: a sample room that owns one machine (its state, display and
// adviser) and turns the player's buttons, menu commands and keys into machine actions.
// The machine's parts reach each other through the four program-wide pointers below,
// set while the room exists.
#pragma once
#include "Demo/DemoRoom.h"
#include "voklib/vokscript.h"

#include <memory>

class VideoPokerAI;
class VideoPokerShellHost;
class VideoPokerState;

class VideoPokerRoom : public DemoRoom {
public:
  VideoPokerRoom();
  ~VideoPokerRoom() override;

  bool Init() override;
  void ButtonPressed(int id) override;
  void HandleMenuCommand(int command, int menuId) override;
  void HandleEvent(vokEvent *event) override;
  bool BuildMenus() override;
  bool UpdateMenu(vokMenu *menu, int menuId) override;
  bool IsGameOver() override { return true; }
  bool ShowsCharacters() override { return false; }
  bool HasNoSettingsPage() override { return true; }
  void OnBankReset() override;
  void ShowAdvice(int from) override;
  void AddCredits(int32_t amount) override;
  void SaveSeatCredits(int32_t seat) override;

private:
  std::unique_ptr<VideoPokerShellHost> host_;
};

// The room script: idle, cued by the coin animation.
class VideoPokerRoomScript : public vokScript {
public:
  void HandleState() override;
};

// The deal animation, run as the room script's child: one card after another.
class VideoPokerDealScript : public vokScript {
public:
  void HandleState() override;
};

extern VideoPokerRoom *gVideoPokerRoom;
extern VideoPokerState *gVideoPokerState;
extern VideoPokerAI *gVideoPokerAI;
