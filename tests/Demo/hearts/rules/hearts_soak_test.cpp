// Seeded computer-only games to 100 at every skill and option mix, every hand judged by
// an independent Python script: legal plays, every card once, the pass, the points and
// the scores, and the record read with struct at its offsets.
#include "tests/Demo/hearts/rules/hearts_fixture.h"
#include "tests/Demo/python_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <tuple>

namespace {
// The judge replays the games from a text trace and works out each rule itself, so a mistake in
// the C++ rules isn't repeated in the check. The test writes a G line with the options before a
// game and an E line after it; the lines between come from the log that PlayComputerHand fills for
// each hand. A card is a number with the suit in the high byte and the rank in the low one, so
// 0x40c is the queen of spades. The judge collects its faults and prints the first twenty, and its
// last line is OK or a BAD count, which the test looks for.
const char *kJudge = R"PY(
import struct, sys
lines = open(sys.argv[1]).read().split('\n')
QS, C2 = 0x40c, 0x102
suit = lambda c: c >> 8
bad = []
def fail(where, why):
    bad.append('%s: %s' % (where, why))
games = hands = plays = 0
opts = None
for n, line in enumerate(lines):
    f = line.split()
    if not f: continue
    k = f[0]
    if k == 'G':
        games += 1
        qbh, pofh, tcl, mode, skill = map(int, f[1:])
        scores = [0, 0, 0, 0]; direction = 3
    elif k == 'H':
        hands += 1
        expect = 3 if mode == 2 else 0 if mode == 0 else (direction + 1) % 4
        direction = int(f[1])
        if direction != expect: fail(n, 'pass direction %d, expected %d' % (direction, expect))
        dealt = {}; passed = {}; hand = {}; tricks = []; trick = []; leader = None; claimed = False
    elif k == 'D':
        dealt[int(f[1])] = [int(x, 16) for x in f[2:]]
    elif k == 'P':
        passed[int(f[1])] = [int(x, 16) for x in f[2:]]
    elif k == 'A':
        p = int(f[1]); hand[p] = [int(x, 16) for x in f[2:] if int(x, 16)]
        if len(hand[p]) != 13: fail(n, 'seat %d holds %d cards after the pass' % (p, len(hand[p])))
        if p == 3:
            allc = sorted(c for q in range(4) for c in hand[q])
            if allc != sorted(s * 256 + r for s in range(1, 5) for r in range(2, 15)): fail(n, 'the deck is not whole')
            if direction != 3:
                off = [1, 3, 2][direction]
                for q in range(4):
                    if len(passed[q]) != 3 or len(set(passed[q])) != 3: fail(n, 'seat %d passed %s' % (q, passed[q]))
                    for c in passed[q]:
                        if c not in dealt[q]: fail(n, 'seat %d passed a card it was not dealt' % q)
                        if c not in hand[(q + off) % 4]: fail(n, 'a passed card is not at its target')
    elif k == 'L':
        t, p, c = int(f[1]), int(f[2]), int(f[3], 16)
        plays += 1
        if len(trick) == 0:
            if len(tricks) + 1 != t: fail(n, 'trick number')
            if t == 1:
                if tcl:
                    if C2 not in hand[p]: fail(n, 'the first leader does not hold the two of clubs')
                expected_first = p
            elif p != leader: fail(n, 'seat %d led, %d won the last trick' % (p, leader))
        h = hand[p]
        if c not in h: fail(n, 'seat %d played %04x it does not hold' % (p, c)); continue
        played = [x for tr in tricks for (_, x) in tr]
        broken = any(suit(x) == 3 or (qbh and x == QS) for x in played)
        hearts = sum(1 for x in h if suit(x) == 3)
        if not trick:
            if t == 1 and tcl and c != C2: fail(n, 'trick 1 not led with the two of clubs')
            if not broken:
                if suit(c) == 3 and hearts < len(h): fail(n, 'a heart led before hearts were broken')
                if t == 1 and c == QS and hearts + 1 < len(h): fail(n, 'the queen led on trick 1')
        else:
            led = suit(trick[0][1])
            if suit(c) != led:
                if any(suit(x) == led for x in h): fail(n, 'seat %d did not follow suit' % p)
                if t == 1 and not pofh:
                    safe = hearts + (1 if QS in h else 0)
                    if safe < len(h) and (suit(c) == 3 or c == QS): fail(n, 'points discarded on trick 1')
        h.remove(c); trick.append((p, c))
        if len(trick) == 4:
            led = suit(trick[0][1])
            w = max((x for x in trick if suit(x[1]) == led), key=lambda x: x[1] & 0xff)[0]
            tricks.append(trick); trick = []; leader = w
    elif k == 'C':
        claimed = (int(f[1]), int(f[2]))
        if claimed[1] != leader: fail(n, 'a claim by a seat that does not lead')
    elif k == 'S':
        new = list(map(int, f[1:]))
        hands_scores = [b - a for a, b in zip(scores, new)]
        if not (sum(hands_scores) == 26 or sorted(hands_scores) == [0, 26, 26, 26]): fail(n, 'the hand scored %s' % hands_scores)
        scores = new
    elif k == 'B':
        rec = bytes.fromhex(f[1])
        if len(rec) != 380: fail(n, 'record size'); continue
        trickno, dealer, lead, pdir = struct.unpack_from('<bbbb', rec, 8)
        if pdir != direction: fail(n, 'the record holds direction %d' % pdir)
        if trickno != 14: fail(n, 'the record holds trick %d after the hand' % trickno)
        for q in range(4):
            score, = struct.unpack_from('<i', rec, 204 + 44 * q)
            if score != scores[q]: fail(n, 'the record holds score %d for seat %d, the hand gives %d' % (score, q, scores[q]))
            if struct.unpack_from('<H', rec, 204 + 44 * q + 12)[0] != 0: fail(n, 'a card left on the table')
            if not claimed and any(struct.unpack_from('<13H', rec, 204 + 44 * q + 14)): fail(n, 'cards left in a hand')
        recorded = []
        for t in range(13):
            ld, c0, c1, c2, c3 = struct.unpack_from('<i4H', rec, 48 + 12 * t)
            recorded.append((ld, [c0, c1, c2, c3]))
        for t, tr in enumerate(tricks):
            cards = [0] * 4
            for p, c in tr: cards[p] = c
            if recorded[t] != (tr[0][0], cards): fail(n, 'trick %d is recorded as %s' % (t + 1, recorded[t]))
        allc = sorted(c for _, cs in recorded for c in cs)
        if allc != sorted(s * 256 + r for s in range(1, 5) for r in range(2, 15)): fail(n, 'the tricks do not hold every card once')
        if direction != 3:
            for q in range(4):
                if list(struct.unpack_from('<3H', rec, 24 + 6 * q)) != passed[q]: fail(n, 'the passed cards of seat %d' % q)
        points = [0] * 4
        for ld, cs in recorded:
            led = suit(cs[ld]); w = max((p for p in range(4) if suit(cs[p]) == led), key=lambda p: cs[p] & 0xff)
            points[w] += sum(1 for c in cs if suit(c) == 3) + sum(13 for c in cs if c == QS)
        if claimed and any(recorded[t][0] != claimed[1] for t in range(claimed[0] - 1, 13)): fail(n, 'claimed tricks led by another seat')
        if sum(points) != 26: fail(n, 'the points add up to %d' % sum(points))
        if 26 in points: want = [0 if x == 26 else 26 for x in points]
        else: want = points
        if want != hands_scores: fail(n, 'the points %s were scored as %s' % (points, hands_scores))
    elif k == 'E':
        if max(scores) < 100: fail(n, 'the game ended below 100')
print('games %d hands %d plays %d' % (games, hands, plays))
for b in bad[:20]: print('FAULT', b)
print('OK' if not bad else 'BAD %d' % len(bad))
)PY";
} // namespace

