/*
 * Builds the main screen's buttons, figure and slides from the shell's answers, then steps the
 * cross-fade and acts on button presses. Init builds them only when the shell has a window title
 * format, and Doit tests the same condition before it advances the slides by the application
 * timer. A button's ID is its command: one of two special numbers, or else the room to go to. The
 * buttons reach the room through gMainScreenRoom to learn which of them lie under an event.
 */
#include "shell/MainScreenRoom.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "platform/VApplication.h"
#include "platform/VTimer.h"
#include "voklib/vokcycle.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokprop.h"
#include "voklib/vokview.h"

MainScreenRoom *gMainScreenRoom = nullptr;

namespace {
// These share one number range with the rooms, because ButtonPressed hands any other command to
// GoToRoom. A button for a room numbered 2000 or 2001 would not lead there.
const int kWebLinkCommand = 2000, kFaceToolCommand = 2001;
const int kButtonPriority = 5, kRolloverPriority = 1;
const uint8_t kButtonHitByte = 128;

// The cross-fade: each cel is held for one phase and fades into the next in the following
// one; a cycle is four phases.
const uint32_t kPhase = 1020;

// Wraps round after the last cel: with LastCel() at 3, cel 2 gives 3 and cel 3 gives 0.
int NextCel(int cel, const vokView &slide) { return cel + 1 > slide.LastCel() ? 0 : cel + 1; }

// Both values must lie in 0 to 255, since the cast to a byte would wrap anything else.
void SetAlphas(vokView &a, int alphaA, vokView &b, int alphaB) {
  a.SetAlpha(static_cast<uint8_t>(alphaA));
  b.SetAlpha(static_cast<uint8_t>(alphaB));
}
} // namespace

MainScreenRoom::MainScreenRoom() {
  if (gShell)
    gShell->SetWindowTitle(nullptr);
  if (Shell *shell = GetProductShell()) {
    SetPicture(shell->GetMainScreenPicture());
    buttonCount_ = shell->GetNumMainScreenButtons();
  }
  // At least one slot is allocated even for a count of zero, and the trailing () sets the slots to
  // null. They stay null until AddButtons fills them, so users of the array test each entry.
  buttons_ = new vokRolloverButton *[buttonCount_ > 0 ? buttonCount_ : 1]();
  gMainScreenRoom = this;
}

MainScreenRoom::~MainScreenRoom() {
  // The buttons belong to the main plane and test this pointer in HandleEvent. Once it is null
  // they act as plain rollover buttons and no longer reach into the room.
  gMainScreenRoom = nullptr;
  delete figure_;
  delete faceToolRollover_;
  delete slideA_;
  delete slideB_;
  delete[] buttons_;
}

bool MainScreenRoom::HasMenuBar() {
  Shell *shell = GetProductShell();
  return shell && shell->HasWindowTitleFormat();
}

bool MainScreenRoom::Init() {
  bool ok = Room::Init();
  Shell *shell = GetProductShell();
  if (!shell)
    return ok;
  if (shell->HasWindowTitleFormat()) {
    AddButtons();
    AddFigureAndRollover();
    StartSlideshow();
  } else if (!shell->HasNoHumans()) {
    shell->ClearAllSeats();
  }
  // Asked afresh, because ClearAllSeats above may have changed the answer.
  if (shell->HasNoHumans())
    OpenLoginDialog(true, false, -1, -1, false);
  return ok;
}

void MainScreenRoom::AddButtons() {
  Shell &shell = *GetProductShell();
  vokPlane *plane = shell.GetMainPlane();
  // Without a main plane no button is made and the slots stay null.
  for (int i = 0; i < buttonCount_ && plane; ++i) {
    const int command = shell.GetMainScreenButtonRoom(i);
    const int cel = shell.GetMainScreenButtonCel(i);
    const Shell::Position at = shell.GetMainScreenButtonPosition(i);
    auto *button = new MainScreenRoomButton(shell.GetMainScreenButtonPressSound(i), shell.GetMainScreenButtonSound(i),
                                            shell.GetMainScreenButtonSound2(i));
    plane->AddButton(button, command, shell.GetMainScreenButtonView(i), at.x, at.y, kButtonPriority, nullptr, -1, -1,
                     -1, -1, 0);
    buttons_[i] = button;
    // Two neighbouring cels serve the four states: a first cel of 4 gives 4, 5, 4, 5.
    button->SetCels(cel, cel + 1, cel, cel + 1);
    button->SetCel(cel);
    button->SetHitByte(kButtonHitByte);
    // The two round buttons are hit only on their pixels; the games' boxes on their rectangles.
    button->SetPixelHitTest(command == kWebLinkCommand || command == kFaceToolCommand);
    button->Show();
  }
}

void MainScreenRoom::AddFigureAndRollover() {
  Shell &shell = *GetProductShell();
  if (!figure_) {
    figure_ = new vokProp;
    const Shell::Position at = shell.GetMainScreenViewCPosition();
    figure_->Init(shell.GetMainScreenViewC(), at.x, at.y, shell.GetMainScreenViewCPriority(), -1);
    figure_->Show();
    figure_->SetCycle(new vokCycleForward);
  }
  if (!faceToolRollover_) {
    faceToolRollover_ = new vokView;
    faceToolRollover_->Init(shell.GetMainScreenViewB(), 0, 0, kRolloverPriority, -1);
    faceToolRollover_->Hide();
  }
}

