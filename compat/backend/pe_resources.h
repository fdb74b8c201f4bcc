// The resource table of a Windows module read as data (internal to the stand-in). Every
// offset, size and count in the file is checked before use; a part that does not fit is
// left out, so a bad resource reads as a missing one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace compat {
// A type or name: a number, or (name not empty) a text, matched without regard to case.
struct PeResourceKey {
  uint32_t id = 0;
  std::u16string name;
};

struct PeResource {
  uint32_t type = 0, id = 0, language = 0; // 0 where the type or name is a text
  std::u16string typeName, name;           // empty where it is a number
  size_t offset = 0, size = 0;             // the data's place in the file, inside it
};

struct PeModuleImage {
  bool wide = false; // PE32+
  std::vector<PeResource> resources;
  // The first resource of that type and id (any language), or null.
  const PeResource *Find(uint32_t type, uint32_t id) const;
  const PeResource *Find(const PeResourceKey &type, const PeResourceKey &name) const;
};

// True when the bytes start like a Windows module ("MZ").
bool StartsLikePeModule(const uint8_t *bytes, size_t size);
// Null when the bytes are not a Windows module (no "MZ" start or no PE header).
std::optional<PeModuleImage> ReadPeModule(const uint8_t *bytes, size_t size);
} // namespace compat
