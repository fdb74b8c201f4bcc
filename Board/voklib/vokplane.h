// A layer of the window. So far only what the shell's loop, the redraw functions and
// the event posting call; cast, controls and drawing come with the planes work.
#pragma once
#include "vokobject.h"
#include "win32/types.h"

class VWindow;
class vokEvent;

class vokPlane : public vokObject {
public:
  // Joins the shell's planes on top; a plane without a parent draws into the main plane's window.
  vokPlane(int left, int top, int width, int height, vokPlane *parent = nullptr);
  ~vokPlane() override; // leaves the shell's planes; deletes the window it owns

  virtual void Doit() {}
  virtual void HandleEvent(vokEvent *) {}
  virtual bool RedrawRect(const RECT &, vokPlane * /*startPlane*/) { return false; }
  virtual void DrawFeatures(const RECT &, bool /*background*/) {}
  virtual void Clear() {}

  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  bool IsShown() const { return shown_; }
  bool IsHidden() const { return !shown_; }
  void Dispose(); // hidden and marked; the shell deletes it at the end of the tick
  bool IsDisposed() const { return disposed_; }
  void InvalidateAll();

  int GetLeft() const { return left_; }
  int GetTop() const { return top_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  vokPlane *GetParentPlane() const { return parent_; }
  VWindow *GetWindow() const;
  void AdoptWindow(VWindow *window); // the main plane owns its window
  vokPlane *GetPreviousModal() const { return previousModal_; }
  void SetPreviousModal(vokPlane *plane) { previousModal_ = plane; }

private:
  int left_, top_, width_, height_;
  vokPlane *parent_;
  VWindow *ownWindow_ = nullptr;
  vokPlane *previousModal_ = nullptr;
  bool shown_ = true;
  bool disposed_ = false;
};
