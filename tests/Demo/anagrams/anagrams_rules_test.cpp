// The word files, the word list, the target, typing and checking, the saved record and
// the player block, without a window.
#include "Demo/anagrams/rules/AnagramsPlay.h"
#include "Demo/anagrams/rules/AnagramsPuzzle.h"
#include "Demo/anagrams/rules/AnagramsSaveRecord.h"
#include "Demo/anagrams/rules/AnagramsSettings.h"
#include "Demo/anagrams/rules/AnagramsWordFile.h"
#include "common/LittleEndian.h"
#include "common/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
// A word file of the given words (each list of one length, 3 to 6).
std::vector<uint8_t> WordFile(const std::vector<std::vector<std::string>> &byLength) {
  std::vector<uint8_t> bytes(32, 0);
  for (int k = 0; k < 4; ++k) {
    // The offset is taken before this section's words are appended, so the current size is where
    // they will start. The pointer is asked for afresh because the inserts below may move the
    // vector's storage.
    PutLE32(bytes.data() + 8 * k, static_cast<uint32_t>(bytes.size()));
    const std::vector<std::string> none;
    // A list left out at the end counts as an empty section, so the header still gets all four
    // pairs. The reference stays valid because the empty vector lives until the end of the loop
    // body.
    const auto &words = k < static_cast<int>(byLength.size()) ? byLength[k] : none;
    PutLE32(bytes.data() + 8 * k + 4, static_cast<uint32_t>(words.size()));
    for (const std::string &w : words) {
      bytes.insert(bytes.end(), w.begin(), w.end());
      bytes.push_back(0);
    }
  }
  return bytes;
}

// Runs both lists through the real parser, so the tests below start from word files as loaded
// data. With no obscure words given, that file is a bare 32-byte header with four counts of 0, and
// it has to parse as well.
AnagramsWordFiles Files(const std::vector<std::vector<std::string>> &ana,
                        const std::vector<std::vector<std::string>> &obs = {}) {
  AnagramsWordFiles files;
  std::string error;
  const std::vector<uint8_t> a = WordFile(ana), o = WordFile(obs);
  EXPECT_TRUE(files.ana.Parse(a.data(), a.size(), error)) << error;
  EXPECT_TRUE(files.obs.Parse(o.data(), o.size(), error)) << error;
  return files;
}

// Gathers the list into a set for the tests where the order doesn't matter. Duplicates fold
// together, so a test that cares about the number of words checks the count itself.
std::set<std::string> Words(const AnagramsWordList &list) {
  std::set<std::string> words;
  for (int i = 0; i < list.count; ++i)
    words.insert(list.text[i]);
  return words;
}
} // namespace

TEST(AnagramsWordFile, DamagedFilesAreRefusedWhole) {
  // The layout the patches rely on: "tea" at 32, "seat" at 36, "tease" at 41, "eaters" at 47, 54
  // bytes in all. The last section ends exactly at the end of the file.
  const std::vector<uint8_t> good = WordFile({{"tea"}, {"seat"}, {"tease"}, {"eaters"}});
  struct Case {
    const char *what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"shorter than the header", std::vector<uint8_t>(good.begin(), good.begin() + 31)});
  // Overwrites one 32-bit header field in a copy, so each case has a single fault. For the section
  // at index k the offset is at 8 * k and the count at 8 * k + 4.
  auto patched = [&good](size_t at, uint32_t value) {
    std::vector<uint8_t> b = good;
    PutLE32(b.data() + at, value);
    return b;
  };
  // Byte 28 is the count of six-letter words. Two records of 7 bytes from offset 47 would end at
  // 61, past the 54 bytes there are.
  cases.push_back({"a section past the end", patched(28, 2)});
  cases.push_back({"an offset inside the header", patched(0, 4)});
  // Byte 20 is the count of five-letter words. At 6 bytes a record the section would be
  // 0x180000000 bytes long, which does not fit in 32 bits, so a size check in 32-bit arithmetic
  // would see a different number.
  cases.push_back({"a count that wraps the size", patched(20, 0x40000000)});
  cases.push_back({"an offset far outside", patched(24, 0xFFFFFFF0)});
  // Just the zero byte that closes "eaters" is gone: the letters are all there, but the section is
  // one byte short.
  cases.push_back({"a cut file", std::vector<uint8_t>(good.begin(), good.end() - 1)});
  for (const Case &c : cases) {
    AnagramsWordFile file;
    std::string error;
    EXPECT_FALSE(file.Parse(c.bytes.data(), c.bytes.size(), error)) << c.what;
    // A refused file has to look like one that was not loaded, with counts of 0, even where its
    // other sections were in order.
    EXPECT_FALSE(file.IsLoaded()) << c.what;
    EXPECT_EQ(file.Count(6), 0u) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // The unpatched bytes must parse, or the refusals above would prove nothing about the patches.
  AnagramsWordFile file;
  std::string error;
  ASSERT_TRUE(file.Parse(good.data(), good.size(), error)) << error;
  EXPECT_EQ(std::string(file.Record(6, 0), 6), "eaters");
  EXPECT_EQ(file.Count(5), 1u);
}

