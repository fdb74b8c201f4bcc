/*
 * Reads and edits INI files as plain lists of lines, so comments, blank lines and their order
 * survive a change. Each lookup loads the file afresh: FindSection finds a header, FindKey a key
 * between it and the next header, and CopyOut or CopyList fits the answer into the caller's
 * buffer. The writer changes the same list and gives it to Save, which replaces the whole file.
 * Line indexes hold only until the list is changed.
 */
#include "win32/profile.h"
#include "backend/paths.h"
#include "win32/handles.h"
#include "backend/whole_files.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {
struct ProfileText {
  std::vector<std::string> lines; // without line breaks
  // Put after every line by Save; this default stands for new files and texts with no break.
  std::string lineBreak = "\r\n";
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string &s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b]))
    ++b;
  while (e > b && IsBlank(s[e - 1]))
    --e;
  return s.substr(b, e - b);
}

// Ignores case. The casts matter because toupper is undefined for negative char values.
bool SameName(const std::string &a, const char *b) {
  if (a.size() != std::strlen(b))
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// "[name]" gives name; other lines give nothing.
std::optional<std::string> SectionName(const std::string &line) {
  std::string t = Trim(line);
  if (t.empty() || t[0] != '[')
    return std::nullopt;
  // Text after the bracket is ignored, and a missing one takes the rest of the line: both "[ Main
  // ] x" and "[Main" give "Main".
  size_t close = t.find(']');
  return Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

struct KeyLine {
  std::string key, value;
};

// Splits at the first equals sign and strips one matching pair of quotes: a = "b=c" gives key a
// and value b=c. Comments, headers and lines without the sign are no keys.
std::optional<KeyLine> KeyOf(const std::string &line) {
  std::string t = Trim(line);
  if (t.empty() || t[0] == ';' || t[0] == '[')
    return std::nullopt;
  size_t eq = t.find('=');
  if (eq == std::string::npos)
    return std::nullopt;
  KeyLine k{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
  if (k.value.size() >= 2 && (k.value.front() == '"' || k.value.front() == '\'') && k.value.back() == k.value.front())
    k.value = k.value.substr(1, k.value.size() - 2);
  return k;
}

// The first break decides for the whole text, so a file with mixed breaks comes out uniform when
// saved.
ProfileText Parse(const std::string &text) {
  ProfileText profile;
  size_t firstBreak = text.find('\n');
  if (firstBreak != std::string::npos && (firstBreak == 0 || text[firstBreak - 1] != '\r'))
    profile.lineBreak = "\n";
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    profile.lines.push_back(line);
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return profile;
}

// Nothing for a missing file; `unreadable` set for one that exists but cannot be read.
std::optional<ProfileText> Load(LPCSTR fileName, bool *unreadable = nullptr) {
  std::string host = compat::HostPath(fileName);
  // This path leaves the unreadable flag alone, so the caller must set it beforehand.
  if (host.empty())
    return std::nullopt;
  std::string text;
  compat::ReadResult result = compat::ReadWholeHostFile(host, text);
  if (unreadable)
    *unreadable = result == compat::ReadResult::kUnreadable;
  if (result != compat::ReadResult::kRead)
    return std::nullopt;
  return Parse(text);
}

// Returns an error code, 0 for success, and leaves SetLastError to the caller.
DWORD Save(LPCSTR fileName, const ProfileText &profile) {
  auto resolved = compat::ResolvePath(fileName);
  if (!resolved || resolved->drive.type == DRIVE_CDROM)
    return ERROR_ACCESS_DENIED;
  std::string text;
  for (const auto &line : profile.lines)
    text += line + profile.lineBreak;
  int error = compat::ReplaceHostFile(resolved->hostPath, text);
  return error ? static_cast<DWORD>(compat::WriteErrorCode(error)) : ERROR_SUCCESS;
}

// Index of the first line of the section (its header), or -1.
int FindSection(const ProfileText &p, const char *section) {
  for (size_t i = 0; i < p.lines.size(); ++i)
    if (auto name = SectionName(p.lines[i]); name && SameName(*name, section))
      return static_cast<int>(i);
  return -1;
}

// One past the section's last line.
size_t SectionEnd(const ProfileText &p, int header) {
  size_t i = static_cast<size_t>(header) + 1;
  while (i < p.lines.size() && !SectionName(p.lines[i]))
    ++i;
  return i;
}

// With duplicate keys the first one wins, for reading and for writing.
int FindKey(const ProfileText &p, int header, const char *key) {
  for (size_t i = static_cast<size_t>(header) + 1, end = SectionEnd(p, header); i < end; ++i)
    if (auto k = KeyOf(p.lines[i]); k && SameName(k->key, key))
      return static_cast<int>(i);
  return -1;
}

// Gives the length without the ending zero: "abcdef" into 4 bytes stores "abc" and returns 3.
DWORD CopyOut(const std::string &text, LPSTR buffer, DWORD size) {
  if (!buffer || size == 0)
    return 0;
  size_t n = text.size() < size ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return static_cast<DWORD>(n);
}

// Names each ending in a zero, the list in a second zero; cut lists end in two zeros too.
DWORD CopyList(const std::vector<std::string> &names, LPSTR buffer, DWORD size) {
  if (!buffer || size == 0)
    return 0;
  if (size == 1) {
    buffer[0] = 0;
    return 0;
  }
  std::string packed;
  for (const auto &n : names)
    packed += n + '\0';
  if (packed.size() + 1 <= size) {
    std::memcpy(buffer, packed.data(), packed.size());
    buffer[packed.size()] = 0;
    if (packed.empty())
      buffer[1 < size ? 1 : 0] = 0;
    return static_cast<DWORD>(packed.size());
  }
  // Names ab and cd pack to 6 bytes and need 7. Given 6, the buffer gets ab, a zero and c, then
  // two zeros, and 4 is returned.
  std::memcpy(buffer, packed.data(), size - 2);
  buffer[size - 2] = 0;
  buffer[size - 1] = 0;
  return size - 2;
}
} // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName) {
  auto profile = Load(fileName);
  if (!section) {
    std::vector<std::string> names;
    if (profile)
      for (const auto &line : profile->lines)
        if (auto name = SectionName(line))
          names.push_back(*name);
    return CopyList(names, buffer, size);
  }
  int header = profile ? FindSection(*profile, section) : -1;
  if (!key) {
    std::vector<std::string> names;
    if (header >= 0)
      for (size_t i = header + 1, end = SectionEnd(*profile, header); i < end; ++i)
        if (auto k = KeyOf(profile->lines[i]))
          names.push_back(k->key);
    return CopyList(names, buffer, size);
  }
  int line = header >= 0 ? FindKey(*profile, header, key) : -1;
  if (line >= 0)
    return CopyOut(KeyOf(profile->lines[line])->value, buffer, size);
  // Used only when the key is absent; a key with an empty value gives an empty string.
  std::string fallback = defaultValue ? defaultValue : "";
  while (!fallback.empty() && IsBlank(fallback.back()))
    fallback.pop_back();
  return CopyOut(fallback, buffer, size);
}

// The marker default tells an absent key from a present one. An empty value also gives
// defaultValue, and otherwise digits are read up to the first other character, so "12abc" is 12.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
  char text[64];
  if (!GetPrivateProfileStringA(section, key, "\x01", text, sizeof text, fileName) || std::strcmp(text, "\x01") == 0)
    return static_cast<UINT>(defaultValue);
  return static_cast<UINT>(std::strtol(text, nullptr, 10));
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  if (!section || !fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A file that exists but cannot be read is never replaced: its other values would be lost.
  bool unreadable = false;
  // A missing file counts as an empty one, so the first write creates it.
  ProfileText profile = Load(fileName, &unreadable).value_or(ProfileText{});
  if (unreadable) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  int header = FindSection(profile, section);
  if (!key) {
    if (header >= 0)
      profile.lines.erase(profile.lines.begin() + header, profile.lines.begin() + SectionEnd(profile, header));
  } else if (!value) {
    int line = header >= 0 ? FindKey(profile, header, key) : -1;
    if (line >= 0)
      profile.lines.erase(profile.lines.begin() + line);
  } else if (header < 0) {
    // A blank line parts the new section from the text before it, unless one is there already.
    if (!profile.lines.empty() && !Trim(profile.lines.back()).empty())
      profile.lines.push_back("");
    profile.lines.push_back(std::string("[") + section + "]");
    profile.lines.push_back(std::string(key) + "=" + value);
  } else if (int line = FindKey(profile, header, key); line >= 0) {
    // Keeps the key's own spelling but not its spacing or quotes: Name = "x" set to y becomes
    // Name=y.
    profile.lines[line] = KeyOf(profile.lines[line])->key + "=" + value;
  } else {
    size_t at = SectionEnd(profile, header);
    // With the header at 0, a key at 1 and blanks at 2 and 3, the new key goes in at 2.
    while (at > static_cast<size_t>(header) + 1 && Trim(profile.lines[at - 1]).empty())
      --at; // after the section's last line, before the blank lines that part it from the next
    profile.lines.insert(profile.lines.begin() + at, std::string(key) + "=" + value);
  }
  if (DWORD error = Save(fileName, profile)) {
    SetLastError(error);
    return FALSE;
  }
  return TRUE;
}
