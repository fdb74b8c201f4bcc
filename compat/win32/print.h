// Printing: the common print dialog, printer device contexts, documents and pages. The
// stand-in printer has fixed metrics (144 dots an inch on letter paper with unequal
// margins) and writes each finished page as a PNG of the whole sheet; the dialog (the
// printer's name, OK and Cancel) stands over the program's window, and without a display
// answers as a test sets it.
#pragma once
#include "win32/clipboard.h"
#include "win32/gdi.h"
#include <string>
#include <vector>

#define PD_NOSELECTION 0x00000004u
#define PD_NOPAGENUMS 0x00000008u
#define PD_RETURNDC 0x00000100u
#define PD_USEDEVMODECOPIESANDCOLLATE 0x00040000u
#define PD_HIDEPRINTTOFILE 0x00100000u

#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define RC_BITMAP 0x0001
#define GDI_ERROR (-1)

// 66 bytes in the platform's packed layout; only the fields are kept here.
struct PRINTDLGA {
  DWORD lStructSize;
  HWND hwndOwner;
  HGLOBAL hDevMode;  // a DEVMODEA
  HGLOBAL hDevNames; // a DEVNAMES followed by its texts
  HDC hDC;
  DWORD Flags;
  WORD nFromPage, nToPage, nMinPage, nMaxPage, nCopies;
};
BOOL PrintDlgA(PRINTDLGA *dialog); // false when cancelled

struct DEVNAMES {
  WORD wDriverOffset, wDeviceOffset, wOutputOffset, wDefault; // text offsets from the record's start
};

#define DM_ORIENTATION 0x00000001u
#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
#define DM_OUT_BUFFER 2
#define DM_IN_BUFFER 8
struct DEVMODEA {
  CHAR dmDeviceName[32];
  DWORD dmFields;
  SHORT dmOrientation;
};

BOOL OpenPrinterA(LPSTR name, HANDLE *printer, void *defaults);
BOOL ClosePrinter(HANDLE printer);
LONG DocumentPropertiesA(HWND owner, HANDLE printer, LPSTR device, DEVMODEA *out, DEVMODEA *in, DWORD mode);
HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA *mode);

struct DOCINFOA {
  int cbSize;
  LPCSTR lpszDocName;
  LPCSTR lpszOutput;
  LPCSTR lpszDatatype;
  DWORD fwType;
};
int StartDocA(HDC dc, const DOCINFOA *info); // > 0 on success
int StartPage(HDC dc);
int EndPage(HDC dc); // writes the page
int EndDoc(HDC dc);
int AbortDoc(HDC dc);

// A 32-bit BI_RGB DIB stretched onto a printer page. (xSrc, ySrc) is the source's
// lower-left corner counted from the image's bottom row, for top-down and bottom-up DIBs
// alike. Gives the rows copied, 0 when the printer takes nothing that large, GDI_ERROR
// on bad arguments.
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void *bits, const BITMAPINFO *info, UINT usage, DWORD rop);

namespace compat {
// Tests: what the dialog answers without a display, where pages go (a host folder; default
// the C: folder's "printed" folder), the largest block in pixels the printer copies (0: no
// limit), and whether it takes bitmaps at all.
void SetPrintDialogAnswer(bool print);
void SetPrintOutputFolder(const std::string &hostFolder);
void SetPrinterLargestBlock(long pixels);
void SetPrinterTakesBitmaps(bool takes);
// The page files written so far, oldest first, and every copy's target rectangle.
const std::vector<std::string> &PrintedPages();
const std::vector<RECT> &PrinterCopies();
void ResetPrinter();

// Internal to the stand-in: printer contexts answer these before other contexts.
bool PrinterDeviceCaps(HDC dc, int index, int &value);
bool DeletePrinterDC(HDC dc);
} // namespace compat