// A record with a byte outside 'a'-'z' is skipped; the file and its other words stay, so a
// puzzle is still drawn and no listed word holds the bad byte.
TEST(AnagramsWordFile, ARecordThatIsNoWordIsSkipped) {
  std::vector<uint8_t> bytes = WordFile({{"tea", "sea"}, {"seat"}, {"tease"}, {"eaters", "seater", "teases"}});
  bytes[32] = 'T';                  // "Tea"
  // The sum steps over 8 bytes of three-letter records, 5 for "seat", 6 for "tease" and 7 for
  // "eaters", which gives byte 58.
  bytes[32 + 8 + 5 + 6 + 7] = 0xE9; // the first letter of "seater"
  AnagramsWordFiles files;
  std::string error;
  ASSERT_TRUE(files.ana.Parse(bytes.data(), bytes.size(), error)) << error;
  // One record is dropped from the three-letter section and one from the six-letter section. The
  // records kept close up: "teases" was third in its section and is now at index 1, so indexes run
  // without gaps up to the count.
  EXPECT_EQ(files.ana.Skipped(), 2u);
  EXPECT_EQ(files.ana.Count(3), 1u);
  EXPECT_EQ(std::string(files.ana.Record(3, 0), 3), "sea");
  ASSERT_EQ(files.ana.Count(6), 2u);
  EXPECT_EQ(std::string(files.ana.Record(6, 0), 6), "eaters");
  EXPECT_EQ(std::string(files.ana.Record(6, 1), 6), "teases");
  EXPECT_EQ(std::string(files.ana.Record(5, 0), 5), "tease");
  ASSERT_TRUE(files.CanDrawPuzzle());
  Random random(7);
  AnagramsPuzzle puzzle;
  ASSERT_TRUE(NewPuzzle(files, false, 0.33f, 2, random, puzzle));
  for (int i = 0; i < puzzle.list.count; ++i)
    for (const char *c = puzzle.list.text[i]; *c; ++c)
      EXPECT_TRUE(*c >= 'a' && *c <= 'z') << puzzle.list.text[i];
}

// "eaters" has two e's and one each of a, t, r and s. So "tee" can be made and "teee" cannot,
// while "sees" fails on its second s and "stat" on its second t.
TEST(AnagramsWordList, LettersAreUsedAsOftenAsTheyOccur) {
  struct Case {
    const char *candidate;
    bool makeable;
  } const cases[] = {{"tee", true}, {"teee", false}, {"seer", true}, {"sees", false}, {"rest", true}, {"eaters", true},
                     {"sat", true}, {"stat", false}};
  for (const Case &c : cases)
    EXPECT_EQ(IsMakeable("eaters", c.candidate, static_cast<int>(std::strlen(c.candidate))), c.makeable)
        << c.candidate;
}

