// The updater's skin: texts, images and colours by resource id from the language, the
// custom and the built-in collection, in that order, with the updater's tokens filled in.
#pragma once
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/NativeImage.h"
#include "ZANAPI/GUI/ResourceCollection.h"
#include "ZANAPI/GUI/ScrollArea.h"
#include "win32/types.h"

namespace ZANUpdate {
using ZANAPI::GUIString;
using ZANAPI::NativeImage;
using ZANAPI::ResourceCollection;
using ZANAPI::SmartPtr;

class UpdaterResources {
public:
  UpdaterResources();
  UpdaterResources(const UpdaterResources &) = delete;
  UpdaterResources &operator=(const UpdaterResources &) = delete;
  ~UpdaterResources();

  bool LoadBuiltIn(HMODULE module, int resourceId);
  GUIString GetString(int id);
  // Never null while a window exists to make the plain fallback for.
  SmartPtr<NativeImage> GetImage(int id);
  SmartPtr<NativeImage> GetGameLogo(int id);
  SmartPtr<NativeImage> GetQrtLogo();
  SmartPtr<NativeImage> FindImage(int id);
  GUIString GetInfoText(int firstId);
  // The page's own image, else the common one, else the skin's colour, else see-through.
  void SetAreaBackground(ZANAPI::ScrollArea &area, int pageImageId, int commonImageId, int colorId);
  void SetInfoTextBackground(ZANAPI::ScrollArea &area, int pageImageId);
  void SetListBoxBackground(ZANAPI::ScrollArea &area, int pageImageId);
  void ApplyColors(ZANAPI::ColorScheme &scheme);

  ResourceCollection &BuiltIn() { return builtIn_; }
  ResourceCollection &Custom() { return custom_; }
  ResourceCollection &Language() { return language_; }
  static bool IsEmpty(const ResourceCollection &c) { return c.GetEntries().empty(); }

  bool resizeable = true;
  int32_t startWidth = 0;
  int32_t startHeight = 0;
  bool logoColumnFullHeight = true;

private:
  GUIString RawString(int id);
  SmartPtr<NativeImage> Lookup(std::initializer_list<std::pair<ResourceCollection *, int>> order);
  void ReplaceTcpPorts(GUIString &text);
  void ReplacePatchTokens(GUIString &text);

  const void *builtInBlock_ = nullptr;
  ResourceCollection builtIn_;
  ResourceCollection custom_;
  ResourceCollection language_;
};

// GetSysColor with red and blue exchanged: 0x00RRGGBB.
uint32_t ColorFromSysColor(int index);
} // namespace ZANUpdate
