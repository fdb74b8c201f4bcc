// A WRS collection from the fuzzer: parsed, every entry loaded (images decoded by extension),
// strings and colours asked for.
#include "FuzzDisplay.h"
#include "ZANAPI/GUI/ResourceCollection.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowManager.h"

namespace {
void OpenDisplay() {
  static ZANAPI::SmartPtr<ZANAPI::WindowManager> manager = new ZANAPI::WindowManager;
  static ZANAPI::SmartPtr<ZANAPI::Window> window = new ZANAPI::Window;
  window->SetDisplayContext(new fuzz::Context);
  window->Open(ZANAPI::Rect(0, 0, 8, 8));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static bool opened = (OpenDisplay(), true);
  (void)opened;
  ZANAPI::ResourceCollection collection;
  collection.OpenMemory(bytes, static_cast<uint32_t>(size));
  for (auto &[id, entry] : collection.GetEntries()) {
    collection.GetString(id);
    collection.GetColor(id);
  }
  collection.LoadAll(true);
  return 0;
}
