/*
 * Plays a printer in memory and turns finished pages into PNG files. CreateDCA or PrintDlgA makes
 * a PrinterDC, StartDocA and StartPage open a document and a white page in it, StretchDIBits
 * scales pixels onto that page, and EndPage writes the sheet. The drawing and page calls recognise
 * a context by the pointer set in S(), so an unknown handle is refused without being dereferenced.
 * Settings, live contexts, page names and copy rectangles share that one state until ResetPrinter
 * clears it.
 */
#include "win32/print.h"
#include "win32/handles.h"
#include "backend/boxwindow.h"
#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "compat_png.h"
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>

namespace {
const char *kPrinterName = "Stand-in Printer";
const char *kDriverName = "winspool";

// Letter paper at 144 dots an inch; the bottom margin is wider than the top one.
struct Metrics {
  // Sizes are in dots. Portrait width is 36 + 1152 + 36 = 1224; in height 1584 - 30 - 1500 leaves
  // 54 at the bottom.
  int paperWidth, paperHeight, offsetX, offsetY, pageWidth, pageHeight;
};
const Metrics kPortrait{1224, 1584, 36, 30, 1152, 1500};
const Metrics kLandscape{1584, 1224, 30, 36, 1500, 1152};
const int kDotsPerInch = 144;

struct PrinterDC {
  Metrics metrics;
  bool inDocument = false, inPage = false;
  std::string document;
  std::vector<uint32_t> page; // the printable area, 0x00RRGGBB
  int pageNumber = 0;
};

struct State {
  bool answerPrint = true;
  bool takesBitmaps = true;
  // In destination pixels; 0 means no limit.
  long largestBlock = 0;
  std::string folder;
  std::vector<std::string> pages;
  std::vector<RECT> copies;
  std::set<PrinterDC *> contexts;
  // Its address doubles as the printer handle that OpenPrinterA gives out.
  int handlesOpen = 0;
};
State &S() {
  static State state;
  return state;
}

PrinterDC *Find(HDC dc) {
  auto *p = reinterpret_cast<PrinterDC *>(dc);
  return S().contexts.count(p) ? p : nullptr;
}

HDC NewPrinterDC(bool landscape) {
  auto *p = new PrinterDC;
  p->metrics = landscape ? kLandscape : kPortrait;
  S().contexts.insert(p);
  return reinterpret_cast<HDC>(p);
}

HGLOBAL Block(const void *data, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (block) {
    std::memcpy(GlobalLock(block), data, size);
    GlobalUnlock(block);
  }
  return block;
}

// The strings follow the fixed header, and each offset counts bytes from the record's start:
// "winspool" sits at sizeof(DEVNAMES) and the printer name 9 bytes later.
HGLOBAL DeviceNames() {
  std::vector<char> record(sizeof(DEVNAMES));
  auto add = [&](const char *text) {
    auto offset = static_cast<WORD>(record.size());
    record.insert(record.end(), text, text + std::strlen(text) + 1);
    return offset;
  };
  DEVNAMES names{};
  names.wDriverOffset = add(kDriverName);
  names.wDeviceOffset = add(kPrinterName);
  names.wOutputOffset = add("FILE:");
  std::memcpy(record.data(), &names, sizeof names);
  return Block(record.data(), record.size());
}

std::string OutputFolder() {
  return S().folder.empty() ? compat::HostPath("C:\\printed") : S().folder;
}

// The page as a PNG of the whole sheet: white margins around the printable area.
bool WritePage(PrinterDC &p) {
  const Metrics &m = p.metrics;
  std::vector<uint32_t> sheet(static_cast<size_t>(m.paperWidth) * m.paperHeight, 0xFFFFFF);
  // Row 0 of a portrait page starts at sheet index 30 * 1224 + 36 = 36756.
  for (int y = 0; y < m.pageHeight; ++y)
    std::copy_n(&p.page[static_cast<size_t>(y) * m.pageWidth], m.pageWidth,
                &sheet[static_cast<size_t>(y + m.offsetY) * m.paperWidth + m.offsetX]);
  std::error_code ignored;
  std::filesystem::create_directories(OutputFolder(), ignored);
  // Numbers run on across documents and contexts; a failed write stores no name, so the next page
  // takes the same number.
  std::string name = OutputFolder() + "/page-" + std::to_string(S().pages.size() + 1) + ".png";
  if (!compat::WritePng(name, m.paperWidth, m.paperHeight, sheet.data()))
    return false;
  S().pages.push_back(name);
  return true;
}
} // namespace

