// The main screen in a running Gamehall with the data set: its buttons from the product's
// table, clicked with injected mouse input, the rollover sounds, overlapping buttons, the
// slideshow's cross-fade and the sign-in dialog on entry.
#include "mahjong/MJMahjongRoomInterface.h"
#include "mahjong/MahjongSelectionDialog.h"
#include "shell/KelvoDialog.h"
#include "shell/LoginDialog.h"
#include "shell/Room.h"
#include "shell/roomdialogs.h"
#include "shell/MainScreenRoom.h"
#include "shell/Player.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "gamehall_sandbox.h"
#include "shell/shellfuncs.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Drives the main screen of a running program through injected mouse input and reads the result
// from the room, the shell and two hooks that catch sounds and opened links. The fixture starts
// the program, checks that it arrived on the main screen and closes the sign-in dialog, so a test
// body begins with the buttons reachable. Input is queued and takes effect when frames run, so the
// helpers run frames before they return. The slideshow tests instead hand their own times straight
// to the room and run no frames in between.
const int kMainScreen = 1000, kWebLink = 2000, kFaceTool = 2001, kVarUrarEzuze = 10;
const int kRerororEzoza = 6; // the button whose highlight sound differs with the debug toggle

class MainScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    program.RunFrames(2);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
    ASSERT_NE(gMainScreenRoom, nullptr);
    CloseSignIn();
  }
  // The sign-in dialog the main screen opened for nobody, counted and closed unanswered.
  void CloseSignIn() {
    // Does nothing when no dialog is open, so the counter tells how many entries really brought
    // one up.
    if (!gLoginDialog)
      return;
    ++signInsShown;
    gCurrentShellRoom->CloseLoginDialog();
    program.RunFrames(1);
  }
  void TearDown() override {
    // These three settings outlive the fixture. The hooks also hold references to vectors of the
    // test body, so they must go before the program member is destroyed, which happens after
    // TearDown.
    vokRolloverButton::SetPlayerSeam({});
    compat::SetShellOpener({});
    DebugToggle = false;
  }
  void SignIn() { program.SignInMainPlayer("Me"); }
  // With a person signed in no dialog appears and the closing step leaves the counter alone.
  void BackToMainScreen() {
    program.shell()->NewRoom(kMainScreen);
    program.RunFrames(2);
    CloseSignIn();
  }
  // The cast is unchecked: it needs the program started and its window to be a Window.
  HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }
  // The one frame lets the program handle the move before the caller reads a button's state.
  void MoveTo(int x, int y) {
    compat::InjectMouseMove(Handle(), x, y);
    program.RunFrames(1);
  }
  // A press and release at the centre of the feature; the request is carried out at the
  // frame after the one that takes the click.
  void Click(const vokFeature &feature) {
    const RECT r = feature.GetRect();
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    InjectClick(Handle(), x, y);
    program.RunFrames(3);
  }
  int SignInRequests() const { return signInsShown; }
  // Already 1 when a test body starts, because SetUp closes the dialog of the first entry through
  // CloseSignIn.
  int signInsShown = 0;
  GamehallSandbox program;
};
} // namespace

