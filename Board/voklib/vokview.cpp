/*
 * Keeps a sprite, a loop and a cel in step with the feature's rect. While the view is unattached,
 * the setters store their values without loading anything; Attach then runs LoadView, which
 * fetches the sprite and clamps loop and cel to it. From then on a change of origin, cel or scale
 * goes through SetPosition, which refits the rect to the current cel. Draw and the opacity
 * searches at the end read the same loop and cel.
 */
#include "voklib/vokview.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/cliprect.h"
#include "platform/resman.h"
#include "platform/restype.h"
#include "platform/sysfuncs.h"
#include "platform/tsprite.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"

#include <algorithm>
#include <cstring>

namespace {
int Clamp(int value, int last) { return std::max(0, std::min(value, last)); }
} // namespace

vokView::vokView() : resources_(gApplication ? gApplication->GetResourceManager() : nullptr) {}

vokView::~vokView() {
  if (IsAttached() && IsShown())
    Invalidate();
  if (sprite_ && resources_)
    resources_->ReleaseResource(sprite_);
  sprite_ = nullptr;
}

void vokView::Init(int view, int x, int y, int priority, int id) {
  SetView(view);
  vokFeature::Init(x, y, priority, id);
}

void vokView::InitByName(const char *name, int x, int y, int priority, int id) {
  SetViewName(name);
  vokFeature::Init(x, y, priority, id);
}

void vokView::SetView(int view) {
  // LoadView prefers a name to a number, so a leftover name would win over the new view.
  viewName_[0] = 0;
  if (view == view_)
    return;
  view_ = view;
  if (!IsAttached())
    return;
  Invalidate();
  VOK_ASSERT_AS(view >= 0, "newView >= 0");
  LoadView();
  if (IsShown())
    Invalidate();
}

void vokView::SetViewName(const char *name) {
  // With the number at 0, an empty name leaves LoadView nothing to fetch.
  view_ = 0;
  const char *text = name ? name : "";
  const bool differs = std::strcmp(text, viewName_) != 0;
  std::snprintf(viewName_, sizeof viewName_, "%s", text);
  if (!differs || !IsAttached())
    return;
  Invalidate();
  LoadView();
  if (IsShown())
    Invalidate();
}

void vokView::Attach() {
  vokFeature::Attach();
  LoadView();
}

// A sprite that was not found (no loops) counts as none, so the view keeps its last
// loop and cel and falls back to its rect.
void vokView::LoadView() {
  if (sprite_ && resources_)
    resources_->ReleaseResource(sprite_);
  sprite_ = nullptr;
  if (view_ == 0 && viewName_[0] == 0)
    return;
  Resource *found = nullptr;
  if (resources_ && viewName_[0])
    found = resources_->GetResourceByName(kResTEX, viewName_);
  else if (resources_ && view_ > 0)
    found = resources_->GetResource(kResTEX, static_cast<uint32_t>(view_));
  // The cast gives null for a resource of another type; found still points to it, so it can be
  // released below.
  sprite_ = dynamic_cast<TSprite *>(found);
  if (sprite_ && sprite_->GetNumLoops() == 0) {
    resources_->ReleaseResource(sprite_);
    sprite_ = nullptr;
  } else if (found && !sprite_) {
    resources_->ReleaseResource(found);
  }
  if (sprite_) {
    lastLoop_ = sprite_->GetNumLoops() - 1;
    lastCel_ = sprite_->GetNumCels(0) - 1;
  }
  // Has to come before SetPosition, which asks the sprite for the offsets and size of this very
  // loop and cel. With lastCel_ 4, a stored cel 9 becomes 4.
  cel_ = Clamp(cel_, lastCel_);
  loop_ = Clamp(loop_, lastLoop_);
  Invalidate();
  SetPosition(x_, y_);
  Invalidate();
}

