/*
 * Draws one seat's character, name and cars from the live position in gBumperState. Init creates
 * the name text and four car actors once, and Refresh and Hide afterwards only move, show or hide
 * them. The move script animates the same actors through GetPieceActor, so a Refresh during a
 * drive puts a car back on the space recorded for it.
 */
#include "bumper/BumperPlayerDisplay.h"
#include "bumper/BumperDisplay.h"
#include "bumper/BumperObjects.h"
#include "bumper/rules/BumperState.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokactor.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"

namespace {
const int kPickedPitView = 3017040;

// Null for an empty seat, so no character or name is drawn there.
Character *SeatCharacter(int seat) {
  Shell *shell = GetProductShell();
  return shell && !shell->IsPlayerEmpty(seat) ? shell->GetCharacter(seat) : nullptr;
}
} // namespace

void BumperPlayerDisplay::Init(int player) {
  player_ = player;
  vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr;
  if (!plane)
    return;
  nameText_ = plane->AddText(nullptr, -1, "", 31, 98, 16, 0, 0, 1, kAlignCenter | kAlignMiddle, -1);
  for (vokActor *&actor : pieceActors_) {
    // Four actors are made whatever the pieces setting, because it can change between games;
    // Refresh hides the extra ones.
    actor = static_cast<vokActor *>(plane->AddView(new vokActor, -1, 3017031, 0, 0, 10, 0, 255, true));
    if (actor)
      actor->Hide();
  }
}

void BumperPlayerDisplay::RefreshCharacter() {
  BumperState *state = gBumperState;
  Character *character = SeatCharacter(player_);
  if (!character || !state)
    return;
  const BumperPoint q = BumperDisplay::GetPanelPosition(player_);
  character->SetPosition(q.x, q.y);
  character->SetPriority(100);
  character->Show(false, false);
  if (nameText_) {
    nameText_->SetPosition(character->GetX() + 1, character->GetY() + 85);
    if (Shell *shell = GetProductShell())
      nameText_->SetText(shell->GetPlayerName(player_));
    nameText_->Show();
  }
  // The marker is moved only by the panel of the player whose turn it is.
  if (state->live.turnPlayer == player_ && gBumperDisplay && gBumperDisplay->GetTurnIndicator())
    gBumperDisplay->GetTurnIndicator()->SetPosition(q.x - 7, q.y - 5);
}

void BumperPlayerDisplay::Refresh() {
  BumperState *state = gBumperState;
  if (!state)
    return;
  RefreshCharacter();
  const int pieces = state->GetPiecesPerPlayer();
  for (int j = 0; j < 4; ++j) {
    vokActor *actor = pieceActors_[j];
    if (!actor)
      continue;
    if (j >= pieces) {
      actor->Hide();
      continue;
    }
    const int s = state->live.players[player_].pieceSpace[j];
    int view = 0;
    const BumperPoint p = BumperDisplay::GetPiecePoint(player_, j, s, 0, 1, &view);
    const bool pit = !BumperState::IsTrack(s) && BumperState::GetSpaceKind(s) == bumper::kPit;
    // A selected car in the pit gets a picked-up picture in its colour: colour 2 gives view
    // 3017042.
    if (state->live.currentPlayer == player_ && pit && j == state->live.selectedPiece)
      view = kPickedPitView + state->GetPlayerColor(player_);
    // A motion still running would carry the car away from the position set below.
    actor->SetMotion(nullptr);
    actor->SetView(view);
    actor->SetCel(p.cel);
    actor->SetPriority(BumperState::IsTurboSpace(s) ? 110 : 10);
    actor->SetPosition(p.x - 18, p.y - 16);
    actor->Show();
  }
}

void BumperPlayerDisplay::Hide() {
  if (Character *character = SeatCharacter(player_))
    character->Hide(true);
  for (vokActor *actor : pieceActors_)
    if (actor)
      actor->Hide();
  if (nameText_)
    nameText_->Hide();
}

// Drops motions and cycles but leaves the cars where they are; a Refresh puts them in place.
void BumperPlayerDisplay::StopPieces() {
  for (vokActor *actor : pieceActors_)
    if (actor) {
      actor->SetCycle(nullptr);
      actor->SetMotion(nullptr);
    }
}
