// The input box driven by keys: typing, selection, clipboard, maximum length, password
// mask, word steps, history, scrolling and the caret's blink.
#include "ZANAPI/GUI/Clipboard.h"
#include "ZANAPI/GUI/InputBox.h"
#include "GuiWidgetTestUtil.h"

#include <functional>

using namespace gui_test;

namespace {
enum : int { kBackspace = 8, kEnter = 13, kEnd = 35, kHome = 36, kLeft = 37, kUp = 38, kRight = 39, kDown = 40,
             kDelete = 46 };
const int kShift = WindowEventBase::Shift, kCtrl = WindowEventBase::Ctrl;
const int kCopy = 3, kPaste = 22, kCut = 24;

struct InputFixture : WidgetFixture {
  SmartPtr<InputBox> box = new InputBox;
  InputFixture() {
    box->font = new FixedFont;
    box->SetPosSize(10, 10, 100, 20); // a text area of 92 by 14
    sink->AddChild(box.Get());
    box->RequestFocus();
  }
  std::string Text() const { return box->GetText().ToStdString(); }
  std::pair<int, int> Selection() const { return {box->GetSelectionStart(), box->GetSelectionEnd()}; }
};
} // namespace

TEST_F(InputFixture, TypingReplacesTheSelectionAndReportsEachChange) {
  Type("hello");
  EXPECT_EQ(Text(), "hello");
  EXPECT_EQ(sink->Count(21), 5);
  Key(kHome, kShift);
  EXPECT_EQ(Selection(), (std::pair{0, 5}));
  Key(kRight, kShift);
  Key(kRight, kShift);
  EXPECT_EQ(Selection(), (std::pair{2, 5})); // the caret was at the start
  Type("y");
  EXPECT_EQ(Text(), "hey");
  Key(kLeft, kCtrl);
  EXPECT_EQ(box->GetCaret(), 0);
}

TEST_F(InputFixture, ShiftHomeAndShiftEndKeepTheAnchor) {
  Type("abcdefgh");
  for (int i = 0; i < 3; ++i)
    Key(kLeft);
  Key(kHome, kShift);
  EXPECT_EQ(Selection(), (std::pair{0, 5}));
  EXPECT_EQ(box->GetCaret(), 0);
  Key(kEnd, kShift);
  EXPECT_EQ(Selection(), (std::pair{5, 8}));
  EXPECT_EQ(box->GetCaret(), 8);
  Key(kLeft); // without Shift a selection collapses to its start
  EXPECT_EQ(Selection(), (std::pair{5, 5}));
}

TEST_F(InputFixture, WordStepsStopAfterTheBlankToTheRightAndBeforeItToTheLeft) {
  Type("hello world");
  Key(kLeft, kCtrl);
  EXPECT_EQ(box->GetCaret(), 5);
  Key(kHome);
  Key(kRight, kCtrl);
  EXPECT_EQ(box->GetCaret(), 6);
  Key(kRight, kCtrl | kShift);
  EXPECT_EQ(Selection(), (std::pair{6, 11}));
}

TEST_F(InputFixture, BackspaceAndDeleteAtTheEndsChangeNothingButStillReport) {
  Type("ab");
  int changes = sink->Count(21);
  Key(kDelete);
  Key(kHome);
  Key(kBackspace);
  EXPECT_EQ(Text(), "ab");
  EXPECT_EQ(sink->Count(21), changes + 2);
  Key(kDelete);
  EXPECT_EQ(Text(), "b");
  Key(kEnd);
  Key(kBackspace);
  EXPECT_EQ(Text(), "");
}

TEST_F(InputFixture, TheMaximumLengthCutsWhatIsInserted) {
  box->maxLength = 5;
  Type("abcdefg");
  EXPECT_EQ(Text(), "abcde");
  Key(kLeft, kShift);
  Key(kLeft, kShift);
  SetClipboardText("XYZ");
  Char(kPaste);
  EXPECT_EQ(Text(), "abcXY");
}

