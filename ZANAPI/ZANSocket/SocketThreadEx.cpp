/*
 * Waits with select on the sockets of held operations and steps the ones that become ready. For
 * each readiness kind, a map finds the operation by its handle, while two parallel arrays feed
 * select and record positions that the operation also stores. The lock guards these tables but is
 * not held during select. Each change to them sends a datagram to the thread's own socket, so a
 * waiting select returns and the next Pump picks up the new arrays.
 */
#include "ZANAPI/ZANSocket/SocketThreadEx.h"

#include <memory>

namespace ZANAPI {
namespace {
timeval Timeout(DWORD ms) {
  timeval t{};
  t.tv_sec = static_cast<long>(ms / 1000);
  // 2500 ms becomes 2 seconds and 500000 microseconds.
  t.tv_usec = static_cast<long>((ms % 1000) * 1000);
  return t;
}

// Copies handles into a set; those beyond its fixed size are returned to be stepped anyway.
void Fill(fd_set &set, const std::vector<SOCKET> &handles, std::vector<SOCKET> &overflow) {
  FD_ZERO(&set);
  for (SOCKET h : handles) {
    // Winsock's fd_set is a count and an array, so it can be filled directly, without the
    // duplicate search FD_SET makes for each handle.
    if (set.fd_count < FD_SETSIZE)
      set.fd_array[set.fd_count++] = h;
    else
      overflow.push_back(h);
  }
}
} // namespace

SocketThreadEx::SocketThreadEx() {
  AsyncSocket::StartWinsock();
  wake_ = new AsyncSocket(AsyncSocket::Datagram);
  IPAddr local = IPAddr::GetLocalAddress();
  if (!local.IsValid() || wake_->Bind(local, false) != 0) {
    local.SetAddress(INADDR_LOOPBACK, 0); // a host name that does not resolve
    wake_->Bind(local, false);
  }
  // The bind asked for port 0, so the system chose one; it is read back here so that the socket
  // can be connected to itself.
  local.SetPort(wake_->GetLocalPort());
  wake_->Connect(local);
  for (Kind &kind : kinds_) {
    kind.handles.reserve(64);
    kind.ops.reserve(64);
  }
  ResetArrays();
}

SocketThreadEx::~SocketThreadEx() {
  // Must come before wake_ is dropped, because KillAll rebuilds the arrays around the wake-up
  // handle. Winsock is stopped last, once the socket has been released.
  KillAll();
  wake_ = nullptr;
  AsyncSocket::StopWinsock();
}

void SocketThreadEx::ResetArrays() {
  for (Kind &kind : kinds_) {
    kind.handles.clear();
    kind.ops.clear();
  }
  kinds_[SocketOp::Read].handles.push_back(wake_->GetHandle());
  // The wake-up socket has no operation, so index 0 of the readers holds null; Remove checks for
  // that when it moves entries.
  kinds_[SocketOp::Read].ops.push_back(nullptr);
}

void SocketThreadEx::Signal() {
  uint8_t byte = 1;
  int sent = 0;
  if (wake_)
    wake_->Send(&byte, 1, sent);
}

void SocketThreadEx::AddSocketOp(const SmartPtr<AsyncOp> &asyncOp) {
  SmartPtr<SocketOp> op = dynamic_cast<SocketOp *>(asyncOp.Get());
  if (!op || !op->GetSocket()) {
    asyncOp->Kill(true);
    return;
  }
  {
    AutoCrit lock(socketLock_);
    SOCKET handle = op->GetSocket()->GetHandle();
    for (int k = 0; k < 3; ++k) {
      if (!op->Wants(k))
        continue;
      Kind &kind = kinds_[k];
      auto found = kind.byHandle.find(handle);
      if (found != kind.byHandle.end() && found->second != op.Get()) {
        // This reference keeps the displaced operation alive, as Remove erases the map's own.
        SmartPtr<SocketOp> other = found->second; // one waiter per socket and kind
        Remove(other.Get(), -1);
        other->Kill(true);
      } else if (found != kind.byHandle.end()) {
        continue; // already entered
      }
      kind.byHandle[handle] = op;
      op->SetSetIndex(k, static_cast<int>(kind.handles.size()));
      kind.handles.push_back(handle);
      kind.ops.push_back(op.Get());
    }
    op->SetRegistered(true);
  }
  Signal();
}

void SocketThreadEx::RemoveSocketOp(AsyncOp *asyncOp) {
  auto *op = dynamic_cast<SocketOp *>(asyncOp);
  if (!op)
    return;
  // The map may hold the last reference, and Remove still uses the operation after erasing its
  // entry.
  SmartPtr<SocketOp> keep = op;
  AutoCrit lock(socketLock_);
  Remove(op, -1);
}

// Swap-removal keeps the arrays dense; the caller holds the lock and a reference.
void SocketThreadEx::Remove(SocketOp *op, int skipMapOf) {
  for (int k = 0; k < 3; ++k) {
    int index = op->GetSetIndex(k);
    if (index == -1)
      continue;
    Kind &kind = kinds_[k];
    // Looked up through handles[index], so this has to happen before the swap overwrites that
    // slot. Step passes the kind whose entry it has already erased; -1 skips none.
    if (k != skipMapOf)
      kind.byHandle.erase(kind.handles[index]);
    size_t last = kind.handles.size() - 1;
    if (static_cast<size_t>(index) != last) {
      // Removing A from [wake, A, B, C] moves C to index 1 and gives [wake, C, B]; C's stored
      // index must follow, or its own removal would hit the wrong slot.
      kind.handles[index] = kind.handles[last];
      kind.ops[index] = kind.ops[last];
      if (kind.ops[index])
        kind.ops[index]->SetSetIndex(k, index);
    }
    kind.handles.pop_back();
    kind.ops.pop_back();
    op->SetSetIndex(k, -1);
  }
  op->SetRegistered(false);
  Signal();
}

// One step for the op waiting on handle for that kind; removes it when it is done.
bool SocketThreadEx::Step(int kind, SOCKET handle) {
  auto found = kinds_[kind].byHandle.find(handle);
  // The wake-up handle is in no map and ends here, as does a handle whose operation was removed
  // after the sets were filled.
  if (found == kinds_[kind].byHandle.end())
    return false;
  SmartPtr<SocketOp> op = found->second;
  if (op->ContinueStep()) {
    kinds_[kind].byHandle.erase(found);
    Remove(op.Get(), kind);
  }
  return true;
}

void SocketThreadEx::Pump(DWORD waitMs) {
  auto sets = std::make_unique<fd_set[]>(3);
  std::vector<SOCKET> overflow[3];
  {
    AutoCrit lock(socketLock_);
    for (int k = 0; k < 3; ++k)
      Fill(sets[k], kinds_[k].handles, overflow[k]);
  }
  timeval t = Timeout(waitMs);
  int result = select(0, &sets[0], &sets[1], &sets[2], &t);
  {
    AutoCrit lock(socketLock_);
    if (result < 0) {
      for (int k = 0; k < 3; ++k) {
        // Select names no culprit when it fails, for instance on a closed socket, so every
        // operation is tried and finds its own status. The handles are copied because a step can
        // change the array.
        std::vector<SOCKET> handles = kinds_[k].handles;
        for (SOCKET h : handles)
          Step(k, h);
      }
    } else {
      for (int k = 0; k < 3; ++k) {
        for (u_int i = 0; result > 0 && i < sets[k].fd_count; ++i)
          Step(k, sets[k].fd_array[i]);
        // These were never given to select, so they are tried on every pass, even when it timed
        // out; one that is not ready just returns WS_TimedOut.
        for (SOCKET h : overflow[k])
          Step(k, h);
      }
    }
  }
  if (result > 0)
    Drain();
}

void SocketThreadEx::Drain() {
  uint8_t byte;
  uint32_t n = 0;
  // Takes all waiting wake-up bytes; one left behind would make the next select return at once. No
  // change is missed, since the next Pump copies the arrays afresh.
  while (wake_->Recv(&byte, 1, n) == WS_Success) {
  }
}

void SocketThreadEx::KillAll() {
  std::vector<SmartPtr<SocketOp>> ops;
  {
    AutoCrit lock(socketLock_);
    for (Kind &kind : kinds_) {
      for (auto &entry : kind.byHandle) {
        // Without positions, a Remove reached through Kill leaves the rebuilt arrays alone instead
        // of using stale indexes.
        for (int k = 0; k < 3; ++k)
          entry.second->SetSetIndex(k, -1);
        ops.push_back(entry.second);
      }
      kind.byHandle.clear();
    }
    ResetArrays();
  }
  // Killed after the lock is released, from a separate list, so completions that add or remove
  // operations do not disturb the walk.
  for (auto &op : ops) {
    op->SetRegistered(false);
    op->Kill(true);
  }
}

std::vector<SOCKET> SocketThreadEx::GetHandles(int kind) {
  AutoCrit lock(socketLock_);
  return kinds_[kind].handles;
}
} // namespace ZANAPI
