/*
 * Loads the numbered texts into one buffer, cuts it into lines in place and sorts an index of them
 * by number. Lookups are binary searches in that index and return pointers into the buffer, so
 * they end with FreeStringsFile or the next load. Expansion copies a text into one of a few
 * rotating buffers when it holds a placeholder.
 */
#include "Demo/shell/util.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "platform/sysfuncs.h"
#include "win32/fileio.h"
#include "win32/handles.h"
#include "win32/msgbox.h"
#include "win32/process.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// Owns the characters; the entries only point into it, so both are made and freed together.
char *textBuffer = nullptr;
StringEntry *entries = nullptr;
size_t entryCount = 0;

const int kExpandBuffers = 3;
const size_t kExpandBufferSize = 2048;
char expanded[kExpandBuffers][kExpandBufferSize];
int expandIndex = 0;

const uint32_t kApplicationName = 3300012, kShortAppName = 3300011, kFallbackText = 1;

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The whole file, or null; *size its length.
char *ReadWholeFile(const char *path, size_t *size) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return nullptr;
  DWORD length = GetFileSize(file, nullptr);
  char *bytes = length == INVALID_FILE_SIZE ? nullptr : new (std::nothrow) char[length + 1];
  DWORD read = 0;
  // A short read counts as a failure, so no half-filled table is built.
  if (bytes && (!ReadFile(file, bytes, length, &read, nullptr) || read != length)) {
    delete[] bytes;
    bytes = nullptr;
  }
  CloseHandle(file);
  *size = length;
  // The caller frees the bytes with delete[].
  return bytes;
}

// The program's path cut after its last '\' (levels 1) or after the one before (2).
bool StringsPath(int levels, char *path, size_t size) {
  char module[MAX_PATH] = {};
  if (!GetModuleFileNameA(nullptr, module, sizeof module))
    return false;
  // For C:\Games\bin\app.exe one cut leaves C:\Games\bin and two leave C:\Games.
  for (int i = 0; i < levels; ++i) {
    char *cut = std::strrchr(module, '\\');
    if (!cut)
      return false;
    *cut = '\0';
  }
  // snprintf returns the length it needed, so a path that was cut short gives false.
  return std::snprintf(path, size, "%s\\strings.txt", module) < static_cast<int>(size);
}

// Scans the buffer in place: one entry per text line, its text NUL-ended where its line ended.
void ScanLines(char *p, char *end) {
  while (p < end) {
    while (p < end && (IsLineBreak(*p) || IsBlank(*p)))
      ++p;
    if (p >= end)
      break;
    // A line that does not begin with a capital letter is no entry and is skipped whole.
    if (*p < 'A' || *p > 'Z') {
      while (p < end && !IsLineBreak(*p))
        ++p;
      continue;
    }
    while (p < end && !IsBlank(*p) && !IsLineBreak(*p))
      ++p; // the name
    while (p < end && IsBlank(*p))
      ++p;
    uint64_t id = 0;
    bool digits = false, tooLarge = false;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
      digits = true;
      id = id * 10 + static_cast<unsigned>(*p - '0');
      // Held just above the limit, so more digits cannot overflow the 64-bit value and bring it
      // back into range.
      if (id > UINT32_MAX) {
        tooLarge = true;
        id = UINT32_MAX + uint64_t{1};
      }
    }
    while (p < end && IsBlank(*p))
      ++p;
    // Blanks before the text are gone by now; a '^' in the file is the way to keep a leading
    // space. "Two|lines" becomes two lines.
    char *text = p;
    while (p < end && !IsLineBreak(*p)) {
      if (*p == '|')
        *p = '\n';
      else if (*p == '^')
        *p = ' ';
      ++p;
    }
    // Of a CR LF pair the CR becomes the NUL and the LF is skipped as the next line starts. A last
    // line without a break ends at the NUL that LoadStringsFromBytes appends.
    if (p < end)
      *p++ = '\0';
    if (digits && !tooLarge)
      entries[entryCount++] = {static_cast<uint32_t>(id), text};
  }
}

// The text for a code after '%', or null to leave the '%' standing. That lets a printf mark such
// as %d pass through to the caller. The inserted names are not expanded in turn.
const char *ExpansionOf(char code) {
  static char sign[2];
  switch (code) {
  case 'P': return FindStringById(kApplicationName);
  case 'p': return FindStringById(kShortAppName);
  case 'g': {
    Shell *shell = GetProductShell();
    RoomInterface *game = shell ? shell->GetCurrentRoomInterface() : nullptr;
    return game ? game->GetName() : "";
  }
  case 'k': sign[0] = static_cast<char>(0xA9); return sign;
  case 'r': sign[0] = static_cast<char>(0xAE); return sign;
  default: return nullptr;
  }
}
} // namespace

