// The program's drawing pieces: pictures through their checked headers, the game palette,
// the drawing order and the animation rules of the engine as this program runs it.
#include "program_fixture.h"

#include "Palmtiles/display/GamePalette.h"
#include "Palmtiles/display/PictureSprite.h"
#include "Palmtiles/display/TilesEngine.h"
#include "Palmtiles/display/TilesPictures.h"
#include "wince/resources.h"

#include <array>
#include <cstring>
#include <vector>

namespace tiles_program_test {
namespace {
// An 8-bit picture file of 2 x 2 pixels, two colours; fields can be spoiled afterwards.
std::vector<uint8_t> SmallPicture(uint32_t topLeft, uint32_t other) {
  std::vector<uint8_t> b = {'B', 'M'};
  // Writes the lowest byte first, as the file format requires; the multiplication binds before the
  // shift, so byte i is v >> (8 * i).
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i)
      b.push_back(uint8_t(v >> 8 * i));
  };
  auto put16 = [&](uint16_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); };
  // The size is 14 + 40 + 8 + 8 = 70 bytes: file header, info header, two palette entries of four
  // bytes and two rows padded to four bytes. The pixels start at 62.
  put32(14 + 40 + 8 + 8), put32(0), put32(14 + 40 + 8);
  // The positive height means the bottom row is stored first. The last 2 is the palette's colour
  // count, at offset 14 + 32 of the file.
  put32(40), put32(2), put32(2), put16(1), put16(8), put32(0), put32(8), put32(0), put32(0), put32(2), put32(0);
  for (uint32_t c : {topLeft, other})
    put32(c); // B, G, R, 0 from 0x00RRGGBB
  for (uint8_t row : {1, 1, 0, 0, 0, 1, 0, 0}) // bottom row (other, other), then top (topLeft, other)
    b.push_back(row);
  return b;
}

// These vectors must stand before kTestPictures, which takes their addresses and sizes during
// initialisation, and must not be resized afterwards, or the registered pointers would dangle.
std::vector<uint8_t> keyed = SmallPicture(0x00FF00, 0x123456);
std::vector<uint8_t> opaque = SmallPicture(0x808080, 0x123456);
std::vector<uint8_t> tooManyColours = [] {
  auto b = SmallPicture(0x808080, 0x123456);
  // Low byte first, this is 0x2710. Such a palette would need 40000 bytes, far more than the 70 of
  // the file.
  b[14 + 32] = 0x10, b[14 + 33] = 0x27; // 10000 colours declared
  return b;
}();
std::vector<uint8_t> rowsMissing = [] {
  auto b = SmallPicture(0x808080, 0x123456);
  // This removes the row stored last, the top one, while the headers still promise 8 bytes of
  // pixels.
  b.resize(b.size() - 4);
  return b;
}();
const COLORREF kGround = RGB(0xC0, 0, 0);
const compat::ResourceEntry kTestPictures[] = {
    {"DIB", 0, nullptr, 9001, keyed.data(), DWORD(keyed.size())},
    {"DIB", 0, nullptr, 9002, opaque.data(), DWORD(opaque.size())},
    {"DIB", 0, nullptr, 9003, tooManyColours.data(), DWORD(tooManyColours.size())},
    {"DIB", 0, nullptr, 9004, rowsMissing.data(), DWORD(rowsMissing.size())},
};

class Pictures : public ::testing::Test {
protected:
  Pictures() {
    // The fixture is built anew for each test, but the static initialiser runs once, so the
    // pictures are registered a single time.
    static bool registered = (compat::RegisterResources(kTestPictures, std::size(kTestPictures)), true);
    (void)registered;
    kit::InitDisplay(nullptr, nullptr);
    Fill(kGround);
  }
  ~Pictures() override {
    // The window has to go first, because resetting the state below forgets its handle.
    kit::DeleteWindow(kit::Kit().displayWindow);
    kit::Kit() = kit::KitState{};
  }
  void Fill(COLORREF colour) {
    kit::SetForeColor(colour);
    kit::KitRect all{0, 0, 240, 268};
    kit::FillRectangle(&all);
  }
  static COLORREF At(int x, int y) { return kit::GetPixelAt(int16_t(x), int16_t(y)); }
};
} // namespace

