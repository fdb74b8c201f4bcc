// Cel animation of one prop, run by the prop's Doit every tick. A cycle steps once every
// cycle-speed ticks of the shell; one that finishes cues its caller with SetTicks(0),
// stops and removes itself through the prop's SetCycle(nullptr), which deletes it.
#pragma once
#include "voklib/vokobject.h"
#include <cstdint>

class Resource;
class vokProp;
class vokScript;

class vokCycle : public vokObject {
public:
  explicit vokCycle(vokScript *caller = nullptr);
  ~vokCycle() override = default;

  virtual void Init(vokProp *client, bool hideWhenDone);
  virtual void Doit() {}
  virtual bool TimeToStep(); // a cycle-speed interval has passed; restarts the interval
  virtual int NextCel();     // the cel after a step, or the current cel when none is due
  virtual void CycleDone();  // deletes the cycle: nothing may follow

  vokProp *GetClient() const { return client_; }
  vokScript *GetCaller() const { return caller_; }
  bool IsRunning() const { return running_; }
  int GetDirection() const { return direction_; }

protected:
  void CueCaller();
  void StepOrWrap(); // to the next cel, or CycleDone past either end

  vokProp *client_ = nullptr;
  vokScript *caller_;
  int32_t direction_ = 0;
  int32_t lastStepTick_;
  int32_t lastCel_ = 0;
  bool running_ = false;
  bool hideWhenDone_ = false;
};

// Cels 0 to the last and round again, for ever.
class vokCycleForward : public vokCycle {
public:
  explicit vokCycleForward(vokScript *caller = nullptr);
  void Doit() override { StepOrWrap(); }
  void CycleDone() override;
};

// As forward, cueing the caller at every wrap.
class vokCycleForwardWithCue : public vokCycleForward {
public:
  using vokCycleForward::vokCycleForward;
  void CycleDone() override;
};

// The last cel down to 0 and round again, for ever.
class vokCycleReverse : public vokCycle {
public:
  explicit vokCycleReverse(vokScript *caller = nullptr);
  void Doit() override { StepOrWrap(); }
  void CycleDone() override;
};

class vokCycleReverseWithCue : public vokCycleReverse {
public:
  using vokCycleReverse::vokCycleReverse;
  void CycleDone() override;
};

// Steps in its direction until the end cel, then finishes (end cel -1: at the first step).
class vokCycleTo : public vokCycle {
public:
  explicit vokCycleTo(vokScript *caller = nullptr) : vokCycle(caller) {}
  void Doit() override;

protected:
  int32_t endCel_ = 0;
};

class vokCycleForwardTo : public vokCycleTo {
public:
  explicit vokCycleForwardTo(vokScript *caller = nullptr);
  vokCycleForwardTo(int endCel, vokScript *caller);
};

class vokCycleReverseTo : public vokCycleTo {
public:
  explicit vokCycleReverseTo(vokScript *caller = nullptr);
  vokCycleReverseTo(int endCel, vokScript *caller);
};

class vokCycleReverseToZero : public vokCycleTo {
public:
  using vokCycleTo::vokCycleTo;
  void Init(vokProp *client, bool hideWhenDone) override;
};

class vokCycleForwardToEnd : public vokCycleTo {
public:
  using vokCycleTo::vokCycleTo;
  void Init(vokProp *client, bool hideWhenDone) override;
};

// Up and down between 0 and the last cel, for ever; the turn takes one step.
class vokCycleOscillate : public vokCycle {
public:
  vokCycleOscillate();
  void Doit() override { StepOrWrap(); }
  void CycleDone() override { direction_ = -direction_; }
};

// Between two cels, for ever.
class vokCycleToggle : public vokCycle {
public:
  vokCycleToggle(int celA, int celB) : celA_(celA), celB_(celB) {}
  void Doit() override;

private:
  int32_t celA_, celB_;
};

// A random cel at every step, for ever (it may be the same cel).
class vokCycleRandom : public vokCycle {
public:
  void Doit() override;
};

// Turns the prop off and on `count` times (hiding it, or fading it to the off alpha
// when one is given), ending shown or hidden; for ever never ends.
class vokCycleFlash : public vokCycle {
public:
  vokCycleFlash(int count, bool endShown, bool forever, vokScript *caller, uint8_t offAlpha = 0);
  void Doit() override;
  void CycleDone() override;

private:
  int32_t count_;
  bool endShown_, forever_;
  uint8_t offAlpha_;
};

// Changes the prop's alpha by a step each interval: direction +1 fades in to 255, -1 out to 0.
class vokCycleFade : public vokCycle {
public:
  vokCycleFade(vokScript *caller, int8_t alphaStep, bool hideAtEnd, int direction);
  void Doit() override;
  void CycleDone() override;

private:
  int8_t alphaStep_;
  bool hideAtEnd_;
};

// Cels and durations from a "CDS " resource: entries {cel, ticks}. Without the resource
// the cycle never starts; the prop's cycle speed plays no part.
class vokCycleSync : public vokCycle {
public:
  vokCycleSync(int syncNumber, vokScript *caller);
  ~vokCycleSync() override;
  void Init(vokProp *client, bool hideWhenDone) override;
  void Doit() override;
  bool TimeToStep() override;

protected:
  int EntryCount() const;
  int EntryCel(int index) const;
  int EntryTicks(int index) const;

  int32_t syncNumber_;
  Resource *syncData_ = nullptr;
  int32_t entry_ = -1;
  int32_t nextStepTick_ = 0;
};

// A sync cycle that starts again at entry 0 instead of finishing.
class vokCycleSyncLoop : public vokCycleSync {
public:
  using vokCycleSync::vokCycleSync;
  void CycleDone() override;
};

// The launcher's forward cycle: each wrap counts down, and at 0 it stops on cel 0 without
// cueing anybody.
class vokCycleForwardCount : public vokCycleForward {
public:
  vokCycleForwardCount(int count, vokScript *caller);
  void CycleDone() override;

private:
  int32_t count_;
};
