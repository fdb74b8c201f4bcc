/*
 * Drives a vokSlider both from code and with made-up mouse events, and checks its value, the place
 * of its thumb, the pixels drawn and what the plane is told. SetUp builds flat-coloured sprites
 * and a RecordingPlane; a test adds a slider with Across or Upright, acts on it, then reads the
 * reports. The report list is shared by all steps of a test, so TakeReports has to drain it before
 * a step whose reports matter. Two tests step outside this pattern: one puts a slider in the cast
 * of a plain plane, the other checks lines on the main plane.
 */
#include "viewscene.h"
#include "voklib/vokline.h"
#include "voklib/vokslider.h"
#include "win32/debug.h"

#include <string>
#include <vector>

namespace {
constexpr int kRuler = 920, kThumb = 921, kUpright = 922, kUprightThumb = 923, kId = 4;
// The two parts need different colours, as the pixel tests tell ruler from thumb by colour alone.
constexpr int kRulerIndex = 60, kThumbIndex = 90;
// Across: the ruler is 200 x 10 at (100, 200); the 10 x 20 thumb stands 5 above it and
// travels from x 100 to x 200, 101 positions for the range 0 to 100.
constexpr int kX = 100, kY = 200, kStart = kX, kEnd = kX + 100;

// The defaulted comparison lets a test compare whole vectors, so the number and the order of
// reports are checked along with their contents.
struct Report {
  char kind; // 'C' changed, 'T' tracking
  int id, value;
  bool operator==(const Report &) const = default;
};

// A plane over the whole window that writes down what its sliders tell it.
class RecordingPlane : public vokPlane {
public:
  RecordingPlane() : vokPlane(false, gShell->GetMainPlane(), 640, 480) {}
  // The value is read back through the plane while the call runs, so the slider must be findable
  // by its id and must have stored the new number before it tells the plane.
  void SliderChanged(int id) override { reports.push_back({'C', id, GetSlider(id)->GetValue()}); }
  void SliderTracking(int id) override { reports.push_back({'T', id, GetSlider(id)->GetValue()}); }
  std::vector<Report> reports;
};

class Sliders : public ViewScene {
protected:
  void SetUp() override {
    ViewScene::SetUp();
    AddSprite(kRuler, {{{200, 10, kRulerIndex}}});
    AddSprite(kThumb, {{{10, 20, kThumbIndex}}});
    AddSprite(kUpright, {{{10, 200, kRulerIndex}}});
    AddSprite(kUprightThumb, {{{20, 10, kThumbIndex}}});
    plane = new RecordingPlane;
    // Black makes every uncovered pixel read as 0, which the tests compare with 0u.
    plane->SetBackgroundColor(0, 0, 0);
    plane->Show();
    Ticks(1);
  }
  // Offsets count from the ruler's position and both ends belong to the travel, so 0 to 100 gives
  // 101 thumb positions. The thumb sits at -5 on the other axis, which is y 195 here.
  vokSlider *Across(int minimum = 0, int maximum = 100, int startOffset = 0, int endOffset = 100) {
    // The 1 before the range lays the slider along x; the 2 at the same place in Upright lays it
    // along y.
    return plane->AddSlider(nullptr, kId, kRuler, kX, kY, 3, kThumb, -5, startOffset, endOffset, 1, minimum,
                            maximum);
  }
  // Upright: the 10 x 200 ruler at (400, 100), the 20 x 10 thumb from y 100 to y 200.
  vokSlider *Upright() {
    return plane->AddSlider(nullptr, kId + 1, kUpright, 400, 100, 3, kUprightThumb, -5, 0, 100, 2, 0, 100);
  }
  // Hands the event straight to the recording plane and returns whether it was claimed. Unless
  // told otherwise the event says that the left button is held, for moves and releases too.
  bool Send(int type, int x, int y, int modifiers = kModLeftButton) {
    vokEvent e = MouseEvent(type, x, y, modifiers);
    plane->HandleEvent(&e);
    return e.claimed;
  }
  // Runs a tick first so that pending changes are drawn. The At calls that follow it in a test
  // read the same frame, so Shown has to be the first probe after a change.
  uint32_t Shown(int x, int y) {
    Ticks(1);
    return At(x, y);
  }
  // Leaves an empty list behind, so a second call returns only what was reported in between.
  std::vector<Report> TakeReports() { return std::exchange(plane->reports, {}); }
  RecordingPlane *plane = nullptr;
};

TEST_F(Sliders, InitPlacesTheRulerAndTheThumbAtTheTravelStartAndLeavesTheValueUnset) {
  vokSlider *s = Across();
  EXPECT_EQ(plane->GetSlider(kId), s);
  EXPECT_EQ(plane->GetSlider(kId + 1), nullptr);
  EXPECT_TRUE(s->IsHorizontal());
  EXPECT_EQ(s->GetValue(), -1);
  EXPECT_EQ(s->GetRuler()->GetX(), kX);
  EXPECT_EQ(s->GetRuler()->GetY(), kY);
  EXPECT_EQ(s->GetThumb()->GetX(), kStart);
  EXPECT_EQ(s->GetThumb()->GetY(), kY - 5);
  // The thumb takes the ruler's priority plus one, 3 + 1.
  EXPECT_EQ(s->GetThumb()->GetPriority(), 4);
  EXPECT_EQ(s->GetThumbOffset(), 0);
  EXPECT_TRUE(TakeReports().empty()) << "the plane is not told before the first value";

  // At y 205 ruler and thumb overlap, so this pixel shows the drawing order. At y 197 only the
  // thumb, which covers y 195 to 214, can have drawn, and x 250 at that height is bare background.
  EXPECT_EQ(Shown(kStart + 5, kY + 5), Colour(kThumbIndex)) << "the thumb draws over the ruler";
  EXPECT_EQ(At(kStart + 5, kY - 3), Colour(kThumbIndex));
  EXPECT_EQ(At(kX + 150, kY + 5), Colour(kRulerIndex));
  EXPECT_EQ(At(kX + 150, kY - 3), 0u);

  s->SetValue(0, false);
  EXPECT_EQ(TakeReports(), (std::vector<Report>{{'C', kId, 0}})) << "the minimum differs from the unset -1";
}

TEST_F(Sliders, SetValueHoldsTheRangeMovesTheThumbAndTellsThePlaneOnlyOfNewNumbers) {
  vokSlider *s = Across();
  // The steps run in order on one slider, and each starts from the value and thumb place the one
  // before left. A row moved or inserted changes what the later rows must expect.
  struct Step {
    int value;
    bool moveThumb;
    int stored, thumbX;
    bool told;
  };
  // Whether the plane is told depends on the number passed in, not on the number kept: with 100
  // stored, 150 is reported again although it is held back to 100. By the scale of 1.01 the
  // maximum comes to offset 101, one past the last position, so the thumb has to be held at the
  // travel end as well.
  const Step steps[] = {
      {150, true, 100, kEnd, true},        // held at the maximum, thumb at the travel end
      {100, false, 100, kEnd, false},      // the current value: nobody is told
      {150, false, 100, kEnd, true},       // differed from 100 though held back to it
      {-20, true, 0, kStart, true},        // held at the minimum
      {50, true, 50, kStart + 50, true},   // 50 x 1.01, truncated
      {99, true, 99, kStart + 99, true},   // 99 x 1.01 = 99.99
      {100, false, 100, kStart + 99, true}, // the thumb stays
  };
  for (const Step &step : steps) {
    s->SetValue(step.value, step.moveThumb);
    EXPECT_EQ(s->GetValue(), step.stored) << step.value;
    EXPECT_EQ(s->GetThumb()->GetX(), step.thumbX) << step.value;
    EXPECT_EQ(TakeReports().size(), step.told ? 1u : 0u) << step.value;
  }
  // With false the thumb moves and the value stays 100, so the two disagree until the next call
  // puts the thumb back.
  s->SetThumbOffset(10, false);
  s->SetValue(100, true);
  EXPECT_EQ(s->GetThumb()->GetX(), kEnd) << "the current value with move thumb only re-places the thumb";
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_EQ(Shown(kEnd + 5, kY + 5), Colour(kThumbIndex));
  EXPECT_EQ(At(kStart + 5, kY - 3), 0u);
}

TEST_F(Sliders, ThumbPositionsGiveValuesByTheScaleOfTravelToRange) {
  struct Case {
    int minimum, maximum, startOffset, endOffset, thumbOffset, value;
  };
  const Case cases[] = {
      {0, 100, 0, 100, 0, 0},   {0, 100, 0, 100, 100, 100}, {0, 100, 0, 100, 50, 50},
      {10, 20, 0, 100, 0, 10},  {10, 20, 0, 100, 100, 20},  {10, 20, 0, 100, 60, 16},
      {0, 100, 0, 99, 0, 1},    {0, 100, 0, 99, 99, 100},   // as many positions as steps
      {0, 100, 0, 49, 0, 2},    {0, 100, 0, 49, 49, 100},   // fewer positions than steps
      {5, 5, 0, 100, 0, 5},     {5, 5, 0, 100, 100, 5},     // an empty range
      {0, 100, 0, 100, 500, 100}, {0, 100, 0, 100, -50, 0}, // held within the travel
  };
  for (const Case &c : cases) {
    vokSlider *s = Across(c.minimum, c.maximum, c.startOffset, c.endOffset);
    // True makes the value follow the thumb. An empty range has no steps to divide by and must
    // still give its one value, 5.
    s->SetThumbOffset(c.thumbOffset, true);
    EXPECT_EQ(s->GetValue(), c.value) << c.minimum << ".." << c.maximum << " travel " << c.startOffset << ".."
                                      << c.endOffset << " at " << c.thumbOffset;
    // Each case adds its slider under the same id, so this one has to go before the next is added.
    plane->RemoveControl(s, -1, kControlSliders);
  }
}

TEST_F(Sliders, DraggingTheThumbFollowsThePointerWithinTheTravelAndReportsEachMove) {
  vokSlider *s = Across();
  // Takes the value from the unset -1 to 0 and drops that report, so the drag starts from a known
  // number and an empty list.
  s->SetValue(0, true);
  TakeReports();
  // The press lands 5 pixels into the thumb and this grip is kept for the whole drag: a pointer at
  // 155 puts the thumb at 150.
  EXPECT_TRUE(Send(kEventMousePressed, kStart + 5, kY + 5));
  EXPECT_TRUE(s->GetThumb()->IsLeftPressed());
  EXPECT_TRUE(TakeReports().empty()) << "a press alone changes nothing";

  EXPECT_TRUE(Send(kEventMouseMoved, kStart + 55, kY + 30));
  EXPECT_EQ(s->GetThumb()->GetX(), kStart + 50);
  EXPECT_EQ(s->GetThumb()->GetY(), kY - 5) << "only the axis follows";
  EXPECT_EQ(s->GetValue(), 50) << "offset 51 over 1.01";
  EXPECT_EQ(TakeReports(), (std::vector<Report>{{'C', kId, 50}, {'T', kId, 50}}));
  EXPECT_EQ(Shown(kStart + 55, kY + 5), Colour(kThumbIndex));
  EXPECT_EQ(At(kStart + 5, kY + 5), Colour(kRulerIndex));
  program.SavePicture("slider_dragged");

  // A drag move reports 'T' each time; a 'C' comes before it only when the value is a new one.
  Send(kEventMouseMoved, kStart + 55, kY);
  EXPECT_EQ(TakeReports(), (std::vector<Report>{{'T', kId, 50}})) << "the same value is tracked, not changed";
  // The place is worked out from the pointer itself and then held within the travel, so after a
  // move far past one end the next move is not thrown off by the overshoot.
  Send(kEventMouseMoved, 600, kY);
  EXPECT_EQ(s->GetThumb()->GetX(), kEnd);
  EXPECT_EQ(s->GetValue(), 100);
  Send(kEventMouseMoved, 0, kY);
  EXPECT_EQ(s->GetThumb()->GetX(), kStart);
  EXPECT_EQ(s->GetValue(), 0);
  TakeReports();

  EXPECT_TRUE(Send(kEventMouseReleased, 0, kY)) << "the release off the thumb still ends the drag";
  EXPECT_FALSE(s->GetThumb()->IsLeftPressed());
  EXPECT_TRUE(TakeReports().empty()) << "nothing is reported on release";
  EXPECT_FALSE(Send(kEventMouseMoved, kStart + 80, kY));
  EXPECT_EQ(s->GetThumb()->GetX(), kStart);
  // The release must also take the thumb out of the room's list of pressed buttons.
  EXPECT_TRUE(room()->buttonsPressed.empty());
}

TEST_F(Sliders, PressingTheRulerPutsTheThumbUnderThePointerAndKeepsDraggingIt) {
  vokSlider *s = Across();
  s->SetValue(0, true);
  TakeReports();
  // The pointer at 170 less the thumb's width of 10 puts the thumb at 160, which is offset 60, and
  // 61 / 1.01 = 60.4 gives the value 60. Unlike a press on the thumb, this one reports at once.
  Send(kEventMousePressed, kStart + 70, kY + 5);
  EXPECT_EQ(s->GetThumb()->GetX(), kStart + 60) << "the thumb's right edge at the pointer";
  EXPECT_EQ(s->GetThumb()->GetDragOffsetX(), 10);
  EXPECT_EQ(s->GetValue(), 60);
  EXPECT_EQ(TakeReports(), (std::vector<Report>{{'C', kId, 60}, {'T', kId, 60}}));
  EXPECT_TRUE(s->GetThumb()->IsLeftPressed());
  EXPECT_EQ(Shown(kStart + 65, kY + 5), Colour(kThumbIndex));

  Send(kEventMouseMoved, kStart + 80, kY + 5);
  EXPECT_EQ(s->GetThumb()->GetX(), kStart + 70);
  EXPECT_EQ(s->GetValue(), 70);
  Send(kEventMouseReleased, kStart + 80, kY + 5);
  EXPECT_FALSE(s->GetThumb()->IsLeftPressed());

  // By the same rule the thumb would go to 285, but the travel ends at 200.
  Send(kEventMousePressed, kX + 195, kY + 5);
  EXPECT_EQ(s->GetThumb()->GetX(), kEnd) << "a press near the ruler's end holds the thumb at the travel end";
  EXPECT_EQ(s->GetValue(), 100);
  Send(kEventMouseReleased, kX + 195, kY + 5);

  // A press on the thumb is the thumb's: the ruler refuses it even unclaimed.
  vokEvent onThumb = MouseEvent(kEventMousePressed, kEnd + 5, kY + 5);
  EXPECT_FALSE(s->GetRuler()->WantsEvent(&onThumb));
  vokEvent beside = MouseEvent(kEventMousePressed, kStart + 5, kY + 5);
  EXPECT_TRUE(s->GetRuler()->WantsEvent(&beside));
  // The grip of 2 shows that the thumb took this press. Taken by the ruler, it would have put the
  // thumb at 202 - 10 = 192.
  Send(kEventMousePressed, kEnd + 2, kY + 5);
  EXPECT_EQ(s->GetThumb()->GetX(), kEnd);
  EXPECT_EQ(s->GetThumb()->GetDragOffsetX(), 2);
}

TEST_F(Sliders, UprightSliderMovesOnYAndKeepsItsColumn) {
  vokSlider *s = Upright();
  EXPECT_FALSE(s->IsHorizontal());
  EXPECT_EQ(s->GetThumb()->GetX(), 395);
  EXPECT_EQ(s->GetThumb()->GetY(), 100);
  // The thumb's height now takes the part its width has on a horizontal slider: 170 - 10 = 160, so
  // offset 60.
  Send(kEventMousePressed, 405, 170);
  EXPECT_EQ(s->GetThumb()->GetY(), 160);
  EXPECT_EQ(s->GetValue(), 60);
  Send(kEventMouseMoved, 300, 400);
  EXPECT_EQ(s->GetThumb()->GetX(), 395);
  EXPECT_EQ(s->GetThumb()->GetY(), 200);
  EXPECT_EQ(s->GetValue(), 100);
  EXPECT_EQ(TakeReports(), (std::vector<Report>{{'C', kId + 1, 60}, {'T', kId + 1, 60}, {'C', kId + 1, 100},
                                                {'T', kId + 1, 100}}));
  Send(kEventMouseReleased, 300, 400);
  // The ruler starts at x 400 and the thumb at 395, so a pixel at x 397 can only come from the
  // thumb.
  EXPECT_EQ(Shown(397, 205), Colour(kThumbIndex));
  EXPECT_EQ(At(397, 150), 0u);
  s->SetValue(0, true);
  EXPECT_EQ(s->GetThumb()->GetY(), 100);
}

TEST_F(Sliders, DisabledSliderIgnoresThePointerButTakesValuesFromCode) {
  vokSlider *s = Across();
  s->SetValue(0, true);
  s->Disable();
  TakeReports();
  EXPECT_FALSE(s->IsEnabled());
  EXPECT_FALSE(Send(kEventMousePressed, kStart + 5, kY + 5));
  Send(kEventMouseMoved, kStart + 60, kY + 5);
  Send(kEventMouseReleased, kStart + 60, kY + 5);
  // The first press was on the thumb, this one is on the bare ruler; a disabled slider has to
  // refuse both.
  Send(kEventMousePressed, kStart + 90, kY + 5);
  Send(kEventMouseReleased, kStart + 90, kY + 5);
  EXPECT_EQ(s->GetThumb()->GetX(), kStart);
  EXPECT_EQ(s->GetValue(), 0);
  EXPECT_TRUE(TakeReports().empty());
  s->SetValue(30, true);
  EXPECT_EQ(s->GetThumb()->GetX(), kStart + 30);
  EXPECT_EQ(TakeReports(), (std::vector<Report>{{'C', kId, 30}}));
  s->Enable();
  EXPECT_TRUE(Send(kEventMousePressed, kStart + 35, kY + 5));
}

TEST_F(Sliders, MovingHidingAndReorderingCarryBothParts) {
  vokSlider *s = Across();
  s->SetValue(100, true);
  EXPECT_TRUE(s->Contains(kX + 150, kY + 5));
  EXPECT_FALSE(s->Contains(kX + 150, kY - 3)) << "only the ruler counts";
  // The travel stays where Init put it, at x 100 to 200. The thumb shifts by as much as the ruler
  // and is then held within it: 200 - 30 = 170 here, and the next call shifts by 60 to 230, which
  // is held at 200.
  s->SetPosition(kX - 30, kY + 40);
  EXPECT_EQ(s->GetRuler()->GetX(), kX - 30);
  EXPECT_EQ(s->GetRuler()->GetY(), kY + 40);
  EXPECT_EQ(s->GetThumb()->GetX(), kEnd - 30) << "the travel does not move, the thumb stays on it";
  EXPECT_EQ(s->GetThumb()->GetY(), kY + 35);
  s->SetPosition(kX + 30, kY);
  EXPECT_EQ(s->GetThumb()->GetX(), kEnd) << "held at the travel end";
  s->SetPriority(8);
  EXPECT_EQ(s->GetRuler()->GetPriority(), 8);
  EXPECT_EQ(s->GetThumb()->GetPriority(), 9);

  s->Hide();
  EXPECT_TRUE(s->GetRuler()->IsHidden() && s->GetThumb()->IsHidden() && s->IsHidden());
  EXPECT_EQ(Shown(kEnd + 5, kY + 5), 0u);
  EXPECT_EQ(At(kX + 60, kY + 5), 0u);
  EXPECT_FALSE(Send(kEventMousePressed, kEnd + 5, kY + 5));
  s->Show();
  EXPECT_EQ(Shown(kEnd + 5, kY + 5), Colour(kThumbIndex));
  EXPECT_EQ(At(kX + 60, kY + 5), Colour(kRulerIndex));
}

TEST_F(Sliders, ATravelOfNoPositionsReportsAnAssertionAndKeepsTheValue) {
  // From 0 to -1 there are 0 positions, so the scale is 0 and no value can be worked out from the
  // thumb.
  vokSlider *s = Across(0, 100, 0, -1);
  s->SetValue(40, false);
  TakeReports();
  std::string log;
  // The hook writes to the local string, so it has to be taken off again before the string goes
  // out of scope.
  compat::SetDebugOutput([&](const char *text) { log += text; });
  s->SetThumbOffset(0, true);
  Send(kEventMousePressed, kStart + 5, kY + 5);
  Send(kEventMouseMoved, kStart + 50, kY + 5);
  compat::SetDebugOutput({});
  EXPECT_NE(log.find("Assert: false"), std::string::npos) << log;
  EXPECT_EQ(s->GetValue(), 40);
  // The single 'T' belongs to the move: tracking is still reported, with the old value, and no 'C'
  // appears as nothing changed.
  EXPECT_EQ(TakeReports(), (std::vector<Report>{{'T', kId, 40}}));
}

TEST_F(Sliders, PlaneTearingDownASliderLeftInItsCastDeletesEachPartOnce) {
  auto *other = new vokPlane(false, gShell->GetMainPlane(), 300, 300);
  auto *s = new vokSlider;
  // Only the cast knows this slider, since it never went through AddSlider. The cast then holds
  // three features: the slider, its ruler and its thumb.
  s->SetPlane(other);
  s->Init(kRuler, 10, 10, 2, kThumb, -5, 0, 100, 1, 0, 100, 1);
  s->Show();
  EXPECT_EQ(other->GetCastSize(), 3);
  other->Clear();
  EXPECT_EQ(other->GetCastSize(), 0);
  EXPECT_EQ(other->GetPropCount(), 0);
  delete other;
}

TEST_F(Sliders, SettingsSliderViewsComeFromTheDataSet) {
  UseDataSetPackage();
  vokSlider *s = plane->AddSlider(nullptr, 9, 3300211, 201, 299, 1, 3300212, 20, -2, 198, 1, 0, 10);
  ASSERT_NE(s->GetRuler()->GetSprite(), nullptr);
  ASSERT_NE(s->GetThumb()->GetSprite(), nullptr);
  EXPECT_GT(s->GetRuler()->GetWidth(), 200 + s->GetThumb()->GetWidth() - 2) << "the thumb ends on the ruler";
  // The start offset may be negative: 201 - 2 = 199, and the far end is 201 + 198 = 399.
  EXPECT_EQ(s->GetThumb()->GetX(), 199);
  s->SetValue(10, true);
  EXPECT_EQ(s->GetThumb()->GetX(), 399);
  s->SetValue(5, true);
  EXPECT_EQ(s->GetThumb()->GetX(), 199 + 100) << "5 x 20.1, truncated";
  // The thumb stands at 299, so the grip is 6 and the pointer at 404 puts it at 398, one short of
  // the end. That is offset 199, and 200 / 20.1 = 9.95 is cut to 9; only the last position gives
  // 201 / 20.1 = 10.
  Send(kEventMousePressed, 305, 325);
  Send(kEventMouseMoved, 404, 325);
  Send(kEventMouseReleased, 404, 325);
  EXPECT_EQ(s->GetThumb()->GetX(), 398);
  EXPECT_EQ(s->GetValue(), 9) << "offset 200 over 20.1";
  Ticks(1);
  // The colours of these views are not known to the test, so it compares pixels with each other:
  // thumb against ruler, then ruler against ruler.
  EXPECT_NE(At(404, 327), At(300, 327)) << "the thumb shows over the ruler at its travel end";
  EXPECT_EQ(At(300, 327), At(250, 327));
  program.SavePicture("slider_settings");
}

TEST_F(Sliders, PlaneAddsFindsAndRemovesLines) {
  room()->SetBackgroundColor(255, 255, 255);
  gShell->GetMainPlane()->InvalidateAll();
  vokPlane *main = gShell->GetMainPlane();
  // The recording plane covers the whole window and would hide the lines, which are on the main
  // plane.
  plane->Hide();
  vokLine *black = main->AddLine(nullptr, 5, 10, 10, 50, 10, 1, 0, 0, 0, 255, 4);
  vokLine *red = main->AddLine(nullptr, 6, 10, 20, 50, 20, 1, 255, 0, 0, 128, 2);
  EXPECT_EQ(main->GetLine(5), black);
  EXPECT_EQ(main->GetLine(6), red);
  EXPECT_TRUE(black->IsShown());
  EXPECT_EQ(red->GetAlpha(), 128);
  EXPECT_EQ(red->GetMode(), 2);
  EXPECT_EQ(Shown(30, 10), 0u) << "a black line shows on white";
  EXPECT_EQ(At(30, 20), 0xFF0000u) << "mode 2 copies, whatever the alpha";
  main->RemoveLine(nullptr, 5);
  EXPECT_EQ(main->GetLine(5), nullptr);
  EXPECT_EQ(Shown(30, 10), 0xFFFFFFu);
}
} // namespace
