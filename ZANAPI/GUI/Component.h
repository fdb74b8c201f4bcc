// The base of every visible element: a rectangle in a parent container that paints itself,
// takes pointer, key, focus and timer calls, and reports ComponentEvents up the tree.
#pragma once
#include "ZANAPI/GUI/FontDescriptor.h"
#include "ZANAPI/Rect.h"
#include "ZANAPI/SmartPtr.h"

#include <list>
#include <memory>

namespace ZANAPI {
class ColorScheme;
class ComponentEvent;
class Container;
class Cursor;
class Font;
class Graphics;
class LayoutManager;
class RootContainer;
class Window;
struct SavedBackground;

class Component : public RefCount {
public:
  enum Flags : uint32_t {
    Hidden = 0x1,
    TabStop = 0x8,
    HasFocus = 0x10,
    DragsWindow = 0x20,
    KeepParentCursor = 0x40,
    Disabled = 0x80,
    SeeThrough = 0x100,
    SeeThroughDark = 0x200,
    NoHit = 0x800,
    StayOnTop = 0x1000,
    ClipToBounds = 0x2000,
    OneShot = 0x4000,
    ModalUsable = 0x8000,
    SeparateWindow = 0x20000,
  };
  enum PaintState : uint8_t { Painted = 0, ChildInvalid = 1, WhollyInvalid = 2 };
  enum Buttons : int { LeftButton = 0, MiddleButton = 1, RightButton = 2 };
  using ChildList = std::list<SmartPtr<Component>>;

  Component();
  ~Component() override;

  virtual void Moved() {}
  virtual void SizeChanged();
  virtual void ApplyLayout();
  virtual bool NeedsRestore();
  virtual void RestoreBackground(Graphics &g);
  virtual void Paint(Graphics &g);
  // The caller has tested the bounds already.
  virtual bool HitTest(int x, int y);
  virtual void MouseEnter(int x, int y);
  virtual void MouseExit() {}
  virtual void MouseDown(int /*x*/, int /*y*/, int /*button*/) {}
  virtual void MouseUp(int /*x*/, int /*y*/, int /*button*/) {}
  virtual void MouseMove(int /*x*/, int /*y*/) {}
  virtual void MouseDrag(int /*x*/, int /*y*/) {}
  virtual bool MouseWheel(int /*amount*/, int /*x*/, int /*y*/) { return false; }
  virtual void MouseHover(uint32_t /*milliseconds*/) {}
  // Whether the component still wants timer calls.
  virtual bool TimerEvent(uint32_t /*elapsed*/) { return true; }
  virtual void GotFocus();
  virtual void LostFocus();
  virtual bool KeyChar(int /*character*/) { return false; }
  virtual bool KeyDown(int /*virtualKey*/) { return false; }
  virtual bool KeyUp(int /*virtualKey*/) { return false; }
  virtual bool QueryClose() { return true; }
  virtual void InvalidateRect(const Rect &r);
  virtual void Invalidate();
  virtual void MarkInvalid();
  virtual void AddedToParent();
  virtual void ForgetBackground();
  virtual void EnabledChanged(bool /*enabled*/) {}
  virtual void RequestCursor(Cursor *cursor);
  virtual void HandleComponentEvent(ComponentEvent *event);
  virtual Component *GetMouseChild() { return nullptr; }
  // The maximal size, one slot per dimension.
  virtual int GetMaxWidth() { return 65535; }
  virtual int GetMaxHeight() { return 65535; }

  // Geometry; notify lets the layout manager record the new base.
  void SetPos(int x, int y, bool notify = true);
  void SetSize(int width, int height, bool notify = true);
  void SetPosSize(int x, int y, int width, int height, bool notify = true);
  bool ContainsPoint(int x, int y) const; // in the parent's coordinates
  bool Overlaps(const Component &other) const { return bounds_.Intersects(other.bounds_); }
  void LocalToRoot(int &x, int &y) const;
  void RootToLocal(int &x, int &y) const;
  void GetWindowMousePos(int &x, int &y) const;
  void SetLayoutManager(LayoutManager *manager);
  LayoutManager *GetLayoutManager() const { return layoutManager_.Get(); }

  int GetX() const { return bounds_.x; }
  int GetY() const { return bounds_.y; }
  int GetWidth() const { return bounds_.width; }
  int GetHeight() const { return bounds_.height; }
  const Rect &GetBounds() const { return bounds_; }

  void SetFlag(uint32_t mask, bool on) { flags_ = on ? flags_ | mask : flags_ & ~mask; }
  bool HasFlag(uint32_t mask) const { return (flags_ & mask) != 0; }
  uint32_t GetFlags() const { return flags_; }
  bool IsVisible() const { return !HasFlag(Hidden); }
  bool IsEnabled() const { return !HasFlag(Disabled); }
  void SetVisible(bool visible);
  void SetEnabled(bool enabled);
  void SetWantTimer(bool on);
  bool WantsTimer() const { return timerWishes_ != 0; }
  uint8_t GetTimerWishes() const { return timerWishes_; }
  void SetCursor(Cursor *cursor);
  Cursor *GetCursor() const { return cursor_.Get(); }
  int32_t GetId() const { return id_; }
  void SetId(int32_t id) { id_ = id; }
  uint8_t GetPaintState() const { return paintState_; }

  bool CanFocus() const;
  bool RequestFocus();

  Container *GetParent() const { return parent_; }
  Component *GetSibling(bool forward, bool wrap) const;
  RootContainer *GetRootContainer();
  Window *GetWindow();
  ColorScheme *GetColorScheme();
  Font *GetNamedFont(const char *name);
  Font *GetWindowFont(const FontDescriptor &descriptor);
  int GetModifiers();
  bool IsDoubleClick(int button);

  void FireEvent(int kind, bool now = false);
  void SendEvent(ComponentEvent *event, bool now);
  void DeliverEvent(ComponentEvent *event);

  SavedBackground *GetSavedBackground() const { return saved_.get(); }

protected:
  void SetPaintState(uint8_t state) { paintState_ = state; }
  void SetTimerWishBits(uint8_t bits) { timerWishes_ = bits; }

private:
  friend class Container;
  void EnsureSavedBackground();
  void CaptureBackground(Graphics &g);

  Container *parent_ = nullptr;
  ChildList::iterator listPosition_{};
  bool listed_ = false; // in the parent's child list (laid-out components are not)
  Rect bounds_;
  uint32_t flags_ = 0;
  int32_t id_ = 0;
  uint8_t paintState_ = Painted;
  uint8_t timerWishes_ = 0; // bit 0: a child wants timer calls; bit 1: the component itself
  SmartPtr<LayoutManager> layoutManager_;
  SmartPtr<Cursor> cursor_;
  std::unique_ptr<SavedBackground> saved_;
};
} // namespace ZANAPI
