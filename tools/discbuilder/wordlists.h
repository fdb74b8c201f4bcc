// The word games' lists and the look-up's definitions, made from open word data installed
// as Debian packages: the word lists of "scowl" (english- and american-words by size) and
// the glosses of "wordnet-base", less the words of data/excluded-words.txt.
#pragma once
#include "excludedwords.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace discbuilder {
// The words of the lists (upper-case) with the vocabulary that first holds them, 3 flagged.
std::map<std::string, int> ScowlWords(const std::filesystem::path &scowl, std::string &error);
// OUT names "dict<L>.dat" (L = 2 to 15), made of the words less the excluded ones (LEFT:
// how many of length L were left out); an error text or "".
std::string WriteWordList(const std::filesystem::path &scowl, const std::filesystem::path &out,
                          const ExcludedWords &excluded, size_t &left);
// "dictol.dat": a record per sense of each single-word lemma of 2 to 20 letters, less the
// senses of excluded lemmas (but a name's unmarked capitalised ones) and those whose
// definition shows an excluded word (LEFT: how many senses were left out), less the senses
// that WordNet marks as a slur or an offensive, obscene, vulgar, disparaging or derogatory
// term (MARKED: how many of the others), and less the quoted examples that show an excluded
// word (CUT: how many). A lemma left with no sense is no record.
std::string WriteDefinitions(const std::filesystem::path &wordnet, const std::filesystem::path &out,
                             const ExcludedWords &excluded, size_t &left, size_t &cut, size_t &marked);
} // namespace discbuilder
