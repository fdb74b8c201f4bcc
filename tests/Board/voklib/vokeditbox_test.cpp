/*
 * Exercises the edit box through its plane: adding and removing, typing, caret movement, length
 * and width limits, focus and blinking. Add puts one box on the scene's plane and throws away the
 * reports this caused, so a test starts with an empty record. Keys and mouse events then go in
 * through the scene's helpers, whose return value says whether the event was claimed, and each
 * change of text comes back as a report taken with TakeReports. Taking the reports also empties
 * them, so tests take them between steps to separate one step's effects from the next. Drawing is
 * checked by ticking first and reading pixels afterwards.
 */
#include "editspinscene.h"
#include "platform/globals.h"
#include "voklib/vokprop.h"
#include "voklib/vokscript.h"
#include "win32/debug.h"
#include "win32/input.h"
#include "win32/window.h"

#include <string>
#include <vector>

namespace {
// With these the text starts at (110, 105), and its frame, 5 pixels wider on each side and 3
// higher above and below, runs from (105, 102) to (315, 124).
constexpr int kId = 7, kX = 100, kY = 100, kDx = 10, kDy = 5;
constexpr int kCharWidth = 6; // every glyph of test font 31
constexpr int kBackground = 930;
const uint32_t kLeftTop = kAlignLeft | kAlignTop;

class EditBoxes : public EditSpinScene {
protected:
  // A framed box (no view): text 200 x 16 at (110, 105) at priority 4, 15 characters.
  vokEditBox *Add(const char *text = "", int maxLength = 15, int id = kId, int view = 0) {
    vokEditBox *box = plane->AddEditBox(nullptr, id, view, kX, kY, text, 31, 200, 16, kDx, kDy, 3, maxLength, kLeftTop);
    TakeReports();
    return box;
  }
  // Expects a report from the box kId; a box added under another id needs its own record.
  ControlReport Changed(const std::string &text) { return {'E', kId, text}; }
};

TEST_F(EditBoxes, AddPlacesTheTextInsideItsFrameAndTakesTheFocus) {
  vokEditBox *box = Add("abc");
  EXPECT_EQ(plane->GetEditBox(kId), box);
  EXPECT_STREQ(plane->GetEditBoxText(kId), "abc");
  EXPECT_EQ(plane->GetEditBoxText(kId + 1), nullptr);
  EXPECT_EQ(Corners(box->GetRect()), (std::vector<int>{kX + kDx, kY + kDy, kX + kDx + 200, kY + kDy + 16}));
  EXPECT_EQ(box->GetPriority(), 4);
  EXPECT_EQ(box->GetMaxLength(), 15);
  ASSERT_NE(box->GetFrame(), nullptr);
  EXPECT_EQ(box->GetBackgroundView(), nullptr);
  EXPECT_EQ(Corners(box->GetFrame()->GetRect()), (std::vector<int>{kX + kDx - 5, kY + kDy - 3, kX + kDx + 205, kY + kDy + 19}))
      << "the frame surrounds the text wherever the box stands";
  EXPECT_EQ(box->GetFrame()->GetPriority(), 3);
  // Starting from 9 makes the sum 27, so a call that returned true without writing the colour
  // would fail the black check.
  uint8_t r = 9, g = 9, b = 9;
  EXPECT_TRUE(box->GetFrame()->GetFrameColor(r, g, b));
  EXPECT_EQ(r + g + b, 0) << "a black frame";
  EXPECT_FALSE(box->GetFrame()->GetFillColor(r, g, b));
  EXPECT_EQ(plane->GetFocusFeature(), box);
  ASSERT_NE(box->GetCaretProp(), nullptr);
  EXPECT_NE(dynamic_cast<CaretScript *>(box->GetCaretProp()->GetScript()), nullptr);
  EXPECT_TRUE(box->IsCaretEnabled());

  Ticks(1);
  EXPECT_EQ(At(kX + kDx - 5, kY + kDy - 3), 0u) << "frame's top left";
  // Right and bottom lie outside the rectangle: with a right edge of 315 the last frame pixel is
  // at 314, which is the 204 here.
  EXPECT_EQ(At(kX + kDx + 204, kY + kDy + 18), 0u) << "frame's bottom right";
  EXPECT_EQ(At(kX + kDx - 6, kY + kDy), kPaper);

  // SetPosition places the text, not the frame's corner. Moving it by 100 and 50 puts the frame at
  // 95 and 47 from the old text corner.
  box->SetPosition(kX + kDx + 100, kY + kDy + 50);
  EXPECT_EQ(box->GetFrame()->GetLeft(), kX + kDx + 95) << "the frame follows the text";
  EXPECT_EQ(box->GetFrame()->GetTop(), kY + kDy + 47);
  // Hiding has to undo everything that showing set up: the frame, the plane's focus and the caret.
  // A caret left enabled would belong to a box no longer seen.
  box->Hide();
  EXPECT_TRUE(box->GetFrame()->IsHidden()) << "a hidden box leaves no frame behind";
  EXPECT_EQ(plane->GetFocusFeature(), nullptr);
  EXPECT_FALSE(box->IsCaretEnabled());
  Ticks(1);
  EXPECT_EQ(At(kX + kDx + 95, kY + kDy + 47), kPaper);
}

TEST_F(EditBoxes, WithAViewTheBackgroundStandsAtTheBoxCornerBelowTheText) {
  AddSprite(kBackground, {{{230, 30, 70}}});
  vokEditBox *box = Add("", 15, kId, kBackground);
  ASSERT_NE(box->GetBackgroundView(), nullptr);
  EXPECT_EQ(box->GetFrame(), nullptr);
  EXPECT_EQ(box->GetBackgroundView()->GetX(), kX);
  EXPECT_EQ(box->GetBackgroundView()->GetPriority(), 3);
  EXPECT_EQ(box->GetBackgroundView()->GetID(), -1);
  Ticks(1);
  EXPECT_EQ(At(kX + 1, kY + 1), Colour(70));

  // The text moves to (160, 125) and the view keeps its offset of 10 and 5 up and to the left, so
  // it stands at (150, 120). The pixel read after hiding, (160, 130), was inside it.
  box->SetPosition(kX + kDx + 50, kY + kDy + 20);
  EXPECT_EQ(box->GetBackgroundView()->GetX(), kX + 50) << "the background keeps its place around the text";
  EXPECT_EQ(box->GetBackgroundView()->GetY(), kY + 20);
  box->Hide();
  EXPECT_TRUE(box->GetBackgroundView()->IsHidden());
  Ticks(1);
  EXPECT_EQ(At(kX + 60, kY + 30), kPaper);
}

TEST_F(EditBoxes, TypingInsertsAtTheCaretAndReportsEachChange) {
  vokEditBox *box = Add();
  Type("abc");
  // Two steps left from 3 put the caret at 1, so X goes between a and b and the caret ends at 2.
  // The moves add no report of their own.
  EXPECT_TRUE(Navigate(kKeyLeft));
  EXPECT_TRUE(Navigate(kKeyLeft));
  EXPECT_TRUE(Key('X'));
  EXPECT_STREQ(box->GetText(), "aXbc");
  EXPECT_EQ(box->GetCaretIndex(), 2);
  EXPECT_EQ(TakeReports(), (std::vector<ControlReport>{Changed("a"), Changed("ab"), Changed("abc"), Changed("aXbc")}));
  Key(0xE9); // e acute: characters above 127 are text too
  // The literal is split because b and c are hex digits too and would otherwise be read as part of
  // the escape.
  EXPECT_STREQ(box->GetText(), "aX\xE9" "bc");
}

// The key table, each from "hello" with the caret at 2 (or where the case puts it), keys as
// the event posting makes them.
TEST_F(EditBoxes, KeyTableMovesTheCaretEditsAndClaims) {
  vokEditBox *box = Add();
  // Claimed and reported are separate: a key the box handles is claimed even when nothing changes,
  // as Backspace at 0 or Up and Down, but only a changed text is reported. Enter, Escape, Page Up
  // and control letters stay unclaimed, so they remain free for others. A caret of 9 in "hello"
  // acts as 5, so Backspace leaves "hell" with the caret at 4.
  struct Case {
    const char *name;
    int caret;
    uint8_t key;
    int modifiers;
    const char *text;
    int caretAfter;
    bool claimed, reported;
  } cases[] = {
      {"left", 2, kKeyLeft, kModCtrl | kModNavigation, "hello", 1, true, false},
      {"left at 0", 0, kKeyLeft, kModCtrl | kModNavigation, "hello", 0, true, false},
      {"right", 2, kKeyRight, kModCtrl | kModNavigation, "hello", 3, true, false},
      {"right at end", 5, kKeyRight, kModCtrl | kModNavigation, "hello", 5, true, false},
      {"home", 2, kKeyHome, kModCtrl | kModNavigation, "hello", 0, true, false},
      {"end", 2, kKeyEnd, kModCtrl | kModNavigation, "hello", 5, true, false},
      {"up", 2, kKeyUp, kModCtrl | kModNavigation, "hello", 2, true, false},
      {"down", 2, kKeyDown, kModCtrl | kModNavigation, "hello", 2, true, false},
      {"backspace", 2, kKeyBackspace, kModCtrl | kModNavigation, "hllo", 1, true, true},
      {"backspace at 0", 0, kKeyBackspace, kModCtrl | kModNavigation, "hello", 0, true, false},
      {"backspace as control code", 2, kKeyBackspace, kModCtrl, "hllo", 1, true, true},
      {"delete", 2, kKeyDelete, kModCtrl | kModNavigation, "helo", 2, true, true},
      {"delete at end", 5, kKeyDelete, kModCtrl | kModNavigation, "hello", 5, true, false},
      {"caret past a shorter string", 9, kKeyBackspace, kModCtrl | kModNavigation, "hell", 4, true, true},
      {"enter", 2, 13, kModCtrl, "hello", 2, false, false},
      {"escape", 2, 27, 0, "hello", 2, false, false},
      {"page up", 2, kKeyPageUp, kModCtrl | kModNavigation, "hello", 2, false, false},
      {"control letter", 2, 'a', kModCtrl, "hello", 2, false, false},
      {"control code", 2, 3, kModCtrl, "hello", 2, false, false},
      {"shifted letter", 2, 'Z', kModShift, "heZllo", 3, true, true},
  };
  for (const Case &c : cases) {
    // Each case starts over from the same text, since the box is shared by the whole table. The
    // reports are emptied after this setup so that only the key under test is counted.
    box->SetText("hello");
    box->SetCaretIndex(c.caret);
    TakeReports();
    EXPECT_EQ(Key(c.key, c.modifiers), c.claimed) << c.name;
    EXPECT_STREQ(box->GetText(), c.text) << c.name;
    EXPECT_EQ(box->GetCaretIndex(), c.caretAfter) << c.name;
    EXPECT_EQ(TakeReports().size(), c.reported ? 1u : 0u) << c.name;
  }
}

// There is no selection: a box shown holding a text, or taking the focus again, draws no
// selection and takes what is typed at its caret; Backspace and Delete take one character.
TEST_F(EditBoxes, AShownTextIsNotSelectedAndTypingGoesInAtTheCaret) {
  const uint32_t kFormerSelection = 0xA6CAF0;
  // Ticks once so that the box's present state is drawn, then counts pixels of the selection
  // colour within the text's rectangle.
  auto tintedPixels = [&](vokEditBox *box) {
    Ticks(1);
    const RECT r = box->GetRect();
    int n = 0;
    for (int x = r.left; x < r.right; ++x)
      for (int y = r.top; y < r.bottom; ++y)
        n += At(x, y) == kFormerSelection;
    return n;
  };
  vokEditBox *box = Add("100");
  EXPECT_EQ(plane->GetFocusFeature(), box);
  EXPECT_EQ(box->GetCaretIndex(), 0);
  EXPECT_EQ(tintedPixels(box), 0);
  // The caret stands at 0 although the box already holds "100", so the digit goes in front. With
  // the text selected, the result would have been "5" alone.
  EXPECT_TRUE(Key('5'));
  EXPECT_STREQ(box->GetText(), "5100");
  EXPECT_TRUE(Navigate(kKeyEnd));
  EXPECT_TRUE(Navigate(kKeyBackspace));
  EXPECT_STREQ(box->GetText(), "510");
  // Disabling gives up the focus and enabling takes it again, which is the moment a selection
  // could come back.
  box->Disable();
  box->Enable();
  EXPECT_EQ(tintedPixels(box), 0);
  EXPECT_TRUE(Navigate(kKeyHome));
  EXPECT_TRUE(Navigate(kKeyDelete));
  EXPECT_STREQ(box->GetText(), "10") << "the focus taken again selects nothing";
  EXPECT_TRUE(Key('7'));
  EXPECT_STREQ(box->GetText(), "710");
}

TEST_F(EditBoxes, LengthLimitsRefuseButClaimTheExtraCharacter) {
  vokEditBox *box = Add();
  Type("abcdefghijklmno");
  TakeReports();
  EXPECT_TRUE(Key('p')) << "the sixteenth is claimed";
  EXPECT_STREQ(box->GetText(), "abcdefghijklmno");
  EXPECT_TRUE(TakeReports().empty());

  // The limit is capped at 2048, but the text stops one short of that at 2047. The 2100 characters
  // typed are more than enough to reach it from the 15 already there.
  box->SetMaxLength(5000);
  EXPECT_EQ(box->GetMaxLength(), 2048);
  Type(std::string(2100, 'x'));
  EXPECT_EQ(std::string(box->GetText()).size(), 2047u) << "the working copy's limit";
}

TEST_F(EditBoxes, PixelWidthLimitRefusesACharacterThatWouldWidenTheLinePastIt) {
  vokEditBox *box = Add();
  // Five glyphs of 6 pixels make exactly 30, which is still allowed; the sixth would make 36 and
  // is refused. Setting the width to 0 lifts the limit, so the two characters typed later bring
  // the count to 7.
  EXPECT_TRUE(box->SetMaxPixelWidth(5 * kCharWidth));
  Type("abcdefgh");
  const int width = box->GetSingleLineWidth();
  EXPECT_LE(width, 5 * kCharWidth);
  EXPECT_GT(width + box->GetCharWidth('i', -1), 5 * kCharWidth);
  EXPECT_LT(std::string(box->GetText()).size(), 8u) << "refused before the count limit";
  box->SetMaxPixelWidth(0);
  Type("ij");
  EXPECT_EQ(std::string(box->GetText()).size(), std::string("abcde").size() + 2);
}

// The sampler's box works on a copy of 256 bytes and knows no pixel width: it takes 254
// characters whatever its width and limit, and its assertion has its own words.
TEST_F(EditBoxes, TheSamplersBoxTakes254CharactersPastItsWidth) {
  // This flag is global and has to be set back before the test ends, or later tests would run with
  // the sampler's box too. The checks in between are non-fatal, so a failure still gets to the
  // reset.
  gFramework.sampleEdition = true;
  vokEditBox *box = Add("", 5000);
  box->SetMaxPixelWidth(5 * kCharWidth);
  Type(std::string(300, 'w'));
  EXPECT_EQ(std::string(box->GetText()).size(), 254u);
  EXPECT_GT(box->GetSingleLineWidth(), 200) << "past the box's own width";
  // The next box uses the same id, so the first has to go before it.
  plane->RemoveEditBox(nullptr, kId);

  std::string log;
  compat::SetDebugOutput([&](const char *text) { log += text; });
  box = Add("", 0);
  Key('a');
  // The hook writes to a local string, so it is taken out before that string goes. The search
  // below is case-sensitive: "maxLength > 0" is not found inside "m_iMaxLength > 0", which is how
  // the two messages are told apart.
  compat::SetDebugOutput({});
  gFramework.sampleEdition = false;
  EXPECT_STREQ(box->GetText(), "");
  EXPECT_NE(log.find("maxLength > 0"), std::string::npos) << log;
  EXPECT_EQ(log.find("m_iMaxLength"), std::string::npos) << log;
}

TEST_F(EditBoxes, EditingAStringLongerThanTheWorkingCopyKeepsItWhole) {
  vokEditBox *box = Add();
  const std::string longText = std::string(2500, 'a') + "bc";
  // SetText does not cut to the maximum of 15: all 2502 characters stay. Deleting works at any
  // length, and only inserting is held to the limit, so the z is claimed but neither added nor
  // reported.
  box->SetText(longText.c_str());
  box->SetCaretIndex(2501); // between b and c
  EXPECT_TRUE(Navigate(kKeyBackspace));
  EXPECT_EQ(std::string(box->GetText()), std::string(2500, 'a') + "c");
  EXPECT_TRUE(Navigate(kKeyDelete));
  EXPECT_EQ(std::string(box->GetText()), std::string(2500, 'a'));
  TakeReports();
  EXPECT_TRUE(Key('z'));
  EXPECT_EQ(std::string(box->GetText()).size(), 2500u) << "nothing is inserted past the limit";
  EXPECT_TRUE(TakeReports().empty());
}

TEST_F(EditBoxes, SettingTheSameStringStillReports) {
  Add("same");
  plane->SetEditBoxText(kId, "same");
  plane->SetEditBoxText(kId, "same");
  // An id that no box has is ignored, so just the two calls before it are reported.
  plane->SetEditBoxText(kId + 1, "nobody");
  EXPECT_EQ(TakeReports(), (std::vector<ControlReport>{Changed("same"), Changed("same")}));
}

TEST_F(EditBoxes, AZeroMaximumIsReportedAndRefusesEveryCharacter) {
  std::string log;
  compat::SetDebugOutput([&](const char *text) { log += text; });
  vokEditBox *box = Add("", 0);
  // The key is claimed although nothing can be inserted; the bad maximum shows up only in the
  // debug output.
  EXPECT_TRUE(Key('a'));
  compat::SetDebugOutput({});
  EXPECT_STREQ(box->GetText(), "");
  EXPECT_NE(log.find("m_iMaxLength > 0"), std::string::npos) << log;
  EXPECT_NE(log.find("vokeditbox"), std::string::npos) << log;
}

TEST_F(EditBoxes, ClicksPlaceTheCaretBetweenCharacters) {
  vokEditBox *box = Add("abcd");
  const int left = kX + kDx, y = kY + kDy + 5;
  // The caret goes to the nearest gap between characters. At 6 pixels each, offset 7 is nearest to
  // gap 1 and offset 11 to gap 2, while 150 is far past the text and gives its end, 4.
  struct {
    int x, caret;
  } cases[] = {{left + 150, 4}, {left + 1, 0}, {left + kCharWidth + 1, 1}, {left + 2 * kCharWidth - 1, 2}};
  for (auto c : cases) {
    EXPECT_TRUE(Mouse(kEventMousePressed, c.x, y)) << c.x;
    // The release completes the click, so the next case begins with the button up.
    Mouse(kEventMouseReleased, c.x, y);
    EXPECT_EQ(box->GetCaretIndex(), c.caret) << c.x;
  }
  EXPECT_EQ(plane->GetFocusFeature(), box);
}

TEST_F(EditBoxes, TheCaretBlinksThirtyTicksOnAndOffInBlack) {
  vokEditBox *box = Add("ab");
  box->SetCaretIndex(2);
  Ticks(1);
  ASSERT_TRUE(box->IsCaretVisible());
  const RECT r = box->GetRect();
  // A copy of the pixels with the caret on, column by column. The comparison below has to walk x
  // and y in the same order, as it counts along this vector with one index.
  std::vector<uint32_t> shown;
  for (int x = r.left; x < r.left + 40; ++x)
    for (int y = r.top; y < r.bottom; ++y)
      shown.push_back(At(x, y));
  Ticks(30);
  ASSERT_FALSE(box->IsCaretVisible());
  int changed = 0;
  size_t i = 0;
  for (int x = r.left; x < r.left + 40; ++x)
    for (int y = r.top; y < r.bottom; ++y, ++i)
      if (At(x, y) != shown[i]) {
        ++changed;
        EXPECT_EQ(shown[i], 0u) << "the caret is black at " << x << "," << y;
        EXPECT_GE(x, r.left + 2 * kCharWidth - 2) << "after the second character";
      }
  // Without this the test would pass even if no caret had been drawn, because the checks in the
  // loop run only for pixels that changed.
  EXPECT_GT(changed, 5);
  Ticks(30);
  EXPECT_TRUE(box->IsCaretVisible());
}

TEST_F(EditBoxes, FocusGoesToTheLastShownBoxAndDisablingGivesItUp) {
  vokEditBox *first = Add("one");
  vokEditBox *second = Add("two", 15, kId + 1);
  EXPECT_EQ(plane->GetFocusFeature(), second);
  first->Hide();
  EXPECT_EQ(plane->GetFocusFeature(), second) << "hiding a box without focus leaves the other its caret";
  first->Show();
  EXPECT_EQ(plane->GetFocusFeature(), first);

  // The focus is dropped, not handed on: the second box is still shown but does not get it. The
  // caret's prop stays and loses only its script, which Enable puts back.
  first->Disable();
  EXPECT_FALSE(first->IsEnabled());
  EXPECT_EQ(plane->GetFocusFeature(), nullptr);
  EXPECT_FALSE(first->IsCaretEnabled());
  EXPECT_EQ(first->GetCaretProp()->GetScript(), nullptr);
  second->Hide(); // keys and clicks now have no taker
  EXPECT_FALSE(Key('x'));
  EXPECT_FALSE(Mouse(kEventMousePressed, kX + kDx + 2, kY + kDy + 2));
  EXPECT_STREQ(first->GetText(), "one");

  first->Enable();
  EXPECT_EQ(plane->GetFocusFeature(), first);
  EXPECT_TRUE(first->IsCaretEnabled());
  EXPECT_NE(first->GetCaretProp()->GetScript(), nullptr);
  EXPECT_TRUE(Key('x'));
}

TEST_F(EditBoxes, RemovingAndTearingDownDeleteEveryPartOnce) {
  Add("gone");
  plane->RemoveEditBox(nullptr, kId);
  EXPECT_EQ(plane->GetEditBox(kId), nullptr);
  EXPECT_EQ(plane->GetFocusFeature(), nullptr);
  // Zero means that the frame and the caret's prop left the cast along with the text.
  EXPECT_EQ(plane->GetCastSize(), 0);

  auto *child = new vokPlane(false, plane, 300, 100);
  auto *stray = new vokEditBox; // in the cast only, not in the plane's list
  stray->SetPlane(child);
  stray->Init(0, 10, 10, 31, "left", 100, 16, 5, 3, 1, kLeftTop, 1);
  stray->Show();
  EXPECT_EQ(child->GetCastSize(), 3) << "text, frame and caret prop";
  // Deleting the plane reports the stray parts, so the output is swallowed meanwhile. No check
  // follows: the point is that the teardown gets through without deleting a part twice.
  compat::SetDebugOutput([](const char *) {});
  delete child; // reports the stray cast and deletes it, parts in any order
  compat::SetDebugOutput({});
}

// Keys from the window: typed text and the navigation keys through the event posting.
TEST_F(EditBoxes, KeysFromTheWindowReachTheBox) {
  vokEditBox *box = Add();
  HWND window = WindowHandle();
  compat::InjectText(window, "word");
  Ticks(1);
  // From "word" with the caret at 4, two steps left give 2, Backspace takes the o, Home and Delete
  // take the w, and End goes behind "rd". The exclamation mark then makes "rd!" with the caret at
  // 3. The tick after each key lets it be handled before the next one is injected.
  for (int key : {VK_LEFT, VK_LEFT, VK_BACK, VK_HOME, VK_DELETE, VK_END}) {
    compat::InjectKey(window, key, true);
    compat::InjectKey(window, key, false);
    Ticks(1);
  }
  compat::InjectText(window, "!");
  Ticks(1);
  EXPECT_STREQ(box->GetText(), "rd!");
  EXPECT_EQ(box->GetCaretIndex(), 3);
}
} // namespace
