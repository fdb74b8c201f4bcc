// Video Poker in the headless sampler: the floor, the machine, credits, bets, the deal,
// holds, the draw and its payout, cash-out, the tutor's check, keys and menus, and leaving
// and coming back with the bank intact. Pictures go to build/test-pictures/.
#include "tests/Demo/sampler_sandbox.h"
#include "Demo/CasinoPlayer.h"
#include "Demo/CreditDialog.h"
#include "Demo/DemoShell.h"
#include "Demo/TutorialDialog.h"
#include "Demo/casinofloor/SlotsNavigationRoom.h"
#include "Demo/shell/util.h"
#include "Demo/videopoker/VideoPokerCardDisplay.h"
#include "Demo/videopoker/VideoPokerDisplay.h"
#include "Demo/videopoker/VideoPokerRoom.h"
#include "Demo/videopoker/VideoPokerRoomInterface.h"
#include "Demo/videopoker/rules/VideoPokerAI.h"
#include "Demo/videopoker/rules/VideoPokerState.h"
#include "shell/menutables.h"
#include "shell/samplermenutables.h"
#include "voklib/vokbutton.h"
#include "voklib/vokeditbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokplane.h"
#include "voklib/vokprop.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "voklib/voksound.h"
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/globals.h"
#include "win32/input.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {
// The number of the room where a signed-in player starts and to which the tests return. Arriving
// there is their sign that a start or a leave has finished.
const int kMainScreen = 1000;

// The window drawn afresh, every plane over the whole of it.
std::vector<uint32_t> Pixels(int left, int top, int right, int bottom) {
  // Marking the whole client area dirty before RedrawAll makes the frame buffer hold the current
  // state of every plane, so two calls can be compared. Right and bottom are left out: a box 8
  // wide and 15 high gives 120 values, row by row. The mask drops the top byte, so only the colour
  // counts.
  VWindow *window = gApplication->GetWindow();
  window->AddDirtyRect({0, 0, window->GetClientWidth(), window->GetClientHeight()});
  window->RedrawAll();
  const FrameBuffer &frame = *window->GetFrameBuffer();
  std::vector<uint32_t> pixels;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      pixels.push_back(frame.GetPixel(x, y) & 0xFFFFFFu);
  return pixels;
}

// Each test gets its own sandboxed program with one signed-in player. The helpers drive it at
// three levels: direct calls to a room, key events handed to the room, and mouse input through the
// window.
class VideoPokerProgramTest : public testing::Test {
protected:
  // The order matters: the program must run before a player can sign in, and the main screen is
  // awaited last so that each test begins from the same room. The bank sums below count from the
  // 5000 this player starts with.
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ann");
    ASSERT_TRUE(me().SetFileName("user0.log"));
    ASSERT_TRUE(me().Write());
    program_.RunUntilRoom(kMainScreen);
  }
  // Needs a signed-in main player, since the result of the cast is dereferenced without a check.
  // It is fetched again at each call, so no test keeps a pointer of its own.
  CasinoPlayer &me() { return *dynamic_cast<CasinoPlayer *>(program_.shell()->GetMainPlayer()); }
  // From the main screen's Video Poker button to the floor, then the machine.
  void WalkUpTo(int machineIndex, int denominationIndex) {
    // Asking for Video Poker from the main screen leads to the floor first; the machine's own room
    // follows only after Play. The room globals are therefore used only once their room has been
    // reached.
    program_.shell()->GoToRoom(DemoShell::kVideoPoker);
    program_.RunUntilRoom(DemoShell::kCasinoFloor, 60);
    ASSERT_NE(gSlotsNavigationRoom, nullptr);
    gSlotsNavigationRoom->ButtonPressed(SlotsNavigationRoom::kFirstMachine + machineIndex);
    // Calling ButtonPressed directly does not click the button, so the two radio groups are set
    // here as well. Play goes by the machine group: with nothing checked in it, it does nothing.
    // The indexes are places on the floor, not variant numbers; index 3 gives variant 0.
    gSlotsNavigationRoom->GetMachines()->SelectIndex(machineIndex);
    gSlotsNavigationRoom->GetDenominations()->SelectIndex(denominationIndex);
    gSlotsNavigationRoom->ButtonPressed(SlotsNavigationRoom::kPlayButton);
    program_.RunUntilRoom(DemoShell::kVideoPoker, 60);
    ASSERT_NE(gVideoPokerState, nullptr);
  }
  void RunDeal() {
    // The animation is a child of the room's script and is gone when it ends. One frame is run at
    // a time, for at most 600, so a stuck animation fails instead of hanging. With no animation
    // running the loop ends at once, so the call also suits a bet that did not deal.
    for (int i = 0; i < 600 && gVideoPokerRoom->GetScript()->GetChild(); ++i)
      program_.RunFrames(1);
    ASSERT_EQ(gVideoPokerRoom->GetScript()->GetChild(), nullptr) << "the deal animation ended";
  }
  void Key(char key) {
    // The event goes straight to the room, past the window and its queue, and no frame is run. Its
    // effect on the state can be checked on the next line, while an animation it starts still
    // needs RunDeal.
    vokEvent e;
    e.type = kEventKeyTyped;
    e.key = static_cast<uint8_t>(key);
    gVideoPokerRoom->HandleEvent(&e);
  }
  void ClickOn(int x, int y) {
    // Unlike Key, this takes the whole path from the window's input, so whatever lies on top at
    // that point gets the click. The two frames let the program handle it.
    InjectClick(SandboxWindow(), x, y);
    program_.RunFrames(2);
  }
  void ClickOnItem(vokMenu *menu, int itemId) {
    vokMenuItem *item = menu->GetItem(itemId);
    ASSERT_NE(item, nullptr) << itemId;
    // An item's position is relative to its menu, so both are added. The point is 20 in from the
    // left and halfway down the item, which keeps it off the borders.
    ClickOn(menu->GetLeft() + item->GetLeft() + 20, menu->GetTop() + item->GetTop() + item->GetHeight() / 2);
  }
  void Picture(const char *name) {
    program_.RunFrames(2);
    program_.SavePicture(name);
  }
  SamplerSandbox program_;
};

