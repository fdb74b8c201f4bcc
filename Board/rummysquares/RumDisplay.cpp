/*
 * Owns the on-screen pieces of the tile game, namely tiles, seats, buttons, pool and standings,
 * and keeps them in step with the shared RumState. Init creates what does not exist yet,
 * SetUpTiles gives the tiles their pictures, and Refresh then copies positions and button states
 * from the game state. Button presses go the other way, to gRumGame, once the guards here let them
 * through. Most methods do nothing when the state is absent.
 */
#include "rummysquares/RumDisplay.h"
#include "rummysquares/RumGame.h"
#include "rummysquares/RumObjects.h"
#include "rummysquares/RumPlayerDisplay.h"
#include "rummysquares/RumPoolDisplay.h"
#include "rummysquares/RumRoom.h"
#include "rummysquares/RumStandingsDialog.h"
#include "rummysquares/RumTexts.h"
#include "rummysquares/RumTileDisplay.h"
#include "rummysquares/rules/RumState.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"

namespace {
const int kRoomPicture = 3016000, kTileView = 3016001;
const int kTilePriority = 500, kDragPriority = 5000, kButtonPriority = 600;
const RumPoint kSeats[4] = {{23, 320}, {13, 10}, {530, 10}, {520, 180}};
const int kMenuItems[3] = {3016003, 3016002, 3016004}; // Submit, Pass, Reset
} // namespace

RumDisplay::RumDisplay() = default;

// Deletes the objects made with new here; the buttons came from the plane and are not deleted.
RumDisplay::~RumDisplay() {
  for (RumTileDisplay *&t : tiles_) {
    delete t;
    t = nullptr;
  }
  for (RumPlayerDisplay *&s : seats_) {
    delete s;
    s = nullptr;
  }
  delete standings_;
  delete pool_;
}

void RumDisplay::Init() {
  if (vokRoom *room = gCurrentRoom)
    room->SetPicture(kRoomPicture);
  if (gShell)
    gShell->SetWindowTitle(RumText("SID_RUMMYSQUARES_RUMMYSQUARES"));
  setDrag = false;
  if (vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr) {
    struct {
      // The order Submit, Pass, Reset is shared with kMenuItems and with the flags in
      // UpdateButtons, which pair up by index. GetButton also relies on it, taking id - 1 as the
      // slot.
      int id, view, x, y;
      char key;
    } const buttons[3] = {{kSubmitButton, 3016005, 384, 276, 's'}, {kPassButton, 3016004, 159, 276, 'p'},
                          {kResetButton, 3016006, 557, 366, 'r'}};
    // Existing buttons are kept, so calling Init again does not add a second set.
    for (int i = 0; i < 3; ++i)
      if (!buttons_[i])
        buttons_[i] = plane->AddButton(nullptr, buttons[i].id, buttons[i].view, buttons[i].x, buttons[i].y,
                                       kButtonPriority, "", 31, 3, 31, 31, buttons[i].key);
  }
  for (int seat = 0; seat < 4; ++seat) {
    if (!seats_[seat])
      seats_[seat] = new RumPlayerDisplay;
    seats_[seat]->Init(seat);
  }
  for (RumTileDisplay *&t : tiles_)
    if (!t) {
      // Tiles start hidden and get their view and cel only in SetUpTiles; Refresh shows them once
      // they are in play.
      t = new RumTileDisplay;
      ReleaseFromRoomChange(t);
      t->Attach();
      t->Hide();
    }
  if (!standings_) {
    standings_ = new RumStandingsDialog;
    standings_->CreateControls();
    standings_->Center(0, 0);
    standings_->Close();
  }
  if (!pool_) {
    pool_ = new RumPoolDisplay;
    pool_->Init();
  }
}

RumPoint RumDisplay::GetSeatPosition(int seat) { return kSeats[RumState::GetSeatIndex(seat)]; }

RumTileDisplay *RumDisplay::GetTile(int32_t tile) const {
  return tile >= 0 && tile < RUM_NUM_TILES ? tiles_[tile] : nullptr;
}

vokButton *RumDisplay::GetButton(int id) const { return id >= 1 && id <= 3 ? buttons_[id - 1] : nullptr; }

void RumDisplay::Refresh() {
  RumState *state = gRumState;
  if (!state)
    return;
  UpdateButtons(state->IsCurrentPlayerHuman());
  UpdateSeats();
  for (int t = 0; t < RUM_NUM_TILES; ++t) {
    // Only tiles in seat 0's hand or on the board are placed and shown. The others are skipped,
    // not hidden, so a tile that leaves both keeps its last look until HideTiles or other code
    // changes it.
    if (!tiles_[t] || (!state->IsTileInHand(0, t) && !state->IsTileOnBoard(t)))
      continue;
    tiles_[t]->SetPosition(state->GetTileX(t), state->GetTileY(t));
    tiles_[t]->Show();
  }
  if (pool_)
    pool_->Update();
}

void RumDisplay::UpdateSeats() {
  Shell *shell = GetProductShell();
  for (int seat = 0; seat < 4; ++seat) {
    if (!seats_[seat])
      continue;
    // Without a shell the seats cannot be told apart from empty ones, so all are hidden.
    if (!shell || shell->IsPlayerEmpty(seat))
      seats_[seat]->Hide();
    else
      seats_[seat]->Show();
  }
}

