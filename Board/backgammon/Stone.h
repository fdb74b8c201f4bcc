// One of the 30 stones: an actor whose picture follows where it stands (board column and
// depth band, bar or tray), and which a person picks up, drags and drops.
#pragma once
#include "voklib/vokactor.h"

class Stone : public vokActor {
public:
  void Init(int colour, int point);
  void Doit() override;
  void HandleEvent(vokEvent *event) override;
  void UpdateLook();
  void SavePriority() { savedPriority_ = GetPriority(); }
  void RestorePriority() { SetPriority(savedPriority_); }
  void ReturnToPoint();

  int GetOwner() const { return owner_; }
  int GetOwnerPnt() const { return point_; }
  void SetOwnerPnt(int point) { point_ = point; }
  bool IsDragging() const { return dragging_; }
  bool IsHovering() const { return hovering_; }
  void StopDragging() { dragging_ = false; }

private:
  static constexpr int kHeldPriority = 250; // above every stone at rest
  bool dragging_ = false, hovering_ = false;
  int dragX_ = 0, dragY_ = 0, savedPriority_ = 0;
  int owner_ = 0, point_ = -1;
};
