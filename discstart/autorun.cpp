/*
 * Reads the launcher's description file and answers questions about its keys. A Section asks
 * KeptSection for its index, which checks the file's time and size and parses the whole file again
 * only when they differ from the kept ones. Lookups then go to that index without touching the
 * disk. Section and key names are put in lower case both when stored and when sought, so case does
 * not matter.
 */
#include "discstart/autorun.h"
#include "platform/VIniFile.h"
#include "platform/globals.h"
#include "win32/files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <cstdlib>
#include <cctype>
#include <cstdio>

namespace autorun {

// No separator is added, so programFolder must already end with one.
std::string FilePath() { return std::string(gFramework.programFolder) + "autorun.inf"; }

std::string ScreenSection(const char *screenName) { return std::string("Screen ") + screenName; }

std::string Key(const char *prefix, const char *name, char letter) {
  std::string key = std::string(prefix) + name;
  if (letter)
    key += letter;
  return key;
}

namespace {
std::string Lower(std::string text) {
  // The cast matters: std::tolower is undefined for negative values, which characters above 127
  // can be where char is signed.
  for (char &c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string &text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin]))
    ++begin;
  while (end > begin && IsBlank(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

// Lower-case section name -> its keys.
using Sections = std::unordered_map<std::string, std::shared_ptr<const Section::Index>>;

// Every section of the file at once, with the profile reader's rules: lines end at a line
// feed (a carriage return before it dropped), names and values lose the blanks around them
// and a value its enclosing pair of quotes; only the first section of a name is searched,
// the first of equal keys answers, and a value ends at a zero byte as the reader's answer.
Sections ParseSections(const std::string &text) {
  Sections sections;
  Section::Index *current = nullptr; // null before the first section and in a repeated one
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // Dropped before trimming, so that blanks in front of the carriage return are removed too.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    line = Trim(line);
    if (line.empty() || line[0] == ';')
      continue;
    if (line[0] == '[') {
      // For "[Screen Main]" the bracket is at 12, so 11 characters from position 1 are taken;
      // without a closing bracket the rest of the line is the name.
      const size_t close = line.find(']');
      auto [at, fresh] =
          sections.try_emplace(Lower(Trim(line.substr(1, close == std::string::npos ? close : close - 1))));
      // Stays null for a repeated section, whose keys are then skipped instead of being added to
      // the first one.
      current = nullptr;
      if (fresh) {
        auto index = std::make_shared<Section::Index>();
        // The map receives the index as const, so this plain pointer is what fills it; the map's
        // shared pointer keeps it alive.
        current = index.get();
        at->second = std::move(index);
      }
      continue;
    }
    // Splits at the first equals sign, so a value may contain more of them. A semicolon after the
    // value is not a comment: "a=b ; c" gives "b ; c".
    const size_t equals = line.find('=');
    if (!current || equals == std::string::npos)
      continue;
    std::string value = Trim(line.substr(equals + 1));
    // The length test keeps a lone quote from being taken as both ends. Blanks inside the quotes
    // survive, since trimming came first.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    // emplace leaves an existing key alone, and passing c_str() ends the value at a zero byte.
    current->emplace(Lower(Trim(line.substr(0, equals))), value.c_str());
  }
  return sections;
}

struct KeptFile {
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  Sections sections;
};
std::map<std::string, KeptFile> keptFiles; // by host path

// Stands in for a missing file or section, so index_ is not null and Find needs no test.
const std::shared_ptr<const Section::Index> kNoKeys = std::make_shared<Section::Index>();

std::shared_ptr<const Section::Index> KeptSection(const std::string &file, const std::string &section) {
  const std::string host = compat::HostPath(file.c_str());
  std::error_code error;
  const auto written = std::filesystem::last_write_time(host, error);
  const auto size = error ? 0 : std::filesystem::file_size(host, error);
  if (error) {
    keptFiles.erase(host);
    return kNoKeys; // no file: every key is missing
  }
  auto kept = keptFiles.find(host);
  // Compares for difference, not for newer, so putting back an older copy of the file is noticed
  // as well.
  if (kept == keptFiles.end() || kept->second.written != written || kept->second.size != size) {
    std::ifstream in(host, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    kept = keptFiles.insert_or_assign(host, KeptFile{written, size, ParseSections(text)}).first;
  }
  auto found = kept->second.sections.find(Lower(section));
  return found == kept->second.sections.end() ? kNoKeys : found->second;
}
} // namespace

// Sections already made share ownership of their index and go on answering from it; the same holds
// when a changed file is parsed again.
void ForgetKeptSections() { keptFiles.clear(); }

Section::Section(const std::string &section) : Section(FilePath(), section) {}
Section::Section(const std::string &file, const std::string &section) : index_(KeptSection(file, section)) {}

const std::string *Section::Find(const std::string &key) const {
  auto found = index_->find(Lower(key));
  return found == index_->end() ? nullptr : &found->second;
}

bool Section::Text(const std::string &key, char *buffer, int size) {
  if (size <= 0)
    return false;
  const std::string *value = Find(key);
  // A missing key still writes an empty string, so the buffer is usable after a false result.
  std::snprintf(buffer, static_cast<size_t>(size), "%s", value ? value->c_str() : "");
  return buffer[0] != 0;
}

std::string Section::Text(const std::string &key, int size) {
  const std::string *value = Find(key);
  // Size counts a terminator as in the buffer version: 260 keeps 259 characters. It must be at
  // least 1.
  return value ? value->substr(0, static_cast<size_t>(size - 1)) : std::string();
}

int32_t Section::Int(const std::string &key, int32_t fallback) {
  const std::string *value = Find(key);
  // The fallback serves only a missing key; of a present value at most 30 characters are parsed.
  return value ? VIniFile::ParseInt(value->substr(0, 30).c_str()) : fallback; // as the settings reader's
}

bool Section::Colour(const std::string &key, uint8_t rgb[3]) {
  char text[kText];
  if (!Text(key, text, sizeof text))
    return false;
  ParseColour(text, rgb);
  return true;
}

void ParseColour(const char *text, uint8_t rgb[3]) {
  const char *p = text;
  for (int i = 0; i < 3; ++i) {
    char *end = nullptr;
    // Base 0 picks the notation from the prefix: "0x10, 010, 300" gives 16, 8 and 300 - 256 = 44.
    long value = std::strtol(p, &end, 0);
    rgb[i] = static_cast<uint8_t>(end == p ? 0 : value);
    p = end;
    // Skips anything up to the comma, so an empty place counts as 0: "255,,7" gives 255, 0, 7. At
    // the end of the text p stays put and the remaining numbers become 0.
    while (*p && *p != ',')
      ++p;
    if (*p == ',')
      ++p;
  }
}

bool SameName(const char *a, const char *b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  // Equal only if both names ended together; "Main" and "Main2" stop at a zero and a '2', so they
  // differ.
  return *a == *b;
}

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

} // namespace autorun
