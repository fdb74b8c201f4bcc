/*
 * Rolls the credits picture upwards and leaves for the main room on a mouse release or a typed
 * key. Init adds the views and then sets the script, whose state 0 takes the start position and
 * shows the picture and whose state 1 queues itself again for each step.
 */
#include "shell/CreditsRoom.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokview.h"

namespace {
const int kCreditsView = 0, kOverlayView = 1;
const int kCreditsPriority = 10, kOverlayPriority = 11;

// Outlives the room, so state 0 must reset it, or a second visit would go on where the last one
// stopped.
int gCreditsY = 0; // the scrolling view's current top

vokView *CreditsView() {
  vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr;
  return plane ? plane->GetView(kCreditsView) : nullptr;
}
} // namespace

CreditsRoom::CreditsRoom() {
  Shell *shell = GetProductShell();
  shell->SetWindowTitle(shell->GetString("SID_SHELL_CREDITS"));
  SetPicture(shell->GetCreditsPicture());
}

CreditsRoom::~CreditsRoom() {
  if (gShell)
    gShell->SetWindowTitle(nullptr);
}

bool CreditsRoom::Init() {
  bool ok = Room::Init();
  Shell *shell = GetProductShell();
  if (vokPlane *plane = shell->GetMainPlane()) {
    const Shell::Position start = shell->GetCreditsPosition();
    plane->AddView(nullptr, kCreditsView, shell->GetCreditsView(), start.x, start.y, kCreditsPriority, 0, 255, false);
    if (int overlay = shell->GetCreditsView2())
      plane->AddView(nullptr, kOverlayView, overlay, 0, 0, kOverlayPriority, 0, 255, false);
  }
  SetScript(new CreditsRoomScript);
  return ok;
}

void CreditsRoom::HandleEvent(vokEvent *event) {
  // The event is claimed before the base class gets it, which can then see that it is used up.
  if (!event->claimed && gShell && event->plane == gShell->GetMainPlane() &&
      (event->type == kEventMouseReleased || event->type == kEventKeyTyped)) {
    gShell->NewRoom(GetProductShell()->GetMainRoom());
    event->claimed = true;
  }
  Room::HandleEvent(event);
}

void CreditsRoomScript::HandleState() {
  Shell *shell = GetProductShell();
  vokView *view = CreditsView();
  switch (GetState()) {
  case 0:
    gCreditsY = shell->GetCreditsPosition().y;
    if (view)
      view->Show();
    QueueState(1, 0);
    break;
  case 1:
    if (view)
      view->SetY(gCreditsY);
    gCreditsY -= shell->GetCreditsScrollStep();
    // With a height of 900 and a step of 1, a top of -900 is still set; -901 is replaced by the
    // start position.
    if (gCreditsY < -(view ? view->GetHeight() : 0)) // it has left the top: again from the start
      gCreditsY = shell->GetCreditsPosition().y;
    QueueState(1, shell->GetCreditsScrollTicks());
    break;
  }
}
