/*
 * Drives buttons on the main plane of a headless scene with made-up mouse and key events, then
 * checks state, capture, reported clicks and the colour on screen. The view's four cels are flat
 * colours, one per state, so a single pixel tells which cel is drawn. Events enter through the
 * plane's HandleEvent, the plane passes them to the button, and a click comes back through the
 * plane to the room, whose lists the tests read. A tick must run between a change and a pixel
 * read. The rollover fixture swaps the sound player for a recorder.
 */
#include "shell/shellfuncs.h"
#include "testfonts.h"
#include "viewscene.h"
#include "voklib/vokbutton.h"
#include "voklib/vokbuttonrepeatscript.h"
#include "voklib/vokrolloverbutton.h"
#include "voklib/voktext.h"

#include <type_traits>
#include <vector>

namespace {
constexpr int kView = 910, kId = 7;
// The position is also the vokButton state value, so kCelIndex[state] is the expected cel; index
// 10 shows as colour 0x0AF514.
constexpr int kCelIndex[4] = {10, 20, 30, 40}; // normal, pressed, disabled, highlighted
constexpr int kLeft = 50, kTop = 40;            // the button is 40 x 20 there

// Remembers the tick of every click on top of reporting it.
class TickButton : public vokButton {
public:
  void DoClick() override {
    clickTicks.push_back(gShell->GetTicks());
    vokButton::DoClick();
  }
  std::vector<int> clickTicks;
};

class Buttons : public ViewScene {
protected:
  void SetUp() override {
    ViewScene::SetUp();
    std::vector<FlatCel> cels;
    for (int index : kCelIndex)
      cels.push_back({40, 20, index});
    AddSprite(kView, {cels});
  }
  vokPlane *plane() { return gShell->GetMainPlane(); }
  // Hands the button to the main plane under kId. The constexpr test keeps new B out of the build
  // for types with no default constructor; for those the caller has to pass the button.
  template <class B = vokButton> B *Add(char hotkey = 0, B *button = nullptr) {
    if constexpr (std::is_default_constructible_v<B>)
      if (!button)
        button = new B;
    plane()->AddButton(button, kId, kView, kLeft, kTop, 3, "", -1, -1, -1, -1, hotkey);
    return button;
  }
  // Hides ViewScene's Send and goes straight to the plane, skipping the shell's modal and capture
  // routing; ViewScene's Click still uses the base version. lastClaimed keeps the result of the
  // latest event only.
  void Send(int type, int x, int y, int modifiers = kModLeftButton) {
    vokEvent e = MouseEvent(type, x, y, modifiers);
    plane()->HandleEvent(&e);
    lastClaimed = e.claimed;
  }
  void Key(uint8_t key) {
    vokEvent e;
    e.type = kEventKeyTyped;
    e.key = key;
    plane()->HandleEvent(&e);
  }
  // The cel on screen, by its colour in the middle of the button.
  uint32_t Shown() {
    // Draws the change first, since At reads the frame buffer. It also moves the tick count on by
    // one.
    Ticks(1);
    return At(kLeft + 20, kTop + 10);
  }
  const std::vector<int> &clicks() { return room()->buttonsPressed; }
  bool lastClaimed = false;
};

TEST_F(Buttons, HoverPressAndReleaseShowEachCelAndClickOnceThroughThePlaneToTheRoom) {
  vokButton *b = Add();
  EXPECT_EQ(plane()->GetButton(kId), b);
  EXPECT_EQ(Shown(), Colour(kCelIndex[0]));
  Send(kEventMouseMoved, kLeft + 5, kTop + 5, 0);
  EXPECT_EQ(b->GetState(), vokButton::kHighlighted);
  EXPECT_EQ(Shown(), Colour(kCelIndex[3]));
  Send(kEventMousePressed, kLeft + 5, kTop + 5);
  EXPECT_EQ(b->GetState(), vokButton::kPressed);
  EXPECT_EQ(plane()->GetCapturedFeature(), b);
  EXPECT_EQ(Shown(), Colour(kCelIndex[1]));

  // Out and back in while held: normal, then pressed again; the release clicks once.
  std::vector<int> states;
  for (int x : {kLeft - 30, kLeft + 10}) {
    Send(kEventMouseMoved, x, kTop + 5);
    states.push_back(b->GetState());
  }
  Send(kEventMouseReleased, kLeft + 10, kTop + 5);
  states.push_back(b->GetState());
  EXPECT_EQ(states, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(plane()->GetCapturedFeature(), nullptr);
  EXPECT_EQ(clicks(), std::vector<int>{kId});
  EXPECT_EQ(Shown(), Colour(kCelIndex[3]));
  program.SavePicture("button_highlighted");

  Send(kEventMouseMoved, kLeft + 100, kTop, 0);
  EXPECT_EQ(b->GetState(), vokButton::kNormal);
}

TEST_F(Buttons, ReleaseOutsideDoesNotClickAndEndsTheRepeat) {
  vokButton *b = Add();
  b->SetRepeatDelays(20, 10);
  Send(kEventMousePressed, kLeft + 5, kTop + 5);
  ASSERT_NE(b->GetScript(), nullptr);
  Send(kEventMouseMoved, kLeft + 100, kTop + 5);
  EXPECT_EQ(b->GetState(), vokButton::kNormal);
  // Leaving drops the repeat script at once, while the mouse is still held, so no click can come
  // from it before the release.
  EXPECT_EQ(b->GetScript(), nullptr);
  Send(kEventMouseReleased, kLeft + 100, kTop + 5);
  EXPECT_EQ(b->GetState(), vokButton::kNormal);
  EXPECT_FALSE(b->IsPressed());
  EXPECT_TRUE(clicks().empty());
}

TEST_F(Buttons, DisabledButtonIgnoresPointerAndKeysAndReturnsLitWhenEnabledUnderThePointer) {
  vokButton *b = Add('k');
  b->Disable();
  EXPECT_EQ(Shown(), Colour(kCelIndex[2]));
  Send(kEventMouseMoved, kLeft + 5, kTop + 5, 0);
  Send(kEventMousePressed, kLeft + 5, kTop + 5);
  Send(kEventMouseReleased, kLeft + 5, kTop + 5);
  Key('k');
  EXPECT_EQ(b->GetState(), vokButton::kDisabled);
  EXPECT_TRUE(clicks().empty());
  b->Hide();
  EXPECT_EQ(b->GetState(), vokButton::kDisabled) << "a hidden disabled button stays disabled";
  b->Show();
  b->Enable();
  // The move sent while it was disabled left the pointer on the button, so enabling goes straight
  // to highlighted; after the move away below, the same step gives normal.
  EXPECT_EQ(b->GetState(), vokButton::kHighlighted);
  Send(kEventMouseMoved, kLeft + 100, kTop, 0);
  b->SetEnabled(false);
  b->SetEnabled(true);
  EXPECT_EQ(b->GetState(), vokButton::kNormal);
}

// Held from the press (t0 is the tick after it), with (20, 10): clicks at t0 + 20, + 50, + 80.
TEST_F(Buttons, AutoRepeatClicksOnTheFakeClockUntilThePointerLeaves) {
  struct Case {
    int moveOutAt, moveInAt; // ticks after t0, -1 for never
    std::vector<int> autoClicks;
  };
  // After the first repeat at 20 the gap is 20 + 10 = 30 ticks. In the second row the pointer is
  // back at 40, and the run to 85 leaves time for a fresh delay of 20, yet no click comes:
  // re-entering shows the pressed look without restarting the repeat.
  const Case cases[] = {{-1, -1, {20, 50, 80}}, {30, 40, {20}}};
  for (const Case &c : cases) {
    auto *b = Add<TickButton>();
    b->SetRepeatDelays(20, 10);
    Send(kEventMousePressed, kLeft + 5, kTop + 5);
    const int t0 = gShell->GetTicks() + 1;
    while (gShell->GetTicks() < t0 + 85) {
      Ticks(1);
      const int t = gShell->GetTicks() - t0;
      if (t == c.moveOutAt)
        Send(kEventMouseMoved, kLeft - 20, kTop + 5);
      if (t == c.moveInAt)
        Send(kEventMouseMoved, kLeft + 5, kTop + 5);
    }
    std::vector<int> autoClicks;
    for (int tick : b->clickTicks)
      autoClicks.push_back(tick - t0);
    EXPECT_EQ(autoClicks, c.autoClicks) << "move out at " << c.moveOutAt;
    EXPECT_EQ(b->GetState(), vokButton::kPressed);
    Send(kEventMouseReleased, kLeft + 5, kTop + 5);
    EXPECT_EQ(b->clickTicks.size(), c.autoClicks.size() + 1) << "the release adds its own click";
    EXPECT_EQ(b->GetScript(), nullptr);
    plane()->RemoveButton(nullptr, kId);
    EXPECT_EQ(plane()->GetButton(kId), nullptr);
  }
}

TEST_F(Buttons, DoubleClickPressIsLeftUnclaimedWhenTheButtonRefusesIt) {
  vokButton *b = Add();
  b->SetAcceptsDoubleClick(false);
  Send(kEventMousePressed, kLeft + 5, kTop + 5, kModLeftButton | kModDoubleClick);
  EXPECT_FALSE(lastClaimed);
  EXPECT_EQ(b->GetState(), vokButton::kNormal);
  EXPECT_EQ(plane()->GetCapturedFeature(), nullptr);
  b->SetAcceptsDoubleClick(true);
  Send(kEventMousePressed, kLeft + 5, kTop + 5, kModLeftButton | kModDoubleClick);
  EXPECT_TRUE(lastClaimed);
  EXPECT_EQ(b->GetState(), vokButton::kPressed);
}

TEST_F(Buttons, HotkeysClickInEitherCaseAndTheKeyCodeRightClicks) {
  vokButton *b = Add('S');
  EXPECT_EQ(b->GetHotkey(), 's');
  b->SetHotkey2('2');
  b->SetKeyCode('r');
  Send(kEventMouseMoved, kLeft + 5, kTop + 5, 0);
  const DWORD before = program.clock().Now();
  // The first three match the hotkey in either case or the second hotkey; '\0' and 'x' match
  // nothing and add no click and no delay.
  for (uint8_t key : {'s', 'S', '2', '\0', 'x'})
    Key(key);
  EXPECT_EQ(clicks(), (std::vector<int>{kId, kId, kId}));
  EXPECT_TRUE(room()->buttonsRightPressed.empty());
  Key('R');
  EXPECT_EQ(room()->buttonsRightPressed, std::vector<int>{kId});
  EXPECT_EQ(b->GetState(), vokButton::kNormal) << "a key click ends normal even under the pointer";
  // Three clicks and one right click make four waits, 400 ms on the fake clock.
  EXPECT_EQ(program.clock().Now() - before, 4u * 100) << "each key click holds the pressed look 100 ms";
}

TEST_F(Buttons, RightClicksOnlyWhenTurnedOn) {
  vokButton *b = Add();
  Send(kEventMousePressed, kLeft + 5, kTop + 5, kModRightButton);
  EXPECT_EQ(b->GetState(), vokButton::kNormal);
  b->SetRightClicks(true);
  Send(kEventMousePressed, kLeft + 5, kTop + 5, kModRightButton);
  EXPECT_EQ(b->GetState(), vokButton::kPressed);
  Send(kEventMouseReleased, kLeft + 5, kTop + 5, kModRightButton);
  EXPECT_EQ(room()->buttonsRightPressed, std::vector<int>{kId});
  EXPECT_TRUE(clicks().empty());
}

TEST_F(Buttons, HidingThePlaneReturnsAHighlightedButtonToNormal) {
  vokButton *b = Add();
  Send(kEventMouseMoved, kLeft + 5, kTop + 5, 0);
  ASSERT_EQ(b->GetState(), vokButton::kHighlighted);
  // No move event tells the button that the pointer left, so hiding has to clear the highlight
  // itself.
  plane()->Hide();
  EXPECT_EQ(b->GetState(), vokButton::kNormal);
}

TEST_F(Buttons, LabelFontsFollowTheStateAndMissingFontsFallBack) {
  InstallTestFonts();
  struct Case {
    int pressed, highlighted;
    int fontOfState[4];
  };
  // -1 means no font of its own for that state, so the normal font 2 is used: {5, -1} gives 5 when
  // pressed and 2 in the other three.
  const Case cases[] = {{-1, -1, {2, 2, 2, 2}}, {5, -1, {2, 5, 2, 5}}, {-1, 31, {2, 2, 2, 31}}};
  for (const Case &c : cases) {
    vokButton *b = Add();
    b->SetLabel("Go", 2, c.pressed, -1, c.highlighted, 0, 0);
    for (int state : {1, 2, 3, 0}) {
      b->SetState(state);
      EXPECT_EQ(b->GetLabelFont(), c.fontOfState[state]) << "state " << state;
    }
    plane()->RemoveButton(b);
  }
  vokButton *bare = Add();
  EXPECT_STREQ(bare->GetLabelText(), "");
  EXPECT_EQ(bare->GetLabelFont(), -1);
  bare->SetLabelText("nothing happens");
  bare->FreezeCels();
  bare->SetState(vokButton::kPressed);
  EXPECT_EQ(bare->GetCel(), 0) << "frozen cels stay";
}

TEST_F(Buttons, DataSetButtonDrawsItsLabelInsideTheFaceAndFollowsIt) {
  UseDataSetPackage();
  vokButton *b = plane()->AddButton(nullptr, 3, 3300000, 100, 100, 3, "OK", 2, -1, -1, -1, 'o');
  ASSERT_NE(b->GetSprite(), nullptr) << "the data set has the button view";
  ASSERT_NE(b->GetLabel(), nullptr);
  EXPECT_EQ(b->GetLabel()->GetPriority(), 4);
  // The face is measured within the cel, so the label's left is the button's left plus the cel's
  // offset plus face.left. The same sum must hold after the move to 200.
  RECT face;
  b->GetOpaqueRect(face);
  EXPECT_EQ(b->GetLabel()->GetLeft(), 100 + b->GetCelXOffset() + face.left);
  Ticks(1);
  const RECT r = b->GetRect();
  auto snapshot = [&] {
    std::vector<uint32_t> pixels;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        pixels.push_back(At(x, y));
    return pixels;
  };
  const auto normal = snapshot();
  Send(kEventMousePressed, r.left + 10, r.top + 10);
  Ticks(1);
  program.SavePicture("button_pressed");
  EXPECT_NE(snapshot(), normal) << "the pressed cel differs on screen";
  Send(kEventMouseReleased, r.left + 10, r.top + 10);
  EXPECT_EQ(clicks(), std::vector<int>{3});
  b->SetPosition(200, 150);
  EXPECT_EQ(b->GetLabel()->GetLeft(), 200 + b->GetCelXOffset() + face.left);
  b->SetPriority(8);
  EXPECT_EQ(b->GetLabel()->GetPriority(), 9);
}

TEST_F(Buttons, APlaneTearingDownALabelledButtonLeftInItsCastDeletesEachOnce) {
  InstallTestFonts();
  auto *child = new vokPlane(false, plane(), 200, 100);
  auto *b = new vokButton;
  // Set up by hand instead of through AddButton, so no call removes it before its plane goes. The
  // label is a second cast member, hence the size of 2.
  b->SetPlane(child);
  b->Init(kView, 10, 10, 3, 1);
  b->SetLabel("Left", 2, -1, -1, -1, 0, 0);
  b->Show();
  ASSERT_EQ(child->GetCastSize(), 2);
  // The button refers to the label too, so the label going first must not lead the button's
  // destructor to delete it again. Nothing is asserted afterwards; a double delete would show only
  // as a crash or a sanitizer report.
  delete child; // reports the stray cast and deletes it, label first
}

class RolloverButtons : public Buttons {
protected:
  void SetUp() override {
    Buttons::SetUp();
    // The seam is static and the lambda holds this fixture, so TearDown has to clear it before the
    // fixture goes.
    vokRolloverButton::SetPlayerSeam([this](int sound) { played.push_back(sound); });
  }
  void TearDown() override {
    vokRolloverButton::SetPlayerSeam(nullptr);
    DebugToggle = false;
    Buttons::TearDown();
  }
  std::vector<int> played;
};

TEST_F(RolloverButtons, EnteringAndPressingPlayTheirSoundsAndTheReleaseNone) {
  // 11 is the press sound, 22 the entering sound and 33 the entering sound while DebugToggle is
  // on.
  auto *b = Add<vokRolloverButton>(0, new vokRolloverButton(11, 22, 33));
  Send(kEventMouseMoved, kLeft + 5, kTop + 5, 0);
  Send(kEventMouseMoved, kLeft + 6, kTop + 5, 0);
  EXPECT_EQ(played, std::vector<int>{22}) << "entering plays once";
  Send(kEventMousePressed, kLeft + 5, kTop + 5);
  Send(kEventMouseReleased, kLeft + 5, kTop + 5);
  EXPECT_EQ(played, (std::vector<int>{22, 11}));
  // The release left the button lit, so the pointer has to leave before entering can play again.
  Send(kEventMouseMoved, kLeft + 100, kTop, 0);
  DebugToggle = true;
  Send(kEventMouseMoved, kLeft + 5, kTop + 5, 0);
  EXPECT_EQ(played, (std::vector<int>{22, 11, 33}));
  b->SetSounds(0, 0, 0);
  Send(kEventMouseMoved, kLeft + 100, kTop, 0);
  Send(kEventMouseMoved, kLeft + 5, kTop + 5, 0);
  EXPECT_EQ(played.size(), 3u) << "sound 0 is never played";
}

TEST_F(RolloverButtons, TheLastOneDropsTheSharedPlayerAndTheNextMakesItAgain) {
  const int before = vokRolloverButton::GetLiveCount();
  auto *a = new vokRolloverButton(1, 2, 3);
  auto *b = new vokRolloverButton(1, 2, 3);
  EXPECT_TRUE(vokRolloverButton::HasSharedPlayer());
  EXPECT_EQ(vokRolloverButton::GetLiveCount(), before + 2);
  delete a;
  EXPECT_TRUE(vokRolloverButton::HasSharedPlayer());
  delete b;
  // Whether a player remains depends on rollover buttons alive before this test; with before at 0
  // it must be gone.
  EXPECT_EQ(vokRolloverButton::HasSharedPlayer(), before > 0);
  auto *c = Add<vokRolloverButton>(0, new vokRolloverButton(1, 2, 3));
  EXPECT_TRUE(vokRolloverButton::HasSharedPlayer());
  Send(kEventMouseMoved, kLeft + 5, kTop + 5, 0);
  EXPECT_EQ(played, std::vector<int>{2}) << "the new player plays through the seam";
  EXPECT_EQ(c->GetState(), vokButton::kHighlighted);
}
} // namespace
