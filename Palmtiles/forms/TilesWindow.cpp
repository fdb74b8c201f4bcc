// The older shell's message differences, in front of the kit's window procedure.
#include "Palmtiles/display/GamePalette.h"
#include "Palmtiles/forms/TilesProgram.h"
#include "handheld/kit/kit_window.h"
#include "handheld/kit/program_shell.h"
#include "win32/dib.h"

namespace tiles {
namespace {
// Null until the procedure is installed; messages then fall back to the kit's own MainWindowProc.
WNDPROC kitProcedure = nullptr;

LRESULT PenMessage(UINT message, LPARAM lParam) {
  kit::KitEvent pen;
  pen.kind = message == WM_LBUTTONDOWN ? kit::EVENT_PEN_DOWN : kit::EVENT_PEN_UP;
  // The cast keeps the sign: x -5 arrives as 0xFFFB and becomes -5 again.
  pen.x = int16_t(LOWORD(lParam));
  pen.y = HIWORD(lParam);
  DispatchEvent(&pen);
  return 0;
}

LRESULT PaintMessage(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  // During the update the kit's display context is the paint context, and it must be put back
  // before EndPaint makes that context invalid. The inner block ends the palette selection first
  // for the same reason.
  HDC previous = kit::SetDisplayContext(dc);
  {
    PaletteSelection palette(dc);
    kit::KitEvent update;
    update.kind = kit::EVENT_FORM_UPDATE;
    update.SetWord(12, 0);
    DispatchEvent(&update);
  }
  kit::SetDisplayContext(previous);
  EndPaint(window, &paint);
  return 0;
}

LRESULT TilesWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
    return PenMessage(message, lParam); // every tap counts, however fast the next one comes
  case WM_PAINT:
    return PaintMessage(window);
  default:
    return CallWindowProcA(kitProcedure ? kitProcedure : kit::MainWindowProc, window, message, wParam, lParam);
  }
}
} // namespace

void InstallTilesWindowProc(HWND window) {
  if (!window)
    return;
  auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  // Installing twice would store this procedure as its own predecessor, and the default case would
  // then call itself without end.
  if (previous == TilesWindowProc)
    return;
  // Stored before the switch, so the first message to arrive is already passed on to the right
  // procedure.
  kitProcedure = previous;
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TilesWindowProc));
}
} // namespace tiles
