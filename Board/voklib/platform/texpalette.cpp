/*
 * Reduces a colour histogram to 256 palette entries and maps pictures onto them with error
 * diffusion. Colours are counted and looked up in cells of a 64 x 64 x 32 grid. MedianCutPalette
 * keeps splitting boxes of occupied cells and averages each box into a colour; DitherToPalette
 * finds the nearest entry per cell and fills its cache a block at a time on demand. The cache
 * belongs to one palette, so each DitherToPalette call clears it first.
 */
#include "platform/texpalette.h"

#include <algorithm>
#include <cstdlib>

namespace texpalette {
namespace {
// Cell counts per channel and the weights of the luminance sum (30, 59, 11) times the
// cell widths (4, 4, 8).
constexpr int kLimit[3] = {63, 63, 31};
constexpr int64_t kSideWeight[3] = {120, 236, 88};
constexpr int kDistanceWeight[3] = {30, 59, 11};
constexpr int kCellWidth[3] = {4, 4, 8};

// Six bits of channel 0, six of channel 1 and five of channel 2; FillBlock takes cell numbers
// apart by the same layout.
int CellIndex(const int c[3]) { return c[0] * 2048 + c[1] * 32 + c[2]; }
// The middle value of a cell: cell 10 is 42 in the first two channels and 84 in the third.
int Centre(int channel, int cell) { return kCellWidth[channel] * cell + kCellWidth[channel] / 2; }

// Bounds are inclusive. `size` is the squared weighted diagonal, 0 for a single cell, and `cells`
// counts the occupied cells, not the pixels.
struct Box {
  int lo[3], hi[3];
  int64_t size = 0, cells = 0;
};

// Shrinks the box to its occupied cells and recomputes its size and cell count.
void Shrink(Box &box, const std::vector<uint32_t> &histogram) {
  int lo[3] = {64, 64, 64}, hi[3] = {-1, -1, -1};
  int64_t cells = 0;
  int c[3];
  for (c[0] = box.lo[0]; c[0] <= box.hi[0]; ++c[0])
    for (c[1] = box.lo[1]; c[1] <= box.hi[1]; ++c[1])
      for (c[2] = box.lo[2]; c[2] <= box.hi[2]; ++c[2])
        if (histogram[static_cast<size_t>(CellIndex(c))]) {
          ++cells;
          for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], c[k]);
            hi[k] = std::max(hi[k], c[k]);
          }
        }
  box.cells = cells;
  box.size = 0;
  // An empty box keeps its old bounds, but its size of 0 keeps PickBox from choosing it.
  if (!cells)
    return;
  for (int k = 0; k < 3; ++k) {
    box.lo[k] = lo[k];
    box.hi[k] = hi[k];
    int64_t side = (hi[k] - lo[k]) * kSideWeight[k];
    box.size += side * side;
  }
}

// Up to 128 boxes, the one with the most occupied cells is split next; after that, the one with
// the largest extent. Boxes of size 0 cannot be split, the first box wins a tie, and -1 means
// nothing is left to split.
int PickBox(const std::vector<Box> &boxes) {
  const bool byCells = boxes.size() <= 128;
  int pick = -1;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].size <= 0)
      continue;
    const int64_t value = byCells ? boxes[i].cells : boxes[i].size;
    if (pick < 0 || value > (byCells ? boxes[pick].cells : boxes[pick].size))
      pick = static_cast<int>(i);
  }
  return pick;
}

void Split(std::vector<Box> &boxes, int which, const std::vector<uint32_t> &histogram) {
  Box &old = boxes[static_cast<size_t>(which)];
  int64_t side[3];
  for (int k = 0; k < 3; ++k)
    side[k] = (old.hi[k] - old.lo[k]) * kSideWeight[k];
  // The longest weighted side is cut; green wins a tie with either other channel, and red wins one
  // with blue.
  int axis = 1;
  if (side[0] > side[1])
    axis = 0;
  if (side[2] > side[0] && side[2] > side[1])
    axis = 2;
  // Bounds of 10 and 15 give halves 10-12 and 13-15. The box was shrunk before, so both end cells
  // are occupied and neither half comes out empty.
  const int middle = (old.lo[axis] + old.hi[axis]) / 2;
  Box added = old;
  added.lo[axis] = middle + 1;
  old.hi[axis] = middle;
  Shrink(old, histogram);
  Shrink(added, histogram);
  // `old` refers into the vector, so it must not be used after this call, which may move the
  // elements.
  boxes.push_back(added);
}

