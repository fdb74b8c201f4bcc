// Printing a screen: built on a plane of the page's size and printed from its window.
#include "discstart/DiscstartRoom.h"
#include "platform/VApplication.h"
#include "platform/VPrintJob.h"
#include "platform/VWindow.h"
#include "voklib/vokprintplane.h"

bool DiscstartRoom::PrintScreen(const char *name) {
  DebugBox("PrintScreen", name);
  ScreenRecord record;
  if (!LoadScreenSection(name, record) || !gApplication)
    return false;
  VPrintJob *job = gApplication->NewPrintJob();
  if (!job)
    return false;
  if (!job->BeginDoc("", record.landscape ? 2 : 1) || !job->StartPage()) {
    delete job;
    return false;
  }
  auto *page = new vokPrintPlane(job->GetPageWidth(), job->GetPageHeight());
  const bool built = LoadScreen(name, &record, false, page);
  if (built && page->GetWindow()) {
    VWindow *window = page->GetWindow();
    window->RedrawAll();
    RECT printed{};
    job->PrintImage(window, page->GetBackgroundRect(), &printed, VPrintJob::kLayoutFitPage,
                    VPrintJob::kCentreVertically | VPrintJob::kCentreHorizontally);
  }
  page->Dispose();
  job->EndPage();
  job->EndDoc();
  delete job;
  return built;
}