// Button numbers are passed straight to the room, and the result is read from the cel of the
// picture each choice changes. The last part checks that Play without a machine stays on the
// floor.
TEST_F(VideoPokerProgramTest, FloorOpensOnTheMachineChoiceAndPlaysOnlyWithAMachine) {
  program_.shell()->GoToRoom(DemoShell::kVideoPoker);
  program_.RunUntilRoom(DemoShell::kCasinoFloor, 60);
  ASSERT_NE(gSlotsNavigationRoom, nullptr);
  SlotsNavigationRoom &floor = *gSlotsNavigationRoom;
  EXPECT_EQ(floor.GetMode(), SlotsNavigationRoom::kMachineChoice);
  EXPECT_EQ(floor.GetMachines()->GetSelectedIndex(), 0);
  EXPECT_EQ(floor.GetDenominationView()->GetCel(), 3);
  floor.ButtonPressed(503);
  EXPECT_EQ(floor.GetDenominationView()->GetCel(), 8);
  floor.ButtonPressed(105);
  EXPECT_EQ(floor.GetMachineView()->GetCel(), 5);
  Picture("videopoker_floor");
  // Machine 0 is selected when the floor opens, so the case without a machine has to be made by
  // hand. The five frames then give a wrongly started room change time to show.
  floor.GetMachines()->UncheckAll();
  floor.ButtonPressed(SlotsNavigationRoom::kPlayButton);
  program_.RunFrames(5);
  EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), DemoShell::kCasinoFloor) << "no machine, no play";
  floor.ButtonPressed(SlotsNavigationRoom::kMainScreenButton);
  program_.RunUntilRoom(kMainScreen, 60);
  EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), kMainScreen);
}

// The floor view (mode 0): each of its two buttons shows its frame while the pointer is on it.
TEST_F(VideoPokerProgramTest, TheFloorsButtonsShowTheirFramesUnderThePointer) {
  program_.shell()->GoToRoom(DemoShell::kVideoPoker);
  program_.RunUntilRoom(DemoShell::kCasinoFloor, 60);
  ASSERT_NE(gSlotsNavigationRoom, nullptr);
  SlotsNavigationRoom &floor = *gSlotsNavigationRoom;
  // The floor opens in the machine choice, so the view with the two buttons is set by hand. Views
  // 2 and 3 belong to that mode and can be looked up only after the change.
  floor.SetMode(SlotsNavigationRoom::kFloor);
  vokPlane *main = gShell->GetMainPlane();
  vokView *frames[2] = {main->GetView(2), main->GetView(3)};
  ASSERT_TRUE(frames[0] && frames[1]);
  ASSERT_TRUE(main->GetButton(100) && main->GetButton(101));
  const int centres[2][2] = {{200, 230}, {440, 230}}; // the data set's two buttons
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    compat::InjectMouseMove(SandboxWindow(), centres[i][0], centres[i][1]);
    program_.RunFrames(2);
    EXPECT_TRUE(frames[i]->IsShown());
    // With two frames, 1 - i is the other one: with the pointer on button 0, view 2 is shown and
    // view 3 is not. Moving on to button 1 must swap them, so the first frame also has to go out
    // again.
    EXPECT_FALSE(frames[1 - i]->IsShown());
  }
  Picture("videopoker_floor_view");
  compat::InjectMouseMove(SandboxWindow(), 320, 420);
  program_.RunFrames(2);
  EXPECT_FALSE(frames[0]->IsShown() || frames[1]->IsShown()) << "off both buttons";
  floor.ButtonPressed(101);
  EXPECT_EQ(floor.GetMode(), SlotsNavigationRoom::kMachineChoice);
  // The views are looked up again by number and not through the saved pointers, because leaving
  // the mode removes them from the plane and the pointers may no longer be used.
  EXPECT_EQ(main->GetView(2), nullptr) << "the frames go with the floor view";
  EXPECT_EQ(main->GetView(3), nullptr);
}

