// An in-memory device for the toolkit's tests: pictures are arrays of 0x00RRGGBB pixels,
// a Graphics draws into them (clipped) and logs its calls, and a window paints like the
// platform layer does, without any platform.
#pragma once
#include "ZANAPI/GUI/Component.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/RawImage.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowManager.h"

#include <string>
#include <vector>

namespace gui_test {
using namespace ZANAPI;

class MemoryImage;

// A context over one memory picture (or over nothing, for a window's screen).
class MemoryContext : public DisplayContext {
public:
  explicit MemoryContext(MemoryImage *surface = nullptr) : surface_(surface) {}
  MemoryImage *GetSurface() const { return surface_; }
  SmartPtr<NativeImage> CreateImage(int width, int height) override;
  SmartPtr<NativeImage> CreateNativeImage(const RawImage32 &image) override;
  SmartPtr<NativeImage> CreateNativeImage(const RawImage8 &image) override;
  SmartPtr<NativeImage> CreateNativeImage(const RawImage1 &image) override;
  SmartPtr<NativeMask> CreateNativeMask(const RawImage1 &mask) override;

private:
  MemoryImage *surface_;
};

class MemoryMask : public NativeMask {
public:
  MemoryMask(DisplayContext *dc, const RawImage1 &bits);
  std::vector<bool> transparent;
};

class MemoryGraphics : public Graphics {
public:
  explicit MemoryGraphics(MemoryImage *target) : target_(target) {}
  void DoClearClip() override;
  void DoIntersectClip(int x, int y, int width, int height) override;
  uint32_t DoGetPixel(int x, int y) override;
  void DoSetPixel(int x, int y, uint32_t colour) override;
  void DoDrawLine(int x1, int y1, int x2, int y2) override;
  void DoFillRect(int x, int y, int width, int height) override;
  // A pixel written through the clip.
  void Put(int x, int y, uint32_t colour);

  std::vector<std::string> log; // "fill x,y,w,h colour" and "clip ..." entries

private:
  MemoryImage *target_;
  bool clipped_ = false;
  Rect clip_;
};

class MemoryImage : public NativeImage {
public:
  MemoryImage(int width, int height, uint32_t fill = 0);
  Graphics *CreateGraphics() override { return new MemoryGraphics(this); }
  void Draw(DisplayContext *dc, int x, int y, int sourceX, int sourceY, int width, int height) override;
  SmartPtr<Image> Duplicate() override;
  SmartPtr<RawImage32> GetRawImage() override;
  uint32_t At(int x, int y) const { return pixels[size_t(y) * GetWidth() + x]; }
  void Set(int x, int y, uint32_t colour) { pixels[size_t(y) * GetWidth() + x] = colour; }
  std::vector<uint32_t> pixels;
};

// A window with a memory back buffer and a recorded native rectangle.
class MemoryWindow : public Window {
public:
  void Open(const Rect &rect) override;
  void GetNativeRect(Rect &out, bool) override { out = nativeRect; }
  void SetNativePosSize(int x, int y, int width, int height) override;
  void Activate() override { ++activations; }
  void SetCapture(bool on) override { captured = on; }
  // What the platform does on a paint message.
  void PaintNow();
  MemoryImage &Back() const { return *static_cast<MemoryImage *>(GetBackBuffer()); }

  Rect nativeRect;
  int activations = 0;
  bool captured = false;
};

// A filled box that counts its paints.
class Box : public Component {
public:
  explicit Box(uint32_t colour = 0xFF0000) : colour(colour) {}
  void Paint(Graphics &g) override;
  uint32_t colour;
  int paints = 0;
};

// Logs what reaches it as "name:call x,y" lines into a shared log.
class Probe : public Container {
public:
  Probe(std::vector<std::string> &log, std::string name) : log_(log), name_(std::move(name)) {}
  void MouseEnter(int x, int y) override;
  void MouseExit() override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseMove(int x, int y) override;
  void MouseDrag(int x, int y) override;
  bool MouseWheel(int amount, int x, int y) override;
  void GotFocus() override;
  void LostFocus() override;
  bool KeyDown(int key) override;
  bool TimerEvent(uint32_t elapsed) override;
  bool QueryClose() override { return allowClose; }
  void Add(const std::string &what);

  bool keepTimer = true;
  bool allowClose = true;

private:
  std::vector<std::string> &log_;
  std::string name_;
};

// Feeds the window as the platform layer would, then runs one pass of the manager.
void Post(WindowManager &manager, Window &window, WindowEventBase *event);
MouseEvent *Mouse(int type, int x, int y, int button = 0, int modifiers = 0);
} // namespace gui_test
