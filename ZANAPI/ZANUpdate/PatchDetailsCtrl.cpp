#include "ZANAPI/ZANUpdate/PatchDetailsCtrl.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/ZANUpdate/DownloadCtrl.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/UpdaterUtils.h"
#include "ZANAPI/ZANUpdate/ZANUpdateCtrl.h"
#include "win32/files.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ZANUpdate {
using namespace ZANAPI;

PatchDetailsCtrl *PatchDetailsCtrl::instance_ = nullptr;

namespace {
UpdaterResources &Skin() { return UpdaterConfig::Get().resources; }
} // namespace

PatchDetailsCtrl::PatchDetailsCtrl() {
  instance_ = this;
  BuildPage();
}

PatchDetailsCtrl::~PatchDetailsCtrl() {
  instance_ = nullptr;
  for (AsyncOp *op : {static_cast<AsyncOp *>(httpOp.Get()), static_cast<AsyncOp *>(ftpOp.Get())})
    if (op && op->IsPending())
      op->Kill(true);
  if (!detailsFile.empty()) {
    DeleteFileA(detailsFile.c_str());
    DeleteFileA((detailsFile + ".part").c_str());
  }
}

void PatchDetailsCtrl::BuildPage() {
  frame.Build(*this, {ZANUpdateCtrl::PatchDetails, 4901, 4902, 4903, 4707, 4709, 4708});
  frame.PlaceTextArea(*this, nullptr, 10, nullptr);
  frame.AddChildren(*this, {frame.textContainer.Get()});
}

void PatchDetailsCtrl::Show(bool show) {
  SetVisible(show);
  if (!show) {
    CancelDownload();
    return;
  }
  const std::string &address = UpdaterConfig::Get().descriptionAddress;
  if (loaded && address == downloadedAddress) {
    LoadDetailsFile(detailsFile);
    frame.next->RequestFocus();
    return;
  }
  frame.SetInfoText(Skin().GetInfoText(4701));
  frame.text->Invalidate();
  started = finished = loaded = cancelled = false;
  downloadedAddress = address;
  EnableNext();
  frame.back->RequestFocus();
  StartDownload();
}

void PatchDetailsCtrl::StartDownload() {
  if (downloadedAddress.empty())
    return;
  std::string folder = UpdaterConfig::Get().GetPatchFolder();
  CreateFolderPath(folder);
  detailsFile = folder + "PatchDetails.txt";
  DeleteFileA(detailsFile.c_str());
  // A part file left by an abandoned fetch may be of another description: never resume it.
  DeleteFileA((detailsFile + ".part").c_str());
  ftpOp = nullptr;
  httpOp = nullptr;
  if (IsFtpAddress(GUIString(downloadedAddress.c_str()))) {
    ftpOp = new FTPGetOp(downloadedAddress, true);
    ftpOp->localFile = compat::HostPath(detailsFile.c_str());
    ftpOp->SetCompletion(new PatchDetailsCompletion(&PatchDetailsCtrl::OnFTPComplete));
    ftpOp->RunAsync(-1);
  } else {
    httpOp = new HTTPGetOp(downloadedAddress);
    httpOp->localFile = compat::HostPath(detailsFile.c_str());
    httpOp->SetCompletion(new PatchDetailsCompletion(&PatchDetailsCtrl::OnHTTPComplete));
    httpOp->RunAsync(-1);
  }
  started = true;
}

void PatchDetailsCtrl::OnHTTPComplete(const SmartPtr<AsyncOp> &op) { OnComplete(*op, false); }
void PatchDetailsCtrl::OnFTPComplete(const SmartPtr<AsyncOp> &op) { OnComplete(*op, true); }

void PatchDetailsCtrl::OnComplete(const AsyncOp &op, bool ftp) {
  if (op.GetStatus() == 0) {
    if (!cancelled)
      LoadDetailsFile(detailsFile);
    loaded = true;
  } else if (!cancelled) {
    int code = ftp ? static_cast<const FTPGetOp &>(op).GetReplyCode() : static_cast<const HTTPGetOp &>(op).GetHTTPStatus();
    GUIString error;
    GUIString text = Skin().GetString(DownloadErrorText(ftp, op.GetStatus(), code, error, DownloadPage::Details));
    ReplaceToken(text, "%ERROR%", error);
    ShowMessageBox(GetWindow(), text, Skin().GetString(2026), 1);
  }
  finished = true;
  EnableNext();
}

void PatchDetailsCtrl::LoadDetailsFile(const std::string &path) {
  // Read only: showing the description never needs to change it.
  std::FILE *file = path.empty() ? nullptr : std::fopen(compat::HostPath(path.c_str()).c_str(), "rb");
  if (!file)
    return;
  std::vector<char> bytes(kMaxDetails, 0);
  size_t got = std::fread(bytes.data(), 1, kMaxDetails - 1, file);
  std::fclose(file);
  if (got == kMaxDetails - 1)
    ShowMessageBox(GetWindow(), Skin().GetString(4710), Skin().GetString(4711), 1);
  if (got == 0)
    return;
  // Line ends CR LF read as one line end.
  std::string text;
  text.reserve(got);
  for (size_t i = 0; i < got; ++i)
    if (!(bytes[i] == '\r' && i + 1 < got && bytes[i + 1] == '\n'))
      text.push_back(bytes[i]);
  // A text holds fewer units than a description may have: add it in pieces cut after a line end.
  frame.text->Clear(false);
  for (size_t at = 0; at < text.size();) {
    size_t length = std::min<size_t>(text.size() - at, GUIString::kMaxLength);
    if (at + length < text.size()) {
      size_t end = text.rfind('\n', at + length - 1);
      if (end != std::string::npos && end >= at)
        length = end + 1 - at;
    }
    frame.text->AddText(GUIString(text.substr(at, length).c_str()), false);
    at += length;
  }
  frame.text->SetVertPos(0);
  frame.text->Invalidate();
}

void PatchDetailsCtrl::EnableNext() {
  frame.next->SetEnabled(true);
  if (loaded)
    frame.next->RequestFocus();
}

void PatchDetailsCtrl::CancelDownload() {
  if (!started || finished)
    return;
  cancelled = true;
  if (ftpOp)
    ftpOp->Kill(true);
  if (httpOp)
    httpOp->Kill(true);
}

void PatchDetailsCtrl::HandleComponentEvent(ComponentEvent *event) {
  if (!HandleFrameButtons(event, frame.help.Get(), frame.back.Get(), frame.next.Get()))
    WizardCtrl::HandleComponentEvent(event);
}
} // namespace ZANUpdate
