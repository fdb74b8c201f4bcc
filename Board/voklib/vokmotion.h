// Movement of one actor in a straight line towards a target: one step every move-speed
// ticks, the position kept in floating point, and a snap onto the target on arrival,
// which cues the caller with SetTicks(0) and removes the motion through the actor's
// SetMotion(nullptr). A move that cannot be made (a step size of 0 or less, a timed
// move of 0 ticks or fewer) arrives at once.
#pragma once
#include "voklib/vokobject.h"
#include <cstdint>

class vokActor;
class vokScript;

class vokMotion : public vokObject {
public:
  explicit vokMotion(vokScript *caller = nullptr) : caller_(caller) {}
  ~vokMotion() override = default;

  virtual void Init(vokActor *actor); // starts the move to the stored target
  virtual void Doit();
  virtual void SetTarget(int x, int y);
  virtual void MotionDone(); // deletes the motion: nothing may follow

  vokActor *GetClient() const { return client_; }
  bool IsMoving() const { return moving_; }
  int GetTargetX() const { return targetX_; }
  int GetTargetY() const { return targetY_; }

protected:
  // Position and delta from the actor's origin; false when the motion ended instead.
  bool Start(int x, int y);

  vokActor *client_ = nullptr;
  vokScript *caller_;
  bool moving_ = false;
  bool hideAtEnd_ = false;
  int32_t targetX_ = 0, targetY_ = 0;
  float x_ = 0, y_ = 0;
  float stepX_ = 0, stepY_ = 0;
  float deltaX_ = 0, deltaY_ = 0;
  int32_t lastStepTick_ = 0;
};

class vokMotionTo : public vokMotion {
public:
  vokMotionTo(vokScript *caller, int x, int y, bool hideAtEnd);
};

// A move in a given number of steps, one a tick (the actor keeps the speed and step size
// it sets); ticks -1 makes an ordinary move.
class vokMotionToTimed : public vokMotionTo {
public:
  vokMotionToTimed(vokScript *caller, int x, int y, int ticks, bool hideAtEnd);
  void SetTarget(int x, int y) override;

private:
  int32_t ticks_;
};
