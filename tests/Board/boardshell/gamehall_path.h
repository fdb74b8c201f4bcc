// Gamehall's whole path, driven from the main loop's frame hook with clicks and typing of the
// test's choice (injected, or real X11 input): with no player files the sign-in dialog opens
// the new-player dialog, a name typed there makes the person, who walks through the setup
// wizard, OK signs them in, then the main screen (its picture saved), the Chess button, its
// getting-started page's Play, the game room's way back, then a confirmed close request,
// which quits through the exit screen. Without progress for a while the program is told to
// quit, so a broken path fails instead of hanging.
#pragma once
#include <functional>
#include <string>
#include <vector>

class GamehallPath {
public:
  using Click = std::function<void(int x, int y)>; // a left click in window coordinates
  using Type = std::function<void(const char *text)>; // typed, then Return
  using Confirm = std::function<void()>;              // readies the answer Yes to the quit question
  GamehallPath(Click click, Type type, Confirm confirm, std::string pictureName, int patienceFrames);
  void AfterFrame();
  std::vector<int> RoomsSeen() const { return rooms_; }
  bool GaveUp() const { return gaveUp_; }
  std::string PicturePath() const { return picture_; }

private:
  enum Stage { kNewPlayer, kSignIn, kToMainScreen, kToGame, kBack, kQuit, kDone };
  void ClickCentre(const class vokFeature *feature);
  Click click_;
  Type type_;
  Confirm confirm_;
  std::string picture_;
  int patience_, idleFrames_ = 0;
  Stage stage_ = kNewPlayer;
  std::vector<int> rooms_;
  bool gaveUp_ = false;
};
