/*
 * Reads a word list line by line into a set of words and a subset marked as names, and looks words
 * up in it without regard to ASCII case. A bad line stops the reading with a text that names it.
 */
#include "excludedwords.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace discbuilder {
bool ExcludedWords::Has(std::string word) const {
  for (char &c : word)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return words.count(word) != 0;
}

namespace {
// LINE as an error shows it: control bytes as '?', and no more than its start.
std::string Shown(const std::string &line) {
  const size_t kShown = 60;
  std::string shown = line.substr(0, kShown);
  for (char &c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      c = '?';
  return line.size() > kShown ? shown + "... (" + std::to_string(line.size()) + " bytes)" : shown;
}
} // namespace

std::string ReadExcludedWords(const std::filesystem::path &file, ExcludedWords &out) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error))
    return file.string() + " is a folder, not a list of words";
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return "cannot read " + file.string();
  const std::string text(std::istreambuf_iterator<char>(in), {});
  // Such a file would read as one single line, and a hash sign in it would cut off all that
  // follows.
  if (text.find('\r') != std::string::npos && text.find('\n') == std::string::npos)
    return file.string() + ": its lines end in CR only; a line ends in LF or CR LF";
  // Emptied only after the file has been read, so an unreadable file leaves the caller's words as
  // they were; a bad line leaves those read before it.
  out = {};
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos)
      line.erase(hash);
    // A CR before the LF is white space here and drops out.
    std::istringstream fields(line);
    std::string word, tag, extra;
    if (!(fields >> word))
      continue;
    fields >> tag >> extra;
    const bool plain = std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!plain || (!tag.empty() && tag != "name") || !extra.empty())
      return file.filename().string() + " line " + std::to_string(number) +
             ": not a lower-case word, optionally followed by \"name\": " + Shown(line);
    out.words.insert(word);
    if (!tag.empty())
      out.names.insert(word);
  }
  if (out.words.empty())
    return file.string() + " names no word";
  return {};
}
} // namespace discbuilder
