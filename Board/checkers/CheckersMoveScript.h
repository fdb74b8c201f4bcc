// The animation of one step or jump. On the standard and perspective boards the piece glides
// to its target; on the frog board the frog crouches, leaps in three phases and lands, and a
// captured frog plays its own end. Only then is the move made in the position, with its
// sounds, and the room script's turn step follows.
#pragma once
#include "checkers/rules/CheckersPosition.h"
#include "voklib/vokscript.h"

class CheckersPieceDisplay;
class vokView;

class CheckersMovePieceScript : public vokScript {
public:
  CheckersMovePieceScript(CheckersPoint from, CheckersPoint to);
  ~CheckersMovePieceScript() override;
  void HandleState() override;
  bool HasPiece() const { return piece_ != nullptr; }
  const vokView *GetCaptureView() const { return capture_; }

private:
  void PrepareLeap();
  void Step();
  void Arrive();
  void Finish();
  CheckersPieceDisplay *piece_ = nullptr; // not owned
  vokView *capture_ = nullptr;            // the captured frog's picture, owned
  CheckersPoint from_, to_;
  int crouch1_ = 0, crouch2_ = 0;
  int leapView_ = 0;
  int counters_[3] = {};
  int stepX_ = 0, stepY_ = 0;
  int restView_ = 0;
  int captureView_ = 0;
};
