/*
 * Turns zero-terminated UTF-16 into UTF-8, one code point at a time.
 */
#include "backend/wide_text.h"

namespace compat {
std::string WideToUtf8(const WCHAR *text) {
  std::string out;
  for (const WCHAR *p = text; p && *p; ++p) {
    uint32_t c = *p;
    // Looking at p[1] is in bounds because *p is not the terminator. D83D DE00 gives 0x10000 +
    // 0xF400 + 0x200 = 0x1F600, and ++p skips the second half.
    if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (*++p - 0xDC00);
    else if (c >= 0xD800 && c < 0xE000)
      c = 0xFFFD; // a lone surrogate
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // For example, 0xE9 becomes the bytes C3 A9.
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}
} // namespace compat