// Games menu -> Video Poker -> the machine -> its credit value, clicked through the window.
TEST_F(VideoPokerProgramTest, GamesMenuChoosesTheMachineAndItsCreditValue) {
  using samplermenu::kGamesMenu;
  const int kMachines = VideoPokerRoomInterface::kBase, kJacksNineSix = 3208016, kFiveDollars = 3208024;
  vokMenuButton *bar = gCurrentShellRoom->FindMenuButton(kGamesMenu);
  ASSERT_NE(bar, nullptr);
  ClickOn(bar->GetScreenX() + 20, bar->GetScreenY() + 5);
  ASSERT_TRUE(gCurrentShellRoom->IsMenuOpen(kGamesMenu));
  vokMenu *games = gCurrentShellRoom->FindMenu(kGamesMenu);
  vokMenuItem *entry = games->GetItem(kMachines);
  ASSERT_NE(entry, nullptr);
  // The entry's own number is also the number of the submenu it opens, so the same constant finds
  // the item in Games and then the machines menu. The machines use the same scheme for their
  // credit values.
  EXPECT_EQ(entry->GetSubmenuId(), kMachines);
  ClickOnItem(games, kMachines);
  ASSERT_TRUE(gCurrentShellRoom->IsMenuOpen(kMachines)) << "the entry opens the machines";
  vokMenu *machines = gCurrentShellRoom->FindMenu(kMachines);
  EXPECT_EQ(machines->GetItemCount(), 9);
  EXPECT_STREQ(machines->GetItemAt(2)->GetLabelText(), program_.shell()->GetString("3208075"));
  ClickOnItem(machines, kJacksNineSix);
  ASSERT_TRUE(gCurrentShellRoom->IsMenuOpen(kJacksNineSix)) << "each machine opens its credit values";
  vokMenu *values = gCurrentShellRoom->FindMenu(kJacksNineSix);
  EXPECT_EQ(values->GetItemCount(), 4);
  EXPECT_TRUE(gCurrentShellRoom->IsMenuOpen(kGamesMenu)) << "the menus above stay open";
  Picture("videopoker_games_menu");
  ClickOnItem(values, kFiveDollars);
  // Choosing a credit value is the command that ends the menu path: the menus close, and the
  // machine is reached without passing the floor's Play button.
  EXPECT_FALSE(gCurrentShellRoom->IsMenuOpen(kMachines));
  program_.RunUntilRoom(DemoShell::kVideoPoker, 60);
  ASSERT_NE(gVideoPokerDisplay, nullptr);
  // The choice is left in the shell's two fields, and the machine's third label shows the
  // resulting credit value.
  EXPECT_EQ(program_.shell()->machineVariant, 0);
  EXPECT_EQ(program_.shell()->machineDenomination, 4);
  EXPECT_STREQ(gVideoPokerDisplay->GetLabel(2)->GetText(), "$5.00");
  VideoPokerRoomInterface descriptor;
  // A command counts together with the menu it came from. Five dollars is valid under a machine,
  // because that menu tells which machine to open, but not under the list of machines, where the
  // variant would be unknown.
  EXPECT_FALSE(descriptor.HandleMenuCommand(kFiveDollars, kMachines)) << "a credit value outside a machine's menu";
  EXPECT_FALSE(descriptor.HandleMenuCommand(kMachines, kGamesMenu)) << "the entry itself is no command";
}

// The Insert credits slot's dialog opens with the last amount, the caret before it and
// nothing selected: cleared from its end, 250 typed and Enter insert 250 credits, and the
// next opening shows 250.
TEST_F(VideoPokerProgramTest, AnAmountTypedIntoTheCreditDialogIsTheAmountInserted) {
  // At one dollar a credit, the amount typed, the credits gained and the dollars taken from the
  // bank are the same number, so one value checks all three.
  WalkUpTo(3, 0);
  const VideoPokerState &state = *gVideoPokerState;
  ASSERT_EQ(DemoRoom::GetLastCreditAmount(), 100);
  // The second amount is shorter than the first, so digits left over from 250 would show. The bank
  // goes from 5000 to 4750 and then to 4743, while the meter goes from 0 to 250 and then to 257.
  for (const char *typed : {"250", "7"}) {
    SCOPED_TRACE(typed);
    const int credits = state.credits, bank = me().GetCreditsWhole();
    gVideoPokerRoom->ButtonPressed(ActionInsertCredits);
    CreditDialog *dialog = gVideoPokerRoom->GetCreditDialog();
    ASSERT_NE(dialog, nullptr);
    program_.RunFrames(2);
    EXPECT_EQ(dialog->GetEditBox(CreditDialog::kAmountBox)->GetCaretIndex(), 0);
    // The length is read before the first deletion, because the loop needs one backspace per
    // character shown. The End key has to come first: with the caret at 0 a backspace would have
    // nothing before it to delete.
    const size_t shown = std::strlen(dialog->GetEditBoxText(CreditDialog::kAmountBox));
    InjectKeyPress(SandboxWindow(), VK_END);
    for (size_t i = 0; i < shown; ++i)
      InjectKeyPress(SandboxWindow(), VK_BACK);
    for (const char *c = typed; *c; ++c)
      InjectTypedCharacter(SandboxWindow(), *c);
    program_.RunFrames(1);
    EXPECT_STREQ(dialog->GetEditBoxText(CreditDialog::kAmountBox), typed);
    InjectKeyPress(SandboxWindow(), VK_RETURN); // the OK button's key
    program_.RunFrames(2);
    EXPECT_EQ(gVideoPokerRoom->GetCreditDialog(), nullptr);
    EXPECT_EQ(state.credits, credits + std::atoi(typed));
    EXPECT_EQ(me().GetCreditsWhole(), bank - std::atoi(typed));
    EXPECT_EQ(DemoRoom::GetLastCreditAmount(), std::atoi(typed));
    if (std::string(typed) == "250") {
      gVideoPokerRoom->ButtonPressed(ActionInsertCredits);
      program_.RunFrames(2);
      Picture("videopoker_credit_dialog");
      EXPECT_STREQ(gVideoPokerRoom->GetCreditDialog()->GetEditBoxText(CreditDialog::kAmountBox), "250");
      // Closing the dialog without confirming inserts nothing, so the second round starts from the
      // same credits and bank and can open a dialog of its own.
      gVideoPokerRoom->CloseCreditDialog();
    }
  }
  // The last amount belongs to DemoRoom as a whole and not to this room or player, so it would
  // outlast the test. Setting it back to 100 restores what the check at the top expects.
  DemoRoom::SetLastCreditAmount(100);
}

