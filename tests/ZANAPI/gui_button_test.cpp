// Buttons: pointer presses and drags, Space and Enter, radio groups, auto-repeat on the
// window's timer; dialogs with default buttons and cancel results; image buttons.
#include "ZANAPI/GUI/Dialog.h"
#include "ZANAPI/GUI/ImageButton.h"
#include "ZANAPI/GUI/InputBox.h"
#include "GuiWidgetTestUtil.h"

#include <functional>
#include <list>

using namespace gui_test;

namespace {
// Drives buttons, dialogs and image buttons with simulated pointer, key and timer input and checks
// what reaches the parent. The sink's record of component events is the main evidence: kind 15 is
// an activation, kind 20 a confirmed input. A modal loop blocks the test that starts it, so the
// steps that end a dialog are queued as user events before the loop begins. The image button test
// paints into a small memory image and reads one pixel back.
const int kSpace = 32, kEnter = 13, kEscape = 27, kTab = 9, kDown = 40, kUp = 38;

struct ButtonFixture : WidgetFixture {
  SmartPtr<Button> button = new Button;
  ButtonFixture() {
    button->SetPosSize(10, 10, 50, 20);
    button->SetFlag(Component::TabStop, true);
    sink->AddChild(button.Get());
  }
  SmartPtr<Button> Radio(int y, bool checked = false) {
    SmartPtr<Button> b = new Button;
    b->SetPosSize(100, y, 40, 10);
    b->SetButtonFlag(Button::Radio, true);
    b->SetButtonFlag(Button::Checked, checked);
    sink->AddChild(b.Get());
    return b;
  }
};

// UserEvent is given a plain function and a pointer, so a step travels as the address of its
// std::function, which must still exist when the event is handled.
struct Catch {
  static void Run(void *f) { (*static_cast<std::function<void()> *>(f))(); }
};
} // namespace

TEST_F(ButtonFixture, APressDraggedOutAndReleasedOutsideDoesNotActivate) {
  Press(20, 15);
  EXPECT_TRUE(button->HasButtonFlag(Button::ShownPressed));
  Move(200, 150);
  EXPECT_FALSE(button->HasButtonFlag(Button::ShownPressed));
  Release(200, 150);
  EXPECT_EQ(sink->Count(15), 0);
  // Back inside before the release: pressed again, and the release activates.
  Press(20, 15);
  Move(200, 150);
  Move(30, 15);
  EXPECT_TRUE(button->HasButtonFlag(Button::ShownPressed));
  Release(30, 15);
  EXPECT_EQ(sink->Count(15), 1);
}

TEST_F(ButtonFixture, PushButtonsToggleAndRadioButtonsStayChecked) {
  for (bool expected : {true, false, true}) {
    Press(20, 15);
    Release(20, 15);
    EXPECT_EQ(button->IsChecked(), expected);
  }
  SmartPtr<Button> a = Radio(50), b = Radio(70);
  b->Activate();
  // The second activation would uncheck b if radio buttons toggled as push buttons do.
  b->Activate();
  EXPECT_TRUE(b->IsChecked());
  EXPECT_FALSE(a->IsChecked());
}

TEST_F(ButtonFixture, RadioGroupsHaveOneTabStopTheCheckedMember) {
  SmartPtr<Button> a = Radio(50), b = Radio(70), c = Radio(90);
  // The bools add up as integers, so 1 means exactly one member takes the focus.
  int stops = a->CanFocus() + b->CanFocus() + c->CanFocus();
  EXPECT_EQ(stops, 1); // none checked, yet the group is reached with Tab
  a->SetChecked(true);
  // Checking c unchecks a and also takes the focus, so the arrow keys below start from c.
  c->SetChecked(true);
  EXPECT_FALSE(a->IsChecked());
  EXPECT_TRUE(c->HasFlag(Component::HasFocus));
  EXPECT_EQ(a->CanFocus() + b->CanFocus() + c->CanFocus(), 1);
  EXPECT_TRUE(c->CanFocus());
  // Arrow keys move within the group, without wrapping, and activate.
  KeyDown(kUp);
  EXPECT_TRUE(b->IsChecked());
  EXPECT_TRUE(b->HasFlag(Component::HasFocus));
  EXPECT_TRUE(sink->KeyboardUsed());
  KeyDown(kUp);
  // The Up before this one went from b to a; here a is at the end of the group and stays, with no
  // activation.
  KeyDown(kUp);
  EXPECT_TRUE(a->IsChecked());
  KeyDown(kDown);
  EXPECT_TRUE(b->IsChecked());
  // Up to b, up to a and down to b make three; the Up at the end and the two SetChecked calls add
  // none.
  EXPECT_EQ(sink->Count(15), 3);
  // Tab from the plain button reaches only the checked member of the group.
  button->RequestFocus();
  sink->SetTabCycles(true);
  KeyDown(kTab);
  EXPECT_TRUE(b->HasFlag(Component::HasFocus));
  KeyDown(kTab);
  EXPECT_TRUE(button->HasFlag(Component::HasFocus));
}

