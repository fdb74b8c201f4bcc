// Sprites of the drawing engine: the base, frame-animated images, movable images that
// save the background under them and can glide, and text.
#pragma once
#include "handheld/kit/kit_rect.h"
#include "handheld/kit/sprite_list.h"

#include <cstdint>

namespace kit {

enum : uint16_t {
  kSpriteVisible = 0x1,
  kSpriteDirty = 0x2,
  kSpriteTakenOff = 0x8,
  kSpriteGliding = 0x800,
  kSpriteKeepAnimating = 0x1000, // a cycle goes on past frame 0
  kSpriteStepOnce = 0x2000,      // steps through the frames once
};

class Sprite {
public:
  Sprite() = default;
  Sprite(const Sprite &) = delete;
  Sprite &operator=(const Sprite &) = delete;
  virtual ~Sprite(); // leaves the engine's lists
  virtual void MarkDirty();
  virtual void Hide();
  virtual void SaveBackground() {}
  virtual void RestoreBackground() {}
  virtual void Draw() {}
  virtual bool Tap(int16_t, int16_t) { return false; }
  virtual void Animate() {}
  virtual void Removed();
  virtual void UpdateBounds() {}
  virtual void AnimationDone() {}
  virtual void MoveTo(int16_t x, int16_t y, int16_t z); // z 0 keeps the depth
  virtual void SetFrame(int) {}

  KitRect bounds;
  int16_t x = 0, y = 0, z = 0; // greater z is farther back
  ListLink<Sprite> displayLink, animationLink;
  uint16_t flags = 0;
};

// Frame table: byte 0 frames per step, byte 1 zero, then {u16 bitmap id (little-endian),
// i8 dx, i8 dy} per frame, ended by an id of 0.
class ImageSprite : public Sprite {
public:
  void Draw() override;
  void Animate() override { PlayAnimationStep(); }
  void UpdateBounds() override;
  void SetFrame(int i) override;
  void PlayAnimationStep();
  uint16_t FrameBitmap(int frame) const;

  const uint8_t *frameTable = nullptr;
  uint8_t frame = 0, frameCount = 0;
  int8_t step = 0; // 0: still
  uint8_t framesPerStep = 0;
  uint32_t lastStep = 0;
  uint8_t transparent = 0; // set: drawn keyed on the frame's top-left pixel

protected:
  void FrameOffset(int frame, int8_t *dx, int8_t *dy) const;
};

class MovableSprite;
struct KitWindow;

// What lies under a movable sprite, taken when it is drawn.
class BackgroundSaver {
public:
  explicit BackgroundSaver(MovableSprite *sprite) : sprite(sprite) {}
  ~BackgroundSaver();
  BackgroundSaver(const BackgroundSaver &) = delete;
  BackgroundSaver &operator=(const BackgroundSaver &) = delete;
  void New();               // saves the area under the sprite and joins the restore list
  void RestoreBackground(); // puts it back when in the restore list
  void FreeBuffer();

  KitRect rect;
  ListLink<BackgroundSaver> restoreLink;
  KitWindow *buffer = nullptr;
  MovableSprite *sprite;
};

class MovableSprite : public ImageSprite {
public:
  MovableSprite() { z = 32000; }
  void SaveBackground() override { saver.New(); }
  void RestoreBackground() override { saver.RestoreBackground(); }
  void Animate() override;
  void Removed() override;
  void MoveTo(int16_t x, int16_t y, int16_t z) override { SetPosition(x, y, z); }
  void SetPosition(int16_t x, int16_t y, int16_t z);
  void Glide();

  BackgroundSaver saver{this};
  int16_t startX = 0, startY = 0, startZ = 0, endX = 0, endY = 0, endZ = 0;
  uint32_t startFrame = 0, endFrame = 0;
};

enum TextAlign : uint8_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

// Drawn in a DrawTextImage style in the contexts' default font: the kit selects none.
class TextSprite : public MovableSprite {
public:
  TextSprite(const WCHAR *text, uint8_t style, uint8_t align, KitRect box);
  void Draw() override;
  void UpdateBounds() override {}

  const WCHAR *text; // the caller's
  uint8_t style, align;
};
// Shows a text sprite with the given text (or a new one): visible, dirty, in the display list.
void ShowTextSprite(TextSprite *sprite, const WCHAR *text);
} // namespace kit
