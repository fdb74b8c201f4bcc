// The updater's file, folder, number, address, line, token, colour and version functions.
#include "UpdaterTestUtil.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "win32/process.h"
#include "win32/version.h"

#include <climits>

using namespace ZANUpdate;
using namespace zanapi_test;

namespace {
using UtilsTest = UpdaterFixture;

// A file with the version block our build puts into programs, amid other bytes.
std::string VersionedFile(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
  // The filler puts the block at offset 70000, so a search that stops after the first 64 KB would
  // miss it.
  std::string bytes(70000, 'x');
  // Spelled backwards, so this test program carries no block of its own.
  std::string marker = "\x01NOISREVELIFKOV\x7f";
  bytes.append(marker.rbegin(), marker.rend());
  // Each pair is stored as a 32-bit number, low byte first, with the major part in the upper half;
  // hence b before a and d before c. Version 2.5.300.65535 becomes 05 00 02 00 FF FF 2C 01.
  for (uint16_t v : {b, a, d, c}) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
  }
  return bytes + "tail";
}
} // namespace

TEST_F(UtilsTest, ReplaceExtensionCutsOnlyInTheFileName) {
  // Only a dot after the last backslash counts, and of several the last one. In "C:\a.b\file" the
  // dot belongs to the folder, so the extension is added and nothing is cut.
  struct Case {
    const char *path, *extension, *result;
  } cases[] = {{"C:\\dir\\file.tmp", "exe", "C:\\dir\\file.exe"},
               {"C:\\dir\\file", "exe", "C:\\dir\\file.exe"},
               {"C:\\a.b\\file", "exe", "C:\\a.b\\file.exe"},
               {"name.tar.gz", "wrs", "name.tar.wrs"}};
  for (const Case &c : cases)
    EXPECT_EQ(ReplaceExtension(c.path, c.extension), c.result) << c.path;
}

TEST_F(UtilsTest, MakeTempFileNameMakesANewFileOfItsOwn) {
  std::string a = MakeTempFileName("LUP", "exe"), b = MakeTempFileName("LUP", "exe");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  EXPECT_EQ(a.substr(0, 11), "C:\\Temp\\LUP");
  EXPECT_EQ(a.substr(a.size() - 4), ".exe");
  // The file already exists, empty, when the name is returned, which keeps a later call from
  // handing out the same name.
  EXPECT_TRUE(FileExists(a));
  EXPECT_EQ(GetSizeOfFile(a), 0u);
  EXPECT_FALSE(FileExists(ReplaceExtension(a, "tmp"))); // the reservation is gone
}

