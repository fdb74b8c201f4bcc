// The Anagrams room's pieces in the running sampler: counters, buttons, the skulls' tables
// and rules, the figures' steps, sprites and intro, the script's pause, and the options
// page with its help and restart check.
#include "tests/Demo/anagrams/anagrams_room_entry.h"
#include "tests/Demo/sampler_sandbox.h"
#include "tests/Board/boardshell/page_checks.h"
#include "Demo/anagrams/AnagramsAnimation.h"
#include "common/Random.h"
#include "Demo/anagrams/AnagramsBar.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsCounters.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsLines.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/anagrams/AnagramsRoomScript.h"
#include "Demo/anagrams/AnagramsSettingsHelpText.h"
#include "Demo/anagrams/rules/AnagramsSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/voktext.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "voklib/vokradiobutton.h"
#include "win32/msgbox.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Puts each test into the room with the skulls on. gtest builds a new fixture per test, so the
// program, its settings and the puzzle do not carry over from one to the next; room and display
// belong to the sandbox and live as long as its program runs.
class AnagramsRoomTest : public testing::Test {
protected:
  void SetUp() override { Enter(true); }

  void Enter(bool skulls) {
    // Nothing but the skulls option is changed, so the tests run on the default difficulty and
    // with automatic solving on.
    ASSERT_EQ(EnterAnagramsRoom(program, [&](AnagramsSettings &s) { s.talkingSkulls = skulls; }), "");
    room = AnagramsRoom::Current();
    ASSERT_NE(room, nullptr);
    display = room->GetDisplay();
    ASSERT_NE(display, nullptr);
  }

  // Presses Start without asking whether a game is on, so it is meant for a room where none is. On
  // return the intro is over and the count-down running; a stuck intro ends in a failure after 400
  // frames.
  void StartPuzzle() {
    display->GetStartButton()->DoClick();
    for (int frame = 0; frame < 400 && display->GetFigures()->IsIntroRunning(); ++frame)
      program.RunFrames(1);
    ASSERT_TRUE(display->GetTimer()->IsRunning());
  }

  SamplerSandbox program;
  AnagramsRoom *room = nullptr;
  AnagramsDisplay *display = nullptr;
};
} // namespace

TEST_F(AnagramsRoomTest, CountersShowAHundredWithThreeDigits) {
  // The counters here are the test's own and not the display's, so any value can be set without a
  // puzzle.
  AnagramsScore score;
  score.SetPosition(146, 22);
  struct Case {
    int value, hundreds, tens, ones;
  } const cases[] = {{0, -1, 0, 0}, {7, -1, 0, 7}, {99, -1, 9, 9}, {100, 1, 0, 0}};
  // A hundreds digit of -1 means that none is shown. The tens stay, so 7 appears as 07, and 100 is
  // the first value to use the third digit.
  for (const Case &c : cases) {
    score.Set(c.value);
    score.Show();
    EXPECT_EQ(score.ShownDigit(0), c.hundreds) << c.value;
    EXPECT_EQ(score.ShownDigit(1), c.tens) << c.value;
    EXPECT_EQ(score.ShownDigit(2), c.ones) << c.value;
  }
  AnagramsTimer timer;
  timer.SetPosition(180, 37);
  timer.Reset(true);
  // 5400 ticks are the 90 seconds of a full count-down at 60 ticks a second.
  EXPECT_EQ(timer.GetTicks(), 5400);
  timer.SetTicks(-6000);
  EXPECT_EQ(timer.GetTicks(), 0) << "subtracting stops at 0";
  // One tick over a full second already shows the next: (61 + 59) / 60 is 2.
  timer.SetTicks(61);
  timer.Show();
  EXPECT_EQ(timer.ShownSeconds(), 2);
}

