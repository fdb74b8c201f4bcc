// A thing on a plane: a rectangle in its plane's coordinates, a drawing priority, an id,
// a hidden flag and the bookkeeping of presses and drags. The base draws nothing; the
// plane calls Draw for every shown member of its cast and HandleEvent for every event.
#pragma once
#include "voklib/vokobject.h"
#include "win32/types.h"
#include <cstdint>

class vokEvent;
class vokPlane;
class VPrintJob;

class vokFeature : public vokObject {
public:
  vokFeature(); // hidden, unattached, at the front of the pending features
  ~vokFeature() override;

  // Tells whether HandleEvent passes the event on. An override that adds a condition should still
  // call this one, which keeps out hidden features and claimed presses.
  virtual bool WantsEvent(vokEvent *event);
  // An override that wants the matching release must call TrackMouseDown itself: WantsEvent lets a
  // release through only while the pressed flag is set.
  virtual void OnLeftDown(vokEvent *event) { TrackMouseDown(event); }
  virtual void OnRightDown(vokEvent *event) { TrackMouseDown(event); }
  virtual void OnLeftUp(vokEvent *event) { TrackMouseUp(event); }
  virtual void OnRightUp(vokEvent *event) { TrackMouseUp(event); }
  virtual void OnMouseMove(vokEvent *) {}
  virtual void OnKey(vokEvent *) {}
  virtual void OnWheel(vokEvent *) {}
  virtual void OnOtherEvent(vokEvent *) {}
  // The Accepts methods are the last question WantsEvent asks, after the tests for hidden, claimed
  // and, for the mouse, position. Returning false there means the On method is not called.
  virtual bool AcceptsLeftDown(vokEvent *) { return true; }
  virtual bool AcceptsRightDown(vokEvent *) { return true; }
  virtual bool AcceptsLeftUp(vokEvent *) { return true; }
  virtual bool AcceptsRightUp(vokEvent *) { return true; }
  virtual bool AcceptsKey(vokEvent *) { return true; }
  virtual void HandleEvent(vokEvent *event);
  virtual void Attach();
  virtual void SetPosition(int x, int y);
  // Goes through the virtual SetPosition, so a class that moves further parts along with itself
  // needs to override only that one.
  virtual void SetX(int x) { SetPosition(x, top_); }
  virtual int GetLeft() const { return left_; }
  virtual void SetY(int y) { SetPosition(left_, y); }
  virtual int GetTop() const { return top_; }
  // For a draggable feature the next left press overwrites this value.
  virtual void SetDragOffsetX(int value) { grabX_ = value; }
  virtual int GetDragOffsetX() const { return grabX_; }
  virtual void SetDragOffsetY(int value) { grabY_ = value; }
  virtual int GetDragOffsetY() const { return grabY_; }
  virtual void SetPriority(int priority);
  // Changes only the flag. The area is not marked dirty, so the caller must invalidate it for the
  // picture to change.
  virtual void Hide() { hidden_ = true; }
  virtual void Show() { hidden_ = false; }
  virtual void SetSize(int width, int height);
  virtual void SetScale(int scale);
  virtual bool Contains(int x, int y) const;
  virtual bool OnMe(const vokEvent *event) const;
  virtual void CenterInPlane(int dx, int dy);
  virtual void CenterOn(const vokFeature *other);
  virtual void MoveOffScreen();
  virtual void MoveOnScreen();
  virtual void SetPlane(vokPlane *plane);
  virtual void Draw(const RECT &) {} // dirty rectangle in plane coordinates
  // Print the feature's rectangle; each non-negative edge of source replaces its edge.
  virtual bool Print(VPrintJob *job, RECT *target, int mode, int flags, const RECT *source = nullptr);
  virtual bool GetPrintRect(VPrintJob *job, RECT *target, int mode, int flags, const RECT *source = nullptr);
  virtual bool IsPressed() const { return pressed_ || rightPressed_; }
  virtual void Invalidate();

  // Attaches as well as places the feature; with no plane set, it goes to the shell's main plane
  // if there is one.
  void Init(int x, int y, int priority, int id);
  void TrackMouseDown(vokEvent *event);
  void TrackMouseUp(vokEvent *event);
  void InvalidateRect(RECT rect);

  vokPlane *GetPlane() const { return plane_; }
  int GetPriority() const { return priority_; }
  void SetID(int id) { id_ = id; }
  int GetID() const { return id_; }
  bool IsShown() const { return !hidden_; }
  bool IsVisible() const { return !hidden_; }
  bool IsHidden() const { return hidden_; }
  // Calls the virtual Show or Hide, so overrides take part.
  void SetVisible(bool visible) { visible ? Show() : Hide(); }
  // Keeps the left edge and moves the right one, without a repaint.
  void SetWidth(int width) { right_ = left_ + width; }
  int GetWidth() const { return right_ - left_; }
  void SetHeight(int height) { bottom_ = top_ + height; }
  int GetHeight() const { return bottom_ - top_; }
  RECT GetRect() const { return {left_, top_, right_, bottom_}; }
  RECT GetPrintSource(const RECT *source) const;
  int GetScale() const { return scale_; }
  bool IsPaused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  bool IsAttached() const { return attached_ != 0; }
  bool IsLeftPressed() const { return pressed_; }
  bool IsRightPressed() const { return rightPressed_; }

protected:
  // Not owned: the destructor takes the feature out of the plane's cast but does not delete the
  // plane.
  vokPlane *plane_ = nullptr;
  // Set by a press and cleared by its release. While it is set, WantsEvent refuses another left
  // press and accepts a left release anywhere.
  bool pressed_ = false;
  bool rightPressed_ = false;
  // When true, a left press records the grab point and the release moves the feature; the base
  // does not move it in between.
  bool draggable_ = false;
  int32_t id_ = -1;
  // Right and bottom are left plus width and top plus height, and Contains counts all four edges
  // as inside.
  int32_t left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  int32_t priority_ = 0;
  bool hidden_ = true;
  // Stays 1 once Attach has run, even while plane_ is null.
  int32_t attached_ = 0;
  int32_t grabX_ = 0, grabY_ = 0;
  int32_t scale_ = 1;
  bool paused_ = false;
};