bool HasStringsFile() { return textBuffer != nullptr; }

bool LoadStringsFromBytes(const char *bytes, size_t size) {
  FreeStringsFile();
  textBuffer = new (std::nothrow) char[size + 1];
  if (!textBuffer)
    return false;
  std::memcpy(textBuffer, bytes, size);
  textBuffer[size] = '\0';
  // An upper bound for the entries, which ScanLines relies on as it does not check for room. CR LF
  // counts once, at the LF, and a lone CR counts too.
  size_t lines = 1;
  for (size_t i = 0; i < size; ++i)
    lines += textBuffer[i] == '\n' || (textBuffer[i] == '\r' && (i + 1 == size || textBuffer[i + 1] != '\n'));
  entries = new (std::nothrow) StringEntry[lines]();
  if (!entries) {
    FreeStringsFile();
    return false;
  }
  ScanLines(textBuffer, textBuffer + size);
  // FindStringById needs this order. If a number occurs twice, which of its texts is found is not
  // defined.
  std::qsort(entries, entryCount, sizeof *entries, CompareStringEntries);
  return true;
}

bool LoadStringsFile() {
  for (int levels = 1; levels <= 2; ++levels) {
    char path[MAX_PATH];
    size_t size = 0;
    char *bytes = StringsPath(levels, path, sizeof path) ? ReadWholeFile(path, &size) : nullptr;
    // A missing or unreadable file only moves the search on to the folder above.
    if (!bytes)
      continue;
    bool ok = LoadStringsFromBytes(bytes, size);
    delete[] bytes;
    if (ok)
      return true;
  }
  MessageBoxA(nullptr, "String file (strings.txt) not found. Unable to run.", "Error", MB_OK);
  return false;
}

void FreeStringsFile() {
  delete[] entries;
  entries = nullptr;
  // With a count of 0 a lookup after the release finds nothing and touches no freed memory.
  entryCount = 0;
  delete[] textBuffer;
  textBuffer = nullptr;
}

int CompareStringEntries(const void *a, const void *b) {
  uint32_t x = static_cast<const StringEntry *>(a)->id, y = static_cast<const StringEntry *>(b)->id;
  // Compared, not subtracted: the difference of two unsigned numbers may not fit an int with the
  // right sign.
  return x < y ? -1 : x > y ? 1 : 0;
}

const char *FindStringById(uint32_t id) {
  // The number, if present, lies in [low, high); the search ends when that range is empty.
  size_t low = 0, high = entryCount;
  while (low < high) {
    size_t middle = (low + high) / 2;
    if (entries[middle].id == id)
      return entries[middle].text;
    if (entries[middle].id < id)
      low = middle + 1;
    else
      high = middle;
  }
  return nullptr;
}

const char *ExpandStringById(uint32_t id) {
  const char *text = FindStringById(id);
  if (!text) {
    VOK_ASSERT_AS(false, "iStringIndex != -1");
    text = FindStringById(kFallbackText);
    if (!text)
      return "";
  }
  // A lone "~" stands for an empty text.
  if (std::strcmp(text, "~") == 0)
    return "";
  if (!std::strchr(text, '%'))
    return text;
  // Moves on before writing, so the texts of the last two expansions stay untouched.
  expandIndex = (expandIndex + 1) % kExpandBuffers;
  char *out = expanded[expandIndex];
  size_t length = 0;
  // One place is kept for the NUL; a longer result is cut at 2047 characters.
  const size_t limit = kExpandBufferSize - 1;
  bool replaced = false;
  for (const char *p = text; *p && length < limit; ++p) {
    const char *with = p[0] == '%' && p[1] ? ExpansionOf(p[1]) : nullptr;
    if (!with) {
      out[length++] = *p;
      continue;
    }
    replaced = true;
    ++p;
    for (; *with && length < limit; ++with)
      out[length++] = *with;
  }
  out[length] = '\0';
  // With nothing replaced the stored text is returned, which later expansions do not overwrite.
  return replaced ? out : text;
}

const char *GetStringById(uint32_t id) { return ExpandStringById(id); }