// Both slides show the same view at the same place, so changing their alphas is enough to fade
// between them. Slides that already exist are initialised again, not replaced. With the start time
// at 0, the first step begins a new cycle if the clock is already past 4080 ms.
void MainScreenRoom::StartSlideshow() {
  Shell &shell = *GetProductShell();
  celA_ = celB_ = 0;
  slideshowStart_ = 0;
  const Shell::Position at = shell.GetMainScreenViewAPosition();
  for (vokView **slide : {&slideA_, &slideB_}) {
    if (!*slide)
      *slide = new vokView;
    (*slide)->Init(shell.GetMainScreenViewA(), at.x, at.y, shell.GetMainScreenViewAPriority(), -1);
  }
  slideA_->Show();
  slideB_->SetAlpha(0);
  slideB_->Show();
}

void MainScreenRoom::Doit() {
  Room::Doit();
  Shell *shell = GetProductShell();
  VTimer *timer = gApplication ? gApplication->GetTimer() : nullptr;
  if (shell && shell->HasWindowTitleFormat() && timer)
    StepSlideshow(timer->GetMilliseconds());
}

void MainScreenRoom::StepSlideshow(uint32_t now) {
  if (!slideA_ || !slideB_)
    return;
  // Unsigned: a clock that went backwards gives a long time, which starts a new cycle.
  const uint32_t t = now - slideshowStart_;
  // Past the end of the cycle ms is not used; the 0 only keeps a huge unsigned time out of the
  // signed conversion.
  const int ms = static_cast<int>(t > 4 * kPhase ? 0 : t), phase = static_cast<int>(kPhase);
  if (t <= kPhase) {
    // celA_ does not change in this phase, so repeated steps find the same next cel. B gets it
    // while fully transparent, which hides the switch.
    celB_ = NextCel(celA_, *slideA_);
    SetAlphas(*slideA_, 255, *slideB_, 0);
    slideB_->SetCel(celB_);
  } else if (t <= 2 * kPhase) {
    // A phase of 1020 ms divided by 4 spans exactly 0 to 255. Halfway, at 1530 ms, both slides
    // have alpha 127.
    SetAlphas(*slideA_, (2 * phase - ms) / 4, *slideB_, (ms - phase) / 4);
  } else if (t <= 3 * kPhase) {
    // The roles are now swapped: B is opaque, and A takes the cel after B's while it cannot be
    // seen.
    celA_ = NextCel(celB_, *slideA_);
    SetAlphas(*slideA_, 0, *slideB_, 255);
    slideA_->SetCel(celA_);
  } else if (t <= 4 * kPhase) {
    SetAlphas(*slideA_, (ms - 3 * phase) / 4, *slideB_, (4 * phase - ms) / 4);
  } else {
    // Only the start time moves here. The alphas stay as they are until the next step enters the
    // first phase, which makes A opaque with the cel it has just faded in.
    slideshowStart_ = now;
  }
}

void MainScreenRoom::ButtonPressed(int command) {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  if (command == kWebLinkCommand) {
    shell->OpenWebLink(shell->GetPlayUrl());
  } else if (command == kFaceToolCommand) {
    Player *player = shell->GetMainPlayer();
    GameSettings *settings = player ? player->GetSettings() : nullptr;
    bool ownFace = settings && settings->kind == kPersonWithOwnFace;
    // The face tool gets a file name only when the main player uses an own face; a missing player,
    // missing settings or a standard face all give null.
    OpenKelvoDialog(ownFace ? settings->faceFile : nullptr);
  } else {
    shell->GoToRoom(command);
  }
}

vokRolloverButton *MainScreenRoom::GetButton(int index) const {
  return index >= 0 && index < buttonCount_ ? buttons_[index] : nullptr;
}

vokRolloverButton *MainScreenRoom::FindButton(int command) const {
  for (int i = 0; i < buttonCount_; ++i)
    if (buttons_[i] && buttons_[i]->GetID() == command)
      return buttons_[i];
  return nullptr;
}

void MainScreenRoomButton::HandleEvent(vokEvent *event) {
  MainScreenRoom *room = gMainScreenRoom;
  Shell *shell = GetProductShell();
  if (!room || !shell || !event)
    return vokRolloverButton::HandleEvent(event);
  int under = 0;
  // Counts the buttons under the event, this one included, so 2 or more means an overlap.
  for (int i = 0; i < room->GetButtonCount(); ++i)
    under += room->GetButton(i) && room->GetButton(i)->OnMe(event);
  const bool overlapped = under > 1;
  if (overlapped)
    SetState(kNormal);
  if (vokView *rollover = room->GetFaceToolRollover()) {
    vokRolloverButton *faceTool = room->GetButton(shell->FindMainScreenButton());
    // A button under the pointer answers for itself. One that is not asks the face-tool button
    // instead, so that it does not hide the picture while the pointer is over that button.
    bool show = OnMe(event) ? GetID() == kFaceToolCommand
                            : faceTool && faceTool->GetID() == kFaceToolCommand && faceTool->OnMe(event);
    if (show)
      rollover->Show();
    else
      rollover->Hide();
  }
  // Over overlapping buttons a move highlights none of them; presses go on as usual.
  if (overlapped && event->type == kEventMouseMoved && !IsPressed())
    return;
  vokRolloverButton::HandleEvent(event);
}
