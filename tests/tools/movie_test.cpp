// The data set's placeholder movies and text pictures: the movie step writes a file that
// the stand-in's movie device plays for its frames, and the picture step a sprite with
// its text drawn on it.
#include "tools/discbuilder/manifest.h"
#include "platform/prf.h"
#include "platform/restype.h"
#include "platform/tsprite.h"
#include "win32/files.h"
#include "win32/mci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// Each test gets a folder of its own: the steady clock's count in the name keeps one apart from
// the next, and the destructor removes inputs and outputs together, also when an ASSERT leaves the
// test early.
struct Folder {
  Folder() {
    root = fs::temp_directory_path() /
           ("vok-disc-movie-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(root / "data");
    std::ofstream(root / "data" / "t.txt") << "Hello\nthere\n";
  }
  ~Folder() { fs::remove_all(root); }
  // An empty string means every step succeeded; otherwise the text says what went wrong. Inputs
  // are looked up under data and results land under out.
  std::string Run(const std::string &manifest) {
    return discbuilder::RunSteps(discbuilder::ParseManifest(manifest), root / "data", root / "out");
  }
  fs::path root;
};
} // namespace

TEST(DiscBuilderScreens, AMovieStepWritesAMovieTheDevicePlays) {
  Folder folder;
  ASSERT_EQ(folder.Run("movie cd/m.avi 12 40x30 102040 F0D060 DejaVuSans-Bold.ttf 10 t.txt\n"), "");
  const fs::path file = folder.root / "out" / "cd" / "m.avi";
  // Twelve uncompressed frames of 40 by 30 pixels at 4 bytes each, after 16 bytes of header: 57600
  // + 16 = 57616.
  EXPECT_EQ(fs::file_size(file), 16u + 40u * 30u * 4u * 12u);
  // The open parameters hold only a pointer into this string, so it has to outlive the command.
  std::string path = compat::WindowsPath(file.string());
  MCI_DGV_OPEN_PARMSA open{};
  open.lpstrElementName = path.c_str();
  ASSERT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)), 0u);
  MCI_STATUS_PARMS length{};
  length.dwItem = MCI_STATUS_LENGTH;
  EXPECT_EQ(mciSendCommandA(open.wDeviceID, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&length)), 0u);
  EXPECT_EQ(length.dwReturn, 12u);
  MCI_DGV_RECT_PARMS where{};
  mciSendCommandA(open.wDeviceID, MCI_WHERE, MCI_DGV_WHERE_SOURCE, reinterpret_cast<DWORD_PTR>(&where));
  EXPECT_EQ(where.rc.right, 40);
  EXPECT_EQ(where.rc.bottom, 30);
  mciSendCommandA(open.wDeviceID, MCI_CLOSE, 0, 0);

  // Each line breaks one thing in an otherwise good step: no frames, a 4x3 picture, a four-digit
  // colour, a path that climbs out of the output folder, a missing font and a missing text.
  const char *bad[] = {"movie cd/m.avi 0 40x30 102040 F0D060 DejaVuSans-Bold.ttf 10 t.txt\n",
                       "movie cd/m.avi 5 4x3 102040 F0D060 DejaVuSans-Bold.ttf 10 t.txt\n",
                       "movie cd/m.avi 5 40x30 1020 F0D060 DejaVuSans-Bold.ttf 10 t.txt\n",
                       "movie ../m.avi 5 40x30 102040 F0D060 DejaVuSans-Bold.ttf 10 t.txt\n",
                       "movie cd/m.avi 5 40x30 102040 F0D060 Missing.ttf 10 t.txt\n",
                       "movie cd/m.avi 5 40x30 102040 F0D060 DejaVuSans-Bold.ttf 10 missing.txt\n"};
  for (const char *line : bad)
    EXPECT_NE(folder.Run(line), "") << line;
}

TEST(DiscBuilderScreens, APictureStepDrawsItsTextOnItsColour) {
  Folder folder;
  ASSERT_EQ(folder.Run("picture p/a.prf 21 120x60 204060 FFFFFF DejaVuSans-Bold.ttf 14 t.txt\n"), "");
  PRF prf;
  ASSERT_TRUE(prf.Open(compat::WindowsPath((folder.root / "out" / "p" / "a.prf").string()).c_str(), "rb"));
  uint8_t *data = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(prf.Read(kResTEX, 21, data, size));
  TSprite sprite(kResTEX, 21, data, size);
  // The array from Read belongs to the caller. It is freed before the pixels are queried, so the
  // checks below rely on the sprite keeping its own copy.
  delete[] data;
  ASSERT_EQ(sprite.GetNumLoops(), 1);
  EXPECT_EQ(sprite.GetWidth(0, 0), 120);
  uint8_t corner[4], anyInk = 0;
  int kind = 0;
  // The corner lies outside the text and shows the background 204060, red first: 0x20 in byte 0
  // and 0x60 in byte 2.
  sprite.GetPixel(0, 0, 0, 0, corner, kind);
  EXPECT_EQ(corner[0], 0x20);
  EXPECT_EQ(corner[2], 0x60);
  for (int x = 0; x < 120; ++x)
    for (int y = 0; y < 60; ++y) {
      uint8_t rgba[4];
      sprite.GetPixel(0, 0, x, y, rgba, kind);
      // Green tells ink from ground: the background has 0x40 and white has 0xFF, so a maximum
      // above 0xC0 can only come from the text.
      anyInk = std::max(anyInk, rgba[1]);
    }
  EXPECT_GT(anyInk, 0xC0) << "the white text";
  // The resource number must be numeric; here x stands in its place.
  EXPECT_NE(folder.Run("picture p/a.prf x 120x60 204060 FFFFFF DejaVuSans-Bold.ttf 14 t.txt\n"), "");
}
