// The word lists on small files written for each test: the answers of the three queries at
// each vocabulary, the load levels and failures, hand-made nodes, and random words.
#include "dictionary_fixture.h"
#include "common/Random.h"
#include "dictionary/WordGamesHost.h"
#include "dictionary/wgdict.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
// Writes small dictionary files into a temporary folder, loads them through a WordDictionary and
// compares its answers with tables of expected results. The fixture registers a host that records
// trace and assertion text, and a calendar clock read from a field, so messages and random seeds
// can be checked exactly. One part uses a small word list, with the same expectations run at
// several load levels; another builds two-letter files node by node to reach tree shapes and
// damage that a word list would not give. Each test must load the dictionary itself, and must
// unload it before changing the files or the level.
class RecordingHost : public WordGamesHost {
public:
  WordDictionary *GetDictionary() override { return nullptr; }
  OnlineDictionaryMRU *GetRecentWords() override { return nullptr; }
  bool AddRecentWord(const char *) override { return false; }
  void OpenWordLookUp(const char *) override {}
  void Trace(const char *text) override { traces += text; }
  void Assert(const char *expression, const char *file, int) override {
    // The source line number is dropped, so the expected strings hold only the file tag and the
    // expression, as in "wgdict: false".
    asserts += std::string(file) + ": " + expression + "\n";
  }
  std::string traces, asserts;
};

class WordListTest : public testing::Test {
protected:
  void SetUp() override {
    WordGamesHost::Register(&host);
    // The clock reads the field at each call, so a test moves time for the next Load just by
    // changing now.
    compat::SetCalendarClock([this] { return now; });
  }
  void TearDown() override {
    // The clock's lambda holds a pointer to this fixture, so it must go before the fixture is
    // destroyed; the host, also a member, is unregistered for the same reason.
    compat::SetCalendarClock({});
    WordGamesHost::Register(nullptr);
  }
  // A failed ASSERT in a helper returns from the helper only; the calling test carries on to its
  // own Load check.
  void WriteSmallList() const { ASSERT_TRUE(WriteListFiles(folder.path().string(), SmallWordList())); }
  // Every length an empty root, then the given dict2.dat.
  void WriteTwoLetterFile(const std::vector<uint8_t> &bytes) const {
    // A missing list can fail the whole load, so the other thirteen lengths get valid files
    // without words.
    for (int length = 3; length <= 15; ++length)
      folder.Write("dict" + std::to_string(length) + ".dat", BuildListFile(length, {}));
    folder.Write("dict2.dat", bytes);
  }

  CurrentTempFolder folder;
  RecordingHost host;
  int64_t now = 1767000000;
  // Declared before the dictionary, which is given its address: it is built first and destroyed
  // last.
  Random random{1};
  WordDictionary dictionary{&random};
};

enum Query { kEntry, kWord, kPersonWord, kComputer };
struct Case {
  const char *text;
  Query query;
  int vocabulary;
  bool expected;
};

// Length 0 asks IsEntry for the whole text, and the 2 given to IsWord is the minimum length.
// IsComputerWord gets the exact length, because a length past the text is answered false there.
bool Ask(WordDictionary &d, const Case &c) {
  uint8_t v = static_cast<uint8_t>(c.vocabulary);
  switch (c.query) {
  case kEntry:
    return d.IsEntry(c.text, 0, v);
  case kWord:
    return d.IsWord(c.text, 2, false, v);
  case kPersonWord:
    return d.IsWord(c.text, 2, true, v);
  default:
    return d.IsComputerWord(c.text, static_cast<uint16_t>(strlen(c.text)), v);
  }
}