// "zoo", "eee" and "letter" need letters "eaters" lacks or has too few of, and drop out. The other
// twelve stay in file order, shorter lengths first. The obscure "tae" and "erst" could be made
// too, but the flag is false.
TEST(AnagramsWordList, OrdinaryWordsInFileOrderWithEverySixLetterAnagram) {
  const AnagramsWordFiles files = Files({{"ate", "sea", "tee", "zoo", "eee"}, {"rate", "seat", "tree"},
                                         {"aster", "tease", "eater"}, {"eaters", "reseat", "teaser", "letter"}},
                                        {{"tae"}, {"erst"}, {}, {}});
  Random random(1);
  AnagramsWordList list;
  BuildWordList(files, false, "eaters", random, list);
  const char *expected[] = {"ate", "sea", "tee", "rate", "seat", "tree", "aster", "tease", "eater",
                            "eaters", "reseat", "teaser"};
  ASSERT_EQ(list.count, 12);
  for (int i = 0; i < list.count; ++i) {
    EXPECT_STREQ(list.text[i], expected[i]);
    EXPECT_EQ(list.kind[i], Hidden);
  }
}

TEST(AnagramsWordList, ObscureWordsOnlyWhenAskedAndWithinTheLetterLimit) {
  // Ordinary letters 10 ("ate", "tee", "rate"): the limit is 16 and the first room 4; after
  // a 3-letter word only another 3-letter word fits, after a longer one the adding stops.
  const AnagramsWordFiles files = Files({{"ate", "tee"}, {"rate"}, {}, {}},
                                        {{"tae", "eta", "rte"}, {"erst", "teat"}, {"aster"}, {"easter"}});
  std::set<std::string> seen;
  // Which obscure words join depends on the random numbers, so the limits are checked for each
  // seed, and the words seen are gathered over all 399 of them for the checks after the loop.
  for (uint32_t seed = 1; seed < 400; ++seed) {
    Random random(seed);
    AnagramsWordList list;
    BuildWordList(files, false, "eaters", random, list);
    ASSERT_EQ(Words(list), (std::set<std::string>{"ate", "tee", "rate"}));
    // The same list is filled a second time and has to be started anew: with the ten ordinary
    // letters kept from the first build, it would hold at least 20 and break the limit of 16.
    BuildWordList(files, true, "eaters", random, list);
    int letters = 0, longer = 0;
    for (int i = 0; i < list.count; ++i) {
      const int length = static_cast<int>(std::strlen(list.text[i]));
      letters += length;
      // The three ordinary words come first, so whatever stands at index 3 or later is an obscure
      // one.
      if (i >= 3) {
        seen.insert(list.text[i]);
        longer += length > 3;
      }
    }
    // The limit can be met exactly: 10 ordinary letters plus "easter" make 16, and so do 10 plus
    // two three-letter words.
    EXPECT_LE(letters, 16) << "seed " << seed;
    EXPECT_LE(longer, 1) << "a longer word ends the adding";
    if (longer == 1) {
      const int last = static_cast<int>(std::strlen(list.text[list.count - 1]));
      EXPECT_GT(last, 3) << "nothing follows a longer word";
    }
  }
  // "teat" needs two t's, so obscure words go through the same letter check as ordinary ones.
  EXPECT_EQ(seen.count("teat"), 0u) << "never a word the letters cannot make";
  EXPECT_TRUE(seen.count("tae") && seen.count("erst") && seen.count("aster") && seen.count("easter"))
      << "obscure words of every length join some puzzles";
}

// Nineteen words leave one of the twenty places open, and "rest" can be made from "eaters". It
// must still stay out, for each seed, because of the number of ordinary words.
TEST(AnagramsWordList, NoObscureWordsWithNineteenOrdinaryOnes) {
  std::vector<std::string> three;
  for (const char *w : {"ate", "eat", "tea", "eta", "sat", "set", "tee", "ret", "era", "are", "ear", "art", "rat",
                        "tar", "sea", "see", "tes", "res", "ers"})
    three.push_back(w);
  const AnagramsWordFiles files = Files({three, {}, {}, {}}, {{}, {"rest"}, {}, {}});
  for (uint32_t seed = 1; seed < 50; ++seed) {
    Random random(seed);
    AnagramsWordList list;
    BuildWordList(files, true, "eaters", random, list);
    EXPECT_EQ(list.count, 19);
  }
}