void RumDisplay::UpdateButtons(bool personToMove) {
  RumState *state = gRumState;
  if (!state)
    return;
  // Clearing the flag here turns off all three buttons and menu items after the game, whoever was
  // to move.
  if (state->IsGameOver())
    personToMove = false;
  // Passing needs only the person's turn; submitting also needs moved tiles, and resetting a
  // changed board.
  const bool enabled[3] = {personToMove && state->HasMovedTiles(), personToMove,
                           personToMove && state->IsBoardChanged()};
  vokRoom *room = gCurrentRoom;
  for (int i = 0; i < 3; ++i) {
    if (room)
      room->EnableMenuItem(kMenuItems[i], enabled[i]);
    if (buttons_[i]) {
      if (enabled[i])
        buttons_[i]->Enable();
      else
        buttons_[i]->Disable();
      buttons_[i]->Show();
    }
  }
}

void RumDisplay::ButtonPressed(int id) {
  RumState *state = gRumState;
  // Presses are dropped outside a person's turn and during a drag, so the game is not asked to act
  // while a set is in the hand.
  if (!state || !gRumGame || !state->IsCurrentPlayerHuman() || setDrag)
    return;
  if (gRumRoom && (gRumRoom->IsScriptBusy() || state->IsGameOver()))
    return;
  switch (id) {
  case kSubmitButton:
    gRumGame->Submit();
    break;
  case kPassButton:
    gRumGame->Pass();
    break;
  case kResetButton:
    gRumGame->Reset();
    break;
  default:
    ReportAssert("false", "Board/rummyCubesDisplay", __LINE__);
    break;
  }
}

int RumDisplay::GetCel(int32_t tile) const {
  RumState *state = gRumState;
  if (!state)
    return 0;
  const int key = state->GetSortKey(tile);
  // Sort key 52 belongs to the jokers, which need separate cels. If the jokers had ids 10 and 20,
  // tile 10 would find none before it and get 52, and tile 20 would find tile 10 and get 53.
  if (key != 52)
    return key;
  for (int t = 0; t < tile; ++t)
    if (state->IsJoker(t))
      return 53; // the second joker in id order
  return 52;
}

void RumDisplay::SetUpTiles() {
  RumState *state = gRumState;
  if (!state)
    return;
  for (int t = 0; t < RUM_NUM_TILES; ++t) {
    RumTileDisplay *picture = tiles_[t];
    if (!picture)
      continue;
    // Remembered before Init and restored after it, so setting up the pictures does not reveal
    // hidden tiles or hide shown ones.
    const bool hidden = picture->IsHidden();
    picture->Init(kTileView, state->GetTileX(t), state->GetTileY(t), kTilePriority, -1);
    picture->tile = t;
    picture->SetCel(GetCel(t));
    picture->SetPriority(kTilePriority);
    picture->SetVisible(!hidden);
  }
}

void RumDisplay::HideTiles() {
  for (RumTileDisplay *t : tiles_)
    if (t)
      t->Hide();
}

void RumDisplay::StopAll() {
  RumRoom *room = gRumRoom;
  // Drops the script's child and its pending ticks as well as the tiles' motions, so that neither
  // carries on after the stop.
  if (vokScript *script = room ? room->GetScript() : nullptr) {
    if (script->GetChild())
      script->SetScript(nullptr);
    script->ClearTicks();
  }
  if (Shell *shell = GetProductShell())
    shell->SilenceCharacters();
  for (RumTileDisplay *t : tiles_)
    if (t)
      t->SetMotion(nullptr);
}

void RumDisplay::ShowStandings() {
  // The dialog is rebuilt each time, so pointers to the old one must not be kept. Deleting is
  // harmless if none exists yet.
  delete standings_;
  standings_ = new RumStandingsDialog;
  standings_->CreateControls();
  standings_->Center(0, 0);
  standings_->Fill();
}

bool RumDisplay::IsTileShownAt(int x, int y) const {
  // Matches the exact position, not the area a tile covers, so one pixel of difference counts as
  // free.
  for (RumTileDisplay *t : tiles_)
    if (t && t->IsShown() && t->GetX() == x && t->GetY() == y)
      return true;
  return false;
}

void RumDisplay::LayOutDraggedSet(int32_t tile, const RumSet &set, int x, int y) {
  // The grabbed tile stays at (x, y) and the rest line up 20 pixels apart around it: as the third
  // tile with x = 300, it puts the first at 260 and the second at 280. A tile not in the set
  // counts as the first.
  int index = set.IndexOf(tile);
  if (index < 0)
    index = 0;
  for (int k = 0; k < set.GetLength(); ++k)
    if (RumTileDisplay *picture = GetTile(set[k])) {
      picture->SetPosition(x - 20 * index + 20 * k, y);
      picture->SetPriority(kDragPriority);
    }
}

bool RumDisplay::FindSetPlace(int row, int column, const RumSet &set, int &start) const {
  RumState *state = gRumState;
  if (!state || row < 0 || row > 9 || column < 0 || column > 17)
    return false;
  const RumGrid &board = state->GetWorkingBoard();
  // The column is tested before the board is read, so a set cannot wrap into the next row. In row
  // 2 from column 15, three tiles fit cells 51 to 53, but a fourth would need column 18 and fails.
  for (int i = 0; i < set.GetLength(); ++i)
    if (column + i > 17 || board.GetTile(row * 18 + column + i) != -1)
      return false;
  // Written only on success; on failure the caller's `start` keeps its old value.
  start = row * 18 + column;
  return true;
}
