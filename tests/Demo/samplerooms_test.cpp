// The sample room base in the headless sampler: the tutor's menu items and overlay, the
// credit dialog, the set-up wizard's pages and the casino about screen's slide show.
#include "sampler_sandbox.h"
#include "Demo/CasinoDemoAboutRoom.h"
#include "Demo/CasinoPlayer.h"
#include "Demo/CreditDialog.h"
#include "Demo/DemoRoom.h"
#include "tests/Demo/sample_standin.h"
#include "Demo/TutorialDialog.h"
#include "shell/EnvironmentDialog.h"
#include "shell/GettingStartedDialog.h"
#include "shell/roomdialogs.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "Demo/shell/util.h"
#include "win32/msgbox.h"
#include "shell/samplermenutables.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdialogbox.h"
#include "voklib/vokeditbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokslider.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "voklib/vokshell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
// Room number the fixture waits for before a test body runs, and the room tests go back to when
// they leave a sample.
const int kMainScreen = 1000;

// GoogleTest builds a new fixture object for each test, so player, file and rooms start afresh
// with the sandbox. Values held in statics, such as DemoRoom's last credit amount, are not part of
// it, and a test that changes one has to put it back itself.
class SampleRoomTest : public ::testing::Test {
protected:
  // The order matters: the player is signed in first, then gets a file name, then is written, so
  // user0.log already exists when the main screen opens. Tests that check for a later write
  // therefore delete the file first. A failed ASSERT here makes GoogleTest skip the test body.
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ann");
    ASSERT_TRUE(me().SetFileName("user0.log"));
    ASSERT_TRUE(me().Write());
    program_.RunUntilRoom(kMainScreen);
  }
  // Asks the shell for the room and runs the program until it has arrived. A failed ASSERT returns
  // from this helper and not from the test that called it, so tests still check the room or dialog
  // they need before using it.
  void Enter(int room) {
    program_.shell()->NewRoom(room);
    program_.RunUntilRoom(room, 60);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), room);
  }
  // Looked up on each call and not kept, so a test works on the shell's present main player.
  CasinoPlayer &me() { return *dynamic_cast<CasinoPlayer *>(program_.shell()->GetMainPlayer()); }
  // Opens the menu directly on the current room, without a click on a menu bar. Tests check the
  // result for null before they read its items.
  vokMenu *OpenHelpMenu() {
    return gCurrentShellRoom->OpenMenu(samplermenu::kGameHelpMenu, 0, 0, 0, nullptr, false);
  }
  SamplerSandbox program_;
};

// Hands one typed key straight to the box's own OnKey, past the dialog's focus and event routing,
// so what is tested is the box's own filter.
void Key(vokEditBox *box, uint8_t key) {
  vokEvent e;
  e.type = kEventKeyTyped;
  e.key = key;
  box->OnKey(&e);
}

// The tutor's two items stand in Video Poker's help menu only, the tutor item checked there
// while the tutor is on; the other samples' help menus have neither.
TEST_F(SampleRoomTest, TheTutorItemsStandOnlyInVideoPokersHelpMenu) {
  // Video Poker comes first, so an item left over from its menu would show up in one of the four
  // rooms that follow.
  for (int room : {DemoShell::kVideoPoker, DemoShell::kHearts, DemoShell::kAnagrams, DemoShell::kRavuroZuziv,
                   DemoShell::kBackgammon}) {
    Enter(room);
    vokMenu *menu = OpenHelpMenu();
    ASSERT_NE(menu, nullptr) << room;
    if (room == DemoShell::kVideoPoker) {
      ASSERT_NE(menu->GetItem(DemoShell::kTutorialCommand), nullptr);
      EXPECT_TRUE(menu->GetItem(DemoShell::kTutorialCommand)->IsChecked());
      ASSERT_NE(menu->GetItem(DemoShell::kAdviceCommand), nullptr);
      EXPECT_FALSE(menu->GetItem(DemoShell::kAdviceCommand)->IsEnabled()) << "no advice on offer";
    } else {
      EXPECT_EQ(menu->GetItem(DemoShell::kTutorialCommand), nullptr) << room;
      EXPECT_EQ(menu->GetItem(DemoShell::kAdviceCommand), nullptr) << room;
    }
    // The menu has to be gone before the next room is entered, because an open menu holds the
    // program's ticks; the two frames give it time to close.
    menu->Close();
    program_.RunFrames(2);
  }
  // The last room entered is Backgammon, so this also shows that the tutor object still exists
  // outside Video Poker and is merely hidden.
  ASSERT_NE(DemoRoom::GetTutorial(), nullptr);
  EXPECT_TRUE(DemoRoom::GetTutorial()->IsHidden()) << "the overlay shows in Video Poker only";
}

