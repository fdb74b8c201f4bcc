// One non-blocking socket: single attempts that report would-block as WS_TimedOut, short
// waits, closing, the width of its message length fields and its message transforms.
// The blocking forms run the matching socket operation on the caller's thread.
#pragma once
#include "ZANAPI/ByteBuffer.h"
#include "ZANAPI/CriticalSection.h"
#include "ZANAPI/ZANSocket/IPAddr.h"
#include "ZANAPI/ZANSocket/MsgTransform.h"

#include <atomic>
#include <ctime>
#include <memory>
#include <vector>

namespace ZANAPI {
class AsyncSocket : public RefCount {
public:
  enum Type { Stream = 0, Datagram = 1 };

  explicit AsyncSocket(int type = Stream);
  ~AsyncSocket() override;

  static int StartWinsock();
  static int StopWinsock();
  static int GetLastStatus();

  int Open();
  int Bind(const IPAddr &address, bool reuseAddress);
  int Bind(uint16_t port, bool reuseAddress);
  int Connect(const IPAddr &address);
  int WaitForConnect(DWORD ms);
  void WaitForWritable(DWORD ms);
  void WaitForReadable(DWORD ms);
  int Send(const void *data, int length, int &sent);
  int Recv(void *buffer, uint32_t length, uint32_t &received);
  void Disconnect();
  void Close();
  void Kill();

  bool IsOpen() const { return handle_ != INVALID_SOCKET; }
  SOCKET GetHandle() const { return handle_; } // for the select-based socket thread
  int GetType() const { return type_; }
  uint16_t GetLocalPort();
  IPAddr GetDestination();
  time_t GetLastReceiveTime();

  void SetLengthFieldSize(uint8_t width);
  uint8_t GetLengthFieldSize();
  void AddTransform(MsgTransform *transform);
  int ApplySendTransforms(SmartPtr<ByteBuffer> &message);
  int ApplyRecvTransforms(SmartPtr<ByteBuffer> &message);

  int ConnectBlock(const IPAddr &address, DWORD timeoutMs);
  int SendBytesBlock(const SmartPtr<ByteBuffer> &data, DWORD timeoutMs);
  int SendMsgBlock(const SmartPtr<ByteBuffer> &message, DWORD timeoutMs);
  int RecvMsgBlock(SmartPtr<ByteBuffer> &message, DWORD timeoutMs);
  int RecvCRMsgBlock(SmartPtr<ByteBuffer> &line, DWORD timeoutMs);

  virtual AsyncSocket *CreateNew() { return new AsyncSocket(type_); }

protected:
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnKill() {}

  CriticalSection &Lock() { return lock_; }

private:
  void CloseHandle();
  void WaitForOne(DWORD ms, bool read);

  CriticalSection lock_;
  std::atomic<SOCKET> handle_{INVALID_SOCKET};
  int type_;
  IPAddr destination_;
  uint8_t lengthFieldSize_ = 4;
  bool connected_ = false;
  time_t lastReceiveTime_;
  time_t firstFailedSendTime_ = 0;
  std::vector<std::unique_ptr<MsgTransform>> transforms_;
};
} // namespace ZANAPI
