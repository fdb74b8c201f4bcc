// Helpers of the decoder tests: bytes of hand-made pictures, files, and decoding through
// the in-memory device.
#pragma once
#include "ZANAPI/FileReader.h"
#include "ZANAPI/GUI/ImageDecoder.h"
#include "GuiTestDevice.h"
#include "common/LittleEndian.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace gui_test {
using Bytes = std::vector<uint8_t>;

inline void Put(Bytes &b, uint32_t value, unsigned width) {
  uint8_t field[4];
  PutLE(field, value, width);
  b.insert(b.end(), field, field + width);
}
inline void Put(Bytes &b, const std::string &text) { b.insert(b.end(), text.begin(), text.end()); }

inline Bytes ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}
inline void WriteFile(const std::string &path, const Bytes &bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
}

inline SmartPtr<RawImage> DecodeRawBytes(ImageDecoder &decoder, const Bytes &bytes) {
  FileReader reader;
  reader.Open(bytes.data(), uint32_t(bytes.size()));
  return decoder.DecodeRaw(reader);
}
inline SmartPtr<NativeImage> DecodeNativeBytes(ImageDecoder &decoder, const Bytes &bytes, DisplayContext *dc) {
  FileReader reader;
  reader.Open(bytes.data(), uint32_t(bytes.size()));
  return decoder.DecodeNative(reader, dc);
}

// A folder of its own under the system's temporary folder, removed with the object.
// Keeps the unpacked picture, alpha and transparent flag included, that a native one is made of.
class UnpackedContext : public MemoryContext {
public:
  SmartPtr<NativeImage> CreateNativeImage(const RawImage32 &raw) override {
    transparent = raw.IsTransparent();
    words.clear();
    for (int y = 0; y < raw.GetHeight(); ++y)
      for (int x = 0; x < raw.GetWidth(); ++x)
        words.push_back(raw.GetPixel(x, y));
    return MemoryContext::CreateNativeImage(raw);
  }
  bool transparent = false;
  std::vector<uint32_t> words;
};

struct TempFolder {
  std::filesystem::path path;
  explicit TempFolder(const std::string &name) {
    path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::string operator/(const std::string &file) const { return (path / file).string(); }
};
} // namespace gui_test
