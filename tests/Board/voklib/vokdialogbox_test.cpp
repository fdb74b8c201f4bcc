#include "platform/FrameBuffer.h"
#include "scene.h"
#include "testfonts.h"
#include "voklib/vokdialogbox.h"
#include "voklib/vokrect.h"
#include "voklib/voktext.h"

namespace {
constexpr uint32_t kShadow = 0x8693A2, kHighlight = 0xFFFFFF, kDialogGrey = 0xC8C8C8;

class DialogTest : public Scene {
protected:
  void SetUp() override {
    Scene::SetUp();
    InstallTestFonts();
  }
  uint32_t At(int x, int y) const { return program.frameBuffer()->GetPixel(x, y) & 0xFFFFFF; }
  int Count(uint32_t rgb, RECT r) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        n += At(x, y) == rgb;
    return n;
  }
};

TEST_F(DialogTest, CentredDialogDrawsTitleEtchedLinesAndTextInEveryFontKind) {
  auto *dialog = new vokDialogBox(false);
  EXPECT_EQ(dialog->GetParentPlane(), gShell->GetMainPlane());
  dialog->SetSize(400, 300);
  dialog->SetBackgroundColor(200, 200, 200);
  dialog->SetTitle("Title", 31, 0, 0);
  dialog->SetTitle("Second", 31, 0, 0);
  dialog->AddHorizontalLine(10, 40, 100);
  dialog->AddVerticalLine(10, 50, 60);
  dialog->AddText(nullptr, 1, "Bitmap", 5, 150, 20, 20, 60, 5, kAlignLeft | kAlignTop, -1);
  dialog->AddText(nullptr, 2, "Sheet", 31, 150, 20, 20, 90, 5, kAlignLeft | kAlignTop, -1);
  dialog->AddText(nullptr, 3, "Outline", 80, 150, 20, 20, 120, 5, kAlignLeft | kAlignTop, -1)
      ->SetFont(80, 14, {255, 255, 255});
  vokText *edit = dialog->AddText(nullptr, 4, "", 31, 50, 20, 200, 60, 5, kAlignLeft | kAlignTop, -1);
  edit->SetLeftTopMargins(2, 0);
  edit->EnableCaret();
  edit->SetCaretVisible(true);
  dialog->SetFocusFeature(edit);
  dialog->Center(0, 0);
  EXPECT_EQ(dialog->GetLeft(), 120);
  EXPECT_EQ(dialog->GetTop(), 90);
  EXPECT_EQ(dialog->GetTitle()->GetTextWidth(), 400);
  EXPECT_STREQ(dialog->GetTitle()->GetText(), "Second");
  ASSERT_EQ(dialog->GetControls(kControlRects).Size(), 4);
  EXPECT_EQ(static_cast<vokRect *>(dialog->GetControls(kControlRects).At(1))->GetRect().left, 11);
  dialog->Show();
  Ticks(1);
  program.SavePicture("dialog_text");

  // Etched lines: dark above and left, light one pixel below and right.
  EXPECT_EQ(Count(kShadow, {130, 130, 230, 131}), 100);
  EXPECT_EQ(Count(kHighlight, {131, 131, 231, 132}), 100);
  EXPECT_EQ(At(230, 130), kDialogGrey);
  EXPECT_EQ(Count(kShadow, {130, 140, 131, 200}), 60);
  EXPECT_EQ(Count(kHighlight, {131, 140, 132, 200}), 60);
  // The title: six sheet glyphs from (127, 93) in a 20-pixel band, centred vertically.
  EXPECT_EQ(Count(kSheetInk, {127, 93, 527, 113}), 6 * 5 * 8);
  EXPECT_EQ(At(127, 93 + 3 + 2), kSheetInk);
  // Bitmap font: each glyph a solid rectangle of its sheet's colour, 12 rows.
  int bitmapWidth = 0;
  for (char c : std::string("Bitmap"))
    bitmapWidth += (c % 3) + 4;
  EXPECT_EQ(Count(kRectInk, {140, 150, 290, 170}), bitmapWidth * 12);
  EXPECT_EQ(Count(kSheetInk, {140, 180, 290, 200}), 5 * 5 * 8);
  EXPECT_GT(Count(0xFFFFFF, {140, 210, 290, 230}), 15); // the outline font's solid ink
  EXPECT_EQ(Count(0xFFFFFF, {290, 210, 300, 230}), 0);
  // The caret of the empty text: one pixel left of where the first character would go.
  EXPECT_EQ(At(321, 150), 0u);
  EXPECT_EQ(At(321, 159), 0u);
  EXPECT_EQ(At(322, 150), kDialogGrey);
  edit->SetLeftTopMargins(0, 0); // now at x -1: its box is clipped to the text's left edge
  Ticks(1);
  EXPECT_EQ(Count(0, {310, 140, 330, 180}), 10);
  EXPECT_EQ(At(320, 150), 0u);
  edit->SetCaretVisible(false);
  Ticks(1);
  EXPECT_EQ(Count(0, {310, 140, 330, 180}), 0);
  delete dialog;
}

TEST_F(DialogTest, DialogThatClaimsAllEventsClaimsEvenMoves) {
  vokDialogBox dialog(false);
  dialog.Show();
  vokEvent move = MouseEvent(kEventMouseMoved, 300, 300, 0);
  dialog.HandleEvent(&move);
  EXPECT_FALSE(move.claimed);
  dialog.SetClaimsAllEvents(true);
  vokEvent again = MouseEvent(kEventMouseMoved, 300, 300, 0);
  dialog.HandleEvent(&again);
  EXPECT_TRUE(again.claimed);
}

TEST_F(DialogTest, RectsFillAndFrameOnlyWhatTheDirtyRectangleReaches) {
  vokPlane *main = gShell->GetMainPlane();
  main->SetBackgroundColor(0, 0, 0);
  vokRect *rect = main->AddRect(nullptr, 7, 20, 10, 50, 50, 5, 255, 255, 255, 200, 200, 200);
  EXPECT_EQ(main->GetRect(7), rect);
  Ticks(1);
  EXPECT_EQ(Count(0xFFFFFF, {50, 50, 70, 60}), 2 * 20 + 2 * 8);
  EXPECT_EQ(Count(kDialogGrey, {50, 50, 70, 60}), 18 * 8);
  EXPECT_TRUE(rect->Contains(70, 60)); // the hit test counts the right and bottom edges
  rect->SetFillColor(0, 0, 0);
  uint8_t r, g, b;
  EXPECT_FALSE(rect->GetFillColor(r, g, b));
  rect->SetFrameColor(0, 0, 0); // a black frame is still a frame
  EXPECT_TRUE(rect->GetFrameColor(r, g, b));
  main->RemoveRect(nullptr, -1);
  EXPECT_EQ(main->GetRect(7), rect);
  main->RemoveRect(nullptr, 7);
  EXPECT_EQ(main->GetRect(7), nullptr);
}
} // namespace