void BoxColour(const Box &box, const std::vector<uint32_t> &histogram, uint8_t *rgb) {
  int64_t total = 0, sum[3] = {};
  int c[3];
  for (c[0] = box.lo[0]; c[0] <= box.hi[0]; ++c[0])
    for (c[1] = box.lo[1]; c[1] <= box.hi[1]; ++c[1])
      for (c[2] = box.lo[2]; c[2] <= box.hi[2]; ++c[2])
        if (int64_t n = histogram[static_cast<size_t>(CellIndex(c))]) {
          total += n;
          for (int k = 0; k < 3; ++k)
            sum[k] += n * Centre(k, c[k]);
        }
  // The pixel-weighted mean of the cell centres, rounded to nearest: three pixels at 42 and one at
  // 46 give (172 + 2) / 4 = 43.
  for (int k = 0; k < 3; ++k)
    rgb[k] = total ? static_cast<uint8_t>((sum[k] + total / 2) / total) : 0;
}

// Damps large errors so they do not smear across the picture: up to 16 they pass unchanged, then
// grow at half rate, and stop at 32. An error of 30 becomes 23, and -60 becomes -32.
int LimitError(int e) {
  const int magnitude = std::abs(e);
  const int limited = magnitude < 16 ? magnitude : magnitude < 48 ? 16 + (magnitude - 16) / 2 : 32;
  return e < 0 ? -limited : limited;
}

int Distance(const uint8_t *colour, const int centre[3]) {
  int d = 0;
  for (int k = 0; k < 3; ++k)
    d += kDistanceWeight[k] * (centre[k] - colour[k]) * (centre[k] - colour[k]);
  return d;
}

// Fills the aligned 8 x 8 x 4 block of cells around `cell` with index + 1 of the nearest
// colour, searching only the colours that can be nearest somewhere in the block.
void FillBlock(int cell, const uint8_t palette[768], std::vector<uint32_t> &cache) {
  // Rounds each coordinate down to the block's corner: cell (13, 5, 6) belongs to the block
  // starting at (8, 0, 4).
  const int base[3] = {(cell >> 11) & ~7, ((cell >> 5) & 63) & ~7, (cell & 31) & ~3};
  const int span[3] = {8, 8, 4};
  int lo[3], hi[3];
  for (int k = 0; k < 3; ++k) {
    lo[k] = Centre(k, base[k]);
    hi[k] = Centre(k, base[k] + span[k] - 1);
  }
  int64_t nearest[256], farthest[256], bound = INT64_MAX;
  for (int i = 0; i < 256; ++i) {
    nearest[i] = farthest[i] = 0;
    for (int k = 0; k < 3; ++k) {
      const int v = palette[3 * i + k];
      // `inside` is the distance to the closest centre in the block's range and `outside` to the
      // farthest. For a range of 34 to 62, a value of 70 gives 8 and 36.
      const int inside = v < lo[k] ? lo[k] - v : v > hi[k] ? v - hi[k] : 0;
      const int outside = std::max(std::abs(v - lo[k]), std::abs(v - hi[k]));
      nearest[i] += int64_t{kDistanceWeight[k]} * inside * inside;
      farthest[i] += int64_t{kDistanceWeight[k]} * outside * outside;
    }
    // Some colour lies within `bound` of every centre in the block, so a colour whose nearest
    // distance exceeds it can never win. The colour that sets the bound always passes, so there is
    // at least one candidate.
    bound = std::min(bound, farthest[i]);
  }
  int candidates[256], count = 0;
  for (int i = 0; i < 256; ++i)
    if (nearest[i] <= bound)
      candidates[count++] = i;
  int c[3];
  for (c[0] = base[0]; c[0] < base[0] + span[0]; ++c[0])
    for (c[1] = base[1]; c[1] < base[1] + span[1]; ++c[1])
      for (c[2] = base[2]; c[2] < base[2] + span[2]; ++c[2]) {
        const int centre[3] = {Centre(0, c[0]), Centre(1, c[1]), Centre(2, c[2])};
        int best = candidates[0], bestDistance = Distance(palette + 3 * best, centre);
        // Candidates are in palette order and the comparison is strict, so the lowest index wins a
        // tie.
        for (int j = 1; j < count; ++j)
          if (int d = Distance(palette + 3 * candidates[j], centre); d < bestDistance) {
            best = candidates[j];
            bestDistance = d;
          }
        // Stored one higher, since 0 marks a cell not yet filled.
        cache[static_cast<size_t>(CellIndex(c))] = static_cast<uint32_t>(best + 1);
      }
}
} // namespace

