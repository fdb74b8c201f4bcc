// A file's version block from the fuzzer: the version functions find the first marker that
// is followed by its eight bytes, wherever it lies, also across the reader's 64 KB chunks
// (the first two bytes put zero bytes before the rest, near the start or about 64 KB).
#include "win32/files.h"
#include "win32/version.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {
std::string FilePath() {
  static std::string path = [] {
    auto f = std::filesystem::temp_directory_path() / ("vok-fuzz-version-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(f);
    compat::SetDriveTable({{'C', f.string(), DRIVE_FIXED}, {'Z', "/", DRIVE_FIXED}});
    return (f / "program.exe").string();
  }();
  return path;
}

// The marker, kept shifted by one so that this program carries no block of its own.
std::string Marker() {
  const unsigned char shifted[] = {0x80, 'W', 'P', 'L', 'G', 'J', 'M', 'F', 'W', 'F', 'S', 'T', 'J', 'P', 'O', 0x02};
  std::string marker;
  for (unsigned char c : shifted)
    marker += static_cast<char>(c - 1);
  return marker;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (size < 2)
    return 0;
  const size_t lead = bytes[0] + (bytes[1] & 1 ? 65536 - 128 : 0);
  std::string file(lead, '\0');
  file.append(reinterpret_cast<const char *>(bytes + 2), size - 2);
  std::ofstream(FilePath(), std::ios::binary | std::ios::trunc).write(file.data(), std::streamsize(file.size()));

  static const std::string marker = Marker();
  const size_t at = file.find(marker);
  const bool expected = at != std::string::npos && at + compat::kVersionBlockSize <= file.size();
  DWORD handle = 1;
  const DWORD needed = GetFileVersionInfoSizeA("C:\\program.exe", &handle);
  if ((needed != 0) != expected || handle != 0)
    std::abort();
  VS_FIXEDFILEINFO info{};
  const BOOL read = GetFileVersionInfoA("C:\\program.exe", 0, sizeof info, &info);
  if ((read != FALSE) != expected)
    std::abort();
  if (!expected)
    return 0;
  void *value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(&info, "\\", &value, &length) || value != &info || length != sizeof info)
    std::abort();
  uint32_t words[2];
  std::memcpy(words, file.data() + at + marker.size(), sizeof words); // little-endian host
  if (info.dwFileVersionMS != words[0] || info.dwFileVersionLS != words[1])
    std::abort();
  return 0;
}
