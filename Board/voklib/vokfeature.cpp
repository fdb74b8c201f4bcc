/*
 * Gives things on a plane their common behaviour: filtering and routing events, placing, marking
 * areas dirty and printing. HandleEvent asks WantsEvent, which consults the matching Accepts
 * method, and only then calls the On method for the event's type. A feature waits in the pending
 * list until it is both attached and on a plane. Moving and resizing here mark nothing dirty, so a
 * caller that wants the change drawn must invalidate as well, the old place before a move and the
 * new one after it.
 */
#include "voklib/vokfeature.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "platform/VPrintJob.h"
#include "platform/VWindow.h"

namespace {
const int kOffScreen = 10000;
} // namespace

vokFeature::vokFeature() { UnplacedFeatures().AddToFront(this); }

// A feature attached while there was no plane to take it is still pending; the room
// change that deletes the pending features must not meet it after it is gone.
vokFeature::~vokFeature() {
  if (attached_ && plane_)
    plane_->RemoveFromCast(this);
  else
    UnplacedFeatures().Remove(this);
}

bool vokFeature::WantsEvent(vokEvent *e) {
  if (hidden_)
    return false;
  switch (e->type) {
  case kEventMousePressed:
    if (e->claimed || !OnMe(e))
      return false;
    if (!pressed_ && (e->modifiers & kModLeftButton))
      return AcceptsLeftDown(e);
    if (!rightPressed_ && (e->modifiers & kModRightButton))
      return AcceptsRightDown(e);
    return false;
  case kEventMouseReleased:
    // A release away from the feature still counts while a press is held; otherwise a drag that
    // ends outside would leave the pressed flag set.
    if (e->claimed || (!OnMe(e) && !pressed_ && !rightPressed_))
      return false;
    if (pressed_ && (e->modifiers & kModLeftButton))
      return AcceptsLeftUp(e);
    if (rightPressed_ && (e->modifiers & kModRightButton))
      return AcceptsRightUp(e);
    return false;
  case kEventKeyTyped:
    return !e->claimed && AcceptsKey(e);
  // Moves, wheel turns and the remaining types arrive even when claimed and wherever the pointer
  // is, so their handlers must check for themselves.
  default:
    return true;
  }
}

void vokFeature::HandleEvent(vokEvent *e) {
  if (!WantsEvent(e))
    return;
  switch (e->type) {
  case kEventMousePressed:
    if (e->modifiers & kModLeftButton)
      OnLeftDown(e);
    if (e->modifiers & kModRightButton)
      OnRightDown(e);
    break;
  case kEventMouseReleased:
    if (e->modifiers & kModLeftButton)
      OnLeftUp(e);
    if (e->modifiers & kModRightButton)
      OnRightUp(e);
    break;
  case kEventMouseMoved:
    OnMouseMove(e);
    break;
  case kEventKeyTyped:
    OnKey(e);
    break;
  case kEventWheel:
    OnWheel(e);
    break;
  default:
    OnOtherEvent(e);
    break;
  }
}

void vokFeature::Attach() {
  if (!plane_ && gShell)
    plane_ = gShell->GetMainPlane();
  if (plane_) {
    plane_->AddToCast(this);
    if (!hidden_)
      Invalidate();
    UnplacedFeatures().Remove(this);
  }
  // Set even when no plane was found; SetPlane then joins the cast as soon as it is given one.
  attached_ = 1;
}

void vokFeature::SetPosition(int x, int y) {
  // The far edges are worked out first, while left_ and top_ still hold the old place. Moving a
  // feature with left 10 and right 60 to x 100 gives right 150.
  right_ = x + (right_ - left_);
  bottom_ = y + (bottom_ - top_);
  left_ = x;
  top_ = y;
}

void vokFeature::SetPriority(int priority) {
  if (priority == priority_)
    return;
  priority_ = priority;
  // The new priority is already stored, so the cast can sort by it.
  if (plane_ && plane_->IsInCast(this))
    plane_->ResortFeature(this);
  if (plane_ && attached_ && !hidden_)
    Invalidate();
}

void vokFeature::SetSize(int width, int height) {
  right_ = left_ + width;
  bottom_ = top_ + height;
}

void vokFeature::SetScale(int scale) {
  scale_ = scale;
  Invalidate();
}

bool vokFeature::Contains(int x, int y) const {
  return !hidden_ && left_ <= x && x <= right_ && top_ <= y && y <= bottom_;
}

