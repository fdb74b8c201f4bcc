/*
 * Runs a picture screen with a frame and two buttons, on which four pictures follow each other in
 * an endless loop. The room builds the fixed views and hands the picture show to its script, which
 * moves itself along by queueing its next state. Two views share the work: the front one holds the
 * current picture and the back one the next, until the fade ends and the front takes over the
 * back's picture. Clicks and keys left over by the room reach the script as state 4.
 */
#include "Demo/CasinoDemoAboutRoom.h"
#include "Demo/shell/util.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "shell/samplermenutables.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenu.h"
#include "voklib/vokplane.h"
#include "voklib/vokview.h"

namespace {
const int kRoomPicture = 3501000, kFrame = 3218200;
const int kPictures[] = {3218250, 3218251, 3218252, 3218253};
// Kept as int because a fade step can leave the range 0 to 255 before the value is cast to a byte.
int frontAlpha = 255, backAlpha = 0;
} // namespace

CasinoDemoAboutRoom::CasinoDemoAboutRoom() { SetPicture(kRoomPicture); }

bool CasinoDemoAboutRoom::Init() {
  bool ok = DemoRoom::Init();
  if (vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr) {
    plane->AddView(nullptr, kFrame, kFrame, 0, 0, 1, 0, 255, false)->Show();
    plane->AddButton(nullptr, kBackButton, kBackButton, 0, 0, 1, nullptr, 72, 75, 74, 72, 0);
    plane->AddButton(nullptr, kDocumentButton, kDocumentButton, 0, 0, 1, nullptr, 72, 75, 74, 72, 0);
  }
  SetScript(new CasinoDemoAboutRoomScript);
  return ok;
}

bool CasinoDemoAboutRoom::UpdateMenu(vokMenu *menu, int menuId) {
  using namespace samplermenu;
  if (menu && menuId == kFileMenu) {
    menu->RemoveItem(kSignIn, 0);
    menu->RemoveItem(kStatistics, 0);
    menu->RemoveItem(shellmenu::kSeparator, 0);
  } else if (menu && menuId == kHelpMenu) {
    menu->RemoveItem(kSetupWizard, 0);
    menu->RemoveItem(kCredits, 0);
  }
  return DemoRoom::UpdateMenu(menu, menuId);
}

void CasinoDemoAboutRoom::HandleEvent(vokEvent *event) {
  DemoRoom::HandleEvent(event);
  auto *script = dynamic_cast<CasinoDemoAboutRoomScript *>(GetScript());
  // The base class goes first, so an event it has claimed does not also advance the picture.
  if (!script || !event || event->claimed)
    return;
  if (event->type == kEventMousePressed || event->type == kEventKeyTyped) {
    script->ChangeState(4);
    event->claimed = true;
  }
}

void CasinoDemoAboutRoom::ButtonPressed(int id) {
  if (id == kBackButton)
    gShell->NewRoom(1000);
  else if (id == kDocumentButton)
    GetProductShell()->OpenDocument(GetStringById(3300007));
  else
    VOK_ASSERT_AS(false, "false");
}

CasinoDemoAboutRoomScript::~CasinoDemoAboutRoomScript() {
  delete front_;
  delete back_;
}

int CasinoDemoAboutRoomScript::NextPicture() {
  const int picture = kPictures[nextPicture_];
  // The modulus must match the number of entries in kPictures.
  nextPicture_ = (nextPicture_ + 1) % 4;
  return picture;
}

void CasinoDemoAboutRoomScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  switch (state) {
  case 0:
    front_ = new vokView;
    front_->Init(kFrontView, 0, 0, 101, -1);
    back_ = new vokView;
    back_->Init(kBackView, 0, 0, 100, -1);
    front_->SetView(NextPicture());
    front_->Show();
    back_->Hide();
    QueueState(1, kShowTicks);
    break;
  case 1:
    back_->SetView(NextPicture());
    back_->Show();
    frontAlpha = 255;
    backAlpha = 0;
    front_->SetAlpha(255);
    back_->SetAlpha(0);
    QueueState(2, kFadeTicks);
    break;
  case 2:
    frontAlpha -= kFadeStep;
    backAlpha += kFadeStep;
    // Steps of 8 take the front from 255 to 7 in 31 steps; the 32nd gives -1 and ends the fade
    // without queueing another step.
    if (frontAlpha < 0) {
      ChangeState(3);
      break;
    }
    front_->SetAlpha(static_cast<uint8_t>(frontAlpha));
    back_->SetAlpha(static_cast<uint8_t>(backAlpha > 255 ? 255 : backAlpha));
    QueueState(2, kFadeTicks);
    break;
  case 3:
    // The front takes over the picture now in view before the back is hidden, so the next fade
    // again starts with the front opaque.
    front_->SetView(back_->GetView());
    front_->SetAlpha(255);
    front_->Show();
    back_->Hide();
    QueueState(1, kShowTicks);
    break;
  case 4:
    // State 4 can arrive before state 0 has created the views.
    if (!front_)
      break;
    // A visible back view means a fade is running: it is finished at once, otherwise the next
    // picture appears without a fade.
    if (back_->IsShown()) {
      ChangeState(3);
    } else {
      front_->SetView(NextPicture());
      QueueState(1, kShowTicks);
    }
    break;
  }
}
