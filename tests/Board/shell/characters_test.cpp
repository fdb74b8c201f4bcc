// The characters' line store and their decision to speak: line numbers, counts and
// lip-sync data from resources in memory, the said marks, the attitude and importance
// draw on a scripted generator, and the callback cued once on every path.
#include "shell/Character.h"
#include "shell/CharacterLines.h"
#include "shell/CharacterPart.h"
#include "shell/CharacterScript.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "platform/FrameworkHost.h"
#include "platform/globals.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/restype.h"
#include "seatshell.h"
#include "voklib/vokevent.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"
#include "win32/debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <vector>

namespace {
const uint32_t kResCLC = MakeResType("CLC ");
const int kNadia = 13, kBeatrix = 1;
const int kHappy = 1028, kIWin = 1020, kGoodForNadia = 110; // GENERIC_GOOD_FOR_NADIA: order A place 10

// The generator's draws in the order a test gives them; 0 once they run out.
class ScriptedHost : public FrameworkHost {
public:
  std::deque<int> draws;
  std::vector<int> limits;
  // Notes the limit asked for, so a test can tell which decision a draw belonged to, and reduces
  // the scripted value below it. A limit of 0 or less gives 0 but still uses up a draw.
  int RandomNumber(int n) override {
    limits.push_back(n);
    int value = draws.empty() ? 0 : draws.front();
    if (!draws.empty())
      draws.pop_front();
    return n > 0 ? value % n : 0;
  }
};

// The application of a SeatShell, with a resource manager of its own.
class LinesApplication : public GeneratorApplication {
public:
  LinesApplication() : GeneratorApplication(99) { resourceManager_ = new ResourceManager("none"); }
  ~LinesApplication() override {
    // The pointer is cleared after the delete so that the base class's destructor, which runs
    // next, finds no dangling manager.
    delete resourceManager_;
    resourceManager_ = nullptr;
  }
  void Add(uint32_t type, uint32_t number, std::vector<uint8_t> bytes) {
    resourceManager_->AddResource(new Resource(type, number, bytes.data(), static_cast<uint32_t>(bytes.size()),
                                               resourceManager_));
  }
  // Stores a line count as four little-endian bytes and one lip-sync resource per line, numbered
  // upwards from the situation's base. Lines named in `withoutSync` are counted but get no data.
  // The loop stops at 99 because a line number has two digits, and going on would run into the
  // next situation's numbers.
  void AddLines(int character, int situation, uint32_t count, std::set<int> withoutSync = {}) {
    uint32_t base = static_cast<uint32_t>(CharacterLines::GetLineResourceNumber(character, situation));
    Add(kResCLC, base, {uint8_t(count), uint8_t(count >> 8), 0, 0});
    for (uint32_t i = 0; i < count && i < 99; ++i)
      if (!withoutSync.count(static_cast<int>(i)))
        Add(kResCDS, base + i, {3, 5, 0, 5});
  }
};

// A waiting script that counts its cues.
class CountingScript : public vokScript {
public:
  // A script is cued by being given a delay, so every call counts as one cue. `lastTicks` stays -1
  // until the first.
  void SetTicks(int ticks) override {
    ++cues;
    lastTicks = ticks;
  }
  int cues = 0, lastTicks = -1;
};

// A shell with its main player set to hear speech at attitude 10, the top of the scale. With
// importance 0.5 or more the line's limit is then 256, above the highest draw of 255, so tests
// that need a line do not depend on chance.
class CharactersTest : public ::testing::Test {
protected:
  void SetUp() override {
    lines().LoadSituationTable({13, 1, 3, 14, 15, 4, 7, 16, 9, 11});
    GameSettings &me = *shell.GetMainPlayer()->GetSettings();
    me.kind = kPerson;
    me.speechOn = 1;
    me.attitude = 10;
  }
  CharacterLines &lines() { return shell.GetCharacterLines(); }
  Character &Seat(int seat, int character) {
    shell.SeatComputer(seat, character);
    return *shell.GetCharacter(seat);
  }
  // Runs the character's script through its next states, whatever their delays.
  void Run(Character &character, int states) {
    // The script is fetched anew for each state, since a state may end it. A character with no
    // script, or one that is not waking, is left alone.
    for (int i = 0; i < states; ++i)
      if (CharacterScript *script = character.GetScript(); script && script->IsWaking())
        script->Cue();
  }
  // Members are destroyed in reverse order, so the application and its resource manager go before
  // the shell.
  SeatShell shell;
  LinesApplication application;
};

// A line number is character * 1000000 + situation * 100 + line: 13 * 1000000 + 3047 * 100 + 0 =
// 13304700, and 1000000 + 102800 + 2 = 1102802. The outputs of the split are optional.
TEST(CharacterLineNumbers, SplitAndJoin) {
  int character = -1, situation = -1, line = -1;
  EXPECT_TRUE(CharacterLines::SplitLineNumber(13304700, &character, &situation, &line));
  EXPECT_EQ(character, 13);
  EXPECT_EQ(situation, 3047);
  EXPECT_EQ(line, 0);
  EXPECT_TRUE(CharacterLines::SplitLineNumber(13304700, nullptr, nullptr, nullptr));
  EXPECT_EQ(CharacterLines::GetLineNumber(1, 1028, 2), 1102802);
}

// Order is checked with "not greater", so rows may share an id. Names are matched with their case.
// An unknown character name gives -1, the same id as "NOBODY", so a caller cannot tell the two
// apart.
TEST_F(CharactersTest, TheSituationTableIsSortedAndFindsByIdAndName) {
  EXPECT_EQ(lines().GetSituationAt(0).id, -1);
  for (int row = 1; row < CharacterLines::kSituationCount; ++row)
    EXPECT_LE(lines().GetSituationAt(row - 1).id, lines().GetSituationAt(row).id);
  EXPECT_STREQ(lines().GetSituationName(1028), "GENERIC_POSITIVE_HAPPY");
  EXPECT_STREQ(lines().GetSituationName(kGoodForNadia), "GENERIC_GOOD_FOR_NADIA");
  EXPECT_STREQ(lines().GetSituationName(3047), "CHESS_YOU_TOOK_QUEEN");
  EXPECT_STREQ(lines().GetSituationName(4151), "WAR_YOU_WIN_WAR");
  EXPECT_STREQ(lines().GetSituationName(99999), "NO_SITUATION");
  EXPECT_EQ(lines().FindSituationByName("YACHT_YOUR_USABLE_YACHT").id, 3147);
  EXPECT_EQ(lines().FindSituationByName("yacht_your_usable_yacht").id, -1);
  EXPECT_EQ(CharacterLines::FindCharacterIdByName("NOBODY"), -1);
  EXPECT_EQ(CharacterLines::FindCharacterIdByName("NADIA"), kNadia);
  EXPECT_EQ(CharacterLines::FindCharacterIdByName("SOMEBODY"), -1);
  EXPECT_STREQ(CharacterLines::GetCharacterCodeName(-1), "NOBODY");
  EXPECT_EQ(CharacterLines::GetCharacterCodeName(32), nullptr);
}

TEST_F(CharactersTest, CountsAreCappedAndShortCountsAreNone) {
  // Fewer than four bytes count as no lines, and anything above 99 becomes 99.
  struct Case {
    std::vector<uint8_t> bytes;
    uint32_t count;
  } cases[] = {{{}, 0}, {{5, 0, 0}, 0}, {{3, 0, 0, 0}, 3}, {{99, 0, 0, 0}, 99}, {{100, 0, 0, 0}, 99},
               {{0xFF, 0xFF, 0xFF, 0xFF}, 99}};
  // Each case gets a situation of its own, so its count resource cannot be mistaken for an earlier
  // one.
  int situation = 3000;
  for (const Case &c : cases) {
    uint32_t base = static_cast<uint32_t>(CharacterLines::GetLineResourceNumber(kNadia, situation));
    application.Add(kResCLC, base, c.bytes);
    EXPECT_EQ(lines().GetLineCount(kNadia, situation), c.count) << situation;
    ++situation;
  }
  // A huge count never marks past the situation's 128 bits.
  application.AddLines(kNadia, 3100, 99);
  // 300 picks from 99 lines go through the whole set more than three times, so running out of
  // unsaid lines and starting again is covered too.
  for (int i = 0; i < 300; ++i)
    EXPECT_NE(shell.PickLine(kNadia, 3100), -1);
}

TEST_F(CharactersTest, PickLineSkipsLinesWithoutSyncAndRepeatsOnlyWhenExhausted) {
  application.AddLines(kNadia, kHappy, 3, {1});
  int32_t base = CharacterLines::GetLineResourceNumber(kNadia, kHappy);
  for (int round = 0; round < 20; ++round) {
    std::set<int32_t> picked = {shell.PickLine(kNadia, kHappy), shell.PickLine(kNadia, kHappy)};
    EXPECT_EQ(picked, (std::set<int32_t>{base, base + 2})) << round;
  }
  application.AddLines(kBeatrix, kHappy, 1);
  EXPECT_EQ(shell.PickLine(kBeatrix, kHappy), CharacterLines::GetLineResourceNumber(kBeatrix, kHappy));
  EXPECT_EQ(shell.PickLine(kBeatrix, kHappy), CharacterLines::GetLineResourceNumber(kBeatrix, kHappy));
  EXPECT_FALSE(shell.HasAnyLine(kNadia, kIWin));
  EXPECT_EQ(shell.PickLine(kNadia, kIWin), -1);
}

TEST_F(CharactersTest, CharactersKeepTheirOwnMarks) {
  application.AddLines(kNadia, kIWin, 4);
  application.AddLines(kBeatrix, kIWin, 4);
  for (int i = 0; i < 3; ++i)
    lines().MarkLineSaid(kNadia, kIWin, i);
  EXPECT_EQ(shell.PickLine(kNadia, kIWin), CharacterLines::GetLineNumber(kNadia, kIWin, 3));
  for (int i = 0; i < 4; ++i)
    EXPECT_FALSE(lines().IsLineSaid(kBeatrix, kIWin, i));
}

TEST_F(CharactersTest, PickLineIsUniform) {
  const int kLines = 8, kRounds = 4000;
  application.AddLines(kNadia, kIWin, kLines);
  std::map<int32_t, int> firstPicks;
  for (int round = 0; round < kRounds; ++round) {
    // Clearing the marks makes every round a first pick among all eight lines. Each line is then
    // expected 4000 / 8 = 500 times.
    lines().ClearSaidLines(kNadia, kIWin);
    ++firstPicks[shell.PickLine(kNadia, kIWin)];
  }
  ASSERT_EQ(firstPicks.size(), static_cast<size_t>(kLines));
  double expected = double(kRounds) / kLines, chiSquare = 0;
  for (auto [line, count] : firstPicks)
    chiSquare += (count - expected) * (count - expected) / expected;
  EXPECT_LT(chiSquare, 24.32) << "chi-square, 7 degrees of freedom, p = 0.001";
}

TEST(LipSyncTiming, TheMouthCatchesUpWithTheVoice) {
  struct Case {
    int elapsed, expected, ticks, wait;
    bool atOnce;
  } cases[] = {
      {0, 10, 5, 15, false},  // 10 ahead: held 10 longer
      {0, 20, 5, 20, false},  // 20 ahead: only 15 longer
      {13, 10, 5, 2, false},  // 3 behind: 3 shorter
      {16, 10, 1, 0, true},   // 6 behind a 1-tick entry: the next at once
      {13, 10, 1, 0, false},  // 3 behind a 1-tick entry: no wait, but no skip
      {10, 10, 7, 7, false},  // in step
  };
  for (const Case &c : cases) {
    // Starts false, so the one case that expects true proves that the function sets it. The wait
    // is the entry's ticks plus the lead over the voice, 5 + 10 = 15 in the first case, kept
    // between 0 and ticks + 15.
    bool atOnce = false;
    EXPECT_EQ(LipSyncWait(c.elapsed, c.expected, c.ticks, atOnce), c.wait) << c.elapsed << " " << c.expected;
    EXPECT_EQ(atOnce, c.atOnce) << c.elapsed << " " << c.expected;
  }
}

// Every draw of the importance test on a grid of attitudes and importances: the line goes
// on exactly when the draw is at most 256 a, and the callback is cued once either way.
TEST_F(CharactersTest, TheDecisionToSpeakFollowsAttitudeAndImportance) {
  application.AddLines(kNadia, kHappy, 2);
  Character &nadia = Seat(1, kNadia);
  ScriptedHost host;
  FrameworkHost &previous = GetFrameworkHost();
  SetFrameworkHost(&host);
  for (int attitude : {0, 5, 10}) {
    for (double importance : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      shell.GetMainPlayer()->GetSettings()->attitude = static_cast<uint8_t>(attitude);
      double m = importance, a = attitude / 10.0;
      // The chance rises in two straight pieces: 0 at importance 0, the attitude's own share at
      // 0.5 and 1 at importance 1. Attitude 5 with importance 0.25 gives 0.5 - 0.5 * 0.25 / 0.5 =
      // 0.25, a limit of 64, so draws 0 to 64 speak and 65 does not.
      a = m <= 0.5 ? a - a * (0.5 - m) / 0.5 : a + (1 - a) * (m - 0.5) / 0.5;
      for (int draw = 0; draw < 256; ++draw) {
        // The first draw decides whether to speak, which the check for a limit of 256 below
        // confirms. The others serve the choices after it.
        host.draws = {draw, 1, 0};
        host.limits.clear();
        CountingScript callback;
        SituationReport report{1, kHappy, -1, 0.0, importance};
        nadia.DoLipSyncComplete(&report, &callback, 7, -1, false);
        bool speaks = nadia.IsTalking();
        EXPECT_EQ(speaks, !(a * 256 < draw)) << attitude << " " << importance << " " << draw;
        // Twelve states are enough for a spoken line to end and cue its callback. On the silent
        // path they would reveal a second cue.
        Run(nadia, 12);
        EXPECT_EQ(callback.cues, 1) << attitude << " " << importance << " " << draw;
        ASSERT_FALSE(host.limits.empty());
        EXPECT_EQ(host.limits[0], 256);
      }
    }
  }
  // The scripted host is a local variable, so the previous one has to be back before the test
  // returns.
  SetFrameworkHost(&previous);
}

TEST_F(CharactersTest, EveryPathCuesTheCallbackOnce) {
  application.AddLines(kNadia, kHappy, 2);
  Character &nadia = Seat(1, kNadia);
  shell.SeatPerson(2, "Ann");
  // Gives the person's seat a character without a face, so that the last case has an object to
  // call; -1 is the id named "NOBODY".
  shell.GetSeatPlayer(2)->SetCharacter(-1, nullptr, true, true);
  // Importance is 1.0 in every case, so whether a character speaks depends on the setting, the
  // lines and the seat, not on a draw.
  struct Case {
    const char *what;
    int seat;
    SituationReport report;
    bool speechOn;
    bool speaks;
  } cases[] = {
      {"speaks", 1, {1, kHappy, -1, 0, 1.0}, true, true},
      {"speech off", 1, {1, kHappy, -1, 0, 1.0}, false, false},
      {"no line", 1, {1, kIWin, -1, 0, 1.0}, true, false},
      {"no situation", 1, {1, -1, -1, 0, 1.0}, true, false},
      {"the alternative has the line", 1, {1, kIWin, kHappy, 0.0, 1.0}, true, true},
      {"a person's seat", 2, {2, kHappy, -1, 0, 1.0}, true, false},
  };
  for (const Case &c : cases) {
    shell.GetMainPlayer()->GetSettings()->speechOn = c.speechOn;
    Character &character = *shell.GetCharacter(c.seat);
    CountingScript callback;
    character.DoLipSyncComplete(&c.report, &callback, 5, -1, false);
    EXPECT_EQ(character.IsTalking(), c.speaks) << c.what;
    Run(character, 12);
    EXPECT_EQ(callback.cues, 1) << c.what;
    // A silent path hands the caller's delay of 5 on to the callback. After a spoken line the
    // delay is 0, since the line itself has taken up the time.
    EXPECT_EQ(callback.lastTicks, c.speaks ? 0 : 5) << c.what;
    EXPECT_FALSE(character.IsTalking()) << c.what << ": the line ends with its silent voice";
  }
  // A forced show and StopSpeaking end a line and cue at once; StopSpeaking(false) does not.
  for (int how = 0; how < 3; ++how) {
    // The three ways are a forced show, StopSpeaking(true) and StopSpeaking(false). The two states
    // run after the stop would show a late or second cue.
    shell.GetMainPlayer()->GetSettings()->speechOn = 1;
    CountingScript callback;
    SituationReport report{1, kHappy, -1, 0, 1.0};
    nadia.DoLipSyncComplete(&report, &callback, 100, -1, false);
    ASSERT_TRUE(nadia.IsTalking());
    if (how == 0)
      nadia.Show(true, 0);
    else
      nadia.StopSpeaking(how == 1);
    EXPECT_FALSE(nadia.IsTalking());
    Run(nadia, 2);
    EXPECT_EQ(callback.cues, how == 2 ? 0 : 1) << how;
  }
}

// While a character talks, any press its plane hands on stops the line, wherever it lies and
// whoever claimed it, except the press the revenge button claimed (marked 'r').
TEST_F(CharactersTest, AnyPressButTheRevengeButtonsInterruptsTheLine) {
  application.AddLines(kNadia, kHappy, 2);
  Character &nadia = Seat(1, kNadia);
  shell.GetMainPlayer()->GetSettings()->speechOn = 1;
  struct Case {
    const char *what;
    bool claimed;
    uint8_t key;
    bool interrupts;
  } cases[] = {
      {"a press far from the character", false, 0, true},
      {"a press another feature took", true, 0, true},
      {"the revenge button's press", true, 'r', false},
  };
  for (const Case &c : cases) {
    SituationReport report{1, kHappy, -1, 0, 1.0};
    CountingScript callback;
    nadia.DoLipSyncComplete(&report, &callback, 100, -1, false);
    ASSERT_TRUE(nadia.IsTalking()) << c.what;
    vokEvent press;
    press.type = kEventMousePressed;
    press.x = nadia.GetX() + 400, press.y = 5;
    press.claimed = c.claimed;
    press.key = c.key;
    // The press goes straight to the body part, so what is tested is its own handling and not how
    // events are passed around.
    nadia.GetBodyPart()->HandleEvent(&press);
    EXPECT_EQ(nadia.IsTalking(), !c.interrupts) << c.what;
    // In the revenge button's case the character is still talking. The line has to end here,
    // before the callback it would cue goes out of scope; false ends it without a cue.
    nadia.StopSpeaking(false);
  }
}

TEST_F(CharactersTest, TheShellMayRemapEitherSituationFirst) {
  application.AddLines(kNadia, kHappy, 2);
  Character &nadia = Seat(1, kNadia);
  std::string trace;
  // The function keeps a reference to `trace`, so the output must be reset before the test ends.
  compat::SetDebugOutput([&](const char *text) { trace += text; });
  // Makes a remapping hook that writes one value into the chosen field of the report and returns
  // true to say that it did.
  const auto to = [](int32_t SituationReport::*field, int value) {
    return [field, value](SituationReport *r) { return r->*field = value, true; };
  };
  struct Case {
    const char *what;
    std::function<bool(SituationReport *)> situation, number;
    int32_t from, alternative;
    bool speaks, traced;
  } cases[] = {
      {"nothing remapped", {}, {}, kIWin, -1, false, false},
      {"the situation now has a line", to(&SituationReport::situation, kHappy), {}, kIWin, -1, true, true},
      {"the alternative now has a line", {}, to(&SituationReport::alternative, kHappy), -1, kIWin, true, true},
      {"both remapped to none", to(&SituationReport::situation, -1), {}, kHappy, -1, false, true},
  };
  for (const Case &c : cases) {
    shell.mapSituation = c.situation;
    shell.mapNumber = c.number;
    trace.clear();
    CountingScript callback;
    SituationReport report{1, c.from, c.alternative, 1.0, 1.0};
    nadia.DoLipSyncComplete(&report, &callback, 5, -1, false);
    EXPECT_EQ(nadia.IsTalking(), c.speaks) << c.what;
    EXPECT_EQ(trace.find("MAPPED TO: ") != std::string::npos, c.traced) << c.what;
    Run(nadia, 12);
    EXPECT_EQ(callback.cues, 1) << c.what;
  }
  // The trace is cleared before each case, so this looks at the last one, where neither situation
  // is left.
  EXPECT_NE(trace.find("MAPPED TO: NO_SITUATION, NO_SITUATION\n"), std::string::npos) << trace;
  shell.mapSituation = shell.mapNumber = {};
  compat::SetDebugOutput({});
}

// Gamehall's character may hand a line about itself to another computer character; the
// sampler's always says its own, traces no situation and speaks in a busy room.
TEST_F(CharactersTest, OnlyGamehallsCharactersHandALineToAnother) {
  // The hand-over depends on this mapping: what Nadia would say about herself as kHappy, another
  // character says as kGoodForNadia. Beatrix therefore needs a line for the second.
  ASSERT_EQ(shell.GetCharacterToCharacterSituation(kHappy, kNadia), kGoodForNadia);
  // One line each: a pick never has to search past a said line on the scripted draws.
  application.AddLines(kNadia, kHappy, 1);
  application.AddLines(kBeatrix, kGoodForNadia, 1);
  Character &nadia = Seat(1, kNadia);
  Character &beatrix = Seat(2, kBeatrix);
  ScriptedHost host;
  FrameworkHost &previous = GetFrameworkHost();
  SetFrameworkHost(&host);
  std::string trace;
  compat::SetDebugOutput([&](const char *text) { trace += text; });
  for (bool sampler : {false, true}) {
    // The edition flag is global, so it is set back to false at the end for the tests that follow.
    gFramework.sampleEdition = sampler;
    trace.clear();
    // Speak at once, hand over (draw 0 of 4), to seat 2, which speaks at once.
    host.draws = {0, 0, 2, 0, 0, 0, 0};
    CountingScript callback;
    SituationReport report{1, kHappy, -1, 0.0, 1.0};
    // The last argument is true in this test and false in the others of this suite. With it Nadia
    // hands the line to Beatrix, unless the sample edition is on, in which case she says it
    // herself.
    nadia.DoLipSyncComplete(&report, &callback, 5, -1, true);
    EXPECT_EQ(nadia.IsTalking(), sampler) << sampler;
    EXPECT_EQ(beatrix.IsTalking(), !sampler) << sampler;
    EXPECT_EQ(trace.find("situation: GENERIC_POSITIVE_HAPPY") != std::string::npos, !sampler) << trace;
    // Both are stopped without asking who talks. The callback must have been cued once in total,
    // so stopping the silent character adds nothing.
    nadia.StopSpeaking(true);
    beatrix.StopSpeaking(true);
    EXPECT_EQ(callback.cues, 1) << sampler;
  }
  SetFrameworkHost(&previous);
  compat::SetDebugOutput({});
  gFramework.sampleEdition = false;
}

TEST_F(CharactersTest, AComputerAloneBlinksAndPlaysNoHabitAtAttitudeZero) {
  shell.GetMainPlayer()->GetSettings()->attitude = 0;
  Character &nadia = Seat(1, kNadia);
  nadia.GetBodyPart()->Show();
  // The shell's clock stands still here, so a state's delay is its wake tick.
  CharacterScript &script = *nadia.GetScript();
  int blinks = 0;
  for (int state = 0; state < 3000; ++state) {
    ASSERT_TRUE(script.IsWaking());
    // The next state and its delay are read before the cue, because cueing runs that state and
    // chooses another.
    int next = script.GetNextState(), delay = script.GetWakeTick() - ShellTicks();
    if (next == CharacterScript::kBlink) {
      EXPECT_GE(delay, 180);
      EXPECT_LT(delay, 360);
      ++blinks;
    }
    EXPECT_NE(next, CharacterScript::kHabitChoice);
    EXPECT_NE(next, CharacterScript::kHabitStep);
    script.Cue();
  }
  // Makes sure that blinks did come up, as the range checks above would otherwise pass without
  // having tested anything.
  EXPECT_GT(blinks, 100);
}
} // namespace