TEST_F(ButtonFixture, SpaceHoldsTheButtonAndLosingFocusReleasesItQuietly) {
  button->RequestFocus();
  KeyDown(kSpace);
  EXPECT_TRUE(button->HasButtonFlag(Button::ShownPressed));
  KeyUp(kSpace);
  EXPECT_EQ(sink->Count(15), 1);
  KeyDown(kSpace);
  sink->RequestFocus(); // the focus goes elsewhere while Space is down
  SmartPtr<Button> other = new Button;
  other->SetFlag(Component::TabStop, true);
  sink->AddChild(other.Get());
  other->RequestFocus();
  EXPECT_FALSE(button->HasButtonFlag(Button::ShownPressed));
  // The focus is now on other, which saw no key down for this Space, so the release activates
  // nothing and the count stays at 1.
  KeyUp(kSpace);
  Key(kEnter); // Enter activates the focused button at once
  EXPECT_EQ(sink->Count(15), 2);
  EXPECT_EQ(sink->sources.back(), other.Get());
}

TEST_F(ButtonFixture, DisabledButtonsAndLabelsNeverActivate) {
  button->SetEnabled(false);
  button->Activate();
  button->SetEnabled(true);
  button->SetButtonFlag(Button::NeverActivates, true);
  Press(20, 15);
  Release(20, 15);
  button->Activate();
  EXPECT_EQ(sink->Count(15), 0);
  EXPECT_FALSE(button->IsChecked());
}

TEST_F(ButtonFixture, AutoRepeatFiresAtOnceThenAfterHalfASecondEveryTenth) {
  button->SetButtonFlag(Button::AutoRepeat, true);
  Press(20, 15);
  EXPECT_EQ(sink->Count(15), 1);
  Wait(500);
  EXPECT_EQ(sink->Count(15), 1);
  // The first repeat has not fired at 500 ms but has by 550; the 400 ms after that bring four
  // more, 100 ms apart, so 2 + 4 = 6.
  Wait(50);
  EXPECT_EQ(sink->Count(15), 2);
  Wait(400);
  EXPECT_EQ(sink->Count(15), 6);
  Release(20, 15);
  Wait(500);
  EXPECT_EQ(sink->Count(15), 6); // the release stops the timer and adds no activation
}

// ---- Dialog ----
namespace {
struct DialogFixture : WidgetFixture {
  SmartPtr<Dialog> dialog = new Dialog;
  DialogFixture() {
    dialog->SetPosSize(20, 20, 120, 80);
    sink->AddChild(dialog.Get());
  }
  // Runs the dialog with these steps queued behind the events already posted; they are
  // kept, as a loop may end before they run.
  int Run(std::function<void()> after) {
    // A list keeps its elements in place as it grows, so the addresses already handed to queued
    // events stay valid.
    steps.push_back(std::move(after));
    window->PostEvent(new UserEvent(&Catch::Run, &steps.back()));
    return window->DoModal(dialog.Get());
  }
  // The destructor body runs while steps still exists; events handled after it would point at
  // destroyed functions.
  ~DialogFixture() override { manager->ProcessEvents(); } // the steps left in the queue
  std::list<std::function<void()>> steps;
};
} // namespace

TEST_F(DialogFixture, EscapeNeedsACancelResult) {
  window->PostEvent(new KeyEvent(WindowEventBase::KeyDown, kEscape, 0));
  // Without a cancel result Escape leaves the loop running, so the step behind it ends the dialog
  // with 5.
  EXPECT_EQ(Run([&] { window->EndModal(5, dialog.Get()); }), 5);
  dialog->SetCancelResult(1);
  window->PostEvent(new KeyEvent(WindowEventBase::KeyDown, kEscape, 0));
  EXPECT_EQ(Run([] {}), 1);
}

