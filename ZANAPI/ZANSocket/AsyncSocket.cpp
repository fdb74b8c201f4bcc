#include "ZANAPI/ZANSocket/AsyncSocket.h"
#include "ZANAPI/ZANSocket/MsgOps.h"
#include "ZANAPI/ZANSocket/SocketOp.h"

namespace ZANAPI {
namespace {
int winsockStartups = 0; // used at start-up and shutdown on one thread

timeval Timeout(DWORD ms) {
  timeval t{};
  t.tv_sec = static_cast<long>(ms / 1000);
  t.tv_usec = static_cast<long>((ms % 1000) * 1000);
  return t;
}

template <typename Op> int RunBlocking(const SmartPtr<Op> &op, DWORD timeoutMs) {
  op->RunBlock(static_cast<int>(timeoutMs));
  return op->GetStatus();
}
} // namespace

int AsyncSocket::StartWinsock() {
  if (winsockStartups == 0) {
    WSADATA data;
    if (int error = WSAStartup(MAKEWORD(1, 1), &data))
      return error;
  }
  ++winsockStartups;
  return 0;
}

int AsyncSocket::StopWinsock() {
  if (winsockStartups < 1)
    return 0;
  if (--winsockStartups == 0)
    return WSACleanup();
  return 0;
}

int AsyncSocket::GetLastStatus() {
  int error = WSAGetLastError();
  return error == WSAEWOULDBLOCK || error == WSAEINPROGRESS ? WS_TimedOut : error;
}

AsyncSocket::AsyncSocket(int type) : type_(type), lastReceiveTime_(std::time(nullptr)) {}

AsyncSocket::~AsyncSocket() {
  AutoCrit lock(lock_);
  CloseHandle();
}

int AsyncSocket::Open() {
  AutoCrit lock(lock_);
  if (IsOpen())
    Close();
  bool stream = type_ == Stream;
  SOCKET s = socket(AF_INET, stream ? SOCK_STREAM : SOCK_DGRAM, stream ? IPPROTO_TCP : IPPROTO_UDP);
  if (s == INVALID_SOCKET)
    return GetLastStatus();
  handle_ = s;
  int result;
  if (stream) {
    linger off{0, 0}; // closing returns at once; the system sends the rest in the background
    result = setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char *>(&off), sizeof off);
  } else {
    BOOL on = TRUE;
    result = setsockopt(s, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char *>(&on), sizeof on);
  }
  ULONG nonBlocking = 1;
  if (result == SOCKET_ERROR || ioctlsocket(s, FIONBIO, &nonBlocking) == SOCKET_ERROR) {
    int status = GetLastStatus();
    CloseHandle();
    return status;
  }
  OnOpen();
  return 0;
}

int AsyncSocket::Bind(const IPAddr &address, bool reuseAddress) {
  AutoCrit lock(lock_);
  if (!IsOpen())
    if (int status = Open())
      return status;
  if (reuseAddress) {
    BOOL on = TRUE;
    if (setsockopt(handle_, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char *>(&on), sizeof on) == SOCKET_ERROR)
      return GetLastStatus();
  }
  const sockaddr_in &a = address.GetSockAddr();
  if (bind(handle_, reinterpret_cast<const sockaddr *>(&a), sizeof a) == SOCKET_ERROR)
    return GetLastStatus();
  return 0;
}

int AsyncSocket::Bind(uint16_t port, bool reuseAddress) {
  IPAddr any;
  any.SetAddress(INADDR_ANY, port);
  return Bind(any, reuseAddress);
}

int AsyncSocket::Connect(const IPAddr &address) {
  AutoCrit lock(lock_);
  if (type_ == Stream && connected_)
    Disconnect();
  if (!IsOpen())
    if (int status = Open())
      return status;
  destination_ = address;
  connected_ = true;
  const sockaddr_in &a = address.GetSockAddr();
  if (connect(handle_, reinterpret_cast<const sockaddr *>(&a), sizeof a) != SOCKET_ERROR)
    return 0;
  return GetLastStatus();
}

// The waits run outside the lock, so that a close from another thread is not held up.
int AsyncSocket::WaitForConnect(DWORD ms) {
  SOCKET s = handle_;
  if (s == INVALID_SOCKET)
    return WS_AsyncSocket_InvalidSocket;
  fd_set writeSet, exceptSet;
  FD_ZERO(&writeSet);
  FD_ZERO(&exceptSet);
  FD_SET(s, &writeSet);
  FD_SET(s, &exceptSet);
  timeval t = Timeout(ms);
  int result = select(0, nullptr, &writeSet, &exceptSet, &t);
  if (!FD_ISSET(s, &exceptSet) || result <= 0)
    return result == 1 ? 0 : WS_TimedOut;
  int error = 0;
  int length = sizeof error;
  getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char *>(&error), &length);
  return error != 0 ? error : WS_AsyncSocket_ConnectFailed;
}

void AsyncSocket::WaitForWritable(DWORD ms) { WaitForOne(ms, false); }

void AsyncSocket::WaitForReadable(DWORD ms) { WaitForOne(ms, true); }

// The result is not looked at: the attempt that follows tells.
void AsyncSocket::WaitForOne(DWORD ms, bool read) {
  SOCKET s = handle_;
  if (ms == 0 || s == INVALID_SOCKET)
    return;
  fd_set set;
  FD_ZERO(&set);
  FD_SET(s, &set);
  timeval t = Timeout(ms);
  select(0, read ? &set : nullptr, read ? nullptr : &set, nullptr, &t);
}

