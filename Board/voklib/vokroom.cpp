#include "vokroom.h"
#include "vokplane.h"
#include "vokevent.h"
#include "vokshell.h"

vokRoom *gCurrentRoom = nullptr;

vokRoom::vokRoom() { gCurrentRoom = this; }

vokRoom::~vokRoom() {
  if (gShell) {
    for (int i = gShell->GetPlanes().Size() - 1; i >= 0; --i) {
      auto *plane = static_cast<vokPlane *>(gShell->GetPlanes().At(i));
      if (plane && plane != gShell->GetMainPlane())
        delete plane;
    }
  }
  if (gCurrentRoom == this)
    gCurrentRoom = nullptr;
}

void vokRoom::Doit() {
  if (!gShell)
    return;
  const vokList &planes = gShell->GetPlanes();
  for (int i = 0; i < planes.Size(); ++i)
    static_cast<vokPlane *>(planes.At(i))->Doit();
}

void vokRoom::HandleEvent(vokEvent *event) {
  if (event && event->plane && !event->claimed)
    event->plane->HandleEvent(event);
}
