/*
 * Turns 32-bit pixel rows into PNG bytes and files. The frame buffer and path-based writers all
 * pass through EncodePng, which packs the rows for the encoder.
 */
#include "png.h"
#include "platform/FrameBuffer.h"
#include "compat_png.h"

#include <cstring>
#include <filesystem>
#include <fstream>

std::vector<uint8_t> EncodePng(int width, int height, const uint8_t *topRow, long pitch) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  // The encoder gets rows without gaps, so each is copied on its own. With a pitch of -2560, row 2
  // is read 5120 bytes before `topRow`.
  for (int y = 0; y < height; ++y)
    std::memcpy(&pixels[static_cast<size_t>(y) * width], topRow + y * pitch, sizeof(uint32_t) * width);
  return compat::EncodePng(width, height, pixels.data());
}

bool WritePng(const std::string &path, int width, int height, const uint8_t *topRow, long pitch) {
  std::vector<uint8_t> bytes = EncodePng(width, height, topRow, pitch);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened leaves the stream failed, so the write does nothing and the
  // answer is false.
  return static_cast<bool>(file);
}

bool SaveFrameBufferPng(const FrameBuffer &fb, const std::string &path) {
  return WritePng(path, fb.GetWidth(), fb.GetHeight(), fb.GetRow(0), fb.GetPitch());
}

std::string TestPicturePath(const std::string &name) {
  std::filesystem::path folder = std::filesystem::path(VOK_TEST_PICTURES);
  // Does nothing when the folder already exists.
  std::filesystem::create_directories(folder);
  return (folder / (name + ".png")).string();
}
