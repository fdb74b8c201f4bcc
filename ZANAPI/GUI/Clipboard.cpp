#include "ZANAPI/GUI/Clipboard.h"
#include "win32/clipboard.h"

#include <cstring>

namespace ZANAPI {
namespace {
// Decided by the first copy of the process: whether the clipboard takes wide text.
bool TakesWideText() {
  static const bool wide = [] {
    HGLOBAL probe = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 2);
    static_cast<char16_t *>(GlobalLock(probe))[0] = 0;
    GlobalUnlock(probe);
    if (SetClipboardData(CF_UNICODETEXT, probe))
      return true;
    GlobalFree(probe);
    return false;
  }();
  return wide;
}

template <typename Unit> GUIString ReadFormat(UINT format) {
  HANDLE block = GetClipboardData(format);
  const auto *text = block ? static_cast<const Unit *>(GlobalLock(block)) : nullptr;
  if (!text)
    return GUIString();
  GUIString out(text);
  GlobalUnlock(block);
  return out;
}
} // namespace

GUIString GetClipboardText() {
  if (!OpenClipboard(nullptr))
    return GUIString();
  GUIString text;
  if (IsClipboardFormatAvailable(CF_UNICODETEXT))
    text = ReadFormat<char16_t>(CF_UNICODETEXT);
  else if (IsClipboardFormatAvailable(CF_TEXT))
    text = ReadFormat<char>(CF_TEXT);
  CloseClipboard();
  return text;
}

void SetClipboardText(const GUIString &text) {
  if (!OpenClipboard(nullptr))
    return;
  EmptyClipboard();
  bool wide = TakesWideText();
  size_t bytes = wide ? (text.Length() + 1) * 2 : text.Length() + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes);
  if (void *memory = GlobalLock(block)) {
    if (wide)
      std::memcpy(memory, text.Chars(), bytes);
    else
      std::memcpy(memory, text.ToStdString().c_str(), bytes);
    GlobalUnlock(block);
    if (!SetClipboardData(wide ? CF_UNICODETEXT : CF_TEXT, block))
      GlobalFree(block);
  }
  CloseClipboard();
}
} // namespace ZANAPI
