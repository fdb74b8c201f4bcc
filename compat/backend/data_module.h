// Windows modules loaded as data only (internal to the stand-in): LoadLibraryA of a file
// that starts with "MZ" keeps its bytes and resource table; nothing in it is ever run.
#pragma once
#include "backend/gdi_objects.h"
#include "backend/pe_resources.h"

#include <memory>
#include <string>

namespace compat {
struct DataModule {
  std::vector<uint8_t> bytes;
  PeModuleImage image;
  const PeResource *Find(uint32_t type, uint32_t id) const { return image.Find(type, id); }
  const uint8_t *At(const PeResource &r) const { return bytes.data() + r.offset; }
};

// Opens the host file as a data module when it starts with "MZ"; sets *isModule when it
// does, whether or not it could be read as one.
HMODULE LoadDataModule(const std::string &hostPath, bool *isModule);
DataModule *LiveDataModule(HMODULE module); // null for any other handle
bool FreeDataModule(HMODULE module);
// The icon of that number nearest the system's icon size, with its mask (module_resources.cpp).
HICON LoadModuleIcon(HMODULE module, LPCSTR name);
// An icon group of the program's own embedded resources (rescompile's tables).
HICON LoadProgramIcon(HMODULE module, LPCSTR name);

// A packed device-independent bitmap (header, colour table or masks, pixels) as a 32-bit
// bitmap, or null; *end receives the offset just past its pixels.
std::unique_ptr<BitmapObject> DecodePackedDib(const uint8_t *bytes, size_t size, size_t *end = nullptr);
} // namespace compat
