// The data set's word files against an independent reading in Python: the same word list
// for a few hundred puzzle words, obscure additions within the letter limit, every
// six-letter word's list within the 20 slots, and the targets from float32 fractions.
#include "Demo/anagrams/rules/AnagramsPuzzle.h"
#include "Demo/anagrams/rules/AnagramsWordFile.h"
#include "common/Random.h"
#include "tests/Demo/python_check.h"
#include "win32/files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {
// Checks the word lists and targets that the Anagrams rules compute from the disc's two word
// files. One test runs a small Python reader over ana.dat and compares its printout, line by line,
// with BuildWordList and PuzzleTarget. The others walk the records directly for list length,
// overlap between ordinary and obscure words, and excluded words. Each test loads its own
// AnagramsWordFiles and stops if that fails, so the disc folder must already be in the build
// folder.
const std::string kData = VOK_BINARY_DIR "/disc/Gamesampler/data/";

// The reader expects four little-endian pairs of offset and count, for lengths 3 to 6, and records
// of length + 1 bytes. It samples puzzles by stride: 1000 words give stride 3 and 334 puzzles.
// Targets round up from a float32 fraction, which matters at whole products: 0.8 becomes slightly
// more than 0.8, so 20 x 0.8 gives 17, not 16.
const char kOracle[] = R"(
import struct, sys
def read(path):
    b = open(path, 'rb').read()
    sections = {}
    for k in range(4):
        off, count = struct.unpack_from('<II', b, 8 * k)
        L = k + 3
        sections[L] = [b[off + i * (L + 1): off + i * (L + 1) + L].decode() for i in range(count)]
    return sections
def makeable(six, word):
    pool = list(six)
    for c in word:
        if c not in pool:
            return False
        pool.remove(c)
    return True
