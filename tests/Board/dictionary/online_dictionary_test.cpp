// The definitions file and its reader: comparisons, finding a word among several meanings,
// the closest words, damaged files, and the data set's file against WordNet's own output.
#include "dictionary_fixture.h"
#include "dictionary/OnlineDictionary.h"
#include "win32/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
// Copies the words out of a block of fixed slots, kWordSlot bytes each, that ends with an empty
// slot. A null block gives an empty list, so a test that must tell null from empty checks the
// pointer itself.
std::vector<std::string> Words(const WordBlock &block) {
  std::vector<std::string> words;
  for (const char *slot = block.get(); slot && *slot; slot += kWordSlot)
    words.emplace_back(slot);
  return words;
}

std::string Definition(OnlineDictionary &reader, uint32_t record) {
  std::unique_ptr<char[]> text;
  return reader.ReadDefinition(record, &text) ? std::string(text.get()) : "<none>";
}

TEST(CompareWords, LettersOnlyAndIgnoringBlanks) {
  struct Case {
    const char *a, *b;
    int lettersOnly, ignoringBlanks; // signs
  } cases[] = {
      {"Cat's", "cats", 0, -1},  {"cats", "CATS", 0, 0},  {" cat", "cat", 0, 0},      {"ca t", "cat", 0, 0},
      {"cat", "cats", -1, -1},   {"dog", "cat", 1, 1},    {"-cat-", "cat", 0, -1},     {"", "", 0, 0},
      {"a-b", "ab", 0, -1},      {"zebra", "Zeb", 1, 1},  {"x y", "x-y", 0, 1},
  };
  // Only the sign of a comparison counts. "Cat's" equals "cats" by letters alone, but with just
  // blanks ignored the apostrophe sorts before the s, giving -1. "x y" becomes "xy" and sorts
  // after "x-y", giving 1.
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const Case &c : cases) {
    EXPECT_EQ(sign(CompareWordsLettersOnly(c.a, c.b)), c.lettersOnly) << c.a << " / " << c.b;
    EXPECT_EQ(sign(CompareWordsIgnoringBlanks(c.a, c.b)), c.ignoringBlanks) << c.a << " / " << c.b;
  }
}

TEST(Scrambling, IsUndoneWithItsSeed) {
  uint8_t bytes[] = "definition text";
  // sizeof takes in the terminating zero, so that byte is scrambled too. Unscrambling has to bring
  // it back before the array can be read as a string again.
  OnlineDictionary::Scramble(bytes, sizeof bytes, 0x33);
  EXPECT_NE(memcmp(bytes, "definition text", sizeof bytes), 0);
  OnlineDictionary::Unscramble(bytes, sizeof bytes, 0x33);
  EXPECT_STREQ(reinterpret_cast<char *>(bytes), "definition text");
}

class DefinitionsTest : public testing::Test {
protected:
  // The file goes where a reader built without a path looks for it, so a test must call this
  // before it constructs the reader.
  void Write(const std::vector<DefinitionRecord> &records) const {
    folder.Write("data/dictol.dat", BuildDefinitionsFile(records));
  }
  CurrentTempFolder folder;
};

const std::vector<DefinitionRecord> kRecords = {
    {"apple", "(noun) fruit"},        {"bat", "(noun) club"},     {"bat", "(noun) animal"},
    {"bee", "(noun) insect"},         {"cat", "(noun) feline"},   {"cat", "(noun) whip"},
    {"cat", "(verb) beat"},           {"cats", "(noun) jazz fans"}, {"dog", "(noun) canine"},
    {"eel", "(noun) fish"},           {"fig", "(noun) fruit"},    {"gnu", "(noun) antelope"},
    {"abcdefghijklmnopqrst", "(noun) twenty letters"},
};

// Puts the records in the order of the letters-only comparison that the look-up relies on. The
// sort is stable, so the meanings of one word keep their order: "cat" stays feline, whip, beat.
// The twenty-letter word, listed last above, moves to the front.
std::vector<DefinitionRecord> Sorted(std::vector<DefinitionRecord> records) {
  std::stable_sort(records.begin(), records.end(), [](const auto &a, const auto &b) {
    return CompareWordsLettersOnly(a.word.c_str(), b.word.c_str()) < 0;
  });
  return records;
}

