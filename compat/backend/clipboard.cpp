/*
 * Keeps the global memory blocks and a text clipboard on top of SDL's. Text is held as UTF-8 and
 * converted on the way in and out, so what is set in one format can be read in the other. Reading,
 * writing and emptying need OpenClipboard first, and blocks returned by GetClipboardData live
 * until the clipboard is closed or emptied.
 */
#include "win32/clipboard.h"
#include "backend/cp1252.h"
#include "backend/sdl_host.h"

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
// The handle is the block's own address, but it is looked up here before use, so an unknown or
// freed handle is reported and not followed.
std::map<HGLOBAL, std::unique_ptr<Block>> blocks;
std::vector<HGLOBAL> handedOut; // read back by GetClipboardData, freed on close
bool open = false;
std::string fallback; // UTF-8, when SDL's video cannot start

Block *Find(HGLOBAL handle) {
  auto it = blocks.find(handle);
  return it == blocks.end() ? nullptr : it->second.get();
}

// SDL's text is its own allocation and must go back through SDL_free. The fallback also answers
// when SDL reports no text.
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

std::string Utf16ToUtf8(const char16_t *units) {
  std::string out;
  for (; *units; ++units) {
    uint32_t c = *units;
    // A surrogate pair becomes one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    // Reading units[1] is within bounds because the current unit is not the terminator.
    if (c >= 0xD800 && c < 0xDC00 && units[1] >= 0xDC00 && units[1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (*++units - 0xDC00);
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | c >> 6), out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | c >> 12), out += char(0x80 | (c >> 6 & 0x3F)), out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | c >> 18), out += char(0x80 | (c >> 12 & 0x3F));
      out += char(0x80 | (c >> 6 & 0x3F)), out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::u16string Utf8ToUtf16(const std::string &text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    // Also skips a lead byte whose following bytes would run past the end of the text.
    if (extra < 0 || i + extra >= text.size() + (extra ? 0 : 1)) {
      ++i; // a stray byte: skipped
      continue;
    }
    // The mask keeps the lead byte's payload: five bits for one following byte, four for two,
    // three for three.
    uint32_t c = extra ? b & (0x3F >> extra) : b;
    for (int k = 1; k <= extra; ++k)
      c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += extra + 1;
    if (c >= 0x10000) {
      // The reverse split: 0x1F600 leaves 0xF600, whose upper part 0x3D gives D83D and lower part
      // 0x200 gives DE00.
      c -= 0x10000;
      out += char16_t(0xD800 + (c >> 10)), out += char16_t(0xDC00 + (c & 0x3FF));
    } else {
      out += char16_t(c);
    }
  }
  return out;
}

// The block stays owned by the clipboard through handedOut; the program must not free it.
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

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  auto block = std::make_unique<Block>();
  // A request for zero bytes still gets one, so locking it gives a usable pointer and its size
  // reads as 1.
  block->bytes.assign(bytes ? bytes : 1, 0);
  (void)flags; // memory is always zeroed and never moves
  // Taken before the move empties the pointer. The block itself stays where it is, so the address
  // remains valid as the key.
  HGLOBAL handle = block.get();
  blocks[handle] = std::move(block);
  return handle;
}

LPVOID GlobalLock(HGLOBAL handle) {
  Block *b = Find(handle);
  return b ? b->bytes.data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL handle) { return Find(handle) ? TRUE : FALSE; }

// Null means freed; an unknown handle comes back unchanged as the failure sign.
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
    std::u16string wide = Utf8ToUtf16(utf8);
    // The extra unit carries the terminating zero.
    return Copy(wide.c_str(), (wide.size() + 1) * sizeof(char16_t));
  }
  std::string narrow = compat::Utf8ToCp1252(utf8);
  return Copy(narrow.c_str(), narrow.size() + 1);
}

HANDLE SetClipboardData(UINT format, HANDLE handle) {
  Block *b = Find(handle);
  if (!open || !b || (format != CF_TEXT && format != CF_UNICODETEXT))
    return nullptr;
  // Two zeros make a whole UTF-16 unit. If the text already ends in a terminator they change
  // nothing, as reading stops at the first one.
  b->bytes.push_back(0), b->bytes.push_back(0); // the block may lack its terminator
  if (format == CF_UNICODETEXT) {
    std::u16string wide(b->bytes.size() / 2, 0);
    std::memcpy(wide.data(), b->bytes.data(), wide.size() * 2);
    WriteText(Utf16ToUtf8(wide.c_str()));
  } else {
    WriteText(compat::Cp1252ToUtf8(reinterpret_cast<const char *>(b->bytes.data())));
  }
  // On success the block belongs to the clipboard, which has copied the text and frees it here.
  // The returned handle only signals success; after a failure the caller still owns its block.
  GlobalFree(handle);
  return handle;
}
