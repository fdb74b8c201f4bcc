/*
 * Places and shows one seat's two pictures: the character of the seat's player and a marker beside
 * it. The marker is owned here, made hidden and shown only on request, while the character is
 * looked up afresh through the shell whenever it is needed.
 */
#include "Demo/ravuro/PRPlayer.h"
#include "Demo/shell/util.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokview.h"

namespace {
const int kMarkerView = 2517, kMarkerPriority = 6503, kCharacterPriority = 6001;
} // namespace

PRPlayer::PRPlayer(int seat) : seat_(seat), marker_(std::make_unique<vokView>()) {
  marker_->Init(kMarkerView, 0, 0, kMarkerPriority, -1);
  marker_->SetCel(seat == 1 ? 1 : 5);
  marker_->Hide();
}

PRPlayer::~PRPlayer() = default;

// Null without a shell, a player on the seat or a character, so callers test it; SetPositions and
// HideCharacter handle the marker either way.
Character *PRPlayer::GetCharacter() const {
  Shell *shell = GetProductShell();
  Player *player = shell ? shell->GetSeatPlayer(seat_) : nullptr;
  return player ? player->GetCharacter() : nullptr;
}

void PRPlayer::SetPositions(int characterX, int characterY, int markerX, int markerY) {
  if (Character *character = GetCharacter())
    character->SetPosition(characterX, characterY);
  marker_->SetPosition(markerX, markerY);
}

void PRPlayer::ShowCharacter() {
  if (Character *character = GetCharacter()) {
    character->SetPriority(kCharacterPriority);
    character->Show(false, 0);
  }
}

void PRPlayer::HideCharacter() {
  if (Character *character = GetCharacter())
    character->Hide(false);
  marker_->Hide();
}

void PRPlayer::ShowMarker() { marker_->Show(); }
void PRPlayer::HideMarker() { marker_->Hide(); }