// The room's questions take the sampler's numbered texts: leaving a game in progress asks
// 500041 (the game's name in it) under 500042, clearing a seat asks 500144 under 12.
TEST_F(SampleRoomTest, TheRoomsQuestionsReadTheSamplersNumberedTexts) {
  Enter(DemoShell::kRavuroZuziv); // its first round, started from the panel, is a game in progress
  program_.RunFrames(40);
  // The dialog may or may not be up after 40 frames; if it is, Play takes it out of the way before
  // the key is sent.
  if (gGettingStartedDialog)
    gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  program_.RunFrames(2);
  // Key 13 is Enter. It goes directly to the room, with the main plane as its target, to start the
  // first round.
  vokEvent enter;
  enter.type = kEventKeyTyped;
  enter.key = 13;
  enter.plane = gShell->GetMainPlane();
  gCurrentShellRoom->HandleEvent(&enter);
  program_.RunFrames(10);
  Room *room = gCurrentShellRoom;
  // Without a game in progress the leave question would have no reason to appear, and the count of
  // two boxes below would not hold.
  ASSERT_FALSE(room->IsGameOver());
  // The answers are queued before the calls that ask. The first No goes to the leave question, the
  // second to the seat question.
  compat::ScriptMessageBoxAnswers({IDNO, IDNO});
  EXPECT_FALSE(room->ConfirmLeave());
  Player *seat = program_.shell()->GetSeatPlayer(1);
  ASSERT_NE(seat, nullptr);
  // ClearPendingSeat takes no argument: the seat it works on is the one this menu was opened for,
  // so the menu must come first.
  room->OpenSeatMenu(100, 100, seat);
  program_.RunFrames(1);
  room->ClearPendingSeat();
  const auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  char leave[512];
  // Text 500041 is a format string that takes the game's name. The expected text is built from the
  // same numbered string, so the test pins which text is used and not its wording.
  std::snprintf(leave, sizeof leave, GetStringById(500041), program_.shell()->GetCurrentRoomInterface()->GetName());
  EXPECT_EQ(boxes[0].text, leave);
  EXPECT_EQ(boxes[0].caption, GetStringById(500042));
  EXPECT_EQ(boxes[1].text, GetStringById(500144));
  EXPECT_EQ(boxes[1].caption, GetStringById(12));
  EXPECT_EQ(program_.shell()->GetSeatPlayer(1), seat) << "No keeps the seat";
}

TEST_F(SampleRoomTest, TheTutorCommandTogglesTheGamesFlagAndWritesThePlayerFile) {
  Enter(DemoShell::kVideoPoker);
  const auto file = program_.ProgramFolder() / "user0.log";
  // With -1 the question is about the game now being played, here Video Poker; a room number asks
  // about that one game, as the Hearts check below does.
  ASSERT_TRUE(me().IsTutorialOn(-1));
  // SetUp has already written this file. Deleting it before each of the two commands makes its
  // existence afterwards proof of a fresh write.
  std::filesystem::remove(file);
  gCurrentShellRoom->HandleMenuCommand(DemoShell::kTutorialCommand, samplermenu::kGameHelpMenu);
  EXPECT_FALSE(me().IsTutorialOn(-1));
  EXPECT_TRUE(me().IsTutorialOn(DemoShell::kHearts)) << "the other games keep theirs";
  EXPECT_TRUE(std::filesystem::exists(file)) << "written";
  EXPECT_TRUE(DemoRoom::GetTutorial()->IsHidden());
  std::filesystem::remove(file);
  gCurrentShellRoom->HandleMenuCommand(DemoShell::kTutorialCommand, samplermenu::kGameHelpMenu);
  EXPECT_TRUE(me().IsTutorialOn(-1));
  EXPECT_TRUE(std::filesystem::exists(file)) << "written again";
  EXPECT_TRUE(DemoRoom::GetTutorial()->IsShown());
}

