/*
 * Prints parts of a window's frame buffer on a printer chosen in the system's print dialog.
 * BeginDoc fills dialog_ with the printer's device context and settings, the page and image calls
 * draw through that context, and EndDoc or the destructor releases it. A null context means that
 * no document is open, and the calls that need one then return false. PrintImage lays out and
 * aligns the target before StretchImage copies the pixels, splitting the work when the driver
 * copies nothing.
 */
#include "platform/WinOS/PrintJob.h"
#include "win32/errortext.h"
#include "win32/handles.h"
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "platform/trace.h"

#include <cstring>

namespace {
// PD_RETURNDC makes the dialog deliver the device context that everything else here depends on.
// Copies and collation are left to the driver, so no code here repeats pages.
const DWORD kDialogFlags =
    PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE;

int ScreenCaps(int index) {
  HDC screen = GetDC(nullptr);
  int value = GetDeviceCaps(screen, index);
  ReleaseDC(nullptr, screen);
  return value;
}

HWND ApplicationWindow() {
  // Without an application, or with a window of another kind, there is no owner handle and null is
  // returned.
  auto *window = gApplication ? dynamic_cast<Window *>(gApplication->GetWindow()) : nullptr;
  return window ? window->GetHandle() : nullptr;
}
} // namespace

PrintJob::PrintJob() = default;

PrintJob::~PrintJob() {
  // The abort needs the context, so it comes before ReleaseDialog deletes it.
  if (dialog_.hDC)
    AbortDoc(dialog_.hDC);
  ReleaseDialog();
}

void PrintJob::ReportError(const char *text) { DebugPrintf("%s\n", text); }

// A printer call that failed, with the system's reason.
void PrintJob::ReportFailure(const char *call) {
  char reason[256] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, GetLastError(), 0, reason, sizeof reason, nullptr);
  // System messages end in a line break, which is removed because the trace line brings its own.
  for (size_t n = std::strlen(reason); n > 0 && (reason[n - 1] == '\r' || reason[n - 1] == '\n'); --n)
    reason[n - 1] = 0;
  DebugPrintf("%s failed: %s\n", call, reason[0] ? reason : "no reason given");
}

void PrintJob::ReleaseDialog() {
  if (dialog_.hDC)
    DeleteDC(dialog_.hDC);
  if (dialog_.hDevMode)
    GlobalFree(dialog_.hDevMode);
  if (dialog_.hDevNames)
    GlobalFree(dialog_.hDevNames);
  // Clearing the record marks the job as closed and makes a second release do nothing.
  dialog_ = PRINTDLGA{};
}

bool PrintJob::BeginDoc(const char *name, int orientation) {
  // A job used again first lets go of the printer it still holds.
  ReleaseDialog();
  dialog_.lStructSize = 66;
  dialog_.Flags = kDialogFlags;
  dialog_.nFromPage = dialog_.nToPage = dialog_.nMaxPage = 0xFFFF;
  dialog_.nMinPage = 1;
  dialog_.nCopies = 1;
  // Zero also means that the user cancelled, so this returns without reporting an error.
  if (!PrintDlgA(&dialog_))
    return false;
  if (!(GetDeviceCaps(dialog_.hDC, RASTERCAPS) & RC_BITMAP)) {
    ReleaseDialog();
    ReportError("Printer cannot display bitmaps.");
    return false;
  }
  // Must come before StartDocA, because it may replace the device context and a document belongs
  // to the context it was started on.
  SetOrientation(orientation);
  DOCINFOA info{};
  info.cbSize = sizeof info;
  info.lpszDocName = name ? name : "";
  if (StartDocA(dialog_.hDC, &info) <= 0) {
    ReleaseDialog();
    ReportFailure("StartDoc");
    return false;
  }
  return true;
}

// A new context from the driver when the chosen printer's orientation differs.
void PrintJob::SetOrientation(int orientation) {
  // Any other orientation value, or a missing settings block, leaves the choice made in the dialog
  // as it is.
  if ((orientation != DMORIENT_PORTRAIT && orientation != DMORIENT_LANDSCAPE) || !dialog_.hDevMode ||
      !dialog_.hDevNames)
    return;
  auto *names = static_cast<char *>(GlobalLock(dialog_.hDevNames));
  auto *mode = static_cast<DEVMODEA *>(GlobalLock(dialog_.hDevMode));
  DEVNAMES record{};
  std::memcpy(&record, names, sizeof record);
  // Both names lie inside the locked block, at offsets counted from its start, so the block stays
  // locked until the last use of them.
  char *driver = names + record.wDriverOffset, *device = names + record.wDeviceOffset;
  HANDLE printer = nullptr;
  if (OpenPrinterA(device, &printer, nullptr)) {
    // The driver is asked only if it declares an orientation at all and it differs from the wanted
    // one.
    if ((mode->dmFields & DM_ORIENTATION) && mode->dmOrientation != orientation) {
      // Marks orientation as the one field to change; the driver merges it into its settings and
      // writes the full result back into the same block, from which the new context is made.
      mode->dmFields = DM_ORIENTATION;
      mode->dmOrientation = static_cast<SHORT>(orientation);
      DocumentPropertiesA(ApplicationWindow(), printer, device, mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER);
      DeleteDC(dialog_.hDC);
      dialog_.hDC = CreateDCA(driver, device, nullptr, mode);
    }
    ClosePrinter(printer);
  }
  GlobalUnlock(dialog_.hDevMode);
  GlobalUnlock(dialog_.hDevNames);
}

bool PrintJob::StartPage() {
  // The leading :: reaches the system's function; without it the name would find this method.
  if (dialog_.hDC && ::StartPage(dialog_.hDC) > 0)
    return true;
  ReportFailure("StartPage");
  return false;
}

