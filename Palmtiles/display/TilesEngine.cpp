/*
 * Runs the sprite display over an offscreen buffer: each frame sorts the sprites, updates their
 * bounds, repaints the dirty ones into the buffer, copies the changed rectangle to the screen and
 * then animates. CreateTilesBuffer must succeed first, since without a buffer a frame returns at
 * once. The kit's draw window is shared state, so it is switched to the buffer for the work and
 * put back afterwards.
 */
#include "Palmtiles/display/TilesEngine.h"

#include "Palmtiles/display/GamePalette.h"
#include "Palmtiles/display/TilesPictures.h"
#include "handheld/kit/kit_system.h"
#include "win32/time.h"

namespace tiles {
namespace {
using DisplayList = decltype(kit::DrawEngine::displayList);

void CopyToScreen(kit::DrawEngine &engine, const kit::KitRect &changed) {
  kit::WindowDC screen(engine.screenWindow);
  PaletteSelection palette(screen.get());
  kit::CopyRectangleOpaque(engine.buffer, engine.screenWindow, &changed, changed.x, changed.y);
}
} // namespace

// At x 30, y 40, z 2 the key is 40 - 30 - 512 = -502. One step of z outweighs a difference in y -
// x of up to 255.
int TilesDrawingKey(const kit::Sprite *s) { return s->y - s->x - 256 * s->z; }

void AddTilesSprite(kit::Sprite *sprite) { kit::InsertSprite(sprite, TilesDrawingKey); }

void DrawTilesFrame(kit::DrawEngine &engine, bool draw) {
  engine.drawnCount = 0;
  if (!engine.buffer)
    return;
  kit::KitRect changed{};
  // When nothing is drawn the flag stays set, so the next drawing frame still covers the whole
  // bounds.
  if (draw && engine.fullRedraw) {
    changed = engine.bounds;
    engine.fullRedraw = false;
  }
  engine.previousTick = engine.lastTick;
  engine.lastTick = GetTickCount();
  kit::KitWindow *previousDrawWindow = kit::SetDrawWindow(engine.buffer);
  {
    // The palette is declared after the context, so it is put back before the context is released.
    kit::WindowDC buffer(engine.buffer);
    PaletteSelection palette(buffer.get());
    kit::SortDisplayList(engine, TilesDrawingKey);
    kit::UpdateDirtyBounds(engine);
    if (draw) {
      kit::RepaintDirtySprites(engine, changed, true); // restored savers count as drawn here
      if (!kit::RectEmpty(changed))
        CopyToScreen(engine, changed);
    }
  }
  // Animation follows the drawing, so a picture changed here appears in the next frame that draws.
  kit::AnimateSprites(engine);
  kit::SetDrawWindow(previousDrawWindow);
}

int CreateTilesBuffer(kit::DrawEngine &engine, uint16_t backgroundPicture) {
  kit::ReleaseOffscreenBuffer(engine);
  engine.screenWindow = kit::GetDisplayWindow();
  uint16_t error = 0;
  engine.buffer = kit::CreateOffscreenWindow(engine.bounds.width, engine.bounds.height, 0, &error);
  if (!engine.buffer) {
    kit::ReportFatal("Draw", __LINE__, "Not Enough Memory to run application.");
    return 1;
  }
  kit::KitWindow *previous = kit::SetDrawWindow(engine.buffer);
  LoadDibResource(backgroundPicture, 0, 0);
  kit::SetDrawWindow(previous);
  for (kit::Sprite *s = engine.displayList.first; s; s = DisplayList::Next(s))
    s->MarkDirty(); // what they drew went with the old buffer
  engine.fullRedraw = true;
  return 0;
}

void PlayTilesAnimationStep(kit::ImageSprite &s) {
  uint32_t counter = kit::GetDrawEngine().frameCounter;
  if (s.step == 0 || s.frameCount == 0 || counter - s.lastStep < s.framesPerStep)
    return;
  s.lastStep = counter;
  int next = s.frame + s.step;
  // AnimationDone comes last, so a step that it sets is not overwritten by the 0.
  auto stop = [&] {
    s.step = 0;
    kit::LeaveAnimationList(&s);
    s.AnimationDone();
  };
  // A step-once run goes up through the frames and back down: past the end the step turns to -1,
  // and the run stops when the next frame would be below 0.
  if (s.flags & kit::kSpriteStepOnce) {
    if (next < 0)
      return stop();
    if (next > s.frameCount) {
      s.SetFrame(s.frameCount - 1);
      s.step = -1;
      return;
    }
  } else if ((next < 0 || next >= s.frameCount) && !(s.flags & kit::kSpriteKeepAnimating)) {
    return stop();
  }
  s.SetFrame(next);
}
} // namespace tiles