// The cel is kept inside the new loop and the rect fitted to the new loop's cel.
void vokView::SetLoop(int loop) {
  if (loop == loop_)
    return;
  if (IsAttached()) {
    // A request past the end may turn out to be the current loop: with lastLoop_ 2 and loop 2
    // showing, asking for 7 changes nothing.
    loop = Clamp(loop, lastLoop_);
    if (loop == loop_)
      return;
    Invalidate();
  }
  loop_ = loop;
  if (sprite_)
    lastCel_ = sprite_->GetNumCels(loop_) - 1;
  if (IsAttached() && Clamp(cel_, lastCel_) != cel_)
    SetCel(Clamp(cel_, lastCel_));
  else if (IsAttached())
    SetPosition(x_, y_);
}

void vokView::SetCel(int cel) {
  if (cel == cel_)
    return;
  if (!IsAttached()) {
    // Stored unclamped; LoadView clamps it once the sprite is there.
    cel_ = cel;
    return;
  }
  cel = Clamp(cel, lastCel_);
  if (cel != cel_) {
    cel_ = cel;
    SetPosition(x_, y_);
  }
}

int vokView::GetCelXOffset() const { return sprite_ ? sprite_->GetXOffset(loop_, cel_) : 0; }
int vokView::GetCelYOffset() const { return sprite_ ? sprite_->GetYOffset(loop_, cel_) : 0; }

// The origin is kept apart from the rect's corner: origin (100, 50) with offsets (-4, 3) at scale
// 2 puts the corner at (92, 56). Without a sprite the corner is the origin and the size stays as
// it was. The old and the new area are both invalidated, so no trace of the cel remains where it
// was.
void vokView::SetPosition(int x, int y) {
  const bool drawn = IsAttached() && IsShown();
  if (drawn)
    Invalidate();
  x_ = x;
  y_ = y;
  if (sprite_) {
    vokFeature::SetPosition(x + GetCelXOffset() * scale_, y + GetCelYOffset() * scale_);
    SetSize(sprite_->GetWidth(loop_, cel_), sprite_->GetHeight(loop_, cel_));
  } else {
    vokFeature::SetPosition(x, y);
  }
  if (drawn)
    Invalidate();
}

void vokView::Show() {
  if (!IsHidden())
    return;
  vokFeature::Show();
  if (IsAttached())
    Invalidate();
}

void vokView::Hide() {
  if (IsHidden())
    return;
  vokFeature::Hide();
  if (IsAttached())
    Invalidate();
}

void vokView::SetScale(int scale) {
  vokFeature::SetScale(scale);
  SetPosition(x_, y_);
}

void vokView::SetAlpha(uint8_t alpha) {
  if (alpha == alpha_)
    return;
  alpha_ = alpha;
  if (IsAttached() && IsShown())
    Invalidate();
}

void vokView::GetPalette(uint8_t *rgb768) const {
  if (const uint8_t *palette = sprite_ ? sprite_->GetPaletteRGB() : nullptr)
    std::memcpy(rgb768, palette, 768);
}

bool vokView::Contains(int x, int y) const {
  if (!vokFeature::Contains(x, y))
    return false;
  if (sprite_ && pixelHitTest_)
    return sprite_->HitTest(loop_, cel_, x - left_, y - top_, hitThreshold_);
  return true;
}

bool vokView::OnMe(const vokEvent *event) const { return Contains(event->x, event->y); }

// The whole cel is handed over with the dirty rect as the clip, so a scaled view cut by
// a dirty rect inside one of its pixels still draws every pixel in its place.
void vokView::Draw(const RECT &dirty) {
  if (!sprite_ || !plane_ || IsHidden() || alpha_ == 0)
    return;
  VWindow *window = plane_->GetWindow();
  if (!window)
    return;
  const int dx = plane_->GetLeft(), dy = plane_->GetTop();
  const RECT dest = OffsetRect(GetRect(), dx, dy);
  const RECT clip = OffsetRect(dirty, dx, dy);
  sprite_->Draw(loop_, cel_, window->GetFrameBuffer(), dest, {0, 0, GetWidth(), GetHeight()}, alpha_, scale_,
                &clip);
}

