#include "TilesEngine.h"

#include "GamePalette.h"
#include "TilesPictures.h"
#include "kit_system.h"
#include "win32/time.h"

namespace tiles {
namespace {
using DisplayList = decltype(DrawEngine::displayList);
using RestoreList = decltype(DrawEngine::restoreList);

bool Dirty(const Sprite *s) { return s->flags & kSpriteDirty; }

void SortByDrawingKey(DisplayList &list) {
  for (bool moved = true; moved;) {
    moved = false;
    for (Sprite *s = list.first; s && DisplayList::Next(s);) {
      Sprite *next = DisplayList::Next(s);
      if (TilesDrawingKey(s) > TilesDrawingKey(next)) {
        list.Remove(s);
        list.InsertAfter(next, s);
        moved = true;
      } else {
        s = next;
      }
    }
  }
}

// A redrawn sprite's old place makes every later-saved sprite over it redraw as well.
void MarkOverlapping(RestoreList &savers) {
  for (BackgroundSaver *low = savers.first; low; low = RestoreList::Next(low)) {
    if (!Dirty(low->sprite))
      continue;
    for (BackgroundSaver *high = RestoreList::Next(low); high; high = RestoreList::Next(high))
      if (!Dirty(high->sprite) &&
          (IntersectRect(&high->rect, &low->rect) || IntersectRect(&high->sprite->bounds, &low->rect)))
        high->sprite->MarkDirty();
  }
}

void Repaint(DrawEngine &engine, KitRect &changed) {
  MarkOverlapping(engine.restoreList);
  for (BackgroundSaver *saver = engine.restoreList.last; saver;) {
    BackgroundSaver *previous = RestoreList::Previous(saver);
    if (Dirty(saver->sprite)) {
      saver->sprite->RestoreBackground();
      UnionRect(&changed, &saver->rect);
      engine.restoreList.Remove(saver);
      ++engine.drawnCount;
    }
    saver = previous;
  }
  for (Sprite *s = engine.displayList.first; s;) {
    Sprite *next = DisplayList::Next(s);
    if (!(s->flags & kSpriteVisible)) {
      s->Removed();
      engine.displayList.Remove(s);
    } else if (Dirty(s)) {
      s->SaveBackground();
      s->Draw();
      s->flags &= uint16_t(~kSpriteDirty);
      UnionRect(&changed, &s->bounds);
      ++engine.drawnCount;
    }
    s = next;
  }
}

void CopyToScreen(DrawEngine &engine, const KitRect &changed) {
  WindowDC screen(engine.screenWindow);
  PaletteSelection palette(screen.get());
  CopyRectangleOpaque(engine.buffer, engine.screenWindow, &changed, changed.x, changed.y);
}
} // namespace

int TilesDrawingKey(const Sprite *s) { return s->y - s->x - 256 * s->z; }

void AddTilesSprite(Sprite *sprite) {
  DisplayList &list = GetDrawEngine().displayList;
  list.Remove(sprite);
  Sprite *after = list.last;
  while (after && TilesDrawingKey(after) >= TilesDrawingKey(sprite))
    after = DisplayList::Previous(after);
  list.InsertAfter(after, sprite);
}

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
    SortByDrawingKey(engine.displayList);
    for (Sprite *s = engine.displayList.first; s; s = DisplayList::Next(s))
      if (Dirty(s))
        s->UpdateBounds();
    if (draw) {
      Repaint(engine, changed);
      if (!RectEmpty(changed))
        CopyToScreen(engine, changed);
    }
  }
  for (Sprite *s = engine.animationList.first; s;) {
    Sprite *next = decltype(engine.animationList)::Next(s);
    s->Animate();
    s = next;
  }
  ++engine.frameCounter;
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
