/*
 * Loads a word list, one word a line, into an upper-case set: Read gathers the text under a size
 * limit, and Parse swaps the new set in only if every word is valid, so a failure leaves the old
 * one in place.
 */
#include "doublecross/rules/DblCrossExcludedWords.h"

namespace {
const size_t kMostBytes = 1 << 20; // the list is a few kilobytes
}

bool DblCrossExcludedWords::Parse(const std::string &text) {
  std::set<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    const size_t hash = line.find('#');
    if (hash != std::string::npos)
      line.resize(hash);
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos)
      continue;
    // Only the first token of a line counts: "tea # note" is stored as TEA.
    const size_t last = line.find_first_of(" \t\r", first);
    std::string word = line.substr(first, last == std::string::npos ? std::string::npos : last - first);
    for (char &c : word) {
      if (c < 'a' || c > 'z')
        return false;
      c = static_cast<char>(c - 'a' + 'A');
    }
    words.insert(word);
  }
  words_.swap(words);
  return true;
}

bool DblCrossExcludedWords::Read(FILE *file) {
  if (!file)
    return false;
  std::string text;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, got);
    // Tested after each block, so the text outgrows the limit by at most one buffer.
    if (text.size() > kMostBytes)
      return false;
  }
  return !ferror(file) && Parse(text);
}