// A word is expected from its own vocabulary upwards: QUIZ fails at 0 and passes at 1 and 2,
// AARDVARK fails at 1 and passes at 2.
const Case kCases[] = {
    {"CAT", kWord, 0, true},        {"cat", kWord, 0, true},          {"QUIZ", kWord, 0, false},
    {"QUIZ", kWord, 1, true},       {"Quiz", kWord, 2, true},         {"AARDVARK", kWord, 1, false},
    {"AARDVARK", kWord, 2, true},   {"XYLOPHONES", kWord, 2, true},   {"XYLOPHONE", kWord, 2, false},
    {"ABRACADABRAS", kWord, 2, true}, {"CATALOG", kWord, 0, false},   {"CATALOG", kWord, 1, true},
    // flagged: people only, and never at vocabularies 0 and 1
    {"QI", kWord, 2, false},        {"QI", kPersonWord, 2, true},     {"QI", kPersonWord, 1, false},
    {"QI", kComputer, 2, false},    {"QI", kEntry, 2, true},          {"QI", kEntry, 0, false},
    {"SYZYGY", kPersonWord, 2, true}, {"QUIZZICALNESS", kPersonWord, 2, true},
    {"QUIZZICALNESS", kWord, 2, false},
    // a flagged word that begins an unflagged one only keeps the computer bits
    {"CATA", kPersonWord, 2, false}, {"CATA", kComputer, 1, true},   {"CATA", kComputer, 0, false},
    {"CATA", kEntry, 1, true},
    // beginnings and inner runs
    {"HOU", kComputer, 0, true},    {"HOU", kWord, 0, false},         {"PUZ", kComputer, 0, false},
    {"PUZ", kComputer, 1, true},    {"PUZ", kEntry, 0, false},        {"PUZ", kEntry, 1, true},
    {"OUS", kEntry, 2, true},       {"OUS", kEntry, 1, false},        {"OUS", kComputer, 2, false},
    {"OUS", kWord, 2, false},       {"PHONES", kEntry, 2, true},      {"LOPHONES", kEntry, 7, true},
    {"ZZZ", kComputer, 2, false},   {"ZZ", kEntry, 2, true},          {"CAX", kEntry, 2, false},
    // lengths out of range
    {"A", kEntry, 2, false},        {"ABCDEFGHIJKLMNOP", kEntry, 2, false},
};

TEST_F(WordListTest, QueriesAnswerByVocabularyAtEveryLevel) {
  WriteSmallList();
  for (int16_t level : {5, 6, 7}) {
    ASSERT_TRUE(dictionary.Load(level));
    for (const Case &c : kCases)
      EXPECT_EQ(Ask(dictionary, c), c.expected) << c.text << " query " << c.query << " vocabulary " << c.vocabulary
                                                << " level " << level;
    // Load on a loaded dictionary can return true without doing anything, so each level starts
    // from an unloaded one.
    dictionary.Unload();
  }
  for (const Case &c : kCases) // unloaded: nothing is a word
    EXPECT_FALSE(Ask(dictionary, c)) << c.text;
}

TEST_F(WordListTest, LengthsOfTheQueries) {
  WriteSmallList();
  ASSERT_TRUE(dictionary.Load(7));
  EXPECT_FALSE(dictionary.IsWord("AT", 3, false, 0));          // the minimum length
  EXPECT_TRUE(dictionary.IsWord("AT", 2, false, 0));
  EXPECT_FALSE(dictionary.IsWord("CATSCATSCATSCATSCATS", 0, true, 2)); // 20 characters
  EXPECT_TRUE(dictionary.IsEntry("HOUSES", 3, 0));              // the first three letters
  EXPECT_TRUE(dictionary.IsEntry("CAT", 9, 0));                 // a length past the text: the text
  // IsEntry cuts a length past the text down to the text, but this query refuses it, although CA
  // begins CAT.
  EXPECT_FALSE(dictionary.IsComputerWord("CA", 9, 0));
  EXPECT_TRUE(dictionary.IsComputerWord("HOUSES", 4, 0));
  char text[] = "cats";
  EXPECT_TRUE(dictionary.IsWord(text, 2, false, 0));
  EXPECT_STREQ(text, "cats"); // the caller's text stays as it was
}

TEST_F(WordListTest, LoadLevelsAndSeeding) {
  WriteSmallList();
  EXPECT_FALSE(dictionary.Load(4));
  EXPECT_FALSE(dictionary.Load(8));
  EXPECT_FALSE(dictionary.IsLoaded());
  ASSERT_TRUE(dictionary.Load(7));
  uint32_t first = random.Draw();
  now += 1000;
  EXPECT_TRUE(dictionary.Load(7)); // loaded: true at once, no reseed
  // Seeded with the time of the first Load, this generator must give both draws in order. Had the
  // second Load reseeded, the next draw would be the first one of the later time and not the
  // second one of the earlier time.
  Random expected(static_cast<uint32_t>(now - 1000));
  EXPECT_EQ(first, expected.Draw());
  EXPECT_EQ(random.Draw(), expected.Draw());
  dictionary.Unload();
  ASSERT_TRUE(dictionary.Load(5)); // loaded again: seeded anew
  EXPECT_EQ(random.Draw(), Random(static_cast<uint32_t>(now)).Draw());
  EXPECT_EQ(dictionary.GetLevel(), 5);
}

