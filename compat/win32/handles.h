// Kernel handles (mutexes, processes), waiting on them, and the thread's last error.
#pragma once
#include "win32/types.h"

BOOL CloseHandle(HANDLE handle);
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Read this straight after the call that failed, since a later call on the same thread may replace
// the value.
DWORD GetLastError();
void SetLastError(DWORD error);

#define ERROR_SUCCESS 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_BAD_FORMAT 11
#define ERROR_WRITE_FAULT 29
#define ERROR_INVALID_PARAMETER 87
#define ERROR_DISK_FULL 112
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_ALREADY_EXISTS 183
#define ERROR_FILE_EXISTS 80
#define ERROR_READ_FAULT 30
#define ERROR_CANT_RESOLVE_FILENAME 1921

#define WAIT_OBJECT_0 0u
#define WAIT_TIMEOUT 258u
// DWORD is unsigned, so a failed wait is found by comparing with this value; a test for below zero
// never holds.
#define WAIT_FAILED 0xFFFFFFFFu
