// A view ticked by its plane: every tick, unless paused, it runs its script and then its
// cycle. The prop owns both; a finished cycle removes itself through SetCycle(nullptr).
#pragma once
#include "voklib/vokview.h"

class vokCycle;
class vokScript;

class vokProp : public vokView {
public:
  vokProp() = default;
  ~vokProp() override;

  void Attach() override;
  void SetPlane(vokPlane *plane) override;
  void SetCel(int cel) override;
  virtual void Doit();
  virtual void OnCelChanged() {}

  void SetScript(vokScript *script); // deletes the old one; Init(this) on the new one
  vokScript *GetScript() const { return script_; }
  void SetCycle(vokCycle *cycle); // deletes the old one; Init(this, false) on the new one
  vokCycle *GetCycle() const { return cycle_; }
  void SetCycleSpeed(int ticks) { cycleSpeed_ = ticks; }
  int GetCycleSpeed() const { return cycleSpeed_; }

protected:
  int32_t cycleSpeed_ = 4; // ticks a cel step
  vokScript *script_ = nullptr;
  vokCycle *cycle_ = nullptr;
};
