// Message boxes: their texts and buttons, the box's geometry, centring over the parent or
// the screen, and the results of Enter, Escape, the close box and the buttons.
#include "ZANAPI/GUI/MSMessageBox.h"
#include "GuiMSTestUtil.h"
#include "win32/input.h"

#include <functional>

using namespace gui_test;

namespace {
std::string LabelText(MSButtonBase &b) { return b.label->GetText().ToStdString(); }
} // namespace

TEST_F(MSFixture, AnEmptyTextShowsTheTitleAndAnEmptyFirstButtonSaysOk) {
  SmartPtr<MSMessageBox> box = new MSMessageBox("Update", "", "", "", "");
  EXPECT_EQ(LabelText(*box->label), "Update");
  EXPECT_EQ(LabelText(*box->firstButton), "Ok");
  EXPECT_EQ(box->ShownButtons(), 1);
  EXPECT_EQ(box->GetChildCount(), 3u); // background, label, one button
  EXPECT_EQ(box->cancelResult, 1);
  EXPECT_EQ(box->GetDefaultButton(), box->firstButton.Get());
  SmartPtr<MSMessageBox> third = new MSMessageBox("T", "x", "A", "", "C");
  EXPECT_EQ(third->ShownButtons(), 1); // a third text without a second shows one button
}

TEST_F(MSFixture, ShortButtonsAreWidenedToEightyAndTheRowSetsTheWidth) {
  SmartPtr<MSMessageBox> box = new MSMessageBox("T", "Hi", "Yes", "No", "");
  EXPECT_EQ(box->ShownButtons(), 2);
  EXPECT_EQ(box->GetWidth(), 2 * 80 + 20 + 20);
  EXPECT_EQ(box->label->GetBounds(), Rect(10, 10, 180, 3));
  EXPECT_EQ(box->firstButton->GetBounds(), Rect(15, 33, 80, 11));
  EXPECT_EQ(box->secondButton->GetBounds(), Rect(105, 33, 80, 11));
  EXPECT_EQ(box->GetHeight(), 33 + 11 + 10);
  for (int id = 1; id <= 3; ++id) {
    MSButton *b = (id == 1 ? box->firstButton : id == 2 ? box->secondButton : box->thirdButton).Get();
    EXPECT_EQ(b->GetId(), id);
    EXPECT_TRUE(b->HasButtonFlag(Button::EndsDialog));
  }
  box->SetSize(300, box->GetHeight()); // the row stays centred
  EXPECT_EQ(box->firstButton->GetX(), (300 - 170) / 2);
}

TEST_F(MSFixture, ALongTextWrapsAtFourHundredAndTheBoxGrowsDown) {
  std::string text;
  for (int i = 0; i < 100; ++i)
    text += "abcd ";
  SmartPtr<MSMessageBox> box = new MSMessageBox("T", text, "", "", "");
  EXPECT_EQ(box->GetWidth(), 420);
  EXPECT_EQ(box->label->GetWidth(), 400);
  EXPECT_EQ(box->label->label->GetLines().size(), 2u); // three lines
  EXPECT_EQ(box->label->GetHeight(), 9);
  EXPECT_EQ(box->firstButton->GetY(), 10 + 9 + 20);
  EXPECT_EQ(box->GetHeight(), 39 + 11 + 10);
}

TEST_F(ModalFixture, EscapeTheCloseBoxEnterAndTheButtonsGiveTheirResults) {
  SmartPtr<MSMessageBox> one = new MSMessageBox("Title", "", "", "", "");
  EXPECT_EQ(Run(*one, parent.Get(), [](MSWindow &w) { Key(w, VK_ESCAPE); }), 1);
  one = new MSMessageBox("Title", "", "", "", "");
  EXPECT_EQ(Run(*one, parent.Get(), [](MSWindow &w) { compat::InjectClose(w.GetHandle()); }), 1);
  struct Case {
    const char *what;
    std::function<void(MSWindow &)> input;
    int result;
  };
  MSMessageBox *current = nullptr;
  const Case cases[] = {
      {"enter", [](MSWindow &w) { Key(w, VK_RETURN); }, 1},
      {"escape", [](MSWindow &w) { Key(w, VK_ESCAPE); }, 2},
      {"second button",
       [&](MSWindow &w) {
         const Rect &b = current->secondButton->GetBounds();
         compat::InjectMouseMove(w.GetHandle(), b.x + 5, b.y + 5);
         compat::InjectMouseButton(w.GetHandle(), b.x + 5, b.y + 5, 0, true);
         compat::InjectMouseButton(w.GetHandle(), b.x + 5, b.y + 5, 0, false);
       },
       2},
  };
  for (const Case &c : cases) {
    SmartPtr<MSMessageBox> two = new MSMessageBox("Title", "Go on?", "Yes", "No", "");
    current = two.Get();
    EXPECT_EQ(Run(*two, parent.Get(), c.input), c.result) << c.what;
    manager->ProcessEvents(); // the close waits for the next processing
    EXPECT_EQ(manager->GetOpenWindowCount(), 1) << c.what << ": the box's window is closed";
  }
}

TEST_F(ModalFixture, TheBoxIsCentredOverItsParentOrTheScreen) {
  for (bool withParent : {true, false}) {
    SmartPtr<MSMessageBox> box = new MSMessageBox("Title", "Text", "", "", "");
    Rect reference(0, 0, 1024, 768), shown;
    if (withParent)
      parent->GetNativeRect(reference, false);
    SmartPtr<Window> w = box->OpenWindow(withParent ? parent.Get() : nullptr);
    w->GetNativeRect(shown, false);
    EXPECT_EQ(shown.x, reference.x + (reference.width - box->GetWidth()) / 2) << withParent;
    EXPECT_EQ(shown.y, reference.y + (reference.height - box->GetHeight()) / 2) << withParent;
    EXPECT_EQ(w->GetTitle().ToStdString(), "Title");
    EXPECT_EQ(w->GetStyle(), 0x58u);
    EXPECT_EQ(w->GetParentWindow(), withParent ? parent.Get() : nullptr);
    EXPECT_TRUE(box->firstButton->HasFlag(Component::HasFocus));
    w->Close();
    manager->ProcessEvents();
  }
}
