/*
 * Turns typed settings into text and back on top of the GetString and WriteString of a subclass.
 * Numeric getters hand over their default as text too, so a stored value and a default go through
 * the same parsing. The integer types share ParseInt and differ in buffer size and in the final
 * cast, which has to match the form their setter writes.
 */
#include "platform/VIniFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// A null name becomes an empty one, and a long name is cut to fit with its terminator.
void CopyName(char *to, size_t size, const char *from) {
  std::snprintf(to, size, "%s", from ? from : "");
}

// A numeric getter: asks with the default as text into a buffer of the getter's size.
int32_t AskNumber(VIniFile &ini, const char *key, long long defaultValue, int bufferSize) {
  char fallback[32], text[32];
  std::snprintf(fallback, sizeof fallback, "%lld", defaultValue);
  // bufferSize may not exceed the 32 bytes of text. It also limits the digits read: a size of 6
  // leaves room for five characters and the terminator.
  ini.GetString(key, fallback, text, bufferSize);
  return VIniFile::ParseInt(text);
}
} // namespace

VIniFile::VIniFile() {
  file_[0] = 0;
  section_[0] = 0;
}

VIniFile::VIniFile(const char *file, const char *section) { VIniFile::SetFile(file, section); }

bool VIniFile::SetFile(const char *file, const char *section) {
  CopyName(file_, sizeof file_, file);
  CopyName(section_, sizeof section_, section);
  return true;
}

void VIniFile::SetSection(const char *section) { CopyName(section_, sizeof section_, section); }

int32_t VIniFile::ParseInt(const char *text) {
  // The cast matters: the character tests are undefined for negative char values.
  while (std::isspace(static_cast<unsigned char>(*text)))
    ++text;
  bool negative = *text == '-';
  if (*text == '-' || *text == '+')
    ++text;
  // A number past the range stops at its end (2147483647, or -2147483648 below zero).
  const int64_t limit = negative ? 0x80000000LL : 0x7FFFFFFFLL;
  int64_t value = 0;
  // Clamping after each digit keeps the 64-bit product from overflowing, however long the number
  // is: "99999999999" stays at 2147483647.
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
    value = std::min(limit, value * 10 + (*text - '0'));
  // The sign is applied in 64 bits because 2147483648 has no positive 32-bit form.
  return static_cast<int32_t>(negative ? -value : value);
}

// Any number but 0 is true; a word such as "true" has no digits and reads as false.
bool VIniFile::GetBool(const char *key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) != 0; }
void VIniFile::WriteBool(const char *key, bool value) { WriteInt(key, value ? 1 : 0); }

int32_t VIniFile::GetInt(const char *key, int32_t defaultValue) { return AskNumber(*this, key, defaultValue, 31); }

void VIniFile::WriteInt(const char *key, int32_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d", value);
  WriteString(key, text);
}

// Twelve bytes, where a buffer of eleven cut every ten-digit negative value.
int32_t VIniFile::GetLong(const char *key, int32_t defaultValue) { return AskNumber(*this, key, defaultValue, 12); }

void VIniFile::WriteLong(const char *key, int32_t value) { WriteInt(key, value); }

float VIniFile::GetFloat(const char *key, float defaultValue) {
  char fallback[64], text[64];
  // Six decimals are kept, so a default of 0.0000001 comes back as 0.
  std::snprintf(fallback, sizeof fallback, "%f", static_cast<double>(defaultValue));
  GetString(key, fallback, text, sizeof text);
  return std::strtof(text, nullptr);
}

void VIniFile::WriteFloat(const char *key, float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  WriteString(key, text);
}

int16_t VIniFile::GetShort(const char *key, int16_t defaultValue) {
  // The default goes in unsigned to match WriteShort: -1 becomes "65535", is parsed as 65535 and
  // is cast back to -1.
  return static_cast<int16_t>(AskNumber(*this, key, static_cast<uint16_t>(defaultValue), 6));
}

void VIniFile::WriteShort(const char *key, int16_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(static_cast<uint16_t>(value)));
  WriteString(key, text);
}

uint8_t VIniFile::GetByte(const char *key, uint8_t defaultValue) {
  return static_cast<uint8_t>(AskNumber(*this, key, defaultValue, 6));
}

void VIniFile::WriteByte(const char *key, uint8_t value) {
  char text[16];
  // Written as a signed number: 200 is stored as "-56", and the cast in GetByte turns -56 back
  // into 200.
  std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int8_t>(value)));
  WriteString(key, text);
}