TEST_F(WordListTest, AMissingFileFailsTheLoadAndLeavesNothingLoaded) {
  WriteSmallList();
  std::filesystem::path nine = folder.path() / "dict9.dat", moved = folder.path() / "kept.dat";
  std::filesystem::rename(nine, moved);
  EXPECT_FALSE(dictionary.Load(7));
  EXPECT_FALSE(dictionary.IsLoaded());
  EXPECT_FALSE(dictionary.IsWord("CAT", 2, false, 0)); // the lists read before are released
  EXPECT_EQ(host.traces, "***** ERROR: Dictionary file not found!!! *****\n\n");
  EXPECT_EQ(host.asserts, "wgdict: false\n");
  // In the "data" folder the lists are found too, and the next load reads them all.
  std::filesystem::create_directories(folder.path() / "data");
  // List 9 returns from kept.dat under its own name, so "data" ends up with all fourteen lists and
  // the folder above it with none.
  for (int length = 2; length <= 15; ++length) {
    std::string name = "dict" + std::to_string(length) + ".dat";
    std::filesystem::rename(length == 9 ? moved : folder.path() / name, folder.path() / "data" / name);
  }
  ASSERT_TRUE(dictionary.Load(7));
  EXPECT_TRUE(dictionary.IsWord("CAT", 2, false, 0));
  EXPECT_TRUE(dictionary.IsWord("AARDVARK", 2, false, 2));
}

// A dict2.dat of hand-made nodes: each node is its count, its used slots and the last child.
struct Node {
  std::vector<std::pair<std::string, uint16_t>> slots; // text and child
  // Children are positions in the node vector, the root being 0; the trees here use 0 where there
  // is no child.
  uint16_t lastChild = 0;
  // Set apart from the slots, it lets a node claim fewer or more slots than were written.
  int count = -1; // -1: the number of slots
};

// Numbers are stored low byte first, and slot j starts at 2 + 6j within its node: child, bits,
// then text. Slot 1 holding DD with child 2 is therefore 02 00 3F 'D' 'D' 00 at offset 8.
// Unwritten slots stay zero.
std::vector<uint8_t> TwoLetterFile(const std::vector<Node> &nodes) {
  const int size = WordDictionary::NodeSize(2), stride = 6;
  std::vector<uint8_t> bytes(nodes.size() * size, 0);
  for (size_t n = 0; n < nodes.size(); ++n) {
    uint8_t *p = bytes.data() + n * size;
    int count = nodes[n].count < 0 ? static_cast<int>(nodes[n].slots.size()) : nodes[n].count;
    p[0] = static_cast<uint8_t>(count);
    p[1] = static_cast<uint8_t>(count >> 8);
    for (size_t j = 0; j < nodes[n].slots.size(); ++j) {
      uint8_t *slot = p + 2 + j * stride;
      slot[0] = static_cast<uint8_t>(nodes[n].slots[j].second);
      slot[1] = static_cast<uint8_t>(nodes[n].slots[j].second >> 8);
      slot[2] = 0x3F; // every bit but the flagged and vocabulary-1 ones
      // Copies two letters and their terminator, so a slot's text must be two letters long.
      memcpy(slot + 3, nodes[n].slots[j].first.c_str(), 3);
    }
    // The last child follows all fifty slots, at offset 302, however few of them the count covers.
    p[2 + 50 * stride] = static_cast<uint8_t>(nodes[n].lastChild);
    p[3 + 50 * stride] = static_cast<uint8_t>(nodes[n].lastChild >> 8);
  }
  return bytes;
}

Node FullRoot(uint16_t lastChild) { // "AA" .. "BX", fifty texts
  Node root;
  for (int i = 0; i < 50; ++i)
    root.slots.push_back({std::string{char('A' + i / 26), char('A' + i % 26)}, 0});
  root.lastChild = lastChild;
  return root;
}

