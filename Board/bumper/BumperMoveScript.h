// The animation of one draw, pass or move: the card slides in (or is marked unusable), the
// car drives space by space, turbo spaces push, slicks slide, a 7 swaps, bumps and finishes
// run as child scripts, the card is discarded; at the end the position is put back as it
// was and the move goes to the rules (BumperGame::FinishMove).
#pragma once
#include "bumper/rules/BumperPosition.h"
#include "voklib/vokscript.h"

class vokActor;

class BumperMoveScript : public vokScript {
public:
  BumperMoveScript(int player, int from, int to);
  void HandleState() override;

private:
  void StartLeg();
  void DriveWithinSpace();
  void Arrived();
  bool Sliding() const { return slickSpace_ != -1; }

  int player_, fromSpace_, toSpace_;
  int movePlayer_, moveFrom_, moveTo_;
  bool reshuffleShown_ = false;
  int pieceIndex_ = -1, currentSpace_ = -1, nextSpace_ = -1, subStep_ = 0, swapStep_ = 0;
  int slickSpace_ = -1, turboMover_ = -1;
  int arrivedPiece_ = -1; // the turbo mover's car, which a push of its own other car leaves in place
  vokActor *pieceActor_ = nullptr;
  BumperPosition savedPosition_;
};

// A car bumped back to its pit, with the bump picture.
class BumperBumpScript : public vokScript {
public:
  BumperBumpScript(vokScript *caller, int player, int space, int pieceIndex)
      : vokScript(caller), caller_(caller), space_(space), player_(player), pieceIndex_(pieceIndex) {}
  void HandleState() override;

private:
  vokScript *caller_;
  int space_, player_, pieceIndex_;
};

// A car driving through the finish's places to its own, then the finish picture.
class BumperFinishScript : public vokScript {
public:
  BumperFinishScript(vokScript *caller, int space, int player, int pieceIndex)
      : vokScript(caller), caller_(caller), space_(space), player_(player), pieceIndex_(pieceIndex) {}
  void HandleState() override;

private:
  vokScript *caller_;
  int space_, player_, pieceIndex_, stepsLeft_ = 0, stepCount_ = 0;
};