TEST_F(SampleRoomTest, TheTutorListsItsStepsAndItsCloseButtonTurnsItOff) {
  Enter(DemoShell::kVideoPoker);
  TutorialDialog *tutor = DemoRoom::GetTutorial();
  ASSERT_NE(tutor, nullptr);
  std::vector<TutorialStep> steps(3);
  steps[0].titleText = 3305001;
  steps[1].titleText = 3103000; // "Hearts"
  steps[1].infoText = 3208001;
  steps[1].boxWidth = 200;
  steps[1].firstPicture = 3100011;
  // A title number of 0 means the step has no title, so its row stays hidden below even though the
  // list is open.
  steps[2].titleText = 0;
  // The list starts open here, given by the true. The pointer test further down passes false and
  // must see no titles until the pointer arrives.
  tutor->SetSteps({1, true, 0}, steps);
  tutor->OpenAtFirstStep();
  EXPECT_TRUE(tutor->GetTitle(0)->IsShown());
  EXPECT_TRUE(tutor->GetTitle(1)->IsShown());
  EXPECT_TRUE(tutor->GetTitle(2)->IsHidden());
  EXPECT_EQ(tutor->GetProgressCel(), 1);
  EXPECT_STREQ(tutor->GetTitle(1)->GetText(), "Hearts");
  // The box of step 1 grew to its text and picture.
  TutorialInfoBox *box = tutor->GetInfoBox();
  ASSERT_TRUE(box->IsShown());
  EXPECT_EQ(box->GetStep(), 1);
  EXPECT_EQ(box->GetWidth(), 200);
  // The exact height depends on how the text wraps, so it is checked by bounds: more than 50 for
  // margins and picture, less than 480.
  EXPECT_GT(box->GetHeight(), 30 + 20) << "text, picture and margins";
  EXPECT_LT(box->GetHeight(), 480);
  // A title given as a string takes the place of the numbered text 3305001 set for this step
  // above.
  tutor->SetStepTexts(0, "Own title", nullptr);
  tutor->Refresh();
  EXPECT_STREQ(tutor->GetTitle(0)->GetText(), "Own title");

  const auto file = program_.ProgramFolder() / "user0.log";
  std::filesystem::remove(file);
  // The close button must have the same effects as the menu command: the flag goes off for this
  // game alone, the player file is written, the overlay hides and the menu item loses its check.
  tutor->ButtonPressed(TutorialDialog::kCloseButton);
  EXPECT_FALSE(me().IsTutorialOn(DemoShell::kVideoPoker));
  EXPECT_TRUE(me().IsTutorialOn(DemoShell::kAnagrams));
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(tutor->IsHidden());
  vokMenu *menu = OpenHelpMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->GetItem(DemoShell::kTutorialCommand)->IsChecked());
}

TEST_F(SampleRoomTest, TheCreditBoxTakesDigitsOnlyAndRemembersTheLastAmount) {
  Enter(DemoShell::kHearts);
  DemoRoom *room = DemoShell::GetCurrentSampleRoom();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(DemoRoom::GetLastCreditAmount(), 100);
  room->OpenCreditDialog();
  CreditDialog *dialog = room->GetCreditDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->GetEditBoxText(CreditDialog::kAmountBox), "100");
  vokEditBox *box = dialog->GetEditBox(CreditDialog::kAmountBox);
  // The box opens with "100" in it, which would count towards the limit of six digits, so it is
  // emptied before any key is typed.
  dialog->SetEditBoxText(CreditDialog::kAmountBox, "");
  for (uint8_t key : {'a', '-', '.', ' ', 'Z'})
    Key(box, key);
  EXPECT_STREQ(dialog->GetEditBoxText(CreditDialog::kAmountBox), "") << "letters, signs and blanks are refused";
  // Eight keys spell 25000000. The box takes the first six, giving 250000, and drops the last two
  // zeros.
  for (uint8_t key : {'2', '5', '0', '0', '0', '0', '0', '0'})
    Key(box, key);
  EXPECT_STREQ(dialog->GetEditBoxText(CreditDialog::kAmountBox), "250000") << "at most six digits";
  for (int i = 0; i < 3; ++i)
    Key(box, kKeyBackspace);
  EXPECT_STREQ(dialog->GetEditBoxText(CreditDialog::kAmountBox), "250");
  // OK takes the amount and closes the dialog at once: the room's pointer is null straight
  // afterwards, so the old dialog pointer must not be used again and is fetched anew below.
  dialog->ButtonPressed(CreditDialog::kOk);
  EXPECT_EQ(room->GetCreditDialog(), nullptr);
  EXPECT_EQ(DemoRoom::GetLastCreditAmount(), 250);
  program_.RunFrames(2);

  room->OpenCreditDialog();
  dialog = room->GetCreditDialog();
  EXPECT_STREQ(dialog->GetEditBoxText(CreditDialog::kAmountBox), "250");
  // Any amount other than 250 would do; it has to differ so that a Cancel which stored it would be
  // noticed.
  dialog->SetEditBoxText(CreditDialog::kAmountBox, "7");
  dialog->ButtonPressed(CreditDialog::kCancel);
  EXPECT_EQ(DemoRoom::GetLastCreditAmount(), 250) << "Cancel keeps the last amount";
  room->OpenCreditDialog();
  // A typed 0 counts as no amount, so OK leaves the remembered 250 alone.
  room->GetCreditDialog()->SetEditBoxText(CreditDialog::kAmountBox, "0");
  room->GetCreditDialog()->ButtonPressed(CreditDialog::kOk);
  EXPECT_EQ(DemoRoom::GetLastCreditAmount(), 250) << "nothing typed is no amount";
  // The amount is static and outlives this test's sandbox. The check for 100 at the top would fail
  // in a later run within the same process if 250 stayed behind.
  DemoRoom::SetLastCreditAmount(100);
}

