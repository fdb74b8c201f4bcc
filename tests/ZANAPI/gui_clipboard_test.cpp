// Text through the clipboard stand-in: wide text round trips, 8-bit text reads as units.
#include "ZANAPI/GUI/Clipboard.h"
#include "win32/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ZANAPI;

// Checks that text set through the clipboard helpers comes back unchanged, that 8-bit text placed
// with the Win32 calls is widened byte by byte, and that an emptied clipboard reads as empty text.
TEST(GuiClipboard, WideTextRoundTripsWithCharactersBeyondEightBits) {
  const char16_t units[] = {u'A', 0x00E9, 0x4E2D, 0xD83D, 0xDE00, 0};
  SetClipboardText(GUIString(units));
  GUIString back = GetClipboardText();
  EXPECT_EQ(back.ToWideString(), std::u16string(units));
}

TEST(GuiClipboard, EightBitTextBecomesOneUnitPerByte) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  // The z ends the hex escape, as it is no hex digit; the fourth byte is the terminating zero.
  std::memcpy(GlobalLock(block), "a\xE9z", 4);
  GlobalUnlock(block);
  // On success the clipboard owns the block, so it is not freed here.
  ASSERT_NE(SetClipboardData(CF_TEXT, block), nullptr);
  CloseClipboard();
  EXPECT_EQ(GetClipboardText().ToWideString(), (std::u16string{u'a', 0x00E9, u'z'}));
}

TEST(GuiClipboard, AnEmptyClipboardGivesTheEmptyText) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr)); // held until closed
  EmptyClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
  CloseClipboard();
  EXPECT_TRUE(GetClipboardText().IsEmpty());
}
