#include "wordlists.h"
#include "writefile.h"
#include "dictionary/DictionaryFiles.h"
#include "dictionary/OnlineDictionary.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace discbuilder {
namespace fs = std::filesystem;
namespace {
// Sizes of the lists: up to 20 vocabulary 0, up to 35 vocabulary 1, up to 50 vocabulary 2;
// 55 to 70 are words people may play and computers not.
const int kSizes[] = {10, 20, 35, 40, 50, 55, 60, 70};

int VocabularyOfSize(int size) { return size <= 20 ? 0 : size <= 35 ? 1 : size <= 50 ? 2 : 3; }

bool Plain(const std::string &word, size_t longest) {
  if (word.size() < 2 || word.size() > longest)
    return false;
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string Upper(std::string text) {
  for (char &c : text)
    c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Whether the synset LINE spells LEMMA with a capital (a proper name in that sense).
bool CapitalisedIn(const std::string &line, const std::string &lemma) {
  std::istringstream fields(line);
  std::string offset, file, type, count;
  fields >> offset >> file >> type >> count;
  const unsigned long words = std::strtoul(count.c_str(), nullptr, 16);
  for (unsigned long i = 0; i < words; ++i) {
    std::string word, id;
    if (!(fields >> word >> id))
      return false;
    word = word.substr(0, word.find('(')); // an adjective's "(p)" marker
    std::string lower = word;
    for (char &c : lower)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == lemma)
      return word != lower;
  }
  return false;
}

// Whether a gloss shows an excluded word; a name's capitalised form is its proper name,
// and so is a capitalised compound (one of Korea's own names holds a listed word).
bool GlossShowsExcluded(const std::string &gloss, const ExcludedWords &excluded) {
  auto letter = [&gloss](size_t at) { return at < gloss.size() && std::isalpha(static_cast<unsigned char>(gloss[at])); };
  for (size_t at = 0; at < gloss.size();) {
    if (!letter(at)) {
      ++at;
      continue;
    }
    size_t end = at;
    while (letter(end) || (end < gloss.size() && gloss[end] == '-' && letter(end + 1) && letter(end - 1)))
      ++end;
    const std::string compound = gloss.substr(at, end - at);
    at = end;
    const bool capital = std::any_of(compound.begin(), compound.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (capital && compound.find('-') != std::string::npos)
      continue;
    std::istringstream parts(compound);
    for (std::string token; std::getline(parts, token, '-');) {
      if (!excluded.Has(token))
        continue;
      std::string lower = token;
      for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (!(excluded.names.count(lower) && lower != token))
        return true;
    }
  }
  return false;
}

bool IsMarkWord(const std::string &word) {
  for (const char *mark : {"offensive", "obscene", "vulgar", "disparaging", "derogatory"})
    if (word == mark)
      return true;
  return false;
}

// Whether WordNet's gloss marks its sense as a slur or an offensive, obscene, vulgar,
// disparaging or derogatory term or name: a label opening brackets ("(ethnic slur)",
// "(offensive slang)", "(derogatory of a man)"; not "(who makes a vulgar display)"), such a word before "term for", "names for",
// "slang for" and the like ("offensive and insulting term for"), or a term "now considered
// offensive". Only the definition counts: an example may quote one of the marks.
bool MarkedOffensive(const std::string &gloss) {
  struct Token {
    std::string word;
    int inBracket; // its place in the brackets around it, -1 outside
  };
  std::vector<Token> tokens;
  std::string word;
  int depth = 0, inBracket = 0;
  for (char c : gloss.substr(0, gloss.find("; \"")) + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      continue;
    }
    if (!word.empty())
      tokens.push_back({word, depth > 0 ? inBracket++ : -1});
    word.clear();
    if (c == '(' || (c == ')' && depth > 0)) {
      depth += c == '(' ? 1 : -1;
      inBracket = 0;
    }
  }
  auto is = [&tokens](size_t at, std::initializer_list<const char *> words) {
    return at < tokens.size() && std::any_of(words.begin(), words.end(), [&](const char *w) { return tokens[at].word == w; });
  };
  bool term = false;
  for (size_t at = 0; at < tokens.size(); ++at) {
    // A label opens its brackets: "(offensive slang)", "(often derogatory)", "(ethnic slur)".
    const bool label = tokens[at].inBracket == 0 ||
                       (tokens[at].inBracket == 1 && is(at - 1, {"ethnic", "often", "sometimes", "extremely"}));
    if (label && (IsMarkWord(tokens[at].word) || tokens[at].word == "slur"))
      return true;
    if (term && tokens[at].word == "offensive" && (is(at - 1, {"considered"}) || (is(at - 1, {"as"}) && is(at - 2, {"regarded"}))))
      return true;
    term = term || tokens[at].word == "term";
    if (!IsMarkWord(tokens[at].word))
      continue;
    size_t next = at + 1;
    if (is(next, {"and", "or", "but"}))
      next += 2; // "offensive and insulting term"
    const std::initializer_list<const char *> kNouns = {"term", "terms", "name",        "names",      "word",
                                                        "words", "slang", "expression", "expressions", "reference"};
    if (is(next, {"slang"}) && is(next + 1, kNouns))
      ++next;
    if (is(next, kNouns) && is(next + 1, {"for", "used", "to"}))
      return true;
  }
  return false;
}

// GLOSS less its quoted examples that show an excluded word (counted in CUT); false when
// its definition itself shows one.
bool CutExamples(std::string &gloss, const ExcludedWords &excluded, size_t &cut) {
  static const std::string kExample = "; \"";
  size_t end = gloss.find(kExample);
  std::string kept = gloss.substr(0, end);
  if (GlossShowsExcluded(kept, excluded))
    return false;
  while (end != std::string::npos) {
    const size_t next = gloss.find(kExample, end + kExample.size());
    const std::string example = gloss.substr(end, next == std::string::npos ? std::string::npos : next - end);
    if (GlossShowsExcluded(example, excluded))
      ++cut;
    else
      kept += example;
    end = next;
  }
  gloss = kept;
  return true;
}

} // namespace

std::map<std::string, int> ScowlWords(const fs::path &scowl, std::string &error) {
  std::map<std::string, int> vocabulary; // the first (smallest) list of each word wins
  for (int size : kSizes)
    for (const char *kind : {"english-words.", "american-words."}) {
      std::ifstream in(scowl / (kind + std::to_string(size)), std::ios::binary);
      if (!in) {
        error = "cannot read " + (scowl / (kind + std::to_string(size))).string();
        return {};
      }
      for (std::string line; std::getline(in, line);)
        if (Plain(line, 15))
          vocabulary.emplace(Upper(line), VocabularyOfSize(size));
    }
  return vocabulary;
}

std::string WriteWordList(const fs::path &scowl, const fs::path &out, const ExcludedWords &excluded, size_t &left) {
  int length = 0;
  if (sscanf(out.filename().string().c_str(), "dict%d.dat", &length) != 1 || length < 2 || length > 15)
    return "a word list is named dict2.dat to dict15.dat: " + out.string();
  std::string error;
  std::map<std::string, int> words = ScowlWords(scowl, error);
  if (!error.empty())
    return error;
  left = 0;
  for (auto it = words.begin(); it != words.end();)
    if (excluded.Has(it->first)) {
      left += it->first.size() == static_cast<size_t>(length);
      it = words.erase(it);
    } else {
      ++it;
    }
  std::vector<uint8_t> bytes = BuildListFile(length, ListRecordsOfWords(words, length));
  if (bytes.empty())
    return "too many records for " + out.string();
  return WriteWholeFile(out, bytes.data(), bytes.size());
}

std::string WriteDefinitions(const fs::path &wordnet, const fs::path &out, const ExcludedWords &excluded,
                             size_t &left, size_t &cut, size_t &marked) {
  struct Sense {
    std::string lemma;
    int part;
    uint32_t offset;
  };
  const char *const kParts[] = {"noun", "verb", "adj", "adv"};
  std::vector<Sense> senses;
  std::vector<std::string> data(4);
  for (int part = 0; part < 4; ++part) {
    std::ifstream index(wordnet / (std::string("index.") + kParts[part]), std::ios::binary);
    std::ifstream glosses(wordnet / (std::string("data.") + kParts[part]), std::ios::binary);
    if (!index || !glosses)
      return std::string("cannot read the WordNet files of ") + kParts[part] + " in " + wordnet.string();
    data[part].assign(std::istreambuf_iterator<char>(glosses), {});
    for (std::string line; std::getline(index, line);) {
      if (line.empty() || line[0] == ' ')
        continue; // the licence at the top
      std::istringstream fields(line);
      std::string lemma, pos;
      int synsets = 0, pointers = 0;
      fields >> lemma >> pos >> synsets >> pointers;
      if (!Plain(lemma, 20))
        continue;
      std::string skip;
      for (int i = 0; i < pointers + 2; ++i) // the pointer symbols, then the two sense counts
        fields >> skip;
      for (int i = 0; i < synsets; ++i) {
        uint32_t offset = 0;
        if (fields >> offset)
          senses.push_back({lemma, part, offset});
      }
    }
  }
  std::stable_sort(senses.begin(), senses.end(), [](const Sense &a, const Sense &b) {
    return CompareWordsLettersOnly(a.lemma.c_str(), b.lemma.c_str()) < 0;
  });
  std::vector<DefinitionRecord> records;
  records.reserve(senses.size());
  left = cut = marked = 0;
  for (const Sense &sense : senses) {
    const std::string &file = data[static_cast<size_t>(sense.part)];
    if (sense.offset >= file.size())
      return "a sense of " + sense.lemma + " points past the WordNet data";
    size_t end = file.find('\n', sense.offset);
    std::string line = file.substr(sense.offset, end == std::string::npos ? std::string::npos : end - sense.offset);
    size_t bar = line.find(" | ");
    std::string gloss = bar == std::string::npos ? "" : line.substr(bar + 3);
    while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == '\r'))
      gloss.pop_back();
    const bool offensive = MarkedOffensive(gloss);
    const bool name = excluded.names.count(sense.lemma) && CapitalisedIn(line, sense.lemma) && !offensive;
    if (excluded.Has(sense.lemma) && !name) {
      ++left;
      continue;
    }
    if (offensive) {
      ++marked;
      continue;
    }
    if (!CutExamples(gloss, excluded, cut)) {
      ++left;
      continue;
    }
    records.push_back({sense.lemma, "(" + std::string(kParts[sense.part]) + ") " + gloss});
  }
  const std::vector<uint8_t> bytes = BuildDefinitionsFile(records);
  return WriteWholeFile(out, bytes.data(), bytes.size());
}
} // namespace discbuilder
