#include "win32/registry.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {
std::basic_string<WCHAR> W(const char *s) { return std::basic_string<WCHAR>(s, s + std::char_traits<char>::length(s)); }

class Registry : public ::testing::Test {
  TempDrives drives_;
protected:
  void SetUp() override { compat::ReloadRegistry(); }
  void TearDown() override { compat::ReloadRegistry(); }
  HKEY Create(const char *path) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, W(path).c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    return key;
  }
};
} // namespace

TEST_F(Registry, ValuesSurviveTheFileAndNamesIgnoreCase) {
  HKEY key = Create("Software\\Maker\\Game");
  DWORD version = 0x12345678;
  const BYTE blob[] = {0, 1, 0xFE, 0xFF};
  auto text = W("C:\\Games \"x\"");
  ASSERT_EQ(RegSetValueExW(key, nullptr, 0, REG_DWORD, reinterpret_cast<BYTE *>(&version), 4), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, W("prefs").c_str(), 0, REG_BINARY, blob, sizeof blob), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, W("Dir").c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                           DWORD((text.size() + 1) * 2)),
            ERROR_SUCCESS);
  RegCloseKey(key);
  compat::ReloadRegistry();

  HKEY again = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("SOFTWARE\\maker\\GAME").c_str(), 0, KEY_READ, &again), ERROR_SUCCESS);
  DWORD type = 0, read = 0, size = 4;
  ASSERT_EQ(RegQueryValueExW(again, W("").c_str(), nullptr, &type, reinterpret_cast<BYTE *>(&read), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_DWORD));
  EXPECT_EQ(read, version);
  BYTE back[8] = {};
  size = sizeof back;
  ASSERT_EQ(RegQueryValueExW(again, W("PREFS").c_str(), nullptr, &type, back, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, sizeof blob);
  EXPECT_EQ(std::basic_string<BYTE>(back, size), std::basic_string<BYTE>(blob, sizeof blob));
  WCHAR dir[32] = {};
  size = sizeof dir;
  ASSERT_EQ(RegQueryValueExW(again, W("dir").c_str(), nullptr, &type, reinterpret_cast<BYTE *>(dir), &size), ERROR_SUCCESS);
  EXPECT_EQ(std::basic_string<WCHAR>(dir), text);
  RegCloseKey(again);
}

TEST_F(Registry, SizesMissingValuesAndSmallBuffers) {
  HKEY key = Create("Software\\Sizes");
  const BYTE blob[10] = {};
  RegSetValueExW(key, W("b").c_str(), 0, REG_BINARY, blob, sizeof blob);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(key, W("b").c_str(), nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 10u);
  BYTE small[4];
  size = sizeof small;
  EXPECT_EQ(RegQueryValueExW(key, W("b").c_str(), nullptr, nullptr, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 10u);
  EXPECT_EQ(RegQueryValueExW(key, W("absent").c_str(), nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  DWORD odd = 0;
  EXPECT_EQ(RegSetValueExW(key, W("d").c_str(), 0, REG_DWORD, reinterpret_cast<BYTE *>(&odd), 2), ERROR_INVALID_PARAMETER);
  RegCloseKey(key);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, DeletingAKeyTakesItsSubkeysAndLeavesItsHandlesDead) {
  HKEY key = Create("Software\\Tree\\Leaf\\Deeper");
  HKEY sibling = Create("Software\\TreeHouse");
  ASSERT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, W("Software\\Tree").c_str()), ERROR_SUCCESS);
  HKEY probe = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("Software\\Tree\\Leaf").c_str(), 0, 0, &probe), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(probe, nullptr);
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("Software\\TreeHouse").c_str(), 0, 0, &probe), ERROR_SUCCESS);
  DWORD v = 1;
  EXPECT_NE(RegSetValueExW(key, W("x").c_str(), 0, REG_DWORD, reinterpret_cast<BYTE *>(&v), 4), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, W("Software\\Tree").c_str()), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key), RegCloseKey(sibling), RegCloseKey(probe);
}

TEST_F(Registry, DamagedLinesAreSkipped) {
  std::ofstream(compat::RegistryFilePath()) << "[HKEY_LOCAL_MACHINE\\Software\\Good]\n"
                                               "\"a\"=dword:0000002a\n"
                                               "\"b\"=hex:zz,01\n"
                                               "garbage line\n"
                                               "\"c\"=dword:12\n"
                                               "[NOWHERE\\Key]\n"
                                               "\"d\"=dword:00000001\n";
  compat::ReloadRegistry();
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, W("Software\\Good").c_str(), 0, 0, &key), ERROR_SUCCESS);
  DWORD value = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(key, W("a").c_str(), nullptr, nullptr, reinterpret_cast<BYTE *>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(value, 42u);
  for (const char *bad : {"b", "c"})
    EXPECT_EQ(RegQueryValueExW(key, W(bad).c_str(), nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND) << bad;
  RegCloseKey(key);
}
