// The table on the screen: one view per bone and per branch marker, drawn from the
// table's bones at every tick; the flights of bones to hands and to the layout; the pass
// button and the Fives count. It also takes a person's clicks and drags on the bones.
#pragma once
#include "voklib/vokfeature.h"

class Bone;
class DomButton;
class DominoesTable;
class vokText;
class vokView;

class DominoesDisplay : public vokFeature {
public:
  explicit DominoesDisplay(DominoesTable &table);
  ~DominoesDisplay() override;
  void HandleEvent(vokEvent *event) override;

  void Tick(); // one tick: the flights step on, then everything is drawn
  void Sync();  // draws the model as it stands
  void StartFlight(Bone *bone);
  void StopFlight(Bone *bone);
  bool IsFlying() const;
  DomButton *GetPassButton() const { return pass_; }
  vokView *ViewOf(const Bone *bone) const;
  // The topmost shown bone under a point, or null.
  Bone *BoneAt(int x, int y) const;

private:
  void SyncView(vokView *view, const Bone &bone);
  void StepFlight(int index);

  DominoesTable &table_;
  vokView *views_[28] = {};
  vokView *markers_[4] = {};
  DomButton *pass_ = nullptr;
  vokText *count_ = nullptr;
  // A flight moves as the framework's motions do: steps of 25 pixels, one every `speed`
  // ticks (in one step at 0); a flying back turns a cel every cycle speed's ticks.
  struct Flight {
    bool active = false;
    float x = 0, y = 0, stepX = 0, stepY = 0;
    int speed = 0, wait = 0, tick = 0;
  } flights_[28];
  Bone *dragged_ = nullptr;
  int dragX_ = 0, dragY_ = 0, dragDx_ = 0, dragDy_ = 0, dragPriority_ = 0;
};
