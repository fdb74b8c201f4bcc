// A component that holds others (first = bottom, last = top), routes pointer and key
// input to them, moves focus with Tab, keeps their timers and repaints the invalid ones.
#pragma once
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/Component.h"

#include <map>

namespace ZANAPI {
// Input routing rests on two remembered children, the one under the pointer and the one with the
// focus. Both are plain pointers; the references that keep children alive are in children_. A
// derived class such as Dialog extends the input overrides by calling the Container version first
// and then reading its outcome through getters such as GetMouseChild.
class Container : public Component {
public:
  Container();
  ~Container() override;

  // Component operations
  void SizeChanged() override;
  void RestoreBackground(Graphics &g) override;
  void Paint(Graphics &g) override;
  bool HitTest(int x, int y) override;
  void MouseEnter(int x, int y) override;
  void MouseExit() override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseMove(int x, int y) override;
  void MouseDrag(int x, int y) override;
  bool MouseWheel(int amount, int x, int y) override;
  void MouseHover(uint32_t milliseconds) override;
  bool TimerEvent(uint32_t elapsed) override;
  void GotFocus() override;
  void LostFocus() override;
  bool KeyChar(int character) override;
  bool KeyDown(int virtualKey) override;
  bool KeyUp(int virtualKey) override;
  bool QueryClose() override;
  void MarkInvalid() override;
  void AddedToParent() override;
  void ForgetBackground() override;
  void RequestCursor(Cursor *cursor) override;
  // Null while no child is remembered. Dialog reads it right after Container::MouseDown to see
  // whether the press landed on a drag handle.
  Component *GetMouseChild() override { return pointerChild_; }

  // Own operations
  virtual Component *FindChildAt(int x, int y);
  virtual Component *FindComponentAt(int x, int y) { return FindChildAt(x, y); }
  virtual void SetFocusChild(Component *child);
  virtual void ChildWantsTimer(Component *child);
  virtual void ChildVisibilityChanged(Component *child);
  virtual bool ChildInvalidated(Component *child);
  virtual void RemoveChild(Component *child);
  virtual Component *FindChildById(int32_t id);

  void AddChild(Component *child);
  void InsertChild(Component *child, int index);
  void RemoveAllChildren();
  void BringChildToFront(Component *child);
  bool TabFocus(bool forward, bool wrap);

  void AddChildLayout(Component *target, uint32_t flags, Component *reference, int dx, int dy, int dw, int dh);
  void AddLayoutRule(ChildLayoutInstructionBase *rule);
  void AddLayoutComponent(Component *component);

  void AddModalLevel();
  void ClearModalLevels();
  int32_t GetModalCount() const { return modalCount_; }

  // The live list, not a copy: a caller that adds or removes children while walking it changes
  // what it is walking.
  const ChildList &GetChildren() const { return children_; }
  size_t GetChildCount() const { return children_.size(); }
  Component *GetFocusChild() const { return focusChild_; }
  Cursor *GetCurrentCursor() const { return currentCursor_.Get(); }
  // Changes this container alone; defaultWheelToFocus gives only the starting value.
  void SetWheelToFocus(bool on) { wheelToFocus_ = on; }
  void SetTabCycles(bool on) { tabCycles_ = on; }
  void SetHitChildrenOnly(bool on) { hitChildrenOnly_ = on; }
  bool KeyboardUsed() const { return keyboardUsed_ != 0; }
  void SetKeyboardUsed(bool on) { keyboardUsed_ = on ? 1 : 0; }

  // The wheel goes to the focus child in containers made from now on.
  static bool defaultWheelToFocus;

protected:
  void PaintChildren(Graphics &g);
  void UpdatePointerChild(int x, int y);

private:
  friend class Component;
  void Link(Component *child, ChildList::iterator before);
  void Unlink(Component *child);
  ChildList::iterator StayOnTopRun();
  void RecomputePointerChild();
  void QueueChildRestore(Component *child);

  // Holds no reference: whatever takes this child out of children_ must also clear or replace the
  // pointer, or it would dangle. The same goes for focusChild_.
  Component *pointerChild_ = nullptr;
  Component *focusChild_ = nullptr;
  // A counted reference, so the component is still alive to get the focus back even if it was
  // removed in the meantime.
  SmartPtr<Component> focusBeforeModal_; // dropped by a modal level, given back when cleared
  ChildList children_;
  // Keyed by the child, so there is at most one entry for each; the reference in the value keeps
  // the key valid while the entry stands.
  std::map<Component *, SmartPtr<Component>> timerChildren_;
  ChildLayoutManager layout_;
  SmartPtr<Cursor> currentCursor_;
  // Has no initial value here, unlike the flags below, so the constructor has to set it.
  uint8_t wheelToFocus_;
  uint8_t tabCycles_ = 0;
  uint8_t keyboardUsed_ = 0;
  uint8_t hitChildrenOnly_ = 0;
  uint8_t removingAll_ = 0;
  int32_t modalCount_ = 0;
};
} // namespace ZANAPI
