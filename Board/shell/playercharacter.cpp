/*
 * Links a player to the character shown at the table: its id and name in the settings, its place
 * at the seat, its speech and its plaque. SetCharacter replaces the whole character object, which
 * the player owns, while SetCharacterId changes only the id and name.
 */
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Plaque.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "platform/sysfuncs.h"
#include "voklib/voktext.h"

#include <string>

namespace {
// Where the current game room puts a seat's character; (0, 0) outside a game room or for
// a seat beyond the game's players.
void PlaceAtSeat(Character &character, int seat) {
  Shell *shell = GetProductShell();
  Room *room = shell ? shell->GetCurrentGameRoom() : nullptr;
  RoomInterface *game = shell && shell->IsGameRoomNum(-1) ? shell->GetCurrentRoomInterface() : nullptr;
  PlayerCounts counts{};
  // Seats count from 0, so with maxPlayers 4 the seats 0 to 3 get a place from the room and seat 4
  // goes to (0, 0).
  if (room && game && game->GetPlayerCounts(&counts, -1) && seat < counts.maxPlayers)
    character.SetPosition(room->GetSeatX(seat), room->GetSeatY(seat));
  else
    character.SetPosition(0, 0);
}
} // namespace

void Player::SetCharacterId(int characterId) {
  if (character_)
    character_->StopSpeaking(true);
  characterId_ = characterId;
  // An id of -1 means no character and leaves the name in the settings as it was.
  if (characterId != -1 && GetProductShell())
    GetProductShell()->CopyCharacterName(characterId, settings_.name, sizeof settings_.name);
}

void Player::SetCharacter(int characterId, vokPlane *plane, bool plaqueShown, bool revengeAllowed) {
  Shell *shell = GetProductShell();
  if (!plane && shell)
    plane = shell->GetMainPlane();
  // Only a real character turns the seat into a computer player; with -1 the kind stays as it is.
  if (characterId != -1)
    settings_.kind = kComputerPlayer;
  // Comes before the delete, so that the old character is still there to have its speech stopped.
  SetCharacterId(characterId);
  delete character_;
  character_ = new Character();
  character_->Init(this, plane, plaqueShown, revengeAllowed);
  PlaceAtSeat(*character_, seat_);
  Room *room = shell ? shell->GetCurrentGameRoom() : nullptr;
  if (room && room->ShowsCharacters())
    character_->Show(false, 0);
}

void Player::DeleteCharacter() {
  if (!character_)
    return;
  // Hidden while the object still exists; afterwards the pointer is cleared, so a second call does
  // nothing.
  character_->Hide(true);
  delete character_;
  character_ = nullptr;
}

bool Player::IsCharacterTalking() const {
  return character_ && settings_.kind == kComputerPlayer && character_->IsTalking();
}

void Player::SetPreferredCharacter(int characterId, bool preferred) {
  int index = GetProductShell() ? GetProductShell()->GetAICharacterIndex(characterId) : 0;
  settings_.preferredOpponent[index] = preferred ? 1 : 0;
}

bool Player::IsPreferredCharacter(int characterId) {
  VOK_ASSERT_AS(settings_.kind != kEmptySeat, "!IsEmpty()");
  int index = GetProductShell() ? GetProductShell()->GetAICharacterIndex(characterId) : 0;
  return settings_.preferredOpponent[index] != 0;
}

void Player::SetPlaqueText(const char *text) {
  Plaque *plaque = character_ ? character_->GetPlaque() : nullptr;
  if (!plaque || !plaque->GetSecondText()) {
    VOK_ASSERT_AS(false, "character_ && character_->GetPlaque()");
    return;
  }
  plaque->GetSecondText()->SetText(text ? text : "");
}

// The temporary string lives until the call returns, so the pointer is valid only during
// SetPlaqueText.
void Player::SetPlaqueNumber(int number) { SetPlaqueText(std::to_string(number).c_str()); }
