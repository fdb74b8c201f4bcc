// The builder's list of excluded words and the word lists it writes without them, on small
// planted word lists and WordNet files whose "excluded" words are harmless stand-ins.
#include "tools/discbuilder/anagrams.h"
#include "tools/discbuilder/excludedwords.h"
#include "tools/discbuilder/wordlists.h"
#include "Demo/anagrams/rules/AnagramsWordFile.h"
#include "dictionary/OnlineDictionary.h"
#include "win32/files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A folder of this process's own, removed at exit: tests run side by side, and so may the
// suites of two checkouts.
struct ProcessFolder {
  fs::path path = fs::path(testing::TempDir()) / ("excluded_words_" + std::to_string(std::random_device{}()));
  ~ProcessFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

fs::path Folder(const std::string &name) {
  static const ProcessFolder root;
  fs::path folder = root.path / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void WriteText(const fs::path &file, const std::string &text) { std::ofstream(file, std::ios::binary) << text; }

discbuilder::ExcludedWords Excluded(const std::string &text) {
  const fs::path file = Folder("list") / "excluded.txt";
  WriteText(file, text);
  discbuilder::ExcludedWords excluded;
  EXPECT_EQ(discbuilder::ReadExcludedWords(file, excluded), "") << text;
  return excluded;
}

std::set<std::string> Section(const AnagramsWordFile &file, int length) {
  std::set<std::string> words;
  for (uint32_t i = 0; i < file.Count(length); ++i)
    words.insert(std::string(file.Record(length, i), static_cast<size_t>(length)));
  return words;
}
} // namespace

TEST(ExcludedWords, ReadsWordsNamesAndCommentsAndRefusesAnythingElse) {
  const discbuilder::ExcludedWords excluded = Excluded("# a comment\n\nzorp\nblip name   # a people\n  qoph\r\n");
  EXPECT_EQ(excluded.words, (std::set<std::string>{"zorp", "blip", "qoph"}));
  EXPECT_EQ(excluded.names, (std::set<std::string>{"blip"}));
  EXPECT_TRUE(excluded.Has("ZORP"));
  EXPECT_TRUE(excluded.Has("Blip"));
  EXPECT_FALSE(excluded.Has("zorps")); // an inflected form is left out only when listed

  const struct {
    const char *text, *line;
  } bad[] = {
      {"zorp\nZorp\n", "line 2"},     {"zorp\nzo-rp\n", "line 2"},   {"zorp name extra\n", "line 1"},
      {"zorp\nblip place\n", "line 2"}, {"# nothing but comments\n", "names no word"},
  };
  for (const auto &c : bad) {
    const fs::path file = Folder("bad") / "excluded.txt";
    WriteText(file, c.text);
    discbuilder::ExcludedWords excluded;
    const std::string error = discbuilder::ReadExcludedWords(file, excluded);
    EXPECT_NE(error.find(c.line), std::string::npos) << c.text << " gave " << error;
  }
  discbuilder::ExcludedWords none;
  EXPECT_NE(discbuilder::ReadExcludedWords(Folder("missing") / "excluded.txt", none), "");
}

// "planet" makes 21 words of the list, one more than a puzzle's 20 slots; without the
// excluded "plan" it makes 20, so it becomes a puzzle word. An excluded word of the large
// list is no obscure word either.
TEST(ExcludedWords, AnagramsFilesLeaveThemOutBeforeTheSixLetterListsAreCounted) {
  const fs::path dict = Folder("dict");
  const char *planetWords[] = {"ant",  "ape",  "apt",  "ate",  "eat",  "lap",  "nap",  "net",  "pal", "pan",
                               "pat",  "pea",  "pen",  "pet",  "tan",  "tap",  "tea",  "ten",  "lane"};
  std::string common = "planet\nplan\nzebra\n";
  for (const char *word : planetWords)
    common += std::string(word) + "\n";
  WriteText(dict / "american-english", common);
  WriteText(dict / "american-english-large", common + "qoph\nzorp\n");
  const fs::path out = Folder("anagrams");
  size_t left = 99;
  std::string error;

  ASSERT_EQ(discbuilder::WriteAnagramsWords(dict, "common", out / "all.dat", Excluded("zorp\n"), left), "");
  EXPECT_EQ(left, 0u);
  AnagramsWordFile all;
  ASSERT_TRUE(all.Load(compat::WindowsPath((out / "all.dat").string()).c_str(), error)) << error;
  EXPECT_EQ(Section(all, 6).count("planet"), 0u) << "21 words do not fit";
  EXPECT_EQ(Section(all, 4).count("plan"), 1u);

  ASSERT_EQ(discbuilder::WriteAnagramsWords(dict, "common", out / "ana.dat", Excluded("plan\nzorp\n"), left), "");
  EXPECT_EQ(left, 1u);
  AnagramsWordFile ana;
  ASSERT_TRUE(ana.Load(compat::WindowsPath((out / "ana.dat").string()).c_str(), error)) << error;
  EXPECT_EQ(Section(ana, 6), (std::set<std::string>{"planet"}));
  EXPECT_EQ(Section(ana, 4), (std::set<std::string>{"lane"}));
  EXPECT_EQ(Section(ana, 5), (std::set<std::string>{"zebra"}));

  ASSERT_EQ(discbuilder::WriteAnagramsWords(dict, "obscure", out / "obs.dat", Excluded("plan\nzorp\n"), left), "");
  EXPECT_EQ(left, 1u);
  AnagramsWordFile obs;
  ASSERT_TRUE(obs.Load(compat::WindowsPath((out / "obs.dat").string()).c_str(), error)) << error;
  EXPECT_EQ(Section(obs, 4), (std::set<std::string>{"qoph"}));
}

// WordNet files of one part of speech each (the others empty) with the byte offsets the
// index points at.
class PlantedWordNet {
public:
  explicit PlantedWordNet(const fs::path &folder) : folder_(folder) {}
  // A synset of WORDS (as spelt there) with GLOSS; every lower-cased word gets this sense.
  void Synset(const std::vector<std::string> &words, const std::string &gloss) {
    char head[64];
    std::snprintf(head, sizeof head, "%08zu 05 n %02zx ", data_.size(), words.size());
    std::string line = head;
    for (const std::string &word : words) {
      line += word + " 0 ";
      std::string lemma = word;
      for (char &c : lemma)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      senses_[lemma].push_back(data_.size());
    }
    data_ += line + "000 | " + gloss + "  \n";
  }
  void Write() const {
    std::string index;
    for (const auto &[lemma, offsets] : senses_) {
      index += lemma + " n " + std::to_string(offsets.size()) + " 0 " + std::to_string(offsets.size()) + " 0";
      for (size_t offset : offsets) {
        char number[16];
        std::snprintf(number, sizeof number, " %08zu", offset);
        index += number;
      }
      index += "\n";
    }
    WriteText(folder_ / "index.noun", "  1 licence line\n" + index);
    WriteText(folder_ / "data.noun", data_);
    for (const char *part : {"verb", "adj", "adv"}) {
      WriteText(folder_ / (std::string("index.") + part), "");
      WriteText(folder_ / (std::string("data.") + part), "");
    }
  }

private:
  fs::path folder_;
  std::string data_ = "  1 licence line\n";
  std::map<std::string, std::vector<size_t>> senses_;
};

TEST(ExcludedWords, DefinitionsLoseTheWordsTheirSensesAndExamplesButKeepNamesAndCompounds) {
  const fs::path wordnet = Folder("wordnet");
  PlantedWordNet net(wordnet);
  net.Synset({"zorp"}, "a listed word");
  net.Synset({"kind"}, "a sort of zorp");                               // the definition uses one
  net.Synset({"nice"}, "pleasant; \"a zorp day\"; \"a nice day\"");     // only an example does
  net.Synset({"Blip"}, "a people of the hills");                         // a name's own sense
  net.Synset({"blip"}, "a small spot");                                  // the listed word's sense
  net.Synset({"Blip", "Blop"}, "an offensive term for a person");        // marked: no name's sense
  net.Synset({"land"}, "a country; its own name is Han-Zorp");           // a capitalised compound
  net.Synset({"odd"}, "somewhat zorp-like");                             // a lower-case one
  net.Synset({"hill"}, "where the Blip live; \"a blip on the screen\"");
  net.Write();
  const fs::path out = Folder("definitions") / "dictol.dat";
  size_t left = 0, cut = 0;
  ASSERT_EQ(discbuilder::WriteDefinitions(wordnet, out, Excluded("zorp\nblip name\n"), left, cut), "");
  EXPECT_EQ(left, 5u); // zorp; kind; blip's spot and its marked sense; odd
  EXPECT_EQ(cut, 2u);  // nice's and hill's examples

  OnlineDictionary reader(compat::WindowsPath(out.string()).c_str());
  ASSERT_TRUE(reader.IsOpen());
  std::vector<std::pair<std::string, std::string>> records;
  for (uint32_t i = 1; i <= reader.GetRecordCount(); ++i) {
    char word[21] = {};
    std::unique_ptr<char[]> text;
    ASSERT_TRUE(reader.ReadWord(i, word) && reader.ReadDefinition(i, &text));
    records.emplace_back(word, text.get());
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"blip", "(noun) a people of the hills"},
      {"blop", "(noun) an offensive term for a person"}, // no listed word: the mark alone keeps it
      {"hill", "(noun) where the Blip live"},
      {"land", "(noun) a country; its own name is Han-Zorp"},
      {"nice", "(noun) pleasant; \"a nice day\""},
  };
  EXPECT_EQ(records, expected);
}
