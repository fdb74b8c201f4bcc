// One certificate request at a time, shared by its waiters, and the timer that keeps the
// certificate fresh.
#include "ZANAPI/AuthContext.h"
#include "ZANAPI/GetCertOp.h"
#include "ZANAPI/LightGetCertOp.h"
#include "ZANAPI/ParamCompletion.h"

#include <algorithm>

namespace ZANAPI {
namespace {
constexpr int kRequestTimeoutMs = 60000;
constexpr int32_t kRefreshLeadSeconds = 120;
constexpr int32_t kMinDelaySeconds = 120;
constexpr int32_t kRetryDelaySeconds = 300;

AuthContext *ContextOf(const SmartPtr<RefCount> &param) { return dynamic_cast<AuthContext *>(param.Get()); }
} // namespace

void AuthContext::RefreshAsync(const SmartPtr<AsyncOp> &waiter, int timeoutMs) {
  AutoCrit lock(lock_);
  CancelRefreshTimer();
  if (waiter) {
    waitingOps_.insert(waiter);
    waiter->RunAsync(timeoutMs);
  }
  if (certRequest_)
    return;
  certRequest_ = new GetCertOp(this);
  certRequest_->SetCompletion(new OpParamCompletion(&AuthContext::OnCertificateReply, this));
  SmartPtr<GetCertOp> request = certRequest_;
  lastCertStatus_ = request->RunAsync(kRequestTimeoutMs);
}

void AuthContext::OnCertificateReply(SmartPtr<AsyncOp> op, SmartPtr<RefCount> param) {
  AuthContext *self = ContextOf(param);
  if (!self)
    return;
  AutoCrit lock(self->lock_);
  if (!self->certRequest_ || op.Get() != self->certRequest_.Get())
    return;
  SmartPtr<GetCertOp> request = self->certRequest_;
  WaitingOps waiting;
  waiting.swap(self->waitingOps_);
  for (const SmartPtr<AsyncOp> &waiter : waiting) {
    if (auto *light = dynamic_cast<LightGetCertOp *>(waiter.Get()))
      light->SetResult(request->GetStatus() == 0 ? request->GetResult() : nullptr);
    waiter->Finish(request->GetStatus());
  }
  self->certRequest_ = nullptr;
  self->lastCertStatus_ = request->GetStatus();
  self->ScheduleRefresh(true);
}

int AuthContext::RefreshBlock(int timeoutMs) {
  SmartPtr<GetCertOp> request = new GetCertOp(this);
  request->RunBlock(timeoutMs);
  int status = request->GetStatus();
  AutoCrit lock(lock_);
  lastCertStatus_ = status;
  if (status == 0)
    ScheduleRefresh(false);
  return status;
}

void AuthContext::ScheduleRefresh(bool force) {
  AutoCrit lock(lock_);
  CancelRefreshTimer();
  if (!autoRefresh_)
    return;
  int32_t delay;
  if (peerData_->IsValid())
    delay = std::max(peerData_->SecondsLeft() - kRefreshLeadSeconds, kMinDelaySeconds);
  else if (force)
    delay = kRetryDelaySeconds;
  else
    return;
  refreshTimer_ = new AsyncOp;
  refreshTimer_->SetCompletion(new OpParamCompletion(&AuthContext::OnRefreshTimer, this));
  SmartPtr<AsyncOp> timer = refreshTimer_;
  timer->RunAsync(delay * 1000);
}

void AuthContext::OnRefreshTimer(SmartPtr<AsyncOp> op, SmartPtr<RefCount> param) {
  AuthContext *self = ContextOf(param);
  if (!self)
    return;
  AutoCrit lock(self->lock_);
  if (!self->refreshTimer_ || op.Get() != self->refreshTimer_.Get())
    return;
  self->refreshTimer_ = nullptr;
  if (!op->IsKilled())
    self->RefreshAsync(nullptr, -1);
}

void AuthContext::CancelRefreshTimer() {
  AutoCrit lock(lock_);
  SmartPtr<AsyncOp> timer = refreshTimer_;
  refreshTimer_ = nullptr;
  if (timer)
    timer->Kill(true);
}

int AuthContext::GetLastCertStatus() {
  AutoCrit lock(lock_);
  return lastCertStatus_;
}

SmartPtr<AsyncOp> AuthContext::GetRefreshTimer() {
  AutoCrit lock(lock_);
  return refreshTimer_;
}
} // namespace ZANAPI
