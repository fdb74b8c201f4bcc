/*
 * Answers key lookups by scanning the resource's text afresh on each call, with scan_ as the
 * shared read position. GetString has FindSection place scan_ just after the section's header
 * line, then reads on with NextLine until the key, the next header or the end of the text. Only
 * the start of the last section found is remembered, so repeated lookups in one section skip the
 * search.
 */
#include "platform/ResourceIniFile.h"

#include "platform/resource.h"
#include "platform/sysfuncs.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {
// Needs size of at least 1; a null text becomes an empty string.
void CopyCut(char *buffer, int size, const char *text) {
  std::snprintf(buffer, static_cast<size_t>(size), "%s", text ? text : "");
  buffer[size - 1] = 0;
}

bool KeysMatch(const char *a, const char *b) {
  for (; *a && *b; ++a, ++b)
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b)))
      return false;
  // Both must end together, so "Size" does not match "SizeX".
  return *a == 0 && *b == 0;
}
} // namespace

ResourceIniFile::ResourceIniFile(uint32_t number, ResourceManager *manager, bool required)
    : resource_(new Resource(kResINI, number, manager, Resource::kLoad)) {
  if (required)
    VOK_ASSERT_AS(resource_ != nullptr, "m_poResource");
}

ResourceIniFile::ResourceIniFile(Resource *owned) : resource_(owned) {}

ResourceIniFile::~ResourceIniFile() { delete resource_; }

bool ResourceIniFile::IsLoaded() const { return resource_ && resource_->GetData() && resource_->GetSize() > 0; }

const char *ResourceIniFile::Text() const {
  return resource_ ? reinterpret_cast<const char *>(resource_->GetData()) : nullptr;
}

uint32_t ResourceIniFile::TextSize() const { return resource_ && resource_->GetData() ? resource_->GetSize() : 0; }

void ResourceIniFile::SetSection(const char *section) {
  // Compared before the base class stores the new name; a different section makes the remembered
  // start useless.
  if (strcasecmp(section ? section : "", section_) != 0)
    sectionStart_ = -1;
  VIniFile::SetSection(section);
}

// The caller's buffer must hold kMaxLine + 1 bytes. Leading blanks are removed from the copy.
bool ResourceIniFile::NextLine(char *line) {
  const char *text = Text();
  uint32_t size = TextSize(), end = scan_;
  while (end < size && text[end] != '\r' && text[end] != '\n')
    ++end;
  uint32_t length = end - scan_;
  if (length == 0)
    return false;
  if (length > kMaxLine)
    length = kMaxLine; // a longer line is cut
  std::memcpy(line, text + scan_, length);
  line[length] = 0;
  // The whole run of line breaks goes with the line, so a blank line further on is not met as a
  // zero length, which means the end.
  while (end < size && (text[end] == '\r' || text[end] == '\n'))
    ++end;
  scan_ = end;
  size_t blanks = std::strspn(line, " ");
  std::memmove(line, line + blanks, std::strlen(line + blanks) + 1);
  return true;
}

bool ResourceIniFile::FindSection() {
  if (sectionStart_ >= 0 && strcasecmp(cachedSection_, section_) == 0) {
    scan_ = static_cast<uint32_t>(sectionStart_);
    return true;
  }
  scan_ = 0;
  char line[kMaxLine + 1];
  while (NextLine(line)) {
    if (line[0] != '[')
      continue;
    char *close = std::strchr(line + 1, ']');
    if (!close)
      continue;
    *close = 0;
    if (strcasecmp(line + 1, section_) == 0) {
      // scan_ is already past the header: for "[A]\r\nx=1" it is 5, the offset of "x".
      sectionStart_ = scan_;
      std::snprintf(cachedSection_, sizeof cachedSection_, "%s", section_);
      return true;
    }
  }
  return false;
}

// Unusable arguments or an unset section leave the buffer untouched; otherwise it receives the
// first matching value or the default, cut to size.
void ResourceIniFile::GetString(const char *key, const char *defaultValue, char *buffer, int size) {
  if (!section_[0] || !key || !key[0] || !buffer || size <= 0)
    return;
  if (IsLoaded() && FindSection()) {
    char line[kMaxLine + 1];
    while (NextLine(line)) {
      if (line[0] == ';')
        continue;
      if (line[0] == '[')
        break;
      char *equals = std::strchr(line, '=');
      if (!equals)
        continue;
      // Blanks before the equals sign are not part of the key: "Size = 12" gives "Size" and "12".
      char *keyEnd = equals;
      while (keyEnd > line && keyEnd[-1] == ' ')
        --keyEnd;
      *keyEnd = 0;
      const char *value = equals + 1;
      value += std::strspn(value, " ");
      if (line[0] && KeysMatch(line, key)) {
        CopyCut(buffer, size, value);
        return;
      }
    }
  }
  CopyCut(buffer, size, defaultValue);
}

void ResourceIniFile::WriteString(const char *, const char *) { VOK_ASSERT_AS(false, "false"); }

bool ResourceIniFile::WriteString(const char *, const char *, const char *) {
  VOK_ASSERT_AS(false, "false");
  return false;
}
