/*
 * Puts up a background picture with three centred lines of text and takes them down again. The
 * constructor converts the texts once, and Show can then hand out pointers into those members.
 */
#include "Palmtiles/dialogs/AboutBox.h"

#include "Palmtiles/display/TilesEngine.h"
#include "handheld/kit/draw_engine.h"
#include "wince/window.h"

namespace tiles {
namespace {
constexpr int16_t kBackgroundDepth = -100, kTextDepth = -101;
const char *const kAboutLines[3] = {"Mahjong Tiles", "Solitaire tile matching",
                                    "Version 1.0"};
constexpr std::array<uint8_t, 10> kTitleFrame = OneFrameTable(kTitlePicture);

kit::TextSprite AboutLine(int i) {
  // The tops are 228, 240 and 252.
  return kit::TextSprite(nullptr, 2, kit::kAlignCentre, kit::KitRect{0, int16_t(228 + 12 * i), 240, 15});
}
} // namespace

AboutBox::AboutBox() : lines_{AboutLine(0), AboutLine(1), AboutLine(2)} {
  for (std::size_t i = 0; i < texts_.size(); ++i)
    texts_[i] = compat::WideOf(kAboutLines[i]);
}

void AboutBox::Show() {
  kit::PlaceSprite(&background_, kTitleFrame.data(), 0, 0, 1);
  background_.z = kBackgroundDepth;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // A lower z lies nearer the front, so -101 keeps the text over the picture at -100.
    lines_[i].z = kTextDepth;
    kit::ShowTextSprite(&lines_[i], texts_[i].c_str());
  }
}

void AboutBox::Hide() {
  for (kit::TextSprite &line : lines_)
    line.Hide();
  background_.Hide();
}
} // namespace tiles
