/*
 * Turns the pictures, strings and colours of a resource DLL into a resource collection file, and
 * opens that file for use. OpenResourceDll is the entry point: it keeps the collection beside the
 * DLL as a cache and builds a new one when the write time or version does not match. The
 * translator loads the DLL, passes each resource through a Translate method into one shared
 * writer, and saves at the end. A resource the DLL lacks is skipped, so a collection may hold
 * fewer entries than the tables name.
 */
#include "ZANAPI/ZANUpdate/ResourceDllTranslator.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/RawImage.h"
#include "ZANAPI/GUI/WIMDecoder.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/UpdaterLog.h"
#include "ZANAPI/ZANUpdate/UpdaterUtils.h"
#include "win32/files.h"
#include "win32/library.h"
#include "win32/user.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace ZANUpdate {
namespace {
using ZANAPI::ResourceEntry;

// Includes the terminating zero, so a longer DLL string is cut to 259 characters.
constexpr int kStringBuffer = 260;
// OpenResourceDll discards a collection whose version differs from this.
constexpr uint32_t kWriterVersion = 1;

struct Named {
  int id;
  const char *name;
};

// The strings a DLL carries, each under its own number.
const Named kStrings[] = {
#include "ZANAPI/ZANUpdate/ResourceDllStrings.inc"
};

// The two numbers belong to separate ranges: entry is the number in the collection, dllString the
// one loaded from the DLL. DLL string 1201, for example, feeds entries 1209, 1211 and 1213, and
// has nothing to do with entry 1201.
struct ColorRow {
  int entry;
  const char *name;
  int dllString;
};
const ColorRow kCopiedColors[] = {
    {1201, "IDS_COLOR_3D_FACE", 1243},       {1202, "IDS_COLOR_3D_HILIGHT", 1235},
    {1203, "IDS_COLOR_3D_SHADOW", 1240},     {1200, "IDS_COLOR_3D_DARK_SHADOW", 1239},
    {1205, "IDS_COLOR_BUTTON_TEXT", 1244},   {1204, "IDS_COLOR_SCROLLBAR", 1220},
    {1207, "IDS_COLOR_HILIGHT", 1275},       {1208, "IDS_COLOR_HILIGHT_TEXT", 1276},
    {1209, "IDS_COLOR_TOOL_TIP_BACK", 1201}, {1210, "IDS_COLOR_TOOL_TIP_TEXT", 1200},
    {1211, "IDS_COLOR_MENU_BACK", 1201},     {1212, "IDS_COLOR_MENU_TEXT", 1200},
    {1213, "IDS_COLOR_BACK", 1201},          {1214, "IDS_COLOR_TEXT", 1200},
};

const Named kPageLogos[] = {
    {3403, "IDB_WELCOME_DLG_GAME_LOGO"},  {1602, "IDB_SELECT_HOST_DLG_GAME_LOGO"},
    {2202, "IDB_DOWNLOAD_DLG_GAME_LOGO"}, {4302, "IDB_VISIT_HOST_DLG_GAME_LOGO"},
    {4602, "IDB_OPTIONAL_PATCH_DLG_GAME_LOGO"}, {1902, "IDB_CONFIG_PROXY_DLG_GAME_LOGO"},
};

std::string Lower(std::string s) {
  // Only ASCII letters change; other bytes of a path are left as they are.
  for (char &c : s)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c + 32);
  return s;
}

bool Names(const std::string &lowerPath, const std::string &known) {
  // An empty known name is ruled out first, because find would report it in every path.
  return !known.empty() && lowerPath.find(Lower(known)) != std::string::npos;
}

void Put16(std::vector<uint8_t> &b, uint32_t v) {
  // Low byte first, as the BMP format requires, whatever the byte order of the machine.
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t> &b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// The context the main window's pictures are made for, else the desktop's.
HDC DisplayDC() {
  ZANAPI::Window *window = ZANAPI::WindowManager::Get() ? ZANAPI::WindowManager::GetDefaultWindow() : nullptr;
  ZANAPI::DisplayContext *dc = window ? window->GetDisplayContext() : nullptr;
  return dc && dc->GetDC() ? dc->GetDC() : GetDC(nullptr);
}

// A bitmap's pixels as 32-bit rows, top row first.
std::vector<uint32_t> TopDownPixels(HDC dc, HBITMAP bitmap, int width, int height) {
  std::vector<uint32_t> pixels(size_t(width) * size_t(height));
  BITMAPINFO info{};
  // The negative height asks for the top row first; a positive one would give the rows bottom up.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  // A partial read clears the pixels, so callers need only test for an empty vector.
  if (GetDIBits(dc, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS) != height)
    pixels.clear();
  return pixels;
}
} // namespace

