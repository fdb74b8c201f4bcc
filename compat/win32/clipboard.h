// The clipboard, kept as SDL's text clipboard, and the movable memory blocks handed to it.
// Text offered as CF_TEXT is Windows-1252, as CF_UNICODETEXT UTF-16; both are readable
// whichever was put there.
#pragma once
#include "win32/types.h"

typedef HANDLE HGLOBAL;

#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GMEM_DDESHARE 0x2000u
#define CF_TEXT 1
#define CF_UNICODETEXT 13

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block); // null on success
SIZE_T GlobalSize(HGLOBAL block);

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
BOOL IsClipboardFormatAvailable(UINT format);
// The block belongs to the clipboard until it is emptied or closed.
HANDLE GetClipboardData(UINT format);
// Takes the block over; only the text formats are kept.
HANDLE SetClipboardData(UINT format, HANDLE block);
