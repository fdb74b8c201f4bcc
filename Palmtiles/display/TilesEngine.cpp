#include "TilesEngine.h"

#include "GamePalette.h"
#include "TilesPictures.h"
#include "kit_system.h"
#include "win32/time.h"

namespace tiles {
namespace {
using DisplayList = decltype(DrawEngine::displayList);

void CopyToScreen(DrawEngine &engine, const KitRect &changed) {
  WindowDC screen(engine.screenWindow);
  PaletteSelection palette(screen.get());
  CopyRectangleOpaque(engine.buffer, engine.screenWindow, &changed, changed.x, changed.y);
}
} // namespace

int TilesDrawingKey(const Sprite *s) { return s->y - s->x - 256 * s->z; }

void AddTilesSprite(Sprite *sprite) { InsertSprite(sprite, TilesDrawingKey); }

void DrawTilesFrame(DrawEngine &engine, bool draw) {
  engine.drawnCount = 0;
  if (!engine.buffer)
    return;
  KitRect changed{};
  if (draw && engine.fullRedraw) {
    changed = engine.bounds;
    engine.fullRedraw = false;
  }
  engine.previousTick = engine.lastTick;
  engine.lastTick = GetTickCount();
  KitWindow *previousDrawWindow = SetDrawWindow(engine.buffer);
  {
    WindowDC buffer(engine.buffer);
    PaletteSelection palette(buffer.get());
    SortDisplayList(engine, TilesDrawingKey);
    UpdateDirtyBounds(engine);
    if (draw) {
      RepaintDirtySprites(engine, changed, true); // restored savers count as drawn here
      if (!RectEmpty(changed))
        CopyToScreen(engine, changed);
    }
  }
  AnimateSprites(engine);
  SetDrawWindow(previousDrawWindow);
}

int CreateTilesBuffer(DrawEngine &engine, uint16_t backgroundPicture) {
  ReleaseOffscreenBuffer(engine);
  engine.screenWindow = GetDisplayWindow();
  uint16_t error = 0;
  engine.buffer = CreateOffscreenWindow(engine.bounds.width, engine.bounds.height, 0, &error);
  if (!engine.buffer) {
    ReportFatal("Draw", __LINE__, "Not Enough Memory to run application.");
    return 1;
  }
  KitWindow *previous = SetDrawWindow(engine.buffer);
  LoadDibResource(backgroundPicture, 0, 0);
  SetDrawWindow(previous);
  for (Sprite *s = engine.displayList.first; s; s = DisplayList::Next(s))
    s->MarkDirty(); // what they drew went with the old buffer
  engine.fullRedraw = true;
  return 0;
}

void PlayTilesAnimationStep(ImageSprite &s) {
  uint32_t counter = GetDrawEngine().frameCounter;
  if (s.step == 0 || s.frameCount == 0 || counter - s.lastStep < s.framesPerStep)
    return;
  s.lastStep = counter;
  int next = s.frame + s.step;
  auto stop = [&] {
    s.step = 0;
    LeaveAnimationList(&s);
    s.AnimationDone();
  };
  if (s.flags & kSpriteStepOnce) {
    if (next < 0)
      return stop();
    if (next > s.frameCount) {
      s.SetFrame(s.frameCount - 1);
      s.step = -1;
      return;
    }
  } else if ((next < 0 || next >= s.frameCount) && !(s.flags & kSpriteKeepAnimating)) {
    return stop();
  }
  s.SetFrame(next);
}
} // namespace tiles
