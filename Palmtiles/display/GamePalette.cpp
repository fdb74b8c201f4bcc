/*
 * Composes a palette from the system's colours and a resource's colours, and keeps it in one
 * shared handle, gamePalette. CreateGamePalette replaces the handle, ReleaseGamePalette deletes
 * it, and PaletteSelection borrows it for a scope. The handle should therefore not be replaced or
 * released while a PaletteSelection is alive.
 */
#include "Palmtiles/display/GamePalette.h"

#include "common/LittleEndian.h"
#include "handheld/kit/kit_window.h"
#include "wince/resources.h"

#include <algorithm>
#include <cstring>

namespace tiles {
namespace {
constexpr int kMaxEntries = 256, kMaxColours = 220;
constexpr std::size_t kRiffHeader = 12, kChunkHeader = 8, kLogPaletteHeader = 4;
const WCHAR kPalType[] = {'P', 'A', 'L', 0};

HPALETTE gamePalette = nullptr;

bool Tag(std::span<const uint8_t> b, std::size_t at, const char *tag) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

// The palette entries of the "data" chunk: version, count, then R, G, B, flags each.
std::optional<std::span<const uint8_t>> RiffEntries(std::span<const uint8_t> riff) {
  // The data chunk must come first, straight after the 12-byte RIFF header; other chunks are not
  // searched.
  if (!Tag(riff, 0, "RIFF") || !Tag(riff, 8, "PAL ") || !Tag(riff, kRiffHeader, "data"))
    return std::nullopt;
  // The chunk's contents start at byte 20, the count is at 22 and the entries at 24. The length is
  // checked before the count is read.
  std::size_t chunk = GetLE32(riff.data() + kRiffHeader + 4), at = kRiffHeader + kChunkHeader;
  if (chunk < kLogPaletteHeader || riff.size() < at + chunk)
    return std::nullopt;
  std::size_t count = GetLE16(riff.data() + at + 2);
  // A count of 220 needs a chunk of at least 4 + 880 = 884 bytes.
  if (chunk < kLogPaletteHeader + 4 * count)
    return std::nullopt;
  return riff.subspan(at + kLogPaletteHeader, 4 * count);
}

int DeviceEntries(HDC dc) {
  if (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE)
    return GetDeviceCaps(dc, SIZEPALETTE);
  // NUMCOLORS is -1 above 8 bits per pixel; CreateGamePalette then drops the palette and creates
  // none.
  return GetDeviceCaps(dc, NUMCOLORS);
}
} // namespace

std::optional<std::vector<PALETTEENTRY>> ComposeGamePalette(std::span<const PALETTEENTRY> system, int colours,
                                                             std::span<const uint8_t> riffPalette) {
  std::optional<std::span<const uint8_t>> entries = RiffEntries(riffPalette);
  if (!entries)
    return std::nullopt;
  int n = int(system.size());
  // With 220 colours, 18 entries are reserved at each end, so of 256 entries 18 to 237 come from
  // the resource. A request for 256 is cut to the same result.
  int reserved = (kMaxEntries - std::min(colours, kMaxColours)) / 2;
  std::vector<PALETTEENTRY> out(system.begin(), system.end());
  std::size_t next = 0;
  for (int i = 0; i < n; ++i) {
    // When the resource has too few colours, the remaining entries keep their system colours.
    if (i >= reserved && i < n - reserved && next + 4 <= entries->size()) {
      const uint8_t *e = entries->data() + next;
      out[std::size_t(i)] = {e[0], e[1], e[2], 0};
      next += 4;
    }
    out[std::size_t(i)].peFlags = 0;
  }
  return out;
}

int CreateGamePalette(int mode, int, int colours, uint16_t paletteId) {
  if (mode != 1)
    return 1;
  kit::WindowDC display(kit::GetDisplayWindow());
  int n = std::min(DeviceEntries(display.get()), kMaxEntries);
  if (n < 1) {
    ReleaseGamePalette();
    return 0;
  }
  std::vector<PALETTEENTRY> systemEntries(static_cast<std::size_t>(n));
  GetSystemPaletteEntries(display.get(), 0, UINT(n), systemEntries.data());
  HRSRC resource = FindResourceW(kit::GetKitInstance(), MAKEINTRESOURCEW(paletteId), kPalType);
  const auto *data = static_cast<const uint8_t *>(LockResource(LoadResource(kit::GetKitInstance(), resource)));
  if (!data)
    return 0;
  auto entries = ComposeGamePalette(systemEntries, colours, {data, SizeofResource(kit::GetKitInstance(), resource)});
  if (!entries)
    return 0; // a bad resource keeps the current palette, as a missing one does
  std::vector<uint8_t> logical(kLogPaletteHeader + entries->size() * sizeof(PALETTEENTRY));
  auto *palette = reinterpret_cast<LOGPALETTE *>(logical.data());
  // 0x300 is the version number GDI expects in a LOGPALETTE.
  palette->palVersion = 0x300;
  palette->palNumEntries = WORD(n);
  std::memcpy(palette->palPalEntry, entries->data(), entries->size() * sizeof(PALETTEENTRY));
  // The old palette goes only now, after the returns for a missing or bad resource.
  ReleaseGamePalette();
  gamePalette = CreatePalette(palette);
  return 0;
}

HPALETTE GamePalette() { return gamePalette; }

void ReleaseGamePalette() {
  if (gamePalette)
    DeleteObject(gamePalette);
  gamePalette = nullptr;
}

PaletteSelection::PaletteSelection(HDC dc) : dc_(dc) {
  // Without a palette or context nothing is selected, previous_ stays null and the destructor does
  // nothing.
  if (gamePalette && dc_) {
    previous_ = SelectPalette(dc_, gamePalette, FALSE);
    RealizePalette(dc_);
  }
}

PaletteSelection::~PaletteSelection() {
  if (previous_)
    SelectPalette(dc_, previous_, FALSE);
}
} // namespace tiles
