// One file over FTP in passive mode, into memory or a local file, resuming a partial
// local file with REST, with progress in chunks. The data connection goes to the
// control connection's host; the transfer counts only once the server confirms it.
#pragma once
#include "ZANAPI/AsyncOpWithTracker.h"
#include "ZANAPI/ZANSocket/QueueSocket.h"

#include <string>

namespace ZANAPI {
class RecvBytesOp;

class FTPGetOp : public AsyncOpWithTracker {
public:
  // parseLogin: "name:word@host/..." gives the login (a port then cannot be given).
  FTPGetOp(const std::string &url, bool parseLogin);
  ~FTPGetOp() override;

  void SetRecvChunkCompletion(Completion *completion, uint32_t chunkSize);

  std::string localFile; // empty: the file goes to memory
  bool resume = false;   // cleared when there is no local file or the server refuses REST
  bool imageMode = true; // TYPE I, else TYPE A

  const std::string &GetHost() const { return host_; }
  const std::string &GetRemoteDir() const { return remoteDir_; }
  const std::string &GetRemoteFile() const { return remoteFile_; }
  const std::string &GetUserName() const { return userName_; }
  const std::string &GetPassword() const { return password_; }
  int GetReplyCode() const { return replyCode_; }
  SmartPtr<ByteBuffer> GetData() const { return data_; }
  // As the PASV reply announced it; the connection itself goes to the control host.
  const IPAddr &GetPasvAddress() const { return dataAddress_; }

protected:
  void RunHook() override;
  void CleanupHook() override;
  void CallbackHook(const SmartPtr<AsyncOp> &op, int step) override;

private:
  enum State { Greeting, User, Pass, Cwd, Type, Pasv, Rest, Retr, Final };
  enum Step { SendStep = 0, ConnectStep = 1, ReplyStep = 2, DataConnectStep = 3, ReceiveStep = 4 };

  bool Reply(const ByteBuffer &line);
  bool Send(State state);
  bool AfterLogin();
  bool ConnectData(const std::string &line);
  bool Receive();
  bool Received(RecvBytesOp &receive);
  void ReadReply();
  void RunBlocking();

  SmartPtr<AsyncSocket> controlSocket_;
  SmartPtr<AsyncSocket> dataSocket_;
  std::string host_;
  std::string remotePath_;
  std::string userName_;
  std::string password_;
  std::string remoteDir_;
  std::string remoteFile_;
  SmartPtr<ByteBuffer> data_;
  int replyCode_ = 0;
  SmartPtr<Completion> chunkCompletion_;
  uint32_t chunkSize_ = 0;
  IPAddr dataAddress_;
  int64_t restartOffset_ = 0;
  State state_ = Greeting;
  bool finalReplyDue_ = false; // RETR answered "opening": the outcome comes after the data
};
} // namespace ZANAPI