TEST_F(AnagramsRoomTest, AButtonReleasedOutsideItselfIsNotClicked) {
  StartPuzzle();
  AnagramsPauseBtn *pause = display->GetPauseButton();
  ASSERT_TRUE(pause->IsEnabled());
  vokEvent press, release;
  press.type = kEventMousePressed;
  press.modifiers = kModLeftButton;
  // A point 20 to the right of and 10 below the button's corner, well inside it.
  press.x = 238 + 20, press.y = 95 + 10;
  press.plane = GetProductShell()->GetMainPlane();
  // The release is copied from the press, so it shares plane and modifiers; then its type and
  // place are changed.
  release = press;
  release.type = kEventMouseReleased;
  release.x = 600, release.y = 300;
  // The events go to the plane and not to the button, so that finding the button under the pointer
  // is tested as well.
  press.plane->HandleEvent(&press);
  EXPECT_EQ(pause->GetCel(), 1) << "pressed";
  press.plane->HandleEvent(&release);
  EXPECT_FALSE(display->IsPaused());
  // Back at cel 0 without a pause: letting go elsewhere must undo the pressed look, or the button
  // would stay down.
  EXPECT_EQ(pause->GetCel(), 0);
  program.RunFrames(2);
  release.x = press.x, release.y = press.y;
  // The same two events are sent again, and a claimed flag left from the first round could make
  // them pass for already handled.
  press.claimed = release.claimed = false;
  press.plane->HandleEvent(&press);
  program.RunFrames(1);
  press.plane->HandleEvent(&release);
  program.RunFrames(1);
  EXPECT_TRUE(display->IsPaused()) << "pressed and released over it";
}

TEST_F(AnagramsRoomTest, PausingFreezesAFoundWordsTurningTiles) {
  StartPuzzle();
  const AnagramsPlay &play = display->GetPlay();
  // Word 0 of the list is typed because its slot on the bar, slot 0, is the one watched.
  const char *word = play.list.text[0];
  for (const char *c = word; *c; ++c) {
    vokEvent e;
    e.type = kEventKeyTyped;
    e.key = static_cast<uint8_t>(*c);
    display->GetBar()->HandleEvent(&e);
  }
  vokEvent enter;
  enter.type = kEventKeyTyped;
  enter.key = 13;
  // No frame has run since the entry, so the tiles must still be at their first cel.
  display->GetBar()->HandleEvent(&enter);
  AnagramsWord *slot = display->GetBar()->GetSlot(0);
  EXPECT_EQ(slot->GetTileCel(), 0);
  program.RunFrames(3);
  // How far the tiles get in three frames is not fixed beyond one cel, so the value reached is
  // kept and compared after the pause.
  const int turned = slot->GetTileCel();
  EXPECT_GE(turned, 1);
  display->TogglePause();
  // Thirty frames would be ample to finish the turn, as the ten after the pause are enough.
  program.RunFrames(30);
  EXPECT_EQ(slot->GetTileCel(), turned) << "held while paused";
  display->TogglePause();
  program.RunFrames(10);
  EXPECT_EQ(slot->GetTileCel(), 3) << "and finished after";
  EXPECT_TRUE(slot->GetLetterView(0)->GetGlyph()->IsShown());
}