TEST(AnagramsWordList, TheListHoldsAtMostTwentyWords) {
  std::vector<std::string> three; // 120 words of three of the six letters
  for (char a = 'a'; a <= 'f'; ++a)
    for (char b = 'a'; b <= 'f'; ++b)
      for (char c = 'a'; c <= 'f'; ++c)
        if (a != b && b != c && a != c)
          three.push_back({a, b, c});
  const AnagramsWordFiles files = Files({three, {}, {}, {"abcdef"}});
  Random random(3);
  AnagramsWordList list;
  BuildWordList(files, false, "abcdef", random, list);
  // The cut comes in the middle of the three-letter words. Twenty of them begin with 'a' (5 * 4
  // choices for the other two letters), so the last one kept is "afe", and the six-letter word
  // itself finds no place.
  EXPECT_EQ(list.count, 20);
  EXPECT_STREQ(list.text[19], three[19].c_str()) << "the first twenty in file order";
}

// 0.8f is stored as slightly more than 0.8, so 30 * 0.8f is just above 24 and its ceiling is 25,
// not 24. The product has to be formed more precisely than in float, where it would round to
// exactly 24. The same holds for 20 * 0.55f, which gives 12, and 100 * 0.33f, which gives 34.
TEST(AnagramsPuzzle, TheTargetIsTheCeilingOfTheStoredFraction) {
  struct Case {
    int total;
    float fraction;
    int target;
  } const cases[] = {{30, 0.33f, 10}, {30, 0.55f, 17}, {30, 0.8f, 25}, {20, 0.55f, 12}, {20, 0.8f, 17},
                     {40, 0.33f, 14}, {40, 0.55f, 23}, {40, 0.8f, 33}, {100, 0.33f, 34}, {100, 0.55f, 56},
                     {100, 0.8f, 81}, {0, 0.33f, 0}};
  for (const Case &c : cases)
    EXPECT_EQ(PuzzleTarget(c.total, c.fraction), c.target) << c.total << " x " << c.fraction;
}

TEST(AnagramsPuzzle, ANewPuzzleScramblesTheLettersAndTheList) {
  const AnagramsWordFiles files =
      Files({{"ate", "sea", "tee"}, {"rate", "seat"}, {"aster"}, {"eaters", "reseat", "teaser"}});
  Random random(11);
  AnagramsPuzzle puzzle;
  ASSERT_TRUE(NewPuzzle(files, false, 0.55f, 2, random, puzzle));
  // The letters are compared sorted because their order is random. All three six-letter words are
  // anagrams of each other, so whichever one is drawn gives "aeerst".
  std::string letters = puzzle.letters, sorted = letters;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "aeerst");
  EXPECT_EQ(Words(puzzle.list), (std::set<std::string>{"ate", "sea", "tee", "rate", "seat", "aster", "eaters",
                                                       "reseat", "teaser"}));
  // A word is worth its length less one: three of 2 points, two of 3, one of 4 and three of 5 make
  // 31. The target is then the ceiling of 31 * 0.55, which is 18, and the step size 4.5.
  EXPECT_EQ(puzzle.total, 3 * 2 + 2 * 3 + 4 + 3 * 5);
  EXPECT_EQ(puzzle.target, PuzzleTarget(puzzle.total, 0.55f));
  EXPECT_FLOAT_EQ(puzzle.stepSize, puzzle.target / 4.0f);
  // A shuffle may by chance leave a list as it was. The fixed seed makes this check come out the
  // same on each run.
  bool fileOrder = true;
  const char *order[] = {"ate", "sea", "tee", "rate", "seat", "aster", "eaters", "reseat", "teaser"};
  for (int i = 0; i < 9; ++i)
    fileOrder = fileOrder && std::strcmp(puzzle.list.text[i], order[i]) == 0;
  EXPECT_FALSE(fileOrder);

  AnagramsWordFiles none = Files({{"ate"}, {}, {}, {}});
  EXPECT_FALSE(NewPuzzle(none, false, 0.33f, 2, random, puzzle)) << "no six-letter word, no puzzle";
}

namespace {
// A play started on the letters "tesaer" with "tee" and "seat" to find, 5 points in all.
AnagramsPlay TeeAndSeat() {
  AnagramsPuzzle puzzle;
  std::strcpy(puzzle.letters, "tesaer");
  puzzle.list.Add("tee", 3);
  puzzle.list.Add("seat", 4);
  puzzle.total = 5;
  AnagramsPlay play;
  play.Start(puzzle);
  return play;
}
} // namespace

