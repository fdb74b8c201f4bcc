/*
 * Runs the game on the board: pen taps select tiles, and a matching pair is removed shortly
 * afterwards by a tick or by the next tap. The record holds the lasting state, while pending
 * match, blinking and hint mode live in members that ReopenBoard resets. The host draws and asks
 * questions, and the game object changes states and keeps the counts. BoardTick must come about 20
 * times a second for the clock to be right.
 */
#include "Palmtiles/rules/TilesBoard.h"

#include "Palmtiles/rules/TileRules.h"
#include "win32/time.h"
#include "common/SaturatingAdd.h"

#include <algorithm>

namespace tiles {
namespace {
constexpr uint32_t kMatchDelayMs = 10;
constexpr int kTicksPerSecond = 20;
constexpr int kBlinkPhases = 7;
constexpr int kBlinkLong = 4, kBlinkShort = 2;

struct ButtonRect {
  int x, y, width, height;
};
constexpr ButtonRect kButtonRects[] = {{154, 4, 82, 26}, {154, 34, 82, 26}}; // Undo, Hint

// The layout list: two columns of 15 names, 16 pixels a row from y = 16.
constexpr int kListTop = 16, kListRowHeight = 16, kListSecondColumnX = 120;
} // namespace

bool TilesBoard::InButton(TilesButton button, int x, int y) const {
  // The button's value indexes the table, so the table must keep the order of the enum. Right and
  // bottom edges lie outside.
  const ButtonRect &b = kButtonRects[button];
  return x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
}

// Record and display change together here; n is 0 for the first tile of a pair and 1 for the
// second.
void TilesBoard::SelectTile(int slot, int n) {
  TilesRecord &r = Record();
  r.tiles[slot].flags |= kTileHighlighted;
  r.selected[n] = static_cast<int16_t>(slot);
  r.boxFace[n] = r.tiles[slot].face;
  host_.ShowHighlight(n, slot);
  host_.ShowBigBox(n, r.boxFace[n]);
}

void TilesBoard::UnselectSlot(int n) {
  TilesRecord &r = Record();
  if (r.selected[n] >= 0) {
    r.tiles[r.selected[n]].flags &= static_cast<uint8_t>(~kTileHighlighted);
    r.selected[n] = -1;
    host_.HideHighlight(n);
  }
  // Checked apart from the selection, because a tap on a blocked tile fills a box without
  // selecting anything.
  if (r.boxFace[n] != 0) {
    r.boxFace[n] = 0;
    host_.ShowBigBox(n, 0);
  }
  blinkPhases_ = 0;
}

void TilesBoard::BoardPenDown(int x, int y) {
  TilesRecord &r = Record();
  switch (r.gameState) {
  case kStateChoosingLayout: {
    // The list runs across, then down: a tap at x 150, y 60 gives row 2, column 1 and layout 5.
    // The clamp keeps taps above or below the list on rows 0 to 14.
    int row = std::clamp(y - kListTop, 0, 239) / kListRowHeight;
    int column = x >= kListSecondColumnX ? 1 : 0;
    r.layoutIndex = static_cast<uint8_t>(2 * row + column);
    host_.MarkChosenLayout(r, r.layoutIndex);
    StartNewGame(true);
    return;
  }
  case kStateStatistics:
  case kStateCleared:
  case kStateDeadEnd:
  case kStateAbout:
    host_.HideStatisticsAndAbout();
    if (r.gameState == kStateCleared) {
      StartNewGame(true);
    } else {
      // The state must change first, since RefreshBoard leaves a dead end as it is.
      game_.SetGameState(kStatePlaying);
      ReopenBoard();
    }
    return;
  default:
    PlayTap(x, y);
  }
}

void TilesBoard::PlayTap(int x, int y) {
  TilesRecord &r = Record();
  // The buttons come before the pending match because each treats it differently: Undo cancels it,
  // Hint carries it out.
  if (InButton(kButtonUndo, x, y))
    return UndoMatch();
  if (InButton(kButtonHint, x, y))
    return ShowHint();
  // The old pair goes first, so the tap is looked up on the board as it stands afterwards.
  if (matchPending_)
    PerformMatch();
  int tile = FindTappedTile(r, x, y);
  if (tile == kNoTile) {
    UnselectSlot(0);
    UnselectSlot(1);
    return;
  }
  // BoardTick counts seconds even before the first tile is tapped; the reset drops them.
  if (!r.gameStarted) {
    r.gameStarted = 1;
    r.elapsedSeconds = 0;
  }
  hintForSelected_ = false;
  if (r.tiles[tile].Highlighted()) {
    // One highlighted tile is let go by a second tap; with two, as after a hint, tapping either
    // takes the pair.
    if (r.selected[1] < 0) {
      UnselectSlot(0);
      UnselectSlot(1);
      host_.PlaySound(kSoundSelect);
    } else {
      host_.PlaySound(kSoundMatch);
      PerformMatch();
    }
    return;
  }
  if (!IsTileFree(r, tile)) {
    int box = r.selected[0] < 0 ? 0 : 1;
    r.boxFace[box] = r.tiles[tile].face;
    host_.ShowBigBox(box, r.boxFace[box]);
    return;
  }
  if (r.selected[0] >= 0) {
    // Both tiles are free at this point. The removal waits, so that the second highlight can be
    // seen.
    if (r.selected[1] < 0 && r.tiles[r.selected[0]].matchKind == r.tiles[tile].matchKind) {
      SelectTile(tile, 1);
      matchPending_ = true;
      pendingMatchAt_ = GetTickCount() + kMatchDelayMs;
      host_.PlaySound(kSoundMatch);
      return;
    }
    UnselectSlot(0);
    UnselectSlot(1);
  }
  SelectTile(tile, 0);
  host_.PlaySound(kSoundSelect);
}

// Hides the selection, removes the pair, then settles how the game goes on: cleared, dead end or
// further play.
void TilesBoard::PerformMatch() {
  TilesRecord &r = Record();
  matchPending_ = false;
  blinkPhases_ = 0;
  host_.HideHighlight(0);
  host_.HideHighlight(1);
  host_.ShowBigBox(0, 0);
  host_.ShowBigBox(1, 0);
  if (r.selected[0] < 0 || r.selected[1] < 0)
    return; // nothing to match: both slots are filled before a match is asked for
  bool cleared = RemoveSelectedPair();
  host_.DrawFrame();
  if (cleared) {
    host_.PlaySound(kSoundCleared);
    game_.SetGameState(kStateCleared);
    game_.CountPlayedGame();
    ShowGameStatistics();
  } else if (!AnyMoveLeft(r)) {
    host_.PlaySound(kSoundNoMove);
    game_.SetGameState(kStateDeadEnd);
    ShowMatchesFound();
  } else {
    game_.SavePreferences();
  }
}

bool TilesBoard::RemoveSelectedPair() {
  TilesRecord &r = Record();
  for (int n = 0; n < 2; ++n) {
    int slot = r.selected[n];
    // Both slots go to the end of removalOrder, so the last two entries are always the latest
    // pair, which RestoreLastPair relies on.
    r.removalOrder[r.removedCount++] = static_cast<uint8_t>(slot);
    host_.HideTile(slot);
    r.tiles[slot].flags &= static_cast<uint8_t>(~(kTileOnBoard | kTileHighlighted));
    r.selected[n] = -1;
  }
  r.boxFace = {0, 0};
  if (r.removedCount != r.tileCount)
    return false;
  game_.CountClearedGame();
  return true;
}

// Phases count down from 7: odd ones show the highlight for 4 ticks, even ones hide it for 2. That
// makes 22 ticks, ending with the highlight shown.
void TilesBoard::StartBlinking() {
  blinkPhases_ = kBlinkPhases;
  blinkCountdown_ = kBlinkLong;
}

void TilesBoard::AdvanceBlinking() {
  if (blinkPhases_ == 0 || --blinkCountdown_ > 0)
    return;
  int before = blinkPhases_--;
  if (blinkPhases_ == 0)
    return;
  // The parity of the phase just ended picks the length of the next: after 7 comes the short
  // hidden phase 6.
  blinkCountdown_ = before % 2 ? kBlinkShort : kBlinkLong;
  bool shown = blinkPhases_ % 2 != 0;
  host_.SetHighlightShown(1, shown);
  // When the player chose the first tile, it stays steady and just the suggested partner blinks.
  if (!hintForSelected_)
    host_.SetHighlightShown(0, shown);
}

// Repeated presses walk through the possible moves from the highest slot down, for the tile the
// player selected or else for the whole board.
void TilesBoard::ShowHint() {
  TilesRecord &r = Record();
  if (matchPending_) {
    PerformMatch();
    host_.DrawFrame();
  }
  host_.PressButton(kButtonHint);
  host_.PlaySound(kSoundButton);
  host_.DrawFrame();
  int start;
  if (r.selected[1] < 0 && r.selected[0] >= 0) {
    hintForSelected_ = true;
    int p = FindPartner(r, r.selected[0], -1);
    if (p >= 0) {
      SelectTile(p, 1);
      StartBlinking();
    }
    return;
  }
  if (r.selected[1] >= 0 && hintForSelected_) {
    // The search goes on below the partner shown. When none is left, the next press begins again
    // from the top.
    int p = FindPartner(r, r.selected[0], r.selected[1]);
    UnselectSlot(1);
    if (p >= 0) {
      SelectTile(p, 1);
      StartBlinking();
    }
    return;
  }
  if (r.selected[1] >= 0) { // a hint pair is shown: look on below it
    // The first tile of a hint pair is its higher slot: after a pair of 90 and 40 the search
    // resumes at 89.
    start = r.selected[0];
    UnselectSlot(0);
    UnselectSlot(1);
    blinkPhases_ = 0;
  } else {
    start = r.tileCount;
  }
  for (int i = start - 1; i >= 1; --i) {
    int p;
    if (IsTileFree(r, i) && (p = FindPartner(r, i, i)) >= 0) {
      SelectTile(i, 0);
      SelectTile(p, 1);
      StartBlinking();
      return;
    }
  }
}

// Takes slots back in reverse order of removal. The count is lowered first because it then indexes
// the last entry.
void TilesBoard::RestoreLastPair() {
  TilesRecord &r = Record();
  for (int k = 0; k < 2 && r.removedCount > 0; ++k) {
    --r.removedCount;
    r.tiles[r.removalOrder[r.removedCount]].flags |= kTileOnBoard;
    RefreshBoard();
  }
}

void TilesBoard::UndoMatch() {
  blinkPhases_ = 0;
  UnselectSlot(0);
  UnselectSlot(1);
  host_.PressButton(kButtonUndo);
  host_.PlaySound(kSoundButton);
  // The pending pair is still on the board, so dropping the selection above was the whole undo.
  if (matchPending_) {
    matchPending_ = false;
    return;
  }
  if (Record().removedCount != 0) {
    host_.DrawFrame();
    RestoreLastPair();
  }
}

// Puts the same deal back with its faces unchanged. Old removalOrder entries may stay, as
// removedCount decides how many are valid.
void TilesBoard::ReplayGame() {
  TilesRecord &r = Record();
  game_.CountPlayedGame();
  for (int i = 0; i < r.tileCount; ++i)
    r.tiles[i].flags |= kTileOnBoard;
  r.removedCount = 0;
  r.elapsedSeconds = 0;
  UnselectSlot(0);
  UnselectSlot(1);
  ReopenBoard();
}

void TilesBoard::StartNewGame(bool force) {
  if (!force && !host_.ConfirmNewGame())
    return;
  // NewGame must leave the cleared state, or RefreshBoard would call back here without end.
  game_.NewGame();
  ReopenBoard();
}

void TilesBoard::ShowLayoutChooser() {
  // A game given up before any pair was removed is not counted.
  if (Record().removedCount != 0)
    game_.CountPlayedGame();
  host_.ShowLayoutList(Record());
  game_.SetGameState(kStateChoosingLayout);
}

void TilesBoard::ShowMatchesFound() {
  TilesRecord &r = Record();
  // Only the first dead end is noted; one reached after an undo does not overwrite it.
  if (r.firstStuckRemoved == 0)
    r.firstStuckRemoved = r.removedCount;
  switch (host_.AskAfterDeadEnd(r.PairsFound(), r.PairsTotal())) {
  case kDeadEndUndo:
    // Leaving the dead-end state first keeps the next tick from asking again.
    game_.SetGameState(kStatePlaying);
    RestoreLastPair();
    break;
  case kDeadEndReplay:
    game_.SetGameState(kStatePlaying);
    ReplayGame();
    break;
  default:
    StartNewGame(true);
  }
}

void TilesBoard::ShowGameStatistics() {
  const TilesRecord &r = Record();
  // While a game is under way the average shows it as if it ended now; a counted game
  // is already in the stored average.
  int percent = r.gameStarted ? game_.AverageMatchPercent() : r.averageMatchPercent;
  host_.ShowStatistics(MakeStatisticsPage(r, percent));
}

void TilesBoard::BoardTick() {
  TilesRecord &r = Record();
  // A board still in a dead end at a tick gets the question again.
  if (r.gameState == kStateDeadEnd) {
    host_.DrawFrame();
    ShowMatchesFound();
    return;
  }
  if (r.gameState != kStatePlaying || host_.CreditsShown())
    return;
  // The signed difference survives the tick counter's wrap: set at 0xFFFFFFFB, the time is 5, and
  // at 0xFFFFFFFE the result is -7, not yet due.
  if (matchPending_ && static_cast<int32_t>(GetTickCount() - pendingMatchAt_) >= 0)
    PerformMatch();
  AdvanceBlinking();
  if (++tickCounter_ >= kTicksPerSecond) {
    tickCounter_ = 0;
    CountUp(r.elapsedSeconds);
    if (r.timerOn && r.gameStarted)
      host_.ShowTime(FormatElapsedTime());
  }
}

std::string TilesBoard::FormatElapsedTime() const { return FormatMinutes(game_.Record().elapsedSeconds); }

void TilesBoard::ReopenBoard() {
  tickCounter_ = 0;
  // A match left pending would otherwise fire on the new board.
  matchPending_ = false;
  pendingMatchAt_ = 0;
  hintForSelected_ = false;
  blinkPhases_ = 0;
  RefreshBoard();
}

// Redraws the board and brings the state in line: a cleared board leads to a new deal, a dead end
// stays, and other states return to play.
void TilesBoard::RefreshBoard() {
  TilesRecord &r = Record();
  host_.ShowBoard(r);
  if (r.gameState == kStateCleared) {
    StartNewGame(true);
  } else if (r.gameState != kStateDeadEnd) {
    game_.SetGameState(kStatePlaying);
    host_.HideStatisticsAndAbout();
  }
}
} // namespace tiles
