// Page 6: downloads the optional update's description over HTTP or FTP into
// "PatchDetails.txt" in the update folder and shows it.
#pragma once
#include "ZANAPI/FTPGetOp.h"
#include "ZANAPI/HTTPGetOp.h"
#include "ZANAPI/ZANUpdate/WizardCtrl.h"

namespace ZANUpdate {
class PatchDetailsCtrl : public WizardCtrl {
public:
  // A description of this many bytes or more is cut to its first kMaxDetails - 1.
  static constexpr size_t kMaxDetails = 100000;

  PatchDetailsCtrl();
  ~PatchDetailsCtrl() override;
  void BuildPage() override;
  void Show(bool show) override;
  void HandleComponentEvent(ZANAPI::ComponentEvent *event) override;
  void CancelPressed() override { frame.back->Activate(); }
  void NextPressed() override { frame.next->Activate(); }
  ZANAPI::MSButton *GetBackButton() const override { return frame.back.Get(); }
  ZANAPI::MSButton *GetNextButton() const override { return frame.next.Get(); }

  void StartDownload();
  void LoadDetailsFile(const std::string &path);
  void OnHTTPComplete(const SmartPtr<ZANAPI::AsyncOp> &op);
  void OnFTPComplete(const SmartPtr<ZANAPI::AsyncOp> &op);
  void CancelDownload();
  void EnableNext();

  // Calls a page member with the finished operation while the page exists.
  class PatchDetailsCompletion : public ZANAPI::AsyncOp::Completion {
  public:
    using Member = void (PatchDetailsCtrl::*)(const SmartPtr<ZANAPI::AsyncOp> &);
    explicit PatchDetailsCompletion(Member member) : member_(member) {}
    void Complete(SmartPtr<ZANAPI::AsyncOp> op) override {
      if (instance_ && op && !op->IsKilled())
        (instance_->*member_)(op);
    }

  private:
    Member member_;
  };

  PageFrame frame;
  bool started = false, finished = false, loaded = false, cancelled = false;
  SmartPtr<ZANAPI::FTPGetOp> ftpOp;
  SmartPtr<ZANAPI::HTTPGetOp> httpOp;
  std::string detailsFile, downloadedAddress;

private:
  void OnComplete(const ZANAPI::AsyncOp &op, bool ftp);
  static PatchDetailsCtrl *instance_;
};
} // namespace ZANUpdate