// The bank can be followed through the hand: 5000 less 20 is 4980, less the 3 inserted during the
// hand is 4977. Bets come off the meter and leave the bank alone, and only the cash-out adds to
// it.
TEST_F(VideoPokerProgramTest, PlaysAHandFromCreditsToCashOut) {
  WalkUpTo(3, 0); // jacks or better 9/6 at one dollar
  VideoPokerState &state = *gVideoPokerState;
  VideoPokerDisplay &display = *gVideoPokerDisplay;
  EXPECT_EQ(program_.shell()->machineVariant, 0);
  EXPECT_EQ(state.phase, 0);
  program_.RunFrames(5);
  Picture("videopoker_machine");
  EXPECT_FALSE(display.GetCreditMeter()->IsHidden());
  EXPECT_FALSE(display.GetLabel(0)->IsHidden());

  gVideoPokerRoom->ButtonPressed(ActionInsertCredits);
  ASSERT_NE(gVideoPokerRoom->GetCreditDialog(), nullptr);
  // The dialog is only opened and closed here; the credits come from AddCredits, so this hand does
  // not depend on typing.
  gVideoPokerRoom->CloseCreditDialog();
  gVideoPokerRoom->AddCredits(20);
  EXPECT_EQ(state.credits, 20);
  EXPECT_EQ(me().GetCreditsWhole(), 4980);
  EXPECT_TRUE(display.GetButton(ActionCashOut)->IsEnabled());

  Key('d');
  EXPECT_EQ(state.phase, 0) << "deal/draw is off with nothing bet";
  Key('b');
  EXPECT_EQ(state.creditsBet, 1);
  // One credit is already bet, so this adds four, and reaching five deals at once. That is why
  // RunDeal follows without the deal key. The phase is 1 once the cards are dealt and 0 again
  // after the draw is settled.
  Key('m');
  EXPECT_EQ(state.creditsBet, 5);
  RunDeal();
  ASSERT_EQ(state.phase, 1);
  EXPECT_EQ(state.CountHandCards(), 5);
  EXPECT_FALSE(display.GetButton(ActionBetOne)->IsEnabled()) << "no betting during a hand";
  gVideoPokerRoom->AddCredits(3); // credits inserted during the hand leave betting closed
  EXPECT_FALSE(display.GetButton(ActionBetOne)->IsEnabled());
  Picture("videopoker_dealt");

  // The card is taken from the display by position, since the state keeps its own hand sorted and
  // index 0 there may be another card. Key 1 stands for position 0.
  const Card first = display.GetCardAt(0);
  Key('1');
  EXPECT_TRUE(state.IsHeld(first));
  EXPECT_FALSE(display.GetHeldText(0)->IsHidden());
  Key('r');
  EXPECT_FALSE(state.IsHeld(first));
  gVideoPokerRoom->ShowAdvice(0);
  Picture("videopoker_held");
  // The player's tutor option is off in this test, so the draw is not checked against the advice
  // and goes through at the first key.
  Key('d');
  RunDeal();
  EXPECT_EQ(state.phase, 0);
  EXPECT_EQ(state.creditsBet, 0);
  EXPECT_FALSE(display.GetWinText()->IsHidden());
  Picture("videopoker_drawn");

  // The cards are random, so the payout is not known beforehand. Reading the meter after the draw,
  // and before the cash-out empties it, makes the sum hold for any hand: a meter of 18 has to give
  // a bank of 4995.
  const int32_t meter = state.credits;
  Key('c');
  EXPECT_EQ(state.credits, 0);
  EXPECT_FALSE(display.GetButton(ActionCashOut)->IsEnabled());
  EXPECT_EQ(display.GetButton(ActionCashOut)->GetCel(), 2) << "drawn disabled";
  EXPECT_EQ(me().GetCreditsWhole(), 4977 + meter) << "the meter went back to the bank";
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

// A card toggles its hold at every release of a press on it, wherever the pointer is let go.
TEST_F(VideoPokerProgramTest, ACardPressedAndReleasedOffItTogglesItsHold) {
  WalkUpTo(3, 0);
  VideoPokerState &state = *gVideoPokerState;
  VideoPokerDisplay &display = *gVideoPokerDisplay;
  gVideoPokerRoom->AddCredits(10);
  Key('m');
  RunDeal();
  ASSERT_EQ(state.phase, 1);
  VideoPokerCardDisplay &card = *display.GetCardDisplay(2);
  const int x = card.GetX() + card.GetWidth() / 2, y = card.GetY() + card.GetHeight() / 2;
  // The frame between press and release lets the card take the press while the pointer is still on
  // it. Only then is the pointer moved, so the release can happen anywhere while the press still
  // belongs to this card.
  auto pressAndRelease = [&](int releaseX, int releaseY) {
    compat::InjectMouseMove(SandboxWindow(), x, y);
    compat::InjectMouseButton(SandboxWindow(), x, y, 0, true);
    program_.RunFrames(1);
    compat::InjectMouseMove(SandboxWindow(), releaseX, releaseY);
    compat::InjectMouseButton(SandboxWindow(), releaseX, releaseY, 0, false);
    program_.RunFrames(2);
  };
  pressAndRelease(x, card.GetY() - 60); // let go above the card, on the table
  EXPECT_TRUE(state.IsHeld(card.card));
  EXPECT_FALSE(display.GetHeldText(2)->IsHidden());
  pressAndRelease(x, y);
  EXPECT_FALSE(state.IsHeld(card.card));
  // The three releases give held, free, held. In this last one the pointer is on the fifth card,
  // which must stay free because the press did not begin there.
  pressAndRelease(display.GetCardDisplay(4)->GetX() + 10, y); // let go on another card
  EXPECT_TRUE(state.IsHeld(card.card));
  EXPECT_FALSE(state.IsHeld(display.GetCardAt(4)));
}

// When the tutor advises: after a deal its second step is the adviser's text, which opens
// under the pointer; by itself it opens only with "check my play" set, at a first draw whose
// holds differ from the advice, with the advised cards held.
TEST_F(VideoPokerProgramTest, TheTutorAdvisesUnderThePointerAndAtACheckedDraw) {
  WalkUpTo(3, 0);
  VideoPokerState &state = *gVideoPokerState;
  TutorialDialog *tutor = DemoRoom::GetTutorial();
  ASSERT_NE(tutor, nullptr);
  gVideoPokerRoom->AddCredits(20);
  auto pointAt = [&](int x, int y) {
    compat::InjectMouseMove(SandboxWindow(), x, y);
    program_.RunFrames(2);
  };
  auto dealWithDifferentHolds = [&]() {
    // This point lies off the tutor, so the pointer cannot open it while the cards are dealt. What
    // opens it afterwards is then known.
    pointAt(400, 250);
    Key('m');
    RunDeal();
    ASSERT_EQ(state.phase, 1);
    // Makes the holds differ for any advice. If all five cards are advised, everything is
    // released; otherwise everything is held. Advice to keep two cards, for example, meets five
    // held ones.
    Key(gVideoPokerAI->CountAdvice() == 5 ? 'r' : 'a');
    ASSERT_FALSE(state.HoldsMatchAdvice());
  };
  auto adviceText = [] {
    // The text depends on the variant as well as on the adviser's code, so the expected string is
    // worked out from the current hand and not written down.
    return std::string(GetStringById(static_cast<uint32_t>(
        VideoPokerAI::GetAdviceTextNumber(GetDemoShell()->machineVariant, gVideoPokerAI->adviceCode))));
  };
  auto boxText = [&] { return std::string(tutor->GetInfoBox()->GetText(1)->GetText()); };

  // The first hand is played with the option off, so until the draw only the pointer can open the
  // tutor.
  dealWithDifferentHolds();
  EXPECT_FALSE(tutor->IsHidden());
  EXPECT_FALSE(tutor->IsExpanded());
  EXPECT_TRUE(tutor->GetTitle(1)->IsHidden()) << "closed until pointed at";
  pointAt(tutor->GetLeft() + 40, tutor->GetTop() + 15);
  EXPECT_TRUE(tutor->IsExpanded());
  EXPECT_FALSE(tutor->GetTitle(1)->IsHidden());
  EXPECT_STREQ(tutor->GetTitle(1)->GetText(), GetStringById(102));
  TutorialTitle *advice = tutor->GetTitle(1);
  pointAt(tutor->GetLeft() + advice->GetLeft() + 10, tutor->GetTop() + advice->GetTop() + 7);
  EXPECT_EQ(tutor->GetInfoBox()->GetStep(), 1);
  EXPECT_EQ(boxText(), adviceText());
  Picture("videopoker_tutor_pointed");
  // The advice button opens the last step, whose title is hidden: no marker stands for it
  // (under the overlay, beside where that title would be).
  const int markerX = tutor->GetLeft() + tutor->GetTitle(6)->GetLeft() - 10;
  const int markerY = tutor->GetTop() + tutor->GetTitle(6)->GetTop();
  // Taken before the advice button is pointed at, and compared with the same box afterwards. A
  // marker drawn for the hidden title would change at least one pixel.
  const std::vector<uint32_t> before = Pixels(markerX, markerY, markerX + 8, markerY + 15);
  vokButton *adviceButton = tutor->GetButton(TutorialDialog::kAdviceButton);
  pointAt(tutor->GetLeft() + adviceButton->GetLeft() + 10, tutor->GetTop() + adviceButton->GetTop() + 8);
  EXPECT_EQ(tutor->GetInfoBox()->GetStep(), 6);
  EXPECT_TRUE(tutor->GetTitle(6)->IsHidden());
  EXPECT_EQ(Pixels(markerX, markerY, markerX + 8, markerY + 15), before);
  pointAt(400, 250);
  EXPECT_FALSE(tutor->IsExpanded());
  EXPECT_TRUE(tutor->GetInfoBox()->IsHidden());

  // Without the option the draw goes through and the tutor stays closed.
  Key('d');
  EXPECT_NE(gVideoPokerRoom->GetScript()->GetChild(), nullptr) << "drawn";
  EXPECT_FALSE(tutor->IsExpanded());
  RunDeal();

  // The option is switched on while the machine is open and counts from the next draw, without
  // entering the room again.
  me().SetTutorialOptionOn(true, DemoShell::kVideoPoker);
  dealWithDifferentHolds();
  Key('d');
  EXPECT_EQ(gVideoPokerRoom->GetScript()->GetChild(), nullptr) << "refused once";
  EXPECT_TRUE(tutor->IsExpanded());
  EXPECT_TRUE(tutor->IsOpenedByProgram());
  EXPECT_EQ(tutor->GetInfoBox()->GetStep(), 1);
  EXPECT_EQ(boxText(), adviceText());
  // All cards or none were held before the refusal, so a match here can only come from the tutor
  // putting the advised cards in their place.
  EXPECT_TRUE(state.HoldsMatchAdvice()) << "the tutor holds its advice";
  Picture("videopoker_tutor_checked");
}

// Unlike the test above, the option is set before the machine is entered, and the hand is played
// on after the refusal: one refusal, then the same key draws.
TEST_F(VideoPokerProgramTest, TutorRefusesAFirstDrawThatDiffersFromTheAdvice) {
  me().SetTutorialOptionOn(true, DemoShell::kVideoPoker);
  WalkUpTo(3, 0);
  VideoPokerState &state = *gVideoPokerState;
  gVideoPokerRoom->AddCredits(10);
  Key('m');
  RunDeal();
  ASSERT_EQ(state.phase, 1);
  gVideoPokerRoom->ShowAdvice(0);
  const bool adviceHoldsAll = gVideoPokerAI->CountAdvice() == 5;
  // Hold something else than the advice.
  if (adviceHoldsAll)
    Key('r');
  else
    Key('a');
  ASSERT_FALSE(state.HoldsMatchAdvice());
  Key('d');
  // A draw would have started an animation under the room's script. With no child there, and the
  // phase still 1 below, the hand is unchanged and waits for another draw.
  EXPECT_EQ(gVideoPokerRoom->GetScript()->GetChild(), nullptr) << "refused";
  EXPECT_EQ(state.phase, 1);
  ASSERT_NE(DemoRoom::GetTutorial(), nullptr);
  EXPECT_TRUE(DemoRoom::GetTutorial()->IsExpanded());
  Picture("videopoker_tutor");
  Key('d');
  RunDeal();
  EXPECT_EQ(state.phase, 0) << "the second draw goes through";
}

TEST_F(VideoPokerProgramTest, MenusHoldOnlyWhatTheMachineUses) {
  WalkUpTo(0, 0);
  using namespace samplermenu;
  // Each menu is opened by number without a click and closed before the next, so the checks do not
  // depend on the menu bar's layout or on another open menu.
  vokMenu *file = gCurrentShellRoom->OpenMenu(kGameFileMenu, 0, 0, 0, nullptr, false);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetItemCount(), 1);
  EXPECT_NE(file->GetItem(kExit), nullptr);
  file->Close();
  vokMenu *options = gCurrentShellRoom->OpenMenu(kGameOptionsMenu, 0, 0, 0, nullptr, false);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->GetItem(kGameSettings), nullptr);
  options->Close();
  vokMenu *help = gCurrentShellRoom->OpenMenu(kGameHelpMenu, 0, 0, 0, nullptr, false);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->GetItem(kGettingStarted), nullptr);
  // Counted from the end, so the items above may change in number. The advice command has to stand
  // just before the tutor's.
  EXPECT_EQ(help->GetItemAt(help->GetItemCount() - 2)->GetID(), DemoShell::kAdviceCommand);
  EXPECT_EQ(help->GetItemAt(help->GetItemCount() - 1)->GetID(), DemoShell::kTutorialCommand);
  help->Close();
  vokMenu *game = gCurrentShellRoom->OpenMenu(VideoPokerRoomInterface::kGameMenu, 0, 0, 0, nullptr, false);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->GetItemCount(), 11);
  game->Close();
}