TEST_F(DialogFixture, ACloseRequestWhileModalIsRefusedWithoutACancelResult) {
  bool closed = true;
  EXPECT_EQ(Run([&] {
              closed = window->Close();
              window->EndModal(9, dialog.Get());
            }),
            9);
  EXPECT_FALSE(closed);
  dialog->SetCancelResult(3);
  // Nothing calls EndModal here: asking whether the window can close ends the dialog with the
  // cancel result.
  EXPECT_EQ(Run([&] { closed = window->CanClose(); }), 3);
  EXPECT_TRUE(closed);
}

TEST_F(DialogFixture, ConfirmedInputActivatesTheDefaultButtonUnlessDisabled) {
  SmartPtr<InputBox> input = new InputBox;
  input->font = new FixedFont;
  input->SetPosSize(5, 5, 100, 20);
  SmartPtr<Button> ok = new Button;
  ok->SetPosSize(5, 40, 40, 20);
  dialog->AddChild(input.Get());
  dialog->AddChild(ok.Get());
  dialog->SetDefaultButton(ok.Get());
  EXPECT_TRUE(ok->HasButtonFlag(Button::DefaultLook));
  input->RequestFocus();
  Key(kEnter); // empty text: no confirmation
  EXPECT_EQ(sink->Count(15), 0);
  Type("go");
  Key(kEnter);
  EXPECT_EQ(sink->Count(15), 1);
  ok->SetEnabled(false);
  Key(kEnter);
  EXPECT_EQ(sink->Count(15), 1);
  // One in total: the earlier confirmation, which activated ok, did not reach the sink as kind 20.
  EXPECT_EQ(sink->Count(20), 1); // the disabled default lets the confirmation go on
  dialog->SetDefaultButton(nullptr);
  EXPECT_FALSE(ok->HasButtonFlag(Button::DefaultLook));
}

TEST_F(DialogFixture, AButtonThatEndsTheDialogGivesItsId) {
  SmartPtr<Button> yes = new Button;
  yes->SetId(6);
  yes->SetButtonFlag(Button::EndsDialog, true);
  dialog->AddChild(yes.Get());
  EXPECT_EQ(Run([&] { yes->Activate(); }), 6);
}

TEST_F(DialogFixture, AHandleDragsTheDialogInsideTheRoot) {
  SmartPtr<Box> handle = new Box;
  handle->SetPosSize(0, 0, 120, 10);
  handle->SetFlag(Component::DragsWindow, true);
  dialog->AddChild(handle.Get());
  Press(30, 25);
  // A move by (30, 20) from the press on the handle takes the dialog from (20, 20) to (50, 40).
  Move(60, 45);
  EXPECT_EQ(dialog->GetX(), 50);
  EXPECT_EQ(dialog->GetY(), 40);
  // Without limits this would give x = 20 + 970 = 990 and y = 20 - 75 = -55; the position is held
  // to 180 and 0.
  Move(1000, -50);
  EXPECT_EQ(dialog->GetX(), 300 - 120);
  EXPECT_EQ(dialog->GetY(), 0);
  Release(1000, -50);
  EXPECT_FALSE(dialog->dragging);
}

// ---- ImageButton ----
TEST_F(WidgetFixture, ImageButtonsPickTheirImageByStateAndFallBackToTheFirst) {
  SmartPtr<ImageButton> b = new ImageButton;
  b->SetPosSize(0, 0, 2, 2);
  sink->AddChild(b.Get());
  SmartPtr<MemoryImage> target = new MemoryImage(2, 2);
  auto shown = [&] {
    // Cleared first, so a paint that draws nothing gives 0 and not the previous colour.
    target->pixels.assign(4, 0);
    b->Paint(*target->GetGraphics());
    return target->At(0, 0);
  };
  b->images[0] = new MemoryImage(2, 2, 0x10);
  b->SetButtonFlag(Button::ShownPressed, true);
  EXPECT_EQ(shown(), 0x10u);
  b->SetEnabled(false);
  EXPECT_EQ(shown(), 0x10u);
  // Image i is filled with 0x10 + i, so the pixel read back tells which index was chosen.
  for (int i = 1; i < 5; ++i)
    b->images[i] = new MemoryImage(2, 2, 0x10 + uint32_t(i));
  // ShownPressed is still set, so disabled wins over pressed.
  EXPECT_EQ(shown(), 0x13u); // disabled
  b->SetEnabled(true);
  EXPECT_EQ(shown(), 0x12u); // pressed
  b->SetButtonFlag(Button::ShownPressed | Button::Checked, false);
  b->SetButtonFlag(Button::PointerOver, true);
  EXPECT_EQ(shown(), 0x11u);
  b->SetButtonFlag(Button::Checked, true);
  // PointerOver is still set, so checked wins over it.
  EXPECT_EQ(shown(), 0x14u);
}
