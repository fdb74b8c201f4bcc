// Raw images, their native forms with masks, and the transparency filter.
#include "GuiTestDevice.h"
#include "ZANAPI/GUI/Animation.h"
#include "ZANAPI/GUI/ImageFilter.h"

#include <gtest/gtest.h>

using namespace gui_test;

TEST(GuiImages, RowLayoutsOfEightAndOneBitImages) {
  // Rows of 8-bit pixels are padded to a multiple of four bytes, so a width of 5 takes 8.
  const struct {
    int width, stride;
  } eight[] = {{3, 4}, {4, 4}, {5, 8}};
  for (const auto &c : eight)
    EXPECT_EQ(RawImage8(c.width, 1, nullptr).GetStride(), c.stride) << c.width;

  // Nine bits are one full byte and one bit over. They need two bytes, padded to four.
  RawImage1 nine(9, 2);
  EXPECT_EQ(nine.GetFullBytes(), 1);
  EXPECT_EQ(nine.GetRemainingBits(), 1);
  EXPECT_EQ(nine.GetBytesPerRow(), 2);
  EXPECT_EQ(nine.GetStride(), 4);
  // Both masks fit 256 >> remaining bits: one bit over gives 128, none gives 256, which lies
  // outside a byte and so matches no bit in it.
  EXPECT_EQ(nine.GetEndMask(), 128);
  EXPECT_EQ(RawImage1(16, 1).GetEndMask(), 256);
}

TEST(GuiImages, BitCursorWritesFromTheMostSignificantBit) {
  RawImage1 mask(10, 2);
  // Row 1 begins at byte 4, after the padding of row 0. Bit 0 is the top bit of byte 4 and bit 9
  // the second highest of byte 5, hence 0x80 and 0x40.
  mask.StartRow(1);
  for (int x = 0; x < 10; ++x)
    mask.WriteBit(x == 0 || x == 9);
  EXPECT_EQ(mask.GetPixels()[4], 0x80);
  EXPECT_EQ(mask.GetPixels()[5], 0x40);
  EXPECT_TRUE(mask.GetBit(9, 1));
  EXPECT_FALSE(mask.GetBit(8, 1));
}

TEST(GuiImages, CornerFilterClearsMagentaAndMakesTheRestOpaque) {
  SmartPtr<RawImage32> image = new RawImage32(3, 2);
  const uint32_t magenta = 0x00FF00FF;
  // The upper left pixel supplies the colour to clear. The black pixel has alpha 0 like the
  // others, and must come out as opaque black, distinct from a cleared pixel's plain 0.
  uint32_t pixels[] = {magenta, 0x00123456, magenta, 0x00000000, magenta, 0x00FFFFFF};
  std::copy(std::begin(pixels), std::end(pixels), image->GetPixels());
  SmartPtr<TransparentImageFilter> filter = new TransparentImageFilter(TransparentImageFilter::TopLeft);
  // The filter works in place and returns the picture it was given, so the caller's pixels are
  // changed.
  EXPECT_EQ(filter->Filter(image.Get()).Get(), image.Get());
  EXPECT_TRUE(image->IsTransparent());
  uint32_t expected[] = {0, 0xFF123456, 0, 0xFF000000, 0, 0xFFFFFFFF};
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), image->GetPixels()));
}

TEST(GuiImages, PaletteFilterFindsTheColourOrLeavesNoTransparentIndex) {
  SmartPtr<Palette> palette = new Palette(3);
  (*palette)[0] = 0x000000, (*palette)[1] = 0x00FF00, (*palette)[2] = 0x00FF00;
  SmartPtr<RawImage8> image = new RawImage8(2, 2, palette.Get());
  // This colour is not in the palette, so the picture ends without a transparent index.
  SmartPtr<TransparentImageFilter> missing = new TransparentImageFilter(0x123456u);
  missing->Filter(image.Get());
  EXPECT_EQ(image->GetTransparentIndex(), -1);
  SmartPtr<TransparentImageFilter> green = new TransparentImageFilter(0x00FF00u);
  green->Filter(image.Get());
  // Entries 1 and 2 are the same green; a search by colour settles on the first.
  EXPECT_EQ(image->GetTransparentIndex(), 1);
  // The corner filter takes the index stored in the pixel and does no colour search, so it yields
  // 2 although entry 1 looks the same.
  image->SetPixel(1, 1, 2);
  SmartPtr<TransparentImageFilter> corner = new TransparentImageFilter(TransparentImageFilter::BottomRight);
  corner->Filter(image.Get());
  EXPECT_EQ(image->GetTransparentIndex(), 2);
}

