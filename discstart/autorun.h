// The launcher's description file, "autorun.inf": where it lies, its sections and the
// value syntax of its keys. Each section is looked up in the file as it is now, so it
// may change while the launcher runs.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace autorun {
// Buffer sizes of the values, with their terminator: texts, titles, box titles and types.
constexpr int kText = 260, kTitle = 1024, kShort = 32;

std::string FilePath();                              // the program folder's "autorun.inf"
std::string ScreenSection(const char *screenName);   // "Screen %s"
std::string Key(const char *prefix, const char *name, char letter = 0); // letter 0: none

// One section of the file, found as the profile reader would find its keys. The whole file
// is read at once and kept while its modification time and size stay the same.
class Section {
public:
  explicit Section(const std::string &section);
  Section(const std::string &file, const std::string &section);
  // The value cut to size - 1 characters; false (and "") when the key is missing or empty.
  bool Text(const std::string &key, char *buffer, int size);
  std::string Text(const std::string &key, int size = kText);
  int32_t Int(const std::string &key, int32_t fallback); // a present empty value is 0
  bool Flag(const std::string &key, bool fallback) { return Int(key, fallback ? 1 : 0) != 0; }
  // A colour "r, g, b"; false and nothing changed when the key is missing or empty.
  bool Colour(const std::string &key, uint8_t rgb[3]);

  using Index = std::unordered_map<std::string, std::string>; // lower-case key -> value

private:
  const std::string *Find(const std::string &key) const; // null when missing
  std::shared_ptr<const Index> index_;
};
// Forgets every kept section (for a file rewritten within one step of the file clock).
void ForgetKeptSections();

// Three numbers separated by commas, each in decimal, 0x hexadecimal or 0 octal, low 8
// bits kept; missing numbers are 0.
void ParseColour(const char *text, uint8_t rgb[3]);
bool SameName(const char *a, const char *b); // without regard to case
bool IsLetter(char c);                       // 'A' to 'Z'
// Id code of a group or text: the first character's code.
inline int Code(const char *name) { return static_cast<unsigned char>(name[0]); }
inline int MemberId(const char *group, char letter) { return Code(group) * 128 + (letter - 'A' + 1); }
} // namespace autorun
