// Old resource DLLs as skins: a Windows module's bitmaps, icon and strings written once as
// a WRS collection beside it under the skin's ids, and that collection opened.
#pragma once
#include "ZANAPI/ByteBuffer.h"
#include "ZANAPI/GUI/ResourceCollectionWriter.h"
#include "ZANAPI/GUI/Window.h" // the collections hold a window
#include "win32/gdi.h"

#include <string>

namespace ZANUpdate {
using ZANAPI::ByteBuffer;
using ZANAPI::ResourceCollection;
using ZANAPI::SmartPtr;

// The bitmap as the bytes of a BMP file in the form the device gives it; null when none.
SmartPtr<ByteBuffer> BitmapToBMP(HDC dc, HBITMAP bitmap);

class ResourceDllTranslator {
public:
  // Paths are the configuration's (8-bit Windows paths).
  ResourceDllTranslator(const std::string &dllPath, const std::string &collectionPath);
  ResourceDllTranslator(const ResourceDllTranslator &) = delete;
  ResourceDllTranslator &operator=(const ResourceDllTranslator &) = delete;
  ~ResourceDllTranslator();

  // False when the DLL cannot be loaded; nothing is written then.
  bool Translate();
  bool TranslateIcon(int resourceId, int entryId, const char *name);
  bool TranslateBitmap(int resourceId, int entryId, const char *name);
  bool TranslateString(int resourceId, int entryId, const char *name);
  // A colour text lightened half way to white; any other text copied.
  bool TranslateColor(int resourceId, int entryId, const char *name);
  void TranslateImages();
  void TranslateStrings();
  void TranslateColors();
  void TranslateOptions();

private:
  std::string ImageText(const char *name, const char *format) const;
  bool Add(int32_t type, int entryId, const char *name, const std::string &text, SmartPtr<ByteBuffer> data);
  bool LoadText(int resourceId, std::string &text);

  std::string dllPath_;
  std::string collectionPath_;
  HMODULE module_ = nullptr;
  ZANAPI::ResourceCollectionWriter writer_;
  bool firstRecognised_ = false;
  bool secondRecognised_ = false;
};

// Steps 3 to 6 of a DLL key whose file exists: the collection named after the DLL is
// reused while it matches the DLL's last-write time and is of the writer's version, else
// translated anew; then the target is opened on it (empty when it cannot be read).
void OpenResourceDll(const std::string &dllPath, ResourceCollection &target);
} // namespace ZANUpdate
