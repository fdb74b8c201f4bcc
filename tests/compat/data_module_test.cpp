// Windows modules loaded as data: resource tables as pefile reads them, bitmaps, icons and
// strings by number and by name, run-length coded bitmaps and PNG icon pictures read as
// their plain twins, hostile tables and pictures read as missing resources, and our own
// libraries still loaded as shared objects.
#include "backend/pe_resources.h"
#include "backend/png_read.h"
#include "temp_folder.h"
#include "win32/library.h"
#include "win32/user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {
std::string ReadAll(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The DLLs that the fixture script builds with windres and ld, once for all tests.
class DataModule : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    folder = new TempDrives;
    std::string command = "/usr/bin/python3 '" VOK_SOURCE_DIR "/tests/ZANAPI/resource_dll_fixture.py' '" +
                          (folder->root / "c").string() + "' > '" + (folder->root / "fixture.out").string() + "' 2>&1";
    int status = std::system(command.c_str());
    built = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    skipped = WIFEXITED(status) && WEXITSTATUS(status) == 77;
    message = ReadAll(folder->root / "fixture.out");
  }
  static void TearDownTestSuite() { delete folder; }
  void SetUp() override {
    if (skipped)
      GTEST_SKIP() << message;
    ASSERT_TRUE(built) << message;
    compat::SetDriveTable({{'C', (folder->root / "c").string(), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
  }
  static std::string Host(const std::string &name) { return (folder->root / "c" / name).string(); }

  static inline TempDrives *folder = nullptr;
  static inline bool built = false, skipped = false;
  static inline std::string message;
};

std::string Ascii(const std::u16string &name) {
  return name.empty() ? "" : " " + std::string(name.begin(), name.end());
}

std::string TableOf(const compat::PeModuleImage &image) {
  std::vector<std::string> lines;
  for (const compat::PeResource &r : image.resources)
    lines.push_back(std::to_string(r.type) + " " + std::to_string(r.id) + " " + std::to_string(r.language) + " " +
                    std::to_string(r.offset) + " " + std::to_string(r.size) + Ascii(r.typeName) + Ascii(r.name));
  std::string text;
  for (const std::string &l : lines)
    text += l + "\n";
  return text;
}

TEST_F(DataModule, ResourceTablesAreThoseThatPefileReads) {
  for (const char *name : {"full64", "full32", "logos", "white", "plain", "old", "twin"}) {
    std::string bytes = ReadAll(Host(std::string(name) + ".dll"));
    auto image = compat::ReadPeModule(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    ASSERT_TRUE(image) << name;
    std::string n = name;
    EXPECT_EQ(image->wide, n != "full32" && n != "white" && n != "old") << name;
    EXPECT_EQ(TableOf(*image), ReadAll(Host(std::string(name) + ".tables"))) << name;
  }
}

TEST_F(DataModule, BitmapsIconsAndStringsByNumber) {
  for (const char *dll : {"C:\\full64.dll", "C:\\full32.dll"}) {
    HMODULE module = LoadLibraryA(dll);
    ASSERT_TRUE(module) << dll;
    EXPECT_EQ(GetProcAddress(module, "DllMain"), nullptr); // nothing in it is ever run
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(1)), nullptr);

    HBITMAP bitmap = LoadBitmapA(module, MAKEINTRESOURCEA(1300)); // 7 x 5, 24 bits
    ASSERT_TRUE(bitmap);
    BITMAP shape{};
    ASSERT_TRUE(GetObjectW(bitmap, sizeof shape, &shape));
    EXPECT_EQ(shape.bmWidth, 7);
    EXPECT_EQ(shape.bmHeight, 5);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 3, 2), RGB(3 * 36, 2 * 60, 3 * 2 * 13));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    EXPECT_FALSE(LoadBitmapA(module, MAKEINTRESOURCEA(1301)));

    // The 32 x 32 picture of the two, its corners masked out.
    HICON icon = LoadIconA(module, MAKEINTRESOURCEA(10000));
    ASSERT_TRUE(icon);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    ASSERT_TRUE(info.hbmColor && info.hbmMask);
    ASSERT_TRUE(GetObjectW(info.hbmColor, sizeof shape, &shape));
    EXPECT_EQ(shape.bmWidth, 32);
    HDC c = CreateCompatibleDC(nullptr);
    HGDIOBJ before = SelectObject(c, info.hbmColor);
    EXPECT_EQ(GetPixel(c, 16, 16), RGB(0, 128, 255));
    SelectObject(c, info.hbmMask);
    EXPECT_EQ(GetPixel(c, 16, 16), RGB(0, 0, 0));       // shown
    EXPECT_EQ(GetPixel(c, 0, 0), RGB(255, 255, 255));   // masked
    SelectObject(c, before);
    DeleteDC(c);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    EXPECT_FALSE(LoadIconA(module, MAKEINTRESOURCEA(10001)));

    char text[260];
    EXPECT_EQ(LoadStringA(module, 1100, text, sizeof text), 5);
    EXPECT_STREQ(text, "S1100");
    EXPECT_EQ(LoadStringA(module, 1400, text, sizeof text), 259); // cut to the buffer
    EXPECT_EQ(LoadStringA(module, 1100, text, 3), 2);
    EXPECT_STREQ(text, "S1");
    EXPECT_EQ(LoadStringA(module, 1104, text, sizeof text), 0); // none in its block
    EXPECT_STREQ(text, "");
    EXPECT_EQ(LoadStringA(module, 40000, text, sizeof text), 0); // no such block
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_FALSE(LoadBitmapA(module, MAKEINTRESOURCEA(1300)));
  }
}

