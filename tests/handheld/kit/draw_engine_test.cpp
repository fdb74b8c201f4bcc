/*
 * Tests the sprite engine by placing sprites on a plain board, drawing frames and reading single
 * pixels back from the display window. The fixture builds the offscreen buffer and draws one frame
 * first, so a test starts from a finished board. Placing, moving or hiding a sprite shows on the
 * screen only after the next DrawFrame, which also advances glides and animations. The engine is
 * one shared object, and its drawnCount tells how many sprites the latest frame had to draw.
 */
#include "kit_fixture.h"
#include "handheld/kit/kit_system.h"

namespace {
const COLORREF kBoard = RGB(0x40, 0x60, 0x80), kRed = RGB(0xC0, 0x30, 0x30), kBlue = RGB(0x30, 0x30, 0xC0),
               kYellow = RGB(0xE0, 0xE0, 0x40), kCyan = RGB(0x40, 0xE0, 0xE0);

// Frame tables: frames per step, 0, then {id, dx, dy} per frame, ended by id 0.
const uint8_t kRedStone[] = {0, 0, 0x78, 0x05, 0, 0, 0, 0, 0, 0};    // 1400
const uint8_t kBlueStone[] = {0, 0, 0x79, 0x05, 0, 0, 0, 0, 0, 0};   // 1401
const uint8_t kYellowTile[] = {0, 0, 0x7A, 0x05, 0, 0, 0, 0, 0, 0};  // 1402
const uint8_t kBlinker[] = {2, 0, 0x7A, 0x05, 0, 0, 0x7B, 0x05, 0, 0, 0, 0, 0, 0}; // 1402, 1403

// Counts the engine's callbacks. Tap returns true to claim the tap, which TapSprites passes on as
// its own result; AnimationDone is called for finished glides and finished animations alike.
struct CountingSprite : kit::MovableSprite {
  int taps = 0, done = 0;
  bool Tap(int16_t, int16_t) override { return ++taps, true; }
  void AnimationDone() override { ++done; }
};

class Engine : public KitTest {
protected:
  Engine() {
    EXPECT_EQ(kit::CreateOffscreenBuffer(engine, 1300), 0);
    kit::DrawFrame(engine);
  }
  COLORREF Screen(int x, int y) {
    kit::WindowDC dc(kit::GetDisplayWindow());
    return GetPixel(dc.get(), x, y);
  }
  void Place(kit::MovableSprite &s, const uint8_t *table, int16_t x, int16_t y, int16_t z) {
    kit::PlaceMovableSprite(&s, table, x, y, z);
    // Compares table addresses, not contents, so a new stone table with keyed corners has to be
    // added here.
    s.transparent = table == kRedStone || table == kBlueStone; // the stones' corners are keyed out
    s.MoveTo(x, y, z);
  }
  kit::DrawEngine &engine = kit::GetDrawEngine();
};
} // namespace

// A smaller z is nearer the viewer. The point 60, 65 lies in both stones, 60, 55 only in a and 60,
// 75 only in b, so the three samples show the overlap and each stone's free part.
TEST_F(Engine, EqualDepthDrawsTheUpperFirstAndANearerDepthDrawsOver) {
  kit::MovableSprite a, b;
  Place(a, kRedStone, 50, 50, 100);
  Place(b, kBlueStone, 50, 60, 100);
  kit::DrawFrame(engine);
  EXPECT_EQ(Screen(60, 65), kBlue) << "the lower one on the screen is drawn last";
  EXPECT_EQ(Screen(60, 55), kRed);
  a.MoveTo(50, 50, 50);
  kit::DrawFrame(engine);
  EXPECT_EQ(Screen(60, 65), kRed);
  EXPECT_EQ(Screen(60, 75), kBlue) << "the other keeps the part no one covers";
}

TEST_F(Engine, MovingASpriteFromUnderAnotherRepairsBoth) {
  kit::MovableSprite under, over;
  Place(under, kRedStone, 100, 100, 200);
  Place(over, kYellowTile, 110, 100, 100);
  kit::DrawFrame(engine);
  // Column 115 lies under both sprites, column 103 only under the lower one, which starts at 100
  // while the upper starts at 110.
  ASSERT_EQ(Screen(115, 110), kYellow);
  ASSERT_EQ(Screen(103, 110), kRed);
  under.MoveTo(20, 200, 0);
  kit::DrawFrame(engine);
  EXPECT_EQ(Screen(115, 110), kYellow) << "the upper sprite lost no pixels";
  EXPECT_EQ(Screen(103, 110), kBoard) << "the background came back";
  EXPECT_EQ(Screen(30, 210), kRed);
  // The upper sprite did not move, but it is drawn again because the area the other one left runs
  // beneath it.
  EXPECT_EQ(engine.drawnCount, 2);
}

TEST_F(Engine, OnlyTheChangedRectangleReachesTheScreen) {
  kit::MovableSprite s;
  Place(s, kRedStone, 20, 20, 10);
  kit::DrawFrame(engine);
  kit::KitWindow *previous = kit::SetDrawWindow(kit::GetDisplayWindow());
  kit::SetForeColor(RGB(255, 0, 255));
  // This pixel goes straight to the display, behind the engine's back. The offscreen buffer does
  // not hold it, so a frame that copied more than the changed area would wipe it out.
  kit::SetPixelAt(200, 10);
  kit::SetDrawWindow(previous);
  kit::DrawFrame(engine);
  // With nothing changed since the last frame, no sprite is drawn.
  EXPECT_EQ(engine.drawnCount, 0);
  s.MoveTo(20, 40, 0);
  kit::DrawFrame(engine);
  EXPECT_EQ(engine.drawnCount, 1);
  EXPECT_EQ(Screen(200, 10), RGB(255, 0, 255)) << "outside the dirty rectangle";
  EXPECT_EQ(Screen(30, 50), kRed);
}