// Builds a complete BMP file in memory: a first GetDIBits call learns the format, a second fetches
// the pixels, and a 14-byte file header is put in front. Returns null on any failure and leaves
// the bitmap to the caller.
SmartPtr<ByteBuffer> BitmapToBMP(HDC dc, HBITMAP bitmap) {
  if (!bitmap)
    return nullptr;
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD spare[4];
  } ask{};
  ask.header.biSize = sizeof(BITMAPINFOHEADER);
  // With a bit count of zero and no pixel buffer, GetDIBits fills in the header that describes the
  // bitmap instead of copying rows.
  ask.header.biBitCount = 0;
  if (!GetDIBits(dc, bitmap, 0, 0, nullptr, reinterpret_cast<BITMAPINFO *>(&ask), DIB_RGB_COLORS))
    return nullptr;
  const BITMAPINFOHEADER header = ask.header;
  const int bits = header.biBitCount;
  if (header.biWidth <= 0 || header.biHeight == 0 || bits <= 0 || bits > 32)
    return nullptr;
  // A negative height marks a top-down bitmap. It is widened before the sign changes, so even the
  // lowest 32-bit value is handled. Rows are then padded to four bytes: 5 pixels at 24 bits are
  // 120 bits, which take 16 bytes.
  uint64_t height = uint64_t(header.biHeight < 0 ? -int64_t(header.biHeight) : header.biHeight);
  // The device's own image size is trusted only when it holds every row.
  uint64_t imageSize = std::max<uint64_t>(header.biSizeImage, (uint64_t(header.biWidth) * bits + 31) / 32 * 4 * height);
  // Size of the header plus what follows it: three 4-byte masks for 16 and 32 bits (40 + 12 = 52),
  // nothing for 24, and a full colour table up to 8 bits (40 + 1024 = 1064 at 8). Other depths
  // give 0 and are refused. The sum is also checked, as the file stores its size in 32 bits.
  uint64_t block = bits == 16 || bits == 32 ? 52 : bits == 24 ? 40 : bits <= 8 ? 40 + (4u << bits) : 0;
  if (block == 0 || 14 + block + imageSize > UINT32_MAX)
    return nullptr;
  std::vector<uint8_t> pixels(imageSize, 0);
  // Sized for masks or colour table as well, because the second GetDIBits call writes them
  // directly behind the header.
  std::vector<uint8_t> headerBlock(block, 0);
  std::memcpy(headerBlock.data(), &header, sizeof header);

  HDC memory = CreateCompatibleDC(dc);
  HBITMAP scratch = memory ? CreateCompatibleBitmap(dc, header.biWidth, int(height)) : nullptr;
  HGDIOBJ previous = scratch ? SelectObject(memory, scratch) : nullptr;
  int lines = previous ? GetDIBits(memory, bitmap, 0, UINT(height), pixels.data(),
                                   reinterpret_cast<BITMAPINFO *>(headerBlock.data()), DIB_RGB_COLORS)
                       : 0;
  // The old bitmap goes back first, since a bitmap still selected into a context cannot be
  // deleted.
  if (previous)
    SelectObject(memory, previous);
  if (scratch)
    DeleteObject(scratch);
  if (memory)
    DeleteDC(memory);
  if (lines != int(height))
    return nullptr;

  std::vector<uint8_t> file;
  file.reserve(size_t(14 + block + imageSize));
  file.push_back('B');
  file.push_back('M');
  Put32(file, uint32_t(14 + block + imageSize));
  Put32(file, 0);
  // Offset of the pixels from the start of the file, just past both headers and any table.
  Put32(file, uint32_t(block + 14));
  file.insert(file.end(), headerBlock.begin(), headerBlock.end());
  file.insert(file.end(), pixels.begin(), pixels.end());
  return new ByteBuffer(file.data(), uint32_t(file.size()));
}

ResourceDllTranslator::ResourceDllTranslator(const std::string &dllPath, const std::string &collectionPath)
    : dllPath_(dllPath), collectionPath_(collectionPath) {
  const std::string lower = Lower(dllPath);
  const auto &known = UpdaterConfig::Get().knownResourceDlls;
  // These flags change what is translated: the first skips the DLL's own common logo, the second
  // adds two option strings.
  firstRecognised_ = Names(lower, known[0]);
  secondRecognised_ = Names(lower, known[1]);
}

