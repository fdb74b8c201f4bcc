#include "ZANAPI/FTPGetOp.h"
#include "ZANAPI/FilePath.h"
#include "ZANAPI/ZANSocket/MsgOps.h"
#include "ZANAPI/NetSettings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace ZANAPI {
namespace {
constexpr uint16_t kDefaultPort = 21;
constexpr const char *kAnonymous = "anonymous";
// Accepted after any command besides the 2xx replies.
constexpr int kAlsoAccepted[] = {125, 150, 331, 350, 504};
// The command sent in each state; Greeting and Final send nothing.
constexpr const char *kCommands[] = {nullptr, "USER", "PASS", "CWD", "TYPE", "PASV", "REST", "RETR", nullptr};

bool IsPositive(int code) { return code >= 200 && code <= 299; }

bool Accepted(int code) {
  return IsPositive(code) || std::find(std::begin(kAlsoAccepted), std::end(kAlsoAccepted), code) != std::end(kAlsoAccepted);
}

// An argument that would end the command line early could smuggle in commands of its own.
bool FitsOnOneLine(const std::string &argument) {
  return argument.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// The leading number after any white space, or -1.
int ReplyCode(const std::string &text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
    ++at;
  if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
    return -1;
  long code = std::strtol(text.c_str() + at, nullptr, 10);
  return static_cast<int>(std::min<long>(code, INT_MAX));
}
} // namespace

FTPGetOp::FTPGetOp(const std::string &url, bool parseLogin)
    : userName_(kAnonymous), password_(NetSettings::GetFTPPassword()) {
  std::string rest = url;
  size_t scheme = rest.find("://");
  if (scheme != std::string::npos)
    rest = rest.substr(scheme + 3);
  if (parseLogin) {
    size_t colon = rest.find(':');
    if (colon != std::string::npos) {
      userName_ = rest.substr(0, colon);
      rest = rest.substr(colon + 1);
    }
    size_t at = rest.rfind('@', rest.find('/'));
    if (at != std::string::npos) {
      password_ = rest.substr(0, at);
      rest = rest.substr(at + 1);
    }
  }
  size_t slash = rest.find('/');
  host_ = rest.substr(0, slash);
  if (slash == std::string::npos)
    return;
  remotePath_ = rest.substr(slash + 1);
  size_t last = remotePath_.rfind('/');
  remoteDir_ = last == std::string::npos ? std::string() : remotePath_.substr(0, last);
  remoteFile_ = last == std::string::npos ? remotePath_ : remotePath_.substr(last + 1);
}

FTPGetOp::~FTPGetOp() = default;

void FTPGetOp::SetRecvChunkCompletion(Completion *completion, uint32_t chunkSize) {
  chunkCompletion_ = completion;
  chunkSize_ = chunkSize;
}

void FTPGetOp::RunHook() {
  data_ = nullptr;
  replyCode_ = 0;
  finalReplyDue_ = false;
  dataAddress_ = IPAddr();
  for (const std::string *argument : {&userName_, &password_, &remoteDir_, &remoteFile_}) {
    if (!FitsOnOneLine(*argument)) {
      Finish(WS_InvalidMessage);
      return;
    }
  }
  if (resume) {
    FilePath file(localFile);
    if (!localFile.empty() && file.Exists())
      restartOffset_ = file.GetSize();
    else
      resume = false;
  }
  controlSocket_ = new BlockingSocket(AsyncSocket::Stream);
  dataSocket_ = new BlockingSocket(AsyncSocket::Stream);
  state_ = Greeting;
  IPAddr address;
  address.SetHost(host_, kDefaultPort);
  if (IsAsync()) {
    SmartPtr<SocketOp> connect = new ConnectOp(controlSocket_.Get(), address);
    Track(connect, ConnectStep);
    static_cast<QueueSocket *>(controlSocket_.Get())->QueueOp(connect, -1);
    return;
  }
  if (int status = controlSocket_->ConnectBlock(address, TimeLeft())) {
    Finish(status);
    return;
  }
  RunBlocking();
}

// A failed send shows up as a failure of the read that follows.
void FTPGetOp::RunBlocking() {
  for (;;) {
    SmartPtr<ByteBuffer> line;
    if (int status = controlSocket_->RecvCRMsgBlock(line, TimeLeft())) {
      Finish(status);
      return;
    }
    if (!Reply(*line))
      return;
  }
}

// True when the next reply line is to be read now.
bool FTPGetOp::Reply(const ByteBuffer &line) {
  std::string text = RecvCRMsgOp::LineText(line);
  if (text.size() >= 4 && text[3] == '-')
    return true; // a continuation line of a multi-line reply
  int code = ReplyCode(text);
  if (code < 0) {
    Finish(WS_FTP_InvalidResponse);
    return false;
  }
  replyCode_ = code;
  if (state_ == Final) {
    Finish(IsPositive(code) ? WS_Success : WS_FTP_StatusError);
    return false;
  }
  if (!Accepted(code)) {
    Finish(WS_FTP_StatusError);
    return false;
  }
  switch (state_) {
  case Greeting:
    return Send(User);
  case User:
    return code == 331 ? Send(Pass) : AfterLogin();
  case Pass:
    return AfterLogin();
  case Cwd:
    return Send(Type);
  case Type:
    return Send(Pasv);
  case Pasv:
    return ConnectData(text);
  case Rest:
    if (code == 504)
      resume = false; // no restart: the whole file, written anew
    return Send(Retr);
  case Retr:
    finalReplyDue_ = code < 200;
    return Receive();
  case Final:
    break;
  }
  return false;
}

bool FTPGetOp::AfterLogin() { return Send(remoteDir_.empty() ? Type : Cwd); }

bool FTPGetOp::Send(State state) {
  state_ = state;
  std::string line = kCommands[state];
  switch (state) {
  case User:
    line += " " + userName_;
    break;
  case Pass:
    line += " " + password_;
    break;
  case Cwd:
    line += " " + remoteDir_;
    break;
  case Type:
    line += imageMode ? " I" : " A";
    break;
  case Rest:
    line += " " + std::to_string(restartOffset_);
    break;
  case Retr:
    line += " " + remoteFile_;
    break;
  default:
    break;
  }
  line += "\r\n";
  SmartPtr<ByteBuffer> bytes =
      new ByteBuffer(reinterpret_cast<const uint8_t *>(line.data()), static_cast<uint32_t>(line.size()));
  if (!IsAsync()) {
    controlSocket_->SendBytesBlock(bytes, TimeLeft());
    return true;
  }
  SmartPtr<SocketOp> send = new SendBytesOp(controlSocket_.Get(), bytes);
  Track(send, SendStep);
  static_cast<QueueSocket *>(controlSocket_.Get())->QueueOp(send, -1);
  return true;
}

// The announced address is kept for the record only: the data connection goes to the
// host of the control connection, so a server cannot point the client elsewhere.
bool FTPGetOp::ConnectData(const std::string &text) {
  size_t open = text.find('(');
  int n[6];
  if (open == std::string::npos ||
      std::sscanf(text.c_str() + open, "(%d,%d,%d,%d,%d,%d)", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]) < 6 ||
      std::any_of(std::begin(n), std::end(n), [](int v) { return v < 0 || v > 255; })) {
    Finish(WS_FTP_InvalidPasvResponse);
    return false;
  }
  uint16_t port = static_cast<uint16_t>(n[4] * 256 + n[5]);
  dataAddress_.SetAddress(uint32_t(n[0]) << 24 | uint32_t(n[1]) << 16 | uint32_t(n[2]) << 8 | uint32_t(n[3]), port);
  IPAddr target = controlSocket_->GetDestination();
  target.SetPort(port);
  state_ = resume ? Rest : Retr;
  if (IsAsync()) {
    SmartPtr<SocketOp> connect = new ConnectOp(dataSocket_.Get(), target);
    Track(connect, DataConnectStep);
    static_cast<QueueSocket *>(dataSocket_.Get())->QueueOp(connect, -1);
    return false;
  }
  if (int status = dataSocket_->ConnectBlock(target, TimeLeft())) {
    Finish(status);
    return false;
  }
  return Send(state_);
}