// One skill and pass mode a test, every option mix; the seeds are those of one run of
// all three modes in turn.
class HeartsSoak : public testing::TestWithParam<std::tuple<int, int>> {};

// Plays 8 mixes of 14 games, 112 in all, into one trace file and starts Python once at the end, so
// one interpreter run judges the whole batch.
TEST_P(HeartsSoak, ComputerGamesAtEveryOptionMixAreLegalAndScoredRight) {
  const auto [skill, mode] = GetParam();
  constexpr int kMixes = 8, kGamesPerMix = 14;
  // A folder of this run's own: other builds' suites may soak at the same time.
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) /
      ("hearts-soak-" + std::to_string(skill) + "-" + std::to_string(mode) + "-" +
       std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(folder);
  const std::string tracePath = (folder / "games.txt").string();
  std::ofstream trace(tracePath);
  std::vector<std::string> log, stateFaults, playerFaults;
  int games = 0;
  // Gives each skill and mode its own range of seeds. Skill 2 with mode 1 starts at 2000 + 112 =
  // 2112 and uses 112 seeds, to 2223; mode 2 goes on at 2224. The highest offset is 335, so the
  // ranges of two skills, 1000 apart, don't meet.
  uint32_t seed = 1000u * static_cast<uint32_t>(skill) + static_cast<uint32_t>(mode * kMixes * kGamesPerMix);
  for (int mix = 0; mix < kMixes; mix++)
    for (int game = 0; game < kGamesPerMix; game++, games++) {
      // Host, state and player are new for each game, so a game depends on its seed and options
      // alone and its asserts can be told from those of the game before.
      TestHeartsHost host(seed++);
      HeartsState s(&host);
      HeartsAI ai(&s);
      s.SetAI(&ai);
      s.Init();
      // The three low bits of mix are the three options, so 0 to 7 covers each combination once.
      // Mix 5 is binary 101: the queen breaks hearts, no points on the first trick, and the two of
      // clubs leads.
      s.SetQueenBreaksHearts(mix & 1);
      s.SetPointsOnFirstTrick(mix & 2);
      s.SetTwoOfClubsLeads(mix & 4);
      // The judge expects direction 0 in each hand for mode 0 and direction 3, no pass, for mode
      // 2. For mode 1 it starts from 3 and adds one modulo 4, so the hands go 0, 1, 2, 3 and round
      // again.
      s.SetPassMode(mode);
      s.SetSkillLevel(skill);
      // The order of these fields is fixed by the judge, which unpacks them as queen breaks
      // hearts, points on the first trick, two of clubs leads, mode and skill. The bits are
      // shifted down to 0 or 1 to match the setters above.
      trace << "G " << (mix & 1) << ' ' << ((mix >> 1) & 1) << ' ' << ((mix >> 2) & 1) << ' ' << mode << ' ' << skill << '\n';
      // The limit of 40 only stops a game that fails to end. A hand adds at least 26 points, so
      // after 16 hands the four scores add up to 416 or more and one of them is at least 104. A
      // game cut off by the limit with its scores below 100 is reported by the judge at the E
      // line.
      for (int hand = 0; !s.IsGameOver() && hand < 40; hand++) {
        // The log is emptied before each hand because all its lines are copied to the trace
        // afterwards; old lines left in it would be judged twice.
        log.clear();
        PlayComputerHand(s, ai, host, hand == 0, &log);
        for (const std::string &line : log)
          trace << line << '\n';
      }
      trace << "E\n";
      // Sorts the asserts by their prefix: rfind from position 0 matches only at the start of the
      // text. Those of the rules state go to one list and the rest, which count as the computer
      // player's, to the other. This must happen here, while the game's host still exists.
      for (const std::string &a : host.asserts)
        (a.rfind("Demo/heartsstate", 0) == 0 ? stateFaults : playerFaults).push_back(a);
    }
  // Closing writes out what is still buffered. Python opens the file by name, and without this it
  // could miss the last lines.
  trace.close();
  // The message after << is evaluated only when the check fails, so front() isn't called on an
  // empty list.
  EXPECT_TRUE(stateFaults.empty()) << stateFaults.front();
  // The computer's reports are counted, not filtered: normal play makes none.
  EXPECT_EQ(playerFaults.size(), 0u) << playerFaults.front();
  // The stream is a temporary that closes at the end of the statement, so the script is complete
  // on disk before Python runs it.
  std::ofstream(folder / "judge.py") << kJudge;
  // RunPython passes no arguments to its script, so a small wrapper sets sys.argv itself, with the
  // trace path at index 1 where the judge reads it, and then runs the judge as the main program.
  const std::string out = RunPython("import runpy, sys\nsys.argv = ['judge', '" + tracePath + "']\nrunpy.run_path('" +
                                        (folder / "judge.py").string() + "', run_name='__main__')\n",
                                    folder.string());
  // OK has to start a line after the summary. A judge that stops with an exception prints a
  // traceback instead, which RunPython also captures, so that fails here too and shows in the
  // message.
  EXPECT_NE(out.find("\nOK"), std::string::npos) << out;
  // Compares the judge's count of G lines with the games played here, so an empty or shortened
  // trace can't pass just because it holds no fault.
  EXPECT_NE(out.find("games " + std::to_string(games)), std::string::npos) << out;
  if (!HasFailure()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored); // a failed soak keeps its trace to read
  }
}

// Skill comes first and pass mode second, in the order the test unpacks them. Three by three gives
// nine tests and 9 * 112 = 1008 games.
INSTANTIATE_TEST_SUITE_P(Skills, HeartsSoak, testing::Combine(testing::Values(1, 2, 3), testing::Values(0, 1, 2)));