int AsyncSocket::Send(const void *data, int length, int &sent) {
  AutoCrit lock(lock_);
  sent = 0;
  if (!IsOpen())
    return WS_AsyncSocket_InvalidSocket;
  int n = send(handle_, static_cast<const char *>(data), length, 0);
  if (n == SOCKET_ERROR) {
    if (firstFailedSendTime_ == 0)
      firstFailedSendTime_ = std::time(nullptr);
    return GetLastStatus();
  }
  firstFailedSendTime_ = 0;
  sent = n;
  if (n >= length)
    return 0;
  return type_ == Stream ? WS_TimedOut : WS_AsyncSocket_PartialSendTo;
}

int AsyncSocket::Recv(void *buffer, uint32_t length, uint32_t &received) {
  AutoCrit lock(lock_);
  received = 0;
  if (!IsOpen())
    return WS_AsyncSocket_InvalidSocket;
  int n = recv(handle_, static_cast<char *>(buffer), static_cast<int>(length), 0);
  if (n == SOCKET_ERROR)
    return GetLastStatus();
  if (n == 0)
    return WS_AsyncSocket_Shutdown;
  lastReceiveTime_ = std::time(nullptr);
  received = static_cast<uint32_t>(n);
  if (type_ == Stream && received < length)
    return WS_TimedOut;
  return 0;
}

void AsyncSocket::CloseHandle() {
  SOCKET s = handle_;
  if (s == INVALID_SOCKET)
    return;
  shutdown(s, SD_SEND);
  if (closesocket(s) == SOCKET_ERROR && GetLastStatus() == WS_TimedOut) {
    linger hard{1, 0}; // discard what could not be sent
    setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char *>(&hard), sizeof hard);
    closesocket(s);
  }
  handle_ = INVALID_SOCKET;
  connected_ = false;
}

void AsyncSocket::Close() {
  AutoCrit lock(lock_);
  OnClose();
  CloseHandle();
}

void AsyncSocket::Kill() {
  AutoCrit lock(lock_);
  OnClose();
  OnKill();
  CloseHandle();
}

void AsyncSocket::Disconnect() {
  AutoCrit lock(lock_);
  if (type_ == Datagram && IsOpen()) {
    sockaddr_in none{};
    if (connect(handle_, reinterpret_cast<const sockaddr *>(&none), sizeof none) != SOCKET_ERROR)
      return;
  }
  Close();
}

uint16_t AsyncSocket::GetLocalPort() {
  AutoCrit lock(lock_);
  if (!IsOpen())
    return 0;
  sockaddr_in a{};
  int length = sizeof a;
  if (getsockname(handle_, reinterpret_cast<sockaddr *>(&a), &length) == SOCKET_ERROR)
    return 0;
  return ntohs(a.sin_port);
}

IPAddr AsyncSocket::GetDestination() {
  AutoCrit lock(lock_);
  return destination_;
}

time_t AsyncSocket::GetLastReceiveTime() {
  AutoCrit lock(lock_);
  return lastReceiveTime_;
}

void AsyncSocket::SetLengthFieldSize(uint8_t width) {
  AutoCrit lock(lock_);
  lengthFieldSize_ = width;
}

uint8_t AsyncSocket::GetLengthFieldSize() {
  AutoCrit lock(lock_);
  return lengthFieldSize_;
}

void AsyncSocket::AddTransform(MsgTransform *transform) {
  AutoCrit lock(lock_);
  transforms_.emplace_back(transform);
}

int AsyncSocket::ApplySendTransforms(SmartPtr<ByteBuffer> &message) {
  AutoCrit lock(lock_);
  for (auto &transform : transforms_)
    if (int status = transform->Encrypt(message))
      return status;
  return 0;
}

int AsyncSocket::ApplyRecvTransforms(SmartPtr<ByteBuffer> &message) {
  AutoCrit lock(lock_);
  for (auto t = transforms_.rbegin(); t != transforms_.rend(); ++t)
    if (int status = (*t)->Decrypt(message))
      return status;
  return 0;
}

int AsyncSocket::ConnectBlock(const IPAddr &address, DWORD timeoutMs) {
  return RunBlocking(SmartPtr<ConnectOp>(new ConnectOp(this, address)), timeoutMs);
}

int AsyncSocket::SendBytesBlock(const SmartPtr<ByteBuffer> &data, DWORD timeoutMs) {
  return RunBlocking(SmartPtr<SendBytesOp>(new SendBytesOp(this, data)), timeoutMs);
}

int AsyncSocket::SendMsgBlock(const SmartPtr<ByteBuffer> &message, DWORD timeoutMs) {
  return RunBlocking(SmartPtr<SendMsgOp>(new SendMsgOp(this, message)), timeoutMs);
}

int AsyncSocket::RecvMsgBlock(SmartPtr<ByteBuffer> &message, DWORD timeoutMs) {
  SmartPtr<RecvMsgOp> op = new RecvMsgOp(this);
  int status = RunBlocking(op, timeoutMs);
  if (status == 0)
    message = op->GetMessage();
  return status;
}

int AsyncSocket::RecvCRMsgBlock(SmartPtr<ByteBuffer> &line, DWORD timeoutMs) {
  SmartPtr<RecvCRMsgOp> op = new RecvCRMsgOp(this);
  int status = RunBlocking(op, timeoutMs);
  if (status == 0)
    line = op->GetLine();
  return status;
}
} // namespace ZANAPI