// The Tutor item's check mark stands at the item's origin + (1, 5), the label's text 10 in:
// the mark's ink ends a column before the text and lies inside the item, clear of its
// frame's top and left edges.
TEST_F(VideoPokerProgramTest, TheTutorsCheckMarkStandsClearOfItsLabel) {
  me().SetTutorialOptionOn(true, DemoShell::kVideoPoker);
  WalkUpTo(0, 0);
  vokMenu *help = gCurrentShellRoom->OpenMenu(samplermenu::kGameHelpMenu, 0, 0, 0, nullptr, false);
  ASSERT_NE(help, nullptr);
  vokMenuItem *tutor = help->GetItem(DemoShell::kTutorialCommand);
  ASSERT_NE(tutor, nullptr);
  // The mark is set directly, so the test does not rely on the option having checked the item. The
  // frames that follow let it be laid out before its rectangle is read.
  tutor->Check();
  program_.RunFrames(2);
  ASSERT_NE(tutor->GetCheckMark(), nullptr);
  const RECT mark = tutor->GetCheckMark()->GetRect(), item = tutor->GetRect();
  const int textLeft = tutor->GetLabel()->GetLeft() + 10;
  EXPECT_GT(mark.right - mark.left, 0) << "the mark is drawn";
  // A RECT's right edge lies one past its last column. With the text starting at 30, the mark may
  // end at 29 at most: its last ink is then in column 28 and column 29 stays clear. The bottom
  // edge works the same way, so there it may equal the item's.
  EXPECT_LT(mark.right, textLeft) << "a column clear between the mark and the text";
  EXPECT_GT(mark.left, item.left + 1);
  EXPECT_GT(mark.top, item.top + 1);
  EXPECT_LE(mark.bottom, item.bottom);
  Picture("videopoker_tutor_check");
  help->Close();
}

