// A whole number between two bounds, stepped up and down by two buttons and shown as a
// text over a background picture. The box itself draws nothing: its parts do. Every new
// value is reported to the plane.
#pragma once
#include "voklib/vokbutton.h"

class vokProp;
class vokSpinBox;
class vokText;

class vokSpinBoxButton : public vokButton {
public:
  vokSpinBoxButton(vokSpinBox *owner, int decrement) : owner_(owner), decrement_(decrement) {}
  ~vokSpinBoxButton() override;

  void DoClick() override;
  int GetDecrement() const { return decrement_; }

private:
  vokSpinBox *owner_;
  int32_t decrement_; // 1 subtracts the step, 0 adds it
};

class vokSpinBox : public vokFeature {
public:
  vokSpinBox();
  ~vokSpinBox() override;

  void SetPriority(int priority) override;
  void Hide() override;
  void Show() override;
  bool Contains(int x, int y) const override;
  virtual void Step(int decrement);

  using vokFeature::Init;
  // Offsets are from (x, y); the value starts at the lower bound without being shown.
  void Init(int backgroundView, int x, int y, int priority, int decrementView, int decrementX, int decrementY,
            int incrementView, int incrementX, int incrementY, const char *text, int font, int disabledFont,
            int textWidth, int textHeight, int textX, int textY, int lowerBound, int upperBound, int step,
            uint32_t alignment, int id);
  void SetValue(int value);
  int GetValue() const { return value_; }
  void SetLowerBound(int value) { lowerBound_ = value; }
  int GetLowerBound() const { return lowerBound_; }
  int GetUpperBound() const { return upperBound_; }
  void Enable();
  void Disable();

  vokProp *GetBackground() const { return background_; }
  vokSpinBoxButton *GetIncrementButton() const { return increment_; }
  vokSpinBoxButton *GetDecrementButton() const { return decrement_; }
  vokText *GetValueText() const { return text_; }

private:
  friend class vokSpinBoxButton;
  template <class Visit> void ForEachPart(Visit visit);

  vokProp *background_ = nullptr;
  vokSpinBoxButton *increment_;
  vokSpinBoxButton *decrement_;
  vokText *text_ = nullptr;
  int32_t value_ = 0;
  int32_t lowerBound_ = 0, upperBound_ = 0;
  int32_t step_ = 0;
  int32_t font_ = 0, disabledFont_ = 0;
};
