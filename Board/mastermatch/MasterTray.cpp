/*
 * Draws a tray as two views on the same spot, the colour's cel below and a selection overlay far
 * above it, which are moved, shown and hidden as a pair. Build has to run before the other calls,
 * since the overlay is null until then. A right click is passed on to the room's game, whose
 * PlayPeg decides whether the peg is taken.
 */
#include "mastermatch/MasterTray.h"
#include "mastermatch/MasterDisplay.h"
#include "mastermatch/MasterLayout.h"
#include "mastermatch/MasterPlayerDisplay.h"
#include "mastermatch/MasterRoom.h"
#include "mastermatch/rules/MasterGame.h"
#include "mastermatch/rules/MasterState.h"

using namespace MasterLayout;

namespace {
const int kTrayPriority = 1, kOverlayPriority = 130;
} // namespace

MasterTray::~MasterTray() { delete overlay_; }

void MasterTray::Build() {
  Init(kTrayView, TrayX(player_), 0, kTrayPriority, -1);
  SetCel(colour_ + 2);
  vokView::Hide();
  overlay_ = new vokView;
  overlay_->Init(kTrayView, TrayX(player_), 0, kOverlayPriority + colour_, -1);
  overlay_->SetCel(0);
  overlay_->Hide();
}

void MasterTray::Place(int x, int y) {
  SetPosition(x, y);
  overlay_->SetPosition(x, y);
}

void MasterTray::ShowTray(bool shown) {
  if (shown) {
    vokView::Show();
    overlay_->Show();
  } else {
    vokView::Hide();
    overlay_->Hide();
  }
}

// The overlay's cel is the tray's only record of its selection, so IsSelected reads it back.
void MasterTray::SetSelected(bool selected) { overlay_->SetCel(selected ? 1 : 0); }
bool MasterTray::IsSelected() const { return overlay_->GetCel() == 1; }

void MasterTray::OnRightUp(vokEvent *event) {
  MasterRoom *room = gMasterRoom;
  if (!room || !room->State() || !room->Game() || !room->Display() || room->IsComputerToMove())
    return;
  if (OnMe(event)) {
    room->Display()->GetPanel(player_)->SelectColor(colour_);
    const MasterState &state = *room->State();
    const int codeBoard = 1 - player_;
    // With two boards each seat makes a code; with one, a code is due only while the current seat
    // is not the starter.
    const bool makesCode = (MasterState::GetBoardCount() == 2 || state.Data().starter != state.GetCurrentPlayer()) &&
                           !state.Board(codeBoard).codeSet;
    if (makesCode)
      room->Game()->PlayPeg(player_, codeBoard, -1, -1, colour_, true);
    else
      room->Game()->PlayPeg(player_, player_, -2, -1, colour_, true);
  }
  TrackMouseUp(event);
}
