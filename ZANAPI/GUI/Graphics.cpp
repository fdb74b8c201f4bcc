/*
 * Turns drawing calls made in translated coordinates into Do* calls in device coordinates, and
 * builds rectangles, dotted outlines and fills from DoDrawLine and DoSetPixel, so a device may
 * override just those. The surface and its display context refer to each other, and both sides
 * have to be updated together when the context changes. Clips form a stack of device rectangles,
 * and the effective clip is rebuilt from the whole stack on each push or pop.
 */
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/Image.h"

namespace ZANAPI {
Graphics::Graphics() = default;

Graphics::~Graphics() { DropDisplayContext(); }

DisplayContext *Graphics::GetDisplayContext() const { return dc_.Get(); }

void Graphics::DropDisplayContext() {
  // The context may already belong to another Graphics, so its link is cleared only while it still
  // names this one.
  if (dc_ && dc_->GetGraphics() == this)
    dc_->SetGraphics(nullptr);
  dc_ = nullptr;
}

void Graphics::DoDrawRect(int x, int y, int width, int height) {
  DoDrawLine(x, y, x + width, y);
  DoDrawLine(x + width, y, x + width, y + height);
  DoDrawLine(x + width, y + height, x, y + height);
  DoDrawLine(x, y + height, x, y);
}

void Graphics::DoDrawDottedRect(int x, int y, int width, int height) {
  // The count rounds up: width 5 gives offsets 0, 2 and 4, width 4 gives 0 and 2, so the last dot
  // stays inside.
  if (width > 0)
    for (int i = 0; i < (width + 1) / 2; ++i) {
      DoSetPixel(x + 2 * i, y, colour_);
      DoSetPixel(x + 2 * i, y + height - 1, colour_);
    }
  if (height > 0)
    for (int j = 0; j < (height + 1) / 2; ++j) {
      DoSetPixel(x, y + 2 * j, colour_);
      DoSetPixel(x + width - 1, y + 2 * j, colour_);
    }
}

void Graphics::DoFillRect(int x, int y, int width, int height) {
  for (int i = 0; i < height; ++i)
    DoDrawLine(x, y + i, x + width, y + i);
}

void Graphics::SetDisplayContext(DisplayContext *dc) {
  // Runs while dc_ still holds the old context, so an override can still reach it.
  ReleaseDisplayContext();
  if (dc_ && dc_.Get() != dc && dc_->GetGraphics() == this)
    dc_->SetGraphics(nullptr);
  dc_ = dc;
  if (dc)
    dc->SetGraphics(this);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  DoDrawLine(x1 + translateX_, y1 + translateY_, x2 + translateX_, y2 + translateY_);
}

void Graphics::DrawDottedRect(int x, int y, int width, int height) {
  DoDrawDottedRect(x + translateX_, y + translateY_, width, height);
}

void Graphics::DrawImage(Image *image, int x, int y) {
  if (image)
    DrawImage(image, x, y, 0, 0, image->GetWidth(), image->GetHeight());
}

void Graphics::DrawImage(Image *image, int x, int y, int sourceX, int sourceY, int width, int height) {
  if (image && dc_)
    image->Draw(dc_.Get(), x + translateX_, y + translateY_, sourceX, sourceY, width, height);
}

void Graphics::SetFont(Font *font) {
  if (!font || font == font_.Get())
    return;
  font_ = font;
  font->Select(dc_.Get());
}

void Graphics::DrawString(const GUIString &text, int x, int y) {
  DrawString(text, 0, static_cast<uint16_t>(text.Length()), x, y);
}

void Graphics::DrawString(const GUIString &text, uint16_t start, uint16_t count, int x, int y) {
  if (font_)
    font_->DrawString(dc_.Get(), text, start, count, x + translateX_, y + translateY_);
}

void Graphics::PushClipRect(int x, int y, int width, int height) {
  clips_.emplace_back(x + translateX_, y + translateY_, width, height);
  ApplyClip();
}

void Graphics::PopClipRect() {
  if (!clips_.empty())
    clips_.pop_back();
  ApplyClip();
}

void Graphics::ApplyClip() {
  // An intersection can only narrow the clip, so going back to a wider one after a pop means
  // clearing first. An empty stack leaves the surface unclipped.
  DoClearClip();
  if (clips_.empty())
    return;
  Rect clip = clips_.front();
  for (size_t i = 1; i < clips_.size(); ++i)
    clip.Intersect(clips_[i]);
  DoIntersectClip(clip.x, clip.y, clip.width, clip.height);
}
} // namespace ZANAPI
