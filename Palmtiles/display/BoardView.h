// The board's sprites: tiles, highlights, big boxes, the buttons, the timer and the
// statistics box, placed from the game record.
#pragma once
#include "Palmtiles/display/PictureSprite.h"
#include "Palmtiles/rules/TilesHost.h"
#include "Palmtiles/rules/TilesRecord.h"

#include <array>
#include <string>

namespace tiles {
class BoardView {
public:
  explicit BoardView(const TilesRecord &record);
  void SetRedrawFlag(bool *redrawPending);

  void Refresh();                  // every sprite placed from the record
  // HideBoard and DrawBoardBackground of the board form.
  void Hide();                     // every sprite hidden, pictures cleared
  void DrawBackground();           // a new off-screen buffer with the set's background, then a frame
  void ShowHighlight(int n, int slot, int16_t z);
  void HideHighlight(int n);
  void SetHighlightShown(int n, bool shown);
  void ShowBigBox(int n, int face);
  void HideTile(int slot);
  void PressButton(TilesButton button);
  void ShowTime(const std::string &text);
  void ShowStatisticsBox();
  void HideStatisticsBox();

  const PictureSprite &Tile(int slot) const { return tiles_[std::size_t(slot)]; }
  const PictureSprite &Highlight(int n) const { return highlights_[std::size_t(n)]; }
  const FramePictureSprite &Button(TilesButton b) const { return buttons_[std::size_t(b)]; }
  const kit::TextSprite &TimerText() const { return timerText_; }

private:
  template <typename F> void ForEachPicture(F &&f);

  const TilesRecord &record_;
  PictureSprite statisticsBox_;
  std::array<PictureSprite, kMaxTiles> tiles_;
  std::array<PictureSprite, 2> highlights_, bigBoxes_;
  std::array<FramePictureSprite, 2> buttons_; // Undo, Hint
  PictureSprite timerBox_;
  std::basic_string<WCHAR> timeText_;
  kit::TextSprite timerText_;
};
} // namespace tiles
