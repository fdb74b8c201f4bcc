// Icons: copies of a mask and a colour bitmap with a hot spot.
#include "backend/icon_store.h"

#include <unordered_map>

namespace compat {
namespace {
std::unordered_map<IconObject *, std::unique_ptr<IconObject>> &Icons() {
  static auto *icons = new std::unordered_map<IconObject *, std::unique_ptr<IconObject>>;
  return *icons;
}
} // namespace

std::unique_ptr<BitmapObject> CopyBitmap(BitmapObject &bitmap) {
  auto copy = std::make_unique<BitmapObject>();
  copy->width = bitmap.width, copy->height = bitmap.height, copy->bitsPerPixel = bitmap.bitsPerPixel;
  copy->stride = bitmap.stride, copy->bottomUp = bitmap.bottomUp;
  copy->storage.assign(bitmap.Bits(), bitmap.Bits() + size_t(bitmap.stride) * size_t(bitmap.height));
  copy->colours = bitmap.colours;
  return copy;
}

HICON RegisterIcon(std::unique_ptr<IconObject> icon) {
  IconObject *raw = icon.get();
  Icons()[raw] = std::move(icon);
  return reinterpret_cast<HICON>(raw);
}

IconObject *LiveIcon(HICON handle) {
  auto found = Icons().find(reinterpret_cast<IconObject *>(handle));
  return found == Icons().end() ? nullptr : found->second.get();
}

bool DestroyIconObject(HICON handle) {
  IconObject *icon = LiveIcon(handle);
  if (!icon || icon->standard)
    return false;
  FreeSdlCursor(*icon);
  Icons().erase(icon);
  return true;
}
} // namespace compat

using namespace compat;

HICON CreateIconIndirect(const ICONINFO *info) {
  BitmapObject *mask = info ? LiveAs<BitmapObject>(info->hbmMask, GdiObject::Bitmap) : nullptr;
  BitmapObject *colour = info ? LiveAs<BitmapObject>(info->hbmColor, GdiObject::Bitmap) : nullptr;
  if (!mask)
    return nullptr;
  auto icon = std::make_unique<IconObject>();
  icon->isIcon = info->fIcon != 0;
  icon->hotX = int(info->xHotspot), icon->hotY = int(info->yHotspot);
  icon->mask = CopyBitmap(*mask);
  if (colour)
    icon->colour = CopyBitmap(*colour);
  return RegisterIcon(std::move(icon));
}

BOOL GetIconInfo(HICON handle, ICONINFO *info) {
  IconObject *icon = LiveIcon(handle);
  if (!icon || !info || !icon->mask)
    return FALSE;
  auto registered = [](BitmapObject *bitmap) -> HBITMAP {
    if (!bitmap)
      return nullptr;
    BitmapObject *copy = CopyBitmap(*bitmap).release();
    LiveObjectsInsert(copy);
    return reinterpret_cast<HBITMAP>(copy);
  };
  *info = {icon->isIcon, DWORD(icon->hotX), DWORD(icon->hotY), registered(icon->mask.get()),
           registered(icon->colour.get())};
  return TRUE;
}

BOOL DestroyIcon(HICON icon) { return DestroyIconObject(icon) ? TRUE : FALSE; }
