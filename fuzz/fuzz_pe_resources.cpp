// Windows modules from the fuzzer: the resource table, then the bitmaps, icons and strings
// it lists first through the data-only module calls, by number or by name.
#include "backend/pe_resources.h"
#include "win32/gdi.h"
#include "win32/library.h"
#include "win32/user.h"

#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  auto image = compat::ReadPeModule(bytes, size);
  if (!image)
    return 0;
  for (const compat::PeResource &r : image->resources)
    if (r.offset + r.size > size)
      __builtin_trap();
  static const std::string path = "/tmp/fuzz_pe_resources_" + std::to_string(getpid()) + ".dll";
  FILE *file = std::fopen(path.c_str(), "wb");
  if (!file)
    return 0;
  std::fwrite(bytes, 1, size, file);
  std::fclose(file);
  HMODULE module = LoadLibraryA(path.c_str());
  if (!module)
    return 0;
  // The first resources only: each call looks its resource up in the whole table.
  size_t tried = 0;
  for (const compat::PeResource &r : image->resources) {
    if (++tried > 64)
      break;
    std::string name; // a named one by its name (ASCII letters kept, as a caller would spell it)
    for (char16_t c : r.name)
      name += c > 0 && c < 0x80 ? char(c) : '?';
    const char *key = r.name.empty() ? MAKEINTRESOURCEA(r.id) : name.c_str();
    if (r.type == 2)
      if (HBITMAP bitmap = LoadBitmapA(module, key))
        DeleteObject(bitmap);
    if (r.type == 14)
      if (HICON icon = LoadIconA(module, key))
        DestroyIcon(icon);
    if (r.type == 6) {
      char text[260];
      for (UINT i = 0; i < 16; ++i)
        LoadStringA(module, (r.id - 1) * 16 + i, text, sizeof text);
    }
  }
  FreeLibrary(module);
  return 0;
}
