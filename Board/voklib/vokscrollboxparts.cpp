/*
 * Turns pointer events on the parts into calls on the owning box: a press on the track pages, an
 * arrow click scrolls by one item and a dragged thumb picks the top index. A drag depends on its
 * order: the press stores the pointer's distance from the thumb's origin, each move holds the
 * origin within the travel and calls TrackThumb, and the release calls PlaceThumb as well.
 */
#include "voklib/vokscrollboxparts.h"
#include "voklib/vokevent.h"
#include "voklib/vokscrollbox.h"

vokScrollRect::~vokScrollRect() { owner_->ForgetPart(this); }

bool vokScrollRect::WantsEvent(vokEvent *event) { return owner_->IsEnabled() && vokFeature::WantsEvent(event); }

void vokScrollRect::OnLeftDown(vokEvent *event) {
  TrackMouseDown(event);
  event->claimed = true;
  if (owner_->IsEnabled())
    owner_->PageToward(event);
}

vokScrollButton::~vokScrollButton() { owner_->ForgetPart(this); }

void vokScrollButton::DoClick() { owner_->Scroll(direction_ != 0, 1); }

vokScrollThumb::~vokScrollThumb() { owner_->ForgetPart(this); }

bool vokScrollThumb::WantsEvent(vokEvent *event) { return owner_->IsEnabled() && vokProp::WantsEvent(event); }

int vokScrollThumb::GetAxis() const { return owner_->IsHorizontal() ? GetX() : GetY(); }

void vokScrollThumb::SetAxis(int position) { owner_->IsHorizontal() ? SetX(position) : SetY(position); }

void vokScrollThumb::OnLeftDown(vokEvent *event) {
  TrackMouseDown(event);
  event->claimed = true;
  // Keeps the thumb from jumping to the pointer: pressed at 157 with its origin at 150 it stores
  // 7, so a pointer at 177 puts it at 170.
  if (owner_->IsHorizontal())
    SetDragOffsetX(event->x - GetX());
  else
    SetDragOffsetY(event->y - GetY());
}

void vokScrollThumb::OnMouseMove(vokEvent *event) {
  if (!IsLeftPressed())
    return;
  int position = owner_->IsHorizontal() ? event->x - GetDragOffsetX() : event->y - GetDragOffsetY();
  if (position < travelStart_)
    position = travelStart_;
  if (position > travelEnd_)
    position = travelEnd_;
  SetAxis(position);
  owner_->TrackThumb();
  event->claimed = true;
}

// The thumb snaps to the place of the window it chose.
void vokScrollThumb::OnLeftUp(vokEvent *event) {
  TrackMouseUp(event);
  event->claimed = true;
  owner_->TrackThumb();
  owner_->PlaceThumb(owner_->GetTopIndex());
}