TEST_F(CharactersTest, APlayerWritesTheSecondLineOfItsPlate) {
  Seat(1, kNadia);
  Player &nadia = *shell.GetSeatPlayer(1);
  ASSERT_NE(nadia.GetCharacter()->GetPlaque(), nullptr);
  nadia.SetPlaqueNumber(-42);
  EXPECT_STREQ(nadia.GetCharacter()->GetPlaque()->GetSecondText()->GetText(), "-42");
  nadia.SetPlaqueText("Score");
  EXPECT_STREQ(nadia.GetCharacter()->GetPlaque()->GetSecondText()->GetText(), "Score");
  std::string trace;
  compat::SetDebugOutput([&](const char *text) { trace += text; });
  // This player was never seated and has no character, so there is no plate to write on.
  Player alone;
  alone.SetPlaqueText("x"); // no character: reported, nothing else
  compat::SetDebugOutput({});
  EXPECT_NE(trace.find("Assert: "), std::string::npos);
}

// Behind a dialog the room still runs every seated computer character's script, once a
// tick; a person's seat and an empty one have none to run.
TEST_F(CharactersTest, SeatedComputersKeepMovingBehindADialog) {
  shell.NewRoom(5);
  // The current room is looked up after the change asked for by NewRoom has been run.
  shell.RunRoomChange();
  Room *room = shell.CurrentRoom();
  ASSERT_NE(room, nullptr);
  Character &nadia = Seat(1, kNadia), &beatrix = Seat(2, kBeatrix);
  CharacterScript &first = *nadia.GetScript(), &second = *beatrix.GetScript();
  // The clock stands still, so a script given 0 ticks is due in the call below and one given 5 is
  // not. The states and the wake tick are noted after this, to have something to compare with.
  first.SetTicks(0); // due now
  second.SetTicks(5);
  const int firstState = first.GetNextState(), secondState = second.GetNextState();
  const int32_t secondWake = second.GetWakeTick();
  room->DoitWhileModal();
  EXPECT_NE(first.GetNextState(), firstState); // the state ran and chose its next one
  EXPECT_GT(first.GetWakeTick(), ShellTicks());
  EXPECT_EQ(second.GetNextState(), secondState); // not due yet: only looked at
  EXPECT_EQ(second.GetWakeTick(), secondWake);
}
