#include "ZANAPI/GUI/GIFDecoder.h"
#include "ZANAPI/BufferExceptions.h"
#include "ZANAPI/FileReader.h"

#include <cstring>

namespace ZANAPI {
namespace {
const int kTableSize = 4096;
const int kMaxCodeBits = 12;
// Roots exist for 0..255 only, so a larger minimum code size would reach unset entries.
const int kMaxMinimumCodeSize = 8;

enum Block : uint8_t { Extension = 0x21, ImageBlock = 0x2C, Trailer = 0x3B };
enum Label : uint8_t { GraphicControl = 0xF9, Application = 0xFF };

void Deinterlace(const std::vector<uint8_t> &stored, RawImage8 &image) {
  static const int kPasses[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
  int width = image.GetWidth(), height = image.GetHeight(), source = 0;
  for (auto &pass : kPasses)
    for (int y = pass[0]; y < height; y += pass[1])
      std::memcpy(image.StartRow(y), &stored[size_t(source++) * width], width);
}

void CopyRows(const std::vector<uint8_t> &stored, RawImage8 &image) {
  for (int y = 0; y < image.GetHeight(); ++y)
    std::memcpy(image.StartRow(y), &stored[size_t(y) * image.GetWidth()], image.GetWidth());
}
} // namespace

// Codes taken least significant bit first from the data sub-blocks, read a block at a time.
class GIFDecoder::Bits {
public:
  explicit Bits(FileReader &in) : in_(in) { Fill(in_.ReadByte()); }
  // False when the data ends before the code is complete.
  bool Next(int size, int &code) {
    while (count_ < size) {
      if (sawTerminator)
        return false;
      if (at_ == length_) {
        uint8_t next = in_.ReadByte();
        if (next == 0) {
          sawTerminator = true;
          return false;
        }
        Fill(next);
      }
      accumulator_ |= uint32_t(block_[at_++]) << count_;
      count_ += 8;
    }
    code = static_cast<int>(accumulator_ & ((1u << size) - 1));
    accumulator_ >>= size;
    count_ -= size;
    return true;
  }
  bool sawTerminator = false;

private:
  void Fill(uint8_t size) {
    if (size == 0) {
      sawTerminator = true;
      length_ = at_ = 0;
      return;
    }
    in_.ReadBytes(block_, size);
    length_ = size, at_ = 0;
  }
  FileReader &in_;
  uint8_t block_[255];
  uint32_t accumulator_ = 0;
  int count_ = 0;
  uint8_t length_ = 0, at_ = 0;
};

GIFDecoder::GIFDecoder() : table_(kTableSize) {}

SmartPtr<NativeImage> GIFDecoder::DecodeNative(DisplayContext *dc) {
  rawMode_ = 0;
  dc_ = dc;
  SmartPtr<Image> image = Decode();
  return SmartPtr<NativeImage>(dynamic_cast<NativeImage *>(image.Get()));
}

SmartPtr<RawImage> GIFDecoder::DecodeRaw() {
  rawMode_ = 1;
  SmartPtr<Image> image = Decode();
  return SmartPtr<RawImage>(dynamic_cast<RawImage *>(image.Get()));
}

void GIFDecoder::ResetImageState() {
  transparentIndex_ = -1;
  interlaced_ = 0;
  palette_ = nullptr;
  pending_ = new AnimationFrame(nullptr, 0);
}

SmartPtr<Palette> GIFDecoder::ReadPalette(int exponent) {
  FileReader &in = *GetReader();
  SmartPtr<Palette> palette = new Palette(1 << exponent);
  for (int i = 0; i < palette->GetCount(); ++i) {
    uint8_t rgb[3];
    in.ReadBytes(rgb, 3);
    (*palette)[i] = uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
  }
  return palette;
}

SmartPtr<Image> GIFDecoder::Decode() {
  lastImage_ = nullptr;
  animation_ = nullptr;
  needsComposing_ = 0;
  frames_.clear();
  loopCount_ = 0;
  globalPalette_ = nullptr;
  FileReader &in = *GetReader();
  char header[6];
  in.ReadBytes(header, 6);
  header_.assign(header, 6);
  if ((header[0] | 0x20) != 'g' || (header[1] | 0x20) != 'i' || (header[2] | 0x20) != 'f')
    return nullptr;
  screenWidth_ = in.ReadShort();
  screenHeight_ = in.ReadShort();
  // Frames are composed on a picture of the screen's size: a huge screen is refused like a huge frame.
  if (uint64_t(screenWidth_) * screenHeight_ > kMaxPixels)
    return nullptr;
  uint8_t packed = in.ReadByte();
  globalExponent_ = (packed & 7) + 1;
  colourResolution_ = ((packed >> 4) & 7) + 1;
  globalTable_ = packed >> 7;
  background_ = in.ReadByte();
  in.ReadByte(); // pixel aspect
  if (globalTable_)
    globalPalette_ = ReadPalette(globalExponent_);
  ResetImageState();
  try {
    for (bool more = true; more;) {
      switch (in.ReadByte()) {
      case Extension: ReadExtension(); break;
      case ImageBlock: ReadImage(); break;
      case Trailer: more = false; break;
      default: break;
      }
    }
  } catch (const MessageException &) {
    // The end of the data or a size limit: the frames read so far are the result.
  }
  if (frames_.empty())
    return nullptr;
  animation_ = new Animation(frames_, screenWidth_, screenHeight_, loopCount_);
  Image *first = frames_.front()->image.Get();
  if (rawMode_) {
    auto *raw = dynamic_cast<RawImage8 *>(first);
    animation_->SetFirstFrameTransparent(raw && raw->GetTransparentIndex() != -1);
  } else {
    auto *native = dynamic_cast<NativeImage *>(first);
    animation_->SetFirstFrameTransparent(native && native->GetMask());
    animation_->RealizeFrames(dc_);
  }
  lastImage_ = frames_.front()->image;
  return lastImage_;
}

void GIFDecoder::SkipSubBlocks(uint8_t size) {
  FileReader &in = *GetReader();
  while (size) {
    in.SkipBytes(size);
    size = in.ReadByte();
  }
}

void GIFDecoder::ReadExtension() {
  FileReader &in = *GetReader();
  uint8_t label = in.ReadByte();
  uint8_t size = in.ReadByte();
  if (label == GraphicControl) {
    uint8_t packed = in.ReadByte();
    uint16_t delay = in.ReadShort();
    uint8_t index = in.ReadByte();
    uint32_t disposal = (packed >> 2) & 7;
    pending_->disposal = disposal < 4 ? disposal : 0;
    pending_->delay = uint32_t(delay) * 10;
    if (delay == 0)
      loopCount_ = 1;
    transparentIndex_ = (packed & 1) ? index : -1;
    size = in.ReadByte();
  } else if (label == Application) {
    char name[11];
    in.ReadBytes(name, 11);
    size = in.ReadByte();
    if (std::memcmp(name, "NETSCAPE2.0", 11) == 0) {
      in.ReadByte(); // sub-block id
      loopCount_ = in.ReadShort();
      size = in.ReadByte();
    }
  }
  SkipSubBlocks(size);
}

void GIFDecoder::ReadImage() {
  FileReader &in = *GetReader();
  pending_->x = in.ReadShort();
  pending_->y = in.ReadShort();
  imageWidth_ = in.ReadShort();
  imageHeight_ = in.ReadShort();
  if (uint64_t(imageWidth_) * imageHeight_ > kMaxPixels)
    throw FileReaderException("Image too big.");
  if (imageWidth_ == 0 || imageHeight_ == 0)
    throw FileReaderException("Image too small.");
  uint8_t packed = in.ReadByte();
  interlaced_ = (packed >> 6) & 1;
  palette_ = (packed & 0x80) ? ReadPalette((packed & 7) + 1) : globalPalette_;
  std::vector<uint8_t> pixels(size_t(imageWidth_) * imageHeight_, 0);
  DecodePixels(pixels);
  if (!palette_ && !rawMode_) {
    // No colour table at all: the native picture shows the indices as greys.
    palette_ = new Palette(256);
    for (int i = 0; i < 256; ++i)
      (*palette_)[i] = uint32_t(i) * 0x010101;
  }
  SmartPtr<RawImage8> image = new RawImage8(uint16_t(imageWidth_), uint16_t(imageHeight_), palette_.Get());
  if (interlaced_)
    Deinterlace(pixels, *image);
  else
    CopyRows(pixels, *image);
  if (imageWidth_ != screenWidth_ || imageHeight_ != screenHeight_)
    needsComposing_ = 1;
  image->SetTransparentIndex(transparentIndex_);
  if (rawMode_)
    pending_->image = image.Get();
  else
    pending_->image = image->GetNative(dc_).Get();
  frames_.push_back(pending_);
  ResetImageState();
}

// Fills pixels from the LZW data; corrupt or short data ends the picture where it stands.
void GIFDecoder::DecodePixels(std::vector<uint8_t> &pixels) {
  FileReader &in = *GetReader();
  int minimum = in.ReadByte();
  Bits bits(in);
  if (minimum <= kMaxMinimumCodeSize) {
    const int clear = 1 << minimum, end = clear + 1;
    // An earlier image with a smaller code size left strings where this one's roots are.
    for (int i = 0; i < clear; ++i)
      table_[i] = Code{-1, uint8_t(i), uint8_t(i), 1};
    int next = clear + 2, size = minimum + 1, previous = -1, code;
    size_t position = 0;
    while (bits.Next(size, code)) {
      if (code > next || code == end)
        break;
      if (code == clear) {
        size = minimum + 1, next = clear + 2, previous = -1;
        continue;
      }
      // A code one past the table repeats the previous string; right after a clear there is none.
      if (code == next && previous < 0)
        break;
      const Code &known = code == next ? table_[previous] : table_[code];
      uint16_t length = code == next ? uint16_t(known.length + 1) : known.length;
      uint8_t first = known.first;
      if (length > pixels.size() - position)
        break;
      if (previous >= 0 && next < kTableSize) {
        table_[next] = Code{int16_t(previous), table_[previous].first, first, uint16_t(table_[previous].length + 1)};
        ++next;
        if (next > (1 << size) - 1 && next < kTableSize && size < kMaxCodeBits)
          ++size;
      }
      // The string's bytes come out last first, following the prefixes back.
      uint8_t *out = &pixels[position + length - 1];
      for (int c = code; c >= 0; c = table_[c].prefix)
        *out-- = table_[c].last;
      position += length;
      previous = code;
    }
  }
  // The terminating zero sub-block, unless the data already ended on it.
  if (!bits.sawTerminator)
    in.ReadByte();
}
} // namespace ZANAPI