TEST_F(Engine, AHiddenSpriteVanishesAndTakesNoMoreTaps) {
  CountingSprite s;
  Place(s, kRedStone, 60, 60, 10);
  kit::DrawFrame(engine);
  EXPECT_TRUE(kit::TapSprites(engine, 70, 70));
  EXPECT_FALSE(kit::TapSprites(engine, 90, 90));
  s.Hide();
  kit::DrawFrame(engine);
  EXPECT_EQ(Screen(70, 70), kBoard);
  EXPECT_FALSE(kit::TapSprites(engine, 70, 70));
  // Only the first tap hit: 90, 90 lies outside the sprite and the last one came after Hide.
  EXPECT_EQ(s.taps, 1);
  EXPECT_FALSE(engine.displayList.Contains(&s));
}

TEST_F(Engine, GlideOfDurationZeroTakesHalfTheDistanceInFrames) {
  CountingSprite s;
  Place(s, kRedStone, 10, 100, 10);
  kit::DrawFrame(engine);
  kit::StartGlide(&s, 110, 100, 10, 0, 0);
  for (int frame = 1; frame <= 50; ++frame)
    kit::DrawFrame(engine);
  EXPECT_EQ(s.done, 0);
  // A distance of 100 takes 50 frames, but the first draw shows step 0. Fifty draws therefore
  // reach step 49, x = 10 + 98 = 108, and the 51st lands on 110 and calls AnimationDone.
  EXPECT_EQ(s.x, 10 + 100 * 49 / 50);
  kit::DrawFrame(engine);
  EXPECT_EQ(s.done, 1);
  EXPECT_EQ(s.x, 110);
  kit::DrawFrame(engine);
  EXPECT_EQ(Screen(120, 110), kRed);
  EXPECT_EQ(Screen(25, 110), kBoard);
  // A glide whose end frame is already reached lands on the next frame.
  kit::StartGlide(&s, 111, 100, 10, 0, 0);
  // Half of a distance of 1 is 0 in whole numbers, so there are no steps in between.
  kit::DrawFrame(engine);
  EXPECT_EQ(s.x, 111);
  EXPECT_EQ(s.done, 2);
}

TEST_F(Engine, CyclingAnimationStopsBackAtFrameZeroOnce) {
  CountingSprite s;
  Place(s, kBlinker, 150, 150, 10);
  kit::StartAnimation(&s, 1, 0, 0);
  std::vector<COLORREF> seen;
  for (int frame = 0; frame < 8; ++frame) {
    kit::DrawFrame(engine);
    seen.push_back(Screen(155, 155));
  }
  // The first frame shows for three draws, the second for two, then the first again. The extra
  // draws at the end prove that the animation rests there and reports its end once.
  EXPECT_EQ(seen, (std::vector<COLORREF>{kYellow, kYellow, kYellow, kCyan, kCyan, kYellow, kYellow, kYellow}));
  EXPECT_EQ(s.done, 1);
  EXPECT_EQ(s.frame, 0);
  EXPECT_FALSE(engine.animationList.Contains(&s));
}

TEST_F(Engine, TextSpriteDrawsKeyedTextAndGoesAway) {
  auto text = W("Hello");
  kit::TextSprite label(text.c_str(), 2, kit::kAlignLeft, {20, 200, 120, 20});
  kit::ShowTextSprite(&label, nullptr);
  kit::DrawFrame(engine);
  int white = 0, shadow = 0;
  // Scans exactly the label's rectangle, 120 by 20 pixels from 20, 200. The counts have only lower
  // bounds because the number of inked pixels depends on the font.
  for (int y = 200; y < 220; ++y)
    for (int x = 20; x < 140; ++x)
      white += Screen(x, y) == RGB(255, 255, 255), shadow += Screen(x, y) == RGB(0x40, 0x40, 0x40);
  EXPECT_GT(white, 15);
  EXPECT_GT(shadow, 5);
  EXPECT_EQ(Screen(20, 200), kBoard) << "the image's background is keyed out";
  label.Hide();
  kit::DrawFrame(engine);
  white = 0;
  for (int y = 200; y < 220; ++y)
    for (int x = 20; x < 140; ++x)
      white += Screen(x, y) == RGB(255, 255, 255);
  EXPECT_EQ(white, 0);
}

TEST_F(Engine, FailedAllocationsAndMissingBitmapsAreReportedAndSkipped) {
  // A rectangle of no width and height makes the image allocation fail. The engine records a
  // report and carries on, and the sprite can still be hidden.
  kit::TextSprite empty(nullptr, 0, kit::kAlignLeft, {10, 10, 0, 0});
  kit::ShowTextSprite(&empty, nullptr);
  kit::DrawFrame(engine);
  EXPECT_EQ(kit::LastFatalReport(), "MotionNew: failed buffer allocation");
  empty.Hide();
  kit::DrawFrame(engine); // nothing saved, so nothing restored
  kit::DrawBitmapResource(999, 0, 0, false);
  EXPECT_EQ(kit::LastFatalReport(), "Missing bitmap");
  kit::ReleaseOffscreenBuffer(engine);
  kit::MovableSprite s;
  Place(s, kRedStone, 60, 60, 10);
  kit::DrawFrame(engine);
  // Without the offscreen buffer a frame draws nothing, and the sprite takes no tap although 65,
  // 65 lies inside it.
  EXPECT_EQ(engine.drawnCount, 0);
  EXPECT_FALSE(kit::TapSprites(engine, 65, 65));
}
