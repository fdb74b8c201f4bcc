// The system's text for an error code.
#pragma once
#include "win32/types.h"

#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000u
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200u

// Only FORMAT_MESSAGE_FROM_SYSTEM into a caller's buffer; gives the length written.
DWORD FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size,
                     void *arguments);
