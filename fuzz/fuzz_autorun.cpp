// A description file from the fuzzer, read as the launcher reads it: the whole file read
// once into its sections, texts cut to their buffers, numbers with their fallback, flags
// and colours. (The launcher's screens on such values are the discstart tests'.)
#include "discstart/autorun.h"
#include "win32/files.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
const char kFile[] = "C:\\autorun.inf";

std::string HostFile() {
  static const std::string path = [] {
    const auto folder = std::filesystem::temp_directory_path() / ("vok-fuzz-autorun-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    compat::SetDriveTable({{'C', folder.string(), DRIVE_FIXED}});
    return (folder / "autorun.inf").string();
  }();
  return path;
}

void Read(const char *sectionName) {
  autorun::Section section(kFile, sectionName);
  char text[autorun::kShort];
  for (const char *key : {"Title", "Object1", "Action1", "Text1", "ButtonTextA"}) {
    const bool found = section.Text(key, text, sizeof text);
    const std::string whole = section.Text(key, autorun::kTitle);
    if (found != !whole.empty() || whole.compare(0, std::strlen(text), text) != 0)
      std::abort(); // the value cut to the buffer
  }
  for (const char *key : {"BackGround", "Button1", "ButtonX1", "GlobalClick"}) {
    const int32_t a = section.Int(key, -7), b = section.Int(key, -8);
    if (a != b && (a != -7 || b != -8 || !section.Text(key).empty()))
      std::abort(); // only a missing key takes the fallback
  }
  (void)section.Flag("Landscape", false);
  uint8_t rgb[3] = {1, 2, 3};
  if (!section.Colour("LightHilite", rgb) && (rgb[0] != 1 || rgb[1] != 2 || rgb[2] != 3))
    std::abort(); // a missing colour changes nothing
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  const std::string text(reinterpret_cast<const char *>(bytes), size);
  uint8_t rgb[3];
  autorun::ParseColour(text.c_str(), rgb);
  std::ofstream(HostFile(), std::ios::binary | std::ios::trunc) << text;
  Read("Lundar");
  Read("Screen Initial");
  // The next input is written within one step of the file clock, maybe at the same size:
  // nothing read from this one may be kept for it.
  autorun::ForgetKeptSections();
  return 0;
}