ana = read(sys.argv[1])
sixes = ana[6][::max(1, len(ana[6]) // 300)]
for six in sixes:
    words = [w for L in (3, 4, 5, 6) for w in ana[L] if makeable(six, w)][:20]
    print(six, ' '.join(words))
print('TARGETS', ' '.join(str(int(-(-t * struct.unpack('<f', struct.pack('<f', f))[0] // 1)))
                          for t in (30, 20, 20, 40, 100) for f in (0.33, 0.55, 0.8)))
)";
} // namespace

TEST(AnagramsWordFiles, TheDataSetsListsAgreeWithAnIndependentReading) {
  AnagramsWordFiles files;
  std::string error;
  ASSERT_TRUE(files.Load(compat::WindowsPath(VOK_BINARY_DIR "/disc/Gamesampler").c_str(), error)) << error;
  ASSERT_TRUE(files.obs.IsLoaded());
  const std::string folder = testing::TempDir() + "anagrams_oracle";
  std::filesystem::create_directories(folder);
  std::string script = kOracle;
  const std::string out = RunPython("import sys\nsys.argv = ['', '" + kData + "ana.dat']\n" + script, folder);
  std::istringstream lines(out);
  int puzzles = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string six;
    words >> six;
    if (six == "TARGETS") {
      const int totals[5] = {30, 20, 20, 40, 100};
      const float fractions[3] = {0.33f, 0.55f, 0.8f};
      for (int t = 0; t < 5; ++t)
        for (int f = 0; f < 3; ++f) {
          // Stays -1 if the line runs out of numbers, so a short line fails the comparison.
          int expected = -1;
          words >> expected;
          EXPECT_EQ(PuzzleTarget(totals[t], fractions[f]), expected) << totals[t] << " x " << fractions[f];
        }
      continue;
    }
    // A Python error message in place of a puzzle stops the test here, with the start of the
    // output shown.
    ASSERT_EQ(six.size(), 6u) << out.substr(0, 400);
    Random random(static_cast<uint32_t>(puzzles + 1));
    AnagramsWordList list;
    BuildWordList(files, false, six.c_str(), random, list);
    // The rest of the line keeps the space after the puzzle word, so the other side puts a space
    // before each word too.
    std::string expected, got;
    std::getline(words, expected);
    for (int i = 0; i < list.count; ++i)
      got += std::string(" ") + list.text[i];
    EXPECT_EQ(got, expected) << six;
    EXPECT_LE(list.count, 20);

    // The ordinary words' letters set the limit for the longer list: 30 letters allow 30 / 0.6 =
    // 50, so obscure words may add 20.
    int ordinary = 0;
    for (int i = 0; i < list.count; ++i)
      ordinary += static_cast<int>(std::strlen(list.text[i]));
    AnagramsWordList withObscure;
    BuildWordList(files, true, six.c_str(), random, withObscure);
    int letters = 0;
    for (int i = 0; i < withObscure.count; ++i) {
      const int length = static_cast<int>(std::strlen(withObscure.text[i]));
      letters += length;
      // Entries past the ordinary count are taken as the additions. The oracle reads no obscure
      // words, so they are checked for makeability here.
      if (i >= list.count) {
        EXPECT_TRUE(IsMakeable(six.c_str(), withObscure.text[i], length)) << withObscure.text[i];
      }
    }
    EXPECT_LE(letters, std::max(ordinary, static_cast<int>(ordinary / 0.6))) << six;
    ++puzzles;
  }
  // Without a minimum, empty output would skip the loop and pass.
  EXPECT_GE(puzzles, 250);
}

TEST(AnagramsWordFiles, EverySixLetterWordsListFitsTheSlots) {
  AnagramsWordFiles files;
  std::string error;
  ASSERT_TRUE(files.Load(compat::WindowsPath(VOK_BINARY_DIR "/disc/Gamesampler").c_str(), error)) << error;
  for (uint32_t i = 0; i < files.ana.Count(6); ++i) {
    // Seven zeroed bytes leave a terminator after the six copied letters.
    char six[7] = {};
    std::memcpy(six, files.ana.Record(6, i), 6);
    int makeable = 0;
    for (int length = 3; length <= 6; ++length)
      for (uint32_t k = 0; k < files.ana.Count(length); ++k)
        makeable += IsMakeable(six, files.ana.Record(length, k), length);
    ASSERT_LE(makeable, 20) << six << ": no word of its list is cut off";
    // The puzzle word is itself in the file and makeable, so a count of 0 means the matching is
    // broken.
    ASSERT_GE(makeable, 1) << six;
  }
}

TEST(AnagramsWordFiles, ObscureWordsAreNoneOfTheOrdinaryOnes) {
  AnagramsWordFiles files;
  std::string error;
  ASSERT_TRUE(files.Load(compat::WindowsPath(VOK_BINARY_DIR "/disc/Gamesampler").c_str(), error)) << error;
  for (int length = 3; length <= 6; ++length) {
    std::set<std::string> ordinary;
    for (uint32_t i = 0; i < files.ana.Count(length); ++i)
      ordinary.insert(std::string(files.ana.Record(length, i), static_cast<size_t>(length)));
    // An empty section would let the loop below pass without comparing anything.
    EXPECT_GT(files.obs.Count(length), 0u) << length;
    for (uint32_t i = 0; i < files.obs.Count(length); ++i)
      ASSERT_EQ(ordinary.count(std::string(files.obs.Record(length, i), static_cast<size_t>(length))), 0u);
  }
}

// No word of data/excluded-words.txt is a puzzle word or a word to find: neither file holds
// one, and the puzzle W A G I N G (whose letters make one of them) lists none, with or
// without the obscure words.
TEST(AnagramsWordFiles, NoExcludedWordIsAPuzzleOrAWordToFind) {
  std::set<std::string> excluded;
  std::ifstream in(VOK_SOURCE_DIR "/data/excluded-words.txt");
  for (std::string line; std::getline(in, line);) {
    // Text from '#' on is dropped and the first field taken, so blank and comment lines add
    // nothing.
    std::istringstream fields(line.substr(0, line.find('#')));
    if (std::string word; fields >> word)
      excluded.insert(word);
  }
  // A file that did not open leaves the set empty, and every check below would then pass.
  ASSERT_GT(excluded.size(), 250u);
  AnagramsWordFiles files;
  std::string error;
  ASSERT_TRUE(files.Load(compat::WindowsPath(VOK_BINARY_DIR "/disc/Gamesampler").c_str(), error)) << error;
  for (const AnagramsWordFile *file : {&files.ana, &files.obs})
    for (int length = 3; length <= 6; ++length)
      for (uint32_t i = 0; i < file->Count(length); ++i) {
        const std::string word(file->Record(length, i), static_cast<size_t>(length));
        ASSERT_EQ(excluded.count(word), 0u) << word;
      }
  for (uint32_t seed = 1; seed <= 40; ++seed)
    for (bool obscure : {false, true}) {
      Random random(seed);
      AnagramsWordList list;
      BuildWordList(files, obscure, "waging", random, list);
      ASSERT_GE(list.count, 5);
      for (int i = 0; i < list.count; ++i)
        EXPECT_EQ(excluded.count(list.text[i]), 0u) << list.text[i];
    }
}
