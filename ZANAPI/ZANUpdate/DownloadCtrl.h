// Page 8: downloads the chosen host's update over HTTP or FTP into the patch folder with
// progress and a time estimate, shows the host's banner, then has the engine check and run
// the file.
#pragma once
#include "ZANAPI/FTPGetOp.h"
#include "ZANAPI/GUI/ImageButton.h"
#include "ZANAPI/GUI/MS3DFrame.h"
#include "ZANAPI/GUI/MSLabel.h"
#include "ZANAPI/HTTPGetOp.h"
#include "ZANAPI/ZANUpdate/ProgressBarComponent.h"
#include "ZANAPI/ZANUpdate/WizardCtrl.h"

namespace ZANUpdate {
using ZANAPI::GUIString;
class DownloadCtrl : public WizardCtrl {
public:
  DownloadCtrl();
  ~DownloadCtrl() override;
  void BuildPage() override;
  void Show(bool show) override;
  bool TimerEvent(uint32_t elapsed) override;
  void HandleComponentEvent(ZANAPI::ComponentEvent *event) override;
  void CancelPressed() override { frame.back->Activate(); }
  void NextPressed() override { frame.next->Activate(); }
  ZANAPI::MSButton *GetBackButton() const override { return frame.back.Get(); }
  ZANAPI::MSButton *GetNextButton() const override { return frame.next.Get(); }

  void OnBack();
  void StartDownload();
  void AbortDownload();
  void OnProgress(const SmartPtr<ZANAPI::AsyncOp> &op);
  void UpdateProgress(int32_t received, int32_t total);
  void ResetProgress();
  void OnHTTPDone(const SmartPtr<ZANAPI::AsyncOp> &op);
  void OnFTPDone(const SmartPtr<ZANAPI::AsyncOp> &op);
  void OnBannerDone(const SmartPtr<ZANAPI::AsyncOp> &op);
  bool CheckAndApply();
  bool ConfirmAbandon();
  void UpdateButtons();
  void OnVisitHost();
  static DownloadCtrl *Get() { return instance_; }

  // Calls a page member with the finished operation while the page exists.
  class DownloadCompletion : public ZANAPI::AsyncOp::Completion {
  public:
    using Member = void (DownloadCtrl::*)(const SmartPtr<ZANAPI::AsyncOp> &);
    explicit DownloadCompletion(Member member) : member_(member) {}
    void Complete(SmartPtr<ZANAPI::AsyncOp> op) override {
      if (instance_ && op && !op->IsKilled())
        (instance_->*member_)(op);
    }

  private:
    Member member_;
  };

  PageFrame frame;
  SmartPtr<ZANAPI::MSLabel> hostLabel, progressCaption, bytesLabel, timeLabel;
  SmartPtr<ZANAPI::MSButton> visitButton;
  SmartPtr<ZANAPI::ImageButton> bannerButton;
  SmartPtr<ZANAPI::MS3DFrame> progressFrame;
  SmartPtr<ProgressBarComponent> progressBar;
  uint32_t elapsed = 0;
  bool downloading = false, complete = false, downloadSucceeded = false, bannerFinished = false, aborting = false,
       confirmOpen = false, noDataWarned = false, dataSeen = false, checking = false, done = false;
  SmartPtr<ZANAPI::FTPGetOp> ftpOp, bannerFtpOp;
  SmartPtr<ZANAPI::HTTPGetOp> httpOp, bannerHttpOp;
  uint32_t resumeOffset = 0;
  std::string bannerFile;

private:
  void ShowFailure(const ZANAPI::AsyncOp &op, bool ftp);
  void SetLabel(ZANAPI::MSLabel &label, const GUIString &text);
  static DownloadCtrl *instance_;
};

// The texts of the page's estimate and byte count.
GUIString DownloadTimeText(uint32_t elapsedMs, int32_t received, int32_t total);
GUIString DownloadBytesText(int32_t received, int32_t total);
// The message text id and its %ERROR% value for a failed download. Only the download page
// tells an unknown host (10047) apart; the details page gives it the unknown error's text.
enum class DownloadPage { Update, Details };
int DownloadErrorText(bool ftp, int status, int replyOrHttpStatus, GUIString &error,
                      DownloadPage page = DownloadPage::Update);
} // namespace ZANUpdate
