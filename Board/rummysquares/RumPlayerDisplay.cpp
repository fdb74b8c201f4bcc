#include "rummysquares/RumPlayerDisplay.h"
#include "rummysquares/RumDisplay.h"
#include "shell/Character.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokview.h"

namespace {
// A computer's rack: under its plate (the character's height, the plate's 40 and a gap), not
// 67 below the character's place, where it would cover the name on the figure.
const int kRackBelowSeat = 127;
} // namespace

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
    rack_->SetPosition(p.x, p.y + kRackBelowSeat); // under the plate, clear of the name on the figure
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
