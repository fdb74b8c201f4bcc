// Printing on the print spooler: the print dialog, the document and its pages, the
// printer's metrics and the copying of a window's pixels onto the page.
#pragma once
#include "platform/VPrintJob.h"
#include "win32/print.h"

class PrintJob : public VPrintJob {
public:
  PrintJob();
  ~PrintJob() override; // aborts an open document

  bool BeginDoc(const char *name, int orientation) override; // 1 portrait, 2 landscape
  bool StartPage() override;
  bool EndPage() override;
  bool EndDoc() override;
  bool PrintImage(VWindow *window, const RECT &source, RECT *target, int mode, int flags) override;
  bool GetScale(float *x, float *y) override;
  bool GetPageMetrics(int *width, int *height, int *paperWidth, int *paperHeight, int *offsetX,
                      int *offsetY) override;

private:
  bool StretchImage(VWindow *window, const RECT &source, const RECT &target);
  bool StretchImageInQuarters(VWindow *window, const RECT &source, const RECT &target);
  void SetOrientation(int orientation);
  void ReleaseDialog();
  static void ReportError(const char *text);
  static void ReportFailure(const char *call);

  PRINTDLGA dialog_{};
};
