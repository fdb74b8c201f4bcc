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

// What makes a list unreadable is said: a folder, lines that end in CR alone (a list of
// words, its header comments first, would otherwise read as one comment line), and a bad
// line by its start only, however long it is.
TEST(ExcludedWords, ErrorsSayWhyAndShowABadLineCut) {
  discbuilder::ExcludedWords excluded;
  const fs::path folder = Folder("a-folder");
  EXPECT_NE(discbuilder::ReadExcludedWords(folder, excluded).find("is a folder"), std::string::npos);

  const fs::path file = Folder("cr") / "excluded.txt";
  WriteText(file, "# Words left out\r# more comment\rzorp\rblip\r");
  EXPECT_NE(discbuilder::ReadExcludedWords(file, excluded).find("CR only"), std::string::npos);
  WriteText(file, "# Words left out\r\nzorp\r\nblip\r\n");
  EXPECT_EQ(discbuilder::ReadExcludedWords(file, excluded), "") << "CR LF lines";

  std::string line(10 * 1000 * 1000, 'Q');
  line[5] = '\x01';
  WriteText(file, "zorp\n" + line + "\nblip\n");
  const std::string error = discbuilder::ReadExcludedWords(file, excluded);
  EXPECT_EQ(error.rfind("excluded.txt line 2: ", 0), 0u) << error.substr(0, 200);
  EXPECT_LT(error.size(), 200u);
  EXPECT_NE(error.find("QQQQQ?QQQ"), std::string::npos) << error.substr(0, 200);
  EXPECT_NE(error.find("10000000 bytes"), std::string::npos) << error.substr(0, 200);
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

// Every record of a definitions file, word and text, through the look-up's reader.
std::vector<std::pair<std::string, std::string>> Records(const fs::path &file) {
  OnlineDictionary reader(compat::WindowsPath(file.string()).c_str());
  EXPECT_TRUE(reader.IsOpen()) << file;
  std::vector<std::pair<std::string, std::string>> records;
  for (uint32_t i = 1; i <= reader.GetRecordCount(); ++i) {
    char word[21] = {};
    std::unique_ptr<char[]> text;
    EXPECT_TRUE(reader.ReadWord(i, word) && reader.ReadDefinition(i, &text)) << i;
    records.emplace_back(word, text ? text.get() : "");
  }
  return records;
}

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
  size_t left = 0, cut = 0, marked = 0;
  ASSERT_EQ(discbuilder::WriteDefinitions(wordnet, out, Excluded("zorp\nblip name\n"), left, cut, marked), "");
  EXPECT_EQ(left, 5u);   // zorp; kind; blip's spot and its marked sense; odd
  EXPECT_EQ(marked, 1u); // blop's sense, marked but of no listed word
  EXPECT_EQ(cut, 2u);    // nice's and hill's examples

  const std::vector<std::pair<std::string, std::string>> expected = {
      {"blip", "(noun) a people of the hills"},
      {"hill", "(noun) where the Blip live"},
      {"land", "(noun) a country; its own name is Han-Zorp"},
      {"nice", "(noun) pleasant; \"a nice day\""},
  };
  EXPECT_EQ(Records(out), expected);
}