namespace {
// The print dialog over the owner (else the program's window): the printer it prints to, OK
// and Cancel. Without a display it answers as the test set it.
bool AskToPrint(HWND owner) {
  if (compat::IsHeadless())
    return S().answerPrint;
  const std::string text = std::string("Printer: ") + kPrinterName;
  HWND over = owner && IsWindow(owner) ? owner : compat::InputWindow();
  if (int answer = compat::RunBoxWindow(over, text, "Print", {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, IDOK, IDCANCEL))
    return answer == IDOK;
  return MessageBoxA(over, text.c_str(), "Print", MB_OKCANCEL) == IDOK; // no window of ours to stand over
}
} // namespace

// A cancelled dialog returns FALSE with the caller's structure untouched. On OK both memory blocks
// are made anew, and hDC is null unless PD_RETURNDC is set.
BOOL PrintDlgA(PRINTDLGA *dialog) {
  if (!dialog || !AskToPrint(dialog->hwndOwner))
    return FALSE;
  DEVMODEA mode{};
  std::strncpy(mode.dmDeviceName, kPrinterName, sizeof mode.dmDeviceName - 1);
  mode.dmFields = DM_ORIENTATION;
  mode.dmOrientation = DMORIENT_PORTRAIT;
  dialog->hDevMode = Block(&mode, sizeof mode);
  dialog->hDevNames = DeviceNames();
  dialog->hDC = (dialog->Flags & PD_RETURNDC) ? NewPrinterDC(false) : nullptr;
  return TRUE;
}

// Every open shares one handle value; only the counter tells how many closes are still due.
BOOL OpenPrinterA(LPSTR name, HANDLE *printer, void *) {
  if (!name || !printer || std::strcmp(name, kPrinterName) != 0)
    return FALSE;
  ++S().handlesOpen;
  *printer = reinterpret_cast<HANDLE>(&S().handlesOpen);
  return TRUE;
}

BOOL ClosePrinter(HANDLE printer) {
  if (printer != reinterpret_cast<HANDLE>(&S().handlesOpen) || S().handlesOpen == 0)
    return FALSE;
  --S().handlesOpen;
  return TRUE;
}

// Without DM_OUT_BUFFER the answer is the byte count a caller must provide; with it, 1.
// Orientation is the only setting taken from the input structure.
LONG DocumentPropertiesA(HWND, HANDLE printer, LPSTR, DEVMODEA *out, DEVMODEA *in, DWORD mode) {
  if (printer != reinterpret_cast<HANDLE>(&S().handlesOpen))
    return -1;
  if (!(mode & DM_OUT_BUFFER))
    return static_cast<LONG>(sizeof(DEVMODEA));
  if (!out)
    return -1;
  DEVMODEA result{};
  std::strncpy(result.dmDeviceName, kPrinterName, sizeof result.dmDeviceName - 1);
  result.dmFields = DM_ORIENTATION;
  result.dmOrientation = DMORIENT_PORTRAIT;
  if ((mode & DM_IN_BUFFER) && in && (in->dmFields & DM_ORIENTATION))
    result.dmOrientation = in->dmOrientation == DMORIENT_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  *out = result;
  return 1;
}

HDC CreateDCA(LPCSTR, LPCSTR device, LPCSTR, const DEVMODEA *mode) {
  if (!device || std::strcmp(device, kPrinterName) != 0)
    return nullptr;
  return NewPrinterDC(mode && (mode->dmFields & DM_ORIENTATION) && mode->dmOrientation == DMORIENT_LANDSCAPE);
}

int StartDocA(HDC dc, const DOCINFOA *info) {
  PrinterDC *p = Find(dc);
  if (!p || p->inDocument)
    return 0;
  p->inDocument = true;
  p->document = info && info->lpszDocName ? info->lpszDocName : "";
  return 1;
}

int StartPage(HDC dc) {
  PrinterDC *p = Find(dc);
  if (!p || !p->inDocument || p->inPage)
    return 0;
  p->inPage = true;
  // Starts white again, so nothing of the context's previous page shows through.
  p->page.assign(static_cast<size_t>(p->metrics.pageWidth) * p->metrics.pageHeight, 0xFFFFFF);
  return 1;
}

int EndPage(HDC dc) {
  PrinterDC *p = Find(dc);
  if (!p || !p->inPage) {
    SetLastError(ERROR_INVALID_HANDLE); // no page was begun on it
    return 0;
  }
  // Cleared before the write, so a page that fails to save is still over and StartPage works
  // again.
  p->inPage = false;
  ++p->pageNumber;
  if (WritePage(*p))
    return 1;
  SetLastError(ERROR_WRITE_FAULT);
  return 0;
}

int EndDoc(HDC dc) {
  PrinterDC *p = Find(dc);
  if (!p || !p->inDocument || p->inPage)
    return 0;
  p->inDocument = false;
  return 1;
}

// Drops an open page unwritten; pages already saved stay on disk and in the list.
int AbortDoc(HDC dc) {
  PrinterDC *p = Find(dc);
  if (!p)
    return 0;
  p->inDocument = p->inPage = false;
  return 1;
}

// Takes uncompressed 32-bit pixels with SRCCOPY only. Unfit arguments give GDI_ERROR, a block over
// the set limit gives 0, and success gives the source height even when clipping left nothing to
// draw.
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void *bits, const BITMAPINFO *info, UINT, DWORD rop) {
  PrinterDC *p = Find(dc);
  if (!p || !p->inPage || !bits || !info || info->bmiHeader.biBitCount != 32 ||
      info->bmiHeader.biCompression != BI_RGB || rop != SRCCOPY || destWidth <= 0 || destHeight <= 0 ||
      srcWidth <= 0 || srcHeight <= 0)
    return GDI_ERROR;
  int width = info->bmiHeader.biWidth, height = std::abs(info->bmiHeader.biHeight);
  bool topDown = info->bmiHeader.biHeight < 0;
  if (xSrc < 0 || ySrc < 0 || xSrc + srcWidth > width || ySrc + srcHeight > height)
    return GDI_ERROR;
  if (S().largestBlock > 0 && static_cast<long>(destWidth) * destHeight > S().largestBlock)
    return 0;
  S().copies.push_back({xDest, yDest, xDest + destWidth, yDest + destHeight});
  const auto *pixels = static_cast<const uint32_t *>(bits);
  // ySrc counts up from the image's bottom row: height 100, ySrc 10 and srcHeight 20 give top 70,
  // thus rows 70 to 89.
  int top = height - ySrc - srcHeight; // the source's top row, counted from the image's top
  const Metrics &m = p->metrics;
  for (int dy = 0; dy < destHeight; ++dy) {
    int y = yDest + dy;
    if (y < 0 || y >= m.pageHeight)
      continue;
    // Nearest lower source row: 2 rows stretched to 4 give 0, 0, 1, 1. The product is widened so
    // that large sizes do not overflow int.
    int row = top + static_cast<int>(static_cast<long long>(dy) * srcHeight / destHeight);
    // Bottom-up images store their last row first, so row 70 of 100 is stored row 29.
    const uint32_t *source = pixels + static_cast<size_t>(topDown ? row : height - 1 - row) * width;
    for (int dx = 0; dx < destWidth; ++dx) {
      int x = xDest + dx;
      // Clips columns one by one; the mask drops the source's top byte to keep 0x00RRGGBB.
      if (x >= 0 && x < m.pageWidth)
        p->page[static_cast<size_t>(y) * m.pageWidth + x] =
            source[xSrc + static_cast<int>(static_cast<long long>(dx) * srcWidth / destWidth)] & 0xFFFFFF;
    }
  }
  return srcHeight;
}

