/*
 * Repaints a scene of overlapping sprites by touching only what changed. Sprites sit in a list
 * from back to front; those marked dirty have the background under them put back and are drawn
 * again into an off-screen buffer, and the union of the touched areas is then copied to the
 * display window. The animation list runs after that copy, so what it changes shows in the next
 * frame. The functions that take no engine work on the one from GetDrawEngine, and a frame does
 * nothing until CreateOffscreenBuffer has succeeded.
 */
#include "handheld/kit/draw_engine.h"

#include "handheld/kit/kit_resources.h"
#include "handheld/kit/kit_system.h"

#include <algorithm>
#include <cstdlib>

namespace kit {

namespace {
using DisplayList = decltype(DrawEngine::displayList);

bool Dirty(const Sprite *s) { return s->flags & kSpriteDirty; }

// A dirty sprite's old area forces every sprite saved later (so lying above) that meets it to redraw.
void SpreadDirt(DrawEngine &engine) {
  // One forward pass is enough, because a sprite dirtied here comes up later as the lower one. If
  // A is dirty and meets B, and B meets C, then C is redrawn even where it does not touch A.
  for (BackgroundSaver *low = engine.restoreList.first; low; low = engine.restoreList.Next(low)) {
    if (!Dirty(low->sprite))
      continue;
    for (BackgroundSaver *high = engine.restoreList.Next(low); high; high = engine.restoreList.Next(high)) {
      if (Dirty(high->sprite))
        continue;
      // Either the area saved under the upper sprite or its present bounds may meet what is about
      // to be restored.
      if (IntersectRect(&high->rect, &low->rect) || IntersectRect(&high->sprite->bounds, &low->rect))
        high->sprite->MarkDirty();
    }
  }
}

// Goes from the newest saver to the oldest. An upper sprite's saved background can hold pixels of
// a lower sprite, so restoring the lower one first would let the upper one bring those stale
// pixels back.
void RestoreDirtyBackgrounds(DrawEngine &engine, KitRect &dirty, bool countRestored) {
  for (BackgroundSaver *saver = engine.restoreList.last; saver;) {
    BackgroundSaver *previous = engine.restoreList.Previous(saver);
    if (Dirty(saver->sprite)) {
      saver->sprite->RestoreBackground();
      UnionRect(&dirty, &saver->rect);
      engine.restoreList.Remove(saver);
      engine.drawnCount += countRestored ? 1 : 0;
    }
    saver = previous;
  }
}

// Runs in list order, so each background saved here already contains the sprites drawn beneath it.
// A hidden sprite leaves the list here, but the restore pass before this looks only at the dirty
// flag, so hiding one needs that flag too if its picture is to be erased there.
void DrawDirtySprites(DrawEngine &engine, KitRect &dirty) {
  for (Sprite *s = engine.displayList.first; s;) {
    Sprite *next = DisplayList::Next(s);
    if (!(s->flags & kSpriteVisible)) {
      s->Removed();
      engine.displayList.Remove(s);
    } else if (Dirty(s)) {
      // Must come before Draw, or the saved background would contain the sprite itself.
      s->SaveBackground();
      s->Draw();
      s->flags &= uint16_t(~kSpriteDirty);
      UnionRect(&dirty, &s->bounds);
      ++engine.drawnCount;
    }
    s = next;
  }
}
} // namespace

// The smallest key is drawn first, so a greater z lies further back and one step of z outweighs
// 256 pixels of y. With y 200 and z 0 the key is 200; with y 10 and z 1 it is -246, which lies
// beneath. At equal z the sprite lower on the screen is in front.
int StandardDrawingKey(const Sprite *s) { return s->y - 256 * s->z; }

// A bubble sort on the links, cheap when the order has hardly changed since the last frame. Keys
// 5, 3, 4 become 3, 4, 5 in one pass as s moves along, and a second pass finds nothing to move.
void SortDisplayList(DrawEngine &engine, DrawingKey key) {
  DisplayList &list = engine.displayList;
  for (bool moved = true; moved;) {
    moved = false;
    for (Sprite *s = list.first; s && DisplayList::Next(s);) {
      Sprite *next = DisplayList::Next(s);
      // Strictly greater: sprites with equal keys keep their order, and swapping them would keep
      // the outer loop going for ever.
      if (key(s) > key(next)) {
        list.Remove(s);
        list.InsertAfter(next, s);
        moved = true;
      } else {
        s = next;
      }
    }
  }
}

// The order matters. Dirt has to reach the upper sprites before restoring overwrites parts of
// them, and a restore after the drawing would wipe out fresh pictures.
void RepaintDirtySprites(DrawEngine &engine, KitRect &changed, bool countRestored) {
  SpreadDirt(engine);
  RestoreDirtyBackgrounds(engine, changed, countRestored);
  DrawDirtySprites(engine, changed);
}

void UpdateDirtyBounds(DrawEngine &engine) {
  for (Sprite *s = engine.displayList.first; s; s = DisplayList::Next(s))
    if (Dirty(s))
      s->UpdateBounds();
}

void AnimateSprites(DrawEngine &engine) {
  for (Sprite *s = engine.animationList.first; s;) {
    // Taken before Animate, which may remove the sprite from this list.
    Sprite *next = decltype(engine.animationList)::Next(s);
    s->Animate();
    s = next;
  }
  ++engine.frameCounter;
}

// The bounds are kept, so the next buffer gets the same size.
void DrawEngine::Clear() {
  ReleaseOffscreenBuffer(*this);
  displayList.Clear();
  animationList.Clear();
  restoreList.Clear();
  drawnCount = 0;
  fullRedraw = false;
  screenWindow = nullptr;
  lastTick = previousTick = frameCounter = 0;
}

DrawEngine &GetDrawEngine() {
  static DrawEngine engine;
  return engine;
}

int CreateOffscreenBuffer(DrawEngine &engine, uint16_t backgroundBitmapId) {
  ReleaseOffscreenBuffer(engine); // a second open must not leak the first buffer
  engine.screenWindow = GetDisplayWindow();
  uint16_t error = 0;
  engine.buffer = CreateOffscreenWindow(engine.bounds.width, engine.bounds.height, 0, &error);
  if (!engine.buffer) {
    ReportFatal("Draw", __LINE__, "Failed off-screen buffer allocation");
    // Zero means success to the caller, so a failure without an error code is returned as 1.
    return error ? error : 1;
  }
  if (backgroundBitmapId) {
    KitWindow *previous = SetDrawWindow(engine.buffer);
    DrawBitmapResource(backgroundBitmapId, 0, 0, false);
    SetDrawWindow(previous);
  } else {
    // Without a background bitmap, the buffer starts as a copy of what the screen shows now.
    CopyRectangleOpaque(engine.screenWindow, engine.buffer, &engine.bounds, 0, 0);
  }
  // Makes the next frame copy the whole bounds to the screen; it does not mark sprites dirty.
  engine.fullRedraw = true;
  return 0;
}

void ReleaseOffscreenBuffer(DrawEngine &engine) {
  // Drawing must not stay directed at a window that is about to be deleted.
  if (GetDrawWindow() == engine.buffer && engine.buffer)
    SetDrawWindow(GetDisplayWindow());
  DeleteWindow(engine.buffer);
  engine.buffer = nullptr;
  // What the savers hold belongs to the buffer that is gone.
  engine.restoreList.Clear();
}

void DrawFrame(DrawEngine &engine) {
  engine.drawnCount = 0;
  if (!engine.buffer)
    return;
  KitRect dirty{};
  if (engine.fullRedraw) {
    dirty = engine.bounds;
    engine.fullRedraw = false;
  }
  engine.previousTick = engine.lastTick;
  engine.lastTick = GetTicks();
  KitWindow *previousDrawWindow = SetDrawWindow(engine.buffer);
  SortDisplayList(engine, StandardDrawingKey);
  UpdateDirtyBounds(engine);
  RepaintDirtySprites(engine, dirty, false);
  if (!RectEmpty(dirty))
    CopyRectangleOpaque(engine.buffer, engine.screenWindow, &dirty, dirty.x, dirty.y);
  AnimateSprites(engine);
  SetDrawWindow(previousDrawWindow);
}

// Searches from the front sprite backwards, so the topmost one is asked first; a sprite whose Tap
// returns false lets the tap through to those beneath.
bool TapSprites(DrawEngine &engine, int16_t x, int16_t y) {
  if (!engine.buffer)
    return false;
  for (Sprite *s = engine.displayList.last; s; s = DisplayList::Previous(s)) {
    const KitRect &b = s->bounds;
    // The unsigned casts test both edges at once. With b.x 10 and width 20, x 10 gives 0 and is
    // inside, x 30 gives 20 and is outside, and x 9 wraps to 65535 and is outside.
    if (uint16_t(x - b.x) < uint16_t(b.width) && uint16_t(y - b.y) < uint16_t(b.height) && s->Tap(x, y))
      return true;
  }
  return false;
}

void InvalidateRect(DrawEngine &engine, const KitRect *rect) {
  for (Sprite *s = engine.displayList.first; s; s = DisplayList::Next(s))
    if ((s->flags & kSpriteVisible) && IntersectRect(&s->bounds, rect))
      s->MarkDirty();
}

void AddSprite(Sprite *sprite) { InsertSprite(sprite, StandardDrawingKey); }

// Removing first lets a listed sprite be moved to the place its key now asks for. The walk passes
// equal keys, so a newcomer goes beneath them: adding key 20 to 10, 20, 20 puts it right after the
// 10.
void InsertSprite(Sprite *sprite, DrawingKey key) {
  DisplayList &list = GetDrawEngine().displayList;
  list.Remove(sprite);
  Sprite *after = list.last;
  while (after && key(after) >= key(sprite))
    after = DisplayList::Previous(after);
  list.InsertAfter(after, sprite);
}

void JoinAnimationList(Sprite *sprite) {
  auto &list = GetDrawEngine().animationList;
  // A sprite that is already animating keeps its turn, so StartGlide can join and then call
  // StartAnimation, which joins again.
  if (!list.Contains(sprite))
    list.Append(sprite);
}

void LeaveAnimationList(Sprite *sprite) { GetDrawEngine().animationList.Remove(sprite); }

void PlaceSprite(ImageSprite *sprite, const uint8_t *frameTable, int16_t x, int16_t y, int16_t shown) {
  sprite->x = x, sprite->y = y;
  sprite->z = shown ? 32767 : 0;
  sprite->frameTable = frameTable;
  int count = 0;
  // Counts the four-byte entries after a two-byte header until one starts with a zero 16-bit id;
  // ids 1000, 1001, 0 give 2. The limit of 255 keeps the count within frameCount. A null or empty
  // table gives 0, and the sprite is then not added to the display list.
  while (frameTable && (frameTable[2 + count * 4] | frameTable[3 + count * 4]) != 0 && count < 255)
    ++count;
  sprite->frameCount = uint8_t(count);
  sprite->frame = 0;
  sprite->step = 0;
  sprite->framesPerStep = frameTable ? frameTable[0] : 0;
  if (count > 0) {
    sprite->flags |= kSpriteVisible | kSpriteDirty;
    AddSprite(sprite);
  }
}

void PlaceMovableSprite(MovableSprite *sprite, const uint8_t *frameTable, int16_t x, int16_t y, int16_t z) {
  PlaceSprite(sprite, frameTable, x, y, z);
  sprite->startX = sprite->endX = x;
  sprite->startY = sprite->endY = y;
  sprite->startZ = sprite->endZ = z;
  sprite->flags &= uint16_t(~kSpriteGliding);
  sprite->startFrame = sprite->endFrame = 0;
}

// Halts the sprite at the x and y it has reached, but gives it the depth it was heading for. A
// sprite that is not gliding is left alone, so its other animation goes on.
void StopGlide(MovableSprite *sprite) {
  if (!(sprite->flags & kSpriteGliding))
    return;
  sprite->z = sprite->endZ;
  sprite->startX = sprite->endX = sprite->x;
  sprite->startY = sprite->endY = sprite->y;
  sprite->startZ = sprite->z;
  sprite->flags &= uint16_t(~kSpriteGliding);
  LeaveAnimationList(sprite);
  sprite->SetFrame(0);
}

void StartAnimation(ImageSprite *sprite, int8_t step, uint16_t flags, uint8_t framesPerStep) {
  sprite->step = step;
  // Zero keeps the pace set earlier, such as the one PlaceSprite takes from the frame table.
  if (framesPerStep)
    sprite->framesPerStep = framesPerStep;
  sprite->flags |= flags;
  sprite->lastStep = GetDrawEngine().frameCounter;
  JoinAnimationList(sprite);
}

void StartGlide(MovableSprite *sprite, int16_t x, int16_t y, int16_t z, uint32_t duration, int8_t step) {
  sprite->flags |= kSpriteGliding;
  sprite->endX = x, sprite->endY = y, sprite->endZ = z;
  // The duration counts frames. Zero picks about two pixels a frame along the longer axis: from
  // (10, 20) to (110, 60) the distances are 100 and 40, so the glide takes 50 frames.
  if (duration == 0)
    duration = uint32_t(std::max(std::abs(x - sprite->x), std::abs(y - sprite->y)) / 2);
  sprite->startFrame = GetDrawEngine().frameCounter;
  sprite->endFrame = sprite->startFrame + duration;
  JoinAnimationList(sprite);
  sprite->SetFrame(0);
  StartAnimation(sprite, step, kSpriteKeepAnimating, 0);
}
} // namespace kit
