// GIF and BMP files made by ImageMagick, decoded here and by Pillow, compared pixel by pixel.
#include "ZANAPI/GUI/BMPDecoder.h"
#include "ZANAPI/GUI/GIFDecoder.h"
#include "GuiImageTestUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace gui_test;

namespace {
// What Pillow saw in one file. A negative loop means there is no loop count to compare.
struct Reference {
  int frames = 0, width = 0, height = 0, loop = -1;
  std::vector<int> durations;
  std::vector<Bytes> rgba; // per frame, the whole canvas
  // Pixels are four bytes each in row order without padding: on a canvas 10 wide, pixel (3,2)
  // starts at byte (2 * 10 + 3) * 4 = 92 and its alpha is at 95.
  uint32_t Rgb(int frame, int x, int y) const {
    const uint8_t *p = &rgba[frame][(size_t(y) * width + x) * 4];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  uint8_t Alpha(int frame, int x, int y) const { return rgba[frame][(size_t(y) * width + x) * 4 + 3]; }
};

class ImageReference : public ::testing::Test {
protected:
  // The files are made once for the whole suite, since that starts an outside Python process. The
  // folder has to exist before the command is built, because its path is an argument. The outcome
  // is only recorded here; SetUp then fails each test if the script did not succeed.
  static void SetUpTestSuite() {
    folder = new TempFolder("gui-image-references");
    std::string command = "/usr/bin/python3 '" VOK_SOURCE_DIR "/tests/ZANAPI/image_references.py' '" +
                          folder->path.string() + "'";
    made = std::system(command.c_str()) == 0;
  }
  static void TearDownTestSuite() { delete folder; }
  void SetUp() override { ASSERT_TRUE(made) << "ImageMagick or Pillow failed"; }

  static Reference Load(const std::string &name) {
    // The text file lists frame count, width, height and loop count, followed by one duration per
    // frame. Pixels are in separate files, so frame 0 of "animation" is read from
    // animation.0.rgba.
    Reference r;
    std::ifstream in(*folder / (name + ".txt"));
    in >> r.frames >> r.width >> r.height >> r.loop;
    for (int i = 0; i < r.frames; ++i) {
      int d;
      in >> d;
      r.durations.push_back(d);
      r.rgba.push_back(ReadFile(*folder / (name + "." + std::to_string(i) + ".rgba")));
    }
    return r;
  }
  static Bytes File(const std::string &name) { return ReadFile(*folder / name); }

