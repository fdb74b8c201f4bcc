// A window of consecutive items of a sequence: a top index, a selection and the parts that
// move the window (background, track, two arrows, thumb). Derived classes say how many
// items and rows there are and what a row shows; a changed selection is told to the plane,
// scrolling itself is not.
#pragma once
#include "voklib/vokfeature.h"
#include <cstdint>

class vokProp;
class vokScrollRect;
class vokScrollButton;
class vokScrollThumb;

class vokScrollBox : public vokFeature {
public:
  vokScrollBox();
  ~vokScrollBox() override;

  void SetPosition(int x, int y) override; // the track's; arrows and thumb follow it
  int GetLeft() const override;            // the background's origin
  int GetTop() const override;
  void SetPriority(int priority) override;
  void Hide() override;
  void Show() override;
  bool Contains(int x, int y) const override; // the background's shape

  virtual void Enable();
  virtual void Disable();
  virtual int GetItemCount() const { return 0; }
  virtual int GetVisibleRowCount() const { return 0; }
  virtual void SetSelection(int index, bool scrollIntoView);
  virtual void ClearSelection();
  virtual void NotifySelectionChanged();
  virtual bool CanScroll() const { return false; }
  virtual void Refresh();
  virtual void UpdateRow(int /*itemIndex*/, int /*rowIndex*/) {}
  virtual void ClearRow(int /*rowIndex*/) {}
  virtual void Scroll(bool back, int rows);

  using vokFeature::Init;
  // Offsets are from (x, y); the travel's along the axis, the thumb's across it.
  void Init(int backgroundView, int x, int y, int priority, int orientation, int forwardView, int forwardX,
            int forwardY, int backView, int backX, int backY, int thumbView, int thumbCrossOffset,
            int travelStartOffset, int travelEndOffset, int trackX, int trackY, int trackWidth, int trackHeight,
            int id);

  void ScrollIntoView(int index);
  void PageToward(const vokEvent *event);
  void PlaceThumb(int index);
  void TrackThumb();
  int GetMaxTopIndex() const;
  int GetThumbTravel() const;
  int GetSelection() const { return selection_; }
  int GetTopIndex() const { return top_; }
  bool IsIndexVisible(int index) const;
  bool IsSelectionVisible() const { return IsIndexVisible(selection_); }
  bool IsHorizontal() const { return orientation_ == 1; }
  bool IsEnabled() const { return enabled_; }

  vokProp *GetBackground() const { return background_; }
  vokScrollRect *GetTrack() const { return track_; }
  vokScrollButton *GetForwardArrow() const { return forward_; }
  vokScrollButton *GetBackArrow() const { return back_; }
  vokScrollThumb *GetThumb() const { return thumb_; }
  // A moving part's destructor: the plane may tear it down from its cast before the box.
  void ForgetPart(const vokFeature *part);

protected:
  void SetTopIndex(int top) { top_ = top; }
  void ShowThumb(bool shown); // shown only while the box itself is

  vokProp *background_;
  vokScrollRect *track_;
  vokScrollButton *forward_;
  vokScrollButton *back_;
  vokScrollThumb *thumb_;
  int32_t orientation_ = 1;
  bool enabled_ = true;
  int32_t selection_ = -1;
  int32_t top_ = 0;
};