TEST_F(SampleRoomTest, TheWizardShowsTheSettingsAndKeepsThemWhenUntouched) {
  Player &player = me();
  // Speech is off while the other two switches are on, and the attitude is 7, so a page that
  // ignored the player's settings and showed one fixed state for the switches would be caught.
  player.GetSettings()->speechOn = 0;
  player.GetSettings()->musicOn = 1;
  player.GetSettings()->animationsOn = 1;
  player.GetSettings()->attitude = 7;
  // The wizard's check boxes are numbered from this base: 10 is speech, 11 and 12 are the other
  // two switches. The slider, texts and views have numbers of their own.
  const int base = 10;
  auto *wizard = new vokDialogBox(false);
  program_.shell()->BuildWizardPages(wizard, base, &player);
  EXPECT_FALSE(wizard->GetCheckBox(base)->IsChecked());
  EXPECT_TRUE(wizard->GetCheckBox(base + 1)->IsChecked());
  EXPECT_TRUE(wizard->GetCheckBox(base + 2)->IsChecked());
  EXPECT_EQ(wizard->GetSlider(0)->GetValue(), 7);
  // The pages share one dialog, so showing a page also means hiding the controls of the others:
  // page 0 has the switches, the slider and text 9, while page 2 hides those and shows text 14 and
  // view 2.
  program_.shell()->ShowWizardPage(wizard, 0, base);
  EXPECT_TRUE(wizard->GetCheckBox(base)->IsShown());
  EXPECT_TRUE(wizard->GetSlider(0)->IsShown());
  EXPECT_TRUE(wizard->GetText(9)->IsShown());
  EXPECT_TRUE(wizard->GetText(10)->IsHidden());
  program_.shell()->ShowWizardPage(wizard, 2, base);
  for (int id : {base, base + 1, base + 2})
    EXPECT_TRUE(wizard->GetCheckBox(id)->IsHidden());
  EXPECT_TRUE(wizard->GetSlider(0)->IsHidden());
  EXPECT_TRUE(wizard->GetText(14)->IsShown());
  EXPECT_TRUE(wizard->GetView(2)->IsShown());
  EXPECT_EQ(wizard->GetView(2)->GetView(), 3300252);
  // Applying reads the controls back into the settings. It happens with page 2 showing, so the
  // hidden controls of page 0 must still hold their values.
  program_.shell()->ApplyWizardPages(wizard, base, &player);
  EXPECT_EQ(player.GetSettings()->speechOn, 0);
  EXPECT_EQ(player.GetSettings()->musicOn, 1);
  EXPECT_EQ(player.GetSettings()->animationsOn, 1);
  EXPECT_EQ(player.GetSettings()->attitude, 7);
  wizard->Dispose();
}

// Every switch of the wizard's pages is in the Environment dialog, where the pages send a
// person to change them; the last page keeps its own words, music type and all.
TEST_F(SampleRoomTest, TheWizardSendsAPersonToTheEnvironmentDialogInItsOwnWords) {
  program_.shell()->HandleProductMenuCommand(samplermenu::kEnvironment, samplermenu::kOptionsMenu);
  ASSERT_NE(gEnvironmentDialog, nullptr);
  for (int id : {EnvironmentDialog::kSpeech, EnvironmentDialog::kAnimations, EnvironmentDialog::kMusic})
    EXPECT_NE(gEnvironmentDialog->GetCheckBox(id), nullptr) << id;
  EXPECT_NE(gEnvironmentDialog->GetSlider(EnvironmentDialog::kAttitude), nullptr);
  EXPECT_EQ(gEnvironmentDialog->GetListBox(EnvironmentDialog::kMusicList), nullptr);
  gCurrentShellRoom->CloseEnvironmentDialog();
  auto *wizard = new vokDialogBox(false);
  program_.shell()->BuildWizardPages(wizard, 10, &me());
  // BuildWizardPages makes the texts of every page at once, numbered from 1 to 16, so they can be
  // read before any page is shown.
  for (int id = 1; id <= 16; ++id)
    ASSERT_NE(wizard->GetText(id), nullptr) << id;
  EXPECT_NE(std::string(wizard->GetText(13)->GetText()).find("Environment dialog"), std::string::npos);
  // The comparison is exact, down to the two spaces after the first sentence.
  EXPECT_STREQ(wizard->GetText(15)->GetText(),
               "If you change your mind about any of these settings, click Environment on the Options menu.  There, "
               "you can change other options like game speed and the type of background music you want.");
  wizard->Dispose();
}

