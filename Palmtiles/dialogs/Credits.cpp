/*
 * Steps through the credits by refilling one fixed set of ten text sprites for each page. page_
 * holds the state: 0 means closed, 1 to kPages is the page on show. Advance places the background
 * and page 1, then swaps pages, and after the last one calls Close, which sets page_ back to 0 so
 * that the next call starts over.
 */
#include "Palmtiles/dialogs/Credits.h"

#include "Palmtiles/dialogs/AboutBox.h"
#include "handheld/kit/draw_engine.h"
#include "wince/window.h"

namespace tiles {
namespace {
constexpr uint16_t kCreditsPicture = 1010;
constexpr int16_t kBackgroundDepth = -100, kTextDepth = -101;
constexpr int kLineStep = 16, kFirstPageTop = 40, kPageTop = 90;
constexpr std::array<uint8_t, 10> kCreditsFrame = OneFrameTable(kCreditsPicture);

enum LineKind { kHeading, kRole, kName };
struct Line {
  LineKind kind;
  const char *text;
};
struct LineStyle {
  int16_t x, width;
  uint8_t align;
};
// Indexed by LineKind, so the rows must stay in the order of the enum.
constexpr LineStyle kStyles[] = {{0, 240, kit::kAlignCentre}, {20, 220, kit::kAlignLeft}, {100, 140, kit::kAlignLeft}};
const char kHeadingText[] = "Mahjong Tiles";

// A page may use at most ten lines, one for each sprite; ShowPage leaves out what goes beyond. An
// empty text still takes a line step and so makes a gap.
const std::vector<Line> kPageLines[Credits::kPages] = {
    {{kRole, "Programmed by"}, {kName, "Jonas Arvidsen"}, {kName, "Mira Castellan"}, {kName, "Teo Brandvik"},
     {kName, "Lina Okafor"}, {kName, "Sam Whitlock"}, {kRole, "Art by"}, {kName, "Petra Holm"},
     {kRole, "Special thanks to"}, {kName, "Ada Reinholt"}},
    {{kHeading, kHeadingText}, {kRole, "Produced by"}, {kName, "Handheld Group"}, {kRole, "Executive Producer"},
     {kName, "Ruth Calloway"}, {kRole, "Sr. Producer"}, {kName, "Owen Marsh"}, {kRole, "Associate Producer"},
     {kName, "Nadia Ferro"}},
    {{kHeading, kHeadingText}, {kRole, "Sr. Software Engineer"}, {kName, "Ivo Lindgren"},
     {kRole, "Lead QA Engineer"}, {kName, "Carla Duval"}, {kRole, "Documentation Manager"}, {kName, "Hugh Penrose"},
     {kRole, "QA Director"}, {kName, "Greta Solberg"}},
    {{kHeading, kHeadingText}, {kRole, "Testers"}, {kName, "Ben Achterberg"}, {kName, "Yuki Moreau"},
     {kName, "Dario Keane"}, {kName, "Fern Oyelaran"}, {kRole, "VP of Marketing"}, {kName, "Leah Brightwater"},
     {kRole, "Brand Manager"}, {kName, "Tom Ashgrove"}},
    {{kHeading, kHeadingText}, {kRole, "This is a placeholder edition of"}, {kRole, "the game disc's handheld"},
     {kRole, "tile game. Its pictures, sounds"}, {kRole, "and texts are made for it"}, {kRole, "when it is built."},
     {kRole, ""}, {kRole, "All names on these pages"}, {kRole, "are invented."}},
    {{kHeading, kHeadingText}, {kRole, "The 144 tiles: three suits of"}, {kRole, "nine ranks, four winds, three"},
     {kRole, "dragons, four flowers and four"}, {kRole, "seasons."}, {kRole, ""},
     {kRole, "Thank you for playing."}, {kRole, ""}, {kRole, "Tap to close the credits."}},
};

kit::TextSprite CreditLine() { return kit::TextSprite(nullptr, 1, kit::kAlignLeft, kit::KitRect{}); }
} // namespace

Credits::Credits()
    : lines_{CreditLine(), CreditLine(), CreditLine(), CreditLine(), CreditLine(),
             CreditLine(), CreditLine(), CreditLine(), CreditLine(), CreditLine()} {}

void Credits::Advance() {
  if (page_ == 0) {
    kit::PlaceSprite(&background_, kCreditsFrame.data(), 0, 0, 1);
    background_.z = kBackgroundDepth;
    for (kit::TextSprite &line : lines_)
      line.z = kTextDepth;
    ShowPage(1);
  } else if (page_ == kPages) {
    Close();
  } else {
    // Page 1 fills ten sprites and page 2 only nine, so without this the tenth line of page 1
    // would stay on the screen.
    for (kit::TextSprite &line : lines_)
      line.Hide();
    ShowPage(page_ + 1);
  }
}

void Credits::ShowPage(int page) {
  page_ = page;
  const std::vector<Line> &lines = kPageLines[page - 1];
  // The whole page is converted before a sprite gets a pointer, because a growing vector may move
  // its strings and leave earlier pointers dangling.
  texts_.clear();
  for (const Line &line : lines)
    texts_.push_back(compat::WideOf(line.text));
  int y = page == 1 ? kFirstPageTop : kPageTop;
  for (std::size_t i = 0; i < lines.size() && i < lines_.size(); ++i) {
    const LineStyle &style = kStyles[lines[i].kind];
    kit::TextSprite &sprite = lines_[i];
    // A heading sits at 40 and does not move y: page 2 has its lines at 40, 90, 106, 122 and so
    // on, while page 1, without a heading, runs 40, 56, 72.
    int16_t top = lines[i].kind == kHeading ? int16_t(kFirstPageTop) : int16_t(y);
    if (lines[i].kind != kHeading)
      y += kLineStep;
    sprite.bounds = {style.x, top, style.width, 15};
    sprite.x = style.x, sprite.y = top;
    sprite.align = style.align;
    kit::ShowTextSprite(&sprite, texts_[i].c_str());
  }
}

void Credits::Close() {
  for (kit::TextSprite &line : lines_)
    line.Hide();
  background_.Hide();
  page_ = 0;
}
} // namespace tiles
