// The six credits pages over their own background; a tap turns the page.
#pragma once
#include "Palmtiles/display/PictureSprite.h"

#include <array>
#include <string>
#include <vector>

namespace tiles {
// The program's AdvanceCredits, ShowCredits and CloseCredits are Advance, ShowPage and Close.
class Credits {
public:
  Credits();
  void Advance(); // the first page, the next one, or closed after the last
  void Close();
  bool Shown() const { return page_ != 0; }
  int Page() const { return page_; }
  const std::array<kit::TextSprite, 10> &Lines() const { return lines_; } // the page's texts
  static constexpr int kPages = 6;

private:
  void ShowPage(int page);

  int page_ = 0;
  FramePictureSprite background_;
  std::vector<std::basic_string<WCHAR>> texts_;
  std::array<kit::TextSprite, 10> lines_;
};
} // namespace tiles
