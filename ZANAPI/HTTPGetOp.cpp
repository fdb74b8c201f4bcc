#include "ZANAPI/HTTPGetOp.h"
#include "ZANAPI/FilePath.h"
#include "ZANAPI/HTTPDate.h"
#include "ZANAPI/ZANSocket/MsgOps.h"
#include "ZANAPI/StringUtil.h"
#include "ZANAPI/ZANAPICore.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace ZANAPI {
namespace {
constexpr int kMaxRedirects = 5;
constexpr int kMaxHeaderLines = 200; // a peer cannot keep the op reading headers for ever
constexpr int kRangeNotSatisfiable = 416;
constexpr const char *kProxyFile = "_zanwebproxy.txt";

struct ProxySetting {
  std::mutex lock;
  std::string text;
  std::string path;
  bool loaded = false;
  const std::string &Path() {
    if (path.empty())
      path = ZANAPICore::GetDataFolder() + kProxyFile;
    return path;
  }
};
ProxySetting &Proxy() {
  static ProxySetting setting;
  return setting;
}

// Known header names, tried in order; a name matches when it is a prefix of one.
enum Header { ContentLength, ContentType, LastModified, Location, ContentRange, TransferEncoding, Unknown };
const char *const kHeaders[] = {"Content-Length", "Content-Type",  "Last-Modified",
                                "Location",       "Content-Range", "Transfer-Encoding"};

Header MatchHeader(const std::string &name) {
  for (int h = 0; h < Unknown; ++h) {
    size_t known = std::strlen(kHeaders[h]);
    if (name.size() <= known && StringCompareNoCase(name, std::string(kHeaders[h], name.size())) == 0)
      return static_cast<Header>(h);
  }
  return Unknown;
}

bool CopyFileBytes(const std::string &from, const std::string &to) {
  std::FILE *in = std::fopen(from.c_str(), "rb");
  if (!in)
    return false;
  std::FILE *out = std::fopen(to.c_str(), "wb");
  bool ok = out != nullptr;
  char buffer[65536];
  for (size_t n; ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
    ok = std::fwrite(buffer, 1, n, out) == n;
  ok = ok && !std::ferror(in);
  std::fclose(in);
  if (out)
    ok = std::fclose(out) == 0 && ok;
  if (!ok)
    std::remove(to.c_str());
  return ok;
}

// "bytes START-END/TOTAL": the start, or -1.
int64_t RangeStart(const std::string &value) {
  long long start = -1;
  if (std::sscanf(value.c_str(), "bytes %lld-", &start) != 1 || start < 0)
    return -1;
  return start;
}

// "bytes */TOTAL" or "bytes START-END/TOTAL": the total, or -1 (also for "*").
int64_t RangeTotal(const std::string &value) {
  size_t slash = value.find('/');
  if (slash == std::string::npos || slash + 1 >= value.size() || !std::isdigit(static_cast<unsigned char>(value[slash + 1])))
    return -1;
  return std::strtoll(value.c_str() + slash + 1, nullptr, 10);
}

// The codings of a Transfer-Encoding value: 1 chunked, 0 none ("identity"), -1 one this
// client cannot undo (the body would be stored still coded).
int TransferCoding(const std::string &value) {
  int coding = 0;
  size_t at = 0;
  while (at <= value.size()) {
    size_t comma = value.find(',', at);
    std::string token = value.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    size_t first = token.find_first_not_of(" \t"), last = token.find_last_not_of(" \t");
    token = first == std::string::npos ? std::string() : StringToLower(token.substr(first, last - first + 1));
    if (token == "chunked" && coding == 0)
      coding = 1;
    else if (!token.empty() && token != "identity")
      return -1;
    if (comma == std::string::npos)
      break;
    at = comma + 1;
  }
  return coding;
}
} // namespace

HTTPGetOp::HTTPGetOp(const std::string &url) {
  std::string rest = url;
  size_t scheme = rest.find("://");
  if (scheme != std::string::npos)
    rest = rest.substr(scheme + 3);
  size_t slash = rest.find('/');
  host_ = rest.substr(0, slash);
  path_ = slash == std::string::npos ? "/" : rest.substr(slash);
  LoadProxy(false);
}

HTTPGetOp::HTTPGetOp(const std::string &host, const std::string &path) : host_(host), path_(path) { LoadProxy(false); }

HTTPGetOp::~HTTPGetOp() = default;

void HTTPGetOp::SetRecvChunkCompletion(Completion *completion, uint32_t chunkSize) {
  chunkCompletion_ = completion;
  chunkSize_ = chunkSize;
}

void HTTPGetOp::LoadProxy(bool force) {
  ProxySetting &p = Proxy();
  std::lock_guard<std::mutex> lock(p.lock);
  if (p.loaded && !force)
    return;
  p.loaded = true;
  std::FILE *file = std::fopen(p.Path().c_str(), "r");
  if (!file)
    return;
  char line[500] = {};
  if (std::fgets(line, sizeof line, file)) {
    if (char *end = std::strchr(line, '\n'))
      *end = 0;
    p.text = line;
  } else {
    p.text.clear();
  }
  std::fclose(file);
}

bool HTTPGetOp::SetProxy(const std::string &text) {
  ProxySetting &p = Proxy();
  std::lock_guard<std::mutex> lock(p.lock);
  p.text = text;
  if (text.empty())
    return std::remove(p.Path().c_str()) == 0;
  std::FILE *file = std::fopen(p.Path().c_str(), "w");
  if (!file)
    return false;
  std::fprintf(file, "%s\n", text.c_str());
  std::fclose(file);
  return true;
}

std::string HTTPGetOp::GetProxy() {
  LoadProxy(false);
  ProxySetting &p = Proxy();
  std::lock_guard<std::mutex> lock(p.lock);
  return p.text;
}

void HTTPGetOp::RunHook() {
  std::string global = GetProxy();
  if (!global.empty())
    proxy_ = global;
  if (!isRedirect_)
    redirectCount_ = 0;
  ignoreLocalFile_ = false;
  Begin();
}

// From a fresh socket: connect, send the request, read the status line.
void HTTPGetOp::Begin() {
  lastModified_ = 0;
  contentType_.clear();
  contentLength_ = 0;
  contentLengthValid_ = true;
  contentRangeStart_ = -1;
  contentRangeTotal_ = -1;
  contentLengthSeen_ = false;
  chunked_ = false;
  headerLines_ = 0;
  data_ = nullptr;
  httpStatus_ = 0;
  localFileTime_ = 0;
  newData_ = true;
  socket_ = new BlockingSocket(AsyncSocket::Stream);
  redirectHost_.clear();
  redirectPath_.clear();
  IPAddr address;
  address.SetHost(proxy_.empty() ? host_ : proxy_, 80);
  if (IsAsync()) {
    SmartPtr<SocketOp> connect = new ConnectOp(socket_.Get(), address);
    Track(connect, ConnectStep);
    static_cast<QueueSocket *>(socket_.Get())->QueueOp(connect, -1);
    return;
  }
  if (int status = socket_->ConnectBlock(address, TimeLeft())) {
    Finish(status);
    return;
  }
  RunBlocking();
}

SmartPtr<ByteBuffer> HTTPGetOp::BuildRequest() {
  std::string request = "GET ";
  if (!proxy_.empty())
    request += "http://" + host_;
  request += path_ + " HTTP/1.1\r\n";
  request += "Host: " + host_ + "\r\n";
  request += "Connection: close\r\n";
  rangeSent_ = localFileExisted_ = resumingPart_ = false;
  localFileSize_ = 0;
  if (!localFile.empty() && !ignoreLocalFile_) {
    resumingPart_ = FilePath(PartFile()).Exists();
    FilePath file(resumingPart_ ? PartFile() : localFile);
    if (file.Exists()) {
      localFileExisted_ = true;
      localFileSize_ = static_cast<int32_t>(file.GetSize());
      localFileTime_ = static_cast<uint32_t>(file.GetModifyTime());
      request += "If-Range: " + FormatHTTPDate(localFileTime_) + "\r\n";
      request += "Range: bytes=" + std::to_string(localFileSize_) + "-\r\n";
      rangeSent_ = true;
    }
  }
  request += "\r\n";
  return new ByteBuffer(reinterpret_cast<const uint8_t *>(request.data()), static_cast<uint32_t>(request.size()));
}

void HTTPGetOp::SendRequest() {
  SmartPtr<SocketOp> send = new SendBytesOp(socket_.Get(), BuildRequest());
  Track(send, SendStep);
  static_cast<QueueSocket *>(socket_.Get())->QueueOp(send, -1);
  ReadLine(StatusStep);
}

void HTTPGetOp::ReadLine(int step) {
  SmartPtr<SocketOp> read = new RecvCRMsgOp(socket_.Get());
  Track(read, step);
  static_cast<QueueSocket *>(socket_.Get())->QueueOp(read, -1);
}

// A failed send shows up as a failure of the read that follows. A peer that sends lines
// as fast as they are read still cannot keep the op past its time.
void HTTPGetOp::RunBlocking() {
  socket_->SendBytesBlock(BuildRequest(), TimeLeft());
  SmartPtr<ByteBuffer> line;
  if (int status = socket_->RecvCRMsgBlock(line, TimeLeft())) {
    Finish(status);
    return;
  }
  if (int status = ParseStatusLine(*line)) {
    Finish(status);
    return;
  }
  for (;;) {
    if (TimeLeft() == 0) {
      Finish(WS_TimedOut);
      return;
    }
    if (int status = socket_->RecvCRMsgBlock(line, TimeLeft())) {
      Finish(status);
      return;
    }
    if (line->length() <= 1)
      break;
    if (int status = ParseHeader(*line)) {
      Finish(status);
      return;
    }
  }
  HeadersDone();
}

int HTTPGetOp::ParseStatusLine(const ByteBuffer &line) {
  int code = 0;
  if (std::sscanf(RecvCRMsgOp::LineText(line).c_str(), "%*s %d", &code) != 1)
    return WS_HTTP_InvalidHeader;
  httpStatus_ = code;
  // A 416 to a range asked for is read on: its Content-Range tells whether the file is complete.
  if (code == kRangeNotSatisfiable && rangeSent_)
    return 0;
  return code < 200 || code > 302 ? WS_HTTP_StatusError : 0;
}

int HTTPGetOp::ParseHeader(const ByteBuffer &line) {
  if (++headerLines_ > kMaxHeaderLines)
    return WS_HTTP_InvalidHeader;
  std::string text = RecvCRMsgOp::LineText(line);
  size_t colon = text.find(':');
  if (colon == std::string::npos)
    return 0;
  size_t start = text.find_first_not_of(' ', colon + 1);
  std::string value = start == std::string::npos ? std::string() : text.substr(start);
  switch (MatchHeader(text.substr(0, colon))) {
  case ContentLength: {
    char *end = nullptr;
    long long length = std::strtoll(value.c_str(), &end, 10);
    if (end == value.c_str())
      length = 0;
    // Two lengths that differ leave the body's end unknown.
    if (contentLengthSeen_ && length != contentLengthRead_)
      return WS_HTTP_InvalidHeader;
    contentLengthSeen_ = true;
    contentLengthRead_ = length;
    contentLength_ = static_cast<int32_t>(length);
    // Negative or beyond 32 bits, the length cannot be honoured: refused when the body is read.
    contentLengthValid_ = length >= 0 && length <= 0x7FFFFFFF;
    break;
  }
  case ContentType:
    contentType_ = value;
    break;
  case LastModified:
    lastModified_ = ParseHTTPDate(text.substr(colon + 1));
    break;
  case Location: {
    size_t scheme = value.find("://");
    size_t slash = scheme == std::string::npos ? std::string::npos : value.find('/', scheme + 3);
    if (slash == std::string::npos)
      return WS_HTTP_InvalidRedirect;
    redirectHost_ = value.substr(scheme + 3, slash - scheme - 3);
    redirectPath_ = value.substr(slash);
    break;
  }
  case ContentRange:
    contentRangeStart_ = RangeStart(value);
    contentRangeTotal_ = RangeTotal(value);
    break;
  case TransferEncoding: {
    int coding = TransferCoding(value);
    if (coding < 0)
      return WS_HTTP_InvalidHeader;
    chunked_ = coding == 1;
    break;
  }
  case Unknown:
    break;
  }
  return 0;
}

void HTTPGetOp::HeadersDone() {
  if (httpStatus_ == 301 || httpStatus_ == 302)
    Redirect();
  else if (httpStatus_ == kRangeNotSatisfiable)
    RangeNotSatisfiable();
  else
    Body();
}

// Asked for the bytes after a local copy, the server says there are none: when its size is
// the local one, the copy is complete.
void HTTPGetOp::RangeNotSatisfiable() {
  if (contentRangeTotal_ < 0 || contentRangeTotal_ != localFileSize_) {
    Finish(WS_HTTP_StatusError);
    return;
  }
  newData_ = false;
  Finish(resumingPart_ ? FinishFile(WS_Success) : WS_Success);
}

void HTTPGetOp::Body() {
  bool toFile = !localFile.empty();
  if (chunked_) // the coding ends the body; a length beside it says nothing
    contentLength_ = 0, contentLengthValid_ = true;
  if (!contentLengthValid_ || (!toFile && uint32_t(contentLength_) > RecvBytesOp::kMaxMemoryBytes)) {
    Finish(WS_HTTP_InvalidHeader);
    return;
  }
  bool partial = httpStatus_ == 206;
  if (toFile) {
    int64_t diff = int64_t(localFileTime_) - int64_t(lastModified_);
    if (!partial && !chunked_ && localFileExisted_ && localFileSize_ == contentLength_ && diff >= -1 && diff <= 1) {
      newData_ = false; // a ".part" as complete as this was only not renamed yet
      Finish(resumingPart_ ? FinishFile(WS_Success) : WS_Success);
      return;
    }
    // Bytes are appended only where the server says they begin: at the resume point.
    if (partial && contentRangeStart_ != (rangeSent_ ? localFileSize_ : 0)) {
      if (!rangeSent_) {
        Finish(WS_HTTP_InvalidHeader);
        return;
      }
      KillTrackedOps();
      socket_->Kill();
      ignoreLocalFile_ = true;
      Begin();
      return;
    }
  }
  SmartPtr<RecvBytesOp> receive = new RecvBytesOp(static_cast<uint32_t>(contentLength_), socket_.Get());
  receive->chunked = chunked_;
  if (chunkCompletion_)
    receive->SetChunkCompletion(chunkCompletion_.Get(), chunkSize_);
  if (toFile) {
    receive->filePath = PartFile();
    receive->append = partial && rangeSent_;
    receive->fileTime = lastModified_;
    // Resuming the file itself: the bytes go on a copy of it, so it stays whole till the end.
    if (receive->append && !resumingPart_ && !CopyFileBytes(localFile, PartFile())) {
      Finish(WS_FailedToOpenFile);
      return;
    }
  }
  if (IsAsync()) {
    Track(receive, BodyStep);
    receive->RunAsync(-1);
    return;
  }
  if (TimeLeft() == 0) {
    Finish(WS_TimedOut);
    return;
  }
  receive->RunBlock(static_cast<int>(TimeLeft()));
  if (receive->GetStatus() == WS_Success && !toFile)
    data_ = receive->GetResult();
  Finish(FinishFile(receive->GetStatus()));
}

// A complete ".part" replaces the file in one rename; anything less stays for a resume.
int HTTPGetOp::FinishFile(int status) {
  if (status != WS_Success || localFile.empty())
    return status;
  return std::rename(PartFile().c_str(), localFile.c_str()) == 0 ? status : WS_FailedToWriteToFile;
}

void HTTPGetOp::Redirect() {
  KillTrackedOps();
  socket_->Kill();
  socket_ = nullptr;
  if (redirectCount_ > kMaxRedirects) {
    Finish(WS_HTTP_TooManyRedirects);
    return;
  }
  SmartPtr<HTTPGetOp> next = new HTTPGetOp(redirectHost_, redirectPath_);
  next->localFile = localFile;
  next->redirectCount_ = redirectCount_ + 1;
  next->isRedirect_ = true;
  next->SetRecvChunkCompletion(chunkCompletion_.Get(), chunkSize_);
  if (IsAsync()) {
    Track(next, RedirectStep);
    next->RunAsync(-1);
    return;
  }
  next->RunBlock(static_cast<int>(TimeLeft()));
  CopyRedirectResults(*next);
  Finish(next->GetStatus());
}

void HTTPGetOp::CopyRedirectResults(HTTPGetOp &child) {
  lastModified_ = child.lastModified_;
  contentType_ = child.contentType_;
  contentLength_ = child.contentLength_;
  data_ = child.data_;
  httpStatus_ = child.httpStatus_;
  newData_ = child.newData_;
  redirectCount_ = child.redirectCount_;
}

void HTTPGetOp::CallbackHook(const SmartPtr<AsyncOp> &op, int step) {
  if (op->GetStatus() == WS_Killed) {
    Kill(true);
    return;
  }
  if (step == RedirectStep) {
    CopyRedirectResults(static_cast<HTTPGetOp &>(*op));
    Finish(op->GetStatus());
    return;
  }
  if (op->GetStatus() != WS_Success) {
    Finish(op->GetStatus());
    return;
  }
  switch (step) {
  case ConnectStep:
    SendRequest();
    break;
  case StatusStep:
    if (int status = ParseStatusLine(*static_cast<RecvCRMsgOp &>(*op).GetLine()))
      Finish(status);
    else
      ReadLine(HeaderStep);
    break;
  case HeaderStep: {
    SmartPtr<ByteBuffer> line = static_cast<RecvCRMsgOp &>(*op).GetLine();
    if (line->length() <= 1)
      HeadersDone();
    else if (int status = ParseHeader(*line))
      Finish(status);
    else
      ReadLine(HeaderStep);
    break;
  }
  case BodyStep:
    if (localFile.empty())
      data_ = static_cast<RecvBytesOp &>(*op).GetResult();
    Finish(FinishFile(op->GetStatus()));
    break;
  default:
    break;
  }
}

void HTTPGetOp::CleanupHook() {
  AsyncOpWithTracker::CleanupHook();
  if (socket_) {
    socket_->Close();
    socket_ = nullptr;
  }
}
} // namespace ZANAPI
