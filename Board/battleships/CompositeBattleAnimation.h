// One whole shot: launcher, flight, impact, damage, the computer's comment and the status
// line, then it cues the script that fired it and leaves it.
#pragma once
#include "voklib/vokscript.h"

class BattlePiece;
class BattlePlayer;
class vokProp;

class CompositeBattleAnimation : public vokScript {
public:
  static const int kOutgoing = 0, kIncoming = 1;
  CompositeBattleAnimation(int player, int direction, int x, int y, bool hit, vokScript *scriptToCue);
  ~CompositeBattleAnimation() override;
  void ChangeState(int state) override;
  int GetLauncher() const { return launcher_; }

private:
  void SetUpOutgoing();
  void SetUpIncoming();
  void Land();
  void LandWithoutAnimation();
  void ShowResultText(bool sunk);
  void FlashResult(int mode);

  int player_, direction_, x_, y_;
  int screenX_, screenY_, side_, launcher_;
  bool hit_;
  vokProp *propA_ = nullptr, *propB_ = nullptr, *propC_ = nullptr, *propD_ = nullptr;
  BattlePiece *ship_ = nullptr;
  int launcherView_ = 0, launcherKind_ = -1, missileKind_ = -1, smokeKind_ = -1;
  BattlePlayer *aimingPlayer_ = nullptr;
  vokScript *scriptToCue_;
  int sunkType_ = -1;
};

// Launcher 1..4 of a shot at (x, y).
int BattleLauncherFor(int x, int y);
