// The moving parts of a scroll box: the invisible track that pages, the two arrows that
// step one item and repeat while held, and the thumb that shows and sets the top index.
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/vokrect.h"

class vokScrollBox;

class vokScrollRect : public vokRect {
public:
  explicit vokScrollRect(vokScrollBox *owner) : owner_(owner) {}
  ~vokScrollRect() override;

  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;

private:
  vokScrollBox *owner_;
};

class vokScrollButton : public vokButton {
public:
  vokScrollButton(vokScrollBox *owner, int direction) : owner_(owner), direction_(direction) {}
  ~vokScrollButton() override;

  void DoClick() override;
  int GetDirection() const { return direction_; }

private:
  vokScrollBox *owner_;
  int32_t direction_; // 0 toward the last item, 1 toward the first
};

class vokScrollThumb : public vokProp {
public:
  explicit vokScrollThumb(vokScrollBox *owner) : owner_(owner) {}
  ~vokScrollThumb() override;

  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void OnMouseMove(vokEvent *event) override;

  void SetTravel(int start, int end) {
    travelStart_ = start;
    travelEnd_ = end;
  }
  int GetTravelStart() const { return travelStart_; }
  int GetTravelEnd() const { return travelEnd_; }
  int GetAxis() const; // the origin along the owner's axis
  void SetAxis(int position);

private:
  vokScrollBox *owner_;
  int32_t travelStart_ = 0, travelEnd_ = 0;
};
