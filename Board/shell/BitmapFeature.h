// The small picture of the table in the save and restore dialog: a bitmap of the main
// plane's size, drawn from its top-left corner, and the picture bytes of a new saved game.
#pragma once
#include "voklib/vokfeature.h"

#include <cstdint>
#include <vector>

class Bitmap;
struct SavedGame;

class BitmapFeature : public vokFeature {
public:
  BitmapFeature();
  ~BitmapFeature() override;
  void Hide() override;
  void Show() override;
  void Draw(const RECT &dirty) override;

  // The window's picture at a third of its size, point-sampled; the top-left 212 x 160
  // pixels become the picture of a new saved game.
  void CaptureScreen();
  void LoadPicture(const SavedGame &header); // a saved game's picture, shown
  const uint8_t *GetPictureBytes() const { return picture_.data(); }
  Bitmap *GetBitmap() const { return bitmap_; }

private:
  Bitmap *bitmap_ = nullptr;
  std::vector<uint8_t> picture_;
};