// A typed letter leaves a dash at its first place in the pool. From "tesaer" the first e gives
// "t-saer" and the second "t-sa-r"; a letter with no copy left in the pool is refused.
TEST(AnagramsPlay, TypingTakesLettersFromThePoolAndGivesThemBack) {
  AnagramsPlay play = TeeAndSeat();
  EXPECT_TRUE(play.TypeLetter('e'));
  EXPECT_TRUE(play.TypeLetter('e')) << "two e's in the puzzle";
  EXPECT_FALSE(play.TypeLetter('e')) << "not a third";
  EXPECT_FALSE(play.TypeLetter('z'));
  EXPECT_STREQ(play.pool, "t-sa-r");
  EXPECT_TRUE(play.TypeLetter('t'));
  EXPECT_STREQ(play.pool, "--sa-r");
  // The entry was "eet". Backspace takes its last letter, the t, and puts it at the first dash
  // from the left, which is index 0 here.
  EXPECT_TRUE(play.Backspace()) << "t goes into the first free place, not its own";
  EXPECT_STREQ(play.pool, "t-sa-r");
  EXPECT_STREQ(play.entry, "ee");
  // Clearing gives back every letter of the entry, so the pool is full again, and Backspace on the
  // empty entry reports false.
  play.ClearEntry();
  EXPECT_STREQ(play.pool, "tesaer");
  EXPECT_FALSE(play.Backspace());
  for (char c : std::string("tesaer"))
    EXPECT_TRUE(play.TypeLetter(c));
  EXPECT_FALSE(play.TypeLetter('t')) << "six at most";
}

TEST(AnagramsPlay, EnterScoresANewWordOnce) {
  AnagramsPlay play = TeeAndSeat();
  // Enter with nothing typed has a result of its own, separate from a wrong word.
  EXPECT_EQ(play.Enter(), AnagramsCheck::Empty);
  for (char c : std::string("seat"))
    play.TypeLetter(c);
  int slot = -1;
  // The slot comes back as the index in the word list, 1 for "seat". A new word adds its 3 points,
  // empties the entry and returns the letters to the pool, ready for the next word.
  EXPECT_EQ(play.Enter(&slot), AnagramsCheck::NewWord);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(play.score, 3);
  EXPECT_EQ(play.list.kind[1], Found);
  EXPECT_STREQ(play.pool, "tesaer");
  EXPECT_STREQ(play.entry, "");
  // CheckWord judges a word without typing it. "sate" can be made from the letters but is not on
  // the list, so it counts as wrong, and neither call changes the score.
  EXPECT_EQ(play.CheckWord("seat"), AnagramsCheck::AlreadyFound);
  EXPECT_EQ(play.CheckWord("sate"), AnagramsCheck::Wrong);
  EXPECT_EQ(play.score, 3);
  // Solving turns hidden words into revealed ones and leaves found words alone, so the two can
  // still be told apart afterwards.
  play.SolvePuzzle();
  EXPECT_EQ(play.list.kind[0], Revealed);
  EXPECT_EQ(play.list.kind[1], Found);
}

namespace {
// A stopped puzzle whose parts agree, as Read demands. The words give 2 + 3 + 5 = 10 points, and
// the two found ones 8, which is above the target of 6. The e in the entry is the dash in the
// pool, and the word not found is revealed because the puzzle is stopped. Change one of these and
// the related fields must follow.
AnagramsSaveRecord SampleRecord() {
  AnagramsSaveRecord r;
  r.wordCount = 3;
  std::strcpy(r.words[0], "tee");
  std::strcpy(r.words[1], "seat");
  std::strcpy(r.words[2], "eaters");
  r.kinds[0] = Revealed, r.kinds[1] = Found, r.kinds[2] = Found;
  std::strcpy(r.letters, "tesaer");
  std::strcpy(r.pool, "t-saer");
  std::strcpy(r.entry, "e");
  r.target = 6, r.total = 10, r.score = 8;
  r.timerTicks = 4000, r.bananaTicks = 1200;
  r.goalReached = true, r.stopped = true, r.fractionPercent = 55;
  r.nativeState[0] = 2, r.nativeState[1] = 5, r.nativeSteps[0] = 1, r.nativeSteps[1] = 0;
  r.monkeyState = 1, r.stepsPassed = 2, r.stepSize = 1.25f;
  return r;
}
} // namespace

