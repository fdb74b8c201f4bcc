// The casino's about screen: four pictures that cross-fade one into the next, a button
// back to the main screen and one that opens the sampler's document.
#pragma once
#include "Demo/DemoRoom.h"
#include "voklib/vokscript.h"

class vokView;

class CasinoDemoAboutRoom : public DemoRoom {
public:
  static constexpr int kBackButton = 3218202, kDocumentButton = 3218203;
  CasinoDemoAboutRoom();
  bool Init() override;
  bool UpdateMenu(vokMenu *menu, int menuId) override;
  void HandleEvent(vokEvent *event) override;
  void ButtonPressed(int id) override;
  bool IsGameOver() override { return true; }
  // No game runs here: the screens' bar, whose menus UpdateMenu trims.
  bool UsesGameMenuBar() override { return false; }
};

// State 0 sets up, 1 starts a fade, 2 steps it, 3 ends it, 4 answers a click or key.
class CasinoDemoAboutRoomScript : public vokScript {
public:
  static constexpr int kFrontView = 3218275, kBackView = 3218276;
  static constexpr int kShowTicks = 300, kFadeTicks = 2, kFadeStep = 8;
  ~CasinoDemoAboutRoomScript() override;
  void ChangeState(int state) override;
  int NextPicture(); // the picture's number; the index advances modulo 4
  vokView *GetFront() const { return front_; }
  vokView *GetBack() const { return back_; }

private:
  int nextPicture_ = 0;
  vokView *front_ = nullptr;
  vokView *back_ = nullptr;
};
