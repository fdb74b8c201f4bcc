#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterUtils.h"
#include "win32/process.h"
#include "win32/version.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace ZANUpdate {
namespace {
GUIString LowerCopy(const GUIString &text) {
  GUIString lower;
  lower.Reserve(text.Length());
  for (uint32_t i = 0; i < text.Length(); ++i) {
    char16_t c = text[i];
    lower.Append(c < 256 ? static_cast<char16_t>(std::tolower(c)) : c);
  }
  return lower;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Positions of the leading decimal numbers of a text, for the colour functions.
uint32_t SkipWhile(const GUIString &t, uint32_t at, bool digits) {
  while (at < t.Length() && IsDigit(t[at]) == digits)
    ++at;
  return at;
}

uint32_t NumberAt(const GUIString &t, uint32_t at) {
  uint32_t value = 0;
  while (at < t.Length() && IsDigit(t[at]))
    value = value * 10 + (t[at++] - u'0');
  return value;
}

void VersionParts(const std::string &text, int parts[4]) {
  std::string rest = text;
  parts[0] = atoi(rest.c_str());
  for (int i = 1; i < 4; ++i) {
    size_t dot = rest.find('.');
    if (dot == std::string::npos) {
      parts[i] = 0;
      continue;
    }
    rest.erase(0, dot + 1);
    parts[i] = atoi(rest.c_str());
  }
}
} // namespace

void ReplaceToken(GUIString &text, const GUIString &token, const GUIString &value) {
  if (token.IsEmpty())
    return;
  GUIString lowerToken = LowerCopy(token);
  int from = 0;
  for (;;) {
    int at = LowerCopy(text).Find(lowerToken, from);
    if (at < 0)
      return;
    text.Erase(at, token.Length());
    text.Insert(at, value);
    from = at + static_cast<int>(value.Length());
  }
}

void ReplaceTokenNumber(GUIString &text, const GUIString &token, int32_t number) {
  ReplaceToken(text, token, GUIString(std::to_string(number)));
}

bool IsColorTriple(const GUIString &text) {
  uint32_t at = SkipWhile(text, 0, false);
  for (int number = 0; number < 2; ++number) {
    if (at >= text.Length())
      return false;
    at = SkipWhile(text, SkipWhile(text, at, true), false);
  }
  return at < text.Length();
}

uint32_t ParseColorTriple(const GUIString &text) {
  uint32_t at = SkipWhile(text, 0, false);
  uint32_t values[3];
  for (uint32_t &v : values) {
    v = NumberAt(text, at);
    at = SkipWhile(text, SkipWhile(text, at, true), false);
  }
  return (values[0] << 16) | (values[1] << 8) | values[2];
}

bool IsValidVersion(const std::string &version) { return !version.empty() && version != kNoVersion; }

int CompareVersions(const std::string &a, const std::string &b) {
  int pa[4], pb[4];
  VersionParts(a, pa);
  VersionParts(b, pb);
  for (int i = 0; i < 4; ++i) {
    if (pa[i] < pb[i])
      return -(i + 1);
    if (pa[i] > pb[i])
      return i + 1;
  }
  return 0;
}

std::string GetFileVersionString(const std::string &path) {
  std::string result = kNoVersion;
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  if (size == 0)
    return result;
  std::vector<unsigned char> block(size);
  void *value = nullptr;
  UINT length = 0;
  if (!GetFileVersionInfoA(path.c_str(), handle, size, block.data()) ||
      !VerQueryValueA(block.data(), "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
    return result;
  auto *info = static_cast<const VS_FIXEDFILEINFO *>(value);
  char text[64];
  snprintf(text, sizeof text, "%d.%d.%d.%d", static_cast<int>(info->dwFileVersionMS >> 16),
           static_cast<int>(info->dwFileVersionMS & 0xFFFF), static_cast<int>(info->dwFileVersionLS >> 16),
           static_cast<int>(info->dwFileVersionLS & 0xFFFF));
  return text;
}

std::string GetOwnVersionString() {
  char path[MAX_PATH + 1] = {0};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return GetFileVersionString(path);
}
} // namespace ZANUpdate
