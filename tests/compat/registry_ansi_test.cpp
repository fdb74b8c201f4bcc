// The ANSI reading calls: Windows-1252 names and texts over the UTF-16 registry.
#include "win32/registry.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Widens each byte to the code unit of the same number, which agrees with Windows-1252 for ASCII
// and for 0xA0 to 0xFF, but not throughout 0x80 to 0x9F.
std::basic_string<WCHAR> W(const std::string &s) {
  std::basic_string<WCHAR> w;
  // Unsigned, so that 0xE4 becomes 0x00E4; a signed char would be extended to 0xFFE4.
  for (unsigned char c : s)
    w += WCHAR(c);
  return w;
}

class RegistryAnsi : public ::testing::Test {
  // Built before SetUp and destroyed after TearDown, so both reloads run while the temporary C:
  // drive is in place.
  TempDrives drives_;

protected:
  void SetUp() override {
    compat::ReloadRegistry();
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, W("SOFTWARE\\Ansi Test").c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    const auto text = W("C:\\Spiele\xE4");
    // The wide call takes its size in bytes and with the zero: 10 characters and the zero make 22.
    RegSetValueExW(key, W("Folder").c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                   DWORD((text.size() + 1) * sizeof(WCHAR)));
    DWORD number = 7;
    RegSetValueExW(key, W("Count").c_str(), 0, REG_DWORD, reinterpret_cast<BYTE *>(&number), 4);
    RegCloseKey(key);
  }
  void TearDown() override { compat::ReloadRegistry(); }
};

TEST_F(RegistryAnsi, ReadsTextsAsWindows1252WithTheirZero) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\ansi test", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
  char text[32] = {};
  DWORD size = sizeof text, type = REG_NONE;
  ASSERT_EQ(RegQueryValueExA(key, "folder", nullptr, &type, reinterpret_cast<BYTE *>(text), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_SZ));
  EXPECT_STREQ(text, "C:\\Spiele\xE4");
  // Ten characters and the zero take one byte each here, so the size is 11 and not the 22 that
  // were stored.
  EXPECT_EQ(size, DWORD(11));
  DWORD small = 4;
  EXPECT_EQ(RegQueryValueExA(key, "Folder", nullptr, nullptr, reinterpret_cast<BYTE *>(text), &small),
            ERROR_MORE_DATA);
  // The call fails for lack of room but still replaces the 4 with the full size, so a caller can
  // retry.
  EXPECT_EQ(small, DWORD(11));
  DWORD number = 0, numberSize = 4;
  ASSERT_EQ(RegQueryValueExA(key, "Count", nullptr, &type, reinterpret_cast<BYTE *>(&number), &numberSize),
            ERROR_SUCCESS);
  EXPECT_EQ(number, 7u);
  EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
  EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nowhere", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
}
} // namespace
