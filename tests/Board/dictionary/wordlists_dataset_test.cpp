// The data set's word lists against the word lists they were made from, less the words of
// data/excluded-words.txt: every word answers at exactly its vocabularies, its beginnings
// and inner runs are entries, changed words are not words, and no excluded word is a word,
// a random word or a look-up's word or text. Which list holds a sampled word is asked of
// grep -xF, apart from the builder's own reading.
#include "dictionary_fixture.h"
#include "common/Random.h"
#include "dictionary/OnlineDictionary.h"
#include "dictionary/wgdict.h"
#include "win32/files.h"
#include "tests/testshell/scratchfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {
const char kScowl[] = "/usr/share/dict/scowl/";
const int kSizes[] = {10, 20, 35, 40, 50, 55, 60, 70};

int VocabularyOfSize(int size) { return size <= 20 ? 0 : size <= 35 ? 1 : size <= 50 ? 2 : 3; }

bool Plain(const std::string &w) {
  if (w.size() < 2 || w.size() > 15)
    return false;
  for (char c : w)
    if (c < 'a' || c > 'z')
      return false;
  return true;
}

std::string Upper(std::string w) {
  for (char &c : w)
    c = static_cast<char>(c - 'a' + 'A');
  return w;
}

std::string Lower(std::string w) {
  for (char &c : w)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return w;
}

// The list's words, and those marked "name" (proper names whose capitalised senses stay).
void ReadExcluded(std::set<std::string> &excluded, std::set<std::string> &names) {
  std::ifstream in(VOK_SOURCE_DIR "/data/excluded-words.txt");
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line.substr(0, line.find('#')));
    std::string word, tag;
    if (fields >> word) {
      excluded.insert(word);
      if (fields >> tag && tag == "name")
        names.insert(word);
    }
  }
}

// Whether WordNet's gloss marks its sense as a slur or an offensive, obscene, vulgar,
// disparaging or derogatory term or name: a label opening brackets ("(ethnic slur)",
// "(offensive slang)", "(often derogatory)"), "offensive term for", "obscene words for",
// "vulgar slang for" and the like, or a term "now considered offensive". Its definition
// only: an example may quote a mark.
bool MarkedInWordNet(const std::string &gloss) {
  static const std::regex kMarks[] = {
      std::regex(R"(\((ethnic slur|((often|sometimes|extremely) )?(offensive|obscene|vulgar|disparaging|derogatory)\b))",
                 std::regex::icase),
      std::regex(R"(\b(offensive|obscene|vulgar|disparaging|derogatory)( (and|or|but) [a-z]+)? (slang )?)"
                 R"((terms?|names?|words?|slang|expressions?|reference) (for|used|to)\b)",
                 std::regex::icase),
      std::regex(R"(\bterm\b.*\b(considered|regarded as) offensive\b)", std::regex::icase)};
  const std::string definition = Lower(gloss.substr(0, gloss.find("; \"")));
  if (definition.find("offensive") == std::string::npos && definition.find("obscene") == std::string::npos &&
      definition.find("vulgar") == std::string::npos && definition.find("disparaging") == std::string::npos &&
      definition.find("derogatory") == std::string::npos && definition.find("slur") == std::string::npos)
    return false;
  for (const std::regex &mark : kMarks)
    if (std::regex_search(definition, mark))
      return true;
  return false;
}

