/*
 * Keeps a window's frame buffer and the list of areas waiting to be redrawn. Added rectangles are
 * merged where one bounding box costs little more than the parts, either at once or, after
 * unmerged additions, by a full scan at the next normal addition. Flushing takes them off the list
 * one by one, has the host redraw them and then blits them if blitting_ is set. The list's records
 * come from a free list shared by all windows.
 */
#include "platform/VWindow.h"
#include "platform/FrameBuffer.h"
#include "platform/FrameworkHost.h"
#include "platform/cliprect.h"
#include "platform/globals.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
const int kRecordsPerBlock = 32;
void *freeRecords = nullptr; // each free record holds the next one's address
int hatchStep = 0;

// Widened before the multiplication, as the area of a large rectangle can exceed 32 bits.
int64_t Area(const RECT &r) { return IsRectEmpty(r) ? 0 : static_cast<int64_t>(r.right - r.left) * (r.bottom - r.top); }

// An empty rectangle adds nothing; otherwise one at the origin would stretch the box to 0, 0.
RECT Bounding(const RECT &a, const RECT &b) {
  if (IsRectEmpty(a))
    return b;
  if (IsRectEmpty(b))
    return a;
  return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top, a.right > b.right ? a.right : b.right,
          a.bottom > b.bottom ? a.bottom : b.bottom};
}
} // namespace

void *VWindowRECT::operator new(size_t size) {
  // A derived class of another size does not fit the fixed records and gets ordinary memory.
  if (size != sizeof(VWindowRECT))
    return ::operator new(size);
  if (!freeRecords) {
    auto *block = static_cast<char *>(::operator new(sizeof(VWindowRECT) * kRecordsPerBlock));
    // Record 0 goes to the caller and records 1 to 31 are linked. Running backwards leaves record
    // 1 at the head, so they are handed out in address order.
    for (int i = kRecordsPerBlock - 1; i >= 1; --i) { // blocks are never returned
      void *record = block + i * sizeof(VWindowRECT);
      *static_cast<void **>(record) = freeRecords;
      freeRecords = record;
    }
    return block;
  }
  void *record = freeRecords;
  freeRecords = *static_cast<void **>(record);
  return record;
}

// The link overwrites the start of the record, so its coordinates cannot be read after a delete.
void VWindowRECT::operator delete(void *record) {
  if (!record)
    return;
  *static_cast<void **>(record) = freeRecords;
  freeRecords = record;
}

bool VWindowRECT::operator==(const VWindowRECT &o) const {
  return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
}
// Right and bottom edges are exclusive: rectangles that only touch, such as 0 to 10 and 10 to 20,
// do not overlap.
bool VWindowRECT::Overlaps(const VWindowRECT &o) const {
  return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
}
bool VWindowRECT::Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
bool VWindowRECT::Contains(const VWindowRECT &o) const {
  return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
}

VWindow::VWindow() = default;

VWindow::~VWindow() {
  ClearDirtyRects();
  delete frameBuffer_;
  // The title comes from strdup, so it needs free and not delete.
  std::free(title_);
}

// May be called again: the old buffer and its picture are dropped for a new one of the given size.
bool VWindow::Create(int width, int height) {
  clientRect_ = gameRect_ = {0, 0, width, height};
  delete frameBuffer_;
  frameBuffer_ = new FrameBuffer(width, height, 4, false);
  return true;
}

void VWindow::KeepTitle(const char *text) {
  std::free(title_);
  title_ = text ? strdup(text) : nullptr;
}

void VWindow::SetTitle(const char *text) { KeepTitle(text); }

RECT VWindow::GetDirtyRect(int index) const { return static_cast<VWindowRECT *>(dirty_.At(index))->Get(); }

// Spares the merging cost for a run of additions. The flag makes the next AddDirtyRect compare all
// pairs, because the quick merge relies on the older rectangles being settled.
void VWindow::AddDirtyRectUnmerged(const RECT &rect) {
  if (!IsRectEmpty(rect) && visible_)
    dirty_.Add(new VWindowRECT(rect)), unmerged_ = true;
}

void VWindow::AddDirtyRect(const RECT &rect) {
  if (IsRectEmpty(rect) || !visible_)
    return;
  dirty_.Add(new VWindowRECT(rect));
  if (unmerged_)
    MergeDirtyRects();
  else
    MergeNewDirtyRect();
  unmerged_ = false;
  // Counted after merging. Too many leftovers are replaced by one rectangle over the whole client
  // area, which also bounds the work of later merges.
  if (dirty_.Count() > kMaxDirtyRects) {
    ClearDirtyRects();
    dirty_.Add(new VWindowRECT({0, 0, GetClientWidth(), GetClientHeight()}));
  }
}

