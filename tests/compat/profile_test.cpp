/*
 * Exercises the INI file calls against temporary drives: a test lays down a file by its host path,
 * calls the API with the matching C: path, then compares the returned text or the file's exact
 * bytes. Reading covers lookup, defaults, truncation and listing. Writing covers replacing, adding
 * and removing entries, and failures that must leave the file untouched. The TempDrives object has
 * to exist before any call that uses a drive path.
 */
#include "temp_folder.h"
#include "win32/handles.h"
#include "win32/profile.h"
#include "win32/writefaults.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The same file the tests write and read as c/test.ini under the temporary root.
const char *kFile = "C:\\test.ini";

// Values of 64 characters or more would be cut here, so tests keep theirs short. A null fallback
// is handed on as it is.
std::string Get(const char *section, const char *key, const char *fallback = "dflt") {
  char buffer[64];
  GetPrivateProfileStringA(section, key, fallback, buffer, sizeof buffer, kFile);
  return buffer;
}
} // namespace

TEST(Profile, ReadsSectionsAndKeysWithoutRegardToCase) {
  TempDrives drives;
  // Holds the awkward cases: blanks around a key and value, quotes that are dropped, a repeated
  // key whose first value wins, and a line without an equals sign, which is no key. The second
  // [settings] is not merged with the first, so Late gives the default.
  drives.Write("c/test.ini", "; comment\r\n[Settings]\r\n  Sound = 1 \r\nName=\"quoted value\"\r\n"
                             "Dup=first\r\nDup=second\r\nnoequals\r\n[Other]\r\nSound=2\r\n[settings]\r\nLate=3\r\n");
  struct Case {
    const char *section, *key, *expected;
  } cases[] = {
      {"Settings", "Sound", "1"},      {"SETTINGS", "sound", "1"},  {"Settings", "Name", "quoted value"},
      {"Settings", "Dup", "first"},    {"Other", "Sound", "2"},     {"Settings", "Late", "dflt"},
      {"Settings", "Missing", "dflt"}, {"Nowhere", "Sound", "dflt"}, {"Settings", "noequals", "dflt"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Get(c.section, c.key), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(GetPrivateProfileIntA("Settings", "Sound", 7, kFile), 1u);
  EXPECT_EQ(GetPrivateProfileIntA("Settings", "Missing", 7, kFile), 7u);
}

TEST(Profile, MissingFileGivesTheDefaultWithoutTrailingBlanks) {
  TempDrives drives;
  EXPECT_EQ(Get("Settings", "Sound", "abc  "), "abc");
  EXPECT_EQ(Get("Settings", "Sound", nullptr), "");
}

// Five bytes hold four characters and the terminator; the result counts the characters alone.
TEST(Profile, ResultsAreCutToTheBuffer) {
  TempDrives drives;
  drives.Write("c/test.ini", "[S]\nKey=0123456789\n");
  char buffer[5];
  EXPECT_EQ(GetPrivateProfileStringA("S", "Key", "", buffer, sizeof buffer, kFile), 4u);
  EXPECT_STREQ(buffer, "0123");
}

// A null section lists the section names and a null key lists the keys of one section. Each name
// ends in a zero byte, so A and B count as 4; the expected strings need an explicit length because
// of those zeros.
TEST(Profile, ListsSectionsAndKeys) {
  TempDrives drives;
  drives.Write("c/test.ini", "[A]\nx=1\ny=2\n[B]\n");
  char buffer[64];
  DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer, sizeof buffer, kFile);
  EXPECT_EQ(std::string(buffer, n), std::string("A\0B\0", 4));
  n = GetPrivateProfileStringA("A", nullptr, "", buffer, sizeof buffer, kFile);
  EXPECT_EQ(std::string(buffer, n), std::string("x\0y\0", 4));
}

TEST(Profile, WritesKeepEveryOtherLine) {
  TempDrives drives;
  drives.Write("c/test.ini", "; keep me\r\n[Settings]\r\nSound=1\r\n\r\n[Other]\r\nA=1\r\n");
  // Replacing a value keeps the key's spelling in the file, Sound and not SOUND. The new key goes
  // above the blank line that closes its section, and a new section goes at the end after a blank
  // line.
  ASSERT_TRUE(WritePrivateProfileStringA("settings", "SOUND", "0", kFile));
  ASSERT_TRUE(WritePrivateProfileStringA("Settings", "New", "x", kFile));
  ASSERT_TRUE(WritePrivateProfileStringA("Fresh", "K", "v", kFile));
  EXPECT_EQ(drives.Read("c/test.ini"),
            "; keep me\r\n[Settings]\r\nSound=0\r\nNew=x\r\n\r\n[Other]\r\nA=1\r\n\r\n[Fresh]\r\nK=v\r\n");
  // A null value removes the key; a null key, in the next call, removes the whole section along
  // with the blank line after it.
  ASSERT_TRUE(WritePrivateProfileStringA("Settings", "New", nullptr, kFile));
  ASSERT_TRUE(WritePrivateProfileStringA("Other", nullptr, nullptr, kFile));
  EXPECT_EQ(drives.Read("c/test.ini"), "; keep me\r\n[Settings]\r\nSound=0\r\n\r\n[Fresh]\r\nK=v\r\n");
}

// A missing file is created by the write, but a missing folder is not.
TEST(Profile, NewFilesAndTheReadOnlyDisc) {
  TempDrives drives;
  ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "V", "C:\\new.ini"));
  EXPECT_EQ(drives.Read("c/new.ini"), "[S]\r\nK=V\r\n");
  EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "V", "D:\\disc.ini"));
  EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "V", "C:\\missing\\folder\\x.ini"));
}

// A full or read-only disk, or a file that cannot be read: the write reports it, and the
// file, with every other value in it, stays as it was.
TEST(Profile, WritesThatCannotBeDoneFailAndChangeNothing) {
  TempDrives drives;
  const std::string before = "[Settings]\r\nLastLogin=Ann\r\nSound=1\r\n";
  drives.Write("c/test.ini", before);
  for (DWORD error : {DWORD(ERROR_DISK_FULL), DWORD(ERROR_ACCESS_DENIED)}) {
    compat::InjectWriteFailure(error);
    // Cleared first, so the code read below must come from this write.
    SetLastError(0);
    EXPECT_FALSE(WritePrivateProfileStringA("Settings", "LastLogin", "Bob", kFile));
    EXPECT_EQ(GetLastError(), error);
    compat::InjectWriteFailure(ERROR_SUCCESS);
    EXPECT_EQ(drives.Read("c/test.ini"), before);
  }
  std::filesystem::create_directory(drives.root / "c" / "unreadable.ini"); // exists, cannot be read
  EXPECT_FALSE(WritePrivateProfileStringA("Settings", "LastLogin", "Bob", "C:\\unreadable.ini"));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(std::filesystem::is_directory(drives.root / "c" / "unreadable.ini"));
  // With the injected failure switched off the same write succeeds, and the other value survives
  // it.
  EXPECT_TRUE(WritePrivateProfileStringA("Settings", "LastLogin", "Bob", kFile));
  EXPECT_EQ(Get("Settings", "Sound"), "1");
}