ResourceDllTranslator::~ResourceDllTranslator() {
  // Needed when the translator is destroyed without a completed Translate, which otherwise closes
  // the writer and clears module_ itself.
  writer_.Close();
  if (module_)
    FreeLibrary(module_);
}

// Returns false only if the DLL cannot be loaded; failures of single resources are not reported.
// The module must stay loaded until all four steps are done, as each of them reads from it.
bool ResourceDllTranslator::Translate() {
  module_ = LoadLibraryA(compat::HostPath(dllPath_.c_str()).c_str());
  if (!module_)
    return false;
  writer_.Open(GUIString(compat::HostPath(collectionPath_.c_str())));
  TranslateImages();
  TranslateStrings();
  TranslateColors();
  TranslateOptions();
  writer_.Save();
  // The name is fetched while the writer is still open; the header file itself is not kept.
  std::string header = writer_.GetHeaderFileName().ToStdString();
  writer_.Close();
  std::remove(header.c_str());
  FreeLibrary(module_);
  module_ = nullptr;
  return true;
}

// Image entries carry a file name as their text, made from the collection's path with the entry
// name and format as its extension.
std::string ResourceDllTranslator::ImageText(const char *name, const char *format) const {
  return ReplaceExtension(collectionPath_, std::string(name) + "." + format);
}

bool ResourceDllTranslator::Add(int32_t type, int entryId, const char *name, const std::string &text,
                                SmartPtr<ByteBuffer> data) {
  ResourceEntry *entry = writer_.AddEntry(type, GUIString(name), GUIString(text), data);
  return entry && writer_.SetEntryId(entry, entryId);
}

bool ResourceDllTranslator::TranslateBitmap(int resourceId, int entryId, const char *name) {
  HBITMAP bitmap = LoadBitmapA(module_, MAKEINTRESOURCEA(resourceId));
  if (!bitmap)
    return false;
  SmartPtr<ByteBuffer> bytes = BitmapToBMP(DisplayDC(), bitmap);
  DeleteObject(bitmap);
  return bytes && Add(ResourceEntry::ImageType, entryId, name, ImageText(name, "bmp"), bytes);
}

// Combines an icon's colour and mask bitmaps into one 32-bit image with alpha and stores it in WIM
// form. GetIconInfo hands over copies of the bitmaps, so they are deleted here on every path that
// got them.
bool ResourceDllTranslator::TranslateIcon(int resourceId, int entryId, const char *name) {
  HICON icon = LoadIconA(module_, MAKEINTRESOURCEA(resourceId));
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) {
    if (icon)
      DestroyIcon(icon);
    return false;
  }
  BITMAP shape{};
  HBITMAP picture = info.hbmColor ? info.hbmColor : info.hbmMask;
  GetObjectW(picture, sizeof shape, &shape);
  int width = shape.bmWidth;
  // A monochrome icon keeps its AND mask above its picture in one bitmap.
  int height = info.hbmColor ? shape.bmHeight : shape.bmHeight / 2;
  HDC dc = DisplayDC();
  std::vector<uint32_t> colour, mask;
  if (width > 0 && height > 0 && width <= 0xFFFF && height <= 0xFFFF) {
    // For a monochrome icon both reads fetch the same double-height bitmap, mask half included.
    colour = TopDownPixels(dc, picture, width, info.hbmColor ? height : height * 2);
    mask = TopDownPixels(dc, info.hbmMask, width, info.hbmColor ? height : height * 2);
  }
  if (info.hbmColor)
    DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);
  if (colour.empty() || mask.empty())
    return false;
  // Skips the mask half of a monochrome icon: at 32 by 32 its picture starts at pixel 1024.
  size_t colourStart = info.hbmColor ? 0 : size_t(width) * size_t(height);
  SmartPtr<ZANAPI::RawImage32> image = new ZANAPI::RawImage32(uint16_t(width), uint16_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      size_t i = size_t(y) * size_t(width) + size_t(x);
      bool shown = (mask[i] & 0xFFFFFF) == 0; // a clear mask bit shows the pixel
      image->SetPixel(x, y, (shown ? 0xFF000000u : 0u) | (colour[colourStart + i] & 0xFFFFFF));
    }
  image->SetTransparent(true);
  SmartPtr<ByteBuffer> bytes = ZANAPI::WriteWIMImage(image.Get());
  return bytes && Add(ResourceEntry::ImageType, entryId, name, ImageText(name, "wim"), bytes);
}

bool ResourceDllTranslator::LoadText(int resourceId, std::string &text) {
  char buffer[kStringBuffer] = {0};
  if (LoadStringA(module_, UINT(resourceId), buffer, kStringBuffer) <= 0)
    return false;
  text = buffer;
  // An empty string counts as missing, so no entry is written for it.
  return !text.empty();
}