TEST_F(DataModule, OurOwnLibrariesStillLoadAndOtherFilesDoNot) {
  HMODULE own = LoadLibraryA(VOK_TEST_LIBRARY);
  ASSERT_TRUE(own);
  EXPECT_TRUE(GetProcAddress(own, MAKEINTRESOURCEA(7)));
  EXPECT_FALSE(LoadBitmapA(own, MAKEINTRESOURCEA(1300)));
  FreeLibrary(own);
  folder->Write("c/text.dll", "MZ but no header");
  EXPECT_FALSE(LoadLibraryA("C:\\text.dll"));
  folder->Write("c/plain.txt", "not a module");
  EXPECT_FALSE(LoadLibraryA("C:\\plain.txt"));
}

// Cut, or with one 32-bit field set to a huge value, a DLL reads without a crash; every
// resource it still lists lies inside the bytes, and a damaged one is missing.
TEST_F(DataModule, HostileTablesReadAsMissingResources) {
  const std::string whole = ReadAll(Host("full32.dll"));
  auto check = [](const std::string &bytes) {
    auto image = compat::ReadPeModule(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    if (!image)
      return;
    for (const compat::PeResource &r : image->resources)
      ASSERT_LE(r.offset + r.size, bytes.size());
  };
  for (size_t cut = 0; cut < whole.size(); cut += 7)
    check(whole.substr(0, cut));
  for (size_t at = 0; at + 4 <= std::min<size_t>(whole.size(), 4096); at += 4) {
    std::string damaged = whole;
    std::memset(&damaged[at], 0xF7, 4);
    check(damaged);
  }
  // A bitmap whose header claims more rows than its pixels hold is missing.
  auto image = compat::ReadPeModule(reinterpret_cast<const uint8_t *>(whole.data()), whole.size());
  ASSERT_TRUE(image);
  const compat::PeResource *bitmap = image->Find(2, 1300);
  ASSERT_TRUE(bitmap);
  std::string tall = whole;
  int32_t rows = 30000;
  std::memcpy(&tall[bitmap->offset + 8], &rows, 4);
  folder->Write("c/tall.dll", tall);
  HMODULE module = LoadLibraryA("C:\\tall.dll");
  ASSERT_TRUE(module);
  EXPECT_FALSE(LoadBitmapA(module, MAKEINTRESOURCEA(1300)));
  EXPECT_TRUE(LoadBitmapA(module, MAKEINTRESOURCEA(1302)));
  FreeLibrary(module);
}
// Every pixel of two bitmaps, as "W x H" and the pixels, to compare them.
std::string PixelsOf(HBITMAP bitmap) {
  if (!bitmap)
    return "(none)";
  BITMAP shape{};
  GetObjectW(bitmap, sizeof shape, &shape);
  std::string text = std::to_string(shape.bmWidth) + " x " + std::to_string(shape.bmHeight) + ":";
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < shape.bmHeight; ++y)
    for (int x = 0; x < shape.bmWidth; ++x)
      text += " " + std::to_string(GetPixel(dc, x, y));
  SelectObject(dc, old);
  DeleteDC(dc);
  return text;
}

std::string TakePixels(HBITMAP bitmap) {
  std::string text = PixelsOf(bitmap);
  if (bitmap)
    DeleteObject(bitmap);
  return text;
}

// The colour and mask pixels of an icon.
std::string IconPixels(HICON icon) {
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info))
    return "(none)";
  std::string text = TakePixels(info.hbmColor) + " / " + TakePixels(info.hbmMask);
  DestroyIcon(icon);
  return text;
}

