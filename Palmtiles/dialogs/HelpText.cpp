// The built-in help: four sections, lines ending CR LF.
#include "Palmtiles/dialogs/TilesDialogs.h"

namespace tiles {
namespace {
// An entry is a title, a whole paragraph or an empty string for a blank line. Neighbouring
// literals without a comma between them join into one entry, so a lost comma merges two paragraphs
// and an extra one splits a sentence. Paragraphs hold no breaks of their own; wrapping is left to
// the control that shows them.
const char *const kHelpLines[] = {
    "Mahjong Tiles Controls",
    "",
    "Tap a free tile to select it; tap a second free tile of the same kind to match the two, and they "
    "leave the board. The big boxes at the top show the faces of the tiles you tapped, so you can read "
    "a tile even where others cover part of it. Tap the selected tile again to unselect it.",
    "",
    "Undo puts the last matched pair back on the board. It can be used any number of times, back to "
    "the start of the deal.",
    "",
    "Hint blinks two matching tiles that are free. With one tile selected, Hint blinks a partner of "
    "that tile instead; press it again for the next partner.",
    "",
    "Gameplay Notes and Tips",
    "",
    "The game ends when the board is cleared, or when no free pair is left. Then you may undo, replay "
    "the same deal or start a new one.",
    "",
    "Free the long rows from their ends, and take tiles off the high stacks early: a tile that covers "
    "others blocks more moves than a tile on the ground. When four tiles of a kind are free, match the "
    "pair that frees the most tiles.",
    "",
    "Statistics (in the File menu) shows the games played and solved, the share of tiles you matched "
    "and, with the timer on, the average and best clearing times. Change Layout (in the File menu) "
    "lists the 30 layouts; tap a name to play it.",
    "",
    "Game Rules",
    "",
    "Remove all the tiles from the board by matching free tiles in pairs. A free tile is a tile with "
    "no other tiles on top of it, and at least one side exposed (left or right side not touching "
    "another tile).",
    "",
    "Two tiles match when their faces are the same. Any two Flowers match, and any two Seasons match, "
    "even when their pictures differ; a Flower never matches a Season.",
    "",
    "Game Settings",
    "",
    "Game Sounds: turns the sounds of the game on or off.",
    "",
    "Use Timer: shows the time played in the box at the top left. Turning the timer on starts a new "
    "game; only games dealt while the timer is on count for the time statistics.",
    "",
    "Tile Graphics: Chinese tiles show the classic symbols; Easy Read tiles show large numbers and "
    "letters. The game goes on with the other pictures.",
};
} // namespace

const std::string &HelpText() {
  // The text is joined on the first call and kept until the program ends, so the returned
  // reference stays valid and later calls cost nothing.
  static const std::string text = [] {
    std::string out;
    // The last entry gets its line end too. A paragraph followed by an empty entry thus ends in
    // two CR LF pairs, which show as one blank line; a Windows edit control needs the full pair to
    // break a line.
    for (const char *line : kHelpLines)
      out += std::string(line) + "\r\n";
    return out;
  }();
  return text;
}
} // namespace tiles
