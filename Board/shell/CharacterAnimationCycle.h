// The cel animation of a gesture, timed by the "CDS " entries of view + offset.
#pragma once
#include "voklib/vokcycle.h"

class CharacterAnimationCycle : public vokCycle {
public:
  CharacterAnimationCycle(int view, int offset, vokScript *caller);
  ~CharacterAnimationCycle() override = default;
  void Init(vokProp *client, bool hideWhenDone) override;
  void Doit() override;
  bool TimeToStep() override;
  void CycleDone() override;
  int GetEntryCount() const { return entryCount_; }

private:
  static const int kMaxData = 1024;
  int32_t view_;
  uint8_t data_[kMaxData] = {};
  int32_t entryCount_ = 0, entryIndex_ = 0;
  int32_t nextStepTick_ = 0; // 0: none
};
