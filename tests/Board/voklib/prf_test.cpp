/*
 * Writes, changes and reads packages of numbered, typed items, and compares both the answers and
 * the raw bytes on disk. A package is a 24-byte header, the items one after another, and a
 * directory whose size and offset stand in the header. The directory holds a count, a flag for
 * names and, for each item, its type, number, offset and size. Tests either build a package
 * through the class and inspect the file, or assemble the bytes by hand and open them, which
 * covers byte order, the older version and damage.
 */
#include "tests/testshell/headless.h"
#include "platform/prf.h"
#include "platform/restype.h"
#include "win32/debug.h"
#include "win32/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
// A file that can't be opened gives an empty string, the same as an empty file.
std::string ReadHost(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// The temporary stream is closed at the end of the statement, so the bytes are on disk before a
// package is opened from them.
void WriteHost(const std::string &path, const std::string &bytes) { std::ofstream(path, std::ios::binary) << bytes; }
// Each char keeps the low 8 bits of its shifted value, so the result doesn't depend on the byte
// order of the machine running the test.
std::string Le32(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string Be32(uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
std::string Le16(uint32_t v) { return std::string{char(v), char(v >> 8)}; }

// Read hands over an array that the caller must delete. The marker text keeps a failed read apart
// from an item of no bytes.
std::string ReadItem(PRF &prf, uint32_t type, uint32_t number) {
  uint8_t *data = nullptr;
  uint32_t size = 0;
  if (!prf.Read(type, number, data, size))
    return "<none>";
  std::string s(reinterpret_cast<char *>(data), size);
  delete[] data;
  return s;
}

class PrfTest : public ::testing::Test {
protected:
  void SetUp() override {
    compat::SetDebugOutput([this](const char *text) { log += text; });
  }
  // The hook holds a pointer to this fixture, and the log is destroyed before the program is, so
  // it must be removed first.
  void TearDown() override { compat::SetDebugOutput({}); }
  std::string Host(const char *path) { return program.HostPathOf(path); }
  HeadlessProgram program;
  std::string log;
};
} // namespace

TEST_F(PrfTest, NewPackageIsSixtyFourBytesAndHoldsEntryZero) {
  PRF prf;
  ASSERT_TRUE(prf.Create("C:\\new.prf"));
  prf.Close();
  std::string bytes = ReadHost(Host("C:\\new.prf"));
  // The directory is 40 bytes: 8 for count and flag, 16 for entry zero, and 16 zero bytes. With
  // the header before it, that makes 64.
  EXPECT_EQ(bytes, Le32(1) + std::string("PRF\0", 4) + Le32(2) + Le32(64) + Le32(40) + Le32(24) + Le32(1) + Le32(1) +
                       Le32(0) + Le32(0) + Le32(24) + Le32(0) + std::string(16, '\0'));
  ASSERT_TRUE(prf.Open("C:\\new.prf", "rb"));
  EXPECT_TRUE(prf.Contains(0, 0));
  EXPECT_EQ(prf.GetCount(), 1);
}

TEST_F(PrfTest, AddReadReplaceAndDelete) {
  PRF prf;
  ASSERT_TRUE(prf.Create("C:\\p.prf"));
  ASSERT_TRUE(prf.AddData("hello", 5, kResTXT, 10, "greeting"));
  ASSERT_TRUE(prf.AddData("pixels", 6, kResTEX, 20, nullptr));
  ASSERT_TRUE(prf.AddData("last", 4, kResTXT, 30, "x"));
  EXPECT_EQ(ReadItem(prf, kResTEX, 20), "pixels"); // an item without a name has a lone zero byte before it
  uint32_t offset = 0, size = 0;
  ASSERT_NE(prf.Locate(kResTXT, 10, offset, size), nullptr);
  // The name is stored before the data with a closing zero: "greeting" takes 8 + 1 = 9 bytes after
  // the header. Locate skips it and gives the size of the data alone.
  EXPECT_EQ(offset, 24u + 9u);
  EXPECT_EQ(size, 5u);

  // A replacement removes the old bytes and appends the new item.
  ASSERT_TRUE(prf.AddData("HELLO!", 6, kResTXT, 10, "greeting"));
  // Removing the old 14 bytes moves the later items down, so their offsets must have been
  // corrected for these reads to succeed.
  EXPECT_EQ(ReadItem(prf, kResTXT, 10), "HELLO!");
  EXPECT_EQ(ReadItem(prf, kResTEX, 20), "pixels");
  EXPECT_EQ(ReadItem(prf, kResTXT, 30), "last");
  ASSERT_TRUE(prf.Delete(kResTEX, 20));
  EXPECT_NE(log.find("Deleteing resource 20 type 'TEX '.\n"), std::string::npos);
  EXPECT_FALSE(prf.Contains(kResTEX, 20));
  prf.Close();

  ASSERT_TRUE(prf.Open("C:\\p.prf", "rb"));
  EXPECT_EQ(ReadItem(prf, kResTXT, 10), "HELLO!");
  EXPECT_EQ(ReadItem(prf, kResTXT, 30), "last");
  EXPECT_EQ(ReadItem(prf, kResTEX, 20), "<none>");
  // Entry zero counts too, beside items 10 and 30.
  EXPECT_EQ(prf.GetCount(), 3);
  // Items lie one after another from offset 24; the directory follows the last.
  std::string bytes = ReadHost(Host("C:\\p.prf"));
  // With items 10 (as first written) and 20 gone, item 30 has moved from offset 45 to 24.
  EXPECT_EQ(bytes.substr(24, 6), std::string("x\0last", 6));
}

TEST_F(PrfTest, DeletingTheLastItemLeavesTheDirectoryWhereItBegan) {
  PRF prf;
  ASSERT_TRUE(prf.Create("C:\\d.prf"));
  ASSERT_TRUE(prf.AddData("abc", 3, kResTXT, 1, nullptr));
  ASSERT_TRUE(prf.Delete(kResTXT, 1));
  prf.Close();
  std::string bytes = ReadHost(Host("C:\\d.prf"));
  // Bytes 20 to 23 of the header are the directory's offset. The item had pushed it to 28 (a zero
  // byte and three of data); deleting it brings it back.
  EXPECT_EQ(bytes.substr(20, 4), Le32(24));
}

TEST_F(PrfTest, WritesToAReadOnlyPackageFail) {
  PRF prf;
  ASSERT_TRUE(prf.Create("C:\\r.prf"));
  prf.Close();
  ASSERT_TRUE(prf.Open("C:\\r.prf", "rb"));
  EXPECT_FALSE(prf.AddData("x", 1, kResTXT, 5, nullptr));
  // A refused write must leave no entry behind in memory either.
  EXPECT_FALSE(prf.Contains(kResTXT, 5));
  EXPECT_FALSE(prf.AddFile("C:\\missing.bin", kResTXT, 6, nullptr));
  EXPECT_NE(log.find("Error opening file: C:\\missing.bin.\n"), std::string::npos);
  PRF closed;
  EXPECT_FALSE(closed.AddData("x", 1, kResTXT, 5, nullptr));
  EXPECT_FALSE(closed.Delete(kResTXT, 5));
}

TEST_F(PrfTest, ReadsByteSwappedAndVersionOnePackages) {
  // Version 2, big-endian: one item "ab" (number 7) with names off.
  std::string dir = Be32(1) + Be32(0) + "TXT " + Be32(7) + Be32(24) + Be32(2);
  // The directory offset is 24 for the header plus 2 for the item.
  std::string be = Be32(1) + std::string("PRF\0", 4) + Be32(2) + Be32(64) + Be32(static_cast<uint32_t>(dir.size())) + Be32(26) +
       "ab" + dir;
  WriteHost(Host("C:\\be.prf"), be);
  // Version 1, little-endian: 16-bit mark, count and flag; 16-bit numbers.
  std::string dir1 = Le16(1) + Le16(1) + "TEX " + Le16(513) + "zz" + Le32(24) + Le32(4);
  // With names on, the stored size of 4 covers "n", its zero and the data, so only "de" is read.
  // Number 513 has two different bytes, 1 and 2, so a swapped read would not find it.
  std::string v1 = Le16(1) + "??" + std::string("PRF\0", 4) + Le32(1) + Le32(64) +
                   Le32(static_cast<uint32_t>(dir1.size())) + Le32(28) + std::string("n\0de", 4) + dir1;
  WriteHost(Host("C:\\v1.prf"), v1);
  PRF prf;
  ASSERT_TRUE(prf.Open("C:\\be.prf", "rb"));
  EXPECT_EQ(ReadItem(prf, kResTXT, 7), "ab");
  ASSERT_TRUE(prf.Open("C:\\v1.prf", "rb"));
  EXPECT_EQ(ReadItem(prf, kResTEX, 513), "de");
}

TEST_F(PrfTest, DamagedDirectoriesAreRefused) {
  std::string item = "data";
  auto package = [&](uint32_t count, uint32_t offset, uint32_t size, uint32_t dirSize, uint32_t dirOffset) {
    std::string dir = Le32(count) + Le32(0) + "TXT " + Le32(1) + Le32(offset) + Le32(size);
    return Le32(1) + std::string("PRF\0", 4) + Le32(2) + Le32(64) + Le32(dirSize) + Le32(dirOffset) + item + dir;
  };
  // A sound package here has the values 1, 24, 4, 24, 28. The huge count is chosen for overflow:
  // 0x10000001 entries of 16 bytes come to 16 in 32 bits, which would seem to fit. Likewise offset
  // 0xFFFFFFF0 plus 0x20 wraps to 0x10, inside the file.
  const struct {
    const char *what;
    std::string bytes;
  } cases[] = {
      {"short header", std::string("\1\0\0\0PRF", 7)},
      {"directory past the end", package(1, 24, 4, 24, 1000)},
      {"directory size past the end", package(1, 24, 4, 4000, 28)},
      {"count past the directory", package(100000, 24, 4, 24, 28)},
      {"huge count", package(0x10000001, 24, 4, 24, 28)},
      {"item past the end", package(1, 24, 400, 24, 28)},
      {"offset wraps", package(1, 0xFFFFFFF0u, 0x20, 24, 28)},
      {"directory too small", package(1, 24, 4, 4, 28)},
  };
  for (const auto &c : cases) {
    WriteHost(Host("C:\\bad.prf"), c.bytes);
    PRF prf;
    EXPECT_FALSE(prf.Open("C:\\bad.prf", "rb")) << c.what;
    EXPECT_FALSE(prf.Contains(kResTXT, 1)) << c.what;
  }
  // The same builder with sound values opens, so the refusals above come from the altered values
  // and not from the layout.
  WriteHost(Host("C:\\good.prf"), package(1, 24, 4, 24, 28));
  PRF prf;
  ASSERT_TRUE(prf.Open("C:\\good.prf", "rb"));
  EXPECT_EQ(ReadItem(prf, kResTXT, 1), "data");
}

TEST_F(PrfTest, ANameWithoutItsEndIsNotRead) {
  // Names are on and the item is 3 bytes, "abc", with no zero among them. The search for the
  // name's end must stop at the item's size and the read fail.
  std::string dir = Le32(1) + Le32(1) + "TXT " + Le32(1) + Le32(24) + Le32(3);
  WriteHost(Host("C:\\n.prf"), Le32(1) + std::string("PRF\0", 4) + Le32(2) + Le32(64) + Le32(24) + Le32(28) + "abcd" + dir);
  PRF prf;
  ASSERT_TRUE(prf.Open("C:\\n.prf", "rb"));
  EXPECT_EQ(ReadItem(prf, kResTXT, 1), "<none>");
}

TEST_F(PrfTest, ExtractAllWritesKnownTypes) {
  PRF prf;
  ASSERT_TRUE(prf.Create("C:\\Program\\x.prf"));
  ASSERT_TRUE(prf.AddData("tex!", 4, kResTEX, 1001, "pic"));
  ASSERT_TRUE(prf.AddData("abcd", 4, MakeResType("SYNC"), 1002, nullptr));
  ASSERT_TRUE(prf.AddData("text", 4, kResTXT, 1003, nullptr));
  // The extracted files go to the current directory, named by number with an ending chosen by
  // type.
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\Program"));
  ASSERT_TRUE(prf.ExtractAll());
  EXPECT_EQ(ReadHost(Host("C:\\Program\\1001.TEX")), "tex!");
  // The bytes of this type are swapped in pairs on the way out, so "abcd" becomes "badc".
  EXPECT_EQ(ReadHost(Host("C:\\Program\\1002.RLS")), "badc");
  // Text items are not extracted; a missing file reads as empty here.
  EXPECT_EQ(ReadHost(Host("C:\\Program\\1003.TXT")), "");
}