TEST_F(SampleRoomTest, TheAboutScreenCrossFadesItsSlidesAndAClickEndsAFade) {
  Enter(DemoShell::kCasinoAbout);
  auto *script = dynamic_cast<CasinoDemoAboutRoomScript *>(gCurrentShellRoom->GetScript());
  ASSERT_NE(script, nullptr);
  program_.SavePicture("sampler-about");
  ASSERT_NE(script->GetFront(), nullptr);
  EXPECT_EQ(script->GetFront()->GetView(), 3218250);
  EXPECT_TRUE(script->GetBack()->IsHidden());
  // The slide has already been up for a few ticks when counting starts here, which is why the wait
  // is expected to measure about 298 and not 300.
  const int shown = program_.shell()->GetTicks();
  // State 2 is a fade in progress. The limit of 400 frames ends the loop if the fade never begins,
  // and the ASSERT below then reports it.
  for (int frame = 0; frame < 400 && script->GetState() != 2; ++frame)
    program_.RunFrames(1);
  ASSERT_EQ(script->GetState(), 2);
  EXPECT_NEAR(program_.shell()->GetTicks() - shown, 298, 6) << "the fade begins after 300 ticks";
  // During a fade the back view already holds the next picture, and the front view loses alpha
  // over it.
  EXPECT_EQ(script->GetBack()->GetView(), 3218251);
  const int fading = program_.shell()->GetTicks();
  // Alpha starts at 255 and falls by 8 a step: 247, 239 and so on, reaching 7 after 31 steps. The
  // 32nd would pass below zero and ends the fade instead, so 7 is the last value seen. The count
  // is allowed to be as low as 29 because a step may already have passed before the loop starts.
  int steps = 0, alpha = script->GetFront()->GetAlpha();
  for (int frame = 0; frame < 200 && script->GetState() == 2; ++frame) {
    program_.RunFrames(1);
    if (script->GetState() == 2 && script->GetFront()->GetAlpha() != alpha) {
      EXPECT_EQ(alpha - script->GetFront()->GetAlpha(), 8);
      alpha = script->GetFront()->GetAlpha();
      ++steps;
    }
  }
  EXPECT_EQ(script->GetState(), 3);
  EXPECT_EQ(alpha, 7) << "the 32nd step of 8 ends the fade";
  EXPECT_GE(steps, 29);
  EXPECT_NEAR(program_.shell()->GetTicks() - fading, 63, 3) << "32 steps of 2 ticks";
  // When the fade is over the front view takes the new picture at full alpha and the back view
  // hides, so the next fade starts from the same arrangement.
  EXPECT_EQ(script->GetFront()->GetView(), 3218251);
  EXPECT_EQ(script->GetFront()->GetAlpha(), 255);
  EXPECT_TRUE(script->GetBack()->IsHidden());

  // A click between fades shows the next picture at once; one during a fade ends it.
  vokEvent click;
  click.type = kEventMousePressed;
  click.modifiers = kModLeftButton;
  click.x = 320;
  click.y = 240;
  gCurrentShellRoom->HandleEvent(&click);
  EXPECT_EQ(script->GetFront()->GetView(), 3218252);
  // 310 frames outlast the 300-tick wait by a little, so the next fade has begun but is not yet
  // over.
  program_.RunFrames(310);
  ASSERT_EQ(script->GetState(), 2);
  EXPECT_EQ(script->GetBack()->GetView(), 3218253);
  vokEvent second = click;
  // The copied event may carry the claimed mark from its first handling; it is cleared so the room
  // treats this as a new click.
  second.claimed = false;
  gCurrentShellRoom->HandleEvent(&second);
  EXPECT_EQ(script->GetFront()->GetView(), 3218253);
  EXPECT_EQ(script->GetFront()->GetAlpha(), 255);
  EXPECT_TRUE(script->GetBack()->IsHidden());
  // There are four pictures, 3218250 to 3218253, and the one after the last is the first.
  EXPECT_EQ(script->NextPicture(), 3218250) << "the fifth picture is the first again";
  gCurrentShellRoom->ButtonPressed(CasinoDemoAboutRoom::kBackButton);
  program_.RunUntilRoom(kMainScreen, 60);
  EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), kMainScreen);
}
} // namespace

