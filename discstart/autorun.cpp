#include "discstart/autorun.h"
#include "platform/globals.h"

#include <cstdlib>
#include <cstring>
#include <cctype>

namespace autorun {

std::string FilePath() { return std::string(gFramework.programFolder) + "autorun.inf"; }

std::string ScreenSection(const char *screenName) { return std::string("Screen ") + screenName; }

std::string Key(const char *prefix, const char *name, char letter) {
  std::string key = std::string(prefix) + name;
  if (letter)
    key += letter;
  return key;
}

Section::Section(const std::string &section) : Section(FilePath(), section) {}
Section::Section(const std::string &file, const std::string &section) : ini_(file.c_str(), section.c_str()) {}

bool Section::Text(const std::string &key, char *buffer, int size) {
  if (size <= 0)
    return false;
  buffer[0] = 0;
  ini_.GetString(key.c_str(), "", buffer, size);
  buffer[size - 1] = 0;
  return buffer[0] != 0;
}

std::string Section::Text(const std::string &key, int size) {
  std::string value(static_cast<size_t>(size), '\0');
  Text(key, value.data(), size);
  value.resize(std::strlen(value.c_str()));
  return value;
}

int32_t Section::Int(const std::string &key, int32_t fallback) { return ini_.GetInt(key.c_str(), fallback); }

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
    long value = std::strtol(p, &end, 0);
    rgb[i] = static_cast<uint8_t>(end == p ? 0 : value);
    p = end;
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
  return *a == *b;
}

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

} // namespace autorun
