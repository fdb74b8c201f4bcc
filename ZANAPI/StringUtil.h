// Text helpers of the library: 8-bit texts are Windows-1252, 16-bit texts UTF-16.
#pragma once
#include <cstdint>
#include <string>

namespace ZANAPI {
// Through the ANSI code page; the result ends at the first NUL.
std::u16string StringToWString(const std::string &text);
void WStringCopyChars(char16_t *dest, const char16_t *src, uint32_t n);
std::string StringToLower(const std::string &text);
// -1, 0 or 1; case-blind for ASCII letters, a prefix sorts first.
int StringCompareNoCase(const std::string &a, const std::string &b);
} // namespace ZANAPI
