/*
 * Converts between Windows-1252 bytes and UTF-8 through Unicode code points. The two encodings
 * differ from Latin-1 in just one block, 0x80 to 0x9F, which the table covers in both directions.
 */
#include "backend/cp1252.h"

#include <cstdint>

namespace {
// Code points of 0x80 to 0x9F; 0 marks the five unused bytes.
const uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are enough, as the code points passed in stay below 0x10000.
void AppendUtf8(std::string &out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Gives -1 for a character without a byte. 0x20AC is found in slot 0 and gives 0x80.
int ToCp1252(uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
    return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] && kHighControls[i] == cp)
      return 0x80 + i;
  return -1;
}
} // namespace

namespace compat {
std::string Cp1252ToUtf8(const std::string &text) {
  std::string out;
  for (unsigned char c : text) {
    uint32_t cp = c >= 0x80 && c < 0xA0 ? kHighControls[c - 0x80] : c;
    // An unused byte becomes the replacement character U+FFFD.
    AppendUtf8(out, cp ? cp : 0xFFFD);
  }
  return out;
}

std::string Utf8ToCp1252(const std::string &text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // Keeps the lead byte's payload. For E2 82 AC it is 2, and the loop builds 0x20AC from it.
    uint32_t cp = length == 1 ? c : c & (0x7F >> length);
    bool valid = i + length <= text.size() && (length > 1 || c < 0x80);
    for (int k = 1; valid && k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    // A broken sequence costs one byte, so a valid character right after it is still found.
    i += valid ? length : 1;
    int byte = valid ? ToCp1252(cp) : -1;
    if (byte >= 0)
      out += static_cast<char>(byte);
  }
  return out;
}
} // namespace compat
