/*
 * Gives a plane a print canvas of the page's size as its window, with a white background.
 */
#include "voklib/vokprintplane.h"
#include "platform/PrintCanvas.h"
#include "voklib/vokshell.h"

vokPrintPlane::vokPrintPlane(int width, int height)
    : vokPlane(false, gShell ? gShell->GetMainPlane() : nullptr, width, height) {
  auto *canvas = new PrintCanvas;
  canvas->Create(width, height);
  TakeWindow(canvas);
  SetBackgroundColor(255, 255, 255);
  Show();
}
