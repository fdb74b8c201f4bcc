#include "ZANAPI/StringUtil.h"

#include "win32/sysinfo.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace ZANAPI {
std::u16string StringToWString(const std::string &text) {
  if (text.empty())
    return {};
  int n = static_cast<int>(std::min<size_t>(text.size(), 0x7FFFFFFF));
  std::vector<WCHAR> units(static_cast<size_t>(n));
  int made = MultiByteToWideChar(CP_ACP, 0, text.data(), n, units.data(), n);
  std::u16string out;
  for (int i = 0; i < made && units[static_cast<size_t>(i)] != 0; ++i)
    out.push_back(static_cast<char16_t>(units[static_cast<size_t>(i)]));
  return out;
}

void WStringCopyChars(char16_t *dest, const char16_t *src, uint32_t n) { std::copy(src, src + n, dest); }

std::string StringToLower(const std::string &text) {
  std::string out(text);
  for (char &c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

int StringCompareNoCase(const std::string &a, const std::string &b) {
  size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // Compared as signed characters, as the stored orderings were made.
    auto ca = static_cast<signed char>(std::toupper(static_cast<unsigned char>(a[i])));
    auto cb = static_cast<signed char>(std::toupper(static_cast<unsigned char>(b[i])));
    if (ca != cb)
      return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size())
    return 0;
  return a.size() < b.size() ? -1 : 1;
}
} // namespace ZANAPI