namespace {
// A sample room that records the seats whose credits it is asked to settle.
std::vector<int> settledSeats;
class RecordingRoom : public SampleStandInRoom {
public:
  RecordingRoom() : SampleStandInRoom("Recording") {}
  // Notes the seat number and settles nothing, so the list shows both which seats were asked for
  // and in what order.
  void SaveSeatCredits(int32_t seat) override { settledSeats.push_back(seat); }
};
class RecordingInterface : public SampleStandInInterface {
public:
  RecordingInterface() : SampleStandInInterface({DemoShell::kHearts, "3103001", 3103000, "Hearts", 4, 4, 4}) {}
  Room *CreateRoom() override { return new RecordingRoom; }
};

TEST_F(SampleRoomTest, LeavingASampleSettlesEachPersonsSeatInOrderAndAScreenNone) {
  RecordingInterface recording;
  // The hook puts the recording sample in the place of Hearts and answers null for other numbers.
  // It refers to a local object, so the room must be left and the hook cleared before this test
  // returns.
  program_.shell()->descriptorFor = [&](int index) -> RoomInterface * {
    return index == DemoShell::kHearts ? &recording : nullptr;
  };
  Enter(DemoShell::kHearts);
  // Proves that the hook was used; otherwise the list would stay empty for the wrong reason.
  ASSERT_NE(dynamic_cast<RecordingRoom *>(DemoShell::GetCurrentSampleRoom()), nullptr);
  Shell &shell = *program_.shell();
  ASSERT_GE(shell.GetNumSeats(), 4);
  // The seats now hold one of each kind: the signed-in person in 0, a computer player in 1, a
  // second person in 2 and nobody in 3. Only 0 and 2 are to be settled.
  shell.GetSeatPlayer(1)->Reset(1, kComputerPlayer);
  shell.GetSeatPlayer(2)->Reset(2, kPerson);
  shell.GetSeatPlayer(3)->Reset(3, kEmptySeat);
  // Emptied after the seats are set up, so that what is recorded comes from leaving the room.
  settledSeats.clear();
  shell.NewRoom(kMainScreen);
  program_.RunUntilRoom(kMainScreen);
  EXPECT_EQ(settledSeats, (std::vector<int>{0, 2}));
  settledSeats.clear();
  shell.NewRoom(1002);
  program_.RunUntilRoom(1002);
  EXPECT_TRUE(settledSeats.empty()) << "a shell screen settles nothing";
  program_.shell()->descriptorFor = nullptr;
}
} // namespace

namespace {
TEST_F(SampleRoomTest, TheSeatMarkerStandsBesideTheCharacterByItsSide) {
  Enter(DemoShell::kHearts);
  DemoRoom *room = DemoShell::GetCurrentSampleRoom();
  ASSERT_NE(room, nullptr);
  Shell &shell = *program_.shell();
  shell.GetSeatPlayer(1)->Reset(1, kComputerPlayer);
  shell.GetSeatPlayer(1)->SetCharacter(3, nullptr, true, false);
  Character *character = shell.GetCharacter(1);
  ASSERT_NE(character, nullptr);
  // One place on each half of the table. The marker stands 2 to the right of the character's left
  // edge on the left half and 81 on the right half, and 68 down on both: for a character at 500,
  // 80 that gives 581, 148.
  for (int x : {40, 500}) {
    character->SetPosition(x, 80);
    room->ShowSeatMarker(1);
    EXPECT_TRUE(room->GetSeatMarker()->IsShown());
    EXPECT_EQ(room->GetSeatMarker()->GetX(), character->GetX() + (character->IsOnLeftSide() ? 2 : 81)) << x;
    EXPECT_EQ(room->GetSeatMarker()->GetY(), character->GetY() + 68);
  }
  EXPECT_FALSE(character->IsOnLeftSide()) << "the second place is on the right half";
  room->HideSeatMarker();
  EXPECT_TRUE(room->GetSeatMarker()->IsHidden());
}

TEST_F(SampleRoomTest, ResettingTheBankTellsThePersonAndClearsTheStatistics) {
  Enter(DemoShell::kHearts);
  // Changes both parts of the bank first, so that the reset to 5000 and 0 has something to undo.
  me().AddCredits(-4000, -50);
  uint8_t *block = me().GetGameSettings(DemoShell::kBackgammon);
  ASSERT_NE(block, nullptr);
  compat::ScriptMessageBoxAnswers({IDOK});
  DemoShell::GetCurrentSampleRoom()->ResetCreditBank(&me());
  EXPECT_TRUE(me().GetCredits().IsEqual({5000, 0}));
  std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Your credits are reset to 5,000.");
  // A second player object read from the file cannot see the first one's memory, so a bank of 5000
  // here must have come from the disk.
  Player reread;
  ASSERT_TRUE(reread.Read("user0.log"));
  EXPECT_EQ(ReadCasinoBank(reread.GetProductSettings()).whole, 5000) << "the player file was written";
}
} // namespace

