/*
 * Runs queued operations one at a time by borrowing each one's completion. The running operation
 * reports to OpDone, which gives the completion back, starts the next operation, and then calls
 * the owner. Closing the socket empties the queue and kills what it held, the running operation
 * first.
 */
#include "ZANAPI/ZANSocket/QueueSocket.h"
#include "ZANAPI/ParamCompletion.h"

#include <vector>

namespace ZANAPI {
namespace {
// An operation that never ran is not pending, so Kill alone would not complete it; its
// completion still hears of the kill.
void KillWithCompletion(SocketOp *op) {
  if (op->IsPending())
    op->Kill(true);
  else if (!op->IsCompletionDue())
    op->ForceFinish(WS_Killed);
}
} // namespace

// Closed here, while this class's OnClose can still be reached; in the base destructor the
// override would no longer apply.
QueueSocket::~QueueSocket() { Close(); }

void QueueSocket::QueueOp(const SmartPtr<SocketOp> &op, int timeoutMs) {
  AutoCrit lock(Lock());
  op->SetSocket(this);
  op->SetTimeout(timeoutMs);
  queue_.push_back(op);
  StartNext();
}

void QueueSocket::StartNext() {
  AutoCrit lock(Lock());
  if (current_ || queue_.empty())
    return;
  current_ = queue_.front();
  queue_.pop_front();
  savedCompletion_ = current_->GetCompletion();
  // The completion holds a reference to the socket, which keeps it alive until the operation has
  // reported.
  current_->SetCompletion(new OpParamCompletion(&QueueSocket::OpDone, SmartPtr<RefCount>(this)));
  current_->SetSocket(this);
  current_->RunAsync(current_->GetTimeout());
}

void QueueSocket::OpDone(SmartPtr<AsyncOp> op, SmartPtr<RefCount> param) {
  auto *self = static_cast<QueueSocket *>(param.Get());
  SmartPtr<AsyncOp::Completion> call;
  bool failed;
  {
    AutoCrit lock(self->Lock());
    failed = !((op->GetStatus() == WS_Success || self->GetType() == Datagram) && self->IsOpen());
    if (self->current_.Get() == op.Get()) {
      call = std::move(self->savedCompletion_);
      self->current_ = nullptr;
      op->SetCompletion(call.Get()); // the op is its owner's again, as if never queued
      if (!failed)
        self->StartNext();
    }
  }
  // Called outside the lock, and before Close, so the owner of a failed operation hears of it
  // before the rest are killed.
  if (call)
    call->Complete(op);
  if (failed)
    self->Close();
}

void QueueSocket::OnClose() {
  std::vector<SmartPtr<SocketOp>> killed;
  if (current_) {
    // With its own completion restored, the killed operation reports straight to its owner instead
    // of to OpDone.
    current_->SetCompletion(savedCompletion_.Get());
    killed.push_back(std::move(current_));
    savedCompletion_ = nullptr;
  }
  for (auto &op : queue_)
    killed.push_back(op);
  queue_.clear();
  for (auto &op : killed)
    KillWithCompletion(op.Get());
}

void QueueSocket::OnKill() { savedCompletion_ = nullptr; }
} // namespace ZANAPI
