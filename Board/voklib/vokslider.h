// A whole number between a minimum and a maximum picked by a thumb on a ruler, across
// or upright. The thumb's view origin travels between two fixed points on the axis; the
// plane hears SliderChanged for every new value and SliderTracking while the user moves it.
#pragma once
#include "voklib/vokprop.h"

class vokSlider;

class vokSliderThumb : public vokProp {
public:
  explicit vokSliderThumb(vokSlider *owner) : owner_(owner) {}
  ~vokSliderThumb() override;

  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void OnMouseMove(vokEvent *event) override;
  void SetPosition(int x, int y) override; // held within the travel on the owner's axis

  void MarkPressed() { pressed_ = true; }

private:
  vokSlider *owner_;
};

class vokSliderRuler : public vokView {
public:
  explicit vokSliderRuler(vokSlider *owner) : owner_(owner) {}
  ~vokSliderRuler() override;

  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;

private:
  vokSlider *owner_;
};

class vokSlider : public vokFeature {
public:
  vokSlider();
  ~vokSlider() override;

  void SetPosition(int x, int y) override; // the ruler's origin; the thumb follows
  void SetPriority(int priority) override; // the ruler's; the thumb one above
  void Hide() override;
  void Show() override;
  bool Contains(int x, int y) const override;
  virtual void Enable() { enabled_ = true; }
  virtual void Disable() { enabled_ = false; }
  virtual void OnValueChanged() {}

  using vokFeature::Init;
  // Offsets are from (x, y): the thumb's across the axis, the travel's along it.
  void Init(int rulerView, int x, int y, int priority, int thumbView, int thumbCrossOffset, int travelStartOffset,
            int travelEndOffset, int orientation, int minimum, int maximum, int id);

  void SetValue(int value, bool moveThumb);
  int GetValue() const { return value_; }
  void PlaceThumb();
  void UpdateValueFromThumb();
  void SetThumbOffset(int offset, bool updateValue);
  int GetThumbOffset() const;
  bool IsEnabled() const { return enabled_; }
  bool IsHorizontal() const { return orientation_ == 1; }
  int GetMinimum() const { return minimum_; }
  int GetMaximum() const { return maximum_; }
  int GetTravelStart() const { return IsHorizontal() ? xTravelStart_ : yTravelStart_; }
  int GetTravelEnd() const { return IsHorizontal() ? xTravelEnd_ : yTravelEnd_; }
  int ClampToTravel(int axis) const;
  vokSliderThumb *GetThumb() const { return thumb_; }
  vokSliderRuler *GetRuler() const { return ruler_; }

private:
  friend class vokSliderThumb;
  friend class vokSliderRuler;
  void FollowThumb(vokPlane *partPlane);
  int ThumbAxis() const;
  void SetThumbAxis(int axis);
  double Scale() const;

  vokSliderThumb *thumb_;
  vokSliderRuler *ruler_;
  int32_t minimum_ = -1, maximum_ = -1;
  int32_t value_ = -1;
  int32_t xTravelStart_ = 0, xTravelEnd_ = 0;
  int32_t yTravelStart_ = 0, yTravelEnd_ = 0;
  bool enabled_ = true;
  int32_t orientation_ = 1;
};