namespace {
// Sends a mouse move in the tutor's own coordinates and then runs one tick of the tutor by hand.
// Whole program frames are avoided because the real pointer is elsewhere and the tutor would close
// again.
void MoveOver(TutorialDialog *tutor, int x, int y) {
  vokEvent e;
  e.type = kEventMouseMoved;
  e.x = x;
  e.y = y;
  tutor->HandleEvent(&e);
  tutor->Doit();
}

TEST_F(SampleRoomTest, TheTutorsListOpensUnderThePointerAndATitleShowsItsStep) {
  Enter(DemoShell::kVideoPoker);
  TutorialDialog *tutor = DemoRoom::GetTutorial();
  ASSERT_NE(tutor, nullptr);
  ASSERT_TRUE(tutor->IsShown());
  std::vector<TutorialStep> steps(2);
  steps[0].titleText = 3305001;
  steps[1].titleText = 3103000; // "Hearts"
  steps[1].infoText = 3208001;
  steps[1].boxWidth = 180;
  tutor->SetSteps({1, false, 0}, steps);
  tutor->Refresh();
  EXPECT_TRUE(tutor->GetTitle(1)->IsHidden()) << "closed: no titles";
  MoveOver(tutor, 50, 50);
  EXPECT_TRUE(tutor->IsExpanded());
  EXPECT_TRUE(tutor->GetTitle(1)->IsShown());
  TutorialTitle *title = tutor->GetTitle(1);
  MoveOver(tutor, title->GetLeft() + 5, title->GetTop() + 5);
  EXPECT_EQ(tutor->GetInfoBox()->GetStep(), 1);
  EXPECT_TRUE(tutor->GetInfoBox()->IsShown());
  EXPECT_TRUE(title->IsHighlighted());
  // The title's position is relative to the tutor and the box's is not, so the tutor's left edge
  // is added; the box then begins exactly where the title ends.
  EXPECT_EQ(tutor->GetInfoBox()->GetLeft(), tutor->GetLeft() + title->GetLeft() + title->GetWidth());
  // A point to the right of the tutor's edge counts as the pointer having left, which must undo
  // everything at once: box, list and highlight.
  MoveOver(tutor, tutor->GetWidth() + 200, 300);
  EXPECT_EQ(tutor->GetInfoBox()->GetStep(), -1) << "the pointer left: the box goes";
  EXPECT_FALSE(tutor->IsExpanded()) << "and the list closes";
  EXPECT_FALSE(title->IsHighlighted());
}
} // namespace

