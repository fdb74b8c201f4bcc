#include "GuiTestDevice.h"

#include <algorithm>
#include <cstdio>

namespace gui_test {
namespace {
std::string Text(const char *format, int a, int b, int c, int d, uint32_t colour) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, a, b, c, d, colour);
  return buffer;
}
} // namespace

// ---- MemoryContext ----
SmartPtr<NativeImage> MemoryContext::CreateImage(int width, int height) { return new MemoryImage(width, height); }

SmartPtr<NativeImage> MemoryContext::CreateNativeImage(const RawImage32 &raw) {
  auto *image = new MemoryImage(raw.GetWidth(), raw.GetHeight());
  for (int y = 0; y < raw.GetHeight(); ++y)
    for (int x = 0; x < raw.GetWidth(); ++x)
      image->Set(x, y, raw.GetPixel(x, y) & 0xFFFFFF);
  return image;
}

SmartPtr<NativeImage> MemoryContext::CreateNativeImage(const RawImage8 &raw) {
  auto *image = new MemoryImage(raw.GetWidth(), raw.GetHeight());
  for (int y = 0; y < raw.GetHeight(); ++y)
    for (int x = 0; x < raw.GetWidth(); ++x) {
      int index = raw.GetPixel(x, y);
      image->Set(x, y, index == raw.GetTransparentIndex() ? 0 : (*raw.GetPalette())[index]);
    }
  return image;
}

SmartPtr<NativeImage> MemoryContext::CreateNativeImage(const RawImage1 &raw) {
  auto *image = new MemoryImage(raw.GetWidth(), raw.GetHeight());
  for (int y = 0; y < raw.GetHeight(); ++y)
    for (int x = 0; x < raw.GetWidth(); ++x)
      image->Set(x, y, raw.GetBit(x, y) ? 0xFFFFFF : 0);
  return image;
}

SmartPtr<NativeMask> MemoryContext::CreateNativeMask(const RawImage1 &mask) { return new MemoryMask(this, mask); }

MemoryMask::MemoryMask(DisplayContext *dc, const RawImage1 &bits) : NativeMask(dc) {
  for (int y = 0; y < bits.GetHeight(); ++y)
    for (int x = 0; x < bits.GetWidth(); ++x)
      transparent.push_back(bits.GetBit(x, y));
}

// ---- MemoryGraphics ----
void MemoryGraphics::DoClearClip() {
  clipped_ = false;
  log.push_back("noclip");
}

void MemoryGraphics::DoIntersectClip(int x, int y, int width, int height) {
  clipped_ = true;
  clip_ = Rect(x, y, width, height);
  log.push_back(Text("clip %d,%d,%d,%d", x, y, width, height, 0));
}

void MemoryGraphics::Put(int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= target_->GetWidth() || y >= target_->GetHeight())
    return;
  if (clipped_ && (x < clip_.x || y < clip_.y || x >= clip_.Right() || y >= clip_.Bottom()))
    return;
  target_->Set(x, y, colour);
}

uint32_t MemoryGraphics::DoGetPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= target_->GetWidth() || y >= target_->GetHeight())
    return 0;
  return target_->At(x, y);
}

void MemoryGraphics::DoSetPixel(int x, int y, uint32_t colour) { Put(x, y, colour); }

void MemoryGraphics::DoDrawLine(int x1, int y1, int x2, int y2) {
  log.push_back(Text("line %d,%d,%d,%d %06x", x1, y1, x2, y2, GetColor()));
  int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  for (int i = 0; i <= steps; ++i)
    Put(x1 + (steps ? (x2 - x1) * i / steps : 0), y1 + (steps ? (y2 - y1) * i / steps : 0), GetColor());
}

void MemoryGraphics::DoFillRect(int x, int y, int width, int height) {
  log.push_back(Text("fill %d,%d,%d,%d %06x", x, y, width, height, GetColor()));
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i)
      Put(x + i, y + j, GetColor());
}

// ---- MemoryImage ----
MemoryImage::MemoryImage(int width, int height, uint32_t fill)
    : NativeImage(static_cast<uint16_t>(width), static_cast<uint16_t>(height)), pixels(size_t(width) * height, fill) {
  SetDisplayContext(new MemoryContext(this));
}