TEST_F(InputFixture, PasteStopsAtALineBreakAndCutDeletesTheSelection) {
  SetClipboardText("ab\r\ncd");
  Char(kPaste);
  EXPECT_EQ(Text(), "ab");
  Key(kHome, 0);
  Key(kRight, kShift);
  EXPECT_EQ(Selection(), (std::pair{0, 1}));
  Char(kCut);
  EXPECT_EQ(Text(), "b");
  EXPECT_EQ(GetClipboardText().ToStdString(), "a");
  Key(kEnd, kShift);
  Char(kCopy);
  EXPECT_EQ(GetClipboardText().ToStdString(), "b");
}

TEST_F(InputFixture, PasswordsShowTheMaskAndCopyIt) {
  box->maskChar = '*';
  Type("pw");
  EXPECT_EQ(box->GetShownText().ToStdString(), "**");
  EXPECT_EQ(Text(), "pw");
  Key(kHome);
  Key(kEnd, kShift);
  Char(kCopy);
  EXPECT_EQ(GetClipboardText().ToStdString(), "**");
  Key(kLeft);
  Key(kBackspace);
  EXPECT_EQ(Text(), "pw"); // the caret was at 0
  Key(kEnd);
  Key(kBackspace);
  EXPECT_EQ(Text(), "p");
}

TEST_F(InputFixture, AFilterCanRefuseAndEnterConfirmsOnlyText) {
  Key(kEnter);
  EXPECT_EQ(sink->Count(20), 0);
  box->filter = [](InputBox *, GUIString &candidate) { return candidate[0] >= '0' && candidate[0] <= '9'; };
  Type("1a2");
  EXPECT_EQ(Text(), "12");
  Key(kEnter);
  EXPECT_EQ(sink->Count(20), 1);
}

TEST_F(InputFixture, UpAndDownBrowseTheHistory) {
  box->AddHistory("first");
  box->AddHistory("second");
  box->AddHistory("second"); // the same as the last: not added again
  box->AddHistory("");
  EXPECT_EQ(box->GetHistory().size(), 2u);
  Type("draft");
  Key(kUp);
  EXPECT_EQ(Text(), "second");
  EXPECT_EQ(box->GetCaret(), 6);
  Key(kUp);
  EXPECT_EQ(Text(), "first");
  Key(kUp);
  EXPECT_EQ(Text(), "first");
  Key(kDown);
  Key(kDown);
  EXPECT_EQ(Text(), "draft"); // the typed text was kept at the end
  Key(kDown);
  EXPECT_EQ(Text(), "");
}

TEST_F(InputFixture, TheHistoryKeepsItsLimit) {
  box->historyLimit = 2;
  for (const char *t : {"a", "b", "c"})
    box->AddHistory(t);
  ASSERT_EQ(box->GetHistory().size(), 2u);
  EXPECT_EQ(box->GetHistory().front().ToStdString(), "b");
  Key(kUp);
  EXPECT_EQ(Text(), "c");
}

TEST_F(InputFixture, TheCaretScrolledOutToTheLeftBringsTheViewBackTenWidthsOfM) {
  box->SetSize(200, 20);
  Type(std::string(60, 'x')); // 360 pixels in a text area of 192
  EXPECT_EQ(box->GetScrollOffset(), 360 + 10 - 192);
  for (int i = 0; i < 31; ++i)
    Key(kLeft);
  // The caret at 29 (174 pixels) left the view that began at 178.
  EXPECT_EQ(box->GetScrollOffset(), 174 - 100);
  Key(kHome);
  EXPECT_EQ(box->GetScrollOffset(), 0);
}

TEST_F(InputFixture, APressPlacesTheCaretAndADragSelects) {
  Type("abcdefgh");
  Press(10 + 4 + 13, 15); // just past half of the third unit: boundary 3
  EXPECT_EQ(Selection(), (std::pair{3, 3}));
  Move(10 + 4 + 36, 15);
  EXPECT_EQ(Selection(), (std::pair{3, 6}));
  Release(10 + 4 + 36, 15);
  Press(10 + 4 + 1, 15, kShift);
  EXPECT_EQ(Selection(), (std::pair{1, 3}));
  box->MouseExit(); // the pointer left; a drag back in still extends
  box->MouseDrag(4 + 60, 5);
  EXPECT_EQ(Selection(), (std::pair{3, 8})); // from the anchor
}

