// Small system functions of the framework, and the one assertion handler.
#pragma once
#include "win32/types.h"

#include <cstdint>
#include <cstdio>

bool IsShiftKeyDown();
bool IsControlKeyDown();
bool IsAltKeyDown();
bool IsEscapeKeyDown();
bool IsKeyDown(int virtualKey);
void SleepMilliseconds(uint32_t milliseconds);
void DebugBreakHere();
// Logs "Assert: ..." and, with "ShowAsserts", shows it in a box; the program goes on.
bool ReportAssert(const char *expression, const char *sourceFile, int line);
uint32_t GetDoubleClickMilliseconds();
long GetOpenFileLength(FILE *file);
long GetFileSizeByName(const char *path); // -1 when it cannot be opened
bool CopyFileTo(const char *source, const char *destination, bool failIfExists);
bool FileExists(const char *path);
// Starts a program without waiting; a path without a drive starts in the current folder.
bool StartProgram(const char *path);
bool OpenWithShell(const char *target);
// The pointer and the program's window; without a window the conversions change nothing.
bool IsOwnWindowInForeground();
void ShowMouseCursor();
void HideMouseCursor();
void ClientToScreenPoint(POINT *point);
void ScreenToClientPoint(POINT *point);
POINT GetScreenCursorPos();
void SetScreenCursorPos(int x, int y);
// Posts the pointer's place as a move, so what lies under it reacts at once.
void PostMousePosition();
char *NormalizeFolderPath(char *path);
char *CleanPath(char *path);

#define VOK_ASSERT(condition) ((condition) ? (void)0 : (void)ReportAssert(#condition, __FILE__, __LINE__))
// An assertion reported under the text the system has always shown for it.
#define VOK_ASSERT_AS(condition, text) ((condition) ? (void)0 : (void)ReportAssert(text, __FILE__, __LINE__))