namespace compat {
// False means only that the context is not a printer's; an index missing from the table is true
// with value 0.
bool PrinterDeviceCaps(HDC dc, int index, int &value) {
  PrinterDC *p = Find(dc);
  if (!p)
    return false;
  const Metrics &m = p->metrics;
  const struct {
    int index, value;
  } kCaps[] = {{HORZRES, m.pageWidth},         {VERTRES, m.pageHeight},        {PHYSICALWIDTH, m.paperWidth},
               {PHYSICALHEIGHT, m.paperHeight}, {PHYSICALOFFSETX, m.offsetX},   {PHYSICALOFFSETY, m.offsetY},
               {LOGPIXELSX, kDotsPerInch},      {LOGPIXELSY, kDotsPerInch},     {BITSPIXEL, 24},
               {RASTERCAPS, S().takesBitmaps ? RC_BITMAP : 0}};
  value = 0;
  for (const auto &c : kCaps)
    if (c.index == index)
      value = c.value;
  return true;
}

bool DeletePrinterDC(HDC dc) {
  PrinterDC *p = Find(dc);
  if (!p)
    return false;
  // Leaves the set before it is freed, so Find no longer accepts the handle.
  S().contexts.erase(p);
  delete p;
  return true;
}

void SetPrintDialogAnswer(bool print) { S().answerPrint = print; }
void SetPrintOutputFolder(const std::string &hostFolder) { S().folder = hostFolder; }
void SetPrinterLargestBlock(long pixels) { S().largestBlock = pixels; }
void SetPrinterTakesBitmaps(bool takes) { S().takesBitmaps = takes; }
const std::vector<std::string> &PrintedPages() { return S().pages; }
const std::vector<RECT> &PrinterCopies() { return S().copies; }

void ResetPrinter() {
  State &s = S();
  // The set holds plain pointers, so the contexts must be freed before the assignment drops them.
  for (PrinterDC *p : s.contexts)
    delete p;
  s = State{};
}
} // namespace compat