TEST_F(UtilsTest, FilesFoldersAndTimes) {
  WriteFile(C("f.bin"), "12345");
  EXPECT_EQ(GetSizeOfFile("C:\\f.bin"), 5u);
  // A missing file and an empty one both have size 0, so the size alone can't tell whether a file
  // is there.
  EXPECT_EQ(GetSizeOfFile("C:\\none.bin"), 0u);
  EXPECT_EQ(GetSizeOfFile(""), 0u);
  // Counted in steps of 100 ns since 1601, as Windows file times are. A missing file gives 0
  // below.
  uint64_t when = 132000000000000000ull; // 2019
  SetFileWriteTime("C:\\f.bin", when);
  EXPECT_EQ(GetFileWriteTime("C:\\f.bin"), when);
  EXPECT_EQ(GetFileWriteTime("C:\\none.bin"), 0u);
  EXPECT_TRUE(FileExists("C:\\f.bin"));
  // A pattern is accepted as well as a name, and one match is enough.
  EXPECT_TRUE(FileExists("C:\\*.bin"));
  EXPECT_TRUE(FileExists("C:\\Temp") || CreateFolderPath("C:\\Temp"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_TRUE(FolderExists("C:"));
  EXPECT_FALSE(FolderExists("Q:"));
  EXPECT_FALSE(FolderExists("C:\\f.bin"));
  // Missing parents are made along the way. A folder that is already there counts as success,
  // while a bare name without a drive or backslash is refused.
  EXPECT_TRUE(CreateFolderPath("C:\\Games\\New\\Sub"));
  EXPECT_TRUE(std::filesystem::is_directory(C("Games/New/Sub")));
  EXPECT_TRUE(CreateFolderPath("C:\\Games"));
  EXPECT_FALSE(CreateFolderPath("nofolder"));
}

TEST_F(UtilsTest, MakeFullPathOnlyChangesDotPaths) {
  SetCurrentDirectoryA("C:\\Games");
  CreateFolderPath("C:\\Games");
  // The folder has to exist before it can become the current one, against which the paths below
  // are resolved.
  SetCurrentDirectoryA("C:\\Games");
  struct Case {
    const char *path, *result;
  } cases[] = {{".\\Update.exe", "C:\\Games\\Update.exe"}, {"..\\Update.exe", "C:\\Games\\..\\Update.exe"},
               {".", "C:\\Games\\"},                       {"Update.exe", "Update.exe"},
               {"C:\\Update.exe", "C:\\Update.exe"},       {".hidden", ".hidden"},
               {"", ""}};
  for (const Case &c : cases)
    EXPECT_EQ(MakeFullPath(c.path), c.result) << c.path;
}

TEST_F(UtilsTest, FtpAddressesAndNumbers) {
  // The scheme must stand at the start with both slashes; letter case and the direction of the
  // slashes don't matter.
  struct Address {
    const char *text;
    bool ftp;
  } addresses[] = {{"FTP://host/x", true}, {"ftp:\\\\host\\x", true}, {"http://host/x", false},
                   {"host/ftp/x", false},  {"ftp:/", false},          {"", false}};
  for (const Address &a : addresses)
    EXPECT_EQ(IsFtpAddress(a.text), a.ftp) << a.text;
  // INT_MIN is here because its positive counterpart doesn't fit into 32 bits, so simply turning
  // the sign would overflow.
  struct Number {
    int32_t n;
    const char *text;
  } numbers[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234567, "1,234,567"},
                 {1000000, "1,000,000"},
                 {1000000000, "1,000,000,000"},
                 {INT_MAX, "2,147,483,647"},
                 {-5, "-5"},
                 {INT_MIN, "-2,147,483,648"}};
  for (const Number &n : numbers)
    EXPECT_EQ(FormatNumber(n.n).ToStdString(), n.text) << n.n;
  SetThousandsSeparator(u'.');
  EXPECT_EQ(FormatNumber(10240).ToStdString(), "10.240");
}

TEST_F(UtilsTest, LineStarts) {
  // The positions are a0 b1 \n2 c3 d4 \r5 \n6 e7 f8. The search from 3 stops at 6, right behind
  // the \r, so a \r ends a line by itself. From 7 no further line follows, which gives -1.
  GUIString text("ab\ncd\r\nef");
  EXPECT_TRUE(IsLineStart(text, 0));
  EXPECT_FALSE(IsLineStart(text, 1));
  EXPECT_TRUE(IsLineStart(text, 3));
  EXPECT_EQ(FindNextLineStart(text, 0), 3);
  EXPECT_EQ(FindNextLineStart(text, 3), 6);
  EXPECT_EQ(FindNextLineStart(text, 7), -1);
}

TEST_F(UtilsTest, TokensAndColours) {
  GUIString text("Bad %file% and %FILE%");
  ReplaceToken(text, "%FILE%", "x");
  EXPECT_EQ(text.ToStdString(), "Bad x and x");
  GUIString self("%NAME%!");
  ReplaceToken(self, "%name%", "a %NAME% b"); // inserted once, and the call ends
  EXPECT_EQ(self.ToStdString(), "a %NAME% b!");
  GUIString number("n=%N%");
  ReplaceTokenNumber(number, "%N%", -12);
  EXPECT_EQ(number.ToStdString(), "n=-12");
  // Red is the highest byte: 255 * 65536 + 128 * 256 + 0 = 16744448. Parts are not cut to 255, so
  // in "1, 2, 300" the last one carries into green: 65536 + 512 + 300 = 66348.
  struct Colour {
    const char *text;
    bool triple;
    uint32_t value;
  } colours[] = {{"255, 128, 0", true, 16744448u}, {"rgb(1;2;3)", true, 0x010203u}, {"1, 2, 300", true, 66348u},
                 {"R255 G0 B0", true, 0xFF0000u},  {"255, 128", false, 0},         {"", false, 0},
                 {"red", false, 0}};
  for (const Colour &c : colours) {
    EXPECT_EQ(IsColorTriple(c.text), c.triple) << c.text;
    if (c.triple) {
      EXPECT_EQ(ParseColorTriple(c.text), c.value) << c.text;
    }
  }
}

TEST_F(UtilsTest, Versions) {
  // The size of the result is the place of the first differing part, and its sign says which side
  // is greater. Parts compare as numbers, so 2 is below 10 in the third place and gives -3.
  // Missing parts count as 0.
  struct Compare {
    const char *a, *b;
    int result;
  } compares[] = {{"1.2.3.4", "1.2.10.0", -3}, {"2", "1.9.9.9", 1}, {"1.2", "1.2.0.0", 0}, {"1.0.0.1", "1.0.0.2", -4}};
  for (const Compare &c : compares)
    EXPECT_EQ(CompareVersions(c.a, c.b), c.result) << c.a << " " << c.b;
  EXPECT_FALSE(IsValidVersion("0.0.0.0"));
  EXPECT_FALSE(IsValidVersion(""));
  EXPECT_TRUE(IsValidVersion("0.0.0.1"));

  WriteFile(C("plain.exe"), "no block here");
  EXPECT_EQ(GetFileVersionString("C:\\plain.exe"), "0.0.0.0");
  EXPECT_EQ(GetFileVersionString("C:\\none.exe"), "0.0.0.0");
  WriteFile(C("prog.exe"), VersionedFile(2, 5, 300, 65535));
  EXPECT_EQ(GetFileVersionString("C:\\prog.exe"), "2.5.300.65535");
  // The own version is read from whatever file the module name points to, so the test can stand in
  // a file with a known block.
  compat::SetModuleFileName("C:\\prog.exe");
  EXPECT_EQ(GetOwnVersionString(), "2.5.300.65535");
  compat::SetModuleFileName("");
}