void MemoryImage::Draw(DisplayContext *dc, int x, int y, int sourceX, int sourceY, int width, int height) {
  auto *target = static_cast<MemoryContext *>(dc);
  auto *g = static_cast<MemoryGraphics *>(dc->GetGraphics());
  MemoryImage *surface = target->GetSurface();
  auto *mask = static_cast<MemoryMask *>(GetMask());
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      int sx = sourceX + i, sy = sourceY + j, dx = x + i, dy = y + j;
      if (sx < 0 || sy < 0 || sx >= GetWidth() || sy >= GetHeight())
        continue;
      if (mask && mask->transparent[size_t(sy) * GetWidth() + sx])
        continue;
      if (g)
        g->Put(dx, dy, At(sx, sy));
      else if (surface && dx >= 0 && dy >= 0 && dx < surface->GetWidth() && dy < surface->GetHeight())
        surface->Set(dx, dy, At(sx, sy));
    }
}

SmartPtr<Image> MemoryImage::Duplicate() {
  auto *copy = new MemoryImage(GetWidth(), GetHeight());
  copy->pixels = pixels;
  return copy;
}

SmartPtr<RawImage32> MemoryImage::GetRawImage() {
  SmartPtr<RawImage32> raw = new RawImage32(GetWidth(), GetHeight());
  for (int y = 0; y < GetHeight(); ++y)
    for (int x = 0; x < GetWidth(); ++x)
      raw->SetPixel(x, y, At(x, y));
  return raw;
}

// ---- MemoryWindow ----
void MemoryWindow::Open(const Rect &rect) {
  nativeRect = rect;
  SetDisplayContext(new MemoryContext);
  SetBackBuffer(CreateImage(rect.width, rect.height).Get());
  Window::Open(rect);
}

void MemoryWindow::SetNativePosSize(int x, int y, int width, int height) {
  nativeRect.x = x, nativeRect.y = y;
  if (width != -1)
    nativeRect.width = width;
  if (height != -1)
    nativeRect.height = height;
}

void MemoryWindow::PaintNow() {
  Graphics *g = GetBackBufferGraphics();
  GetRootContainer()->RestoreBackground(*g);
  GetRootContainer()->Paint(*g);
}

// ---- components ----
void Box::Paint(Graphics &g) {
  Component::Paint(g);
  ++paints;
  g.SetColor(colour);
  g.FillRect(0, 0, GetWidth(), GetHeight());
}

void Probe::Add(const std::string &what) { log_.push_back(name_ + ":" + what); }

void Probe::MouseEnter(int x, int y) {
  Add("enter " + std::to_string(x) + "," + std::to_string(y));
  Container::MouseEnter(x, y);
}
void Probe::MouseExit() {
  Add("exit");
  Container::MouseExit();
}
void Probe::MouseDown(int x, int y, int button) {
  Add("down " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(button));
  Container::MouseDown(x, y, button);
}
void Probe::MouseUp(int x, int y, int button) {
  Add("up " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(button));
  Container::MouseUp(x, y, button);
}
void Probe::MouseMove(int x, int y) {
  Add("move " + std::to_string(x) + "," + std::to_string(y));
  Container::MouseMove(x, y);
}
void Probe::MouseDrag(int x, int y) {
  Add("drag " + std::to_string(x) + "," + std::to_string(y));
  Container::MouseDrag(x, y);
}
bool Probe::MouseWheel(int amount, int x, int y) {
  Add("wheel " + std::to_string(amount));
  Container::MouseWheel(amount, x, y);
  return true;
}
void Probe::GotFocus() {
  Add("focus");
  Container::GotFocus();
}
void Probe::LostFocus() {
  Add("blur");
  Container::LostFocus();
}
bool Probe::KeyDown(int key) {
  if (Container::KeyDown(key))
    return true;
  Add("key " + std::to_string(key));
  return true;
}
bool Probe::TimerEvent(uint32_t elapsed) {
  Add("timer " + std::to_string(elapsed));
  Container::TimerEvent(elapsed);
  return keepTimer;
}

void Post(WindowManager &manager, Window &window, WindowEventBase *event) {
  window.PostEvent(event);
  manager.ProcessEvents();
}

MouseEvent *Mouse(int type, int x, int y, int button, int modifiers) {
  return new MouseEvent(type, x, y, modifiers, button);
}
} // namespace gui_test
