/*
 * Draws the gravity board from the shared gravity state with a fixed pool of tile actors, plus the
 * text lines and end dialogs. Init must run first, as it creates the actors and texts that Refresh
 * fills in. Refresh hands actors out afresh in board order, so an actor does not belong to one
 * cell for good. CellToScreen and ScreenToCell hold the geometry, in which neighbouring tiles
 * overlap by 8 pixels across and 10 down. FinishDrag settles a dropped tile and wakes the room
 * script.
 */
#include "mahjong/MJGravityDisplay.h"
#include "mahjong/MJGravityFinalScoreDialog.h"
#include "mahjong/MJGravityGame.h"
#include "mahjong/MJGravityPlayerDisplay.h"
#include "mahjong/MJGravityReplayGameDialog.h"
#include "mahjong/MJGravityTile.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "platform/globals.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"

#include <cstdio>

namespace {
const int kTileView = 3005010, kTextFont = 73, kDialogPicture = 3000243;
const int kFallbackWidth = 40, kFallbackHeight = 56;

MJGravityState *State() { return gMahjong.gravityState; }
const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }

void Play(int sound) {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(sound, nullptr, 0, -1, -1, 0);
}

vokText *NewText(int width, int x, uint32_t alignment) {
  vokText *text = new vokText;
  text->Init("", kTextFont, width, 24, x, 2, 1, alignment, -1);
  return text;
}
} // namespace

MJGravityDisplay::~MJGravityDisplay() {
  for (MJGravityTile *&tile : tiles_) {
    delete tile;
    tile = nullptr;
  }
  CloseFinalScoreDialog();
  CloseReplayDialog();
  delete score_;
  delete minimum_;
  delete tilesLeft_;
  delete panel_;
}

void MJGravityDisplay::Init() {
  if (gMahjong.room)
    gMahjong.room->SetBackground();
  for (int n = 0; n < kTiles; ++n) {
    tiles_[n] = new MJGravityTile(n);
    tiles_[n]->Init(kTileView, 0, 0, 10, -1);
    tiles_[n]->Hide();
  }
  score_ = NewText(130, 16, kAlignMiddle | kAlignLeft);
  minimum_ = NewText(240, 169, kAlignCenter | kAlignMiddle);
  tilesLeft_ = NewText(200, 428, kAlignMiddle | kAlignRight);
  panel_ = new MJGravityPlayerDisplay;
  panel_->SetSeat(0);
  panel_->HideCharacterAndName();
}

// A view width of 8 or less counts as not usable and 40 is returned. This also keeps the divisor w
// - 8 in ScreenToCell above zero; TileHeight does the same with 10.
int MJGravityDisplay::TileWidth() const {
  const int w = tiles_[0] ? tiles_[0]->GetWidth() : 0;
  return w > 8 ? w : kFallbackWidth;
}

int MJGravityDisplay::TileHeight() const {
  const int h = tiles_[0] ? tiles_[0]->GetHeight() : 0;
  return h > 10 ? h : kFallbackHeight;
}

// A cell outside the board is reported, but a position is still computed. With 40 x 56 tiles,
// columns are 32 pixels apart and rows 46: cell (2, 3) gives x = 85 - 16 + 2 = 71 and y = 196 - 30
// + 5 = 171.
MJGravityPoint MJGravityDisplay::CellToScreen(int x, int y) const {
  if (x < 0 || y < 0 || x >= MJ_GRAVITY_TILECOLS || y >= MJ_GRAVITY_TILEROWS)
    ReportAssert("x >= 0 && y >= 0 && x < MJ_GRAVITY_TILECOLS && y < MJ_GRAVITY_TILEROWS", "MahjongGravityDisplay",
                 __LINE__);
  const double w = TileWidth(), h = TileHeight();
  return {static_cast<int>(w * 0.125 + x * w) - 8 * x + 2, static_cast<int>(h * 0.5 + y * h) - 10 * y + 5};
}

// Points outside the board area give (-1, -1). With 40 x 56 tiles, left is 10 and top is 28, so
// the point (90, 180) gives 80 / 32 = 2 and 152 / 46 = 3, cell (2, 3).
MJGravityPoint MJGravityDisplay::ScreenToCell(int px, int py) const {
  const int w = TileWidth(), h = TileHeight();
  const double left = w * 0.25, top = h * 0.5;
  if (px < left || px > static_cast<int>(left + 19 * w) - 144 || py < top || py > static_cast<int>(top + 10 * h) - 90)
    return {-1, -1};
  return {(px - static_cast<int>(left)) / (w - 8), (py - static_cast<int>(top)) / (h - 10)};
}

