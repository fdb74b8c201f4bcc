/*
 * Shows numbered pictures as sprites, finding the picture again at each call, so no bitmap is kept
 * between frames. Drawing and measuring use the same number and position, so the bounds match what
 * is painted. Choosing a picture puts the sprite in the display list, and DrawTilesFrame does the
 * painting later.
 */
#include "Palmtiles/display/PictureSprite.h"

#include "Palmtiles/display/TilesEngine.h"
#include "Palmtiles/display/TilesPictures.h"

namespace tiles {
namespace {
// A picture that is not found gives width and height 0 but keeps the position.
void PictureBounds(kit::KitRect &bounds, uint16_t picture, int x, int y) {
  if (std::optional<DibPicture> p = FindPicture(picture)) {
    bounds.width = int16_t(p->Width());
    bounds.height = int16_t(p->Height());
  } else {
    bounds.width = bounds.height = 0;
  }
  bounds.x = int16_t(x);
  bounds.y = int16_t(y);
}
} // namespace

void PictureSprite::Draw() {
  if (picture)
    LoadDibResource(picture, x, y);
}

void PictureSprite::UpdateBounds() { PictureBounds(bounds, picture, x, y); }

void PictureSprite::SetPicture(uint16_t number, uint16_t tileSetBase) {
  // With base 2000, number 980 becomes 2980, while 1000 stays 1000.
  picture = number == kTitlePicture ? number : uint16_t(number + tileSetBase);
  flags |= kit::kSpriteVisible | kit::kSpriteDirty;
  flags &= uint16_t(~kit::kSpriteTakenOff);
  // A sprite already in the list is not inserted again; a new z takes effect when the next frame
  // sorts the list.
  if (!kit::GetDrawEngine().displayList.Contains(this))
    AddTilesSprite(this);
  if (redrawPending)
    *redrawPending = true;
}

void PictureSprite::Place(int16_t newX, int16_t newY, int16_t newZ, uint16_t number, uint16_t tileSetBase) {
  // The position is set first because the insertion sorts by x, y and z.
  x = newX, y = newY, z = newZ;
  SetPicture(number, tileSetBase);
}

void FramePictureSprite::Draw() {
  if (!frameTable || frame >= frameCount)
    return;
  int8_t dx, dy;
  FrameOffset(frame, &dx, &dy);
  LoadDibResource(FrameBitmap(frame), int16_t(x + dx), int16_t(y + dy));
}

void FramePictureSprite::UpdateBounds() {
  if (!frameTable || frame >= frameCount)
    return;
  int8_t dx, dy;
  FrameOffset(frame, &dx, &dy);
  PictureBounds(bounds, FrameBitmap(frame), x + dx, y + dy);
}

void FramePictureSprite::Animate() {
  Glide();
  PlayTilesAnimationStep(*this);
}
} // namespace tiles
