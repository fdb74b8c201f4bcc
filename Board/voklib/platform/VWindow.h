// The portable half of the window: its frame buffer, the queue of dirty rectangles with
// their merge and flush, the window, client and game-area rectangles, the title and
// the behaviour switches. Window (WinOS) is the Win32 half.
#pragma once
#include "platform/List.h"
#include "win32/types.h"

class FrameBuffer;

// One queued dirty rectangle (half-open), recycled through a free list of its own.
class VWindowRECT : public Object {
public:
  explicit VWindowRECT(const RECT &r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}
  static void *operator new(size_t size);
  static void operator delete(void *record);
  RECT Get() const { return {left, top, right, bottom}; }
  bool operator==(const VWindowRECT &o) const;
  bool Overlaps(const VWindowRECT &o) const; // strictly
  bool Contains(int x, int y) const;          // left and top in, right and bottom out
  bool Contains(const VWindowRECT &o) const;
  LONG left, top, right, bottom;
};

class VWindow : public Object {
public:
  VWindow();
  ~VWindow() override;

  virtual bool Create(int width, int height);
  virtual bool Resize(int width, int height) { return Create(width, height); }
  virtual void Show() { visible_ = true; }
  virtual void Hide() { visible_ = false; }
  virtual void EraseRect(const RECT &rect) = 0; // client coordinates
  virtual void AddDirtyRect(const RECT &rect);  // game-area coordinates
  virtual void BlitRect(const RECT &rect) = 0;  // game-area coordinates
  virtual void SetTitle(const char *text);
  virtual bool EnterFullScreen() = 0;
  virtual bool LeaveFullScreen(bool permanent) = 0;
  virtual bool ToggleFullScreen() = 0;
  // False once a screen too low for a window forced full screen: no window can be opened.
  virtual bool CanOpenWindowed() const { return true; }
  virtual bool IsFullScreen() const = 0;
  virtual void Destroy() {}
  virtual int GetOuterWidth() const { return GetWidth(); }
  virtual int GetOuterHeight() const { return GetHeight(); }

  bool IsVisible() const { return visible_; }
  bool IsHidden() const { return !visible_; }
  void InvalidateAll();
  void ClearDirtyRects();
  void FlushDirtyRects(); // repaint each queued rectangle from the planes, oldest first, and copy it
  void RedrawRect(const RECT &rect);
  void RedrawAll();
  void AddDirtyRectUnmerged(const RECT &rect);
  void EnableBlitting() { blitting_ = true; }
  void DisableBlitting() { // the frame buffer stays off the screen (a movie plays there)
    blitting_ = false;
    LeaveScreen();
  }
  bool IsBlittingEnabled() const { return blitting_; }

  int GetWidth() const { return gameRect_.right - gameRect_.left; }
  int GetHeight() const { return gameRect_.bottom - gameRect_.top; }
  int GetClientWidth() const { return clientRect_.right - clientRect_.left; }
  int GetClientHeight() const { return clientRect_.bottom - clientRect_.top; }
  int GetWindowWidth() const { return windowRect_.right - windowRect_.left; }
  int GetWindowHeight() const { return windowRect_.bottom - windowRect_.top; }
  const RECT &GetGameRect() const { return gameRect_; }
  FrameBuffer *GetFrameBuffer() const { return frameBuffer_; }
  const char *GetTitle() const { return title_; }
  int GetDirtyRectCount() const { return dirty_.Count(); }
  RECT GetDirtyRect(int index) const;

  void SetHandleDisplayChange(bool on) { handleDisplayChange_ = on; }
  void SetForwardMouseMoves(bool on) { forwardMouseMoves_ = on; }
  void SetHandleDeviceChange(bool on) { handleDeviceChange_ = on; }
  void SetQuitOnDiscRemoval(bool on) { quitOnDiscRemoval_ = on; }

protected:
  void KeepTitle(const char *text);
  RECT windowRect_{}, clientRect_{}, gameRect_{};
  FrameBuffer *frameBuffer_ = nullptr;
  bool handleDisplayChange_ = true, forwardMouseMoves_ = false, handleDeviceChange_ = true,
       quitOnDiscRemoval_ = false;
  List dirty_;
  bool visible_ = false;
  char *title_ = nullptr;
  virtual void LeaveScreen() {} // a frame buffer drawn in place moves back into memory of its own
  bool blitting_ = true;

private:
  void MergeDirtyRects();
  void MergeNewDirtyRect();
  bool unmerged_ = false; // an unmerged rectangle was added since the last full merge
  void HatchRect(const RECT &rect);
};

// Pixels the window repainted since the frame statistics last reset it.
extern uint32_t gPixelsRedrawn;
// At most this many rectangles stay queued; one more and the whole client area is queued.
constexpr int kMaxDirtyRects = 30;