TEST_F(AnagramsRoomTest, SkullLinesAndTheirReplies) {
  // The tables: categories by bounds, replies by range.
  EXPECT_EQ(AnagramsLines::LineAt(AnagramsLines::CategoryBound(4)), 203);
  // CategoryBound gives a place in the table and LineAt the spoken line at that place, so the two
  // kinds of number must not be mixed.
  EXPECT_EQ(AnagramsLines::LineAt(AnagramsLines::CategoryBound(5)), 431);
  EXPECT_EQ(AnagramsLines::LineAt(76), 449);
  // The same pair can differ by the last argument: 612 answers 440 as a follow-up, but not as a
  // first reply. Each refused pair stands close to an allowed one, such as 500 to 201 beside 500
  // to 200.
  struct Case {
    int reply, line;
    bool followUp, can;
  } const cases[] = {{500, 200, false, true}, {504, 204, false, true},  {507, 208, false, true},
                     {557, 415, false, true}, {557, 419, false, true},  {557, 417, false, false},
                     {612, 440, true, true},  {606, 441, true, true},   {606, 442, true, false},
                     {500, 201, false, false}, {612, 440, false, false}};
  for (const Case &c : cases)
    EXPECT_EQ(AnagramsLines::CanReply(c.reply, c.line, c.followUp), c.can) << c.reply << " to " << c.line;

  // With the option off nothing changes, not even the count of ticks.
  StartPuzzle();
  AnagramsLines *skulls = display->GetSkulls();
  display->SetTalkingSkulls(false);
  // The ticks are read after the option is switched off, so that the 500 prompts are all that
  // could change them.
  const int ticks = skulls->GetTicksSinceLine();
  for (int i = 0; i < 500; ++i)
    skulls->Prompt(AnagramsLines::kChatter);
  EXPECT_EQ(skulls->GetTicksSinceLine(), ticks);
  EXPECT_FALSE(skulls->IsConversationOn());

  // On again at once: chatter starts, each chatter line at most once a game.
  display->SetTalkingSkulls(true);
  int conversations = 0;
  // Whether a prompt starts a conversation is left to chance, so up to 40000 are made, stopping at
  // the twelfth conversation.
  for (int i = 0; i < 40000 && conversations < 12; ++i) {
    const bool before = skulls->IsConversationOn();
    skulls->Prompt(AnagramsLines::kChatter);
    skulls->LineEnded(); // the line's sound ends at once
    // Counts the change from silent to talking. LineEnded has run by then, so a conversation that
    // its first line already ended would not be counted. That is why the lines used may exceed the
    // conversations, and the check below asks for at least 12.
    if (!before && skulls->IsConversationOn())
      ++conversations;
  }
  EXPECT_GE(conversations, 12);
  int used = 0;
  // The category takes the places from its own bound up to, but not including, the next one.
  for (int p = AnagramsLines::CategoryBound(4); p < AnagramsLines::CategoryBound(5); ++p)
    used += skulls->IsUsed(p);
  EXPECT_GE(used, 12) << "every conversation took a fresh chatter line";
  for (const std::string &line : program.DebugLines())
    EXPECT_EQ(line.find("failed to load"), std::string::npos) << "a spoken line is missing: " << line;
  // The used marks last for a game; without this reset the skulls would run out of fresh chatter
  // over several games.
  skulls->ResetForGame();
  EXPECT_FALSE(skulls->IsUsed(AnagramsLines::CategoryBound(4)));
}

TEST_F(AnagramsRoomTest, TheLowTimeCommentComesOncePerGame) {
  StartPuzzle();
  AnagramsLines *skulls = display->GetSkulls();
  // 1800 ticks leave 30 seconds on the clock, so the low time is reached without playing the first
  // minute.
  display->GetTimer()->SetTicks(1800);
  // The remark need not come in the first frame, so the loop waits for it, for at most 1200
  // frames.
  for (int frame = 0; frame < 1200 && !skulls->LowTimeSaid(); ++frame)
    program.RunFrames(1);
  ASSERT_TRUE(skulls->LowTimeSaid());
  const int line = skulls->GetCurrentLine();
  // The line is picked among several, so the check takes the whole set of six.
  EXPECT_TRUE((line >= 200 && line <= 201) || line == 221 || line == 222 || line == 228 || line == 229) << line;
  display->NewGame(true);
  EXPECT_FALSE(skulls->LowTimeSaid()) << "a new game may comment again";
}

// Every draw seeds the generator from the calendar clock: two puzzles drawn in one second
// are the same puzzle, whatever was drawn in between.
TEST_F(AnagramsRoomTest, EveryDrawSeedsTheGeneratorFromTheCalendarClock) {
  // The clock is held at one second, so both draws below get the same seed.
  compat::SetCalendarClock([] { return int64_t(1700000000); });
  display->NewGame(true);
  // Copied into a string, since the second NewGame overwrites the play's letters.
  const std::string letters = display->GetPlay().letters;
  const int total = display->GetTotal();
  // Fifty draws in between move the generator on. If NewGame did not seed it again, the second
  // puzzle would come from another place in the sequence.
  for (int i = 0; i < 50; ++i)
    AnagramsRoom::RandomBelow(1000);
  display->NewGame(true);
  // The clock is a setting of the whole process, so the fixed one is taken out again before the
  // test ends.
  compat::SetCalendarClock({});
  EXPECT_EQ(display->GetPlay().letters, letters);
  EXPECT_EQ(display->GetTotal(), total);
}