TEST_F(InputFixture, TheCaretBlinksWhileFocused) {
  EXPECT_TRUE(box->IsCaretShown());
  Wait(550);
  EXPECT_FALSE(box->IsCaretShown());
  Wait(500);
  EXPECT_TRUE(box->IsCaretShown());
  Type("a"); // typing restarts the blink with the caret shown
  Wait(450);
  EXPECT_TRUE(box->IsCaretShown());
  sink->RequestFocus();
  SmartPtr<Box> other = new Box;
  other->SetFlag(Component::TabStop, true);
  sink->AddChild(other.Get());
  other->RequestFocus();
  EXPECT_FALSE(box->IsCaretShown());
  EXPECT_FALSE(box->WantsTimer());
}

TEST_F(InputFixture, PaintShowsTheSelectionInItsColours) {
  Type("abcd");
  Key(kLeft, kShift);
  Key(kLeft, kShift);
  auto &g = static_cast<MemoryGraphics &>(*window->GetBackBufferGraphics());
  g.log.clear();
  box->Invalidate();
  window->PaintNow();
  std::string selectionFill = "fill " + std::to_string(10 + 4 + 12) + ",13,12,12";
  bool found = false;
  for (auto &entry : g.log)
    found |= entry.rfind(selectionFill, 0) == 0;
  EXPECT_TRUE(found);
  auto &font = static_cast<FixedFont &>(*box->font);
  EXPECT_EQ(std::count(font.drawn.begin(), font.drawn.end(), "abcd@14,13"), 2); // again in the selected colour
}

// A field that takes the focus keeps its caret, so typing goes in there, whether the
// program, Tab, the window's return or a press gives it the focus (a press places the caret
// first); only a field that selects all on focus has its whole text selected, so typing
// replaces it.
TEST_F(InputFixture, AFieldTakingTheFocusKeepsItsCaretUnlessItSelectsAllOnFocus) {
  SmartPtr<InputBox> field = new InputBox;
  field->font = new FixedFont;
  field->SetPosSize(10, 40, 100, 20);
  sink->AddChild(field.Get());
  sink->SetTabCycles(true);
  const int kTab = 9, pressX = 10 + 4 + 13, pressY = 45; // boundary 3
  struct Case {
    const char *name;
    bool selectsOnEveryFocus;
    std::function<void()> focus;
    std::pair<int, int> selection;
    const char *typed;
  } cases[] = {
      {"the program", false, [&] { field->RequestFocus(); }, {0, 0}, "xhello"},
      {"Tab", false, [&] { Key(kTab); }, {0, 0}, "xhello"},
      {"the window's return", false,
       [&] {
         field->RequestFocus();
         Key(kEnd);
         Send(new InputEvent(WindowEventBase::FocusLost));
         Send(new InputEvent(WindowEventBase::FocusGained));
       },
       {5, 5}, "hellox"},
      {"a press", false, [&] { Press(pressX, pressY), Release(pressX, pressY); }, {3, 3}, "helxlo"},
      {"the program, selecting all on focus", true, [&] { field->RequestFocus(); }, {0, 5}, "x"},
      {"Tab, selecting all on focus", true, [&] { Key(kTab); }, {0, 5}, "x"},
      {"a press, selecting all on focus", true, [&] { Press(pressX, pressY), Release(pressX, pressY); }, {0, 5},
       "x"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    box->RequestFocus();
    field->SetText("hello", false);
    field->selectAllOnFocus = c.selectsOnEveryFocus;
    c.focus();
    EXPECT_TRUE(field->HasFlag(Component::HasFocus));
    EXPECT_EQ(std::pair(field->GetSelectionStart(), field->GetSelectionEnd()), c.selection);
    Type("x");
    EXPECT_EQ(field->GetText().ToStdString(), c.typed);
  }
}
