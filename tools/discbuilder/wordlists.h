// The word games' lists and the look-up's definitions, made from open word data installed
// as Debian packages: the word lists of "scowl" (english- and american-words by size) and
// the glosses of "wordnet-base".
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace discbuilder {
// The words of the lists (upper-case) with the vocabulary that first holds them, 3 flagged.
std::map<std::string, int> ScowlWords(const std::filesystem::path &scowl, std::string &error);
// OUT names "dict<L>.dat" (L = 2 to 15); an error text or "".
std::string WriteWordList(const std::filesystem::path &scowl, const std::filesystem::path &out);
// "dictol.dat": a record per sense of each single-word lemma of 2 to 20 letters.
std::string WriteDefinitions(const std::filesystem::path &wordnet, const std::filesystem::path &out);
} // namespace discbuilder