// The monkey draws for an idle sequence only in its three idle states (none while natives
// step), and its sequence spends the budget as a native's: a repeat costs the view's whole
// cel count, so after the bananas (cels 29 to 38 of 39) a budget of 25 to 59 holds one
// entry, or two when the first plays once.
TEST_F(AnagramsRoomTest, TheMonkeysIdleDrawsAndBudgetAreANativesOnes) {
  AnagramsMonkey &monkey = *display->GetFigures()->GetMonkey();
  Random &generator = AnagramsRoom::Generator();
  // Tells whether a single Animate call drew a number. The generator is seeded, its first draw
  // noted, then seeded alike again; if Animate takes no number, the next draw equals the noted
  // one. State, animating flag and counter are set anew at each call, so the order of the calls
  // does not matter.
  auto drawsInOneTick = [&](int state) {
    monkey.monkeyState = state;
    monkey.animating = false;
    monkey.tickCounter = 10; // too soon for a sequence: only the draw counts
    generator.Seed(77);
    const uint32_t first = generator.Draw();
    generator.Seed(77);
    monkey.Animate(nullptr, nullptr, nullptr);
    return generator.Draw() != first;
  };
  EXPECT_FALSE(drawsInOneTick(AnagramsMonkey::kNativesStepping));
  EXPECT_FALSE(drawsInOneTick(AnagramsMonkey::kBananasDue));
  EXPECT_TRUE(drawsInOneTick(AnagramsMonkey::kFed));
  EXPECT_TRUE(drawsInOneTick(AnagramsMonkey::kRest));

  monkey.monkeyState = AnagramsMonkey::kFed;
  // The budget is drawn at random, so forty seeds are tried to meet short and long ones.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    generator.Seed(seed);
    monkey.BuildMonkeySequence(monkey.IdleList(1), monkey.IdleCount(1));
    ASSERT_GE(monkey.SequenceLength(), 1) << seed;
    EXPECT_LE(monkey.SequenceLength(), 2) << seed;
    // A second entry fits only behind a first that plays once, as a repeat of the first would use
    // up the budget.
    if (monkey.SequenceLength() == 2) {
      EXPECT_EQ(monkey.EntryRepeats(0), 1) << seed;
    }
  }
  // The test forced states and counters from outside, so the monkey's look is put back before the
  // program goes on to its end.
  monkey.ResetLook();
}

TEST_F(AnagramsRoomTest, NativesStepAtEachQuarterAndAllWalkForTheBananas) {
  StartPuzzle();
  AnagramsAnimation &figures = *display->GetFigures();
  figures.Reset(8);
  // A step of 2 puts the marks at 2, 4, 6 and 8. A score of 2 passes none, 3 passes the first, and
  // 7 passes three in all.
  figures.StartClimb(2.0f); // target 8
  AnagramsMonkey &monkey = *figures.GetMonkey();
  figures.AdvanceToScore(2);
  EXPECT_EQ(figures.stepsPassed, 0) << "a score of exactly a quarter has not passed it";
  figures.AdvanceToScore(3);
  EXPECT_EQ(figures.stepsPassed, 1);
  EXPECT_EQ(monkey.nativesWaiting, 1);
  EXPECT_EQ(monkey.monkeyState, AnagramsMonkey::kNativesStepping);
  // Doit is called directly, one call a tick, so the figures move while the rest of the program
  // stands still.
  for (int tick = 0; tick < 600 && monkey.nativesWaiting > 0; ++tick)
    figures.Doit();
  ASSERT_EQ(monkey.nativesWaiting, 0) << "the first step walked";
  EXPECT_EQ(monkey.monkeyState, AnagramsMonkey::kRest);
  figures.AdvanceToScore(7); // over two more steps at once: one for each native
  EXPECT_EQ(figures.stepsPassed, 3);
  EXPECT_EQ(monkey.nativesWaiting, 2);
  // Four steps less the three passed leave one, which may be with either native, so the sum is
  // checked.
  EXPECT_EQ(figures.GetNative(1)->stepsLeft + figures.GetNative(2)->stepsLeft, 1);
  // A score of 100 is beyond the fourth mark, yet the count stays at 3 because both natives still
  // have a step to walk.
  figures.AdvanceToScore(100);
  EXPECT_EQ(figures.stepsPassed, 3) << "a native waiting for its step takes no second one";

  // The bananas: every step walked, one native at a time, then the monkey feasts.
  figures.GiveBananas();
  EXPECT_TRUE(figures.bananasGiven);
  bool twoAtOnce = false;
  for (int tick = 0; tick < 3000 && monkey.monkeyState != AnagramsMonkey::kFed; ++tick) {
    figures.Doit();
    // Looked at after each tick, since both walking at once could last a single one.
    twoAtOnce = twoAtOnce || (figures.GetNative(1)->state == AnagramsFigure::kStepping &&
                              figures.GetNative(2)->state == AnagramsFigure::kStepping);
  }
  EXPECT_FALSE(twoAtOnce) << "one native walks at a time";
  EXPECT_EQ(monkey.monkeyState, AnagramsMonkey::kFed);
  EXPECT_EQ(figures.GetNative(1)->state, AnagramsFigure::kArrived);
  EXPECT_EQ(figures.GetNative(2)->state, AnagramsFigure::kArrived);
  EXPECT_TRUE(monkey.IsShown()) << "visible for good after the bananas";
}

