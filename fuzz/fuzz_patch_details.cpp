// The optional update's description from the fuzzer: read by the details page into its
// text area, which shows every byte before the first zero in order, its line ends as lines.
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/MSWindowManager.h"
#include "ZANAPI/GUI/TextSegment.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/PatchDetailsCtrl.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "win32/files.h"
#include "win32/system.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
using ZANAPI::SmartPtr;

struct DetailsPage {
  std::string file;
  SmartPtr<ZANAPI::MSWindowManager> manager;
  SmartPtr<ZANAPI::MSWindow> window;
  SmartPtr<ZANUpdate::PatchDetailsCtrl> page;

  DetailsPage() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto folder = std::filesystem::temp_directory_path() / ("vok-fuzz-details-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    file = (folder / "details.txt").string();
    compat::SetDriveTable({{'C', folder.string(), DRIVE_FIXED}});
    compat::SetDesktop(compat::Desktop{1024, 768, 32});
    ZANUpdate::UpdaterConfig &config = ZANUpdate::UpdaterConfig::Get();
    config.Reset();
    config.resources.LoadBuiltIn(nullptr, ZANUpdate::kBuiltInCollectionResource);
    ZANUpdate::SetMessageBoxAnswerer([](const ZANAPI::GUIString &, const ZANAPI::GUIString &, int32_t) { return 1; });
    manager = new ZANAPI::MSWindowManager;
    window = new ZANAPI::MSWindow;
    window->SetStyle(ZANAPI::Window::ClientSize);
    window->Open(ZANAPI::Rect(0, 0, 460, 320));
    page = new ZANUpdate::PatchDetailsCtrl;
    page->SetPosSize(0, 0, 460, 320);
    window->AddComponent(page.Get());
  }
};

std::string Shown(const ZANAPI::TextArea &area) {
  std::string out;
  for (const auto &segment : area.GetSegments())
    if (auto *text = dynamic_cast<const ZANAPI::TextSegment *>(segment.Get()))
      out += text->text.ToStdString() + (text->endsLine ? "\n" : "");
  return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static DetailsPage *details = new DetailsPage;
  std::FILE *out = std::fopen(details->file.c_str(), "wb");
  if (!out)
    return 0;
  std::fwrite(bytes, 1, size, out);
  std::fclose(out);
  details->page->LoadDetailsFile("C:\\details.txt");
  // Within one piece of the area's text; an empty file leaves what was shown.
  if (size == 0 || size >= ZANAPI::GUIString::kMaxLength)
    return 0;
  // The file's text with CR LF read as one line end, to its first zero; in the area a CR
  // LF left, a CR or a line feed ends a line.
  std::string read;
  for (size_t i = 0; i < size && bytes[i] != 0; ++i)
    if (!(bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n'))
      read.push_back(char(bytes[i]));
  std::string expected;
  for (size_t i = 0; i < read.size(); ++i)
    if (read[i] != '\r')
      expected.push_back(read[i]);
    else if (i + 1 == read.size() || read[i + 1] != '\n')
      expected.push_back('\n');
  if (Shown(*details->page->frame.text) != expected)
    std::abort();
  return 0;
}
