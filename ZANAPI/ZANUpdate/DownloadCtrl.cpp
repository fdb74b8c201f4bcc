/*
 * Fetches the selected patch over HTTP or FTP, with an optional banner picture, shows the
 * progress, then has the file validated and applied. Show resets the state and starts the work, or
 * aborts it when the page is hidden; the operations report back through OnProgress, OnHTTPDone,
 * OnFTPDone and OnBannerDone. Events can arrive while a message box is open, so the flags
 * confirmOpen, checking and noDataWarned keep a step from starting twice. After a download,
 * complete is set last, because ConfirmAbandon asks its question as long as it is clear.
 */
#include "ZANAPI/ZANUpdate/DownloadCtrl.h"
#include "ZANAPI/FileReader.h"
#include "ZANAPI/GUI/ChildLayoutInstruction.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/LaunchBrowser.h"
#include "ZANAPI/Status.h"
#include "ZANAPI/ZANSocket/RecvBytesOp.h"
#include "ZANAPI/ZANUpdate/DownloadFileName.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/UpdaterUtils.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"

#include "win32/executable.h"
#include "win32/files.h"

#include <cstdio>

namespace ZANUpdate {
using namespace ZANAPI;
using Rule = ChildLayoutInstruction;
using compat::MakeProgramNotExecutable;

// Holds one page at a time: the constructor overwrites it and the destructor clears it.
DownloadCtrl *DownloadCtrl::instance_ = nullptr;

namespace {
constexpr uint32_t kProgressStep = 10000;
// The size of the visit button and also the largest banner that OnBannerDone accepts, since the
// banner takes that button's place.
constexpr int kBannerWidth = 308, kBannerHeight = 40;

UpdaterResources &Skin() { return UpdaterConfig::Get().resources; }
PatchInfo *Selected() { return UpdaterConfig::Get().selectedPatch; }

SmartPtr<MSLabel> PlainLabel(const GUIString &text) {
  SmartPtr<MSLabel> label = new MSLabel(text);
  label->SetTransparent(true);
  label->SetFlag(Component::SeeThrough, true);
  return label;
}
} // namespace

// Estimates the time left from the share received so far. With 25 of 100 received after 30000 ms,
// the whole takes 120000 ms, 90 seconds remain, and the added second makes 91: 0 hours, 1 minute,
// 31 seconds, string 2044. An unknown total of 0 is treated as finished and gives an empty text.
GUIString DownloadTimeText(uint32_t elapsedMs, int32_t received, int32_t total) {
  if (total == 0)
    total = received;
  if (received == total)
    return GUIString();
  int percent = received > 0 && total > 0 ? int(double(received) * 100.0 / double(total)) : 0;
  int64_t seconds = 0;
  if (percent != 0) {
    double e = double(elapsedMs);
    // The product is negative, so subtracting it adds the remaining seconds to 1; a remainder
    // under a second still shows as 1.
    seconds = 1 - int64_t((e * 100.0 / percent - e) * -0.001);
  }
  // Below one percent seconds is still 0, and string 2010 is used; the same goes for estimates of
  // a day or more.
  if (seconds <= 0 || seconds >= 86400)
    return Skin().GetString(2010);
  int h = int(seconds / 3600), m = int(seconds / 60 % 60), s = int(seconds % 60);
  int id = h > 1 ? 2041 : h == 1 ? 2042 : m > 1 ? 2043 : m == 1 ? 2044 : 2045;
  GUIString text = Skin().GetString(id);
  ReplaceTokenNumber(text, "%HOURS%", h);
  ReplaceTokenNumber(text, "%MINUTES%", m);
  ReplaceTokenNumber(text, "%SECONDS%", s);
  return text;
}

GUIString DownloadBytesText(int32_t received, int32_t total) {
  if (total == 0)
    total = received;
  // Calculated as double because received * 100 would overflow 32 bits from about 21 million
  // bytes. With a total of 0, the share is 100 once something has arrived and 0 before.
  int percent = received > 0 && total > 0 ? int(double(received) * 100.0 / double(total)) : 0;
  GUIString text = Skin().GetString(2015);
  ReplaceTokenNumber(text, "%PERCENT_DONE%", percent);
  ReplaceToken(text, "%RECEIVED%", FormatNumber(received));
  ReplaceToken(text, "%TOTAL_SIZE%", FormatNumber(total));
  return text;
}

// Returns the number of the skin string and fills error with what ShowFailure puts in place of
// %ERROR%. HTTP status 404 has its own string, 2029, and leaves error empty; 503 gives 2028 with
// error "503". The code counts only when the status says that the server answered with an error.
int DownloadErrorText(bool ftp, int status, int code, GUIString &error, DownloadPage page) {
  error = GUIString();
  if (status == WS_WSAECONNREFUSED)
    return 2022;
  // Applies to HTTP on the update page; elsewhere this status falls through to the general
  // strings.
  if (!ftp && status == WS_WSAEAFNOSUPPORT && page == DownloadPage::Update)
    return 2048;
  if (!ftp) {
    switch (status) {
    case WS_HTTP_InvalidHeader: return 2023;
    case WS_HTTP_InvalidRedirect: return 2024;
    case WS_HTTP_TooManyRedirects: return 2025;
    case WS_HTTP_StatusError:
      if (code == 404)
        return 2029;
      if (code == 421)
        return 2046;
      error = GUIString(std::to_string(code).c_str());
      return 2028;
    default: error = GUIString(StatusToString(status)); return 2027;
    }
  }
  switch (status) {
  case WS_FTP_InvalidResponse: return 2035;
  case WS_FTP_InvalidPasvResponse: return 2036;
  case WS_FTP_StatusError:
    if (code == 500)
      return 2039;
    if (code == 530)
      return 2040;
    if (code == 550)
      return 2038;
    error = GUIString(std::to_string(code).c_str());
    return 2034;
  default: error = GUIString(StatusToString(status)); return 2033;
  }
}

DownloadCtrl::DownloadCtrl() {
  instance_ = this;
  BuildPage();
}

DownloadCtrl::~DownloadCtrl() {
  instance_ = nullptr;
  // Only operations still pending are killed.
  for (AsyncOp *op : {static_cast<AsyncOp *>(httpOp.Get()), static_cast<AsyncOp *>(ftpOp.Get()),
                      static_cast<AsyncOp *>(bannerHttpOp.Get()), static_cast<AsyncOp *>(bannerFtpOp.Get())})
    if (op && op->IsPending())
      op->Kill(true);
}

void DownloadCtrl::BuildPage() {
  UpdaterResources &skin = Skin();
  frame.Build(*this, {ZANUpdateCtrl::Download, 2201, 2202, 2203, 2011, 2047, 2012});
  Component *column = frame.logoColumn.Get();
  Component *next = frame.next.Get();

  hostLabel = PlainLabel(skin.GetString(2007));
  AddChildLayout(hostLabel.Get(), Rule::RightOf, column, 0, 0, 0, 0);
  AddChildLayout(hostLabel.Get(), Rule::AlignTop, this, 0, 10, 0, 0);
  visitButton = new MSButton(skin.GetString(2013));
  visitButton->SetSize(kBannerWidth, kBannerHeight);
  AddChildLayout(visitButton.Get(), Rule::RightOf, column, 0, 0, 0, 0);
  AddChildLayout(visitButton.Get(), Rule::Below, hostLabel.Get(), 0, 4, 0, 0);
  // Lies exactly over the visit button and starts hidden, so OnBannerDone can swap the two by
  // visibility without a new layout.
  bannerButton = new ImageButton;
  AddChildLayout(bannerButton.Get(), Rule::SameWidth | Rule::SameHeight | Rule::AlignLeft | Rule::AlignTop,
                 visitButton.Get(), 0, 0, 0, 0);
  bannerButton->SetVisible(false);

  // From the bottom up: time label, bytes label, frame with the bar, caption.
  timeLabel = PlainLabel(skin.GetString(2010));
  bytesLabel = PlainLabel(skin.GetString(2010));
  progressCaption = PlainLabel(skin.GetString(2008));
  progressFrame = new MS3DFrame(MS3DFrame::SunkenField, false);
  progressBar = new ProgressBarComponent;
  for (Component *c : {static_cast<Component *>(timeLabel.Get()), static_cast<Component *>(bytesLabel.Get()),
                       static_cast<Component *>(progressFrame.Get())}) {
    AddChildLayout(c, Rule::RightOf, column, 0, 0, 0, 0);
    AddChildLayout(c, Rule::StretchToRight, next, 0, 0, 0, 0);
  }
  progressFrame->SetSize(0, next->GetHeight());
  AddChildLayout(timeLabel.Get(), Rule::Above, frame.separator.Get(), 0, -10, 0, 0);
  AddChildLayout(bytesLabel.Get(), Rule::Above, timeLabel.Get(), 0, -4, 0, 0);
  AddChildLayout(progressFrame.Get(), Rule::Above, bytesLabel.Get(), 0, -4, 0, 0);
  AddChildLayout(progressFrame.Get(), Rule::SameHeight, next, 0, 0, 0, 0);
  // Inset by 3 on each side: a frame 200 wide holds a bar 194 wide.
  AddChildLayout(progressBar.Get(), Rule::SameWidth | Rule::SameHeight | Rule::AlignLeft | Rule::AlignTop,
                 progressFrame.Get(), 3, 3, -6, -6);
  AddChildLayout(progressCaption.Get(), Rule::RightOf, column, 0, 0, 0, 0);
  AddChildLayout(progressCaption.Get(), Rule::Above, progressFrame.Get(), 0, -4, 0, 0);

  frame.PlaceTextArea(*this, visitButton.Get(), 10, progressCaption.Get());
  frame.AddChildren(*this, {hostLabel.Get(), visitButton.Get(), bannerButton.Get(), frame.textContainer.Get(),
                            progressCaption.Get(), progressFrame.Get(), progressBar.Get(), bytesLabel.Get(),
                            timeLabel.Get()});
}

void DownloadCtrl::SetLabel(MSLabel &label, const GUIString &text) {
  label.SetText(text);
  label.Invalidate();
}

void DownloadCtrl::Show(bool show) {
  SetVisible(show);
  // Leaving the page stops the clock and the transfers; AbortDownload does nothing if no download
  // was started.
  if (!show) {
    SetWantTimer(false);
    AbortDownload();
    return;
  }
  ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get();
  done = noDataWarned = dataSeen = false;
  if (wizard)
    wizard->result = -1;
  UpdaterResources &skin = Skin();
  frame.SetInfoText(skin.GetInfoText(2001));
  hostLabel->SetText(skin.GetString(2007));
  hostLabel->FitSize(0, 0);
  visitButton->SetText(skin.GetString(2013));
  // Clear aborting before ResetProgress: UpdateProgress returns early while it is set and would
  // leave the old figures on the page.
  downloading = complete = downloadSucceeded = bannerFinished = aborting = false;
  elapsed = 0;
  ResetProgress();
  frame.next->RequestFocus();
  SetWantTimer(true);
  visitButton->SetVisible(true);
  bannerButton->SetVisible(false);
  UpdateButtons();
  if (!UpdaterConfig::Get().localUpdateFile.empty()) {
    // There is nothing to download, so complete is set before the check. If the check fails,
    // OnBack then leaves without a question.
    complete = true;
    UpdateProgress(progressBar->maximum, progressBar->maximum);
    CheckAndApply();
    UpdateButtons();
  } else
    StartDownload();
}

void DownloadCtrl::StartDownload() {
  PatchInfo *patch = Selected();
  // Without a selected patch, downloading stays false and the page just waits.
  if (!patch)
    return;
  UpdaterConfig &config = UpdaterConfig::Get();
  std::string name = DownloadFileName(patch->downloadAddress);
  bannerFile = MakeTempFileName("FS", "bmp");
  std::string folder = config.GetPatchFolder();
  CreateFolderPath(folder);
  std::string local = folder + name;
  // Recorded before the transfer begins; OnHTTPDone clears it again if the download fails.
  config.SetUpdateFile(local);
  // A file of an earlier download may be continued or written over: it runs only once the
  // new bytes are validated.
  MakeProgramNotExecutable(local.c_str());

  // The library's operations write host paths.
  if (!patch->bannerAddress.empty()) {
    if (IsFtpAddress(GUIString(patch->bannerAddress.c_str()))) {
      DeleteFileA(bannerFile.c_str());
      bannerFtpOp = new FTPGetOp(patch->bannerAddress, true);
      bannerFtpOp->localFile = compat::HostPath(bannerFile.c_str());
      bannerFtpOp->SetCompletion(new DownloadCompletion(&DownloadCtrl::OnBannerDone));
      bannerFtpOp->RunAsync(-1);
    } else {
      bannerHttpOp = new HTTPGetOp(patch->bannerAddress);
      bannerHttpOp->localFile = compat::HostPath(bannerFile.c_str());
      bannerHttpOp->SetCompletion(new DownloadCompletion(&DownloadCtrl::OnBannerDone));
      bannerHttpOp->RunAsync(-1);
    }
  }

  resumeOffset = 0;
  if (IsFtpAddress(GUIString(patch->downloadAddress.c_str()))) {
    // A partial FTP file is continued only if the version, size and checksum recorded for it are
    // those of the selected patch. Otherwise it is deleted and the transfer starts from the
    // beginning.
    int32_t size = int32_t(patch->size), checksum = int32_t(patch->checksum);
    if (!config.IsFtpPatchInfo(local, config.newVersion, size, checksum))
      DeleteFileA(local.c_str());
    else
      resumeOffset = GetSizeOfFile(local);
    // Recorded before the transfer starts, so a download that is broken off can be recognised and
    // continued next time.
    config.SetFtpPatchInfo(local, config.newVersion, size, checksum);
    ftpOp = new FTPGetOp(patch->downloadAddress, true);
    ftpOp->resume = true;
    ftpOp->localFile = compat::HostPath(local.c_str());
    ftpOp->SetRecvChunkCompletion(new DownloadCompletion(&DownloadCtrl::OnProgress), kProgressStep);
    ftpOp->SetCompletion(new DownloadCompletion(&DownloadCtrl::OnFTPDone));
    ftpOp->RunAsync(-1);
  } else {
    httpOp = new HTTPGetOp(patch->downloadAddress);
    httpOp->localFile = compat::HostPath(local.c_str());
    // Both completions are attached before RunAsync, since the operation may report as soon as it
    // runs.
    httpOp->SetRecvChunkCompletion(new DownloadCompletion(&DownloadCtrl::OnProgress), kProgressStep);
    httpOp->SetCompletion(new DownloadCompletion(&DownloadCtrl::OnHTTPDone));
    httpOp->RunAsync(-1);
  }
  downloading = true;
}

// Receives the chunk operation and not the download itself; the byte count comes from the
// operation that sent it. Anything else is ignored.
void DownloadCtrl::OnProgress(const SmartPtr<AsyncOp> &op) {
  auto *chunk = dynamic_cast<RecvChunkOp *>(op.Get());
  RecvBytesOp *receive = chunk ? chunk->GetSender() : nullptr;
  if (!receive)
    return;
  int32_t received = int32_t(receive->GetReceived());
  PatchInfo *patch = Selected();
  // Without an HTTP operation the total is what is left to fetch: a patch of 1000 bytes with 400
  // already on disk gives 600.
  int32_t total = httpOp ? httpOp->GetContentLength() : patch ? int32_t(patch->size - resumeOffset) : 0;
  UpdateProgress(received, total);
}

void DownloadCtrl::ResetProgress() {
  PatchInfo *patch = Selected();
  UpdateProgress(0, patch ? int32_t(patch->size) : 0);
}

void DownloadCtrl::UpdateProgress(int32_t received, int32_t total) {
  // The timer goes on for the estimate; only the no-data warning ends with the first data.
  if (received > 0)
    dataSeen = true;
  // Late reports during an abort are still noted in dataSeen but no longer touch the display.
  if (aborting)
    return;
  progressBar->minimum = 0;
  progressBar->maximum = total;
  progressBar->position = received;
  progressBar->ClampPosition();
  progressBar->Invalidate();
  SetLabel(*timeLabel, DownloadTimeText(elapsed, received, total));
  SetLabel(*bytesLabel, DownloadBytesText(received, total));
}

// The flag has to match the real type of the operation, because the casts below are not checked;
// OnHTTPDone gets it from a dynamic_cast.
void DownloadCtrl::ShowFailure(const AsyncOp &op, bool ftp) {
  int code = ftp ? static_cast<const FTPGetOp &>(op).GetReplyCode() : static_cast<const HTTPGetOp &>(op).GetHTTPStatus();
  GUIString error;
  GUIString text = Skin().GetString(DownloadErrorText(ftp, op.GetStatus(), code, error));
  ReplaceToken(text, "%ERROR%", error);
  ShowMessageBox(GetWindow(), text, Skin().GetString(2026), 1);
}

// Ends both HTTP and FTP downloads. Success leads to CheckAndApply, failure to a message and back
// to the previous page. When the page itself is aborting, neither happens and just the state is
// updated.
void DownloadCtrl::OnHTTPDone(const SmartPtr<AsyncOp> &op) {
  SetWantTimer(false);
  if (op->GetStatus() == 0) {
    if (PatchInfo *patch = Selected())
      UpdaterConfig::Get().SetDefaultHost(GUIString(patch->hostName.c_str()));
    // Remembered for the case that the abandon question is open now: CheckAndApply then refuses,
    // and ConfirmAbandon makes up for it after a "no".
    downloadSucceeded = true;
    if (!aborting) {
      UpdateProgress(progressBar->maximum, progressBar->maximum);
      CheckAndApply();
    }
  } else if (!aborting) {
    // Forgets the file that was not completed, and the failure is counted on the patch.
    UpdaterConfig::Get().SetUpdateFile("");
    if (PatchInfo *patch = Selected())
      ++patch->failures;
    ShowFailure(*op, dynamic_cast<FTPGetOp *>(op.Get()) != nullptr);
    // Back at once, not through the button's posted press: complete is still clear, so
    // the person is asked whether to try another host.
    OnBack();
  }
  // Set after the branches above, so that an OnBack from within them still finds it clear.
  complete = true;
  UpdateButtons();
}

void DownloadCtrl::OnFTPDone(const SmartPtr<AsyncOp> &op) { OnHTTPDone(op); }

void DownloadCtrl::OnBannerDone(const SmartPtr<AsyncOp> &op) {
  // Set for failures too, so AbortDownload does not kill an operation that has ended.
  bannerFinished = true;
  if (op->GetStatus() != 0)
    return;
  Window *window = GetWindow();
  FileReader reader(compat::HostPath(bannerFile.c_str()));
  SmartPtr<NativeImage> picture = window ? window->DecodeImage(&reader) : nullptr;
  // A banner that cannot be decoded or is larger than 308 by 40 is dropped, and the plain visit
  // button stays.
  if (!picture || picture->GetWidth() < 1 || picture->GetWidth() > kBannerWidth || picture->GetHeight() < 1 ||
      picture->GetHeight() > kBannerHeight)
    return;
  bannerButton->images[ImageButton::Normal] = picture;
  visitButton->SetVisible(false);
  bannerButton->SetVisible(true);
  Invalidate();
}

bool DownloadCtrl::TimerEvent(uint32_t ms) {
  bool result = WizardCtrl::TimerEvent(ms);
  // This sum is the page's clock: it feeds the time estimate and the no-data warning, and stops
  // when the timer is switched off.
  elapsed += ms;
  if (!noDataWarned && !dataSeen && elapsed > UpdaterConfig::Get().patchTimeout) {
    // Set before the box opens, so that a timer event arriving meanwhile cannot open a second one.
    // The warning does not end the download.
    noDataWarned = true;
    ShowMessageBox(GetWindow(), Skin().GetString(2037), Skin().GetString(9071), 1);
  }
  return result;
}

// Returns true when the page may be left. A complete download needs no question; during a check or
// while the question is already open the answer is false, so a repeated press of Back has no
// effect.
bool DownloadCtrl::ConfirmAbandon() {
  if (complete)
    return true;
  if (checking || confirmOpen)
    return false;
  confirmOpen = true;
  int32_t answer = ShowMessageBox(GetWindow(), Skin().GetString(2031), Skin().GetString(2030), 3);
  confirmOpen = false;
  if (answer == MB_RESULT_YES) {
    // Counts as an abort by the person, apart from the failures counted in OnHTTPDone.
    if (PatchInfo *patch = Selected())
      ++patch->aborts;
    return true;
  }
  // The download may have ended while the question was open. CheckAndApply refused to run then, so
  // it is made up for here.
  if (downloadSucceeded) {
    CheckAndApply();
    UpdateButtons();
  }
  return false;
}

void DownloadCtrl::OnBack() {
  if (ConfirmAbandon())
    if (ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get())
      wizard->PrevPage();
}

// Validates the file and, only if it is valid, applies it, leaving the latest outcome in
// wizard->result. Three of the outcomes of applying count as done; with any other the page goes
// back. Returns false without touching anything while a check runs or the abandon question is
// open.
bool DownloadCtrl::CheckAndApply() {
  ZANUpdateCtrl *wizard = ZANUpdateCtrl::Get();
  if (confirmOpen || checking || !wizard)
    return false;
  checking = true;
  done = false;
  wizard->result = wizard->patchCore.ValidateUpdateFile(GetWindow());
  if (wizard->result == ValidFile) {
    wizard->result = wizard->patchCore.ApplyUpdateFile(GetWindow());
    done = wizard->result == UpdateRan || wizard->result == SelfUpdate || wizard->result == UpdateConfirmed;
  }
  // Cleared before OnBack, because ConfirmAbandon refuses to leave while checking is set.
  checking = false;
  if (!done)
    OnBack(); // while complete is still clear after a download, so the question is asked
  return done;
}

void DownloadCtrl::UpdateButtons() {
  frame.next->SetEnabled(complete);
  if (complete)
    frame.next->RequestFocus();
  // Moves on without a press once the update is done. The page may have been left in the meantime,
  // hence the test for visibility.
  if (done && IsVisible())
    NextPressed();
}

void DownloadCtrl::OnVisitHost() {
  PatchInfo *patch = Selected();
  if (!patch)
    return;
  // A host without a web page gets a message with its name instead of a browser.
  if (!patch->webPage.empty()) {
    LaunchBrowser(patch->webPage);
    return;
  }
  GUIString text = Skin().GetString(2049);
  ReplaceToken(text, "%HOST_NAME%", GUIString(patch->hostName.c_str()));
  ShowMessageBox(GetWindow(), text, Skin().GetString(9084), 1);
}

void DownloadCtrl::AbortDownload() {
  if (!downloading)
    return;
  if (!complete) {
    // Set before Kill, so that a completion caused by it shows no error and does not go back a
    // page.
    aborting = true;
    for (AsyncOp *op : {static_cast<AsyncOp *>(httpOp.Get()), static_cast<AsyncOp *>(ftpOp.Get())})
      if (op)
        op->Kill(true);
  }
  // Handled apart from the patch, since the banner may still be loading when the patch is
  // complete.
  if (!bannerFinished)
    for (AsyncOp *op : {static_cast<AsyncOp *>(bannerHttpOp.Get()), static_cast<AsyncOp *>(bannerFtpOp.Get())})
      if (op)
        op->Kill(true);
}

void DownloadCtrl::HandleComponentEvent(ComponentEvent *event) {
  if (event->GetKind() == ComponentEvent::ButtonActivated) {
    Component *source = event->GetSource();
    // Back is handled here because ConfirmAbandon has to be asked first; HandleFrameButtons
    // therefore gets nullptr in its place.
    if (source == frame.back.Get()) {
      OnBack();
      return;
    }
    if (source == visitButton.Get() || source == bannerButton.Get()) {
      OnVisitHost();
      return;
    }
    if (HandleFrameButtons(event, frame.help.Get(), nullptr, frame.next.Get()))
      return;
  }
  WizardCtrl::HandleComponentEvent(event);
}
} // namespace ZANUpdate
