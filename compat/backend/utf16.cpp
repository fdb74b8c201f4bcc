/*
 * Converts between UTF-16 and UTF-8 one code point at a time, putting U+FFFD where the input is
 * malformed, so that neither direction fails.
 */
#include "backend/utf16.h"

namespace compat {
std::string Utf16ToUtf8(const WCHAR *text, int count) {
  std::string out;
  if (!text)
    return out;
  for (int i = 0; count < 0 ? text[i] != 0 : i < count; ++i) {
    uint32_t c = text[i];
    // A pair joins into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    // Without a count, looking one ahead stays inside the text, as the terminator is at the
    // earliest the next unit.
    if (c >= 0xD800 && c < 0xDC00 && (count < 0 || i + 1 < count) && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00u);
    else if (c >= 0xD800 && c < 0xE000)
      c = 0xFFFD;
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | c >> 6), out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | c >> 12), out += char(0x80 | (c >> 6 & 0x3F)), out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | c >> 18), out += char(0x80 | (c >> 12 & 0x3F)), out += char(0x80 | (c >> 6 & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

WString Utf8ToUtf16(const std::string &text) {
  WString out;
  for (size_t i = 0; i < text.size();) {
    // Reads past the end give 0, which is no continuation byte, so a sequence cut short counts as
    // invalid.
    auto byte = [&](size_t k) { return k < text.size() ? uint8_t(text[k]) : uint8_t(0); };
    uint8_t lead = byte(i);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    uint32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    bool valid = extra >= 0;
    for (int k = 1; valid && k <= extra; ++k) {
      valid = (byte(i + size_t(k)) & 0xC0) == 0x80;
      c = c << 6 | (byte(i + size_t(k)) & 0x3F);
    }
    if (!valid) {
      out += WCHAR(0xFFFD);
      // Only the lead byte is skipped, so E2 41 gives U+FFFD and then "A".
      ++i;
      continue;
    }
    i += size_t(extra) + 1;
    if (c >= 0x10000) {
      c -= 0x10000;
      out += WCHAR(0xD800 + (c >> 10)), out += WCHAR(0xDC00 + (c & 0x3FF));
    } else {
      out += WCHAR(c);
    }
  }
  return out;
}
} // namespace compat
