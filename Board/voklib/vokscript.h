// The framework's tick-timed state machine: a state handler does its work, names the next
// state and sets a delay in ticks or waits to be cued. A child script runs in its place
// until it is removed; a script cues its caller when it is deleted.
#pragma once
#include "voklib/vokobject.h"
#include <cstdint>

class vokScript : public vokObject {
public:
  explicit vokScript(vokScript *caller = nullptr);
  ~vokScript() override;

  virtual void SetNextState(int state) { nextState_ = state; }
  virtual void QueueState(int state, int ticks); // ticks -1: wait for a cue
  virtual void QueueStateSeconds(int state, int seconds);
  virtual void ClearTicks() { waking_ = false; }
  virtual void ChangeState(int state);
  virtual void HandleState() {}
  virtual void SetTicks(int ticks); // wake at the shell's tick count + ticks

  void Init(vokObject *client); // state 0 at the next run
  void Doit();
  void Cue();
  void SetScript(vokScript *child);
  void SetSeconds(int seconds) { SetTicks(seconds * 60); }
  void SetState(int state) { state_ = state; }
  int GetState() const { return state_; }
  int GetNextState() const { return nextState_; }
  vokObject *GetClient() const { return client_; }
  vokScript *GetChild() const { return child_; }
  vokScript *GetCaller() const { return caller_; }
  bool IsWaking() const { return waking_; }
  int32_t GetWakeTick() const { return wakeTick_; }

private:
  vokScript *child_ = nullptr;
  vokScript *cuer_ = nullptr;
  vokObject *client_ = nullptr;
  vokScript *caller_ = nullptr;
  int state_ = -1;
  int32_t wakeTick_ = 0;
  bool waking_ = false; // apart from the tick, so a wake-up due at tick 0 is kept
  int nextState_ = -1;
};