  static TempFolder *folder;
  static bool made;
};
TempFolder *ImageReference::folder = nullptr;
bool ImageReference::made = false;

// Every opaque pixel of each frame equals Pillow's canvas there; the first frame's
// transparent pixels are transparent in Pillow's too.
void CompareFrames(const Animation &animation, const Reference &ref) {
  // The counts must agree before the loop, because index is used to reach into the reference's
  // vectors. A failed ASSERT here ends only this helper, not the test that called it.
  ASSERT_EQ(int(animation.GetFrames().size()), ref.frames);
  EXPECT_EQ(animation.GetWidth(), ref.width);
  EXPECT_EQ(animation.GetHeight(), ref.height);
  int index = 0;
  for (const auto &frame : animation.GetFrames()) {
    auto *image = dynamic_cast<RawImage8 *>(frame->image.Get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(int(frame->delay), ref.durations[index]) << "frame " << index;
    // Mismatches are counted and checked once per frame, so a bad decode gives one failure rather
    // than thousands.
    int mismatches = 0;
    for (int y = 0; y < image->GetHeight(); ++y)
      for (int x = 0; x < image->GetWidth(); ++x) {
        // A frame may cover only part of the canvas, while the reference holds all of it. For a
        // frame at (10,8), its pixel (2,1) is compared with canvas pixel (12,9).
        int cx = frame->x + x, cy = frame->y + y;
        if (cx >= ref.width || cy >= ref.height)
          continue;
        uint8_t pixel = image->GetPixel(x, y);
        // In later frames a transparent pixel shows whatever earlier frames left there, so only
        // the first frame says anything about the reference's alpha. Without a transparent index
        // the value is -1, which no 8-bit pixel can equal.
        if (pixel == image->GetTransparentIndex()) {
          if (index == 0)
            mismatches += ref.Alpha(0, cx, cy) != 0;
          continue;
        }
        mismatches += (*image->GetPalette())[pixel] != ref.Rgb(index, cx, cy) || ref.Alpha(index, cx, cy) != 255;
      }
    EXPECT_EQ(mismatches, 0) << "frame " << index;
    ++index;
  }
}
} // namespace

TEST_F(ImageReference, GifFramesMatchPillow) {
  for (const char *name : {"interlaced", "transparent", "animation", "codesizes"}) {
    SCOPED_TRACE(name);
    GIFDecoder decoder;
    Reference ref = Load(name);
    ASSERT_TRUE(DecodeRawBytes(decoder, File(std::string(name) + ".gif")));
    SmartPtr<Animation> animation = decoder.GetAnimation();
    ASSERT_TRUE(animation);
    CompareFrames(*animation, ref);
    if (ref.loop >= 0) {
      EXPECT_EQ(int(animation->GetLoopCount()), ref.loop);
    }
  }
}

TEST_F(ImageReference, GifFeaturesAreThere) {
  GIFDecoder decoder;
  ASSERT_TRUE(DecodeRawBytes(decoder, File("animation.gif")));
  const auto &frames = decoder.GetAnimation()->GetFrames();
  // Local tables: each frame has a palette of its own.
  auto palette = [](const SmartPtr<AnimationFrame> &f) { return static_cast<RawImage8 &>(*f->image).GetPalette(); };
  EXPECT_NE(palette(frames.front()), palette(frames.back()));
  EXPECT_TRUE(decoder.GetAnimation()->NeedsComposing());
  EXPECT_EQ(frames.back()->x, 10);
  EXPECT_EQ(frames.back()->y, 8);
  // An index of -1 would mean that the frame has no transparent colour.
  EXPECT_NE(static_cast<RawImage8 &>(*frames.back()->image).GetTransparentIndex(), -1);
  EXPECT_EQ(decoder.GetAnimation()->GetLoopCount(), 2u); // the count as the file stores it
}


// Every header version ImageMagick writes (40, 108 and 124 bytes) and every bit count.
TEST_F(ImageReference, BitmapsMatchPillowNatively) {
  for (const char *name : {"bmp24", "bmp8", "bmp4", "bmp1", "rle8", "rle4", "v5_24", "v5_8", "v5_4", "v5_1", "v5_32",
                           "v5_565"}) {
    SCOPED_TRACE(name);
    Reference ref = Load(name);
    BMPDecoder decoder;
    // A new context for each file, so the transparent flag and the pixel words read below come
    // from this decode alone.
    SmartPtr<UnpackedContext> dc = new UnpackedContext;
    SmartPtr<NativeImage> image = DecodeNativeBytes(decoder, File(std::string(name) + ".bmp"), dc.Get());
    ASSERT_TRUE(image);
    auto &memory = static_cast<MemoryImage &>(*image);
    ASSERT_EQ(memory.GetWidth(), ref.width);
    ASSERT_EQ(memory.GetHeight(), ref.height);
    bool alpha = std::string(name) == "v5_32";
    EXPECT_EQ(dc->transparent, alpha) << "alpha only where a mask gives it";
    int mismatches = 0, alphaMismatches = 0;
    for (int y = 0; y < ref.height; ++y)
      for (int x = 0; x < ref.width; ++x) {
        mismatches += memory.At(x, y) != ref.Rgb(0, x, y);
        // The memory image is compared by colour only, so alpha is taken from the top byte of the
        // words the context received, stored row after row at the picture's width.
        if (alpha)
          alphaMismatches += dc->words[size_t(y) * ref.width + x] >> 24 != ref.Alpha(0, x, y);
      }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(alphaMismatches, 0);
  }
}

TEST_F(ImageReference, TheRawPathReadsUncompressed8And24BitsOnly) {
  for (const char *name : {"bmp24", "bmp8", "v5_24", "v5_8"}) {
    SCOPED_TRACE(name);
    Reference ref = Load(name);
    BMPDecoder decoder;
    SmartPtr<RawImage> raw = DecodeRawBytes(decoder, File(std::string(name) + ".bmp"));
    ASSERT_TRUE(raw);
    int mismatches = 0;
    for (int y = 0; y < ref.height; ++y)
      for (int x = 0; x < ref.width; ++x) {
        // A 32-bit pixel is the colour itself, while an 8-bit one has to go through the palette.
        // The whole word is compared with a 24-bit reference, so the top byte must be zero too.
        uint32_t colour = raw->GetKind() == RawImage::ThirtyTwoBit
                              ? static_cast<RawImage32 &>(*raw).GetPixel(x, y)
                              : (*static_cast<RawImage8 &>(*raw).GetPalette())[static_cast<RawImage8 &>(*raw).GetPixel(x, y)];
        mismatches += colour != ref.Rgb(0, x, y);
      }
    EXPECT_EQ(mismatches, 0);
  }
  // The native path decodes these same files in the test above. The raw path has to refuse them
  // with an empty result rather than return wrong pixels.
  for (const char *name : {"bmp4", "bmp1", "rle8", "rle4", "v5_32", "v5_565"}) {
    BMPDecoder decoder;
    EXPECT_FALSE(DecodeRawBytes(decoder, File(std::string(name) + ".bmp"))) << name;
  }
}
