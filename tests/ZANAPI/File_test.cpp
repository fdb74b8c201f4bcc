#include "ZANAPI/BufferExceptions.h"
#include "ZANAPI/FilePath.h"
#include "ZANAPI/FileReader.h"
#include "ZANAPI/FileWriter.h"
#include "ZANAPI/StringUtil.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ZANAPI;
namespace fs = std::filesystem;

namespace {
class FileTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / (std::string("zanapi-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char *name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

template <typename E> void ExpectThrowText(const std::function<void()> &f, const char *text) {
  try {
    f();
    ADD_FAILURE() << "no exception, wanted " << text;
  } catch (const E &e) {
    EXPECT_STREQ(e.what(), text);
  }
}
} // namespace

TEST_F(FileTest, WriterAndReaderRoundTripLittleEndian) {
  FileWriter w;
  ASSERT_TRUE(w.Open(Path("a.bin")));
  w.WriteBytes("\x01", 1);
  w.WriteShort(0x0302);
  w.WriteLong(0x07060504);
  EXPECT_EQ(w.GetPos(), 7u);
  w.SetPos(0);
  w.WriteBytes("\x09", 1);
  w.Close();
  EXPECT_EQ(w.GetPos(), 0u);
  ExpectThrowText<FileWriterException>([&] { w.WriteBytes("x", 1); }, "NULL File.");

  FileReader r(Path("a.bin"));
  r.SkipBytes(1);
  EXPECT_EQ(r.GetFileLen(), 7u);
  EXPECT_EQ(r.GetPos(), 1u) << "measuring keeps the position";
  EXPECT_EQ(r.ReadShort(), 0x0302);
  EXPECT_EQ(r.ReadLong(), 0x07060504u);
  ExpectThrowText<FileReaderException>([&] { r.ReadByte(); }, "Attempt to read past end of file.");
  r.SetPos(7); // the length of a file is a valid position
  r.SetPos(0);
  EXPECT_EQ(r.ReadByte(), 9);
  EXPECT_FALSE(r.Open(""));
  EXPECT_FALSE(r.Open(Path("missing")));
  ExpectThrowText<FileReaderException>([&] { r.ReadByte(); }, "NULL File.");
  ExpectThrowText<FileReaderException>([&] { r.SkipBytes(1); }, "NULL File.");
}

TEST_F(FileTest, MemoryReaderBounds) {
  const uint8_t block[] = {1, 2, 3, 4};
  FileReader r;
  r.Open(block, sizeof block);
  EXPECT_EQ(r.GetFileLen(), 4u);
  ExpectThrowText<FileReaderException>([&] { r.SetPos(4); }, "Attempt to setpos past end of mem buffer.");
  r.SetPos(3);
  EXPECT_EQ(r.ReadByte(), 4);
  r.SetPos(1);
  uint8_t two[2];
  ExpectThrowText<FileReaderException>([&] { r.ReadBytes(two, 0xFFFFFFFFu); }, "Attempt to read past end of mem buffer.");
  ExpectThrowText<FileReaderException>([&] { r.SkipBytes(0xFFFFFFFEu); }, "Attempt to read past end of mem buffer.");
  EXPECT_EQ(r.GetPos(), 1u);
  EXPECT_EQ(r.ReadShort(), 0x0302);
}

TEST_F(FileTest, PathPartsAndAttributes) {
  struct Case {
    const char *path, *dir, *file, *base, *ext;
  } cases[] = {{"C:\\games\\patch.v2.exe", "C:/games", "patch.v2.exe", "patch.v2", "exe"},
               {"readme", "", "readme", "readme", ""},
               {"dir/", "dir", "", "", ""}};
  for (const Case &c : cases) {
    FilePath p(c.path);
    EXPECT_EQ(p.GetDirectory(), c.dir) << c.path;
    EXPECT_EQ(p.GetFileName(), c.file) << c.path;
    EXPECT_EQ(p.GetBaseName(), c.base) << c.path;
    EXPECT_EQ(p.GetExtension(), c.ext) << c.path;
  }

  FileWriter w;
  ASSERT_TRUE(w.Open(Path("ro.txt")));
  w.WriteBytes("12345", 5);
  w.Close();
  FilePath ro(Path("ro.txt"));
  EXPECT_TRUE(ro.Exists());
  EXPECT_EQ(ro.GetSize(), 5u);
  EXPECT_GT(ro.GetModifyTime(), 0);
  EXPECT_FALSE(ro.IsReadOnly());
  ASSERT_TRUE(ro.SetReadOnly(true));
  EXPECT_TRUE(FilePath(Path("ro.txt")).IsReadOnly());
  EXPECT_TRUE(w.Open(Path("ro.txt"), true)) << "force clears read-only";
  w.Close();
  ASSERT_TRUE(FilePath(Path("ro.txt")).SetReadOnly(true));
  EXPECT_TRUE(FilePath(Path("ro.txt")).Delete(true));
  FilePath gone(Path("ro.txt"));
  EXPECT_FALSE(gone.Exists());
  EXPECT_EQ(gone.GetSize(), 0u);
  EXPECT_FALSE(gone.Delete(false));
}

TEST(StringUtilTest, CaseBlindCompareLowerAndWide) {
  EXPECT_EQ(StringCompareNoCase("abc", "ABD"), -1);
  EXPECT_EQ(StringCompareNoCase("ab", "AB"), 0);
  EXPECT_EQ(StringCompareNoCase("abc", "AB"), 1);
  EXPECT_EQ(StringCompareNoCase("_", "a"), 1);
  EXPECT_EQ(StringCompareNoCase("", "a"), -1);
  EXPECT_EQ(StringToLower("MiXeD 1"), "mixed 1");
  EXPECT_EQ(StringToWString("A\x80\xE9"), u"A\u20AC\u00E9");
  EXPECT_EQ(StringToWString(std::string("ab\0cd", 5)), u"ab");
  EXPECT_EQ(StringToWString(""), u"");
  char16_t out[3] = {};
  WStringCopyChars(out, u"xyz", 2);
  EXPECT_EQ(std::u16string(out), u"xy");
}
