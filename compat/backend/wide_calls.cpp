// The wide-text calls that the handheld code makes, over their single-byte siblings.
#include "backend/cp1252.h"
#include "backend/wide_text.h"
#include "backend/window_store.h"
#include "win32/msgbox.h"

#include <strings.h>

// A null caption is passed on as null, not as the empty text that its conversion gives.
int MessageBoxW(HWND owner, const WCHAR *text, const WCHAR *caption, UINT type) {
  std::string t = compat::Utf8ToCp1252(compat::WideToUtf8(text));
  std::string c = compat::Utf8ToCp1252(compat::WideToUtf8(caption));
  return MessageBoxA(owner, t.c_str(), caption ? c.c_str() : nullptr, type);
}

// A null class or title matches any window. Class names compare without regard to case, titles
// exactly, and the oldest matching window wins. Owned boxes are not found, since TopLevelWindows
// lists only windows without a parent.
HWND FindWindowW(const WCHAR *className, const WCHAR *windowName) {
  std::string cls = compat::Utf8ToCp1252(compat::WideToUtf8(className));
  std::string title = compat::Utf8ToCp1252(compat::WideToUtf8(windowName));
  for (HWND h : compat::TopLevelWindows()) {
    const compat::WindowRecord *w = compat::FindWindowRecord(h);
    if (!w || w->destroying)
      continue;
    if (className && strcasecmp(w->className.c_str(), cls.c_str()) != 0)
      continue;
    if (windowName && w->title != title)
      continue;
    return h;
  }
  return nullptr;
}