// The senses WordNet marks as a slur or an offensive, obscene, vulgar, disparaging or
// derogatory term or name leave the look-up, each as WordNet words its mark; a word left
// with no sense is no record. Senses that only speak of offence, or quote a mark in an
// example, stay.
TEST(ExcludedWords, DefinitionsLoseTheSensesWordNetMarksAsSlursOrOffensiveTerms) {
  const struct {
    const char *gloss;
    bool marked;
  } cases[] = {
      {"(ethnic slur) offensive term for a person of Chinese descent", true},
      {"(ethnic slur) extremely offensive name for a Black person; \"only a Black can say it\"", true},
      {"(offensive slang) offensive term for a person of Japanese descent", true},
      {"(offensive British slang) term used by the British to refer to people of color", true},
      {"(slang) offensive term for a lesbian who is noticeably masculine", true},
      {"offensive term for an openly homosexual man", true},
      {"(slang) offensive names for a White man", true},
      {"an offensive and insulting term for any Black African", true},
      {"(ethnic slur) offensive and derogatory name for a Black man", true},
      {"obscene terms for penis", true},
      {"obscene words for unacceptable behavior; \"I put up with a lot of it\"", true},
      {"vulgar slang for anus", true},
      {"vulgar expression for a bout of heavy drinking", true},
      {"disparaging terms for small people", true},
      {"a Latin American (disparaging) term for foreigners", true},
      {"a humorous but derogatory term for an official of a large organization", true},
      {"a derogatory term used by Jews to refer to non-Jewish women", true},
      {"a derogatory reference to priests who use their influence", true},
      {"an often derogatory term for a member of the Unification Church", true},
      {"the trait of being effeminate (derogatory of a man)", true},
      {"(sometimes offensive) a homeless boy who has been abandoned", true},
      {"a United States term for Blacks that is now considered offensive", true},
      {"a member of an Oriental race; the term is regarded as offensive by Asians", true},
      {"(American football) a play by the offensive team", false},
      {"(military) an offensive against an enemy (using weapons)", false},
      {"a state of decay usually accompanied by an offensive odor", false},
      {"a vulgar person (especially someone who makes a vulgar display of wealth)", false},
      {"an offensive or disparaging expression that is substituted for an inoffensive one", false},
      {"an inoffensive or indirect expression that is substituted for one that is considered offensive", false},
      {"an offensive or indecent word or phrase", false},
      {"a person who edits a text by removing obscene or offensive words or passages", false},
      {"speak disparagingly of; \"make a racial slur\"", false},
      {"(music) a group of notes connected by a slur", false},
      {"external female sex organs; \"in England `fanny' is vulgar slang for female genitals\"", false},
  };
  const fs::path wordnet = Folder("marked");
  PlantedWordNet net(wordnet);
  std::string lemma = "aa";
  std::vector<std::pair<std::string, std::string>> expected;
  size_t marks = 0;
  for (const auto &c : cases) {
    // One lemma a case, in the order the file sorts them.
    net.Synset({lemma}, c.gloss);
    if (c.marked)
      ++marks;
    else
      expected.emplace_back(lemma, std::string("(noun) ") + c.gloss);
    lemma[1] = lemma[1] == 'z' ? 'a' : static_cast<char>(lemma[1] + 1);
    if (lemma[1] == 'a')
      ++lemma[0];
  }
  // A word whose first sense is marked shows its others, in their order; one whose only
  // sense is marked is no word of the look-up.
  net.Synset({"zchink"}, "(ethnic slur) offensive term for a person of Chinese descent");
  net.Synset({"zchink"}, "a narrow opening as e.g. between planks in a wall");
  net.Synset({"zchink"}, "a short light metallic sound");
  net.Synset({"zrunt"}, "disparaging terms for small people");
  net.Write();
  expected.emplace_back("zchink", "(noun) a narrow opening as e.g. between planks in a wall");
  expected.emplace_back("zchink", "(noun) a short light metallic sound");

  const fs::path out = Folder("marked-definitions") / "dictol.dat";
  size_t left = 0, cut = 0, marked = 0;
  ASSERT_EQ(discbuilder::WriteDefinitions(wordnet, out, Excluded("zorp\n"), left, cut, marked), "");
  EXPECT_EQ(marked, marks + 2);
  EXPECT_EQ(left, 0u);
  const auto records = Records(out);
  EXPECT_EQ(records, expected);
  for (size_t i = 0; i < records.size() && i < expected.size(); ++i)
    EXPECT_EQ(records[i], expected[i]) << i;

  OnlineDictionary reader(compat::WindowsPath(out.string()).c_str());
  std::string chink = "zchink", runt = "zrunt";
  const uint32_t first = reader.FindWord(chink.data(), nullptr, 0);
  std::unique_ptr<char[]> text;
  ASSERT_TRUE(first != 0 && reader.ReadDefinition(first, &text));
  EXPECT_STREQ(text.get(), "(noun) a narrow opening as e.g. between planks in a wall") << "the first sense shown";
  EXPECT_EQ(reader.FindWord(runt.data(), nullptr, 0), 0u);
}
