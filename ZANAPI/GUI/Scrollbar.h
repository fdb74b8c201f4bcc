// A scroll bar: two arrow buttons and a track that repeat while held, and a thumb that is
// dragged. Its parts come from a subclass; event 16 reports a position changed by the bar.
#pragma once
#include "ZANAPI/GUI/Button.h"
#include "ZANAPI/GUI/Container.h"

namespace ZANAPI {
class Scrollbar : public Container {
public:
  enum Part : int32_t { BackArrow = 0, ForwardArrow = 1, Thumb = 2, Track = 3 };

  explicit Scrollbar(bool vertical) : vertical_(vertical ? 1 : 0) {}
  ~Scrollbar() override;
  void SizeChanged() override;
  void MouseDown(int x, int y, int button) override;
  void MouseDrag(int x, int y) override;
  void HandleComponentEvent(ComponentEvent *event) override;

  void AddParts();
  void SetBarEnabled(bool enabled);
  void LayoutThumb(bool fromPosition);
  bool IsVertical() const { return vertical_ != 0; }

  SmartPtr<Button> backArrow, forwardArrow, track;
  SmartPtr<Component> thumb;
  uint8_t proportionalThumb = 1;
  int32_t position = 0, visible = 0, total = 0;
  int32_t backStep = 10, forwardStep = 10, pageStep = 50;

private:
  int Along(const Component &c) const { return vertical_ ? c.GetY() : c.GetX(); }
  int Length(const Component &c) const { return vertical_ ? c.GetHeight() : c.GetWidth(); }
  int Thickness(const Component &c) const { return vertical_ ? c.GetWidth() : c.GetHeight(); }
  int ClampThumbStart(int start, int thumbLength, bool &changed) const;
  void Place(Component &c, int start, int thickness, int length);
  bool SetPosition(int value);

  uint8_t vertical_;
  int32_t dragOffsetX_ = 0, dragOffsetY_ = 0;
};
} // namespace ZANAPI