TEST(AnagramsSaveRecord, RoundTripsEveryField) {
  uint8_t bytes[kAnagramsSaveSize];
  // The filler is not zero, so a byte that Write leaves alone can be told from one it sets to 0.
  std::memset(bytes, 0xA5, sizeof bytes);
  SampleRecord().Write(bytes);
  EXPECT_EQ(bytes[217], 0xA5) << "a byte that is not written";
  EXPECT_EQ(bytes[1], 3);
  // The words start at byte 2 in slots of 7 bytes, six letters and a zero. Twenty slots take 140
  // bytes, so the kinds start at 142, with two bytes each.
  EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes + 2 + 7)), "seat");
  // The second word's kind, stored as 3 for Found.
  EXPECT_EQ(GetLE16(bytes + 142 + 2), 3);
  EXPECT_EQ(GetLE16(bytes + 206), 4000);
  EXPECT_EQ(bytes[214], 55);
  AnagramsSaveRecord back;
  std::string error;
  // The record still holds filler in a byte that is not written, and Read has to accept it all the
  // same.
  ASSERT_TRUE(AnagramsSaveRecord::Read(bytes, sizeof bytes, back, error)) << error;
  EXPECT_STREQ(back.words[2], "eaters");
  EXPECT_EQ(back.kinds[0], Revealed);
  EXPECT_STREQ(back.pool, "t-saer");
  EXPECT_STREQ(back.entry, "e");
  EXPECT_EQ(back.score, 8);
  EXPECT_EQ(back.bananaTicks, 1200);
  EXPECT_TRUE(back.goalReached);
  EXPECT_EQ(back.nativeState[1], 5);
  EXPECT_EQ(back.monkeyState, 1);
  EXPECT_FLOAT_EQ(back.stepSize, 1.25f);
}