void MedianCutPalette(const std::vector<uint32_t> &histogram, uint8_t palette[768]) {
  std::vector<Box> boxes(1);
  for (int k = 0; k < 3; ++k) {
    boxes[0].lo[k] = 0;
    // kLimit holds the highest cell number of each channel, as these bounds are inclusive.
    boxes[0].hi[k] = kLimit[k];
  }
  Shrink(boxes[0], histogram);
  boxes.reserve(256);
  while (boxes.size() < 256) {
    const int pick = PickBox(boxes);
    // Happens when each box is down to one cell; the remaining entries stay black.
    if (pick < 0)
      break;
    Split(boxes, pick, histogram);
  }
  std::fill(palette, palette + 768, uint8_t{0});
  for (size_t i = 0; i < boxes.size(); ++i)
    BoxColour(boxes[i], histogram, palette + 3 * i);
}

void DitherToPalette(const uint8_t *pixels, int width, int height, const uint8_t palette[768],
                     std::vector<uint32_t> &cache, uint8_t *indexes, uint8_t *alpha) {
  // `cache` needs an entry for every cell number; whatever it held, such as Build's histogram, is
  // lost.
  std::fill(cache.begin(), cache.end(), 0u);
  // Errors of this row and the next, three channels a pixel, one spare pixel each side.
  const size_t rowSize = 3 * static_cast<size_t>(width + 2);
  std::vector<int> current(rowSize, 0), next(rowSize, 0);
  for (int y = 0; y < height; ++y) {
    // Even rows run left to right and odd rows back, so errors do not drift to one side.
    const int step = y % 2 == 0 ? 1 : -1;
    std::fill(next.begin(), next.end(), 0);
    for (int k = 0; k < width; ++k) {
      const int x = step > 0 ? k : width - 1 - k;
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      const uint8_t *p = pixels + 4 * at;
      int value[3];
      for (int ch = 0; ch < 3; ++ch)
        value[ch] = std::clamp(p[ch] + LimitError(current[3 * static_cast<size_t>(x + 1) + ch]), 0, 255);
      const int cell = CellOf(value[0], value[1], value[2]);
      if (!cache[static_cast<size_t>(cell)])
        FillBlock(cell, palette, cache);
      const int index = static_cast<int>(cache[static_cast<size_t>(cell)]) - 1;
      indexes[at] = p[3] ? static_cast<uint8_t>(index) : 0;
      alpha[at] = p[3];
      for (int ch = 0; ch < 3; ++ch) {
        // Measured from the clamped value, not from the cell centre used for the lookup, so the
        // error includes the rounding to a cell.
        const int error = value[ch] - palette[3 * index + ch];
        const int ahead = error * 7 / 16, behindBelow = error * 3 / 16, below = error * 5 / 16;
        // The shift by one column lets x - 1 at the left edge and x + 1 at the right edge land in
        // the spare pixels.
        auto slot = [&](int column) { return 3 * static_cast<size_t>(column + 1) + static_cast<size_t>(ch); };
        current[slot(x + step)] += ahead;
        next[slot(x - step)] += behindBelow;
        next[slot(x)] += below;
        // The last share takes what truncation left, so nothing is lost: an error of 20 splits
        // into 8, 3, 6 and 3.
        next[slot(x + step)] += error - ahead - behindBelow - below;
      }
    }
    // The errors gathered for the row below become current; the old row is zeroed at the top of
    // the loop.
    std::swap(current, next);
  }
}
} // namespace texpalette
