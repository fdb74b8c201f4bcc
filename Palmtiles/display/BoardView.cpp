/*
 * Turns the game record into sprites: Refresh places the whole board from it, and the smaller
 * methods change single sprites without writing to the record. The record is held by reference and
 * must outlive the view. Tile sprites share the slot numbers of the record, and n, 0 or 1, picks
 * the same entry in selected, boxFace, the highlights and the big boxes.
 */
#include "Palmtiles/display/BoardView.h"

#include "Palmtiles/rules/TilesBoard.h"
#include "Palmtiles/display/TilesEngine.h"
#include "wince/window.h"

namespace tiles {
namespace {
constexpr uint16_t kStatisticsPicture = 2980, kHighlightPicture = 2970, kBigBoxPicture = 2000;
constexpr uint16_t kTilePicture = 2500, kTimerBoxPicture = 2430, kBackgroundPicture = 2990;
constexpr int16_t kFront = -100, kBehind = 32767;
constexpr int16_t kBigBoxX[2] = {56, 102}, kBigBoxY = 4;
constexpr int16_t kButtonX = 154, kButtonY[2] = {4, 34};
constexpr uint8_t kButtonFramesPerStep = 5;

// Frame tables {frames per step, 0, {id, dx, dy}..., 0}: the raised picture, then the pressed one.
constexpr std::array<uint8_t, 14> ButtonFrames(uint16_t raised, uint16_t pressed) {
  // Ids are stored low byte first: 2940 is 0x0B7C and becomes 0x7C, 0x0B. The four zero bytes
  // after the second picture end the table.
  return {kButtonFramesPerStep, 0, uint8_t(raised), uint8_t(raised >> 8), 0, 0,
          uint8_t(pressed),     uint8_t(pressed >> 8), 0, 0, 0, 0, 0, 0};
}
// By tile set, then Undo and Hint.
constexpr std::array<uint8_t, 14> kButtonFrames[2][2] = {
    {ButtonFrames(2940, 2930), ButtonFrames(2960, 2950)},
    {ButtonFrames(3940, 3930), ButtonFrames(3960, 3950)},
};
} // namespace

BoardView::BoardView(const TilesRecord &record)
    : record_(record), timerText_(nullptr, 3, kit::kAlignCentre, kit::KitRect{5, 19, 48, 16}) {}

// Covers the PictureSprite members only; the buttons and the timer text have other types and are
// handled separately.
template <typename F> void BoardView::ForEachPicture(F &&f) {
  f(statisticsBox_);
  for (PictureSprite &s : tiles_)
    f(s);
  for (PictureSprite &s : highlights_)
    f(s);
  for (PictureSprite &s : bigBoxes_)
    f(s);
  f(timerBox_);
}

void BoardView::SetRedrawFlag(bool *redrawPending) {
  ForEachPicture([&](PictureSprite &s) { s.redrawPending = redrawPending; });
}

void BoardView::Refresh() {
  const TilesRecord &r = record_;
  // Goes through all kMaxTiles slots, not just tileCount, so that sprites left from a larger deal
  // are hidden.
  for (int slot = 0; slot < kMaxTiles; ++slot) {
    PictureSprite &s = tiles_[std::size_t(slot)];
    const TileSlot &t = r.tiles[std::size_t(slot)];
    if (slot < r.tileCount && t.OnBoard())
      s.Place(t.screenX, t.screenY, int16_t(-t.level), uint16_t(kTilePicture + 10 * t.face), r.tileSetBase);
    else
      s.Hide();
  }
  // Must follow the tile loop, because ShowHighlight copies its position from the tile's sprite. A
  // negative slot means nothing is selected.
  for (int n = 1; n >= 0; --n) {
    if (r.selected[std::size_t(n)] >= 0)
      ShowHighlight(n, r.selected[std::size_t(n)], kFront);
    else
      HideHighlight(n);
    ShowBigBox(n, r.boxFace[std::size_t(n)]);
  }
  for (int b = 0; b < 2; ++b) {
    kit::PlaceSprite(&buttons_[std::size_t(b)], kButtonFrames[r.tileSet ? 1 : 0][b].data(), kButtonX, kButtonY[b], 1);
    AddTilesSprite(&buttons_[std::size_t(b)]);
  }
  timerBox_.Place(5, 6, kBehind, kTimerBoxPicture, r.tileSetBase);
  if (r.timerOn && r.gameStarted)
    ShowTime(FormatMinutes(r.elapsedSeconds));
  else
    timerText_.Hide();
}

void BoardView::Hide() {
  ForEachPicture([](PictureSprite &s) { s.Hide(); });
  timerText_.Hide();
  for (FramePictureSprite &b : buttons_)
    b.Hide();
  for (PictureSprite &s : tiles_)
    s.ClearPicture();
  for (PictureSprite &s : highlights_)
    s.ClearPicture();
}

void BoardView::DrawBackground() {
  CreateTilesBuffer(kit::GetDrawEngine(), uint16_t(record_.tileSetBase + kBackgroundPicture));
  DrawTilesFrame(kit::GetDrawEngine(), true);
}

void BoardView::ShowHighlight(int n, int slot, int16_t z) {
  const PictureSprite &tile = tiles_[std::size_t(slot)];
  highlights_[std::size_t(n)].Place(tile.x, tile.y, z, kHighlightPicture, record_.tileSetBase);
}

void BoardView::HideHighlight(int n) { highlights_[std::size_t(n)].Hide(); }

void BoardView::SetHighlightShown(int n, bool shown) {
  PictureSprite &h = highlights_[std::size_t(n)];
  // No position is set here, so ShowHighlight must have placed the sprite before.
  if (shown)
    h.SetPicture(kHighlightPicture, record_.tileSetBase);
  else
    h.Hide();
}

void BoardView::ShowBigBox(int n, int face) {
  bigBoxes_[std::size_t(n)].Place(kBigBoxX[n], kBigBoxY, kFront, uint16_t(kBigBoxPicture + 10 * face),
                                  record_.tileSetBase);
}

void BoardView::HideTile(int slot) { tiles_[std::size_t(slot)].Hide(); }

void BoardView::PressButton(TilesButton button) {
  // The enum value is the index, so its order must match buttons_: Undo, then Hint.
  FramePictureSprite &b = buttons_[std::size_t(button)];
  // Frame 1 is the pressed picture of kButtonFrames, frame 0 the raised one.
  b.SetFrame(1);
  kit::StartAnimation(&b, -1, 0, kButtonFramesPerStep);
}

void BoardView::ShowTime(const std::string &text) {
  // Kept in a member so that the pointer passed on outlives this call; a temporary would be gone
  // on return.
  timeText_ = compat::WideOf(text.c_str());
  kit::ShowTextSprite(&timerText_, timeText_.c_str());
}

void BoardView::ShowStatisticsBox() { statisticsBox_.Place(30, 60, kFront, kStatisticsPicture, record_.tileSetBase); }
void BoardView::HideStatisticsBox() { statisticsBox_.Hide(); }
} // namespace tiles
