// The control groups of Backgammon's options page (the settings dialog's group helpers give
// each group its ids) and the colour lists of the players page.
#pragma once

namespace backgammon::page {

enum Group {
  kCubeGroup = 1, // "Doubling cube" box
  kCubeBox = 2,
  kAutoDoublesCaption = 3,
  kAutoDoubles = 4,
  kOptionsGroup = 5,
  kDestinations = 6,
  kFirstRoll = 7, // must use the roll, must roll again, can roll again
  kSkill = 8,
  kHelp = 9,
};

// Relative to the page's first id: the colour list of seat s and its caption.
constexpr int kColourList = 15, kColourCaption = 17;
constexpr int kAutoDoublesMenu = 3001008, kNoAutoDoubles = 3001009;
constexpr int kBrown = 100104, kWhite = 100105;

} // namespace backgammon::page