TEST_F(WordListTest, HandMadeNodes) {
  struct Tree {
    const char *name;
    std::vector<Node> nodes;
    std::vector<std::pair<const char *, bool>> queries;
  };
  // A slot's child holds the texts sorting before it, and the last child those after the final
  // counted slot. CC goes through DD to node 2, and ZZ passes FF to node 1. GG also goes to node
  // 1, which holds only ZZ, so it is not found although an uncounted slot and node 3 both carry
  // it.
  Node shortRoot{{{"BB", 0}, {"DD", 2}, {"FF", 0}}, 1};
  shortRoot.slots.push_back({"GG", 3}); // beyond the count: never read
  shortRoot.count = 3;
  const std::vector<Tree> trees = {
      {"full node, last child", {FullRoot(1), Node{{{"ZZ", 0}}}}, {{"ZZ", true}, {"AZ", true}, {"BY", false}}},
      {"short node, last child at its fixed place",
       {shortRoot, Node{{{"ZZ", 0}}}, Node{{{"CC", 0}}}, Node{{{"GG", 0}}}},
       {{"ZZ", true}, {"CC", true}, {"BB", true}, {"GG", false}, {"AA", false}}},
      {"child past the node count", {Node{{{"MM", 7}}, 9}}, {{"AA", false}, {"ZZ", false}, {"MM", true}}},
      {"count over 50", {Node{{{"MM", 0}}, 0, 51}}, {{"MM", false}}},
      {"nodes that point at each other", {Node{{{"MM", 1}}, 1}, Node{{{"NN", 2}}, 2}, Node{{{"OO", 1}}, 1}},
       {{"ZZ", false}, {"AA", false}, {"NN", true}}},
      {"a file shorter than a node", {}, {{"AA", false}}},
  };
  for (const Tree &tree : trees) {
    std::vector<uint8_t> bytes = TwoLetterFile(tree.nodes);
    // No nodes means no bytes, so this case gets 100 bytes, less than the 304 that one node takes
    // up.
    if (tree.nodes.empty())
      bytes.assign(100, 1);
    WriteTwoLetterFile(bytes);
    for (int16_t level : {5, 7}) {
      // Damaged files are expected to load as well; the damage shows only as false answers from
      // the queries. For the nodes that point at each other, the search for ZZ must also come to
      // an end.
      ASSERT_TRUE(dictionary.Load(level)) << tree.name;
      for (const auto &[query, expected] : tree.queries) {
        EXPECT_EQ(dictionary.IsEntry(query, 0, 2), expected) << tree.name << ": " << query;
        EXPECT_EQ(dictionary.IsWord(query, 2, false, 0), expected) << tree.name << ": " << query;
      }
      dictionary.Unload();
    }
  }
}

TEST_F(WordListTest, RandomWords) {
  WriteSmallList();
  EXPECT_EQ(dictionary.GetRandomWord(5, 0, 0x20), nullptr); // not loaded
  ASSERT_TRUE(dictionary.Load(7));
  for (int i = 0; i < 200; ++i) {
    // An end length of 0 limits the draw to the start length.
    const char *word = dictionary.GetRandomWord(5, 0, 0x20);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(strlen(word), 5u);
    word = dictionary.GetRandomWord(2, 15, 0x04);
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(dictionary.IsWord(word, 2, false, 0)) << word;
    // The range 10 to 12 covers just these two words of the list, with 10 and 12 letters.
    std::string onDisk = dictionary.GetRandomWord(10, 12, 0x00);
    EXPECT_TRUE(onDisk == "XYLOPHONES" || onDisk == "ABRACADABRAS") << onDisk;
    std::string flagged = dictionary.GetRandomWord(4, 6, 0x40);
    EXPECT_TRUE(dictionary.IsWord(flagged.c_str(), 2, true, 2)) << flagged;
  }
  EXPECT_EQ(dictionary.GetRandomWord(16, 0, 0x20), nullptr);
  EXPECT_EQ(dictionary.GetRandomWord(5, 16, 0x20), nullptr);
  EXPECT_EQ(dictionary.GetRandomWord(1, 0, 0x20), nullptr);
  EXPECT_EQ(dictionary.GetRandomWord(15, 0, 0x04), nullptr); // no record passes
  // Out-of-range lengths and a filter that nothing passes return null silently. This must be
  // checked before the next call, whose end of 3 lies below its start of 5 and does assert.
  EXPECT_TRUE(host.asserts.empty());
  EXPECT_EQ(dictionary.GetRandomWord(5, 3, 0x20), nullptr);
  EXPECT_EQ(host.asserts, "wgdict: !lenEnd || (lenEnd >= lenStart)\n");
}
} // namespace
