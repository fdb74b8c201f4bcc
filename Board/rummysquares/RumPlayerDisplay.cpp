/*
 * Places a seat's character and rack picture together and shows or hides both. Init must come
 * first, since it stores the seat and makes the rack view. The character is asked from the shell
 * at each call and is not deleted here, while the rack belongs to this object.
 */
#include "rummysquares/RumPlayerDisplay.h"
#include "rummysquares/RumDisplay.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokview.h"

RumPlayerDisplay::~RumPlayerDisplay() { delete rack_; }

void RumPlayerDisplay::Init(int seat) {
  seat_ = seat;
  const RumPoint p = RumDisplay::GetSeatPosition(seat);
  Shell *shell = GetProductShell();
  if (shell && !shell->IsPlayerEmpty(seat))
    if (Character *character = shell->GetCharacter(seat)) {
      character->SetPriority(100);
      character->SetPosition(p.x, p.y);
    }
  // A repeated Init keeps the existing view and just sets it up again.
  if (!rack_)
    rack_ = OwnedFeature(new vokView);
  rack_->Init(seat == 0 ? 3016002 : 3016003, 0, 0, 200, -1);
  rack_->Hide();
}

void RumPlayerDisplay::Show() {
  const RumPoint p = RumDisplay::GetSeatPosition(seat_);
  Shell *shell = GetProductShell();
  Character *character = shell && !shell->IsPlayerEmpty(seat_) ? shell->GetCharacter(seat_) : nullptr;
  if (character) {
    character->SetPriority(100);
    character->SetPosition(p.x, p.y);
    character->Show(false, 0);
  }
  if (!rack_)
    return;
  if (seat_ == 0)
    rack_->SetPosition(131, 320);
  else
    rack_->SetPosition(p.x + (character && character->IsOnLeftSide() ? 50 : 0), p.y + 67);
  rack_->Show();
}

void RumPlayerDisplay::Hide() {
  Shell *shell = GetProductShell();
  if (shell && !shell->IsPlayerEmpty(seat_))
    if (Character *character = shell->GetCharacter(seat_))
      character->Hide(true);
  if (rack_)
    rack_->Hide();
}
