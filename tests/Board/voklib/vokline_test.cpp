/*
 * Checks the bounds, clipping, drawing and redraw requests of lines, and of strokes that carry a
 * colour for each pixel of their thickness. Add puts a line on the main plane; DrawOnly then wipes
 * the frame buffer and calls Draw directly, so the lit pixels belong to that one line. The last
 * test goes through the window's dirty rectangles instead.
 */
#include "platform/FrameBuffer.h"
#include "platform/VWindow.h"
#include "scene.h"
#include "voklib/vokline.h"
#include "voklib/vokplane.h"
#include "voklib/vokstroke.h"

namespace {
class LineTest : public Scene {
protected:
  void SetUp() override {
    // The base set-up has to come first, since gShell is used right after it.
    Scene::SetUp();
    plane = gShell->GetMainPlane();
    fb = program.frameBuffer();
  }
  // Returns the type it was given, so a vokStroke keeps its own Init within reach.
  template <class T> T *Add(T *line) {
    line->SetPlane(plane);
    plane->GetControls(kControlLines).AddToEnd(line);
    return line;
  }
  // Clears the frame buffer, then draws the line into it for the dirty rect.
  void DrawOnly(vokLine *line, RECT dirty) {
    // FillRect includes its far corner, hence the width and height less one.
    fb->FillRect(0, 0, fb->GetWidth() - 1, fb->GetHeight() - 1, 0xFF000000, 2);
    line->Draw(dirty);
  }
  // The mask drops the alpha byte, so the opaque black that DrawOnly fills with counts as unlit.
  bool Lit(int x, int y) const { return (fb->GetPixel(x, y) & 0xFFFFFF) != 0; }
  int LitCount() const {
    int n = 0;
    for (int y = 0; y < fb->GetHeight(); ++y)
      for (int x = 0; x < fb->GetWidth(); ++x)
        n += Lit(x, y);
    return n;
  }
  vokPlane *plane = nullptr;
  FrameBuffer *fb = nullptr;
};

const RECT kEverything{0, 0, 640, 480};

TEST_F(LineTest, BoundsAreTheBoxOfThePoints) {
  auto *line = Add(new vokLine);
  line->Init(10, 5, 50, 5, 1, 7);
  EXPECT_EQ(line->GetRect().left, 10);
  EXPECT_EQ(line->GetRect().right, 50);
  EXPECT_EQ(line->GetRect().top, 5);
  EXPECT_EQ(line->GetRect().bottom, 5);
  EXPECT_TRUE(line->IsHorizontal());
  EXPECT_FALSE(line->IsVertical());
  line->SetPoints(30, 40, 30, 40);
  EXPECT_TRUE(line->IsPoint());
  // Equal rows alone do not make a line horizontal; a single point is excluded.
  EXPECT_FALSE(line->IsHorizontal());
}

TEST_F(LineTest, ClippingFollowsTheLineAndTruncates) {
  auto *line = Add(new vokLine);
  line->Init(0, 0, 100, 50, 1, 7);
  POINT from{}, to{};
  // The line falls one pixel for every two across: x 10 gives y 5, and x 61 gives 30.5. The
  // rectangle's right edge itself is still part of the result.
  ASSERT_TRUE(line->ClipToRect({10, 0, 61, 480}, &from, &to));
  EXPECT_EQ(from.x, 10);
  EXPECT_EQ(from.y, 5);
  EXPECT_EQ(to.x, 61);
  EXPECT_EQ(to.y, 30); // 30.5 truncated
  // Clipped by rows instead, y 11 lies at x 22 and y 20 at x 40.
  ASSERT_TRUE(line->ClipToRect({0, 11, 640, 20}, &from, &to));
  EXPECT_EQ(from.x, 22);
  EXPECT_EQ(from.y, 11);
  EXPECT_EQ(to.x, 40);
  EXPECT_EQ(to.y, 20);
  auto *vertical = Add(new vokLine);
  vertical->Init(300, 10, 300, 90, 1, 8);
  EXPECT_FALSE(vertical->ClipToRect({0, 0, 200, 480}, &from, &to));
  EXPECT_FALSE(vertical->ClipToRect({400, 0, 640, 480}, &from, &to));
  // The line crosses this rectangle, so the refusal comes from the null output pointer alone.
  EXPECT_FALSE(vertical->ClipToRect({0, 0, 640, 480}, nullptr, &to));
}

TEST_F(LineTest, LinesDrawOnlyInsideTheDirtyRect) {
  auto *line = Add(new vokLine);
  line->Init(0, 100, 200, 100, 1, 7);
  line->SetColor(255, 255, 255);
  line->SetMode(2);
  line->Show();
  DrawOnly(line, {50, 0, 120, 480});
  EXPECT_EQ(LitCount(), 71); // x 50 to 120, both ends
  EXPECT_TRUE(Lit(50, 100));
  EXPECT_TRUE(Lit(120, 100));
  EXPECT_FALSE(Lit(49, 100));
  // DrawOnly calls Draw whether or not the line is shown, so Draw itself must skip a hidden line.
  line->Hide();
  DrawOnly(line, kEverything);
  EXPECT_EQ(LitCount(), 0);
}

TEST_F(LineTest, StrokesAreThickWithAColourAPixel) {
  // Four bytes make one colour. The three greys differ so that the checks can tell which row or
  // column of the stroke took which.
  const uint8_t colours[] = {0xF0, 0xF0, 0xF0, 255, 0x80, 0x80, 0x80, 255, 0x20, 0x20, 0x20, 255};
  auto *stroke = Add(new vokStroke);
  stroke->Init(colours, 3, 20, 40, 100, 40, 1, 7);
  stroke->SetMode(2);
  stroke->Show();
  DrawOnly(stroke, kEverything);
  // Columns 20 to 100 are 81, in the three rows 39 to 41 around the line.
  EXPECT_EQ(LitCount(), 81 * 3);
  for (int x : {20, 60, 100}) {
    EXPECT_EQ(fb->GetPixel(x, 39) & 0xFFFFFF, 0xF0F0F0u);
    EXPECT_EQ(fb->GetPixel(x, 40) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(fb->GetPixel(x, 41) & 0xFFFFFF, 0x202020u);
  }
  stroke->SetPoints(100, 40, 20, 40); // from right to left
  DrawOnly(stroke, kEverything);
  // A horizontal stroke draws only when its first point is the left one.
  EXPECT_EQ(LitCount(), 0);

  auto *vertical = Add(new vokStroke);
  vertical->Init(colours, 3, 200, 10, 200, 30, 1, 8);
  vertical->SetMode(2);
  vertical->Show();
  DrawOnly(vertical, kEverything);
  EXPECT_EQ(LitCount(), 21 * 3);
  // Across an upright stroke the colours run from left to right, the first at 200 - 1.
  EXPECT_EQ(fb->GetPixel(199, 10) & 0xFFFFFF, 0xF0F0F0u);
  EXPECT_EQ(fb->GetPixel(201, 30) & 0xFFFFFF, 0x202020u);

  auto *diagonal = Add(new vokStroke);
  diagonal->Init(colours, 3, 300, 300, 310, 310, 1, 9);
  // This colour matters only here, as a stroke that is neither level nor upright ignores its
  // colour array.
  diagonal->SetColor(0, 0, 255);
  diagonal->SetMode(2);
  diagonal->Show();
  DrawOnly(diagonal, kEverything);
  EXPECT_EQ(LitCount(), 11); // one pixel wide, in the line's own colour
  EXPECT_EQ(fb->GetPixel(300, 300) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(LineTest, ChangesAskForARedrawOfTheRectAndItsEnds) {
  auto *line = Add(new vokLine);
  line->Init(10, 20, 30, 20, 1, 7);
  line->Show();
  Ticks(1);
  VWindow *window = plane->GetWindow();
  // Clears what Init, Show and the tick asked for, so the count covers SetColor alone.
  window->ClearDirtyRects();
  line->SetColor(1, 2, 3);
  ASSERT_EQ(window->GetDirtyRectCount(), 1);
  RECT dirty = window->GetDirtyRect(0);
  // The rectangle is in window coordinates and reaches one past the end points: 30 + 1 and 20 + 1.
  EXPECT_EQ(dirty.right, plane->GetLeft() + 31);
  EXPECT_EQ(dirty.bottom, plane->GetTop() + 21);
  window->ClearDirtyRects();
  line->SetColor(1, 2, 3);
  EXPECT_EQ(window->GetDirtyRectCount(), 0); // unchanged: no redraw
}
} // namespace
