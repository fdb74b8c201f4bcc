/*
 * Runs one seat's side of the table: its character with the points line, and a tray with a pile of
 * pegs for each colour. Init creates the trays and pegs, and Update later moves them to suit the
 * colour count and shows those in play. The selected colour is kept in the trays themselves, set
 * by SelectColor and read back by GetSelectedColor, so there is no second copy to keep in step.
 */
#include "mastermatch/MasterPlayerDisplay.h"
#include "mastermatch/MasterLayout.h"
#include "mastermatch/MasterPieceDisplay.h"
#include "mastermatch/MasterRoom.h"
#include "mastermatch/MasterTray.h"
#include "mastermatch/rules/MasterState.h"
#include "platform/hostcalls.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"

#include <string>

using namespace MasterLayout;

namespace {
const int kPileBottom = 101, kCharacterPriority = 100;
int RandomIn(int from, int to) { return from + RandomNumber(to - from + 1); }

Character *SeatCharacter(int seat) {
  Shell *shell = GetProductShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  return player ? player->GetCharacter() : nullptr;
}
} // namespace

MasterPlayerDisplay::~MasterPlayerDisplay() {
  for (int c = 0; c < 8; ++c) {
    for (MasterPieceDisplay *peg : piles_[c])
      delete peg;
    delete trays_[c];
  }
}

void MasterPlayerDisplay::Init(int player) {
  player_ = player;
  if (Character *character = SeatCharacter(player); character && gMasterRoom) {
    character->SetPriority(kCharacterPriority);
    character->SetPosition(gMasterRoom->GetSeatX(player), gMasterRoom->GetSeatY(player));
  }
  for (int c = 0; c < 8; ++c) {
    // The tray comes first because the pegs are scattered from its position.
    trays_[c] = new MasterTray(player, c);
    trays_[c]->Build();
    for (int j = 0; j < kPegsPerPile; ++j) {
      MasterPieceDisplay *peg = new MasterPieceDisplay;
      const int v = RandomNumber(kPileCels);
      const Scatter &s = PileScatter(v);
      peg->Setup(player, kPileRow, 0, c);
      peg->SetCel(v);
      peg->SetPosition(trays_[c]->GetX() + RandomIn(s.xFrom, s.xTo), trays_[c]->GetY() + RandomIn(s.yFrom, s.yTo));
      // Priorities 101 to 120 give each peg of the pile its own level, the order ReturnToPile then
      // maintains.
      peg->SetPriority(kPileBottom + j);
      peg->Hide();
      piles_[c][j] = peg;
    }
  }
}

void MasterPlayerDisplay::Update() {
  const int colours = MasterState::GetColorCount();
  if (Character *character = SeatCharacter(player_)) {
    if (!character->IsShown()) // showing again would restart a character that is talking
      character->Show(false, 0);
    if (vokText *line = character->GetPlaque() ? character->GetPlaque()->GetSecondText() : nullptr) {
      const bool scored = MasterState::GetPointsToWin() > 0 && gMasterRoom && gMasterRoom->State();
      // Without a points target the line is emptied, which also clears an old score.
      line->SetText(scored ? std::to_string(gMasterRoom->State()->Data().points[player_ & 1]).c_str() : "");
    }
  }
  for (int c = 0; c < 8; ++c) {
    MasterTray *tray = trays_[c];
    const bool shown = c < colours;
    // Taken before Place moves the tray, so that the shown pegs shift by the same step and keep
    // their scatter. Going from 6 to 8 colours, tray 0 moves from 167 to 127 and dy is -40.
    const int dx = TrayX(player_) - tray->GetX(), dy = TrayY(colours, c) - tray->GetY();
    for (MasterPieceDisplay *peg : piles_[c]) {
      if (shown) {
        // A peg being dragged stays with the pointer.
        if (!peg->IsLeftPressed())
          peg->SetPosition(peg->GetX() + dx, peg->GetY() + dy);
        peg->Setup(player_, kPileRow, 0, c);
      } else {
        peg->Hide();
      }
    }
    tray->Place(TrayX(player_), TrayY(colours, c));
    tray->ShowTray(shown);
  }
}

void MasterPlayerDisplay::SelectColor(int colour) {
  // Calls for a player who is not to move are ignored. Selecting one colour clears the others, and
  // -1 clears them all.
  if (!gMasterRoom || !gMasterRoom->State() || gMasterRoom->State()->GetCurrentPlayer() != player_)
    return;
  for (int c = 0; c < 8; ++c)
    trays_[c]->SetSelected(c == colour);
}

int MasterPlayerDisplay::GetSelectedColor() const {
  for (int c = 0; c < 8; ++c)
    if (trays_[c]->IsSelected())
      return c;
  return -1;
}
