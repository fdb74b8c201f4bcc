#include "checkers/CheckersPlayerDisplay.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersRoom.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"

namespace {
Character *SeatCharacter(int seat) {
  Shell *shell = GetProductShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  return player ? player->GetCharacter() : nullptr;
}
} // namespace

void CheckersPlayerDisplay::Update() {
  Character *character = SeatCharacter(seat_);
  if (!character || !gCheckersRoom)
    return;
  character->SetPriority(100);
  character->SetPosition(gCheckersRoom->GetSeatX(seat_), gCheckersRoom->GetSeatY(seat_));
  if (!character->IsShown()) // showing again would restart a character that is talking
    character->Show(false, 0);
  else if (Plaque *plate = character->GetPlaque()) // a character shown before the position existed
    plate->Refresh(0);                             // gets its seat's colour disc now
}

void CheckersPlayerDisplay::Hide() {
  if (Character *character = SeatCharacter(seat_))
    character->Hide(true);
}
