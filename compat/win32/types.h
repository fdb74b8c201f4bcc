// Basic Win32 scalar types, handles and structures used across the stand-in.
#pragma once
#include <cstdint>
#include <cstddef>

// Gives the Win32 scalars fixed widths, so a LONG keeps 32 bits even where the host's long has 64,
// while message parameters are pointer-sized and can carry an address; the macros further down
// pack two 16-bit halves into such a parameter and split it again.
typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef uint8_t BYTE;
typedef int32_t BOOL;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef uint32_t UINT;
typedef int32_t INT;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef char CHAR;
typedef uint16_t WCHAR;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t UINT_PTR;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef void *LPVOID;
typedef const void *LPCVOID;
typedef char *LPSTR;
typedef const char *LPCSTR;
typedef DWORD *LPDWORD;
typedef size_t SIZE_T;
typedef UINT MMRESULT;
typedef LONG HRESULT;
typedef WORD ATOM;

typedef void *HANDLE;
// Tags that differ make the compiler reject one handle kind passed for another; HANDLE, a void
// pointer, takes them all.
typedef struct HWND__ *HWND;
typedef struct HINSTANCE__ *HINSTANCE;
typedef HINSTANCE HMODULE;
typedef struct HMENU__ *HMENU;
typedef struct HICON__ *HICON;
typedef struct HBRUSH__ *HBRUSH;
typedef HICON HCURSOR;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif
#define MAX_PATH 260
#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)
#define INFINITE 0xFFFFFFFFu

#define LOWORD(l) ((WORD)((uintptr_t)(l) & 0xffff))
#define HIWORD(l) ((WORD)(((uintptr_t)(l) >> 16) & 0xffff))
#define MAKELONG(a, b) ((LONG)(((WORD)(a)) | ((DWORD)((WORD)(b))) << 16))
// Going through DWORD keeps the upper half of a 64-bit LPARAM zero: halves of 0xFFFF give
// 0xFFFFFFFF, not -1.
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define LOBYTE(w) ((BYTE)((uintptr_t)(w) & 0xff))
// SHORT restores the sign of coordinates left of the origin: 0xFFFE reads as -2, not 65534.
#define GET_X_LPARAM(lp) ((int)(SHORT)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(SHORT)HIWORD(lp))

#define MMSYSERR_NOERROR 0
#define MMSYSERR_ERROR 1
#define MMSYSERR_BADDEVICEID 2
#define MMSYSERR_NODRIVER 6
#define MMSYSERR_INVALPARAM 11

struct RECT {
  LONG left, top, right, bottom;
};
typedef RECT *LPRECT;
struct POINT {
  LONG x, y;
};
struct SIZE {
  LONG cx, cy;
};
