// The game palette: the system's reserved entries around the colours of a tile set's
// "PAL" resource. The kit's surfaces select and realize it around every copy.
#pragma once
#include "win32/gdi.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tiles {
// Answers 0 or 1 as the handheld call does; only mode 1 does anything, spare has no effect.
int CreateGamePalette(int mode, int spare, int colours, uint16_t paletteId);
HPALETTE GamePalette(); // null when the device has none
void ReleaseGamePalette();

// The n entries of the game palette: the system's first and last (256 - colours) / 2
// entries (colours limited to 220), the resource's colours between; every flag 0.
// Empty when the resource is not a RIFF palette.
std::optional<std::vector<PALETTEENTRY>> ComposeGamePalette(std::span<const PALETTEENTRY> system, int colours,
                                                             std::span<const uint8_t> riffPalette);

// Selects and realizes the game palette into a context for its lifetime.
class PaletteSelection {
public:
  explicit PaletteSelection(HDC dc);
  ~PaletteSelection();
  PaletteSelection(const PaletteSelection &) = delete;
  PaletteSelection &operator=(const PaletteSelection &) = delete;

private:
  HDC dc_;
  HPALETTE previous_ = nullptr;
};
} // namespace tiles