bool PrintJob::EndPage() {
  if (dialog_.hDC && ::EndPage(dialog_.hDC) > 0)
    return true;
  ReportFailure("EndPage");
  return false;
}

bool PrintJob::EndDoc() {
  bool ended = dialog_.hDC && ::EndDoc(dialog_.hDC) > 0;
  if (!ended)
    ReportFailure("EndDoc");
  // Released on failure too, so the job is over whatever the result.
  ReleaseDialog();
  return ended;
}

// On success target is overwritten with the rectangle really used, converted from printer to
// screen units: at 600 dots an inch against the screen's 96 the scale is 6.25, and a printer
// coordinate of 625 comes back as 100. A failure leaves it untouched.
bool PrintJob::PrintImage(VWindow *window, const RECT &source, RECT *target, int mode, int flags) {
  if (!dialog_.hDC || !window)
    return false;
  RECT t = target ? *target : RECT{0, 0, 0, 0};
  if (!LayoutRect(source, t, mode))
    return false;
  AlignRect(t, flags);
  if (!StretchImage(window, source, t))
    return false;
  float sx = 1, sy = 1;
  GetScale(&sx, &sy);
  if (target)
    *target = {static_cast<LONG>(t.left / sx), static_cast<LONG>(t.top / sy), static_cast<LONG>(t.right / sx),
               static_cast<LONG>(t.bottom / sy)};
  return true;
}

bool PrintJob::StretchImage(VWindow *window, const RECT &source, const RECT &target) {
  FrameBuffer *buffer = window->GetFrameBuffer();
  LONG width = source.right - source.left, height = source.bottom - source.top;
  if (!buffer || width > window->GetClientWidth() || height > window->GetClientHeight())
    return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = 40;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biWidth = buffer->GetWidth();
  info.bmiHeader.biBitCount = static_cast<WORD>(8 * buffer->GetBytesPerPixel());
  info.bmiHeader.biCompression = BI_RGB;
  // The bitmap must begin at its lowest address. With a positive pitch that is row 0, and a
  // negative height tells the system that the top row comes first; with a negative pitch the last
  // row lies lowest and the height stays positive.
  bool topDown = buffer->GetPitch() >= 0;
  info.bmiHeader.biHeight = topDown ? -buffer->GetHeight() : buffer->GetHeight();
  const uint8_t *bits = topDown ? buffer->GetRow(0) : buffer->GetRow(buffer->GetHeight() - 1);
  // The source's vertical position is passed as the distance from the buffer's bottom: a source
  // ending at row 100 of 480 gives 380.
  int copied = StretchDIBits(dialog_.hDC, target.left, target.top, target.right - target.left,
                             target.bottom - target.top, source.left, buffer->GetHeight() - source.bottom, width,
                             height, bits, &info, DIB_RGB_COLORS, SRCCOPY);
  if (copied == GDI_ERROR) {
    ReportError("StretchDIBits Failed.");
    return false;
  }
  // Drivers copy nothing for blocks too large for them: smaller pieces may pass.
  return copied != 0 || StretchImageInQuarters(window, source, target);
}

// Calls StretchImage for each quarter, which may split again. The recursion ends when a side has
// shrunk to nothing, and one failing piece fails the whole image.
bool PrintJob::StretchImageInQuarters(VWindow *window, const RECT &s, const RECT &t) {
  if (s.right == s.left || s.bottom == s.top || t.right == t.left || t.bottom == t.top)
    return false;
  // Neighbouring pieces share the midpoint, so odd sizes leave no gap or overlap: 0 to 5 becomes 0
  // to 2 and 2 to 5.
  LONG sx = s.left + (s.right - s.left) / 2, sy = s.top + (s.bottom - s.top) / 2;
  LONG tx = t.left + (t.right - t.left) / 2, ty = t.top + (t.bottom - t.top) / 2;
  const RECT sources[4] = {{s.left, s.top, sx, sy}, {sx, s.top, s.right, sy}, {s.left, sy, sx, s.bottom}, {sx, sy, s.right, s.bottom}};
  const RECT targets[4] = {{t.left, t.top, tx, ty}, {tx, t.top, t.right, ty}, {t.left, ty, tx, t.bottom}, {tx, ty, t.right, t.bottom}};
  for (int i = 0; i < 4; ++i)
    if (!StretchImage(window, sources[i], targets[i]))
      return false;
  return true;
}

// Printer dots per screen dot on each axis. Either pointer may be null.
bool PrintJob::GetScale(float *x, float *y) {
  if (!dialog_.hDC)
    return false;
  if (x)
    *x = static_cast<float>(GetDeviceCaps(dialog_.hDC, LOGPIXELSX)) / static_cast<float>(ScreenCaps(LOGPIXELSX));
  if (y)
    *y = static_cast<float>(GetDeviceCaps(dialog_.hDC, LOGPIXELSY)) / static_cast<float>(ScreenCaps(LOGPIXELSY));
  return true;
}

bool PrintJob::GetPageMetrics(int *width, int *height, int *paperWidth, int *paperHeight, int *offsetX,
                              int *offsetY) {
  if (!dialog_.hDC)
    return false;
  const struct {
    int *out;
    int index;
  } kMetrics[] = {{width, HORZRES},           {height, VERTRES},           {paperWidth, PHYSICALWIDTH},
                  {paperHeight, PHYSICALHEIGHT}, {offsetX, PHYSICALOFFSETX}, {offsetY, PHYSICALOFFSETY}};
  // A null pointer skips its metric, so callers ask just for what they need.
  for (const auto &m : kMetrics)
    if (m.out)
      *m.out = GetDeviceCaps(dialog_.hDC, m.index);
  return true;
}