// The first visit ends with a bet that was never dealt, which must come back in full. The second
// plays a whole hand, whose net goes into the record once.
TEST_F(VideoPokerProgramTest, LeavingCashesOutRecordsTheNetOnceAndKeepsTheBank) {
  WalkUpTo(3, 1); // five dollars a credit
  gVideoPokerRoom->AddCredits(10);
  Key('b');
  RunDeal(); // nothing dealt yet: one credit bet
  ASSERT_EQ(gVideoPokerState->creditsBet, 1);
  program_.shell()->NewRoom(kMainScreen);
  program_.RunUntilRoom(kMainScreen, 60);
  // Ten credits take 50 from the bank, leaving 4950. The nine on the meter bring back 45 and the
  // undealt bet 5, so the net recorded below is 0.
  EXPECT_EQ(me().GetCreditsWhole(), 5000) << "meter and bet came back";
  uint8_t *block = me().GetGameSettings(DemoShell::kVideoPoker);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(ReadVideoPokerRecord(block).whole, 0);
  EXPECT_EQ(me().GetRunningNet().whole, 0);

  WalkUpTo(3, 1);
  gVideoPokerRoom->AddCredits(2);
  // Two credits cost 10 when inserted, and the missing three are paid straight from the bank with
  // 15. The stake is therefore 25 in all, and the meter is empty until the payout.
  Key('m'); // bets the two credits on the meter and three from the bank
  RunDeal();
  ASSERT_EQ(gVideoPokerState->phase, 1);
  Key('a');
  Key('d');
  RunDeal();
  // Read before leaving, because leaving cashes the meter out to 0. A win of 5 credits would give
  // 5000 - 25 + 25, so a bank of 5000 and a record of 0.
  const int32_t won = gVideoPokerState->credits;
  program_.shell()->NewRoom(kMainScreen);
  program_.RunUntilRoom(kMainScreen, 60);
  EXPECT_EQ(me().GetCreditsWhole(), 5000 - 25 + 5 * won);
  EXPECT_EQ(ReadVideoPokerRecord(block).whole, -25 + 5 * won);
  // Asks for the main screen again when the machine has already been left. The net must not be
  // added a second time.
  program_.shell()->NewRoom(kMainScreen);
  program_.RunFrames(5);
  EXPECT_EQ(ReadVideoPokerRecord(block).whole, -25 + 5 * won) << "recorded once";
}
} // namespace

