/*
 * Sets up one seat of the game and books finished games into a person's settings. SetUp stores
 * seat and colour first, because IsHuman and the choice of marker view read them. RecordResult
 * changes the player's settings block in place and then has the player written.
 */
#include "chess/ChessPlayer.h"
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokview.h"

namespace {
const int kWhiteMarker = 3006005, kBlackMarker = 25055, kMarkerCel = 5, kMarkerPriority = 200;
} // namespace

ChessPlayer::~ChessPlayer() { delete marker_; }

void ChessPlayer::SetUp(int seatIndex, int colourIndex) {
  seat = static_cast<int16_t>(seatIndex);
  colour = colourIndex == CHSBLACK ? CHSBLACK : CHSWHITE;
  Shell *shell = GetProductShell();
  if (shell && !shell->IsPlayerEmpty(seat))
    if (Character *c = shell->GetCharacter(seat)) {
      if (seat == 1)
        c->Show(false, 0);
      else
        c->Hide(true);
    }
  // Only a seat that is not human sets the engine's level, taken from the stored skill.
  if (!IsHuman() && gChessGame && gChessGame->GetEngine())
    gChessGame->GetEngine()->GetCore()->SetLevel(ChessLevelOfSkill(ReadChessSettings(ChessSettingsBlock()).skillLevel));
  // The marker is made once and reused when the seat is set up again; the destructor deletes it.
  if (!marker_) {
    marker_ = new vokView;
    marker_->Attach();
  }
  marker_->SetView(colour == CHSWHITE ? kWhiteMarker : kBlackMarker);
  marker_->SetPriority(kMarkerPriority);
  marker_->SetCel(kMarkerCel);
}

// Without a shell the seat counts as not human, so RecordResult stores nothing.
bool ChessPlayer::IsHuman() const {
  Shell *shell = GetProductShell();
  return shell && shell->IsPlayerHuman(seat);
}

void ChessPlayer::RecordResult(int result) {
  Shell *shell = GetProductShell();
  if (!IsHuman() || !shell)
    return;
  Player *player = shell->GetSeatPlayer(seat);
  uint8_t *block = player ? player->GetGameSettings(kChessGameId) : nullptr;
  if (!block)
    return;
  ChessSettings s = ReadChessSettings(block);
  CountChessGame(s, result);
  WriteChessSettings(s, block);
  player->Write();
}