// Needs a sprite, which both searches below check first. A pixel with alpha 254 already counts as
// clear.
bool vokView::IsOpaque(int x, int y) const {
  uint8_t rgba[4] = {};
  int kind = 0;
  sprite_->GetPixel(loop_, cel_, x, y, rgba, kind);
  return rgba[3] == 255;
}

void vokView::GetTransparentMargins(int &left, int &top, int &right, int &bottom) const {
  left = top = right = bottom = 0;
  if (!sprite_)
    return;
  const int w = sprite_->GetWidth(loop_, cel_), h = sprite_->GetHeight(loop_, cel_);
  auto rowClear = [&](int y) {
    for (int x = 0; x < w; ++x)
      if (IsOpaque(x, y))
        return false;
    return true;
  };
  auto columnClear = [&](int x) {
    for (int y = 0; y < h; ++y)
      if (IsOpaque(x, y))
        return false;
    return true;
  };
  while (top < h && rowClear(top))
    ++top;
  // Stops at the rows already counted in top, so a wholly clear cel 8 rows high gives top 8 and
  // bottom 0, not 8 twice.
  while (bottom < h - top && rowClear(h - 1 - bottom))
    ++bottom;
  while (left < w && columnClear(left))
    ++left;
  while (right < w - left && columnClear(w - 1 - right))
    ++right;
}

void vokView::GetOpaqueRect(RECT &rect) const {
  int left = 0, top = 0, right = 0, bottom = 0;
  GetTransparentMargins(left, top, right, bottom);
  rect = {left, top, GetWidth() - right, GetHeight() - bottom};
}

// Frame-like cels: rows and columns are searched from the edges towards the middle, the
// other extent shrinking by one at each miss so that rounded corners are cut away.
void vokView::GetInnerRect(RECT &rect) const {
  rect = {0, 0, 0, 0};
  if (!sprite_)
    return;
  const int w = GetWidth(), h = GetHeight();
  int left = 0, right = w, top = 0, bottom = h;
  auto rowOpaque = [&](int y) {
    for (int x = left; x < right; ++x)
      if (!IsOpaque(x, y))
        return false;
    return true;
  };
  auto columnOpaque = [&](int x) {
    for (int y = top; y < bottom; ++y)
      if (!IsOpaque(x, y))
        return false;
    return true;
  };
  int y = 0;
  // A row with a clear pixel inside the span costs one column on both sides: if rows 0 and 1 miss
  // in a cel 20 wide, row 2 is tested from left 2 to right 18.
  for (; y < h / 2 && !rowOpaque(y); ++y)
    ++left, --right;
  if (y >= h / 2) {
    VOK_ASSERT_AS(false, "y < iHeight / 2");
    return;
  }
  top = y;
  for (y = bottom - 1; y >= h / 2 && !rowOpaque(y); --y) {
    // The sides narrow further only once the bottom search is as deep as left already is. With h
    // 20 and left 2, a miss at row 19 (1 >= 2) narrows nothing, while one at row 18 (2 >= 2) moves
    // left to 3.
    if (h - y >= left)
      ++left, --right;
    bottom = y;
  }
  if (y < h / 2) {
    VOK_ASSERT_AS(false, "y >= iHeight / 2");
    return;
  }
  bottom = y + 1;
  if (left < right) {
    // When no column before the middle is opaque over the whole span, left goes back to its start
    // and the span loses a row at top and bottom before the next try.
    for (const int start = left;; left = start, ++top, --bottom) {
      while (left < w / 2 && !columnOpaque(left))
        ++left;
      if (left < w / 2 || bottom <= top)
        break;
    }
    if (left >= w / 2) {
      VOK_ASSERT_AS(false, "iLeft < iWidth / 2");
      return;
    }
  }
  // May shorten the span again. The left edge stays valid, since a column opaque over a taller
  // span is opaque over a shorter one too.
  for (const int start = right;; right = start, ++top, --bottom) {
    while (right >= w / 2 && !columnOpaque(right))
      --right;
    if (right >= w / 2 || bottom <= top)
      break;
  }
  if (right < w / 2) {
    VOK_ASSERT_AS(false, "iRight >= iWidth / 2");
    return;
  }
  rect = {left, top, right, bottom};
}
