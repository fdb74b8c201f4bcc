// The decoders on hand-made files: WIM written and read back, BMP and GIF edge cases, and
// untrusted sizes and codes that must fail cleanly.
#include "ZANAPI/GUI/BMPDecoder.h"
#include "ZANAPI/GUI/GIFDecoder.h"
#include "ZANAPI/GUI/MultiImageDecoder.h"
#include "ZANAPI/GUI/WIMDecoder.h"
#include "GifBuilder.h"
#include "GuiImageTestUtil.h"

#include <gtest/gtest.h>

#include <climits>

using namespace gui_test;

namespace {
// Builds image files in memory, often with headers that do not match their contents, and runs them
// through the WIM, BMP and GIF decoders. There are two ways through a decoder: the raw path gives
// a RawImage with its own pixels or palette indices, and the native path gives an image made by a
// device context, and some BMP files are read by only one of them. Most tests build the bytes,
// decode them and compare single pixels; headers that lie must give a null result. GIF tests also
// read the animation, which the decoder keeps from its latest decode.
Bytes Wim(uint32_t bits, uint8_t alpha, uint32_t width, uint32_t height, size_t pixelBytes) {
  Bytes b;
  Put(b, "WIM");
  Put(b, bits, 4);
  b.push_back(alpha);
  Put(b, width, 4);
  Put(b, height, 4);
  b.resize(b.size() + pixelBytes, 0x7F);
  return b;
}

// The defaults describe a valid 2 by 2 picture of 24 bits a pixel, so a test sets just the fields
// it is about. Palette entries written and the colour count claimed are separate, which lets a
// header claim more than the file holds.
struct BmpSpec {
  int32_t width = 2, height = 2;
  uint16_t bits = 24;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;
  uint32_t headerSize = 40;
  int64_t fileSize = -1;  // -1: the true size
  int pixelShortBy = 0;   // bytes left out of the pixels
  uint32_t paletteEntries = 0;
  Bytes pixels;           // when given, used instead of a pattern
};

// Puts together the 14-byte file header, the info header, the palette and the pixels. Sizes and
// offsets are worked out from the parts unless the spec overrides them, and no field is checked,
// so impossible headers come out as asked.
Bytes Bmp(const BmpSpec &s) {
  Bytes info;
  Put(info, s.headerSize, 4);
  Put(info, uint32_t(s.width), 4);
  Put(info, uint32_t(s.height), 4);
  Put(info, 1, 2);
  Put(info, s.bits, 2);
  Put(info, s.compression, 4);
  for (int i = 0; i < 3; ++i)
    Put(info, 0, 4);
  Put(info, s.coloursUsed, 4);
  Put(info, 0, 4);
  // The fields above take 40 bytes. Larger header versions are filled up with zeros, while a
  // smaller claimed size still leaves the 40 bytes in place.
  info.resize(std::max<size_t>(info.size(), s.headerSize), 0);
  for (uint32_t i = 0; i < s.paletteEntries; ++i)
    Put(info, 0x010203 * i, 4);
  Bytes pixels = s.pixels;
  if (pixels.empty()) {
    // Rows are capped at 4 and the width at 64, so a header claiming 60,000 by 60,000 still gives
    // a tiny file. The height is widened before llabs because the most negative int32_t has no
    // positive counterpart in 32 bits.
    int64_t rows = std::min<int64_t>(std::llabs(int64_t(s.height)), 4);
    // Rows are rounded up to whole 32-bit words: 2 pixels of 24 bits are 48 bits, (48 + 31) / 32 =
    // 2 words, so 8 bytes. A negative width gives a stride of zero or less and so no pixels.
    int64_t stride = ((std::min<int64_t>(s.width, 64) * s.bits + 31) / 32) * 4;
    for (int64_t i = 0; i < rows * stride; ++i)
      pixels.push_back(uint8_t(i * 7));
  }
  // The min keeps the subtraction from wrapping when there are fewer pixels than bytes to leave
  // out.
  pixels.resize(pixels.size() - std::min<size_t>(pixels.size(), s.pixelShortBy));
  Bytes out;
  Put(out, "BM");
  Put(out, uint32_t(s.fileSize >= 0 ? s.fileSize : int64_t(14 + info.size() + pixels.size())), 4);
  Put(out, 0, 4);
  // info holds the palette by now, so this offset points at the first pixel byte behind it.
  Put(out, uint32_t(14 + info.size()), 4);
  out.insert(out.end(), info.begin(), info.end());
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

struct DecoderFixture : ::testing::Test {
  SmartPtr<MemoryContext> dc = new MemoryContext;
};
} // namespace

// ---- WIM ----
TEST_F(DecoderFixture, WimWrittenAndReadBackKeepsSizePixelsAndTransparency) {
  for (bool transparent : {false, true}) {
    SmartPtr<RawImage32> image = new RawImage32(5, 3);
    // Odd pixels have 1 in the top byte. It must come back in both rounds, including the one where
    // the image is not marked transparent.
    for (int i = 0; i < 15; ++i)
      image->GetPixels()[i] = 0x01000000u * uint32_t(i % 2) + 0x00102030u * uint32_t(i);
    image->SetTransparent(transparent);
    SmartPtr<ByteBuffer> bytes = WriteWIMImage(image.Get());
    ASSERT_TRUE(bytes);
    // The 16 header bytes are 3 for the letters, 4 for the bits, 1 for the alpha flag and 4 for
    // each side.
    EXPECT_EQ(bytes->length(), 16u + 15 * 4);
    WIMDecoder decoder;
    SmartPtr<RawImage> back = DecodeRawBytes(decoder, Bytes(bytes->data(), bytes->data() + bytes->length()));
    ASSERT_TRUE(back);
    auto &raw = static_cast<RawImage32 &>(*back);
    EXPECT_EQ(raw.GetWidth(), 5);
    EXPECT_EQ(raw.GetHeight(), 3);
    EXPECT_EQ(raw.IsTransparent(), transparent);
    EXPECT_TRUE(std::equal(raw.GetPixels(), raw.GetPixels() + 15, image->GetPixels()));
  }
  // Only the 32-bit image is written; an 8-bit one with a palette gives null.
  EXPECT_FALSE(WriteWIMImage(new RawImage8(2, 2, new Palette(2))));
}

TEST_F(DecoderFixture, WimHeadersThatLieAreRefused) {
  // The two wrapping cases both have 2^30 pixels. At 4 bytes each that is 2^32, which is 0 in 32
  // bits, so a size check done in 32 bits would find that the few bytes present are enough.
  struct Case {
    const char *what;
    Bytes bytes;
  } cases[] = {
      {"16 bits a pixel", Wim(16, 0, 2, 2, 16)},
      {"one byte short", Wim(32, 0, 2, 2, 15)},
      {"a side past 16 bits", Wim(32, 0, 65536, 1, 65536 * 4)},
      {"a product that wraps in 32 bits", Wim(32, 0, 0x8000, 0x8000, 16)},
      {"sides whose byte count wraps to zero", Wim(32, 0, 0x10000, 0x4000, 0)},
      {"a huge picture from a few bytes", Wim(32, 1, 65535, 65535, 64)},
      {"not a WIM", Bytes{'W', 'I', 'N', 32, 0, 0, 0}},
  };
  for (auto &c : cases) {
    WIMDecoder decoder;
    EXPECT_FALSE(DecodeRawBytes(decoder, c.bytes)) << c.what;
  }
  WIMDecoder decoder;
  // 2 x 2 pixels of 4 bytes are the 16 given. Reading this one shows that the refusals above come
  // from the lies and not from the builder.
  EXPECT_TRUE(DecodeRawBytes(decoder, Wim(32, 0, 2, 2, 16)));
}

TEST_F(DecoderFixture, TheExtensionAloneChoosesTheDecoderWithoutCase) {
  TempFolder folder("gui-decoders");
  SmartPtr<RawImage32> image = new RawImage32(3, 2);
  SmartPtr<ByteBuffer> wim = WriteWIMImage(image.Get());
  // The decoder is registered under lower-case wim, so finding it for this name needs a comparison
  // without case.
  WriteFile(folder / "PICTURE.WIM", Bytes(wim->data(), wim->data() + wim->length()));
  WriteFile(folder / "picture", Bytes(wim->data(), wim->data() + wim->length()));
  WriteFile(folder / "picture.bmp", Bytes(wim->data(), wim->data() + wim->length()));
  MultiImageDecoder multi;
  multi.AddDecoder(new WIMDecoder, "wim");
  multi.AddDecoder(new BMPDecoder, "bmp");
  EXPECT_TRUE(multi.DecodeNative(folder / "PICTURE.WIM", dc.Get()));
  EXPECT_FALSE(multi.DecodeNative(folder / "picture", dc.Get()));
  EXPECT_FALSE(multi.DecodeNative(folder / "picture.bmp", dc.Get())); // no second try as WIM
}

// ---- BMP ----
TEST_F(DecoderFixture, BmpRowsArePaddedToFourBytes) {
  // One pixel takes 3 bytes and needs 1 of padding; four take 12 and need none.
  for (int width : {1, 4}) {
    BmpSpec s;
    s.width = width, s.height = 2;
    s.pixels.clear();
    // The outer remainder turns a padding of 4 into 0 for rows that already fit.
    int padding = (4 - (3 * width) % 4) % 4;
    for (int row = 0; row < 2; ++row) {
      for (int x = 0; x < width; ++x)
        Put(s.pixels, uint32_t(0x112233 + row * 0x010101 + x), 3);
      // Padding taken for pixels would show up as 0xEE in the colours.
      s.pixels.resize(s.pixels.size() + padding, 0xEE);
    }
    BMPDecoder decoder;
    SmartPtr<RawImage> raw = DecodeRawBytes(decoder, Bmp(s));
    ASSERT_TRUE(raw);
    auto &image = static_cast<RawImage32 &>(*raw);
    EXPECT_EQ(image.GetPixel(0, 1), 0x112233u); // the first stored row is the last
    // The second stored row is the top one: 0x112233 + 0x010101 = 0x122334, plus x for the column.
    EXPECT_EQ(image.GetPixel(width - 1, 0), 0x122334u + uint32_t(width - 1));
  }
}

TEST_F(DecoderFixture, AnEightBitBmpWithAShortPaletteIsReadWithItsStoredCountOnBothPaths) {
  BmpSpec s;
  // The negative height stores the rows from the top down. Only two palette entries precede the
  // pixels, so reading a full 256 would run on into the pixel data.
  s.width = 4, s.height = -1, s.bits = 8, s.coloursUsed = 2, s.paletteEntries = 2;
  s.pixels = {1, 0, 1, 7}; // index 7 lies past the stored two: black
  BMPDecoder decoder;
  SmartPtr<RawImage> raw = DecodeRawBytes(decoder, Bmp(s));
  ASSERT_TRUE(raw);
  auto &image = static_cast<RawImage8 &>(*raw);
  EXPECT_EQ((*image.GetPalette())[image.GetPixel(0, 0)], 0x010203u); // entry 1 of the stored two
  EXPECT_EQ((*image.GetPalette())[image.GetPixel(3, 0)], 0u);
  SmartPtr<NativeImage> native = DecodeNativeBytes(decoder, Bmp(s), dc.Get());
  ASSERT_TRUE(native);
  EXPECT_EQ(static_cast<MemoryImage &>(*native).At(0, 0), 0x010203u);
  EXPECT_EQ(static_cast<MemoryImage &>(*native).At(3, 0), 0u);
}

// Pixels start where the file header says, past a gap after the table.
TEST_F(DecoderFixture, BmpPixelsStartAtTheFilesDataOffset) {
  BmpSpec s;
  s.width = 1, s.height = 1, s.bits = 24;
  // Four bytes of gap, then one pixel as blue, green, red, and one byte of row padding.
  s.pixels = {0xEE, 0xEE, 0xEE, 0xEE, 0x33, 0x22, 0x11, 0};
  Bytes bytes = Bmp(s);
  // Byte 10 is the low byte of the offset, which goes from 14 + 40 = 54 to 58, so there is no
  // carry into the next byte.
  bytes[10] += 4; // the data offset skips the first four bytes
  BMPDecoder decoder;
  SmartPtr<RawImage> raw = DecodeRawBytes(decoder, bytes);
  ASSERT_TRUE(raw);
  EXPECT_EQ(static_cast<RawImage32 &>(*raw).GetPixel(0, 0), 0x112233u);
  SmartPtr<NativeImage> native = DecodeNativeBytes(decoder, bytes, dc.Get());
  ASSERT_TRUE(native);
  EXPECT_EQ(static_cast<MemoryImage &>(*native).At(0, 0), 0x112233u);
}

TEST_F(DecoderFixture, BmpHeadersThatLieAreRefusedOnBothPaths) {
  // Each case starts from the valid default picture and changes what it names, so a refusal can be
  // traced to that change.
  auto with = [](auto change) {
    BmpSpec s;
    change(s);
    return Bmp(s);
  };
  struct Case {
    const char *what;
    Bytes bytes;
    bool rawReadsIt = false; // the raw path takes neither the file size nor the header as 40 bytes
    bool nativeReadsIt = false;
  } cases[] = {
      {"negative width", with([](BmpSpec &s) { s.width = -5; })},
      {"zero width", with([](BmpSpec &s) { s.width = 0; })},
      {"zero height", with([](BmpSpec &s) { s.height = 0; })},
      {"most negative height", with([](BmpSpec &s) { s.height = INT_MIN; })},
      {"width past 16 bits", with([](BmpSpec &s) { s.width = 70000; })},
      {"height past 16 bits", with([](BmpSpec &s) { s.height = -70000; })},
      {"pixels shorter than the rows", with([](BmpSpec &s) { s.pixelShortBy = 1; })},
      {"a huge picture from a few bytes", with([](BmpSpec &s) { s.width = 60000, s.height = 60000; })},
      {"a file size beyond the data", with([](BmpSpec &s) { s.fileSize = 0xFFFFFFF0; }), true},
      {"a header smaller than its fields", with([](BmpSpec &s) { s.headerSize = 12; })},
      {"a header size no version has", with([](BmpSpec &s) { s.headerSize = 64; })},
      {"run-length coding on the raw path", with([](BmpSpec &s) {
         // The pairs read: two pixels of colour 1, end of row, two pixels of colour 1, end of
         // picture. That fills the default 2 by 2.
         s.bits = 8, s.compression = 1, s.paletteEntries = 256, s.pixels = {2, 1, 0, 0, 2, 1, 0, 1};
       }), false, true},
      {"a colour count beyond the data",
       with([](BmpSpec &s) { s.bits = 8, s.coloursUsed = 0x40000000, s.paletteEntries = 4; })},
      {"a run-length picture too large for its bytes",
       with([](BmpSpec &s) { s.bits = 8, s.compression = 1, s.width = 65535, s.height = 65535, s.paletteEntries = 256; })},
      {"not a bitmap", Bytes{'B', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (auto &c : cases) {
    // A new decoder for each case, so nothing left by one file can affect the next.
    BMPDecoder decoder;
    EXPECT_EQ(bool(DecodeRawBytes(decoder, c.bytes)), c.rawReadsIt) << c.what;
    EXPECT_EQ(bool(DecodeNativeBytes(decoder, c.bytes, dc.Get())), c.nativeReadsIt) << c.what;
  }
}

// Bit-field masks inside the newer headers or behind the 40-byte one, with alpha where
// a mask gives it.
TEST_F(DecoderFixture, BmpBitFieldMasksInEveryHeaderVersion) {
  // Compression 3 gives masks for red, green and blue, and 6 adds one for alpha. alpha tells
  // whether the header version and compression together supply an alpha mask.
  struct Case {
    uint32_t headerSize, compression;
    bool alpha;
  } cases[] = {{40, 3, false}, {40, 6, true}, {52, 3, false}, {56, 3, true}, {108, 3, true}, {124, 3, true}};
  for (const Case &c : cases) {
    BmpSpec s;
    s.width = 2, s.height = -1, s.bits = 32, s.compression = c.compression, s.headerSize = c.headerSize;
    bool behind = c.headerSize == 40;
    // Behind a 40-byte header the masks stand where the palette would, so palette entries are used
    // to make room for three or four words. This also moves the data offset past them.
    s.paletteEntries = behind ? (c.compression == 6 ? 4 : 3) : 0;
    s.pixels = {0x33, 0x22, 0x11, 0x80, 0x66, 0x55, 0x44, 0x00}; // blue, green, red, alpha
    Bytes bytes = Bmp(s);
    const uint32_t masks[4] = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    // Mask i starts at byte 54 + 4 * i in both layouts, directly behind the 40-byte header or at
    // the same place inside a larger one. The 52-byte header has room for three only: a fourth
    // would land on byte 66, where its pixels begin.
    for (int i = 0; i < 4; ++i)
      if (behind ? i < int(s.paletteEntries) : c.headerSize >= 56 || i < 3)
        for (int k = 0; k < 4; ++k)
          bytes[14 + 40 + 4 * i + k] = uint8_t(masks[i] >> (8 * k));
    BMPDecoder decoder;
    SmartPtr<UnpackedContext> unpacked = new UnpackedContext;
    ASSERT_TRUE(DecodeNativeBytes(decoder, bytes, unpacked.Get())) << c.headerSize << "/" << c.compression;
    EXPECT_EQ(unpacked->transparent, c.alpha) << c.headerSize << "/" << c.compression;
    // The stored alpha byte 0x80 appears in the result only if a mask covers it; otherwise the top
    // byte is 0.
    EXPECT_EQ(unpacked->words[0], c.alpha ? 0x80112233u : 0x112233u) << c.headerSize << "/" << c.compression;
    // This pixel is stored with alpha 0, so the expected word is the same with and without a mask.
    EXPECT_EQ(unpacked->words[1], 0x445566u) << c.headerSize << "/" << c.compression;
  }
}

TEST_F(DecoderFixture, AFourBitBmpIsForTheNativePathOnly) {
  BmpSpec s;
  s.bits = 4, s.width = 3, s.height = 1, s.paletteEntries = 16;
  // Two pixels a byte, high half first: 0x12 holds indices 1 and 2, 0x30 holds 3 and an unused
  // half. Two zeros fill the row to four bytes. Palette entry i is 0x010203 * i.
  s.pixels = {0x12, 0x30, 0, 0};
  BMPDecoder decoder;
  EXPECT_FALSE(DecodeRawBytes(decoder, Bmp(s)));
  SmartPtr<NativeImage> native = DecodeNativeBytes(decoder, Bmp(s), dc.Get());
  ASSERT_TRUE(native);
  auto &image = static_cast<MemoryImage &>(*native);
  EXPECT_EQ(image.At(0, 0), 0x010203u);
  EXPECT_EQ(image.At(1, 0), 0x020406u);
  EXPECT_EQ(image.At(2, 0), 0x030609u);
}

// ---- GIF ----
TEST_F(DecoderFixture, GifSignatureIsCheckedWithoutCase) {
  // The last name shows that only the first three letters count; the version behind them is not
  // checked.
  for (const char *signature : {"GIF87a", "gif89a", "GIF00x"}) {
    GifBuilder gif(2, 1, 1, signature);
    gif.Image(2, 1, {0, 1});
    gif.Trailer();
    GIFDecoder decoder;
    EXPECT_TRUE(DecodeRawBytes(decoder, gif.bytes)) << signature;
  }
  GifBuilder notGif(2, 1, 1, "PNG89a");
  notGif.Image(2, 1, {0, 1});
  GIFDecoder decoder;
  EXPECT_FALSE(DecodeRawBytes(decoder, notGif.bytes));
}

TEST_F(DecoderFixture, AHugeScreenIsRefusedBeforeFramesAreComposedOnIt) {
  // A 9 by 7 frame on a screen of 25,609 by 18,505: the composed picture would take gigabytes.
  GifBuilder gif(25609, 18505, 1);
  // The file codes just 63 pixels, while the screen it claims has about 474 million.
  gif.Image(9, 7, std::vector<uint8_t>(63, 1));
  gif.Trailer();
  GIFDecoder decoder;
  EXPECT_FALSE(DecodeRawBytes(decoder, gif.bytes));
}

TEST_F(DecoderFixture, InterlacedRowsComeOutInNaturalOrder) {
  GifBuilder gif(1, 10, 4);
  // 0x40 marks the image as interlaced. Each pixel holds the number of its stored row, so the
  // decoded picture shows where that row went.
  gif.Image(1, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0x40);
  gif.Trailer();
  GIFDecoder decoder;
  SmartPtr<RawImage> raw = DecodeRawBytes(decoder, gif.bytes);
  ASSERT_TRUE(raw);
  // Interlacing sends rows 0 and 8 first, then 4, then 2 and 6, then the odd ones.
  const int storedAt[10] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
  for (int stored = 0; stored < 10; ++stored)
    EXPECT_EQ(static_cast<RawImage8 &>(*raw).GetPixel(0, storedAt[stored]), stored);
}

TEST_F(DecoderFixture, PictureSizeLimitsStopTheDecodeWithTheFramesBefore) {
  // 3001 is one column more than the 3,000 by 3,000 picture that the next test decodes; 0 is the
  // other end of the range.
  for (uint16_t width : {uint16_t(3001), uint16_t(0)}) {
    GifBuilder gif(4, 1, 1);
    gif.Image(4, 1, {1, 0, 1, 0});
    // No image data follows this descriptor, as the decoder must stop at the size. The frame
    // before it is kept, so the decode still gives a picture.
    gif.Descriptor(0, 0, width, 3000);
    gif.Trailer();
    GIFDecoder decoder;
    SmartPtr<RawImage> raw = DecodeRawBytes(decoder, gif.bytes);
    ASSERT_TRUE(raw) << width;
    EXPECT_EQ(decoder.GetAnimation()->GetFrames().size(), 1u);
  }
}

TEST_F(DecoderFixture, ThreeThousandSquaredIsDecoded) {
  // One colour, sent with ever longer strings until the table is full.
  GifBuilder gif(3000, 3000, 1);
  gif.Descriptor(0, 0, 3000, 3000);
  CodeWriter codes(2);
  codes.Clear();
  // Number of pixels each code stands for; the colour codes stand for one.
  std::vector<int> lengths(4096, 1);
  size_t left = 3000u * 3000u;
  int previous = 0;
  codes.Code(0);
  --left;
  // Codes 6 to 4095 can hold strings of 2 to 4,091 pixels. With the first single pixel they cover
  // 8,370,186 of the 9,000,000, so the table fills up and the rest must come from codes already in
  // it.
  while (left > 0) {
    int code;
    if (codes.next < 4096 && size_t(lengths[previous] + 1) <= left) {
      // Sends the code that the decoder is only just about to define: the previous string plus its
      // first pixel, so one pixel longer than the last.
      code = codes.next;
      lengths[code] = lengths[previous] + 1;
    } else {
      // The table is full, or a new string would be longer than what is left, so an existing code
      // is reused, starting from the highest and longest.
      code = std::min(codes.next, 4096) - 1;
      while (size_t(lengths[code]) > left)
        --code;
      if (code < 4)
        code = 0;
    }
    codes.Code(code);
    left -= size_t(lengths[code]);
    previous = code;
  }
  gif.Finish(codes);
  GIFDecoder decoder;
  SmartPtr<RawImage> raw = DecodeRawBytes(decoder, gif.bytes);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->GetWidth(), 3000);
  auto &image = static_cast<RawImage8 &>(*raw);
  EXPECT_EQ(image.GetPixel(2999, 2999), 0);
}

TEST_F(DecoderFixture, AFullTableWithoutAClearKeepsTwelveBitCodes) {
  const int count = 5000;
  Bytes pixels;
  for (int i = 0; i < count; ++i)
    pixels.push_back(uint8_t((i * 37) % 251));
  GifBuilder gif(100, 50, 8);
  gif.Image(100, 50, pixels);
  gif.Trailer();
  GIFDecoder decoder;
  SmartPtr<RawImage> raw = DecodeRawBytes(decoder, gif.bytes);
  ASSERT_TRUE(raw);
  auto &image = static_cast<RawImage8 &>(*raw);
  // Mismatches are counted and checked once, so a broken decode gives one failure and not
  // thousands.
  int wrong = 0;
  for (int i = 0; i < count; ++i)
    wrong += image.GetPixel(i % 100, i / 100) != pixels[size_t(i)];
  EXPECT_EQ(wrong, 0);
}

TEST_F(DecoderFixture, ACodeOnePastTheTableRightAfterAClearIsCorrupt) {
  GifBuilder gif(4, 1, 1);
  gif.Descriptor(0, 0, 4, 1);
  CodeWriter codes(2);
  codes.Clear();
  codes.Code(6); // next = clear + 2, but there is no previous string
  codes.Code(1);
  gif.Finish(codes);
  GIFDecoder decoder;
  SmartPtr<RawImage> raw = DecodeRawBytes(decoder, gif.bytes);
  // Corrupt codes end the frame but do not fail the decode: the picture is still returned.
  ASSERT_TRUE(raw);
  for (int x = 0; x < 4; ++x)
    EXPECT_EQ(static_cast<RawImage8 &>(*raw).GetPixel(x, 0), 0); // nothing written

  // With a previous string the same code repeats it and its first byte.
  GifBuilder good(3, 1, 1);
  good.Descriptor(0, 0, 3, 1);
  CodeWriter fine(2);
  fine.Clear();
  fine.Code(1);
  // Code 1 gives one pixel. Code 6 is not in the table yet and becomes 1 followed by its own first
  // byte, so 1, 1. Together they fill the three pixels.
  fine.Code(6);
  good.Finish(fine);
  raw = DecodeRawBytes(decoder, good.bytes);
  ASSERT_TRUE(raw);
  for (int x = 0; x < 3; ++x)
    EXPECT_EQ(static_cast<RawImage8 &>(*raw).GetPixel(x, 0), 1);
}

TEST_F(DecoderFixture, LoopCountsDelaysAndASecondDecode) {
  GifBuilder gif(2, 1, 1);
  gif.Control(0);
  gif.Image(2, 1, {0, 1});
  gif.Control(5);
  gif.Image(2, 1, {1, 0});
  gif.Trailer();
  GIFDecoder decoder;
  ASSERT_TRUE(DecodeRawBytes(decoder, gif.bytes));
  EXPECT_EQ(decoder.GetAnimation()->GetLoopCount(), 1u); // a delay of 0 plays once
  // The file counts delays in hundredths of a second and the frame in milliseconds, so 5 becomes
  // 50.
  EXPECT_EQ(decoder.GetAnimation()->GetFrames().back()->delay, 50u);

  GifBuilder looped(2, 1, 1);
  looped.Control(0);
  // The loop count is read after the zero delay and replaces the single play it would give.
  looped.Loop(7);
  looped.Image(2, 1, {0, 1});
  looped.Trailer();
  ASSERT_TRUE(DecodeRawBytes(decoder, looped.bytes));
  EXPECT_EQ(decoder.GetAnimation()->GetLoopCount(), 7u);
  // The same decoder held two frames after the first file; one here shows that a decode starts
  // over.
  EXPECT_EQ(decoder.GetAnimation()->GetFrames().size(), 1u);

  GifBuilder plain(2, 1, 1);
  plain.Image(2, 1, {0, 1});
  plain.Trailer();
  ASSERT_TRUE(DecodeRawBytes(decoder, plain.bytes));
  // With neither a delay nor a loop count the result is 0, and the 7 of the file before is not
  // carried over.
  EXPECT_EQ(decoder.GetAnimation()->GetLoopCount(), 0u);
}

TEST_F(DecoderFixture, ATransparentIndexPastThePaletteGivesAMaskAndLeavesThePalette) {
  GifBuilder gif(3, 1, 1);
  // The transparent index is 3, though one bit a pixel gives a palette of two entries.
  gif.Control(10, 3);
  gif.Image(3, 1, {0, 3, 1});
  gif.Trailer();
  GIFDecoder decoder;
  SmartPtr<NativeImage> native = DecodeNativeBytes(decoder, gif.bytes, dc.Get());
  ASSERT_TRUE(native);
  auto *mask = static_cast<MemoryMask *>(native->GetMask());
  ASSERT_NE(mask, nullptr);
  // Only the middle pixel uses index 3, so it alone is transparent.
  EXPECT_EQ(mask->transparent, (std::vector<bool>{false, true, false}));
  SmartPtr<RawImage> raw = DecodeRawBytes(decoder, gif.bytes);
  // The palette is not extended to make room for index 3.
  EXPECT_EQ(static_cast<RawImage8 &>(*raw).GetPalette()->GetCount(), 2);
}

TEST_F(DecoderFixture, AnimationsNeedTwoFramesUnlessASingleOneIsAllowed) {
  TempFolder folder("gui-gif-frames");
  GifBuilder one(2, 1, 1);
  one.Image(2, 1, {0, 1});
  one.Trailer();
  GifBuilder two = one;
  // Takes off the trailer byte, so the second image follows the first inside the same file.
  two.bytes.pop_back();
  two.Image(2, 1, {1, 1});
  two.Trailer();
  WriteFile(folder / "one.gif", one.bytes);
  WriteFile(folder / "two.GIF", two.bytes);
  MultiImageDecoder multi;
  multi.AddDecoder(new GIFDecoder, "gif");
  ASSERT_TRUE(multi.DecodeNative(folder / "one.gif", dc.Get()));
  // The argument says whether a single frame is enough. The file decoded fine either way; only the
  // animation is withheld.
  EXPECT_FALSE(multi.GetAnimation(false));
  EXPECT_TRUE(multi.GetAnimation(true));
  ASSERT_TRUE(multi.DecodeNative(folder / "two.GIF", dc.Get()));
  ASSERT_TRUE(multi.GetAnimation(false));
  // Two frames, not three: the animation belongs to the latest file decoded.
  EXPECT_EQ(multi.GetAnimation(false)->GetFrames().size(), 2u);
}
