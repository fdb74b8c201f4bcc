// The container at the top of every window: collects invalid rectangles into one paint
// region, paints only that region, puts saved backgrounds back in capture order, and lets
// a drag on a marked child move the window.
#pragma once
#include "ZANAPI/GUI/Container.h"
#include "ZANAPI/GUI/NativeImage.h"

#include <map>

namespace ZANAPI {
struct SavedBackground;

class RootContainer : public Container {
public:
  explicit RootContainer(Window *window);
  ~RootContainer() override;

  // Only a captured background marked for restoring; clears its marks.
  void QueueRestore(SavedBackground &saved);
  Window *GetWindow() const { return window_; }
  void DetachWindow() { window_ = nullptr; }
  const Rect &GetPaintRegion() const { return paintRegion_; }
  size_t GetRestoreQueueLength() const { return restoreQueue_.size(); }
  bool IsDragging() const { return dragging_ != 0; }

  void SizeChanged() override;
  void InvalidateRect(const Rect &r) override;
  void RestoreBackground(Graphics &g) override;
  void Paint(Graphics &g) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseExit() override;
  void MouseDrag(int x, int y) override;

private:
  struct Restore {
    int32_t x, y;
    SmartPtr<NativeImage> picture;
  };

  Rect paintRegion_;
  Window *window_;
  int dragStartX_ = 0, dragStartY_ = 0;
  uint8_t dragging_ = 0;
  std::map<uint64_t, Restore> restoreQueue_; // by capture sequence, oldest first
};
} // namespace ZANAPI
