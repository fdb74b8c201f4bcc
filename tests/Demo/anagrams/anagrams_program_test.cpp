// Gamesampler headless into Anagrams on the data set's word files: the intro, a puzzle typed
// to the bananas, pause, Stop, the save and its restore, a damaged record refused, the
// statistics, and the pictures of its screens.
#include "tests/Demo/anagrams/anagrams_room_entry.h"
#include "tests/Demo/sampler_sandbox.h"
#include "Demo/anagrams/AnagramsAnimation.h"
#include "Demo/anagrams/AnagramsBar.h"
#include "Demo/anagrams/AnagramsButtons.h"
#include "Demo/anagrams/AnagramsCounters.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsLines.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "Demo/anagrams/AnagramsRoomInterface.h"
#include "Demo/anagrams/AnagramsRoomScript.h"
#include "Demo/anagrams/rules/AnagramsSaveRecord.h"
#include "Demo/anagrams/rules/AnagramsSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/samplermenutables.h"
#include "shell/roomdialogs.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace {
// Hands a typed key straight to the bar. The event stays in here, so a test that must know whether
// the key was claimed builds its own.
void Key(AnagramsDisplay &display, int key) {
  vokEvent e;
  e.type = kEventKeyTyped;
  e.key = static_cast<uint8_t>(key);
  display.GetBar()->HandleEvent(&e);
}

// Key 13 ends the word, and the frame after it lets the program act on the entry before the next
// word starts.
void Type(SamplerSandbox &program, AnagramsDisplay &display, const char *word) {
  for (const char *c = word; *c; ++c)
    Key(display, *c);
  Key(display, 13);
  program.RunFrames(1);
}

// The sandbox owns the running program; room and display are borrowed from it, stay null until
// Enter has run, and must not be used after the program stops. The helpers return void because a
// gtest ASSERT leaves its function with a plain return.
struct Anagrams {
  SamplerSandbox program;
  AnagramsRoom *room = nullptr;
  AnagramsDisplay *display = nullptr;

  // Signed in with the difficulty given, in the room with the display made.
  void Enter(float fraction = 0.33f, bool skulls = false, bool solve = true) {
    // The comparison with an empty string puts the name of the failed step into the report.
    ASSERT_EQ(EnterAnagramsRoom(program,
                                [&](AnagramsSettings &s) {
                                  // These options are in Ann's file before the room is entered, so
                                  // the display is made with them in force.
                                  s.fraction = fraction;
                                  s.talkingSkulls = skulls;
                                  s.solveAutomatically = solve;
                                }),
              "");
    room = AnagramsRoom::Current();
    ASSERT_NE(room, nullptr);
    display = room->GetDisplay();
    ASSERT_NE(display, nullptr);
  }

  // Start pressed (unless a game is on) and the intro played to its end.
  void StartPuzzle() {
    // Start is pressed only when no game is on, so a test that pressed it itself can call this to
    // wait out the rest of the intro.
    if (room->IsGameOver())
      display->GetStartButton()->DoClick();
    // The bound of 400 frames turns an intro that does not end into a failure instead of a hang.
    for (int frame = 0; frame < 400 && display->GetFigures()->IsIntroRunning(); ++frame)
      program.RunFrames(1);
    ASSERT_FALSE(display->GetFigures()->IsIntroRunning());
    ASSERT_TRUE(display->GetTimer()->IsRunning());
  }
};
} // namespace

