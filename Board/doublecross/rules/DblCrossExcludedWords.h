// The data set's list of excluded words (excluded-words.txt in the game's data folder): one
// lower-case word a line, "#" starting a comment, a word maybe followed by a mark. The word
// lists hold no such word, but one may begin or lie inside a kept word, so a partial word can
// be one; the texts the game shows never name it.
#pragma once
#include <cstdio>
#include <set>
#include <string>

class DblCrossExcludedWords {
public:
  // Reads the list's text; false when a line's word is not lower-case a to z.
  bool Parse(const std::string &text);
  // Reads the file; false when it cannot be read or a line is bad.
  bool Read(FILE *file);
  bool Has(const std::string &upper) const { return words_.count(upper) > 0; }
  const std::set<std::string> &Words() const { return words_; }

private:
  std::set<std::string> words_; // upper case
};
