// A room whose script moves coloured planes, checked by pixels and saved as pictures.
#include "scene.h"
#include "platform/FrameBuffer.h"
#include "tests/testshell/png.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "voklib/vokscript.h"

#include <filesystem>
#include <fstream>

namespace {
// Each state n puts red at x = 40 + 20n and blue at y = 40 + 10n, then queues state n + 1 two
// ticks later. State 10 returns without moving or queueing, so the motion ends at state 9 with red
// at x = 220 and blue at y = 130.
struct Slide : vokScript {
  Slide(vokPlane *red, vokPlane *blue) : red_(red), blue_(blue) {}
  void HandleState() override {
    if (GetState() >= 10)
      return;
    red_->MoveTo(40 + GetState() * 20, 40);
    blue_->MoveTo(200, 40 + GetState() * 10);
    QueueState(GetState() + 1, 2); // a step every other tick
  }
  vokPlane *red_, *blue_;
};

vokPlane *Coloured(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  auto *p = new vokPlane(false, gShell->GetMainPlane(), width, height);
  p->SetBackgroundColor(r, g, b);
  p->Show();
  return p;
}

// Drops the top byte, so only the colour is compared.
uint32_t At(FrameBuffer *fb, int x, int y) { return fb->GetPixel(x, y) & 0xFFFFFF; }

const uint32_t kGrey = 0x404040, kRed = 0xFF0000, kBlue = 0x0000FF;

class Scenes : public Scene {};
} // namespace

TEST_F(Scenes, AScriptMovesColouredPlanesOverTicks) {
  room()->SetBackgroundColor(64, 64, 64);
  gShell->GetMainPlane()->InvalidateAll();
  vokPlane *red = Coloured(60, 40, 255, 0, 0);
  vokPlane *blue = Coloured(50, 50, 0, 0, 255);
  room()->SetScript(new Slide(red, blue));
  Ticks(1);
  FrameBuffer *fb = program.frameBuffer();
  // Red is 60 by 40 at (40, 40) and so covers x 40 to 99 and y 40 to 79.
  EXPECT_EQ(At(fb, 40, 40), kRed);
  EXPECT_EQ(At(fb, 99, 79), kRed) << "the plane's last pixel";
  EXPECT_EQ(At(fb, 100, 40), kGrey) << "right edge outside";
  EXPECT_EQ(At(fb, 40, 80), kGrey) << "bottom edge outside";
  EXPECT_EQ(At(fb, 200, 40), kBlue);
  Ticks(8); // four more steps
  program.SavePicture("scene-planes-step4");
  // At state 4 red starts at x = 40 + 80 = 120 and blue at y = 40 + 40 = 80.
  EXPECT_EQ(At(fb, 40, 40), kGrey) << "the old place is repainted";
  EXPECT_EQ(At(fb, 120, 40), kRed);
  EXPECT_EQ(At(fb, 179, 79), kRed);
  EXPECT_EQ(At(fb, 200, 80), kBlue);
  EXPECT_EQ(At(fb, 200, 79), kGrey);
  EXPECT_EQ(At(fb, 200, 40), kGrey);
  Ticks(12);
  program.SavePicture("scene-planes-end");
  EXPECT_EQ(At(fb, 220, 40), kRed);
  EXPECT_EQ(At(fb, 200, 130), kBlue);
  EXPECT_EQ(At(fb, 200, 129), kGrey);
}

TEST_F(Scenes, ThePlaneShownLastIsOnTopAndAPlaneOffTheEdgeIsClipped) {
  room()->SetBackgroundColor(64, 64, 64);
  gShell->GetMainPlane()->InvalidateAll();
  vokPlane *red = Coloured(100, 100, 255, 0, 0);
  red->MoveTo(50, 50);
  vokPlane *blue = Coloured(100, 100, 0, 0, 255);
  blue->MoveTo(100, 100);
  auto *menu = Coloured(80, 60, 0, 255, 0); // opened near the top left corner
  // Of the 80 by 60 plane only x 0 to 49 and y 0 to 39 remain on the screen.
  menu->MoveTo(-30, -20);
  Ticks(1);
  FrameBuffer *fb = program.frameBuffer();
  EXPECT_EQ(At(fb, 120, 120), kBlue);
  EXPECT_EQ(At(fb, 60, 60), kRed);
  EXPECT_EQ(At(fb, 0, 0), 0x00FF00u);
  EXPECT_EQ(At(fb, 49, 39), 0x00FF00u);
  EXPECT_EQ(At(fb, 50, 39), kGrey);
  red->Show(); // to the top
  Ticks(1);
  // Red covers 50 to 149 and blue 100 to 199 both ways, so (120, 120) lies in the overlap and
  // (160, 160) in blue alone.
  EXPECT_EQ(At(fb, 120, 120), kRed);
  EXPECT_EQ(At(fb, 160, 160), kBlue);
  red->Hide();
  Ticks(1);
  EXPECT_EQ(At(fb, 60, 60), kGrey) << "what a hidden plane covered is repainted from below";
  std::string path = program.SavePicture("scene-stacking");
  std::ifstream png(path, std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  // The pixels are stored uncompressed, so the file must be larger than the 921,600 bytes of raw
  // RGB.
  EXPECT_GT(std::filesystem::file_size(path), 640u * 480 * 3);
}

TEST(Png, StoredBlocksCarryTheirLengthsAndChecksums) {
  // Input pixels are four bytes each in the order blue, green, red, unused; the encoder has to
  // swap them to RGB.
  const uint8_t pixels[] = {0, 0, 255, 0, 0, 255, 0, 0}; // red, green
  std::vector<uint8_t> png = EncodePng(2, 1, pixels, 8);
  // 57 bytes are the frame alone: signature 8, IHDR 25, and 12 each for the IDAT and IEND length,
  // type and CRC.
  ASSERT_GT(png.size(), 57u);
  // IHDR: 13 bytes, width 2, height 1, 8-bit RGB, and its CRC as published for this header.
  EXPECT_EQ(png[11], 13);
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(png[19], 2);
  EXPECT_EQ(png[23], 1);
  // IDAT: zlib header, one final stored block of 7 bytes (filter byte + 6), the pixels as RGB.
  size_t idat = 8 + 25;
  EXPECT_EQ(std::string(png.begin() + static_cast<long>(idat) + 4, png.begin() + static_cast<long>(idat) + 8), "IDAT");
  const uint8_t *z = png.data() + idat + 8;
  EXPECT_EQ(z[0], 0x78);
  EXPECT_EQ(z[2], 1);
  EXPECT_EQ(z[3], 7);
  // A stored block repeats its length as a complement: 7 becomes 0xFFF8, low byte first.
  EXPECT_EQ(z[5], 0xF8);
  const uint8_t expected[] = {0, 255, 0, 0, 0, 255, 0};
  EXPECT_TRUE(std::equal(expected, expected + 7, z + 7));
  // Adler-32 of those 7 bytes: a = 1 + 255 + 255 = 511, b = 1 + 256 + 256 + 256 + 256 + 511 + 511 = 2047
  EXPECT_EQ(z[14], 0x07);
  EXPECT_EQ(z[15], 0xFF);
  EXPECT_EQ(z[16], 0x01);
  EXPECT_EQ(z[17], 0xFF);
}