// Each round must end on the main screen again, since the next click is aimed at one of its
// buttons. The branches therefore close what opened or go back before the loop continues.
TEST_F(MainScreenTest, EveryButtonIsTheProductsPictureInItsPlaceAndLeadsWhereItsCommandSays) {
  SignIn();
  std::vector<std::string> opened;
  compat::SetShellOpener([&](const std::string &, const std::string &target) {
    opened.push_back(target);
    return intptr_t{42};
  });
  Shell &shell = *program.shell();
  ASSERT_EQ(gMainScreenRoom->GetButtonCount(), 20);
  for (int i = 0; i < 20; ++i) {
    const int command = shell.GetMainScreenButtonRoom(i);
    SCOPED_TRACE("button " + std::to_string(i) + ", command " + std::to_string(command));
    vokRolloverButton *button = gMainScreenRoom->GetButton(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetID(), command);
    EXPECT_EQ(button->GetView(), 25272);
    // A button owns two neighbouring cels, the even one for its normal state and the odd one for
    // its highlight: button 6 has 12 and 13.
    EXPECT_EQ(button->GetCel(), 2 * i);
    EXPECT_EQ(button->GetPressSound(), 3000117);
    ASSERT_NE(button->GetSprite(), nullptr) << "the data set has the picture";
    EXPECT_GT(button->GetRect().left, 0) << "the cel places itself";
    // Scripted before the click, so that a message box raised by it finds an answer waiting.
    compat::ScriptMessageBoxAnswers({IDOK});
    Click(*button);
    if (command == kWebLink) {
      ASSERT_FALSE(opened.empty());
      // Searching backwards from position 0 can match only at the very start, so this tests the
      // prefix and leaves the rest of the target open.
      EXPECT_EQ(opened.back().rfind("https://games.example.com/#", 0), 0u) << opened.back();
      EXPECT_EQ(shell.GetCurrentRoomNum(), kMainScreen);
    } else if (command == kFaceTool) {
      ASSERT_NE(gKelvoDialog, nullptr) << "the face tool opens over the main screen";
      EXPECT_TRUE(gKelvoDialog->IsShown());
      gCurrentShellRoom->CloseKelvoDialog();
      EXPECT_EQ(shell.GetCurrentRoomNum(), kMainScreen);
    } else if (command == kVarUrarEzuze) {
      // Its selection dialog asks first; one player opens the game's room.
      auto *descriptor = dynamic_cast<MJMahjongRoomInterface *>(shell.GetRoomInterface(command));
      ASSERT_NE(descriptor, nullptr);
      ASSERT_NE(descriptor->GetSelectionDialog(), nullptr);
      EXPECT_EQ(shell.GetCurrentRoomNum(), kMainScreen);
      // The dialog's button is pressed by a direct call, not by a click; the frames after it carry
      // out the room change.
      descriptor->GetSelectionDialog()->ButtonPressed(1);
      program.RunFrames(3);
      EXPECT_EQ(shell.GetCurrentRoomNum(), command) << "the game's room";
      BackToMainScreen();
    } else {
      EXPECT_EQ(shell.GetCurrentRoomNum(), command) << "the game's room";
      BackToMainScreen();
    }
  }
  // Counted after all twenty clicks, so a second opening by the link or one by another button
  // would show here.
  EXPECT_EQ(opened.size(), 1u) << "only the web link leaves the program";
}