namespace {
// The window drawn afresh, every plane over the whole of it.
std::vector<uint32_t> Pixels(int left, int top, int right, int bottom) {
  VWindow *window = gApplication->GetWindow();
  window->AddDirtyRect({0, 0, window->GetClientWidth(), window->GetClientHeight()});
  window->RedrawAll();
  const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
  std::vector<uint32_t> pixels;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      pixels.push_back(frame.GetPixel(x, y) & 0xFFFFFFu);
  return pixels;
}

// A box that shrinks from one step to the next leaves the table under the part it gave
// up as it was before the box came, not painted over with the box's old backing.
TEST_F(SampleRoomTest, AnInfoBoxThatShrinksLeavesTheTableUnderItsOldPlaceAsItWas) {
  Enter(DemoShell::kVideoPoker);
  TutorialDialog *tutor = DemoRoom::GetTutorial();
  ASSERT_NE(tutor, nullptr);
  std::vector<TutorialStep> steps(2);
  steps[0].titleText = 3305001;
  steps[0].infoText = 3208001;
  steps[0].boxWidth = 600; // wider and higher than any box the tutor showed before
  steps[0].boxHeight = 400;
  steps[1].titleText = 3103000;
  steps[1].infoText = 3103000; // "Hearts": one short line
  steps[1].boxWidth = 120;
  tutor->SetSteps({1, false, 0}, steps);
  TutorialInfoBox *box = tutor->GetInfoBox();
  // Any box still up from entering the room is hidden before the move, so that the first picture
  // drawn is the table without a box.
  box->HideStep();
  box->MoveTo(20, 40);
  program_.RunFrames(2);
  // Draws the bare table to the screen before the big box covers it.
  Pixels(0, 0, 1, 1);
  // No frames run while a box shows: the tutor would close it, the pointer being away.
  box->ShowStep(0);
  Pixels(0, 0, 1, 1); // the big box drawn on the screen
  // The big box's place has to be noted now, since showing step 1 changes the size.
  const int left = box->GetLeft(), top = box->GetTop(), right = box->GetLeft() + box->GetWidth(),
            bottom = box->GetTop() + box->GetHeight();
  box->ShowStep(1);
  // If the box did not get shorter there would be no strip below it to compare, and the test would
  // pass without checking anything.
  ASSERT_LT(box->GetHeight(), bottom - top);
  // Below the small box, inside the big one's place.
  const int below = box->GetTop() + box->GetHeight();
  const std::vector<uint32_t> after = Pixels(left, below, right, bottom);
  box->HideStep();
  // The same strip drawn with no box at all is the reference: what the shrunk box left behind must
  // match it.
  const std::vector<uint32_t> bare = Pixels(left, below, right, bottom);
  // The tutor's own list (its lit title) is left out of the comparison.
  const int listRight = tutor->GetLeft() + tutor->GetWidth(), listBottom = tutor->GetTop() + tutor->GetHeight();
  size_t differing = 0;
  for (size_t i = 0; i < bare.size(); ++i) {
    // Turns the index back into a window position. In a strip 600 wide, index 605 is one row down
    // and 5 pixels to the right.
    const int x = left + static_cast<int>(i) % (right - left), y = below + static_cast<int>(i) / (right - left);
    differing += after[i] != bare[i] && !(x < listRight && y < listBottom);
  }
  EXPECT_EQ(differing, 0u) << "of " << bare.size() << " pixels below the shrunk box";
}
} // namespace

namespace {
class SavingRoom : public SampleStandInRoom {
public:
  SavingRoom() : SampleStandInRoom("Saving") {}
  bool CanSave() override { return canSave; }
  // Public so the test can flip the room's answer while the room is running.
  bool canSave = true;
};
class SavingInterface : public SampleStandInInterface {
public:
  SavingInterface() : SampleStandInInterface({DemoShell::kAnagrams, "3305001", 3305000, "Anagrams", 1, 1, 4}) {}
  Room *CreateRoom() override { return new SavingRoom; }
};

TEST_F(SampleRoomTest, SaveIsOfferedOnlyWhileTheRoomAllowsItAndNoReplayRuns) {
  SavingInterface saving;
  // As with the recording sample, the hook refers to a local object, which must outlive the room
  // made from it.
  program_.shell()->descriptorFor = [&](int index) -> RoomInterface * {
    return index == DemoShell::kAnagrams ? &saving : nullptr;
  };
  Enter(DemoShell::kAnagrams);
  auto *room = dynamic_cast<SavingRoom *>(DemoShell::GetCurrentSampleRoom());
  ASSERT_NE(room, nullptr);
  vokMenu *menu = room->OpenMenu(samplermenu::kGameFileMenu, 0, 0, 0, nullptr, false);
  ASSERT_NE(menu, nullptr);
  auto saveOffered = [&] { // the room's tick (an open menu holds the program's ticks)
    // The item's enabled state is brought up to date in the room's tick, so each change below is
    // followed by one before the state is read.
    room->Doit();
    return room->IsMenuItemEnabled(samplermenu::kSave);
  };
  EXPECT_TRUE(saveOffered());
  room->SetReplaying(true);
  EXPECT_FALSE(saveOffered()) << "not while a replay runs";
  room->SetReplaying(false);
  room->canSave = false;
  EXPECT_FALSE(saveOffered()) << "not where the room does not allow it";
  room->canSave = true;
  // Both conditions are back as they were, which shows that neither refusal sticks.
  EXPECT_TRUE(saveOffered());
  menu->Close();
  program_.RunFrames(2);
  // The room is left while its descriptor is still alive, and the hook is cleared only after that.
  program_.shell()->NewRoom(kMainScreen);
  program_.RunUntilRoom(kMainScreen);
  program_.shell()->descriptorFor = nullptr;
}
} // namespace