void MJGravityDisplay::Refresh() {
  MJGravityState *s = State();
  if (!s)
    return;
  if (gMahjong.room)
    gMahjong.room->SetBackground();
  int next = 0;
  for (int x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
    for (int y = MJ_GRAVITY_TILEROWS - 1; y >= 0; --y) {
      const int color = s->GetTileColorFromBoard(x, y);
      if (!color || next >= kTiles)
        continue;
      MJGravityTile *tile = tiles_[next++];
      // Drops any cycle or motion left from an animation, which could otherwise move the actor
      // away from the place set below.
      tile->SetCycle(nullptr);
      tile->SetMotion(nullptr);
      // Colour 0 means an empty cell, so colours start at 1 while cels start at 0.
      tile->SetCel(color - 1);
      tile->SetAlpha(255);
      const MJGravityPoint at = CellToScreen(x, y);
      tile->SetPosition(at.x, at.y);
      tile->SetColor(color);
      // Sorts the overlapping tiles: lower rows and columns further left get higher numbers. For
      // rows 0 to 8 the columns never mix: (0, 0) gets 159 while (1, 8) gets 158.
      tile->SetPriority(159 + y - 9 * x);
      tile->SetCell(x, y);
      tile->Show();
    }
  // Actors left over from a fuller board must be hidden, or removed tiles would stay visible.
  for (; next < kTiles; ++next)
    tiles_[next]->Hide();
  UpdateScoreText();
  char line[60];
  std::snprintf(line, sizeof line, Text("SID_GRAVITY_MINIMUMTILES_FORMAT"), MJGravityState::GetMinimumTiles());
  minimum_->SetText(line);
  minimum_->Show();
  std::snprintf(line, sizeof line, Text("SID_GRAVITY_TIMEREMAINING_FORMAT"), s->GetNumTilesOnBoard());
  tilesLeft_->SetText(line);
  tilesLeft_->Show();
  if (gMahjong.room && gMahjong.room->ShowsCharacters())
    panel_->ShowCharacterAndName();
  else
    panel_->HideCharacterAndName();
}

void MJGravityDisplay::UpdateScoreText() {
  if (!State() || !score_)
    return;
  char line[20];
  std::snprintf(line, sizeof line, Text("SID_GRAVITY_SCORE4_FORMAT"), State()->GetScore());
  score_->SetText(line);
  score_->Show();
}

const char *MJGravityDisplay::GetScoreText() const { return score_ ? score_->GetText() : ""; }
const char *MJGravityDisplay::GetMinimumText() const { return minimum_ ? minimum_->GetText() : ""; }
const char *MJGravityDisplay::GetTilesLeftText() const { return tilesLeft_ ? tilesLeft_->GetText() : ""; }

void MJGravityDisplay::StopAll() {
  if (gMahjong.room && gMahjong.room->GetScript() && gMahjong.room->GetScript()->GetChild())
    gMahjong.room->GetScript()->SetScript(nullptr);
  for (MJGravityTile *tile : tiles_) {
    tile->SetMotion(nullptr);
    tile->SetCycle(nullptr);
    tile->Release();
  }
  // The dropped script can no longer clear the busy flag itself, so it is done here.
  if (gMahjong.gravityGame)
    gMahjong.gravityGame->SetBusy(false);
}

MJGravityTile *MJGravityDisplay::GetTileAt(int column, int row) const {
  // Hidden actors are skipped because they keep the cell they last stood on, which may now be
  // empty or belong to another actor.
  for (MJGravityTile *tile : tiles_)
    if (tile && !tile->IsHidden() && tile->GetColumn() == column && tile->GetRow() == row)
      return tile;
  return nullptr;
}

void MJGravityDisplay::FinishDrag() {
  MJGravityState *s = State();
  if (!s)
    return;
  s->SetMode(kGravityDrop);
  const MJGravityCell at = s->GetSelectedTile();
  // RemoveGroup's result decides the move. With a minimum of 3, a result of 2 undoes it and
  // returns to looking, while 3 goes on to the remove mode.
  if (s->RemoveGroup(at.x, at.y, true) < MJGravityState::GetMinimumTiles()) {
    s->SetMode(kGravityLook);
    s->Undo();
  } else {
    s->SetMode(kGravityRemove);
  }
  // The selection is cleared only after its cell was used above, and before the script wakes.
  s->ClearSelectedTile();
  if (gMahjong.room)
    gMahjong.room->WakeScript(0);
}

// A second call keeps the open dialog but plays the sound again. An empty board gets one of two
// winning sounds, any other end gets 3020.
void MJGravityDisplay::ShowFinalScoreDialog() {
  MJGravityState *s = State();
  if (!finalScore_) {
    finalScore_ = new MJGravityFinalScoreDialog;
    finalScore_->SetPicture(kDialogPicture, 0);
    finalScore_->CreateControls();
    finalScore_->Center(0, 0);
    finalScore_->Show();
  }
  if (s && s->GetNumTilesOnBoard() == 0)
    Play(gFramework.fullCopy ? 5003 : 3008);
  else
    Play(3020);
}

// Uses Dispose instead of delete because the dialog's own ButtonPressed calls this and is still
// running. The pointer is cleared at once, so a later show builds a new dialog.
void MJGravityDisplay::CloseFinalScoreDialog() {
  if (finalScore_) {
    finalScore_->Hide();
    finalScore_->Dispose();
  }
  finalScore_ = nullptr;
}

void MJGravityDisplay::ShowReplayDialog() {
  if (replay_)
    return;
  replay_ = new MJGravityReplayGameDialog;
  replay_->SetPicture(kDialogPicture, 0);
  replay_->CreateControls();
  replay_->Center(0, 0);
  replay_->Show();
}

void MJGravityDisplay::CloseReplayDialog() {
  if (replay_) {
    replay_->Hide();
    replay_->Dispose();
  }
  replay_ = nullptr;
}