// The old DLL holds its bitmaps run-length coded (RLE8 with runs and absolute stretches, RLE4
// with moves over index 0 too), its 32-pixel icon picture as a PNG, and a bitmap and an icon
// group named by text; its twin holds the same pixels plainly.
TEST_F(DataModule, RunLengthCodedBitmapsPngIconsAndNamesReadAsThePlainTwin) {
  HMODULE old = LoadLibraryA("C:\\old.dll"), twin = LoadLibraryA("C:\\twin.dll");
  ASSERT_TRUE(old && twin);
  for (int id : {1300, 1302, 3402}) {
    std::string plain = TakePixels(LoadBitmapA(twin, MAKEINTRESOURCEA(id)));
    EXPECT_NE(plain, "(none)");
    EXPECT_EQ(TakePixels(LoadBitmapA(old, MAKEINTRESOURCEA(id))), plain) << id;
  }
  std::string icon = IconPixels(LoadIconA(twin, MAKEINTRESOURCEA(10000)));
  EXPECT_EQ(icon.substr(0, 8), "32 x 32:");
  EXPECT_EQ(IconPixels(LoadIconA(old, MAKEINTRESOURCEA(10000))), icon);
  // Names as the system's calls take them: without regard to case, "#" and a decimal number.
  std::string logo = TakePixels(LoadBitmapA(twin, MAKEINTRESOURCEA(1302)));
  EXPECT_EQ(TakePixels(LoadBitmapA(old, "Logo")), logo);
  EXPECT_EQ(TakePixels(LoadBitmapA(old, "LOGO")), logo);
  EXPECT_EQ(TakePixels(LoadBitmapA(old, "#1302")), logo);
  EXPECT_EQ(IconPixels(LoadIconA(old, "main")), icon);
  EXPECT_EQ(IconPixels(LoadIconA(old, "#10000")), icon);
  for (const char *missing : {"LOG", "LOGOS", "#", "#13x", "#99999", "1302", ""})
    EXPECT_EQ(TakePixels(LoadBitmapA(old, missing)), "(none)") << missing;
  EXPECT_EQ(TakePixels(LoadBitmapA(twin, "LOGO")), "(none)");
  FreeLibrary(old);
  FreeLibrary(twin);
}

// A run-length coded bitmap whose runs stop short, and a PNG cut or with a damaged
// stream, read as missing; the icon then falls back to its other picture.
TEST_F(DataModule, DamagedRunsAndPngsReadAsMissing) {
  const std::string whole = ReadAll(Host("old.dll"));
  auto image = compat::ReadPeModule(reinterpret_cast<const uint8_t *>(whole.data()), whole.size());
  ASSERT_TRUE(image);
  const compat::PeResource *bitmap = image->Find(2, 1300), *png = image->Find(3, 2);
  ASSERT_TRUE(bitmap && png);
  ASSERT_EQ(whole.substr(png->offset + 1, 3), "PNG");
  std::string shortRuns = whole;
  uint32_t stated = 40; // the coded size given in the header, far short of the bitmap's end
  std::memcpy(&shortRuns[bitmap->offset + 20], &stated, 4);
  std::string damagedPng = whole;
  damagedPng[png->offset + png->size / 2] ^= 0x5A;
  for (bool runsDamaged : {true, false}) {
    folder->Write("c/damaged.dll", runsDamaged ? shortRuns : damagedPng);
    HMODULE module = LoadLibraryA("C:\\damaged.dll");
    ASSERT_TRUE(module);
    std::string icon = IconPixels(LoadIconA(module, MAKEINTRESOURCEA(10000)));
    EXPECT_EQ(icon.substr(0, 8), runsDamaged ? "32 x 32:" : "16 x 16:");
    EXPECT_EQ(TakePixels(LoadBitmapA(module, MAKEINTRESOURCEA(1300))) == "(none)", runsDamaged);
    FreeLibrary(module);
  }
  const uint8_t *p = reinterpret_cast<const uint8_t *>(whole.data()) + png->offset;
  EXPECT_TRUE(compat::ReadPng(p, png->size));
  for (size_t cut = 0; cut + 12 < png->size; cut += 13) // the pixels stop short of the end chunk
    EXPECT_FALSE(compat::ReadPng(p, cut)) << cut;
  EXPECT_FALSE(compat::InflateZlib(reinterpret_cast<const uint8_t *>("\x78\x9c\x03\x00"), 4, 1));
}
} // namespace
