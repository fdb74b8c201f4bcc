// The drawing engine: sprites in depth order drawn into one off-screen buffer, only what
// changed repaired, and the changed rectangle copied to the screen once a frame.
#pragma once
#include "handheld/kit/sprite.h"

namespace kit {

class DrawEngine {
public:
  DrawEngine() = default;
  ~DrawEngine() { Clear(); }
  DrawEngine(const DrawEngine &) = delete;
  DrawEngine &operator=(const DrawEngine &) = delete;
  void Clear(); // releases the buffer, empties the lists, restarts the frame count

  KitRect bounds{0, 0, 240, 268};
  IntrusiveList<Sprite, &Sprite::displayLink> displayList;
  IntrusiveList<Sprite, &Sprite::animationLink> animationList;
  IntrusiveList<BackgroundSaver, &BackgroundSaver::restoreLink> restoreList;
  int drawnCount = 0;
  bool fullRedraw = false;
  KitWindow *buffer = nullptr;
  KitWindow *screenWindow = nullptr;
  uint32_t lastTick = 0, previousTick = 0;
  uint32_t frameCounter = 0;
};

DrawEngine &GetDrawEngine(); // the program's one engine

int CreateOffscreenBuffer(DrawEngine &engine, uint16_t backgroundBitmapId); // 0 for none
void ReleaseOffscreenBuffer(DrawEngine &engine);
void DrawFrame(DrawEngine &engine);
bool TapSprites(DrawEngine &engine, int16_t x, int16_t y);
void InvalidateRect(DrawEngine &engine, const KitRect *rect);

void AddSprite(Sprite *sprite);

// The steps of a frame, for a program whose frame differs in its drawing order or in
// when it draws. A drawing key orders the display list ascending.
using DrawingKey = int (*)(const Sprite *);
int StandardDrawingKey(const Sprite *sprite); // y - 256 z
void InsertSprite(Sprite *sprite, DrawingKey key); // AddSprite by the given order
void SortDisplayList(DrawEngine &engine, DrawingKey key);
// Spreads dirt to the sprites over redrawn ones, restores their backgrounds, draws the dirty
// sprites and drops the hidden ones; what changed joins `changed`. Restored savers count
// as drawn when asked.
void RepaintDirtySprites(DrawEngine &engine, KitRect &changed, bool countRestored);
void UpdateDirtyBounds(DrawEngine &engine);
// Every sprite of the animation list animates; then the frame counter grows.
void AnimateSprites(DrawEngine &engine);
void JoinAnimationList(Sprite *sprite);
void LeaveAnimationList(Sprite *sprite);
void PlaceSprite(ImageSprite *sprite, const uint8_t *frameTable, int16_t x, int16_t y, int16_t shown);
void PlaceMovableSprite(MovableSprite *sprite, const uint8_t *frameTable, int16_t x, int16_t y, int16_t z);
void StopGlide(MovableSprite *sprite);
void StartAnimation(ImageSprite *sprite, int8_t step, uint16_t flags, uint8_t framesPerStep);
void StartGlide(MovableSprite *sprite, int16_t x, int16_t y, int16_t z, uint32_t duration, int8_t step);

void DrawBitmapResource(uint16_t id, int16_t x, int16_t y, bool transparent);
void LockBitmap(uint16_t id);
void ReleaseBitmap(uint16_t id);
void GetBitmapBounds(KitRect *rect, uint16_t id);
void PreloadBitmaps(const uint8_t *frameList);
void ReleaseBitmaps(const uint8_t *frameList);
// Styles: 0 white, 1 near-black, 2 white over a dark shadow, 3 near-black over a grey one.
void DrawTextImage(const WCHAR *text, int16_t x, int16_t y, uint8_t style, uint16_t length);
} // namespace kit
