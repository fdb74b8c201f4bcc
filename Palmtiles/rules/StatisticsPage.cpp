/*
 * Turns the record's counters into a page of placed text lines, without drawing anything. The
 * title depends on the game state and on whether a dead end was noted in this game.
 */
#include "Palmtiles/rules/TilesBoard.h"

#include <cstdio>

namespace tiles {
namespace {
constexpr int kTitleY = 68, kLinesX = 40, kLineStep = 20;
constexpr int kFirstLineY = 90, kFirstLineYWithoutTimes = 110;

// The arguments pass through C varargs, so a std::string cannot be given; text beyond 63
// characters is cut off.
template <typename... Args> std::string Format(const char *format, Args... args) {
  char text[64];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}
} // namespace

// Minutes are not split into hours: 125 gives "2:05" and 3725 gives "62:05".
std::string FormatMinutes(unsigned seconds) { return Format("%u:%02u", seconds / 60, seconds % 60); }

StatisticsPage MakeStatisticsPage(const TilesRecord &r, int matchPercent) {
  StatisticsPage page;
  if (r.gameState == kStateStatistics)
    page.title = {90, kTitleY, "Statistics"};
  else if (r.firstStuckRemoved != 0)
    page.title = {74, kTitleY, "Finished!"};
  else
    page.title = {82, kTitleY, "You Won!"};
  std::vector<std::string> lines;
  lines.push_back(Format("Games Played: %d", r.gamesPlayed));
  // The test avoids a division by zero. Percentages round down: 3 of 7 gives 42.
  lines.push_back(r.gamesPlayed ? Format("Games Solved: %d  (%d%%)", r.gamesSolved, r.gamesSolved * 100 / r.gamesPlayed)
                                : std::string("Games Solved: 0"));
  lines.push_back(Format("Matches Found: %d%%", matchPercent));
  if (r.averageTime != 0) {
    lines.push_back("Average Time: " + FormatMinutes(r.averageTime));
    lines.push_back("Best Time: " + FormatMinutes(r.bestTime));
  }
  // Five lines start at 90 and three at 110, so both blocks centre on y 130.
  int y = r.averageTime != 0 ? kFirstLineY : kFirstLineYWithoutTimes;
  for (std::string &text : lines) {
    page.lines.push_back({kLinesX, y, std::move(text)});
    y += kLineStep;
  }
  return page;
}
} // namespace tiles