namespace {
TEST_F(VideoPokerProgramTest, HighlightsFollowTheBetAndWildTwosCarryTheirMarker) {
  WalkUpTo(8, 0); // deuces wild 16/13
  VideoPokerDisplay &display = *gVideoPokerDisplay;
  gVideoPokerRoom->AddCredits(10);
  Key('b');
  // The highlight's cel is the bet less one: one credit shows cel 0, two show cel 1.
  EXPECT_EQ(display.GetBetHighlight()->GetCel(), 0);
  Key('b');
  EXPECT_EQ(display.GetBetHighlight()->GetCel(), 1) << "one column on: at once";
  // The first d deals the two-credit bet and the second draws, so the next bet starts from nothing
  // again and the highlight has several columns to cross.
  Key('d');
  RunDeal();
  Key('d');
  RunDeal();
  ASSERT_EQ(gVideoPokerState->phase, 0);
  Key('m');
  EXPECT_NE(display.GetBetHighlight()->GetCycle(), nullptr) << "from the first column to the fifth it moves";
  // The deal has to end before the cards are replaced by hand, or the animation could still put
  // its own cards on the display.
  RunDeal();
  for (int i = 0; i < 5; ++i) {
    VideoPokerCardDisplay *card = display.GetCardDisplay(i);
    // Only the display's card is changed, not the hand in the state. The first place gets the two
    // of clubs, the other four a joker, so exactly one card may carry the marker. A missing marker
    // and a hidden one both count as none.
    card->card = MakeCard(i == 0 ? TWO : JOKER, CLUBS);
    card->Show();
    ASSERT_EQ(card->GetWildMarker() != nullptr && !card->GetWildMarker()->IsHidden(), i == 0) << i;
  }
  EXPECT_EQ(display.GetCardDisplay(0)->GetCel(), 14) << "clubs from their ace at cel 13";
  EXPECT_EQ(display.GetCardDisplay(1)->GetCel(), 52) << "the joker";
  Picture("videopoker_wild");
}
} // namespace

