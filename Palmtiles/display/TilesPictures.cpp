/*
 * Draws a numbered picture resource into the current draw window. The resource is found and
 * checked, its rows are copied into a temporary 8-bit section, and that is copied to the window
 * either whole or with one colour left out. The GDI objects live for one call, so callers have
 * nothing to release. A picture that is not found is skipped silently, while a section that cannot
 * be made brings up a message box.
 */
#include "Palmtiles/display/TilesPictures.h"

#include "Palmtiles/display/GamePalette.h"
#include "handheld/kit/kit_window.h"
#include "win32/handles.h"
#include "win32/msgbox.h"
#include "wince/gdi.h"
#include "wince/resources.h"
#include "wince/window.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tiles {
namespace {
const WCHAR kDibType[] = {'D', 'I', 'B', 0};

// The bitmap information for a section: the checked header with the colours it declares.
std::vector<uint8_t> SectionInfo(const DibPicture &picture) {
  // The table has room for 256 colours and starts zeroed, so entries the picture does not declare
  // are black.
  std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = picture.Width();
  // A positive height means bottom-up rows, the order in which the picture's rows must be stored,
  // as they are copied unchanged.
  header.biHeight = picture.Height();
  header.biPlanes = 1;
  header.biBitCount = 8;
  header.biCompression = BI_RGB;
  header.biClrUsed = DWORD(picture.Colours().size());
  std::memcpy(info.data(), &header, sizeof header);
  auto *colours = reinterpret_cast<RGBQUAD *>(info.data() + sizeof header);
  for (std::size_t i = 0; i < picture.Colours().size(); ++i) {
    const DibColour &c = picture.Colours()[i];
    colours[i] = {c.blue, c.green, c.red, 0};
  }
  return info;
}

void ReportOutOfMemory() {
  MessageBoxW(kit::GetKitMainWindow(), compat::WideOf("Out of Memory").c_str(),
              compat::WideOf("Program Termination").c_str(), MB_OK);
}
} // namespace

std::optional<DibPicture> FindPicture(uint16_t picture) {
  HRSRC resource = FindResourceW(kit::GetKitInstance(), MAKEINTRESOURCEW(picture), kDibType);
  // A resource that is not found passes as null through both calls, so the one check below covers
  // finding, loading and locking.
  const auto *data = static_cast<const uint8_t *>(LockResource(LoadResource(kit::GetKitInstance(), resource)));
  if (!data)
    return std::nullopt;
  return DibPicture::Parse({data, SizeofResource(kit::GetKitInstance(), resource)});
}

// The match is exact and ignores the fourth member: RGB(0, 225, 0) is a key, RGB(0, 254, 0) is
// not.
bool IsKeyColour(DibColour c) {
  constexpr DibColour keys[] = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {0, 225, 0, 0}};
  return std::any_of(std::begin(keys), std::end(keys), [&](DibColour k) {
    return k.red == c.red && k.green == c.green && k.blue == c.blue;
  });
}

void LoadDibResource(uint16_t number, int16_t x, int16_t y) {
  std::optional<DibPicture> picture = FindPicture(number);
  if (!picture)
    return;
  kit::WindowDC target(kit::GetDrawWindow());
  if (!target.get())
    return;
  std::vector<uint8_t> info = SectionInfo(*picture);
  HDC memory = CreateCompatibleDC(target.get());
  void *bits = nullptr;
  HBITMAP section = CreateDIBSection(memory, reinterpret_cast<const BITMAPINFO *>(info.data()), DIB_RGB_COLORS,
                                     &bits, nullptr, 0);
  if (!section || !bits) {
    DeleteDC(memory);
    ReportOutOfMemory();
    return;
  }
  // The rows go over as one block, so they need the section's layout of rows padded to 4 bytes: a
  // width of 30 takes 32 bytes.
  std::memcpy(bits, picture->PixelRows().data(), picture->PixelRows().size());
  HGDIOBJ previous = SelectObject(memory, section);
  {
    PaletteSelection palette(target.get());
    // The corner pixel decides for the whole picture: a blue corner leaves out every pure blue
    // pixel, a white one makes the picture opaque.
    DibColour key = picture->ColourAt(0, 0);
    if (IsKeyColour(key))
      TransparentImage(target.get(), x, y, picture->Width(), picture->Height(), memory, 0, 0, picture->Width(),
                       picture->Height(), RGB(key.red, key.green, key.blue));
    else
      BitBlt(target.get(), x, y, picture->Width(), picture->Height(), memory, 0, 0, SRCCOPY);
  }
  // The section must be out of the context before it is deleted, as GDI does not delete a selected
  // bitmap.
  SelectObject(memory, previous);
  DeleteObject(section);
  DeleteDC(memory);
}
} // namespace tiles
