// Layout rules a container runs once when added and again, in order, after every resize.
#pragma once
#include "ZANAPI/SmartPtr.h"

#include <cstdint>
#include <vector>

namespace ZANAPI {
class Component;
class Container;

class ChildLayoutInstructionBase : public RefCount {
public:
  virtual void Execute(Container *) {}
  virtual bool Involves(Component *) { return false; }
};

// Sizes and places a target against a reference (its parent counts with origin 0, 0).
class ChildLayoutInstruction : public ChildLayoutInstructionBase {
public:
  enum Flags : uint32_t {
    SameWidth = 0x1,
    SameHeight = 0x2,
    Above = 0x100,
    Below = 0x200,
    RightOf = 0x400,
    LeftOf = 0x800,
    AlignLeft = 0x1000,
    AlignRight = 0x2000,
    AlignTop = 0x4000,
    AlignBottom = 0x8000,
    StretchToRight = 0x10000,
    StretchToLeft = 0x20000,
    StretchToTop = 0x40000,
    StretchToBottom = 0x80000,
  };

  ChildLayoutInstruction(Component *target, uint32_t flags, Component *reference, int dx, int dy, int dw, int dh)
      : flags_(flags), target_(target), reference_(reference), dx_(dx), dy_(dy), dw_(dw), dh_(dh) {}
  void Execute(Container *container) override;
  bool Involves(Component *c) override { return c == target_ || c == reference_; }

private:
  uint32_t flags_;
  Component *target_;
  Component *reference_;
  int32_t dx_, dy_, dw_, dh_;
};

// Moves a group as one block to the centre of a reference (the container by default).
class CenterLayout : public ChildLayoutInstructionBase {
public:
  CenterLayout(bool horizontal, bool vertical, Component *reference = nullptr)
      : horizontal_(horizontal), vertical_(vertical), reference_(reference) {}
  void Add(Component *c) { components_.push_back(c); }
  void Execute(Container *container) override;

private:
  uint8_t horizontal_, vertical_;
  Component *reference_;
  std::vector<Component *> components_;
};

// Gives every listed component the largest width and/or height among them.
class SameSizeLayout : public ChildLayoutInstructionBase {
public:
  SameSizeLayout(bool sameWidth, bool sameHeight) : sameWidth_(sameWidth), sameHeight_(sameHeight) {}
  void Add(Component *c) { components_.push_back(c); }
  void Execute(Container *container) override;

private:
  std::vector<Component *> components_;
  uint8_t sameWidth_, sameHeight_;
};

// Places the target a gap to the right of the rightmost listed component.
class ClearRightLayout : public ChildLayoutInstructionBase {
public:
  ClearRightLayout(Component *target, int gap) : target_(target), gap_(gap) {}
  void Add(Component *c) { components_.push_back(c); }
  void Execute(Container *container) override;

private:
  Component *target_;
  int32_t gap_;
  std::vector<Component *> components_;
};

class ChildLayoutManager : public RefCount {
public:
  ChildLayoutManager();
  ~ChildLayoutManager() override;
  void AddRule(ChildLayoutInstructionBase *rule) { rules_.push_back(rule); }
  void AddComponent(Component *component);
  void ExecuteAll(Container *container);
  void RemoveInvolving(Component *component);
  void Clear();
  size_t RuleCount() const { return rules_.size(); }

private:
  std::vector<SmartPtr<ChildLayoutInstructionBase>> rules_;
  std::vector<SmartPtr<Component>> components_;
};
} // namespace ZANAPI
