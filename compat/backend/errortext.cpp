/*
 * Turns a system error code into a line of English text from a fixed table, with a numbered
 * fallback for codes the table lacks. Only the system-message form is handled, into a buffer the
 * caller owns.
 */
#include "win32/errortext.h"
#include "win32/handles.h"

#include <cstdio>

namespace {
const struct {
  DWORD code;
  const char *text;
} kTexts[] = {{ERROR_SUCCESS, "The operation completed successfully."},
              {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
              {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
              {ERROR_ACCESS_DENIED, "Access is denied."},
              {ERROR_INVALID_HANDLE, "The handle is invalid."},
              {ERROR_NOT_ENOUGH_MEMORY, "Not enough storage is available to process this command."},
              {ERROR_WRITE_FAULT, "The system cannot write to the specified device."},
              {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
              {ERROR_DISK_FULL, "There is not enough space on the disk."},
              {ERROR_READ_FAULT, "The system cannot read from the specified device."},
              {ERROR_FILE_EXISTS, "The file exists."},
              {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
              {ERROR_CANT_RESOLVE_FILENAME, "The name of the file cannot be resolved by the system."}};
} // namespace

DWORD FormatMessageA(DWORD flags, LPCVOID, DWORD messageId, DWORD, LPSTR buffer, DWORD size, void *) {
  // Without the system flag, a buffer or room for the closing zero, nothing is written and 0 is
  // returned.
  if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || !buffer || size == 0)
    return 0;
  const char *text = nullptr;
  // A code that isn't listed leaves the pointer null, which selects the "Error N." form below.
  for (const auto &t : kTexts)
    if (t.code == messageId)
      text = t.text;
  int n = text ? std::snprintf(buffer, size, "%s\r\n", text) : std::snprintf(buffer, size, "Error %lu.\r\n",
                                                                             static_cast<unsigned long>(messageId));
  // snprintf returns the length the whole text would need, so a cut text is reported as size - 1.
  // "Access is denied." with its line break has 19 characters: a buffer of 10 gets 9 of them and a
  // zero, and 9 is returned.
  return n < 0 ? 0 : static_cast<DWORD>(n < static_cast<int>(size) ? n : static_cast<int>(size) - 1);
}