TEST(GuiImages, OpaqueRawImageGivesNativeImageWithoutMaskWhateverItsAlpha) {
  SmartPtr<MemoryContext> dc = new MemoryContext;
  SmartPtr<RawImage32> image = new RawImage32(2, 1);
  // The alphas 0 and 0x7F would matter in a transparent picture. This one is not flagged as such,
  // so no mask is made and the colour is kept.
  image->SetPixel(0, 0, 0x00ABCDEF), image->SetPixel(1, 0, 0x7F000001);
  SmartPtr<NativeImage> native = image->GetNative(dc.Get());
  ASSERT_TRUE(native);
  EXPECT_EQ(native->GetMask(), nullptr);
  EXPECT_EQ(static_cast<MemoryImage *>(native.Get())->At(0, 0), 0xABCDEFu);
}

TEST(GuiImages, TransparentPixelsAreBlackInTheNativeImageAndShowTheBackground) {
  SmartPtr<MemoryContext> dc = new MemoryContext;
  SmartPtr<RawImage32> image = new RawImage32(2, 1);
  image->SetTransparent(true);
  image->SetPixel(0, 0, 0x00FF0000); // alpha 0 but a colour: still transparent
  image->SetPixel(1, 0, 0xFF00FF00);
  SmartPtr<NativeImage> native = image->GetNative(dc.Get());
  ASSERT_TRUE(native && native->GetMask());
  EXPECT_EQ(static_cast<MemoryImage *>(native.Get())->At(0, 0), 0u);
  // Converting also changes the source: the colour under the transparent pixel is cleared in the
  // raw image itself.
  EXPECT_EQ(image->GetPixel(0, 0), 0u);

  // The blue background shows through at pixel 0. Without the mask, the black stored there would
  // cover it.
  SmartPtr<MemoryImage> back = new MemoryImage(2, 1, 0x0000FF);
  back->GetGraphics()->DrawImage(image.Get(), 0, 0);
  EXPECT_EQ(back->At(0, 0), 0x0000FFu);
  EXPECT_EQ(back->At(1, 0), 0x00FF00u);
}

TEST(GuiImages, EightBitMaskMarksTheTransparentIndex) {
  SmartPtr<MemoryContext> dc = new MemoryContext;
  SmartPtr<Palette> palette = new Palette(2);
  (*palette)[0] = 0xFF0000, (*palette)[1] = 0x0000FF;
  SmartPtr<RawImage8> image = new RawImage8(3, 1, palette.Get());
  // Only the middle pixel uses index 1, so the mask must mark that one and neither neighbour.
  image->SetPixel(0, 0, 0), image->SetPixel(1, 0, 1), image->SetPixel(2, 0, 0);
  image->SetTransparentIndex(1);
  SmartPtr<NativeImage> native = image->GetNative(dc.Get());
  auto *mask = static_cast<MemoryMask *>(native->GetMask());
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->transparent, (std::vector<bool>{false, true, false}));
}

TEST(GuiImages, NativeImageHandsOutOneGraphics) {
  SmartPtr<MemoryImage> image = new MemoryImage(4, 4);
  Graphics *g = image->GetGraphics();
  // The image and its display context share one graphics object, so colour, clip and font set
  // through either are seen by both.
  EXPECT_EQ(image->GetGraphics(), g);
  EXPECT_EQ(g->GetDisplayContext(), image->GetDisplayContext());
  EXPECT_EQ(image->GetDisplayContext()->GetGraphics(), g);
}

TEST(GuiImages, AnimationRealizesRawFramesAndComposesDifferentSizes) {
  SmartPtr<MemoryContext> dc = new MemoryContext;
  // The second frame is smaller than the 4 by 4 canvas, which is what makes composing necessary.
  Animation::FrameList frames;
  frames.push_back(new AnimationFrame(new RawImage32(4, 4), 100));
  frames.push_back(new AnimationFrame(new RawImage32(2, 2), 100));
  SmartPtr<Animation> animation = new Animation(frames, 4, 4, 0);
  EXPECT_TRUE(animation->NeedsComposing());
  // Puts a native image in place of the raw one in each frame. The compose image is checked after
  // this step and has the canvas width, not that of the smaller frame.
  animation->RealizeFrames(dc.Get());
  for (auto &frame : animation->GetFrames())
    EXPECT_NE(dynamic_cast<NativeImage *>(frame->image.Get()), nullptr);
  ASSERT_NE(animation->GetComposeImage(), nullptr);
  EXPECT_EQ(animation->GetComposeImage()->GetWidth(), 4);
}
