#include "discstart/autorun.h"
#include "platform/VIniFile.h"
#include "platform/globals.h"
#include "win32/files.h"
#include "win32/profile.h"

#include <filesystem>
#include <map>
#include <vector>

#include <cstdlib>
#include <cstring>
#include <cctype>
#include <cstdio>

namespace autorun {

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
  for (char &c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A profile reader answer that may be longer than any buffer: doubled until it fits.
std::vector<char> ReadWhole(const char *section, const char *key, const char *file) {
  std::vector<char> buffer(4096);
  for (;;) {
    DWORD length = GetPrivateProfileStringA(section, key, "", buffer.data(), static_cast<DWORD>(buffer.size()), file);
    if (length + 2 < buffer.size() || buffer.size() >= (1u << 24))
      return buffer;
    buffer.resize(buffer.size() * 2);
  }
}

std::shared_ptr<const Section::Index> ReadSection(const std::string &file, const std::string &section) {
  auto index = std::make_shared<Section::Index>();
  std::vector<char> names = ReadWhole(section.c_str(), nullptr, file.c_str());
  for (const char *name = names.data(); *name; name += std::strlen(name) + 1) {
    std::string key = Lower(name);
    if (index->count(key))
      continue; // the reader answers with the first of equal keys
    std::vector<char> value = ReadWhole(section.c_str(), name, file.c_str());
    index->emplace(std::move(key), value.data());
  }
  return index;
}

struct KeptFile {
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  std::map<std::string, std::shared_ptr<const Section::Index>> sections;
};
std::map<std::string, KeptFile> keptFiles; // by host path

std::shared_ptr<const Section::Index> KeptSection(const std::string &file, const std::string &section) {
  const std::string host = compat::HostPath(file.c_str());
  std::error_code error;
  const auto written = std::filesystem::last_write_time(host, error);
  const auto size = error ? 0 : std::filesystem::file_size(host, error);
  if (error) {
    keptFiles.erase(host);
    return std::make_shared<Section::Index>(); // no file: every key is missing
  }
  KeptFile &kept = keptFiles[host];
  if (kept.written != written || kept.size != size) {
    kept = KeptFile{written, size, {}};
  }
  auto &entry = kept.sections[Lower(section)];
  if (!entry)
    entry = ReadSection(file, section);
  return entry;
}
} // namespace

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
  std::snprintf(buffer, static_cast<size_t>(size), "%s", value ? value->c_str() : "");
  return buffer[0] != 0;
}

std::string Section::Text(const std::string &key, int size) {
  const std::string *value = Find(key);
  return value ? value->substr(0, static_cast<size_t>(size - 1)) : std::string();
}

int32_t Section::Int(const std::string &key, int32_t fallback) {
  const std::string *value = Find(key);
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