bool FTPGetOp::Receive() {
  SmartPtr<RecvBytesOp> receive = new RecvBytesOp(0, dataSocket_.Get());
  if (chunkCompletion_)
    receive->SetChunkCompletion(chunkCompletion_.Get(), chunkSize_);
  receive->filePath = localFile;
  receive->append = resume;
  if (IsAsync()) {
    Track(receive, ReceiveStep);
    receive->RunAsync(-1);
    return false;
  }
  receive->RunBlock(static_cast<int>(TimeLeft()));
  return Received(*receive);
}

// The data connection closed; after an "opening" reply to RETR the server's final reply
// tells whether the file came whole or the transfer was aborted.
bool FTPGetOp::Received(RecvBytesOp &receive) {
  if (receive.GetStatus() != WS_Success) {
    Finish(receive.GetStatus());
    return false;
  }
  if (localFile.empty())
    data_ = receive.GetResult();
  if (!finalReplyDue_) {
    Finish(WS_Success);
    return false;
  }
  state_ = Final;
  return true;
}

void FTPGetOp::ReadReply() {
  SmartPtr<SocketOp> read = new RecvCRMsgOp(controlSocket_.Get());
  Track(read, ReplyStep);
  static_cast<QueueSocket *>(controlSocket_.Get())->QueueOp(read, -1);
}

void FTPGetOp::CallbackHook(const SmartPtr<AsyncOp> &op, int step) {
  if (op->GetStatus() == WS_Killed) {
    Kill(true);
    return;
  }
  if (op->GetStatus() != WS_Success) {
    Finish(op->GetStatus());
    return;
  }
  bool readNext = false;
  switch (step) {
  case ConnectStep:
    readNext = true; // the greeting
    break;
  case ReplyStep:
    readNext = Reply(*static_cast<RecvCRMsgOp &>(*op).GetLine());
    break;
  case DataConnectStep:
    readNext = Send(state_);
    break;
  case ReceiveStep:
    readNext = Received(static_cast<RecvBytesOp &>(*op));
    break;
  default:
    break;
  }
  if (readNext)
    ReadReply();
}

void FTPGetOp::CleanupHook() {
  AsyncOpWithTracker::CleanupHook();
  for (SmartPtr<AsyncSocket> *socket : {&controlSocket_, &dataSocket_}) {
    if (*socket) {
      (*socket)->Close();
      *socket = nullptr;
    }
  }
}
} // namespace ZANAPI
