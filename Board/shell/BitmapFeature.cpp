/*
 * Keeps a reduced screen picture in two forms: a bitmap used for drawing and a byte buffer handed
 * out for saving. CaptureScreen fills both from the window's frame buffer, while LoadPicture fills
 * just the bitmap from a saved game. Draw copies the part of the bitmap that lies in the area to
 * be repainted.
 */
#include "shell/BitmapFeature.h"
#include "platform/Bitmap.h"
#include "platform/FrameBuffer.h"
#include "platform/VWindow.h"
#include "shell/savedgamefile.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"

#include <algorithm>
#include <cstring>

using namespace savedgame;

namespace {
VWindow *MainWindow() {
  vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr;
  return main ? main->GetWindow() : nullptr;
}
} // namespace

BitmapFeature::BitmapFeature() : picture_(kPictureBytes, 0) {
  vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr;
  // Without a main plane the bitmap falls back to 640 x 480.
  bitmap_ = new Bitmap(main ? main->GetWidth() : 640, main ? main->GetHeight() : 480);
  SetSize(kPictureWidth, kPictureHeight);
}

BitmapFeature::~BitmapFeature() { delete bitmap_; }

// Both redraw the picture's place at once.
void BitmapFeature::Hide() {
  vokFeature::Hide();
  Invalidate();
}

void BitmapFeature::Show() {
  vokFeature::Show();
  Invalidate();
}

void BitmapFeature::CaptureScreen() {
  VWindow *window = MainWindow();
  FrameBuffer *frame = window ? window->GetFrameBuffer() : nullptr;
  if (!frame || !bitmap_->GetBits())
    return;
  // A 640 x 480 window shrinks to about 213 x 160. The 1.0 matters: 1 / 3 in integers would be 0.
  frame->CopyToBitmap(bitmap_, 1.0 / 3, 1.0 / 3);
  const int rows = std::min(kPictureHeight, bitmap_->GetHeight());
  // Four bytes a pixel, limited to the shorter of the two rows so that neither buffer is overrun.
  const size_t rowBytes = std::min(kPictureRowBytes, static_cast<size_t>(bitmap_->GetWidth()) * 4);
  // Copied row by row because the bitmap's pitch may differ from the picture's row length.
  for (int y = 0; y < rows; ++y)
    std::memcpy(picture_.data() + y * kPictureRowBytes, bitmap_->GetBits() + y * bitmap_->GetPitch(), rowBytes);
}

void BitmapFeature::LoadPicture(const SavedGame &header) {
  Hide();
  Show();
  // A picture that is too short leaves the bitmap unchanged. picture_ is not touched here, so
  // GetPictureBytes still returns the last capture.
  if (!bitmap_->GetBits() || header.picture.size() < kPictureBytes)
    return;
  const int rows = std::min(kPictureHeight, bitmap_->GetHeight());
  const size_t rowBytes = std::min(kPictureRowBytes, static_cast<size_t>(bitmap_->GetWidth()) * 4);
  for (int y = 0; y < rows; ++y)
    std::memcpy(bitmap_->GetBits() + y * bitmap_->GetPitch(), header.picture.data() + y * kPictureRowBytes, rowBytes);
}

void BitmapFeature::Draw(const RECT &dirty) {
  const RECT part{std::max(left_, dirty.left), std::max(top_, dirty.top), std::min(right_, dirty.right),
                  std::min(bottom_, dirty.bottom)};
  if (part.left >= part.right || part.top >= part.bottom || hidden_ || !plane_ || !bitmap_)
    return;
  VWindow *window = plane_->GetWindow();
  FrameBuffer *frame = window ? window->GetFrameBuffer() : nullptr;
  if (!frame)
    return;
  // The overlap is in plane coordinates; the target adds the plane's position and the source
  // subtracts the feature's. With the feature at left 100, the overlap at 120 and the plane at 30,
  // column 20 of the bitmap goes to 150.
  const RECT dest{part.left + plane_->GetLeft(), part.top + plane_->GetTop(), part.right + plane_->GetLeft(),
                  part.bottom + plane_->GetTop()};
  const RECT source{part.left - left_, part.top - top_, part.right - left_, part.bottom - top_};
  bitmap_->Draw(frame, dest, source);
}