TEST_F(AnagramsRoomTest, TimeUpOnceAndSpritesStayInTheirArea) {
  StartPuzzle();
  AnagramsAnimation &figures = *display->GetFigures();
  AnagramsMonkey &monkey = *figures.GetMonkey();
  // Called directly, without letting the count-down run out, so that the first state after it can
  // be read before any tick.
  figures.TimeUp();
  EXPECT_EQ(monkey.monkeyState, AnagramsMonkey::kTimeUpDue);
  // The bounds are checked after each tick and not just at the end, as a sprite could leave its
  // area and come back.
  for (int tick = 0; tick < 2000; ++tick) {
    figures.Doit();
    for (int k = 0; k < 4; ++k) {
      const vokView *sprite = figures.GetSprite(k);
      ASSERT_GE(sprite->GetX(), AnagramsAnimation::kSpriteMinX);
      ASSERT_LE(sprite->GetX(), AnagramsAnimation::kSpriteMaxX);
      ASSERT_GE(sprite->GetY(), AnagramsAnimation::kSpriteMinY);
      ASSERT_LE(sprite->GetY(), AnagramsAnimation::kSpriteMaxY);
      ASSERT_GE(sprite->GetCel(), 0);
      ASSERT_LE(sprite->GetCel(), 15);
    }
  }
  EXPECT_EQ(monkey.monkeyState, AnagramsMonkey::kTimeUpDone);
  EXPECT_EQ(figures.GetNative(1)->state, AnagramsFigure::kIdleAfterTimeUp);
  // The sequence is done by now; a second call must not set it going again.
  figures.TimeUp();
  EXPECT_EQ(monkey.monkeyState, AnagramsMonkey::kTimeUpDone) << "a second time-up changes nothing";
  EXPECT_TRUE(monkey.IsShown());
}