TEST_F(DefinitionsTest, FindsTheFirstOfSeveralMeanings) {
  Write(Sorted(kRecords));
  OnlineDictionary reader;
  ASSERT_TRUE(reader.IsOpen());
  char word[] = "Cat's";
  uint32_t cats = reader.FindWord(word, nullptr, 0);
  EXPECT_STREQ(word, "Cat's"); // the caller's text is left alone
  EXPECT_EQ(cats, reader.FindWord("cats", nullptr, 0));
  EXPECT_EQ(Definition(reader, cats), "(noun) jazz fans");
  uint32_t cat = reader.FindWord("CAT", nullptr, 0);
  ASSERT_NE(cat, 0u);
  EXPECT_EQ(Definition(reader, cat), "(noun) feline");
  // Meanings of one word are consecutive records. After sorting, "cat" fills records 6 to 8, so
  // cat + 2 is the third meaning.
  EXPECT_EQ(Definition(reader, cat + 2), "(verb) beat");
  EXPECT_EQ(Definition(reader, reader.FindWord("bat", nullptr, 0)), "(noun) club");
  EXPECT_EQ(reader.FindWord("abcdefghijklmnopqrst", nullptr, 0), 1u);
  // Twenty letters and the terminating zero.
  char buffer[21] = {};
  ASSERT_TRUE(reader.ReadWord(reader.FindWord("abcdefghijklmnopqrst", nullptr, 0), buffer));
  EXPECT_STREQ(buffer, "abcdefghijklmnopqrst");
  // Records are numbered from 1, which leaves 0 free to mean that the word is not there.
  EXPECT_EQ(reader.FindWord("cow", nullptr, 0), 0u);
}

TEST_F(DefinitionsTest, ClosestWordsAroundAMissingWord) {
  Write(Sorted(kRecords));
  OnlineDictionary reader;
  struct Case {
    const char *word;
    std::vector<std::string> closest;
  } cases[] = {
      {"cow", {"bat", "bee", "cat", "cats", "dog", "eel"}},
      {"aaa", {"abcdefghijklmnopqrst", "apple", "bat", "bee", "cat", "cats"}},
      // The forward scan stops below the record count: the last record (gnu) is never listed.
      {"zzz", {"dog", "eel", "fig"}},
      {"emu", {"cat", "cats", "dog", "eel", "fig"}},
      {"cat", {"abcdefghijklmnopqrst", "apple", "bat", "bee", "cat", "cats"}},
  };
  for (const Case &c : cases) {
    WordBlock matches;
    // At most six different words come back, in file order, and a word with several meanings is
    // listed once. "cow" would stand between "cats" and "dog", and gets the four words before that
    // place and the two after it. A word that is in the file, like "cat", appears in its own list.
    reader.FindWord(c.word, &matches, 6);
    ASSERT_TRUE(matches) << c.word;
    EXPECT_EQ(Words(matches), c.closest) << c.word;
  }
}

TEST_F(DefinitionsTest, EmptyMissingAndDamagedFiles) {
  {
    OnlineDictionary missing;
    WordBlock matches;
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.FindWord("cat", &matches, 6), 0u);
    EXPECT_FALSE(matches);
  }
  Write({});
  {
    OnlineDictionary empty;
    WordBlock matches;
    EXPECT_EQ(empty.FindWord("cat", &matches, 6), 0u);
    // An open file without records still hands out a block, whose first slot is empty. A missing
    // file, above, leaves the pointer null.
    ASSERT_TRUE(matches);
    EXPECT_TRUE(Words(matches).empty());
  }
  std::vector<uint8_t> good = BuildDefinitionsFile({{"cat", "(noun) feline"}, {"dog", "(noun) canine"}});
  // Overwrites bytes in a copy of the good file, so each case has a single kind of damage. The
  // bytes must fit inside the file, because nothing is appended.
  auto damaged = [&](size_t at, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> file = good;
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<long>(at));
    return file;
  };
  // The file begins with a four-byte count, followed by four-byte offsets, so the second record's
  // offset starts at byte 8. Its low two bytes are enough for a file this small. The record's
  // length field lies 20 bytes into it.
  uint32_t second = good[8] | good[9] << 8;
  const std::vector<std::vector<uint8_t>> files = {
      damaged(0, {0xFF, 0xFF, 0xFF, 0x7F}),                 // a count past the file
      damaged(4, {0xF0, 0xFF, 0xFF, 0x0F}),                 // an offset past the file
      damaged(second + 20, {0x00, 0x00, 0x00, 0x80}),       // a length past the file
      damaged(second + 20, {0x05, 0x00, 0x00, 0x00}),       // a positive length
      std::vector<uint8_t>(good.begin(), good.end() - 3),   // cut short
  };
  for (const auto &file : files) {
    folder.Write("data/dictol.dat", file);
    OnlineDictionary reader;
    WordBlock matches;
    reader.FindWord("dog", &matches, 6);
    reader.FindWord("cat", &matches, 6);
    std::unique_ptr<char[]> text;
    // Records 0 and 3 lie just outside the two that the file has, and 1 and 2 may be damaged. Any
    // of them may be refused.
    for (uint32_t record = 0; record < 4; ++record) {
      char buffer[21] = {};
      reader.ReadWord(record, buffer);
      if (reader.ReadDefinition(record, &text)) {
        // Both glosses are 13 characters long, so a damaged length must not produce a longer text
        // than about that.
        EXPECT_LE(strlen(text.get()), 14u);
      }
    }
    // The second record may be refused, but if it is read it must be whole: a shortened or altered
    // gloss fails.
    EXPECT_FALSE(reader.ReadDefinition(2, &text) && std::string(text.get()) != "(noun) canine");
  }
}