// Each case lays a few bytes over a good record. Numbers of two bytes are stored low byte first:
// 0x19, 0x15 is 0x1519 or 5401, one above the highest timer value, and 0xFF, 0xFF reads as -1.
TEST(AnagramsSaveRecord, DamagedRecordsAreRefused) {
  uint8_t good[kAnagramsSaveSize] = {};
  SampleRecord().Write(good);
  struct Case {
    const char *what;
    size_t at;
    // As many bytes as the fault needs. The word without its end fills all 7 bytes of its slot, so
    // no zero is left to stop a string read there.
    std::vector<uint8_t> bytes;
  } const cases[] = {
      {"21 words", 1, {21}},
      {"a word without its end", 2, {'t', 'e', 'e', 't', 'e', 'e', 't'}},
      {"a word with a capital", 2, {'T', 'e', 'e', 0}},
      {"a word of two letters", 2, {'t', 'e', 0}},
      {"a kind of 1", 142, {1, 0}},
      {"a kind of 5", 144, {5, 0}},
      {"a letters row with a dash", 182, {'t', '-', 's', 0}},
      {"a pool with a digit", 189, {'1', 0}},
      {"an entry of seven letters", 196, {'a', 'b', 'c', 'd', 'e', 'f', 'g'}},
      {"score above total", 205, {11}},
      {"total above 100", 204, {101}},
      {"timer below 0", 206, {0xFF, 0xFF}},
      {"timer above 5400", 206, {0x19, 0x15}},
      {"banana timer above 5400", 208, {0x19, 0x15}},
      {"fraction 50", 214, {50}},
      {"native state 6", 218, {6, 0}},
      {"native steps 3", 226, {3, 0}},
      {"monkey state 6", 230, {6, 0}},
      {"step size not a number", 236, {0, 0, 0xC0, 0x7F}},
      {"step size infinite", 236, {0, 0, 0x80, 0x7F}},
  };
  for (const Case &c : cases) {
    uint8_t bytes[kAnagramsSaveSize];
    std::memcpy(bytes, good, sizeof bytes);
    std::copy(c.bytes.begin(), c.bytes.end(), bytes + c.at);
    AnagramsSaveRecord record;
    std::string error;
    EXPECT_FALSE(AnagramsSaveRecord::Read(bytes, sizeof bytes, record, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  AnagramsSaveRecord record;
  std::string error;
  // A buffer one byte short is refused by its size, and a null pointer is refused even when the
  // size given is right.
  EXPECT_FALSE(AnagramsSaveRecord::Read(good, kAnagramsSaveSize - 1, record, error)) << "short";
  EXPECT_FALSE(AnagramsSaveRecord::Read(nullptr, kAnagramsSaveSize, record, error));
}

// Each field in range, the parts at odds: the record is none a puzzle leaves, and refused.
TEST(AnagramsSaveRecord, ARecordNoPuzzleLeavesIsRefused) {
  // The same puzzle while still being played: just "seat" is found, so the score is 3, below the
  // target of 6, and the goal is not reached. Words not found are hidden here, where the stopped
  // record has them revealed.
  AnagramsSaveRecord playing = SampleRecord();
  playing.kinds[0] = Hidden, playing.kinds[2] = Hidden;
  playing.score = 3, playing.goalReached = false, playing.stopped = false;
  const AnagramsSaveRecord stopped = SampleRecord();
  struct Case {
    const char *what;
    // A reference, so both base records must outlive the table and stay unchanged while the cases
    // run.
    const AnagramsSaveRecord &base;
    // Where a change would upset a second rule, it mends that too. "ttee" and the second "seat"
    // are worth 3 points instead of 2, so the total goes up to 11 with them and the record is
    // refused for the word, not the sum.
    std::function<void(AnagramsSaveRecord &)> change;
  } const cases[] = {
      {"five letters", playing, [](AnagramsSaveRecord &r) { std::strcpy(r.letters, "tesae"), std::strcpy(r.pool, "t-sae"); }},
      {"no words", playing, [](AnagramsSaveRecord &r) { r.wordCount = 0, r.total = 0, r.score = 0, r.target = 0; }},
      {"a word not of the letters", playing, [](AnagramsSaveRecord &r) { std::strcpy(r.words[0], "zee"); }},
      {"a word with a letter more than the puzzle has", playing, [](AnagramsSaveRecord &r) { std::strcpy(r.words[0], "ttee"), r.total = 11; }},
      {"a word listed twice", playing, [](AnagramsSaveRecord &r) { std::strcpy(r.words[0], "seat"), r.total = 11; }},
      {"a pool letter the puzzle lacks", playing, [](AnagramsSaveRecord &r) { std::strcpy(r.pool, "x-saer"); }},
      {"a dash whose letter is not in the entry", playing, [](AnagramsSaveRecord &r) { std::strcpy(r.entry, ""); }},
      {"an entry letter still in the pool", playing, [](AnagramsSaveRecord &r) { std::strcpy(r.entry, "t"); }},
      {"a total other than the words' points", playing, [](AnagramsSaveRecord &r) { r.total = 9; }},
      {"a score other than the found words' points", playing, [](AnagramsSaveRecord &r) { r.score = 2; }},
      {"a target above the total", playing, [](AnagramsSaveRecord &r) { r.target = 11; }},
      {"the bananas below the target", playing, [](AnagramsSaveRecord &r) { r.goalReached = true; }},
      {"a revealed word in a puzzle still played", playing, [](AnagramsSaveRecord &r) { r.kinds[0] = Revealed; }},
      {"a hidden word in a stopped puzzle", stopped, [](AnagramsSaveRecord &r) { r.kinds[0] = Hidden; }},
      {"finished with a word not found", stopped, [](AnagramsSaveRecord &r) { r.finished = true; }},
  };
  // Both bases must be accepted first, so that a refusal below comes from the change made to them.
  // The list needs pointers of one type, and as_const gives the non-const record the same pointer
  // type as the other.
  for (const AnagramsSaveRecord *base : {&std::as_const(playing), &stopped}) {
    uint8_t bytes[kAnagramsSaveSize] = {};
    base->Write(bytes);
    AnagramsSaveRecord record;
    std::string error;
    ASSERT_TRUE(AnagramsSaveRecord::Read(bytes, sizeof bytes, record, error)) << error;
  }
  for (const Case &c : cases) {
    // Works on a copy, because several cases share one base.
    AnagramsSaveRecord r = c.base;
    c.change(r);
    uint8_t bytes[kAnagramsSaveSize] = {};
    r.Write(bytes);
    AnagramsSaveRecord record;
    std::string error;
    EXPECT_FALSE(AnagramsSaveRecord::Read(bytes, sizeof bytes, record, error)) << c.what;
  }
  // With the room's game-over flag the record shows no puzzle, and none is asked of it.
  AnagramsSaveRecord over;
  over.gameOver = true;
  uint8_t bytes[kAnagramsSaveSize] = {};
  over.Write(bytes);
  AnagramsSaveRecord record;
  std::string error;
  EXPECT_TRUE(AnagramsSaveRecord::Read(bytes, sizeof bytes, record, error)) << error;
}

TEST(AnagramsSettings, DefaultsDifficultiesAndBananaTimes) {
  uint8_t block[kAnagramsSettingsSize];
  // A filler other than 0 shows which bytes each call writes: the defaults leave the statistics
  // alone, and clearing the statistics leaves the unused bytes alone.
  std::memset(block, 0x11, sizeof block);
  WriteAnagramsDefaults(block);
  AnagramsSettings s = AnagramsSettings::Read(block);
  EXPECT_TRUE(s.solveAutomatically);
  EXPECT_FLOAT_EQ(s.fraction, 0.33f);
  EXPECT_TRUE(s.talkingSkulls);
  EXPECT_FALSE(s.obscureWords);
  EXPECT_EQ(s.gamesPlayed[0], 0x11111111) << "the defaults touch only the options";
  ClearAnagramsStatistics(block);
  s = AnagramsSettings::Read(block);
  EXPECT_EQ(s.gamesPlayed[2] + s.bunches[1] + s.bestTime[0] + s.completed[2], 0);
  EXPECT_EQ(block[1], 0x11) << "unused bytes stay";

  s.bestTime[1] = 1530;
  s.completed[2] = 4;
  s.Write(block);
  EXPECT_EQ(GetLE32(block + 40), 1530u);
  EXPECT_EQ(GetLE32(block + 56), 4u);
  uint8_t other[kAnagramsSettingsSize] = {};
  // The source comes first. The target block starts as zeros and the source holds a best time of
  // 1530, so the 0 read back shows that statistics are not carried over.
  CopyAnagramsOptions(block, other);
  EXPECT_EQ(AnagramsSettings::Read(other).bestTime[1], 0) << "a restore copies the options only";
  EXPECT_FLOAT_EQ(AnagramsSettings::Read(other).fraction, 0.33f);

  // Fractions between the three standard ones still get a difficulty. The steps lie between 0.34
  // and 0.35 and between 0.57 and 0.58.
  struct Level {
    float fraction;
    int difficulty;
  } const levels[] = {{0.33f, 0}, {0.34f, 0}, {0.35f, 1}, {0.55f, 1}, {0.57f, 1}, {0.58f, 2}, {0.8f, 2}};
  for (const Level &l : levels)
    EXPECT_EQ(AnagramsSettings::DifficultyOf(l.fraction), l.difficulty) << l.fraction;
  // Times count 60 to the second, so 1530 is 25.5 seconds. The hundredths are cut, not rounded: 61
  // is 1.0166 seconds and shows as 1.01. A time of 0 gives an empty text.
  EXPECT_EQ(FormatBananaTime(1530), "25.50 secs");
  EXPECT_EQ(FormatBananaTime(61), "1.01 secs");
  EXPECT_EQ(FormatBananaTime(0), "");
  PutLE32(block + 4, 0x7FC00000); // not a number
  // The fraction is stored at byte 4. A value that is not a number is replaced by the default on
  // reading, so it does not get as far as the target calculation.
  EXPECT_FLOAT_EQ(AnagramsSettings::Read(block).fraction, 0.33f);
}
