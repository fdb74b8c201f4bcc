// The room of Ravuro Zuziv while its game flow is not built yet: one rounds board a person
// plays with the arrow keys and Space, or with the mouse (moved sideways, any button
// fires). A cleared board leads to the next round, a lost one is played again; the ceiling
// comes down on the push timer.
#pragma once
#include "Demo/DemoRoom.h"
#include "Demo/ravuro/rules/PRHost.h"
#include "Demo/ravuro/rules/PRPushTimer.h"

#include <memory>

class PRBoard;
class PRBoardDisplay;
class vokSound;

class RavuroBoardRoom : public DemoRoom, public PRHost {
public:
  RavuroBoardRoom();
  ~RavuroBoardRoom() override;
  bool Init() override;
  void Doit() override;
  void HandleEvent(vokEvent *event) override;
  bool IsGameOver() override { return false; }

  // PRHost
  int RandomNumber(int n) override;
  void Assert(const char *expression, const char *file, int line) override;
  void Trace(const char *line) override;
  void PlaySound(int channel, int number) override;
  void DeadZoneReached(int playerIndex) override;
  void BoardCleared(PRBoard *board) override;

  PRBoard *GetBoard() const { return board_.get(); }
  const PRPushTimer &GetPushTimer() const { return pushTimer_; }

private:
  enum Phase { kPlaying, kCleared, kLost };
  void StartRound(bool retry);
  void UseMouse();
  void UseKeys();
  void SteerByMouse();

  std::unique_ptr<PRBoard> board_;
  std::unique_ptr<PRBoardDisplay> display_;
  std::unique_ptr<vokSound> channels_[9];
  PRPushTimer pushTimer_;
  Phase phase_ = kPlaying;
  int wait_ = 0;
  int lastMouseX_ = -1, mouseDx_ = 0;
  bool warpRefused_ = false;
  bool cursorHidden_ = false;
};