TEST_F(MainScreenTest, HoveringPlaysTheHighlightSoundOrWithTheDebugToggleTheAlternativeOne) {
  struct Case {
    int button;
    bool debugToggle;
    std::vector<int> sounds; // on entering, then pressing
  } cases[] = {{kRerororEzoza, false, {3000107, 3000117}},
               {kRerororEzoza, true, {3000115, 3000117}},
               {0, true, {3000104, 3000117}},
               {15, false, {3300101, 3000117}}};
  for (const Case &c : cases) {
    SCOPED_TRACE("button " + std::to_string(c.button) + (c.debugToggle ? " with" : " without") + " the toggle");
    std::vector<int> played;
    // Replaces the hook of the previous case, whose vector no longer exists.
    vokRolloverButton::SetPlayerSeam([&](int sound) { played.push_back(sound); });
    // Set before the pointer enters, because entering is what plays the highlight sound.
    DebugToggle = c.debugToggle;
    // Starting away from the button makes the next move an entry.
    MoveTo(2, 2);
    vokRolloverButton *button = gMainScreenRoom->GetButton(c.button);
    const RECT r = button->GetRect();
    MoveTo((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(button->GetState(), vokButton::kHighlighted);
    EXPECT_EQ(button->GetCel(), 2 * c.button + 1);
    compat::InjectMouseButton(Handle(), (r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, true);
    program.RunFrames(1);
    // Comparing whole vectors also fixes the order and rules out extra sounds.
    EXPECT_EQ(played, c.sounds);
    compat::InjectMouseButton(Handle(), 2, 2, 0, false); // released elsewhere: no click
    MoveTo(2, 2);
    CloseSignIn(); // a refused game start asks for another person
  }
}

TEST_F(MainScreenTest, OverlappingButtonsAreNeverHighlightedTogether) {
  vokRolloverButton *first = gMainScreenRoom->GetButton(0), *second = gMainScreenRoom->GetButton(1);
  const RECT a = first->GetRect(), b = second->GetRect();
  // The position is an offset added to the cel's own place, so the difference of the corners is
  // passed: with left edges at 100 and 300 it would be -200. The assertion below confirms the
  // overlap.
  second->SetPosition(a.left - b.left, a.top - b.top); // the second's cel over the first's
  ASSERT_EQ(second->GetRect().left, a.left);
  MoveTo((a.left + a.right) / 2, (a.top + a.bottom) / 2);
  EXPECT_EQ(first->GetState(), vokButton::kNormal);
  EXPECT_EQ(second->GetState(), vokButton::kNormal);
  // Shows that highlighting still works, so the two normal states above come from the overlap.
  vokRolloverButton *alone = gMainScreenRoom->GetButton(2);
  const RECT c = alone->GetRect();
  MoveTo((c.left + c.right) / 2, (c.top + c.bottom) / 2);
  EXPECT_EQ(alone->GetState(), vokButton::kHighlighted) << "a button on its own lights up";
}

// The first step after entering starts a cycle; then each cel is held for 1020 ms and
// cross-fades into the next in 1020 ms. The view has four cels.
TEST_F(MainScreenTest, TheSlideshowCrossFadesTheCelsInTurn) {
  MainScreenRoom &room = *gMainScreenRoom;
  vokView &a = *room.GetSlideA(), &b = *room.GetSlideB();
  ASSERT_EQ(a.LastCel(), 3);
  const uint32_t start = 100000;
  room.StepSlideshow(start);
  ASSERT_EQ(room.GetSlideshowStart(), start);
  // Fades are cut to whole numbers: 1 ms into the first, A has 255 * 1019 / 1020 = 254 and B still
  // 0; halfway both have 127. A view changes its cel while invisible and moves on by two, so A
  // goes 0, 2, 0 and B 1, 3, 1, wrapping after cel 3.
  struct Step {
    uint32_t t; // since the start
    int alphaA, alphaB, celA, celB;
  } steps[] = {
      {0, 255, 0, 0, 1},       {1020, 255, 0, 0, 1},     {1021, 254, 0, 0, 1},  {1530, 127, 127, 0, 1},
      {2040, 0, 255, 0, 1},    {2041, 0, 255, 2, 1},     {3060, 0, 255, 2, 1},  {3061, 0, 254, 2, 1},
      {4080, 255, 0, 2, 1},    {4081, 255, 0, 2, 1},     {4081, 255, 0, 2, 3},  {4081 + 2041, 0, 255, 0, 3},
      {4081 + 4081, 0, 255, 0, 3}, {4081 + 4081, 255, 0, 0, 1},
  };
  // A step beyond 4080 only restarts the cycle and leaves the picture as it was; the next step
  // draws the new cycle. That is why 4081 appears twice, with B at cel 1 and then 3, and why the
  // second cycle's end first repeats the alphas of its last step.
  for (const Step &s : steps) {
    room.StepSlideshow(start + s.t);
    SCOPED_TRACE("t = " + std::to_string(s.t));
    EXPECT_EQ(a.GetAlpha(), s.alphaA);
    EXPECT_EQ(b.GetAlpha(), s.alphaB);
    EXPECT_EQ(a.GetCel(), s.celA);
    EXPECT_EQ(b.GetCel(), s.celB);
  }
}

TEST_F(MainScreenTest, ASingleCelOnlyFadesAndAClockThatWentBackStartsANewCycle) {
  MainScreenRoom &room = *gMainScreenRoom;
  vokView &a = *room.GetSlideA(), &b = *room.GetSlideB();
  a.SetView(4064); // the room picture: one cel
  b.SetView(4064);
  ASSERT_EQ(a.LastCel(), 0);
  room.StepSlideshow(50000);
  // The times fall in the first hold, the first fade, B's hold and the fade back. Moving on by two
  // would leave the single cel, so it has to wrap to 0.
  for (uint32_t t : {0u, 1530u, 2041u, 3061u}) {
    room.StepSlideshow(50000 + t);
    EXPECT_EQ(a.GetCel(), 0) << t;
    EXPECT_EQ(b.GetCel(), 0) << t;
  }
  // The last step was 3061, 1 ms into the fade back, so B has the same 254 as with four cels.
  EXPECT_EQ(b.GetAlpha(), 254);
  room.StepSlideshow(40000);
  EXPECT_EQ(room.GetSlideshowStart(), 40000u);
}

TEST_F(MainScreenTest, EnteringWithoutAPersonAsksForTheSignInAndWithOneDoesNot) {
  // This one was counted in SetUp.
  EXPECT_EQ(SignInRequests(), 1) << "nobody was signed in at start";
  program.shell()->GetMainPlayer()->Reset(0, kComputerPlayer);
  BackToMainScreen();
  EXPECT_EQ(SignInRequests(), 2) << "a computer player is nobody";
  SignIn();
  BackToMainScreen();
  // An unchanged count after a third entry means that CloseSignIn found no dialog.
  EXPECT_EQ(SignInRequests(), 2);
  EXPECT_TRUE(gMainScreenRoom->HasMenuBar());
  EXPECT_FALSE(gMainScreenRoom->UsesGameMenuBar()) << "the main screen's own bar";
  EXPECT_TRUE(gMainScreenRoom->IsGameOver()) << "leaving never asks";
  EXPECT_NE(gMainScreenRoom->GetFigure()->GetCycle(), nullptr) << "the figure is animated";
}