namespace {
// At twenty-five dollars a credit and with an empty meter, a bank of 20 cannot buy a single
// credit. The bank is lowered twice because a refresh and the insert slot each reset it on their
// own.
TEST_F(VideoPokerProgramTest, ABankBelowOneCreditLeavesOnlyTheSlotAndIsResetAtTheNextRefresh) {
  WalkUpTo(3, 2); // twenty-five dollars a credit
  VideoPokerDisplay &display = *gVideoPokerDisplay;
  me().SetCredits(20, 0);
  display.Refresh();
  EXPECT_EQ(me().GetCreditsWhole(), 5000) << "a fresh bank";
  me().SetCredits(20, 0);
  gVideoPokerRoom->ButtonPressed(ActionInsertCredits);
  EXPECT_EQ(me().GetCreditsWhole(), 5000) << "the slot resets an empty bank instead of asking";
  EXPECT_EQ(gVideoPokerRoom->GetCreditDialog(), nullptr);
  EXPECT_TRUE(display.GetButton(VideoPokerDisplay::kInsertCreditsButton)->IsEnabled());
  EXPECT_TRUE(display.GetButton(ActionBetOne)->IsEnabled());
}
} // namespace

namespace {
TEST_F(VideoPokerProgramTest, WinsSoundByTheirSizeAndShellSoundsPlayOnceAtTheDefaultVolume) {
  WalkUpTo(3, 0);
  VideoPokerDisplay &display = *gVideoPokerDisplay;
  VideoPokerState &state = *gVideoPokerState;
  // The cases lie on both sides of the limits. A payout of 100 has no second sound and 101 does,
  // while the top hand has it for any payout, even 5.
  const struct {
    int32_t payout;
    bool top, second;
  } cases[] = {{20, false, false}, {21, false, false}, {100, false, false}, {101, false, true}, {5, true, true}};
  for (const auto &c : cases) {
    display.GetSoundPlayer(0)->Stop(false);
    display.GetSoundPlayer(1)->Stop(false);
    // Player 1 keeps the number it was last given, so it is set to -1 before each case. A 101013
    // found afterwards was then set by this payout and not by an earlier one.
    display.GetSoundPlayer(1)->SetNumber(-1);
    state.topHandHit = c.top;
    display.ShowPayout(c.payout);
    EXPECT_EQ(display.GetSoundPlayer(0)->GetNumber(), 101012) << c.payout;
    EXPECT_EQ(display.GetSoundPlayer(1)->GetNumber() == 101013, c.second) << c.payout;
  }
  state.topHandHit = false;
  EXPECT_STREQ(display.GetWinText()->GetText(), "Win 5");
  // Logging is on only around the two actions, the insertion and the cash-out, so sounds from the
  // machine's opening or the payouts above are not counted.
  gFramework.logSoundNumbers = true;
  gVideoPokerRoom->AddCredits(3);
  Key('c');
  gFramework.logSoundNumbers = false;
  int played = 0;
  for (const std::string &line : program_.DebugLines())
    for (int sound : {101014, 101000})
      if (line.find("Shell PlaySound") != std::string::npos && line.find(": " + std::to_string(sound) + " ") != std::string::npos) {
        // A line counts only if the number stands between a colon with a space and another space,
        // so a longer number containing it does not match. Two matches in all mean that neither
        // sound was played twice.
        ++played;
        EXPECT_NE(line.find("vol:-1 loops:0"), std::string::npos) << line;
      }
  EXPECT_EQ(played, 2) << "the coins and the cash-out";
}
} // namespace

namespace {
// The widest contents are put in first: a six-digit meter, and 4000 per credit at five credits,
// which makes a win of 20000.
TEST_F(VideoPokerProgramTest, EveryTextOfTheMachineFitsItsBox) {
  WalkUpTo(7, 3); // deuces and joker at a hundred dollars
  VideoPokerDisplay &display = *gVideoPokerDisplay;
  gVideoPokerState->SetCredits(999999);
  display.Refresh();
  display.ShowPayout(4000 * 5);
  std::vector<vokText *> texts = {display.GetCreditMeter(), display.GetBetMeter(), display.GetWinText()};
  for (int i = 0; i < 5; ++i)
    texts.push_back(display.GetHeldText(i));
  for (int i = 0; i < 3; ++i)
    texts.push_back(display.GetLabel(i));
  for (vokText *text : texts) {
    // The unwrapped size is what the text would need without line breaks, so a text that fits only
    // by wrapping fails here too.
    EXPECT_LE(text->GetUnwrappedWidth(), text->GetTextWidth()) << text->GetText();
    EXPECT_LE(text->GetUnwrappedHeight(), text->GetTextHeight()) << text->GetText();
  }
  EXPECT_STREQ(display.GetLabel(2)->GetText(), "$100.00");
}
} // namespace
