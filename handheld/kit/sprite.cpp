/*
 * Implements the sprites' movement, frame stepping and drawing, and the saving of what lies
 * beneath them. State changes mostly set flags such as kSpriteDirty, while Draw and the background
 * saver do the copying. A movable sprite's saver copies an area of the engine's buffer into its
 * own and puts it back later, so the save has to come before the sprite is drawn over that area.
 * Glides and frame steps are both timed by the engine's frameCounter. Membership in the engine's
 * lists is kept in links inside the sprites, which is why destructors unlink first.
 */
#include "handheld/kit/sprite.h"

#include "handheld/kit/draw_engine.h"
#include "handheld/kit/kit_resources.h"
#include "handheld/kit/kit_system.h"

#include "common/LittleEndian.h"

#include <cstdlib>

namespace kit {

namespace {
// The owner pointer has lost its type, so List must be the type of the list that set this link;
// the cast cannot check it. An item in no list has a null owner and is left alone.
template <class List, class T> void LeaveOwnList(T *item, ListLink<T> &link) {
  if (link.owner)
    static_cast<List *>(const_cast<void *>(link.owner))->Remove(item);
}
using DisplayList = decltype(DrawEngine::displayList);
using AnimationList = decltype(DrawEngine::animationList);
using RestoreList = decltype(DrawEngine::restoreList);
} // namespace

Sprite::~Sprite() {
  LeaveOwnList<DisplayList>(this, displayLink);
  LeaveOwnList<AnimationList>(this, animationLink);
}

void Sprite::MarkDirty() { flags |= kSpriteDirty; }

void Sprite::Hide() {
  // kSpriteTakenOff stays set until Removed() clears it.
  flags = uint16_t((flags & ~kSpriteVisible) | kSpriteDirty | kSpriteTakenOff);
  LeaveAnimationList(this);
}

void Sprite::Removed() { flags &= uint16_t(~kSpriteTakenOff); }

void Sprite::MoveTo(int16_t newX, int16_t newY, int16_t newZ) {
  x = newX, y = newY;
  if (newZ != 0)
    z = newZ;
  MarkDirty();
}

uint16_t ImageSprite::FrameBitmap(int f) const {
  // Skips the two header bytes, then four bytes per frame: the entry of frame 3 starts at 2 + 3 *
  // 4 = 14.
  const uint8_t *entry = frameTable + 2 + f * 4;
  return GetLE16(entry);
}

void ImageSprite::FrameOffset(int f, int8_t *dx, int8_t *dy) const {
  const uint8_t *entry = frameTable + 2 + f * 4;
  *dx = int8_t(entry[2]);
  *dy = int8_t(entry[3]);
}

void ImageSprite::Draw() {
  if (!frameTable || frame >= frameCount)
    return;
  int8_t dx, dy;
  FrameOffset(frame, &dx, &dy);
  DrawBitmapResource(FrameBitmap(frame), int16_t(x + dx), int16_t(y + dy), transparent != 0);
}

void ImageSprite::UpdateBounds() {
  if (!frameTable || frame >= frameCount)
    return;
  int8_t dx, dy;
  FrameOffset(frame, &dx, &dy);
  GetBitmapBounds(&bounds, FrameBitmap(frame));
  // The position filled in by GetBitmapBounds is replaced by the sprite's own, shifted by the
  // frame's offset; the size stays.
  bounds.x = int16_t(x + dx);
  bounds.y = int16_t(y + dy);
}

void ImageSprite::SetFrame(int i) {
  // Without frames the remainder below would divide by zero.
  if (frameCount == 0)
    return;
  frame = uint8_t(i >= 0 ? i % frameCount : frameCount - (std::abs(i) % frameCount) - 1);
  MarkDirty();
}

void ImageSprite::PlayAnimationStep() {
  uint32_t counter = GetDrawEngine().frameCounter;
  // The unsigned difference gives the frames passed since the last step. With framesPerStep 3 and
  // a step at 10, the next comes at 13 at the earliest.
  if (step == 0 || frameCount == 0 || counter - lastStep < framesPerStep)
    return;
  lastStep = counter;
  if (flags & kSpriteStepOnce) {
    uint8_t next = uint8_t(frame + step);
    if (next > frameCount) {
      SetFrame(frameCount - 1);
      step = -1;
    } else {
      SetFrame(next);
    }
    return;
  }
  int next = (frame + step) % frameCount;
  if (next == 0 && !(flags & kSpriteKeepAnimating)) {
    SetFrame(0); // the cycle ends showing its first frame again
    // The sprite is already still and off the animation list when AnimationDone runs, so an
    // override can start a new animation without it being undone here.
    step = 0;
    LeaveAnimationList(this);
    AnimationDone();
    return;
  }
  SetFrame(next);
}

BackgroundSaver::~BackgroundSaver() {
  LeaveOwnList<RestoreList>(this, restoreLink);
  FreeBuffer();
}

void BackgroundSaver::FreeBuffer() {
  DeleteWindow(buffer);
  buffer = nullptr;
}

void BackgroundSaver::New() {
  DrawEngine &engine = GetDrawEngine();
  const KitRect &area = sprite->bounds;
  // A buffer is reused while it covers the area both ways: one of 40 by 20 serves 25 by 20, but is
  // replaced for 30 by 25.
  if (buffer && (buffer->bounds.width < area.width || buffer->bounds.height < area.height))
    FreeBuffer();
  rect = area;
  if (!buffer) {
    uint16_t error = 0;
    buffer = CreateOffscreenWindow(area.width, area.height, 0, &error);
    if (!buffer) {
      ReportFatal("Draw", __LINE__, "MotionNew: failed buffer allocation");
      return; // nothing saved, so nothing is restored
    }
  }
  CopyRectangleOpaque(engine.buffer, buffer, &rect, 0, 0);
  // Remove does nothing for a saver outside the list, so this pair either adds it or moves it to
  // the end, and never links it twice.
  engine.restoreList.Remove(this);
  engine.restoreList.Append(this);
}

void BackgroundSaver::RestoreBackground() {
  DrawEngine &engine = GetDrawEngine();
  if (!engine.restoreList.Contains(this) || !buffer)
    return;
  // Uses the size and place recorded at saving time: the sprite's bounds may have changed since,
  // and the buffer may be larger than the saved area.
  KitRect saved{0, 0, rect.width, rect.height};
  CopyRectangleOpaque(buffer, engine.buffer, &saved, rect.x, rect.y);
}

void MovableSprite::Animate() {
  Glide();
  PlayAnimationStep();
}

void MovableSprite::Removed() {
  ImageSprite::Removed();
  saver.FreeBuffer();
}

void MovableSprite::SetPosition(int16_t newX, int16_t newY, int16_t newZ) {
  // A direct placement cancels a glide under way; start and end both become the new place, so no
  // old target is left behind.
  LeaveAnimationList(this);
  flags &= uint16_t(~kSpriteGliding);
  x = newX, y = newY;
  if (newZ != 0)
    z = newZ;
  startX = endX = x, startY = endY = y, startZ = endZ = z;
  MarkDirty();
}

void MovableSprite::Glide() {
  if (!(flags & kSpriteGliding))
    return;
  uint32_t counter = GetDrawEngine().frameCounter;
  if (counter < endFrame) {
    // Going from x 10 to 50 over frames 100 to 120, frame 105 gives t = 0.25 and x = 20. Depth
    // does not change on the way; endZ is applied on arrival.
    float t = float(counter - startFrame) / float(endFrame - startFrame);
    x = int16_t(startX + (endX - startX) * t);
    y = int16_t(startY + (endY - startY) * t);
    MarkDirty();
    return;
  }
  // Lands exactly on the target whatever the rounding before. MoveTo leads to SetPosition here,
  // which also clears kSpriteGliding, so AnimationDone is called once per glide.
  MoveTo(endX, endY, endZ);
  AnimationDone();
}

TextSprite::TextSprite(const WCHAR *text, uint8_t style, uint8_t align, KitRect box)
    : text(text), style(style), align(align) {
  bounds = box;
  x = box.x, y = box.y;
}

void TextSprite::Draw() {
  if (!text)
    return;
  int width = GetCharsWidth(text, 0);
  int lineHeight = GetLineHeight();
  if (style == 2 || style == 3)
    ++width, ++lineHeight;
  // With a box at x 10 of width 100 and a text 41 wide, centring gives 60 - 20 = 40 and right
  // alignment 110 - 41 = 69.
  int left = align == kAlignCentre ? (2 * bounds.x + bounds.width) / 2 - width / 2
             : align == kAlignRight ? bounds.x + bounds.width - width
                                    : bounds.x;
  SaveClip();
  DrawTextImage(text, int16_t(left), bounds.y, style, 0);
  RestoreClip();
}

void ShowTextSprite(TextSprite *sprite, const WCHAR *text) {
  // A null text keeps the present one. Only the pointer is stored, so the characters must outlive
  // their use by the sprite.
  if (text)
    sprite->text = text;
  sprite->flags |= kSpriteVisible | kSpriteDirty;
  // InsertAfter does not check for membership, and linking an element twice would break the list.
  if (!GetDrawEngine().displayList.Contains(sprite))
    AddSprite(sprite);
}
} // namespace kit
