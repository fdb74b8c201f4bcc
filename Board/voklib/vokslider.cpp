#include "voklib/vokslider.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
// Truncates toward zero; a product that is not a number (an unset value on an empty
// range) or out of range is held inside the int range instead of being undefined.
int Truncate(double value) {
  if (std::isnan(value))
    return 0;
  if (value <= INT_MIN)
    return INT_MIN;
  if (value >= INT_MAX)
    return INT_MAX;
  return static_cast<int>(value);
}
} // namespace

// The plane may tear down the parts from its cast before the slider; then the slider
// must not delete them again.
vokSliderThumb::~vokSliderThumb() {
  if (owner_->thumb_ == this)
    owner_->thumb_ = nullptr;
}

bool vokSliderThumb::WantsEvent(vokEvent *event) { return owner_->IsEnabled() && vokProp::WantsEvent(event); }

void vokSliderThumb::OnLeftDown(vokEvent *event) {
  TrackMouseDown(event);
  event->claimed = true;
  SetDragOffsetX(event->x - GetX());
  SetDragOffsetY(event->y - GetY());
}

void vokSliderThumb::OnLeftUp(vokEvent *event) {
  TrackMouseUp(event);
  event->claimed = true;
}

void vokSliderThumb::OnMouseMove(vokEvent *event) {
  if (!IsLeftPressed())
    return;
  if (owner_->IsHorizontal())
    SetX(owner_->ClampToTravel(event->x - GetDragOffsetX()));
  else
    SetY(owner_->ClampToTravel(event->y - GetDragOffsetY()));
  owner_->FollowThumb(plane_);
  event->claimed = true;
}

void vokSliderThumb::SetPosition(int x, int y) {
  if (owner_->IsHorizontal())
    x = owner_->ClampToTravel(x);
  else
    y = owner_->ClampToTravel(y);
  vokProp::SetPosition(x, y);
}

vokSliderRuler::~vokSliderRuler() {
  if (owner_->ruler_ == this)
    owner_->ruler_ = nullptr;
}

bool vokSliderRuler::WantsEvent(vokEvent *event) {
  vokSliderThumb *thumb = owner_->GetThumb();
  return owner_->IsEnabled() && thumb && !thumb->OnMe(event) && vokView::WantsEvent(event);
}

// The thumb jumps under the pointer and is held there as if it had been pressed itself.
void vokSliderRuler::OnLeftDown(vokEvent *event) {
  vokSliderThumb *thumb = owner_->GetThumb();
  if (owner_->IsHorizontal()) {
    thumb->SetX(event->x - thumb->GetWidth());
    thumb->SetDragOffsetX(event->x - thumb->GetX());
  } else {
    thumb->SetY(event->y - thumb->GetHeight());
    thumb->SetDragOffsetY(event->y - thumb->GetY());
  }
  owner_->FollowThumb(plane_);
  thumb->MarkPressed();
}

vokSlider::vokSlider() : thumb_(new vokSliderThumb(this)), ruler_(new vokSliderRuler(this)) {}

vokSlider::~vokSlider() {
  delete thumb_;
  delete ruler_;
}

void vokSlider::Init(int rulerView, int x, int y, int priority, int thumbView, int thumbCrossOffset,
                     int travelStartOffset, int travelEndOffset, int orientation, int minimum, int maximum, int id) {
  vokFeature::Attach();
  SetID(id);
  orientation_ = orientation;
  minimum_ = minimum;
  maximum_ = maximum;
  ruler_->SetPlane(plane_);
  ruler_->vokView::Init(rulerView, x, y, priority, -1);
  thumb_->SetPlane(plane_);
  if (IsHorizontal()) {
    xTravelStart_ = x + travelStartOffset;
    xTravelEnd_ = x + travelEndOffset;
    yTravelStart_ = yTravelEnd_ = 0;
    thumb_->vokView::Init(thumbView, 0, y + thumbCrossOffset, priority + 1, -1);
  } else {
    yTravelStart_ = y + travelStartOffset;
    yTravelEnd_ = y + travelEndOffset;
    xTravelStart_ = xTravelEnd_ = 0;
    thumb_->vokView::Init(thumbView, x + thumbCrossOffset, 0, priority + 1, -1);
  }
}

void vokSlider::SetValue(int value, bool moveThumb) {
  if (value == value_) {
    if (moveThumb)
      PlaceThumb();
    return;
  }
  value_ = value;
  if (value_ < minimum_)
    value_ = minimum_;
  if (value_ > maximum_)
    value_ = maximum_;
  if (moveThumb)
    PlaceThumb();
  if (plane_)
    plane_->SliderChanged(GetID());
  OnValueChanged();
}

void vokSlider::PlaceThumb() {
  const int64_t d = std::llabs(static_cast<int64_t>(minimum_) - value_);
  if (d + minimum_ == maximum_)
    SetThumbAxis(GetTravelEnd());
  else
    SetThumbAxis(Truncate(GetTravelStart() + std::trunc(static_cast<double>(d) * Scale())));
}

void vokSlider::UpdateValueFromThumb() {
  const double scale = Scale();
  if (scale == 0.0) {
    VOK_ASSERT_AS(false, "false");
    return;
  }
  const int offset = ThumbAxis() - GetTravelStart() + 1;
  SetValue(Truncate(minimum_ + std::trunc(offset / scale)), false);
}

// The user moved the thumb: its place gives the value, and the part's plane hears of it.
void vokSlider::FollowThumb(vokPlane *partPlane) {
  UpdateValueFromThumb();
  if (partPlane)
    partPlane->SliderTracking(GetID());
}

void vokSlider::SetThumbOffset(int offset, bool updateValue) {
  SetThumbAxis(GetTravelStart() + offset);
  if (updateValue)
    UpdateValueFromThumb();
}

int vokSlider::GetThumbOffset() const { return ThumbAxis() - GetTravelStart(); }

int vokSlider::ClampToTravel(int axis) const {
  if (axis < GetTravelStart())
    axis = GetTravelStart();
  if (axis > GetTravelEnd())
    axis = GetTravelEnd();
  return axis;
}

void vokSlider::SetPosition(int x, int y) {
  const int dx = x - ruler_->GetX(), dy = y - ruler_->GetY();
  ruler_->SetPosition(x, y);
  thumb_->SetPosition(thumb_->GetX() + dx, thumb_->GetY() + dy);
}

void vokSlider::SetPriority(int priority) {
  ruler_->SetPriority(priority);
  thumb_->SetPriority(priority + 1);
}

void vokSlider::Hide() {
  vokFeature::Hide();
  ruler_->Hide();
  thumb_->Hide();
}

void vokSlider::Show() {
  vokFeature::Show();
  ruler_->Show();
  thumb_->Show();
}

bool vokSlider::Contains(int x, int y) const { return ruler_->Contains(x, y); }

int vokSlider::ThumbAxis() const { return IsHorizontal() ? thumb_->GetX() : thumb_->GetY(); }

void vokSlider::SetThumbAxis(int axis) { IsHorizontal() ? thumb_->SetX(axis) : thumb_->SetY(axis); }

// Pixel positions of the travel per step of the range; infinite for an empty range, so
// that every position gives the minimum.
double vokSlider::Scale() const {
  const double travel = static_cast<double>(GetTravelEnd()) - GetTravelStart() + 1;
  const double range = std::fabs(static_cast<double>(maximum_) - minimum_);
  return travel / range;
}