// The glosses WordNet's own browser prints for a word, each as "(pos) gloss"; those of
// the base forms it finds for an inflected word are left out.
std::set<std::string> WordNetGlosses(const std::string &word) {
  std::set<std::string> glosses;
  FILE *wn = popen(("wn " + word + " -over").c_str(), "r");
  if (!wn)
    return glosses;
  static const std::regex overview("^Overview of (noun|verb|adj|adv) (.*)$"), sense("^[0-9]+\\. .*? -- \\((.*)\\)$");
  std::string pos, line;
  char chunk[4096];
  while (fgets(chunk, sizeof chunk, wn)) {
    // fgets returns a long line in pieces, so they are joined until the newline arrives.
    line += chunk;
    if (line.back() != '\n')
      continue;
    line.pop_back();
    std::smatch m;
    // A heading for another word, such as the base form "cat" when asked for "cats", empties pos,
    // and the senses under it are then skipped. Under a noun heading for the word itself, "1. dog
    // -- (a canine)" gives "(noun) a canine".
    if (std::regex_match(line, m, overview))
      pos = m[2] == word ? m[1].str() : "";
    else if (!pos.empty() && std::regex_match(line, m, sense))
      glosses.insert("(" + pos + ") " + m[1].str());
    line.clear();
  }
  pclose(wn);
  return glosses;
}

TEST(DataSetDefinitions, GlossesOfWordNetAreOurs) {
  std::string file = (DataSetFolder() / "dictol.dat").string();
  OnlineDictionary reader(compat::WindowsPath(file).c_str());
  ASSERT_TRUE(reader.IsOpen());
  ASSERT_GT(reader.GetRecordCount(), 50000u);
  // Spreads about 200 samples over the file. With 50001 records the step is 250, and records 1,
  // 251 and so on up to 50001 make 201 samples. The size check above keeps the step from being 0.
  uint32_t step = reader.GetRecordCount() / 200;
  int checked = 0;
  for (uint32_t record = 1; record <= reader.GetRecordCount(); record += step) {
    char word[21] = {};
    ASSERT_TRUE(reader.ReadWord(record, word));
    uint32_t first = reader.FindWord(word, nullptr, 0);
    ASSERT_NE(first, 0u) << word;
    std::set<std::string> ours;
    // The sampled record may be a later meaning, so the run is gathered from the first one until
    // the word changes.
    for (uint32_t r = first; r <= reader.GetRecordCount(); ++r) {
      char other[21] = {};
      if (!reader.ReadWord(r, other) || strcmp(other, word) != 0)
        break;
      ours.insert(Definition(reader, r));
    }
    std::set<std::string> theirs = WordNetGlosses(word);
    EXPECT_FALSE(theirs.empty()) << word;
    // Checked in one direction only: each gloss WordNet prints must be in the file, while the file
    // may hold more.
    for (const std::string &gloss : theirs)
      EXPECT_TRUE(ours.count(gloss)) << word << ": " << gloss;
    ++checked;
  }
  EXPECT_GE(checked, 200);
}
} // namespace