TEST_F(Pictures, KeyedPictureLeavesItsKeyColourOutAndOpaqueOneCoversAll) {
  LoadDibResource(9001, 10, 10);
  EXPECT_EQ(At(10, 10), kGround) << "the pure green key is left out";
  EXPECT_EQ(At(11, 10), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(At(10, 11), RGB(0x12, 0x34, 0x56));
  LoadDibResource(9002, 20, 20);
  EXPECT_EQ(At(20, 20), RGB(0x80, 0x80, 0x80));
  // These two calls fix the limit: green of 225 counts as the key, 224 does not.
  EXPECT_TRUE(IsKeyColour({0, 225, 0, 0}));
  EXPECT_FALSE(IsKeyColour({0, 224, 0, 0}));
}

TEST_F(Pictures, BadHeadersOrMissingPicturesDrawNothing) {
  // 9003 declares too large a palette, 9004 lacks a pixel row, and 4242 is not among the
  // registered test pictures.
  for (uint16_t bad : {9003, 9004, 4242}) {
    EXPECT_FALSE(FindPicture(bad)) << bad;
    LoadDibResource(bad, 0, 0);
    EXPECT_EQ(At(0, 0), kGround) << bad;
  }
}

TEST_F(Pictures, PictureSpriteTakesTheTileSetsNumbersExceptTheTitle) {
  PictureSprite sprite;
  bool pending = false;
  sprite.redrawPending = &pending;
  // The picture number is the sum of the last two arguments, 2510 + 1000 = 3510; the title keeps
  // its own number whatever the base.
  sprite.Place(5, 6, -3, 2510, 1000);
  EXPECT_EQ(sprite.picture, 3510);
  EXPECT_TRUE(pending);
  EXPECT_TRUE(sprite.flags & kit::kSpriteVisible);
  sprite.UpdateBounds();
  EXPECT_EQ(sprite.bounds.width, 17);
  EXPECT_EQ(sprite.bounds.height, 25);
  sprite.SetPicture(kTitlePicture, 1000);
  EXPECT_EQ(sprite.picture, kTitlePicture);
  // The engine is shared between tests, so it is emptied while this local sprite still exists.
  kit::GetDrawEngine().Clear();
}

TEST(GamePalette, ReservedSystemEntriesSurroundTheSetsColours) {
  std::vector<PALETTEENTRY> system(256);
  for (int i = 0; i < 256; ++i)
    system[std::size_t(i)] = {uint8_t(i), 0, 0, 7};
  // The RIFF size stays 0 and the palette is still accepted, so that field is not what decides.
  std::vector<uint8_t> riff = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'P', 'A', 'L', ' ', 'd', 'a', 't', 'a'};
  // The chunk holds 4 bytes of version and count, then 256 colours of 4 bytes: 1028 in all.
  uint32_t chunk = 4 + 256 * 4;
  for (int i = 0; i < 4; ++i)
    riff.push_back(uint8_t(chunk >> 8 * i));
  riff.insert(riff.end(), {0x00, 0x03, 0x00, 0x01});
  for (int i = 0; i < 256; ++i)
    riff.insert(riff.end(), {uint8_t(i), 200, 100, 0});
  auto palette = ComposeGamePalette(system, 256, riff);
  ASSERT_TRUE(palette);
  ASSERT_EQ(palette->size(), 256u);
  // Entry i between the reserved ends takes the set's colour i, not i - 18 + 18 shifted twice:
  // entry 18 takes colour 0 and entry 237 colour 219, while 0 to 17 and 238 to 255 stay the
  // system's.
  const int reserved = 18; // (256 - 220) / 2
  EXPECT_EQ((*palette)[reserved - 1].peRed, reserved - 1) << "the system's";
  EXPECT_EQ((*palette)[reserved].peGreen, 200) << "the set's first colour";
  EXPECT_EQ((*palette)[reserved].peRed, 0);
  EXPECT_EQ((*palette)[255 - reserved].peRed, 255 - 2 * reserved);
  EXPECT_EQ((*palette)[256 - reserved].peRed, 256 - reserved) << "the system's again";
  // The system entries came in with flags of 7, so this shows that flags are cleared and not
  // copied.
  for (const PALETTEENTRY &e : *palette)
    EXPECT_EQ(e.peFlags, 0);
  riff[8] = 'X';
  EXPECT_FALSE(ComposeGamePalette(system, 256, riff)) << "not a palette";
  riff[8] = 'P';
  // The form type is valid again, so only the length is wrong: 100 bytes hold 19 of the 256
  // declared colours.
  riff.resize(100);
  EXPECT_FALSE(ComposeGamePalette(system, 256, riff)) << "cut short";
}

TEST(TilesEngine, DrawsDeeperFirstThenFromTheUpperRight) {
  kit::DrawEngine &engine = kit::GetDrawEngine();
  engine.Clear();
  std::array<PictureSprite, 4> s;
  struct Place {
    int16_t x, y, z;
  } places[] = {{40, 10, 0}, {20, 10, 0}, {20, 30, -1}, {0, 0, 5}};
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i].x = places[i].x, s[i].y = places[i].y, s[i].z = places[i].z;
    AddTilesSprite(&s[i]);
  }
  std::vector<kit::Sprite *> order;
  for (kit::Sprite *p = engine.displayList.first; p; p = decltype(engine.displayList)::Next(p))
    order.push_back(p);
  // The sprite with z 5 comes first and the one with z -1 last. The two with z 0 share y 10, so
  // the larger x, 40, goes before 20.
  EXPECT_EQ(order, (std::vector<kit::Sprite *>{&s[3], &s[0], &s[1], &s[2]}));
  engine.Clear();
}

TEST(TilesEngine, AButtonPressShowsThePressedFrameThenTheRaisedOneAndStops) {
  kit::DrawEngine &engine = kit::GetDrawEngine();
  engine.Clear();
  static const uint8_t frames[] = {5, 0, 0x7C, 0x0B, 0, 0, 0x72, 0x0B, 0, 0, 0, 0, 0, 0};
  FramePictureSprite button;
  kit::PlaceSprite(&button, frames, 154, 4, 1);
  button.SetFrame(1);
  kit::StartAnimation(&button, -1, 0, 5);
  std::vector<int> seen;
  // The test does the engine's tick by hand, advancing the counter before each Animate. Frame 0
  // appears in the fifth round, and the seven rounds after it would reveal a wrap.
  for (int f = 0; f < 12; ++f) {
    ++engine.frameCounter;
    button.Animate();
    seen.push_back(button.frame);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(button.step, 0);
  EXPECT_FALSE(engine.animationList.Contains(&button)) << "stopped instead of wrapping to the last frame";
  engine.Clear();
}
} // namespace tiles_program_test
