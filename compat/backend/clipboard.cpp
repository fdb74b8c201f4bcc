#include "win32/clipboard.h"
#include "backend/cp1252.h"
#include "backend/sdl_host.h"
#include "backend/utf16.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
struct Block {
  std::vector<uint8_t> bytes;
};
std::map<HGLOBAL, std::unique_ptr<Block>> blocks;
std::vector<HGLOBAL> handedOut; // read back by GetClipboardData, freed on close
bool open = false;
std::string fallback; // UTF-8, when SDL's video cannot start

Block *Find(HGLOBAL handle) {
  auto it = blocks.find(handle);
  return it == blocks.end() ? nullptr : it->second.get();
}

std::string ReadText() {
  if (compat::EnsureSdlVideo() && SDL_HasClipboardText()) {
    char *text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  }
  return fallback;
}

void WriteText(const std::string &utf8) {
  fallback = utf8;
  if (compat::EnsureSdlVideo())
    SDL_SetClipboardText(utf8.c_str());
}

HGLOBAL Copy(const void *data, size_t bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(block), data, bytes);
  GlobalUnlock(block);
  handedOut.push_back(block);
  return block;
}

void FreeHandedOut() {
  for (HGLOBAL h : handedOut)
    GlobalFree(h);
  handedOut.clear();
}
} // namespace

namespace {
int allocationsLeft = -1;
} // namespace

namespace compat {
void FailGlobalAllocAfter(int successes) { allocationsLeft = successes; }
} // namespace compat

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  if (allocationsLeft == 0)
    return nullptr;
  if (allocationsLeft > 0)
    --allocationsLeft;
  auto block = std::make_unique<Block>();
  block->bytes.assign(bytes ? bytes : 1, 0);
  (void)flags; // memory is always zeroed and never moves
  HGLOBAL handle = block.get();
  blocks[handle] = std::move(block);
  return handle;
}

LPVOID GlobalLock(HGLOBAL handle) {
  Block *b = Find(handle);
  return b ? b->bytes.data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL handle) { return Find(handle) ? TRUE : FALSE; }

HGLOBAL GlobalFree(HGLOBAL handle) { return blocks.erase(handle) ? nullptr : handle; }

SIZE_T GlobalSize(HGLOBAL handle) {
  Block *b = Find(handle);
  return b ? b->bytes.size() : 0;
}

BOOL OpenClipboard(HWND) {
  if (open)
    return FALSE;
  open = true;
  return TRUE;
}

BOOL CloseClipboard() {
  if (!open)
    return FALSE;
  open = false;
  FreeHandedOut();
  return TRUE;
}

BOOL EmptyClipboard() {
  if (!open)
    return FALSE;
  FreeHandedOut();
  WriteText("");
  return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  return (format == CF_TEXT || format == CF_UNICODETEXT) && !ReadText().empty() ? TRUE : FALSE;
}

HANDLE GetClipboardData(UINT format) {
  if (!open || !IsClipboardFormatAvailable(format))
    return nullptr;
  std::string utf8 = ReadText();
  if (format == CF_UNICODETEXT) {
    compat::WString wide = compat::Utf8ToUtf16(utf8);
    return Copy(wide.c_str(), (wide.size() + 1) * sizeof(WCHAR));
  }
  std::string narrow = compat::Utf8ToCp1252(utf8);
  return Copy(narrow.c_str(), narrow.size() + 1);
}

HANDLE SetClipboardData(UINT format, HANDLE handle) {
  Block *b = Find(handle);
  if (!open || !b || (format != CF_TEXT && format != CF_UNICODETEXT))
    return nullptr;
  b->bytes.push_back(0), b->bytes.push_back(0); // the block may lack its terminator
  if (format == CF_UNICODETEXT) {
    compat::WString wide(b->bytes.size() / 2, 0);
    std::memcpy(wide.data(), b->bytes.data(), wide.size() * 2);
    WriteText(compat::Utf16ToUtf8(wide.c_str()));
  } else {
    WriteText(compat::Cp1252ToUtf8(reinterpret_cast<const char *>(b->bytes.data())));
  }
  GlobalFree(handle);
  return handle;
}
