// The words the data set's word lists leave out (data/excluded-words.txt): one lower-case
// word a line, "#" comments; a word followed by "name" keeps its capitalised senses that
// the definitions do not mark as offensive (a people's or a person's name) in the look-up.
#pragma once
#include <filesystem>
#include <set>
#include <string>

namespace discbuilder {
struct ExcludedWords {
  std::set<std::string> words; // lower-case, the names among them
  std::set<std::string> names;

  // Whether WORD, in any case, is one of the words.
  bool Has(std::string word) const;
};

// Reads FILE into OUT; an error text naming the line, or "".
std::string ReadExcludedWords(const std::filesystem::path &file, ExcludedWords &out);
} // namespace discbuilder