TEST_F(AnagramsRoomTest, OptionsPageHelpAndRestart) {
  StartPuzzle();
  room->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  // Boxes 1 to 3 and radio group 4 are the page's options. Box 3, the skulls, is on because the
  // fixture set it.
  EXPECT_TRUE(gSettingsDialog->IsCheckBoxChecked(1)) << "solve automatically by default";
  EXPECT_FALSE(gSettingsDialog->IsCheckBoxChecked(2));
  EXPECT_TRUE(gSettingsDialog->IsCheckBoxChecked(3));
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(4), 0);
  program.SavePicture("anagrams-options");

  // The help line follows the pointer; in a game it warns of a restart, not for the skulls.
  vokText *help = gSettingsDialog->GetText(SettingsDialog::ControlIdOf(6, -1) + 1);
  ASSERT_NE(help, nullptr);
  // Boxes count from 1 and help texts from 0, so box 2 goes with HelpOf(1). The plane's own lookup
  // is named outright because it takes the full control id from ControlIdOf.
  vokFeature *box = gSettingsDialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(2, -1));
  ASSERT_NE(box, nullptr);
  vokEvent move;
  move.type = kEventMouseMoved;
  move.x = box->GetLeft() + 5, move.y = box->GetTop() + 5;
  // The move goes to the help text itself, which works out what lies under the pointer.
  help->HandleEvent(&move);
  EXPECT_EQ(std::string(help->GetText()), std::string(AnagramsSettingsHelpText::HelpOf(1)) +
                                              " Changing this option will restart the game.");
  vokFeature *skulls = gSettingsDialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(3, -1));
  move.x = skulls->GetLeft() + 5, move.y = skulls->GetTop() + 5;
  help->HandleEvent(&move);
  // With a game on, this text must equal the plain help: the restart sentence is left off for the
  // skulls.
  EXPECT_STREQ(help->GetText(), AnagramsSettingsHelpText::HelpOf(2));
  program.RunFrames(1);
  program.SavePicture("anagrams-options-help");
  // A point over none of the options has to clear the line, or the last help would stay.
  move.x = 5, move.y = 5;
  help->HandleEvent(&move);
  EXPECT_STREQ(help->GetText(), "");

  // Only the skulls changed: no restart, at once.
  gSettingsDialog->vokPlane::GetCheckBox(SettingsDialog::ControlIdOf(3, -1))->Uncheck();
  // Difficulty and skulls are tested apart: with the skulls alone changed there is no restart, and
  // with choice 2 set as well there is one.
  EXPECT_FALSE(room->SettingsNeedRestart(gSettingsDialog, 0));
  gSettingsDialog->SetRadioChoice(4, 2);
  EXPECT_TRUE(room->SettingsNeedRestart(gSettingsDialog, 0));
  // The difficulty goes back to what it was, so that the call below applies the skulls alone.
  gSettingsDialog->SetRadioChoice(4, 0);
  room->ApplySettings(gSettingsDialog, 0);
  EXPECT_FALSE(display->TalkingSkulls());
  EXPECT_FALSE(room->IsGameOver()) << "the game goes on";
  gSettingsDialog->SetRadioChoice(4, 2);
  room->ApplySettings(gSettingsDialog, 0);
  // Choice 2 is stored as the fraction 0.8. The float comparison allows for rounding in the stored
  // value.
  EXPECT_FLOAT_EQ(AnagramsSettings::Read(room->Settings()).fraction, 0.8f);
  // The settings were applied by direct calls, so Cancel serves just to close the dialog.
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program.RunFrames(2);
}

TEST_F(AnagramsRoomTest, EveryPageItsTextsWhole) {
  // Entering the room closed this box, so it has to be opened again to be looked at.
  room->OpenGettingStarted(true, 0);
  program.RunFrames(3);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  ExpectShownTextsWhole("getting started");
  program.SavePicture("anagrams-getting-started");
  gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  program.RunFrames(2);

  // A puzzle is on while the options are shown, so that the help lines carry the restart sentence
  // and are checked at their longest.
  StartPuzzle();
  room->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  vokText *help = gSettingsDialog->GetText(SettingsDialog::ControlIdOf(6, -1) + 1);
  ASSERT_NE(help, nullptr);
  for (int option = 0; option < 6; ++option) {
    // Options 0 to 2 are check boxes 1 to 3, and options 3 to 5 are the radio buttons 0 to 2 of
    // group 4: option 4 is the middle one.
    vokFeature *control = option < 3 ? static_cast<vokFeature *>(gSettingsDialog->vokPlane::GetCheckBox(
                                           SettingsDialog::ControlIdOf(option + 1, -1)))
                                     : gSettingsDialog->GetRadioButton(SettingsDialog::ControlIdOf(4, option - 3), 451);
    ASSERT_NE(control, nullptr) << option;
    vokEvent move;
    move.type = kEventMouseMoved;
    move.x = control->GetLeft() + 4, move.y = control->GetTop() + 4;
    help->HandleEvent(&move);
    // Confirms that the pointer really is over the option meant, since otherwise the text check
    // below would judge another line.
    EXPECT_EQ(AnagramsSettingsHelpText::OptionAt(gSettingsDialog, &move), option);
    // The help line changes with the option, so the whole page is checked again for each of them.
    ExpectShownTextsWhole("options, help " + std::to_string(option));
  }
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program.RunFrames(2);

  room->OpenStatistics();
  program.RunFrames(3);
  ExpectShownTextsWhole("statistics");
}
