// The casino floor (game index 6): the player picks a Video Poker machine and a credit
// value and walks up to it. It opens on the machine choice; the floor view and its
// second picture are reached only from the floor's own buttons.
#pragma once
#include "Demo/DemoRoom.h"
#include "voklib/vokscript.h"

class vokRadioButtonGroup;
class vokView;

class SlotsNavigationRoom : public DemoRoom {
public:
  static constexpr int kFloor = 0, kPicture = 1, kMachineChoice = 2;
  static constexpr int kPlayButton = 200, kMainScreenButton = 201, kFirstMachine = 100, kFirstDenomination = 500;
  SlotsNavigationRoom();
  ~SlotsNavigationRoom() override;

  bool Init() override;
  void ButtonPressed(int id) override;
  void CheckBoxChanged(int id) override { ButtonPressed(id); } // the radio buttons
  bool UpdateMenu(vokMenu *menu, int menuId) override;
  bool IsGameOver() override { return true; }
  bool IsGameInProgress() override { return false; }

  void SetMode(int mode);
  int GetMode() const { return mode_; }
  // The machine and credit-value commands of the current choice (0 without a machine).
  int GetMachineCommand() const;
  int GetDenominationCommand() const;
  vokView *GetMachineView() const { return machineView_; }
  vokView *GetDenominationView() const { return denominationView_; }
  vokRadioButtonGroup *GetMachines() const { return machines_; }
  vokRadioButtonGroup *GetDenominations() const { return denominations_; }

private:
  void RemoveControls(int mode);
  void AddControls(int mode);
  int mode_ = -1;
  vokRadioButtonGroup *machines_ = nullptr, *denominations_ = nullptr;
  vokView *machineView_ = nullptr, *denominationView_ = nullptr;
};

// The floor's script has nothing to do.
class SlotsNavigationRoomScript : public vokScript {
public:
  void HandleState() override {}
};

extern SlotsNavigationRoom *gSlotsNavigationRoom;
