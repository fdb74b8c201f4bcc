// The about box: the title picture with three lines of text over its lower part.
#pragma once
#include "Palmtiles/display/PictureSprite.h"

#include <array>
#include <string>

namespace tiles {
class AboutBox {
public:
  AboutBox();
  void Show();
  void Hide();

private:
  FramePictureSprite background_;
  std::array<std::basic_string<WCHAR>, 3> texts_;
  std::array<kit::TextSprite, 3> lines_;
};

// A one-frame table of a picture, as the engine's animated sprites take them.
constexpr std::array<uint8_t, 10> OneFrameTable(uint16_t picture) {
  return {1, 0, uint8_t(picture), uint8_t(picture >> 8), 0, 0, 0, 0, 0, 0};
}
} // namespace tiles
