/*
 * Shows a goodbye picture when one can be loaded, while a three-state script waits the shell's
 * number of seconds and then requests the quit. A press or a typed key only sets the script's
 * ticks to zero, so both ways out pass through state 2.
 */
#include "shell/ExitScreenRoom.h"
#include "shell/Shell.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/restype.h"
#include "voklib/vokevent.h"

namespace {
const uint32_t kGoodbyePicture = 2500000;

// A resource that is found but holds no data counts as absent, and the constructor then sets no
// picture. Whatever was found is released either way.
bool HasGoodbyePicture() {
  ResourceManager *resources = gApplication ? gApplication->GetResourceManager() : nullptr;
  Resource *found = resources ? resources->GetResource(kResTEX, kGoodbyePicture) : nullptr;
  const bool present = found && found->GetData() && found->GetSize() > 0;
  if (found)
    resources->ReleaseResource(found);
  return present;
}
} // namespace

ExitScreenRoom::ExitScreenRoom() {
  if (HasGoodbyePicture())
    SetPicture(static_cast<int>(kGoodbyePicture));
}

ExitScreenRoom::~ExitScreenRoom() {
  if (VWindow *window = gApplication ? gApplication->GetWindow() : nullptr)
    window->RedrawAll();
}

bool ExitScreenRoom::Init() {
  bool ok = Room::Init();
  SetScript(new ExitScreenRoomScript);
  return ok;
}

void ExitScreenRoom::HandleEvent(vokEvent *event) {
  if ((event->type == kEventMousePressed || event->type == kEventKeyTyped) && GetScript())
    GetScript()->SetTicks(0);
}

void ExitScreenRoomScript::HandleState() {
  switch (GetState()) {
  case 0:
    QueueState(1, 0);
    break;
  case 1:
    QueueStateSeconds(2, GetProductShell()->GetExitScreenSeconds());
    break;
  case 2:
    gShell->RequestQuit(true);
    break;
  }
}
