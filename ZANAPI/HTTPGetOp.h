// One HTTP/1.1 GET over a fresh connection, into memory or a local file: through a web
// proxy, resuming a partial file, skipping a complete one (a whole reply of its size and
// time, or a 416 saying it has every byte), following 301 and 302, undoing the chunked
// coding, with progress in chunks. Owns the process-wide proxy setting and its file.
#pragma once
#include "ZANAPI/AsyncOpWithTracker.h"
#include "ZANAPI/ZANSocket/QueueSocket.h"

#include <string>

namespace ZANAPI {
class HTTPGetOp : public AsyncOpWithTracker {
public:
  explicit HTTPGetOp(const std::string &url);
  HTTPGetOp(const std::string &host, const std::string &path);
  ~HTTPGetOp() override;

  void SetRecvChunkCompletion(Completion *completion, uint32_t chunkSize);

  static void LoadProxy(bool force);
  static bool SetProxy(const std::string &text);
  static std::string GetProxy();

  // Empty: the body goes to memory. Else it is received into "<localFile>.part", which a
  // later run resumes, and renamed over localFile only when complete: a failed or cut
  // download leaves the old file whole.
  std::string localFile;
  std::string PartFile() const { return localFile + ".part"; }

  const std::string &GetHost() const { return host_; }
  const std::string &GetPath() const { return path_; }
  int GetHTTPStatus() const { return httpStatus_; }
  const std::string &GetContentType() const { return contentType_; }
  int32_t GetContentLength() const { return contentLength_; }
  uint32_t GetLastModified() const { return lastModified_; }
  SmartPtr<ByteBuffer> GetData() const { return data_; }
  bool HasNewData() const { return newData_; }
  int GetRedirectCount() const { return redirectCount_; }

protected:
  void RunHook() override;
  void CleanupHook() override;
  void CallbackHook(const SmartPtr<AsyncOp> &op, int step) override;

private:
  enum Step { SendStep = 0, ConnectStep = 1, StatusStep = 2, HeaderStep = 3, BodyStep = 4, RedirectStep = 5 };

  void Begin();
  SmartPtr<ByteBuffer> BuildRequest();
  void SendRequest();
  void ReadLine(int step);
  int ParseStatusLine(const ByteBuffer &line);
  int ParseHeader(const ByteBuffer &line);
  void HeadersDone();
  void RangeNotSatisfiable();
  void Body();
  void Redirect();
  void CopyRedirectResults(HTTPGetOp &child);
  void RunBlocking();
  int FinishFile(int status);

  SmartPtr<AsyncSocket> socket_;
  std::string host_, path_, proxy_;
  std::string redirectHost_, redirectPath_;
  uint32_t lastModified_ = 0;
  uint32_t localFileTime_ = 0;
  int32_t localFileSize_ = 0;
  bool localFileExisted_ = false;
  bool resumingPart_ = false; // the range asked for continues the ".part", not the file
  bool rangeSent_ = false;
  bool ignoreLocalFile_ = false; // a resume the server answered from elsewhere starts over
  int64_t contentRangeStart_ = -1;
  int64_t contentRangeTotal_ = -1;
  bool contentLengthSeen_ = false;
  long long contentLengthRead_ = 0;
  bool chunked_ = false;
  int headerLines_ = 0;
  std::string contentType_;
  int32_t contentLength_ = 0;
  bool contentLengthValid_ = true;
  SmartPtr<ByteBuffer> data_;
  int httpStatus_ = 0;
  bool newData_ = true;
  SmartPtr<Completion> chunkCompletion_;
  uint32_t chunkSize_ = 0;
  int redirectCount_ = 0;
  bool isRedirect_ = false;
};
} // namespace ZANAPI