// WordNet as installed: the glosses of each lemma by part of speech, and the senses of a
// word as WordNet's own look-up finds them (the word itself, its listed irregular forms,
// and its regular endings taken off: "butches" has butch's noun senses only).
class InstalledWordNet {
public:
  InstalledWordNet() {
    for (int part = 0; part < 4; ++part) {
      std::ifstream dataFile(std::string(kWordNet) + "data." + kParts[part], std::ios::binary);
      const std::string data(std::istreambuf_iterator<char>(dataFile), {});
      std::ifstream index(std::string(kWordNet) + "index." + kParts[part]);
      for (std::string line; std::getline(index, line);) {
        if (line.empty() || line[0] == ' ')
          continue;
        std::istringstream fields(line);
        std::string lemma, pos, skip;
        int synsets = 0, pointers = 0;
        fields >> lemma >> pos >> synsets >> pointers;
        for (int i = 0; i < pointers + 2; ++i)
          fields >> skip;
        for (size_t offset; synsets-- > 0 && fields >> offset;) {
          const std::string record = data.substr(offset, data.find('\n', offset) - offset);
          const size_t bar = record.find(" | ");
          glosses_[part][lemma].push_back(bar == std::string::npos ? "" : record.substr(bar + 3));
        }
      }
      std::ifstream exceptions(std::string(kWordNet) + kParts[part] + ".exc");
      for (std::string line; std::getline(exceptions, line);) {
        std::istringstream fields(line);
        std::string form, base;
        fields >> form;
        while (fields >> base)
          irregular_[part].emplace(form, base);
      }
    }
  }
  size_t Lemmas() const { return glosses_[0].size(); }
  std::vector<std::string> Glosses(const std::string &word) const {
    static const std::vector<std::pair<std::string, std::string>> kEndings[4] = {
        {{"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}},
        {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}},
        {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
        {}};
    std::vector<std::string> out;
    for (int part = 0; part < 4; ++part) {
      std::set<std::string> bases = {word};
      for (auto [it, end] = irregular_[part].equal_range(word); it != end; ++it)
        bases.insert(it->second);
      for (const auto &[ending, replacement] : kEndings[part])
        if (word.size() > ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0)
          bases.insert(word.substr(0, word.size() - ending.size()) + replacement);
      for (const std::string &base : bases)
        if (auto found = glosses_[part].find(base); found != glosses_[part].end())
          out.insert(out.end(), found->second.begin(), found->second.end());
    }
    return out;
  }

private:
  static constexpr const char *kWordNet = "/usr/share/wordnet/";
  static constexpr const char *kParts[4] = {"noun", "verb", "adj", "adv"};
  std::map<std::string, std::vector<std::string>> glosses_[4];
  std::multimap<std::string, std::string> irregular_[4];
};

class DataSetWordLists : public testing::Test {
protected:
  static void SetUpTestSuite() {
    for (int size : kSizes)
      for (const char *kind : {"english-words.", "american-words."}) {
        std::ifstream in(std::string(kScowl) + kind + std::to_string(size));
        for (std::string line; std::getline(in, line);)
          if (Plain(line))
            scowl->emplace(line, VocabularyOfSize(size));
      }
    ReadExcluded(*excluded, *names);
    for (const auto &[word, v] : *scowl)
      if (!excluded->count(word))
        words->emplace(word, v);
    static Random random(1);
    dictionary = new WordDictionary(&random);
    std::string folder = DataSetFolder().string() + "/";
    char current[1024] = {};
    previous = new std::string(GetCurrentDirectoryA(sizeof current, current) ? current : "");
    SetCurrentDirectoryA(compat::WindowsPath(folder).c_str());
    loaded = dictionary->Load(7);
  }
  static void TearDownTestSuite() {
    delete dictionary;
    SetCurrentDirectoryA(previous->c_str());
  }
  static bool Begins(const std::string &prefix) {
    auto it = unflaggedPrefixes().find(prefix);
    return it != unflaggedPrefixes().end();
  }
  static const std::set<std::string> &unflaggedPrefixes() {
    static std::set<std::string> prefixes = [] {
      std::set<std::string> p;
      for (const auto &[w, v] : *words)
        if (v < 3)
          for (size_t n = 2; n < w.size(); ++n)
            p.insert(w.substr(0, n));
      return p;
    }();
    return prefixes;
  }

  static inline std::map<std::string, int> *scowl = new std::map<std::string, int>; // as read
  static inline std::map<std::string, int> *words = new std::map<std::string, int>; // less the excluded
  static inline std::set<std::string> *excluded = new std::set<std::string>, *names = new std::set<std::string>;
  static inline WordDictionary *dictionary = nullptr;
  static inline std::string *previous = nullptr;
  static inline bool loaded = false;
};

TEST_F(DataSetWordLists, EveryWordAtExactlyItsVocabularies) {
  ASSERT_TRUE(loaded);
  // SCOWL's own sizes, then what the exclusion took of them.
  ASSERT_EQ(scowl->size(), 110334u);
  int sizes[4] = {}, removed[4] = {};
  for (const auto &[word, v] : *scowl) {
    sizes[v]++;
    removed[v] += excluded->count(word) != 0;
  }
  EXPECT_EQ(sizes[0], 10897);
  EXPECT_EQ(sizes[0] + sizes[1], 39051);
  EXPECT_EQ(sizes[0] + sizes[1] + sizes[2], 61232);
  EXPECT_EQ(removed[0] + removed[1] + removed[2] + removed[3], 204);
  ASSERT_EQ(words->size(), 110334u - 204u);
  int counts[4] = {}, unplayable = 0;
  for (const auto &[word, v] : *words) {
    std::string w = Upper(word);
    bool beginsOne = Begins(word);
    for (int vocabulary = 0; vocabulary < 3; ++vocabulary) {
      uint8_t voc = static_cast<uint8_t>(vocabulary);
      EXPECT_EQ(dictionary->IsWord(w.c_str(), 2, false, voc), v <= vocabulary) << word << " at " << vocabulary;
      bool person = v <= vocabulary || (v == 3 && vocabulary == 2 && !beginsOne);
      EXPECT_EQ(dictionary->IsWord(word.c_str(), 2, true, voc), person) << word << " for a person at " << vocabulary;
    }
    counts[v]++;
    if (v == 3 && beginsOne)
      ++unplayable;
  }
  for (int v = 0; v < 4; ++v)
    EXPECT_EQ(counts[v], sizes[v] - removed[v]) << v;
  EXPECT_EQ(unplayable, 1236); // 1240 of SCOWL's, less four that began only excluded words
}

TEST_F(DataSetWordLists, SampledWordsByGrepTheirBeginningsRunsAndNeighbours) {
  ASSERT_TRUE(loaded);
  // Every 150th word; grep -xF then says which of the lists holds each.
  std::vector<std::string> sample;
  int i = 0;
  for (const auto &entry : *words)
    if (i++ % 150 == 0)
      sample.push_back(entry.first);
  const ScratchFile patternsFile("dictionary-sample.txt"); // suites of two checkouts may run at once
  const std::string &patterns = patternsFile.path();
  {
    std::ofstream out(patterns);
    for (const std::string &w : sample)
      out << w << "\n";
  }
  std::map<std::string, int> vocabulary;
  for (int size : kSizes)
    for (const char *kind : {"english-words.", "american-words."}) {
      std::string command = "grep -xF -f " + patterns + " " + kScowl + kind + std::to_string(size);
      FILE *grep = popen(command.c_str(), "r");
      ASSERT_NE(grep, nullptr);
      char line[64];
      while (fgets(line, sizeof line, grep)) {
        std::string w(line);
        w.erase(w.find_last_not_of("\r\n") + 1);
        vocabulary.emplace(w, VocabularyOfSize(size));
      }
      pclose(grep);
    }
  std::remove(patterns.c_str());
  ASSERT_EQ(vocabulary.size(), sample.size());
  for (const auto &[word, v] : vocabulary) {
    for (int voc = 0; voc < 3; ++voc)
      EXPECT_EQ(dictionary->IsWord(word.c_str(), 2, false, static_cast<uint8_t>(voc)), v <= voc) << word;
    for (size_t n = 2; n < word.size(); ++n) {
      if (v < 3) { // its beginnings: a computer may build on them at its vocabularies
        for (int voc = v; voc < 3; ++voc)
          EXPECT_TRUE(dictionary->IsComputerWord(word.c_str(), static_cast<uint16_t>(n), static_cast<uint8_t>(voc)))
              << word.substr(0, n) << " at " << voc;
      }
      for (size_t at = 0; at + n <= word.size(); ++at) // its inner runs
        EXPECT_TRUE(dictionary->IsEntry(word.c_str() + at, static_cast<uint16_t>(n), 2)) << word.substr(at, n);
    }
    // One letter changed into a text no list holds is no word.
    for (size_t at = 0; at < word.size(); ++at) {
      std::string changed = word;
      changed[at] = changed[at] == 'q' ? 'x' : 'q';
      if (!scowl->count(changed) || excluded->count(changed)) {
        EXPECT_FALSE(dictionary->IsWord(changed.c_str(), 2, true, 2)) << changed;
      }
    }
  }
}

TEST_F(DataSetWordLists, RandomFiveLetterWordsOfTheSecondVocabulary) {
  ASSERT_TRUE(loaded);
  for (int draw = 0; draw < 500; ++draw) {
    const char *got = dictionary->GetRandomWord(5, 5, 0x08);
    ASSERT_NE(got, nullptr);
    std::string word(got);
    for (char &c : word)
      c = static_cast<char>(c - 'A' + 'a');
    auto it = words->find(word);
    ASSERT_NE(it, words->end()) << word;
    EXPECT_LE(it->second, 1) << word;
  }
}
// No excluded word is a word of any vocabulary, for a person or a computer; a computer
// builds on one only where it begins a kept word (as a listed word may begin a seasoning's
// name); and no random word is one.
TEST_F(DataSetWordLists, NoExcludedWordIsAWordOrARandomWord) {
  ASSERT_TRUE(loaded);
  ASSERT_GT(excluded->size(), 250u);
  int checked = 0;
  for (const std::string &word : *excluded) {
    if (word.size() < 2 || word.size() > 15)
      continue;
    ++checked;
    for (int voc = 0; voc < 3; ++voc) {
      const uint8_t v = static_cast<uint8_t>(voc);
      EXPECT_FALSE(dictionary->IsWord(word.c_str(), 2, true, v)) << word << " at " << voc;
      EXPECT_FALSE(dictionary->IsWord(Upper(word).c_str(), 2, false, v)) << word << " at " << voc;
    }
    EXPECT_EQ(dictionary->IsComputerWord(word.c_str(), static_cast<uint16_t>(word.size()), 2), Begins(word)) << word;
  }
  EXPECT_GT(checked, 250);
  for (uint16_t length = 2; length <= 15; ++length)
    for (uint16_t filter : {0x04, 0x08, 0x00, 0x40})
      for (int draw = 0; draw < 300; ++draw) {
        const char *got = dictionary->GetRandomWord(length, 0, filter);
        ASSERT_NE(got, nullptr);
        ASSERT_EQ(excluded->count(Lower(got)), 0u) << got << " with filter " << filter;
      }
}

// No word of the games' lists (SCOWL's for the word games, american-english and its large
// list for Anagrams) is one whose every WordNet sense is marked as a slur or an offensive
// or disparaging term: such a word is on the excluded list, and no word of any vocabulary.
TEST_F(DataSetWordLists, NoWordWhoseEveryWordNetSenseIsMarked) {
  ASSERT_TRUE(loaded);
  const InstalledWordNet wordnet;
  ASSERT_GT(wordnet.Lemmas(), 100000u);
  std::set<std::string> candidates;
  for (const auto &entry : *scowl)
    candidates.insert(entry.first);
  for (const char *list : {"/usr/share/dict/american-english", "/usr/share/dict/american-english-large"}) {
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);)
      if (line.size() >= 2 && line.size() <= 20 && std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        candidates.insert(line);
  }
  std::set<std::string> onlyMarked;
  for (const std::string &word : candidates) {
    const std::vector<std::string> glosses = wordnet.Glosses(word);
    if (!glosses.empty() && std::all_of(glosses.begin(), glosses.end(), MarkedInWordNet))
      onlyMarked.insert(word);
  }
  // A plural of a noun whose senses are all marked is found through its singular.
  for (const char *word : {"butches", "poofs", "krauts", "greasers", "kikes"})
    EXPECT_EQ(onlyMarked.count(word), 1u) << word;
  for (const std::string &word : onlyMarked) {
    EXPECT_EQ(excluded->count(word), 1u) << word << ": " << wordnet.Glosses(word)[0];
    if (word.size() > 15)
      continue;
    for (int voc = 0; voc < 3; ++voc) {
      EXPECT_FALSE(dictionary->IsWord(word.c_str(), 2, true, static_cast<uint8_t>(voc))) << word;
      EXPECT_FALSE(dictionary->IsWord(Upper(word).c_str(), 2, false, static_cast<uint8_t>(voc))) << word;
    }
  }
}

// No record of the look-up carries WordNet's marks of a slur or an offensive, obscene,
// vulgar, disparaging or derogatory term or name: a word's other senses are what it shows,
// the first of them highlighted.
TEST(DataSetDefinitions, NoRecordCarriesWordNetsOffensiveMarks) {
  OnlineDictionary reader(compat::WindowsPath((DataSetFolder() / "dictol.dat").string()).c_str());
  ASSERT_TRUE(reader.IsOpen());
  ASSERT_GT(reader.GetRecordCount(), 130000u);
  for (uint32_t record = 1; record <= reader.GetRecordCount(); ++record) {
    char word[21] = {};
    std::unique_ptr<char[]> text;
    ASSERT_TRUE(reader.ReadWord(record, word) && reader.ReadDefinition(record, &text)) << record;
    EXPECT_FALSE(MarkedInWordNet(text.get())) << word << ": " << text.get();
  }
  // The gap and the raccoon: WordNet's six and three senses less the slur.
  const struct {
    const char *word, *first;
    int senses;
  } kept[] = {
      {"chink", "(noun) a narrow opening as e.g. between planks in a wall", 5},
      {"coon", "(noun) an eccentric or undignified rustic; \"I'll be a gone coon when the battle starts\"", 2},
  };
  for (const auto &c : kept) {
    std::string query = c.word;
    const uint32_t first = reader.FindWord(query.data(), nullptr, 0);
    ASSERT_NE(first, 0u) << c.word;
    std::unique_ptr<char[]> text;
    ASSERT_TRUE(reader.ReadDefinition(first, &text));
    EXPECT_STREQ(text.get(), c.first) << c.word;
    int senses = 0;
    char word[21] = {};
    for (uint32_t r = first; reader.ReadWord(r, word) && std::string(word) == c.word; ++r)
      ++senses;
    EXPECT_EQ(senses, c.senses) << c.word;
  }
}

// The look-up's definitions: no record is an excluded word (but a name's proper-name
// senses), and no definition text shows one as a word of its own; a hyphened capitalised
// compound is a name (one of Korea's own names holds a listed word as a part).
TEST(DataSetDefinitions, NoRecordOrTextShowsAnExcludedWord) {
  std::set<std::string> excluded, names;
  ReadExcluded(excluded, names);
  OnlineDictionary reader(compat::WindowsPath((DataSetFolder() / "dictol.dat").string()).c_str());
  ASSERT_TRUE(reader.IsOpen());
  ASSERT_GT(reader.GetRecordCount(), 130000u);
  for (const std::string &word : excluded)
    if (!names.count(word)) {
      std::string query = word;
      EXPECT_EQ(reader.FindWord(query.data(), nullptr, 0), 0u) << word;
    }
  auto shows = [&](const std::string &text) {
    std::istringstream in(text);
    for (std::string run; in >> run;) {
      std::string compound;
      for (char c : run + " ")
        if (std::isalpha(static_cast<unsigned char>(c)) || (c == '-' && !compound.empty())) {
          compound += c;
        } else if (!compound.empty()) {
          const bool capital = Lower(compound) != compound;
          std::istringstream parts(compound);
          for (std::string part; std::getline(parts, part, '-');)
            if (excluded.count(Lower(part)) && !(capital && compound.find('-') != std::string::npos) &&
                !(names.count(Lower(part)) && Lower(part) != part))
              return part;
          compound.clear();
        }
    }
    return std::string();
  };
  for (uint32_t record = 1; record <= reader.GetRecordCount(); ++record) {
    char word[21] = {};
    ASSERT_TRUE(reader.ReadWord(record, word)) << record;
    std::unique_ptr<char[]> text;
    ASSERT_TRUE(reader.ReadDefinition(record, &text)) << record;
    if (excluded.count(word)) {
      EXPECT_TRUE(names.count(word)) << word;
      continue; // a name's own senses name it
    }
    EXPECT_EQ(shows(text.get()), "") << word << ": " << text.get();
  }
}
} // namespace