bool vokFeature::OnMe(const vokEvent *e) const { return Contains(e->x, e->y); }

void vokFeature::CenterInPlane(int dx, int dy) {
  // Each half is rounded down by itself: a plane 641 wide and a feature 100 wide give 320 - 50 =
  // 270, plus dx.
  if (plane_)
    SetPosition(plane_->GetWidth() / 2 - GetWidth() / 2 + dx, plane_->GetHeight() / 2 - GetHeight() / 2 + dy);
}

void vokFeature::CenterOn(const vokFeature *other) {
  SetPosition(other->GetLeft() + other->GetWidth() / 2 - GetWidth() / 2,
              other->GetTop() + other->GetHeight() / 2 - GetHeight() / 2);
}

void vokFeature::MoveOffScreen() {
  // The test keeps a second call from shifting it again: a left of 120 becomes 10120, and
  // MoveOnScreen brings it back to 120.
  if (left_ < kOffScreen)
    SetPosition(left_ + kOffScreen, top_);
}

void vokFeature::MoveOnScreen() {
  if (left_ >= kOffScreen)
    SetPosition(left_ - kOffScreen, top_);
}

void vokFeature::SetPlane(vokPlane *plane) {
  if (plane_) {
    // Must run before plane_ changes, so that the old plane redraws the place the feature leaves.
    Invalidate();
    plane_->RemoveFromCast(this);
  }
  plane_ = plane;
  if (attached_ && plane_) {
    plane_->AddToCast(this);
    UnplacedFeatures().Remove(this); // attached before it had a plane
    Invalidate();
  }
}

void vokFeature::Invalidate() { InvalidateRect(GetRect()); }

void vokFeature::Init(int x, int y, int priority, int id) {
  // Attached first so SetPriority can resort it in its cast, and placed before that so any repaint
  // marks the new position.
  Attach();
  SetPosition(x, y);
  SetPriority(priority);
  SetID(id);
}

void vokFeature::TrackMouseDown(vokEvent *e) {
  if (e->modifiers & kModLeftButton) {
    pressed_ = true;
    if (draggable_) {
      // Keeps where inside the feature it was grabbed: left 100 pressed at x 112 stores 12, and a
      // release at 212 puts left at 200.
      grabX_ = e->x - GetLeft();
      grabY_ = e->y - GetTop();
    }
  } else if (e->modifiers & kModRightButton) {
    rightPressed_ = true;
  }
}

void vokFeature::TrackMouseUp(vokEvent *e) {
  if (e->modifiers & kModLeftButton) {
    pressed_ = false;
    if (draggable_)
      SetPosition(e->x - grabX_, e->y - grabY_);
  } else if (e->modifiers & kModRightButton) {
    rightPressed_ = false;
  }
}

void vokFeature::InvalidateRect(RECT r) {
  if (!plane_)
    return;
  if (scale_ > 1) {
    // Only this copy of the rectangle is stretched: a 20 by 10 area at scale 3 marks 60 by 30
    // dirty.
    r.right = r.left + (r.right - r.left) * scale_;
    r.bottom = r.top + (r.bottom - r.top) * scale_;
  }
  plane_->AddDirtyRect(r);
}

RECT vokFeature::GetPrintSource(const RECT *source) const {
  RECT rect = GetRect();
  if (source) {
    // Edges are replaced one by one, so -1 keeps the feature's own: 10, 20, 110, 70 with a source
    // of -1, -1, 60, -1 gives 10, 20, 60, 70.
    if (source->left >= 0)
      rect.left = source->left;
    if (source->top >= 0)
      rect.top = source->top;
    if (source->right >= 0)
      rect.right = source->right;
    if (source->bottom >= 0)
      rect.bottom = source->bottom;
  }
  return rect;
}

bool vokFeature::Print(VPrintJob *job, RECT *target, int mode, int flags, const RECT *source) {
  if (!job || !plane_ || !plane_->GetWindow())
    return false;
  RECT rect = GetPrintSource(source);
  VWindow *window = plane_->GetWindow();
  window->RedrawAll(); // the frame buffer must be current before it is copied out
  return job->PrintImage(window, rect, target, mode, flags);
}

bool vokFeature::GetPrintRect(VPrintJob *job, RECT *target, int mode, int flags, const RECT *source) {
  if (!job)
    return false;
  return job->GetPrintRect(GetPrintSource(source), target, mode, flags);
}
