/*
 * Draws a player's own waters in miniature. The constructor makes every view hidden, and Refresh
 * then decides from the current game state what is shown. The peek button only changes its own
 * down flag and calls Refresh, which reads that flag, so drawing stays in one place.
 */
#include "battleships/BattlePDA.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/BattleShipsTable.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokrect.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"

namespace {
const int kPanelView = 2455;
const int kBackgroundCel = 0, kPeekUpCel = 1, kPeekDownCel = 2, kMissCel = 5, kHitCel = 6, kSunkCel = 7, kShipCel = 8;
} // namespace

BattlePDA::BattlePDA(BattlePlayer *owner, int number) : owner_(owner) {
  const int bx = number == 0 ? 517 : -6, by = 0;
  background_ = new vokView;
  background_->Init(kPanelView, bx, by, 10, -1);
  background_->SetCel(kBackgroundCel);
  background_->Hide();
  name_ = new vokText;
  name_->Init("", 18, background_->GetWidth() - 10, 26, bx + 8, by - 2, 15, 0x30, -1);
  name_->SetFont(18, -1, vokColor{1, 1, 1});
  name_->Hide();
  peek_ = new BattlePeekButton(this);
  peek_->Init(kPanelView, bx, by, 15, -1);
  peek_->SetCel(kPeekUpCel);
  // The button starts as down, so a Refresh that allows ships shows them until a mouse release
  // clears the flag.
  peek_->SetDown(true);
  peek_->Hide();
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) {
      vokView *cell = new vokView;
      // Squares are 10 pixels apart: column 3, row 2 lies 35 right of and 26 below the panel's
      // corner.
      cell->Init(kPanelView, bx + 5 + 10 * x, by + 6 + 10 * y, 15, -1);
      cell->SetCel(kMissCel);
      cell->Hide();
      cells_[x][y] = cell;
    }
  if (gShell && gShell->GetMainPlane()) {
    rect_ = gShell->GetMainPlane()->AddRect(nullptr, -1, 100, 100, bx + 15, 107, 16, 0, 0, 0, 0, 0, 0);
    if (rect_)
      rect_->SetAlpha(0);
  }
}

BattlePDA::~BattlePDA() {
  delete background_;
  delete name_;
  delete peek_;
  for (auto &column : cells_)
    for (vokView *cell : column)
      delete cell;
}

void BattlePDA::Refresh(bool shipsMayShow) {
  // Remembered because the peek button asks for it when it is pressed or released.
  shipsMayShow_ = shipsMayShow;
  background_->Show();
  name_->SetTextToFit(battleshell::PlayerName(owner_->GetNumber()));
  name_->Show();
  Shell *shell = GetProductShell();
  // The character is placed only when the seat has a player who has a character too.
  if (Character *character = shell ? shell->GetCharacter(owner_->GetNumber()) : nullptr;
      character && shell->GetSeatPlayer(owner_->GetNumber()) && shell->GetSeatPlayer(owner_->GetNumber())->GetCharacter()) {
    character->SetPriority(100);
    character->SetPosition(background_->GetX() + 14, background_->GetY() + 23);
    character->Show(false, 0);
  }
  if (!shipsMayShow) {
    peek_->Hide();
  } else {
    peek_->SetCel(peek_->IsDown() ? kPeekDownCel : kPeekUpCel);
    peek_->Show();
  }
  BattleShipsTable *table = gBattleShipsTable;
  // Once either fleet is gone, the ships on this panel are shown without peeking.
  bool reveal = table && (table->GetPlayerOne()->ShipsAfloat() == 0 || table->GetPlayerTwo()->ShipsAfloat() == 0);
  const BattleSettings options = battleshell::Options();
  // Against a computer with this option on, player one's ships are shown all the time, so the peek
  // button has no use.
  if (table && !table->IsTwoHumans() && options.miniGrids && owner_->GetNumber() == 0) {
    peek_->Hide();
    reveal = true;
  }
  const bool peeking = peek_->IsDown() && shipsMayShow;
  const auto &grid = owner_->Side().OwnGrid();
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) {
      vokView *cell = cells_[x][y];
      const BattleCell &c = grid[x][y];
      switch (c.state) {
      case SQUARESTATE_EMPTY:
      case SQUARESTATE_TARGETED:
        // Only squares not yet shot at can reveal a ship; a shot square shows its result whoever
        // is looking.
        if (c.ship != SHIP_NONE && (peeking || reveal)) {
          cell->SetCel(kShipCel);
          cell->Show();
        } else {
          cell->Hide();
        }
        break;
      case SQUARESTATE_MISS:
        cell->SetCel(kMissCel);
        cell->Show();
        break;
      case SQUARESTATE_HIT:
        cell->SetCel(kHitCel);
        cell->Show();
        break;
      case SQUARESTATE_SUNK:
        // Without the option a sunk ship's squares look like plain hits.
        cell->SetCel(options.markSunk ? kSunkCel : kHitCel);
        cell->Show();
        break;
      default:
        cell->Hide();
      }
    }
}

// A shown peek button stands for ships being allowed, since Refresh hides it otherwise. Where
// player one's ships are shown all the time the button is hidden too, and Refresh reveals them
// even when passed false.
void BattlePDA::RefreshKeepingPeek() { Refresh(peek_->IsShown()); }

void BattlePeekButton::HandleEvent(vokEvent *event) {
  if (!event || event->claimed || (event->modifiers & kModRightButton))
    return;
  switch (event->type) {
  case kEventMousePressed:
    // A press counts only on the button itself and while ships may show.
    if (!IsDown() && OnMe(event) && panel_->ShipsMayShow()) {
      SetDown(true);
      SetCel(2);
      panel_->Refresh(true);
    }
    break;
  case kEventMouseReleased:
    // A release anywhere ends the peek, so dragging off the button cannot leave the ships showing.
    if (IsDown()) {
      SetDown(false);
      SetCel(1);
      panel_->Refresh(panel_->ShipsMayShow());
    }
    break;
  case kEventMouseMoved:
    if (!IsDown())
      SetCel(1);
    break;
  default:
    break;
  }
}
