// The sound that rooms, scripts and controls play: remembers a number, plays it through
// the sound manager, knows when it ends and cues a client script then.
#pragma once
#include "voklib/vokobject.h"
#include <cstdint>

class ResourceManager;
class vokScript;

class vokSound : public vokObject {
public:
  explicit vokSound(ResourceManager *resources = nullptr); // none: the application's

  // -1 keeps the number, volume -1 is 127, pan -1 the centre; the length in ticks.
  int32_t Play(int32_t number = -1, int32_t volume = -1, vokScript *client = nullptr, int32_t pan = -1,
               bool compressed = false);
  void Stop(bool cueClient);
  bool IsDone() const;
  int32_t GetPosition() const; // ticks played, -1 without a play

  void SetNumber(int32_t number) { number_ = number; }
  void SetLoops(int32_t loops) { loops_ = loops; } // the next play only
  void SetPan(int32_t pan) { pan_ = pan; }
  void SetPriority(bool on) { priority_ = on; } // plays even with sound effects off
  bool HasPriority() const { return priority_; }
  int32_t GetNumber() const { return number_; }
  uint32_t GetHandle() const { return handle_; }
  int32_t GetStartTick() const { return startTick_; }
  int32_t GetEndTick() const { return endTick_; }

private:
  bool priority_ = false;
  ResourceManager *resources_;
  int32_t number_ = -1;
  int32_t volume_ = 127;
  int32_t loops_ = 0;
  uint32_t handle_ = 0;
  int32_t pan_ = -1;
  int32_t endTick_ = 0;
  int32_t startTick_ = 0;
  vokScript *client_ = nullptr;
};
