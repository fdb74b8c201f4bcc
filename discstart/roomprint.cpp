// Printing a screen: built on a plane of the page's size and printed from its window.
#include "discstart/DiscstartRoom.h"
#include "platform/VApplication.h"
#include "platform/VPrintJob.h"
#include "platform/VWindow.h"
#include "voklib/vokprintplane.h"

// True only when the page reached the printer: a page the printer did not take is a failure
// to report, not a success. A refused print dialog prints nothing and fails no work.
bool DiscstartRoom::PrintScreen(const char *name, bool *refused) {
  DebugBox("PrintScreen", name);
  if (refused)
    *refused = false;
  ScreenRecord record;
  if (!LoadScreenSection(name, record) || !gApplication)
    return false;
  VPrintJob *job = gApplication->NewPrintJob();
  if (!job)
    return false;
  if (!job->BeginDoc("", record.landscape ? 2 : 1)) {
    if (refused)
      *refused = true;
    delete job;
    return false;
  }
  if (!job->StartPage()) {
    delete job;
    return false;
  }
  auto *page = new vokPrintPlane(job->GetPageWidth(), job->GetPageHeight());
  bool printed = LoadScreen(name, &record, false, page) && page->GetWindow();
  if (printed) {
    VWindow *window = page->GetWindow();
    window->RedrawAll();
    RECT area{};
    printed = job->PrintImage(window, page->GetBackgroundRect(), &area, VPrintJob::kLayoutFitPage,
                              VPrintJob::kCentreVertically | VPrintJob::kCentreHorizontally);
  }
  page->Dispose();
  printed = job->EndPage() && printed;
  printed = job->EndDoc() && printed;
  delete job;
  return printed;
}