bool ResourceDllTranslator::TranslateString(int resourceId, int entryId, const char *name) {
  std::string text;
  return LoadText(resourceId, text) && Add(ResourceEntry::StringType, entryId, name, text, nullptr);
}

// Stores a colour moved halfway towards white, while text that is not a colour triple is stored
// unchanged. Components of 100, 200 and 0 become 178, 228 and 128.
bool ResourceDllTranslator::TranslateColor(int resourceId, int entryId, const char *name) {
  std::string text;
  if (!LoadText(resourceId, text))
    return false;
  GUIString shown(text);
  if (IsColorTriple(shown)) {
    uint32_t c = ParseColorTriple(shown);
    auto lighten = [](uint32_t v) { return 255 - (255 - int(v & 0xFF)) / 2; };
    char lightened[48];
    std::snprintf(lightened, sizeof lightened, "%d, %d, %d", lighten(c >> 16), lighten(c >> 8), lighten(c));
    text = lightened;
  }
  return Add(ResourceEntry::StringType, entryId, name, text, nullptr);
}

void ResourceDllTranslator::TranslateImages() {
  // Both attempts write entry 1301; the second DLL bitmap is used only if the first is absent.
  if (!TranslateBitmap(1301, 1301, "IDB_COMMON_DLG_BACKGROUND"))
    TranslateBitmap(1300, 1301, "IDB_COMMON_DLG_BACKGROUND");
  bool logoFound = false;
  if (!firstRecognised_)
    logoFound = TranslateBitmap(1302, 1302, "IDB_COMMON_DLG_GAME_LOGO");
  // Every page logo is translated under its own number, because the call comes before the test of
  // logoFound. The first one found also becomes the common logo, entry 1302, unless that already
  // exists.
  for (const Named &logo : kPageLogos)
    if (TranslateBitmap(logo.id, logo.id, logo.name) && !logoFound)
      logoFound = TranslateBitmap(logo.id, 1302, "IDB_COMMON_DLG_GAME_LOGO");
  TranslateBitmap(3402, 1303, "IDB_COMMON_DLG_QRT_LOGO");
}

void ResourceDllTranslator::TranslateStrings() {
  for (const Named &s : kStrings)
    TranslateString(s.id, s.id, s.name);
}

void ResourceDllTranslator::TranslateColors() {
  for (const ColorRow &row : kCopiedColors)
    TranslateString(row.dllString, row.entry, row.name);
  // Grey text has no direct copy in the table; it is a lightened form of DLL string 1202.
  TranslateColor(1202, 1206, "IDS_COLOR_GRAY_TEXT");
}

void ResourceDllTranslator::TranslateOptions() {
  TranslateIcon(10000, 11, "IDB_MAIN_ICON");
  if (secondRecognised_) {
    Add(ResourceEntry::StringType, 12000, "IDS_OPTION_RESIZEABLE", "0", nullptr);
    Add(ResourceEntry::StringType, 12001, "IDS_OPTION_GAME_LOGO_POS", "UL", nullptr);
  }
}

// Opens the collection belonging to a DLL, translating the DLL first if no usable one exists. The
// collection is given the DLL's write time, and that match is what marks it as current.
void OpenResourceDll(const std::string &dllPath, ResourceCollection &target) {
  uint64_t dllTime = GetFileWriteTime(dllPath);
  std::string collection = ReplaceExtension(dllPath, "wrs");
  GUIString hostCollection(compat::HostPath(collection.c_str()));
  if (FileExists(collection)) {
    // Tests for a difference, not for a newer DLL, so putting back an older DLL also causes a new
    // translation.
    if (GetFileWriteTime(collection) != dllTime) {
      DeleteFileA(collection.c_str());
    } else {
      uint32_t version;
      {
        // The inner scope destroys this collection before the file may be deleted.
        ResourceCollection existing;
        existing.Open(hostCollection);
        version = existing.GetVersion();
      }
      if (version != kWriterVersion)
        DeleteFileA(collection.c_str());
    }
  }
  if (!FileExists(collection)) {
    WriteLog("Translating old DLL to new WRS: %s\n", dllPath.c_str());
    // The temporary translator is gone at the end of this statement, so its writer is closed
    // before the time is set and no later write can change it.
    ResourceDllTranslator(dllPath, collection).Translate();
    SetFileWriteTime(collection, dllTime);
  }
  target.Open(hostCollection);
}
} // namespace ZANUpdate
