#include "excludedwords.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace discbuilder {
bool ExcludedWords::Has(std::string word) const {
  for (char &c : word)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return words.count(word) != 0;
}

std::string ReadExcludedWords(const std::filesystem::path &file, ExcludedWords &out) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return "cannot read " + file.string();
  out = {};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos)
      line.erase(hash);
    std::istringstream fields(line);
    std::string word, tag, extra;
    if (!(fields >> word))
      continue;
    fields >> tag >> extra;
    const bool plain = std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!plain || (!tag.empty() && tag != "name") || !extra.empty())
      return file.filename().string() + " line " + std::to_string(number) +
             ": not a lower-case word, optionally followed by \"name\": " + line;
    out.words.insert(word);
    if (!tag.empty())
      out.names.insert(word);
  }
  if (out.words.empty())
    return file.string() + " names no word";
  return {};
}
} // namespace discbuilder