TEST(AnagramsProgram, APuzzleTypedToTheBananasThenStoppedSavedAndRestored) {
  Anagrams a;
  // The fraction also picks the difficulty whose statistics are checked further down: 0.33 counts
  // under index 0, 0.55 under 1 and 0.8 under 2.
  a.Enter(0.55f);
  AnagramsDisplay &display = *a.display;
  EXPECT_TRUE(a.room->IsGameOver()) << "no game before Start";
  EXPECT_FALSE(display.GetStopButton()->IsEnabled());
  a.program.SavePicture("anagrams-opened");

  display.GetStartButton()->DoClick();
  a.program.RunFrames(30);
  EXPECT_TRUE(display.GetFigures()->IsIntroRunning());
  EXPECT_FALSE(display.GetTimer()->IsRunning()) << "the intro holds the count-down";
  EXPECT_FALSE(display.GetStopButton()->IsEnabled()) << "Stop waits for the intro";
  EXPECT_FALSE(a.room->IsGameOver()) << "the game is on from Start";
  a.StartPuzzle();
  EXPECT_FALSE(a.room->IsGameOver());
  // The seconds are rounded up, so 90 still shows although the count-down has already begun to
  // run.
  EXPECT_EQ(display.GetTimer()->ShownSeconds(), 90);
  EXPECT_TRUE(display.GetStopButton()->IsEnabled());
  // A reference to the live play, not a copy: later checks through it see each new state, and a
  // value to be compared across a change must be copied out first.
  const AnagramsPlay &play = display.GetPlay();
  ASSERT_GE(play.list.count, 1);
  EXPECT_EQ(play.target, PuzzleTarget(play.total, 0.55f));
  EXPECT_EQ(display.GetTargetCounter()->Get(), play.target);
  a.program.SavePicture("anagrams-puzzle");

  // Keys the pool lacks are not claimed; a wrong word scores nothing.
  vokEvent e;
  e.type = kEventKeyTyped;
  e.key = 'q';
  // Which puzzle comes up is not fixed, so the key is tried only if the pool has no q.
  if (!std::strchr(play.letters, 'q')) {
    display.GetBar()->HandleEvent(&e);
    EXPECT_FALSE(e.claimed);
  }
  Type(a.program, display, "zzz");
  EXPECT_EQ(play.score, 0);
  // Backspace gives the last letter back; Escape the whole pool.
  Key(display, play.letters[0]);
  // Typing the first two letters leaves '-' in places 0 and 1. Backspace then puts the second
  // letter into place 0, and place 1 stays empty.
  Key(display, play.letters[1]);
  EXPECT_EQ(display.GetEntryRow()->GetLength(), 2);
  Key(display, 22);
  EXPECT_EQ(display.GetEntryRow()->GetLength(), 1);
  EXPECT_EQ(play.pool[0], play.letters[1]) << "into the first free place, not its own";
  EXPECT_EQ(play.pool[1], '-');
  Key(display, 27);
  EXPECT_EQ(display.GetEntryRow()->GetLength(), 0);
  // After Escape the pool must match the puzzle's letters in order too, not just hold the same
  // ones.
  EXPECT_STREQ(play.pool, play.letters);

  // The longest words first until the bananas come, so that some are left to find
  // whatever puzzle the clock chose.
  const int ticksBefore = display.GetTimer()->GetTicks();
  // Indices are sorted, not the list itself, so that typed[i] still speaks of word i when the
  // kinds are checked after Stop and after the restore. The stable sort keeps words of equal
  // length in list order.
  std::vector<int> order(play.list.count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
    return std::strlen(play.list.text[x]) > std::strlen(play.list.text[y]);
  });
  std::vector<bool> typed(play.list.count, false);
  for (int i : order) {
    // The goal is looked at before each word, so the typing ends with the word that reached the
    // target and the words after it stay unmarked.
    if (display.IsGoalReached())
      break;
    Type(a.program, display, play.list.text[i]);
    typed[i] = true;
  }
  ASSERT_TRUE(display.IsGoalReached());
  // Had all words been found, the puzzle would be over and there would be nothing left to pause,
  // save or reveal.
  ASSERT_LT(play.score, play.total) << "a word is left to find";
  EXPECT_GE(play.score, play.target);
  EXPECT_EQ(display.GetScore()->Get(), play.score);
  a.program.RunFrames(40); // the last word's tiles turn, then the bananas count in
  EXPECT_EQ(display.GetBananaLabel()->GetCel(), 7);
  EXPECT_TRUE(display.GetBananaLabel()->IsShown());
  EXPECT_GT(display.GetBananaTimer()->GetTicks(), 0);
  // The bananas' time is the time it took to reach the target. The count-down went on through the
  // frames since, so the time used up by now is an upper bound for it, not its exact value.
  EXPECT_LE(display.GetBananaTimer()->GetTicks(), kAnagramsCountdownTicks - display.GetTimer()->GetTicks());
  EXPECT_LT(display.GetTimer()->GetTicks(), ticksBefore) << "the count-down runs on";
  a.program.SavePicture("anagrams-bananas");

  // Pause freezes the count-down and hides the words.
  a.room->HandleMenuCommand(AnagramsDisplay::kMenuPause, AnagramsRoom::kMenu);
  ASSERT_TRUE(display.IsPaused());
  // Copied before the 30 frames, which would otherwise take ticks off the count-down.
  const int pausedTicks = display.GetTimer()->GetTicks();
  a.program.RunFrames(30);
  EXPECT_EQ(display.GetTimer()->GetTicks(), pausedTicks);
  EXPECT_FALSE(display.GetLettersRow()->GetLetterView(0)->IsShown());
  a.program.SavePicture("anagrams-paused");
  a.room->HandleMenuCommand(AnagramsDisplay::kMenuResume, AnagramsRoom::kMenu);
  ASSERT_FALSE(display.IsPaused());

  EXPECT_EQ(AnagramsSettings::Read(a.room->Settings()).gamesPlayed[1], 0) << "nothing counted yet";
  // Saved mid-puzzle.
  uint8_t saved[kAnagramsSaveSize] = {};
  // This copy of the record is taken apart from the save dialog's file; the damaged record at the
  // end is made from it.
  a.room->GetSaveData(saved);
  EXPECT_TRUE(a.room->CheckSaveData(saved));
  a.room->HandleMenuCommand(samplermenu::kSave, samplermenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  // The name goes in first and OK is pressed two frames later. The global pointer returning to
  // null is the sign that the dialog has closed and the save went through its normal path.
  gSaveRestoreDialog->SetEditBoxText(0, "Anagrams game");
  a.program.RunFrames(2);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  a.program.RunFrames(2);
  ASSERT_EQ(gSaveRestoreDialog, nullptr);
  // The score needs a copy, since play is a reference and follows the game through Stop and
  // restore.
  const int score = play.score;
  EXPECT_EQ(AnagramsSettings::Read(a.room->Settings()).gamesPlayed[1], 0) << "nothing counted by the save";

  // Stop reveals the rest and ends the game; it counts once.
  a.room->HandleMenuCommand(AnagramsDisplay::kMenuStop, AnagramsRoom::kMenu);
  EXPECT_TRUE(a.room->IsGameOver());
  EXPECT_TRUE(display.IsStopped());
  // Stop must turn just the words not typed into Revealed.
  for (int i = 0; i < play.list.count; ++i)
    if (!typed[i]) {
      EXPECT_EQ(play.list.kind[i], Revealed) << play.list.text[i];
    }
  a.program.RunFrames(5);
  a.program.SavePicture("anagrams-stopped");
  // This is the first game counted at this difficulty, so its banana time must be the best time as
  // it stands.
  const AnagramsSettings stats = AnagramsSettings::Read(a.room->Settings());
  EXPECT_EQ(stats.gamesPlayed[1], 1);
  EXPECT_EQ(stats.bunches[1], 1);
  EXPECT_EQ(stats.bestTime[1], display.GetBananaTimer()->GetTicks());

  // The restore brings the puzzle back, paused.
  compat::ScriptMessageBoxAnswers({IDYES, IDYES});
  a.room->HandleMenuCommand(samplermenu::kRestore, samplermenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  // The test picks no entry itself: the dialog must open with one selected, and OK restores that
  // one.
  ASSERT_NE(gSaveRestoreDialog->GetSelectedEntry(), nullptr);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  a.program.RunFrames(5);
  // The restore must keep the same room object, as display and play, taken from it at the start,
  // are used on below.
  ASSERT_EQ(AnagramsRoom::Current(), a.room);
  EXPECT_FALSE(a.room->IsGameOver());
  EXPECT_TRUE(display.IsPaused()) << "a restored game starts paused";
  EXPECT_EQ(play.score, score);
  EXPECT_TRUE(display.IsGoalReached());
  EXPECT_EQ(display.GetBananaLabel()->GetCel(), 7);
  // Stop had revealed the untyped words. That they are Hidden again shows that the kinds come from
  // the saved record and not from the state before the restore.
  for (int i = 0; i < play.list.count; ++i)
    EXPECT_EQ(play.list.kind[i], typed[i] ? Found : Hidden) << play.list.text[i];
  // The 1 is the game ended by Stop; the restore neither adds to it nor takes it back.
  EXPECT_EQ(AnagramsSettings::Read(a.room->Settings()).gamesPlayed[1], 1) << "the abandoned game is not counted";
  a.room->HandleMenuCommand(AnagramsDisplay::kMenuResume, AnagramsRoom::kMenu);
  a.program.RunFrames(5);
  a.program.SavePicture("anagrams-restored");

  // A damaged record is refused with a message; the game goes on as it was.
  uint8_t damaged[kAnagramsSaveSize];
  // One byte differs from a record that passed CheckSaveData above, so the refusal can come from
  // that byte alone.
  std::memcpy(damaged, saved, sizeof damaged);
  damaged[1] = 30;
  EXPECT_FALSE(a.room->CheckSaveData(damaged));
  compat::ScriptMessageBoxAnswers({});
  // SetSaveData has to refuse on its own, without a caller asking CheckSaveData first: one message
  // box, and the game and its score left as they were.
  a.room->SetSaveData(damaged);
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_FALSE(a.room->IsGameOver());
  EXPECT_EQ(play.score, score);
  // A picture or sound that fails to load leaves a debug line and may fail no check above, so the
  // lines of the whole run are searched.
  for (const std::string &line : a.program.DebugLines())
    EXPECT_EQ(line.find("failed to load"), std::string::npos) << line;
}

TEST(AnagramsProgram, EveryWordFoundEndsThePuzzleEvenAfterTheCountDown) {
  Anagrams a;
  // With automatic solving off, the end of the count-down does not end the game, which is what
  // lets the words be typed afterwards.
  a.Enter(0.8f, false, false);
  // The wait is as long as StartPuzzle allows a whole intro, so an intro that started the game by
  // itself would show here.
  a.program.RunFrames(400);
  EXPECT_TRUE(a.room->IsGameOver()) << "the intro waits for Start";
  EXPECT_TRUE(a.display->GetFigures()->IsIntroRunning());
  EXPECT_FALSE(a.display->GetTimer()->IsRunning());
  a.StartPuzzle();
  AnagramsDisplay &display = *a.display;
  const AnagramsPlay &play = display.GetPlay();
  // The count-down to its end: 90 shows through the first 60 ticks, 1 through the last 60,
  // 0 only when no tick is left.
  bool ninetyAfterTicks = false, oneAtLastTick = false;
  // The count-down starts from 5400 ticks, so 6000 frames leave room to reach 0 and still end the
  // loop if the timer sticks.
  for (int frame = 0; frame < 6000 && display.GetTimer()->IsRunning(); ++frame) {
    a.program.RunFrames(1);
    const int ticks = display.GetTimer()->GetTicks();
    // Adding 59 before dividing rounds up: 5341 ticks give 5400 / 60 = 90, 5340 give 89, 1 gives 1
    // and 0 gives 0.
    ASSERT_EQ(display.GetTimer()->ShownSeconds(), (ticks + 59) / 60) << ticks;
    // These two flags prove that the loop really met both ends of the range. The first takes any
    // of the ticks 5341 to 5345, the second needs the very last tick.
    ninetyAfterTicks = ninetyAfterTicks || (ticks <= 5345 && ticks > 5340 && display.GetTimer()->ShownSeconds() == 90);
    oneAtLastTick = oneAtLastTick || (ticks == 1 && display.GetTimer()->ShownSeconds() == 1);
  }
  EXPECT_TRUE(ninetyAfterTicks);
  EXPECT_TRUE(oneAtLastTick);
  EXPECT_FALSE(display.GetTimer()->IsRunning());
  EXPECT_EQ(display.GetTimer()->ShownSeconds(), 0);
  EXPECT_FALSE(a.room->IsGameOver()) << "without solving, typing goes on";
  // List order will do here, as all words are typed and no target has to be watched.
  for (int i = 0; i < play.list.count; ++i)
    Type(a.program, display, play.list.text[i]);
  EXPECT_EQ(play.score, play.total);
  EXPECT_FALSE(display.IsGoalReached()) << "no bananas after the time ran out";
  a.program.RunFrames(30);
  EXPECT_TRUE(display.IsFinished());
  EXPECT_TRUE(display.IsStopped());
  // The game counts as played and completed under index 2, but earns no bunch because the target
  // was passed after the time ran out.
  const AnagramsSettings stats = AnagramsSettings::Read(a.room->Settings());
  EXPECT_EQ(stats.gamesPlayed[2], 1);
  EXPECT_EQ(stats.completed[2], 1);
  EXPECT_EQ(stats.bunches[2], 0);
  a.program.SavePicture("anagrams-all-found");
  // Stopping here, before the reports are read, includes what the shutdown itself reports. Room
  // and display are not touched after it.
  a.program.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(a.program.AssertionReports(), std::vector<std::string>{});
}

TEST(AnagramsProgram, StatisticsPageShowsTheChosenDifficulty) {
  Anagrams a;
  a.Enter(0.55f);
  uint8_t *block = a.room->Settings();
  // Two difficulties get different numbers, so that a page showing the wrong one cannot pass. The
  // struct works on a copy, and Write puts it back into the player's block.
  AnagramsSettings s = AnagramsSettings::Read(block);
  s.gamesPlayed[1] = 3;
  // Best times are kept in ticks of a sixtieth: 1530 / 60 shows as 25.50. The 61 below is 1.0166
  // seconds and must show as 1.01, cut and not rounded.
  s.bestTime[1] = 1530;
  s.gamesPlayed[0] = 2;
  s.bestTime[0] = 61;
  s.Write(block);
  ASSERT_TRUE(a.program.shell()->GetMainPlayer()->Write());
  AnagramsRoomInterface *descriptor =
      dynamic_cast<AnagramsRoomInterface *>(a.program.shell()->GetRoomInterface(DemoShell::kAnagrams));
  ASSERT_NE(descriptor, nullptr);
  EXPECT_STREQ(descriptor->GetName(), "Anagrams");
  EXPECT_STREQ(descriptor->GetShortName(), "anag");
  EXPECT_EQ(descriptor->GetSettingsSize(), 60);
  a.room->OpenStatistics();
  a.program.RunFrames(3);
  ASSERT_NE(gStatisticsDialog, nullptr);
  gStatisticsDialog->ShowGame(DemoShell::kAnagrams);
  a.program.RunFrames(3);
  EXPECT_EQ(descriptor->GetShownDifficulty(), 1) << "the player's own difficulty first";
  // A missing text yields "?", so the comparison fails with a readable value instead of following
  // a null pointer.
  auto text = [](int id) {
    const vokText *t = gStatisticsDialog->GetText(id);
    return std::string(t ? t->GetText() : "?");
  };
  EXPECT_EQ(text(2), "3");
  EXPECT_EQ(text(6), "25.50 secs");
  EXPECT_EQ(text(4), "0");
  // The values' boxes: counts 50 wide at x 186, the time 70 wide at x 178, each in its row.
  const int rows[4][4] = {{2, 186, 50, 241}, {4, 186, 50, 271}, {6, 178, 70, 301}, {8, 186, 50, 331}};
  // The columns are text id, left, width and top; the rows lie 30 apart.
  for (const auto &r : rows) {
    const vokText *t = gStatisticsDialog->GetText(r[0]);
    ASSERT_NE(t, nullptr) << r[0];
    EXPECT_EQ(t->GetLeft(), r[1]) << r[0];
    EXPECT_EQ(t->GetWidth(), r[2]) << r[0];
    EXPECT_EQ(t->GetTop(), r[3]) << r[0];
  }
  a.program.SavePicture("anagrams-statistics");
  vokRadioButtonGroup *group = gStatisticsDialog->GetRadioButtonGroup(0);
  ASSERT_NE(group, nullptr);
  // The selection is made and then reported to the descriptor by hand. Button 4 stands for
  // difficulty 0.
  group->SelectById(4);
  descriptor->StatisticsCheckBoxChanged(4);
  EXPECT_EQ(descriptor->GetShownDifficulty(), 0);
  EXPECT_EQ(text(2), "2");
  EXPECT_EQ(text(6), "1.01 secs");
  // The dialog is closed and opened again to show that the chosen difficulty is kept outside it,
  // in the descriptor, and then goes before the player's own.
  gStatisticsDialog->ButtonPressed(1);
  a.program.RunFrames(2);
  a.room->OpenStatistics();
  a.program.RunFrames(3);
  EXPECT_EQ(descriptor->GetShownDifficulty(), 0) << "then the last one chosen";
}

// The room is entered step by step here, because EnterAnagramsRoom starts the program itself and
// leaves no moment between the start and the entry to put the damaged file in place.
TEST(AnagramsProgram, ADamagedWordFileGivesNoPuzzleAndTheRoomSaysSo) {
  Anagrams a;
  a.program.Start();
  // A header whose six-letter section lies past the end.
  std::filesystem::create_directories(a.program.ProgramFolder() / "data");
  {
    // Truncating replaces a word file that is already there; binary mode keeps the bytes and the
    // line end as written.
    std::ofstream damaged(a.program.ProgramFolder() / "data" / "ana.dat", std::ios::binary | std::ios::trunc);
    const uint8_t header[32] = {32, 0, 0, 0, 1, 0, 0, 0, 36, 0, 0, 0, 0, 0, 0, 0,
                                36, 0, 0, 0, 0, 0, 0, 0, 36, 0, 0, 0, 200, 0, 0, 0};
    damaged.write(reinterpret_cast<const char *>(header), sizeof header);
    // Four bytes of text behind the 32 of the header end the file at 36 bytes.
    damaged.write("tea\n", 4);
  }
  a.program.SignInMainPlayer("Ann");
  a.program.RunUntilRoom(1000);
  a.program.shell()->GoToRoom(DemoShell::kAnagrams);
  a.program.RunUntilRoom(DemoShell::kAnagrams, 60);
  a.program.RunFrames(3);
  if (gGettingStartedDialog)
    gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  a.program.RunFrames(2);
  AnagramsRoom *room = AnagramsRoom::Current();
  ASSERT_NE(room, nullptr);
  AnagramsDisplay *display = room->GetDisplay();
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(display->GetWordFiles().CanDrawPuzzle());
  // The failure has to leave its reason as text, besides the plain refusal to draw.
  EXPECT_FALSE(display->GetWordFileError().empty());
  // Start is still pressed: it must leave the game over and bring up the notice rather than begin
  // an empty puzzle.
  display->GetStartButton()->DoClick();
  a.program.RunFrames(5);
  EXPECT_TRUE(room->IsGameOver()) << "no puzzle to play";
  ASSERT_NE(display->GetNoWordsNotice(), nullptr);
  EXPECT_TRUE(display->GetNoWordsNotice()->IsShown());
  a.program.SavePicture("anagrams-no-word-file");
}

TEST(AnagramsProgram, TheLastWordFoundWhileTheBananasCountInStillEndsThePuzzle) {
  Anagrams a;
  a.Enter(0.33f);
  a.StartPuzzle();
  AnagramsDisplay &display = *a.display;
  const AnagramsPlay &play = display.GetPlay();
  // With the frame inside Type, ten frames pass per word. Words typed after the target therefore
  // arrive while the bananas are still counting in, and the last one must end the puzzle all the
  // same.
  for (int i = 0; i < play.list.count; ++i) {
    Type(a.program, display, play.list.text[i]);
    a.program.RunFrames(9); // the tiles turned, the bananas under way
  }
  ASSERT_EQ(play.score, play.total);
  // Sixty more frames let both the last word's tiles and the bananas come to their end before the
  // state is read.
  a.program.RunFrames(60);
  EXPECT_TRUE(display.IsFinished());
  EXPECT_TRUE(display.IsStopped());
  EXPECT_FALSE(display.GetTimer()->IsRunning());
  EXPECT_EQ(display.GetBananaLabel()->GetCel(), 7) << "the words found after the target did not cut the bananas short";
  EXPECT_TRUE(display.GetBananaTimer()->ShownSeconds() >= 0);
  // One game adds to all three counts at once: played, target reached in time, and all words
  // found.
  const AnagramsSettings stats = AnagramsSettings::Read(a.room->Settings());
  EXPECT_EQ(stats.gamesPlayed[0], 1);
  EXPECT_EQ(stats.bunches[0], 1);
  EXPECT_EQ(stats.completed[0], 1);
}