// Two rectangles merge when their bounding box is smaller than nine eighths of their areas.
void VWindow::MergeDirtyRects() {
  for (int i = 0; i <= dirty_.Count() - 2; ++i) {
    for (int j = i + 1; j <= dirty_.Count() - 1; ++j) {
      auto *a = static_cast<VWindowRECT *>(dirty_.At(i));
      auto *b = static_cast<VWindowRECT *>(dirty_.At(j));
      int64_t sum = Area(a->Get()) + Area(b->Get());
      RECT u = Bounding(a->Get(), b->Get());
      // Two 10 by 10 squares side by side have a sum of 200 and a limit of 225. With a gap of 2
      // the box is 220 and they merge; with a gap of 3 it is 230 and they stay apart.
      if (Area(u) < sum + (sum >> 3)) {
        a->left = u.left, a->top = u.top, a->right = u.right, a->bottom = u.bottom;
        dirty_.RemoveAt(j);
        delete b;
        // The loop's increment turns this into 0. The scan starts over because the grown box may
        // now merge with rectangles already passed; it ends because each merge removes one.
        i = -1;
        break;
      }
    }
  }
}

namespace {
// This has to stay the same test as in MergeDirtyRects, or the quick merge and the full scan would
// give different lists.
bool Merges(const RECT &a, const RECT &b) {
  int64_t sum = Area(a) + Area(b);
  return Area(Bounding(a, b)) < sum + (sum >> 3);
}
} // namespace

// The same merges as MergeDirtyRects where no two rectangles but the new last one merge:
// only pairs with the rectangle that last changed can, found in the order the full scan
// meets them (a partner before it first, then after it), so the outcome is the same.
void VWindow::MergeNewDirtyRect() {
  // An index, not a pointer, since a merge can delete the record it refers to.
  int changed = dirty_.Count() - 1;
  for (bool merged = true; merged;) {
    merged = false;
    auto *c = static_cast<VWindowRECT *>(dirty_.At(changed));
    for (int i = 0; i < dirty_.Count() && !merged; ++i) {
      if (i == changed)
        continue;
      auto *other = static_cast<VWindowRECT *>(dirty_.At(i));
      if (!Merges(other->Get(), c->Get()))
        continue;
      // The earlier of the two keeps the bounding box; the later one goes.
      VWindowRECT *keep = i < changed ? other : c, *gone = i < changed ? c : other;
      RECT u = Bounding(keep->Get(), gone->Get());
      keep->left = u.left, keep->top = u.top, keep->right = u.right, keep->bottom = u.bottom;
      // Removing the higher index leaves the lower one valid, and that is where the kept rectangle
      // sits for the next round.
      dirty_.RemoveAt(std::max(i, changed));
      delete gone;
      changed = std::min(i, changed);
      merged = true;
    }
  }
}

// A rectangle within the client area is absorbed by this one, as their bounding box is no larger
// than the client area itself.
void VWindow::InvalidateAll() { AddDirtyRect({0, 0, GetClientWidth(), GetClientHeight()}); }

void VWindow::ClearDirtyRects() { dirty_.DeleteAll(); }

void VWindow::FlushDirtyRects() {
  while (dirty_.Count() > 0) {
    auto *record = static_cast<VWindowRECT *>(dirty_.At(0));
    // Copied and taken off the list before the redraw, so areas added while redrawing can change
    // the list freely; the loop picks them up as well.
    RECT r = record->Get();
    dirty_.RemoveAt(0);
    delete record;
    gPixelsRedrawn += static_cast<uint32_t>(Area(r));
    GetFrameworkHost().RedrawWindowRect(this, r);
    // Drawn after the redraw, which would cover it, and before the blit, which makes it visible.
    if (gFramework.showDirtyRects)
      HatchRect(r);
    if (blitting_)
      BlitRect(r);
  }
}

void VWindow::HatchRect(const RECT &rect) {
  if (!frameBuffer_)
    return;
  // The line spacing runs from 2 to 14 and starts over, so successive redraws of one area look
  // different.
  hatchStep = (hatchStep + 1) % 15;
  if (hatchStep < 2)
    hatchStep = 2;
  RECT grown = IntersectRects({rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1},
                              {0, 0, frameBuffer_->GetWidth(), frameBuffer_->GetHeight()});
  // Starts at the rectangle's own top, not the clipped one, so clipping does not shift the
  // pattern; lines above the buffer are skipped.
  for (int y = rect.top - 1; y < grown.bottom; y += hatchStep)
    if (y >= grown.top)
      frameBuffer_->DrawHorizontalLine(grown.left, grown.right - 1, y, MakeColor(255, 0, 0), kPixelBlend);
}

void VWindow::RedrawRect(const RECT &rect) {
  // Pending areas are redrawn first, so the blit below copies a current picture. The blit happens
  // even when nothing was dirty.
  FlushDirtyRects();
  if (blitting_)
    BlitRect(rect);
}

void VWindow::RedrawAll() { RedrawRect({0, 0, GetClientWidth(), GetClientHeight()}); }
