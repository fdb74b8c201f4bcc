#include "ZANAPI/HTTPDate.h"
#include "ZANAPI/FilePath.h"
#include "ZANAPI/HTTPGetOp.h"
#include "ZANAPI/ZANSocket/MsgOps.h"
#include "NetTestUtil.h"
#include "TestUtil.h"
#include "tests/ZANAPI/servers/Nginx.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <mutex>
#include <thread>
#include <vector>

using namespace ZANAPI;
using namespace zanapi_test;

namespace {
constexpr int64_t kServedTime = 1700000000; // the served files' modification time

class HTTPTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The proxy setting is a file in the working folder: each test process keeps its own.
    folder = std::filesystem::temp_directory_path() / ("vok-http-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    home = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    nginx = std::make_unique<Nginx>("    location = /moved { return 301 http://127.0.0.1:PORT/file.bin; }\n"
                                    "    location = /found { return 302 http://127.0.0.1:PORT/file.bin; }\n"
                                    "    location = /loop { return 302 http://127.0.0.1:PORT/loop; }\n");
    served = Pattern(300000);
    nginx->Serve("file.bin", served, kServedTime);
    nginx->Serve("small.txt", "hello, updater\n", kServedTime);
  }
  static void TearDownTestSuite() {
    nginx.reset();
    std::filesystem::current_path(home);
    std::filesystem::remove_all(folder);
  }
  void SetUp() override { ASSERT_TRUE(nginx->Running()) << nginx->Log(); }

  int Download(HTTPGetOp &op, bool blocking = false) {
    if (blocking) {
      op.RunBlock(10000);
      return op.GetStatus();
    }
    return RunAsyncToEnd(core, op, 10000);
  }

  static std::unique_ptr<Nginx> nginx;
  static std::filesystem::path folder, home;
  static std::string served;
  ZANAPICore core{false, true, false};
  TempDir dir;
};
std::unique_ptr<Nginx> HTTPTest::nginx;
std::filesystem::path HTTPTest::folder, HTTPTest::home;
std::string HTTPTest::served;

std::string Text(const SmartPtr<ByteBuffer> &b) {
  return b ? std::string(reinterpret_cast<const char *>(b->data()), b->length()) : std::string();
}
} // namespace

TEST_F(HTTPTest, WholeFilesMatchWhatIsServedAndWhatCurlGets) {
  std::string curlCopy = dir.File("curl.bin");
  ASSERT_EQ(std::system(("curl -s -o '" + curlCopy + "' " + nginx->Url("/file.bin")).c_str()), 0);
  for (bool blocking : {false, true}) {
    std::string local = dir.File(blocking ? "b.bin" : "a.bin");
    SmartPtr<HTTPGetOp> op = new HTTPGetOp(nginx->Url("/file.bin"));
    op->localFile = local;
    SmartPtr<ZANAPI::test::Recorder> progress = new ZANAPI::test::Recorder;
    op->SetRecvChunkCompletion(progress.Get(), 10000);
    ASSERT_EQ(Download(*op, blocking), 0);
    EXPECT_EQ(op->GetHTTPStatus(), 200);
    EXPECT_EQ(op->GetContentLength(), 300000);
    EXPECT_EQ(op->GetLastModified(), kServedTime);
    EXPECT_TRUE(op->HasNewData());
    EXPECT_EQ(Sha256(local), Sha256(curlCopy));
    EXPECT_EQ(FileBytes(local), served);
    EXPECT_EQ(FilePath(local).GetModifyTime(), kServedTime) << "the file takes the served time";
    EXPECT_GE(progress->calls.size(), 300000u / 10000 - 2) << "about one notice per chunk";
  }
  SmartPtr<HTTPGetOp> text = new HTTPGetOp(nginx->HostPort() + "/small.txt"); // no scheme
  ASSERT_EQ(Download(*text), 0);
  EXPECT_EQ(Text(text->GetData()), "hello, updater\n");
  EXPECT_EQ(text->GetContentType(), "text/plain");
}

TEST_F(HTTPTest, ResumeAppendsA206AndACompleteFileIsSkipped) {
  std::string local = dir.File("resume.bin");
  WriteFile(local, served.substr(0, 100000));
  SetModified(local, kServedTime);
  SmartPtr<HTTPGetOp> op = new HTTPGetOp(nginx->Url("/file.bin"));
  op->localFile = local;
  ASSERT_EQ(Download(*op), 0);
  EXPECT_EQ(op->GetHTTPStatus(), 206);
  EXPECT_EQ(op->GetContentLength(), 200000);
  EXPECT_EQ(FileBytes(local), served);

  ASSERT_EQ(Download(*op), 0) << "nothing left to send: a 416 of the local size";
  EXPECT_EQ(op->GetHTTPStatus(), 416);
  EXPECT_FALSE(op->HasNewData());
  EXPECT_EQ(FileBytes(local), served);

  SetModified(local, kServedTime + 1); // If-Range no longer matches: a whole reply
  ASSERT_EQ(Download(*op), 0);
  EXPECT_EQ(op->GetHTTPStatus(), 200);
  EXPECT_FALSE(op->HasNewData()) << "same size, times within a second: complete already";

  WriteFile(local, std::string(1000, 'x'));
  SetModified(local, kServedTime - 100);
  ASSERT_EQ(Download(*op), 0);
  EXPECT_EQ(op->GetHTTPStatus(), 200);
  EXPECT_EQ(FileBytes(local), served) << "an older partial file is written anew";
}

TEST_F(HTTPTest, RedirectsAndStatusErrors) {
  struct Case {
    const char *path;
    int status, httpStatus, redirects;
  };
  const Case cases[] = {
      {"/moved", 0, 200, 1},
      {"/found", 0, 200, 1},
      {"/loop", WS_HTTP_TooManyRedirects, 302, 6},
      {"/missing.bin", WS_HTTP_StatusError, 404, 0},
  };
  for (const Case &c : cases) {
    SmartPtr<HTTPGetOp> op = new HTTPGetOp(nginx->Url(c.path));
    EXPECT_EQ(Download(*op), c.status) << c.path;
    EXPECT_EQ(op->GetHTTPStatus(), c.httpStatus) << c.path;
    EXPECT_EQ(op->GetRedirectCount(), c.redirects) << c.path;
    if (c.status == 0) {
      EXPECT_EQ(Text(op->GetData()), served) << c.path;
    }
  }
  // To a file, in both modes: the redirect's body is the file.
  for (bool blocking : {false, true}) {
    const std::string local = dir.File(std::string("redirected") + (blocking ? "1" : "0"));
    SmartPtr<HTTPGetOp> op = new HTTPGetOp(nginx->Url("/found"));
    op->localFile = local;
    ASSERT_EQ(Download(*op, blocking), 0);
    EXPECT_EQ(op->GetHTTPStatus(), 200);
    EXPECT_TRUE(FileBytes(local) == served) << blocking << ": " << FileBytes(local).size() << " bytes";
  }
}

namespace {
// A web server of one scripted reply per connection; it keeps the requests it read.
class ScriptedWeb {
public:
  explicit ScriptedWeb(std::vector<std::string> replies)
      : replies_(std::move(replies)), server_([this](Connection &c) { Serve(c); }) {}
  std::vector<std::string> Requests() {
    std::lock_guard<std::mutex> lock(lock_);
    return requests_;
  }
  std::string HostPort() const { return server_.HostPort(); }

private:
  void Serve(Connection &c) {
    std::string head;
    if (!c.ReadHttpRequest(head))
      return;
    size_t n;
    {
      std::lock_guard<std::mutex> lock(lock_);
      requests_.push_back(head);
      n = requests_.size() - 1;
    }
    c.SendAll(n < replies_.size() ? replies_[n] : "HTTP/1.1 500 Too many\r\n\r\n");
  }
  std::mutex lock_;
  std::vector<std::string> requests_;
  std::vector<std::string> replies_;
  LoopbackServer server_;
};
} // namespace

TEST_F(HTTPTest, RepliesThatCannotBeTrusted) {
  const std::string longLine(RecvCRMsgOp::kMaxLineBytes + 100, 'h');
  struct Case {
    const char *what;
    std::string reply;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"closed inside the body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n12345", WS_AsyncSocket_Shutdown, ""},
      {"no length: read to the close", "HTTP/1.1 200 OK\r\n\r\nall of it", 0, "all of it"},
      {"a name that is a prefix", "HTTP/1.1 200 OK\r\ncontent-len: 3\r\n\r\nabcdef", 0, "abc"},
      {"a negative length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nx", WS_HTTP_InvalidHeader, ""},
      {"a length beyond memory", "HTTP/1.1 200 OK\r\nContent-Length: 2000000000\r\n\r\nx", WS_HTTP_InvalidHeader, ""},
      {"a length beyond 32 bits", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\nx", WS_HTTP_InvalidHeader,
       ""},
      {"an endless header line", "HTTP/1.1 200 OK\r\nX: " + longLine + "\r\n\r\n", WS_InvalidMessage, ""},
      {"a status line of one word", "garbage\r\n\r\n", WS_HTTP_InvalidHeader, ""},
      {"303", "HTTP/1.1 303 See Other\r\n\r\n", WS_HTTP_StatusError, ""},
      {"300 is taken as the body", "HTTP/1.1 300 Choices\r\nContent-Length: 2\r\n\r\nok", 0, "ok"},
      {"two lengths that differ", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 5\r\n\r\nabcde",
       WS_HTTP_InvalidHeader, ""},
      {"one length twice", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\ncontent-length: 2\r\n\r\nabcde", 0, "ab"},
      {"a coding that cannot be undone", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n",
       WS_HTTP_InvalidHeader, ""},
      {"a chunk size that is no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n\r\n",
       WS_InvalidMessage, ""},
      {"a chunk size beyond 31 bits",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n80000000\r\nab\r\n0\r\n\r\n", WS_InvalidMessage, ""},
      {"a chunk longer than its size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nab\r\n0\r\n\r\n",
       WS_InvalidMessage, ""},
      {"closed inside a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\na\r\nabc", WS_AsyncSocket_Shutdown,
       ""},
      {"closed before the last chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n",
       WS_AsyncSocket_Shutdown, ""},
      {"a relative Location", "HTTP/1.1 200 OK\r\nLocation: /elsewhere\r\n\r\n", WS_HTTP_InvalidRedirect, ""},
  };
  for (const Case &c : cases) {
    ScriptedWeb web({c.reply});
    SmartPtr<HTTPGetOp> op = new HTTPGetOp("http://" + web.HostPort() + "/x");
    EXPECT_EQ(Download(*op), c.status) << c.what;
    if (c.status == 0) {
      EXPECT_EQ(Text(op->GetData()), c.body) << c.what;
    }
  }
  IPAddr refused;
  refused.SetAddress(INADDR_LOOPBACK, LoopbackServer::FreePort());
  SmartPtr<HTTPGetOp> op = new HTTPGetOp(refused.ToString(), "/x");
  EXPECT_EQ(Download(*op), WSAECONNREFUSED);
}

TEST_F(HTTPTest, A206FromAnotherOffsetStartsTheDownloadOver) {
  ScriptedWeb web({"HTTP/1.1 206 Partial\r\nContent-Range: bytes 0-9/10\r\nContent-Length: 10\r\n\r\n0123456789",
                   "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789"});
  std::string local = dir.File("part.bin");
  WriteFile(local, "01234");
  SmartPtr<HTTPGetOp> op = new HTTPGetOp("http://" + web.HostPort() + "/part.bin");
  op->localFile = local;
  ASSERT_EQ(Download(*op), 0);
  EXPECT_EQ(FileBytes(local), "0123456789");
  std::vector<std::string> requests = web.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[0].find("\r\nRange: bytes=5-\r\n"), std::string::npos) << requests[0];
  EXPECT_NE(requests[0].find("\r\nIf-Range: "), std::string::npos);
  EXPECT_EQ(requests[1].find("Range:"), std::string::npos) << "asked again from the start";

  ScriptedWeb matching({"HTTP/1.1 206 Partial\r\nContent-Range: bytes 5-9/10\r\nContent-Length: 5\r\n\r\n56789"});
  SmartPtr<HTTPGetOp> resume = new HTTPGetOp("http://" + matching.HostPort() + "/part.bin");
  WriteFile(local, "01234");
  resume->localFile = local;
  ASSERT_EQ(Download(*resume), 0);
  EXPECT_EQ(FileBytes(local), "0123456789");
}

TEST_F(HTTPTest, RequestLinesDirectAndThroughTheProxy) {
  InFreshFolder folder;
  ScriptedWeb web({"HTTP/1.1 200 OK\r\n\r\n", "HTTP/1.1 200 OK\r\n\r\n"});
  SmartPtr<HTTPGetOp> direct = new HTTPGetOp("http://" + web.HostPort());
  EXPECT_EQ(direct->GetPath(), "/");
  ASSERT_EQ(Download(*direct), 0);
  ASSERT_TRUE(HTTPGetOp::SetProxy(web.HostPort()));
  HTTPGetOp::LoadProxy(true);
  EXPECT_EQ(HTTPGetOp::GetProxy(), web.HostPort());
  SmartPtr<HTTPGetOp> proxied = new HTTPGetOp("http://example.invalid:8080/x");
  ASSERT_EQ(Download(*proxied), 0);
  EXPECT_TRUE(HTTPGetOp::SetProxy("")) << "the proxy file is deleted";
  EXPECT_EQ(HTTPGetOp::GetProxy(), "");
  std::vector<std::string> requests = web.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0], "GET / HTTP/1.1\r\nHost: " + web.HostPort() + "\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(requests[1], "GET http://example.invalid:8080/x HTTP/1.1\r\nHost: example.invalid:8080\r\n"
                         "Connection: close\r\n\r\n");
}

TEST(HTTPDateTest, TheThreeFormsAndTheRequestForm) {
  struct Case {
    const char *text;
    uint32_t when;
  };
  const Case cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
      {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
      {"Sun Nov  6 08:49:37 1994", 784111777},
      {"SUN, 06 NOV 1994 08:49:37 GMT", 784111777},
      {"Sun, 06 Foo 1994 08:49:37 GMT", 0},
      {"Sun, 06 Nov 1994", 0},
      {"", 0},
      {"Tue, 14 Nov 2023 22:13:20 GMT", 1700000000},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ParseHTTPDate(c.text), c.when) << c.text;
  EXPECT_EQ(FormatHTTPDate(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(FormatHTTPDate(0), "Thu, 01 Jan 1970 00:00:00 GMT");
  EXPECT_EQ(FormatHTTPDate(951782400), "Tue, 29 Feb 2000 00:00:00 GMT");
}

// Dates beyond the 32-bit time give 0 without overflowing on the way; fields out of their
// range move into the next ones as the C library's calendar conversion moves them.
TEST(HTTPDateTest, OutOfRangeDatesGiveZeroAndOverfullFieldsCarry) {
  struct Case {
    const char *text;
    uint32_t when;
  };
  const Case cases[] = {
      {"Sun, 06 Nov 99999999999999 08:49:37 GMT", 0},
      {"Sun, 06 Nov 999999999999999999999999 08:49:37 GMT", 0}, // beyond a long
      {"Sun Nov  6 08:49:37 -99999999999999999999", 0},
      {"Sun Nov  6 08:49:37 -1994", 0},
      {"Sun, 06 Nov 2147483647 08:49:37 GMT", 0},
      {"Wed, 31 Dec 1969 23:59:59 GMT", 0},
      {"Thu, 01 Jan 1970 00:00:01 GMT", 1},
      {"Sun, 07 Feb 2106 06:28:15 GMT", 0xFFFFFFFFu},
      {"Sun, 07 Feb 2106 06:28:16 GMT", 0},
      {"Fri, 01 Jan 2107 00:00:00 GMT", 0},
      // A day of 2^57 + 1 wraps a 64-bit product of seconds back to 5.
      {"Thu, 144115188075855873 Jan 1970 00:00:05 GMT", 0},
      {"Sun, 99999999999999999999 Nov 1994 08:49:37 GMT", 0},
      {"Sun, 32 Oct 1994 08:49:37 GMT", 783679777},
      {"Sat, 05 Nov 1994 32:49:37 GMT", 784111777},
      {"Sun, 06 Nov 1994 08:48:97 GMT", 784111777},
      {"Wed, 31 Dec 1969 24:00:01 GMT", 1},
      {"Sun, 07 Feb 2106 05:88:15 GMT", 0xFFFFFFFFu},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ParseHTTPDate(c.text), c.when) << c.text;
}

TEST_F(HTTPTest, ACutDownloadKeepsTheOldFileAndResumesFromThePart) {
  std::string local = dir.File("cut.bin");
  WriteFile(local, "old and whole");
  ScriptedWeb cut({"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n01234"});
  SmartPtr<HTTPGetOp> op = new HTTPGetOp("http://" + cut.HostPort() + "/cut.bin");
  op->localFile = local;
  EXPECT_EQ(Download(*op), WS_AsyncSocket_Shutdown);
  EXPECT_EQ(FileBytes(local), "old and whole");
  EXPECT_EQ(FileBytes(op->PartFile()), "01234");

  ScriptedWeb rest({"HTTP/1.1 206 Partial\r\nContent-Range: bytes 5-9/10\r\nContent-Length: 5\r\n\r\n56789"});
  SmartPtr<HTTPGetOp> resume = new HTTPGetOp("http://" + rest.HostPort() + "/cut.bin");
  resume->localFile = local;
  ASSERT_EQ(Download(*resume, true), 0);
  EXPECT_EQ(FileBytes(local), "0123456789");
  EXPECT_FALSE(FilePath(resume->PartFile()).Exists());
  ASSERT_EQ(rest.Requests().size(), 1u);
  EXPECT_NE(rest.Requests()[0].find("\r\nRange: bytes=5-\r\n"), std::string::npos) << "continues the part";
}

TEST_F(HTTPTest, AResumedFileThatFailsStaysWhole) {
  std::string local = dir.File("resumed.bin");
  WriteFile(local, "01234");
  ScriptedWeb cut({"HTTP/1.1 206 Partial\r\nContent-Range: bytes 5-9/10\r\nContent-Length: 5\r\n\r\n56"});
  SmartPtr<HTTPGetOp> op = new HTTPGetOp("http://" + cut.HostPort() + "/resumed.bin");
  op->localFile = local;
  EXPECT_NE(Download(*op), 0);
  EXPECT_EQ(FileBytes(local), "01234");
  EXPECT_EQ(FileBytes(op->PartFile()), "0123456");
}

// The process that is killed half way: this test program again, started fresh so that it
// inherits no other thread's locks, told what to fetch by its environment; it dies at its
// first progress notice. Without that environment there is nothing to do.
TEST(HTTPKilledChild, DownloadsUntilKilled) {
  const char *url = std::getenv("VOK_KILLED_DOWNLOAD_URL"), *file = std::getenv("VOK_KILLED_DOWNLOAD_FILE");
  if (!url || !file)
    GTEST_SKIP() << "started only by ADownloadKilledHalfWayKeepsTheOldFileAndTheNextResumesIt";
  SmartPtr<HTTPGetOp> op = new HTTPGetOp(url);
  op->localFile = file;
  SmartPtr<ZANAPI::test::Recorder> progress = new ZANAPI::test::Recorder;
  progress->then = [](const SmartPtr<AsyncOp> &) { std::raise(SIGKILL); };
  op->SetRecvChunkCompletion(progress.Get(), 50000);
  op->RunBlock(10000);
  _exit(0); // not reached while the download takes more than one notice
}

// The downloading process killed half way.
TEST_F(HTTPTest, ADownloadKilledHalfWayKeepsTheOldFileAndTheNextResumesIt) {
  std::string local = dir.File("killed.bin");
  WriteFile(local, "the old file");
  // Everything the child needs is made before the fork: between fork and exec it may only
  // call what allocates nothing.
  std::string urlSetting = "VOK_KILLED_DOWNLOAD_URL=" + nginx->Url("/file.bin");
  std::string fileSetting = "VOK_KILLED_DOWNLOAD_FILE=" + local;
  std::vector<char *> environment;
  for (char **e = environ; *e; ++e)
    environment.push_back(*e);
  environment.push_back(urlSetting.data());
  environment.push_back(fileSetting.data());
  environment.push_back(nullptr);
  char filter[] = "--gtest_filter=HTTPKilledChild.DownloadsUntilKilled";
  char name[] = "zanapi_tests";
  char *arguments[] = {name, filter, nullptr};
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execve("/proc/self/exe", arguments, environment.data());
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_EQ(FileBytes(local), "the old file");
  std::string part = FileBytes(local + ".part");
  ASSERT_FALSE(part.empty());
  ASSERT_LT(part.size(), served.size());
  EXPECT_EQ(part, served.substr(0, part.size()));

  // The killed run never stamped the part with the served time, so If-Range does not match
  // and the server sends the whole file again (a part closed by a cut resumes, see above).
  SmartPtr<HTTPGetOp> again = new HTTPGetOp(nginx->Url("/file.bin"));
  again->localFile = local;
  ASSERT_EQ(Download(*again), 0);
  EXPECT_EQ(again->GetHTTPStatus(), 200);
  EXPECT_EQ(FileBytes(local), served);
  EXPECT_FALSE(FilePath(again->PartFile()).Exists());

  // A part that carries the served time (closed by a cut) is continued with a 206.
  WriteFile(local + ".part", served.substr(0, 1000));
  SetModified(local + ".part", kServedTime);
  WriteFile(local, "the old file");
  SmartPtr<HTTPGetOp> resume = new HTTPGetOp(nginx->Url("/file.bin"));
  resume->localFile = local;
  ASSERT_EQ(Download(*resume), 0);
  EXPECT_EQ(resume->GetHTTPStatus(), 206) << "continued from the part";
  EXPECT_EQ(FileBytes(local), served);
}

// A 416 counts as complete only when the server's size is the local one.
TEST_F(HTTPTest, A416IsCompleteOnlyForTheLocalSize) {
  struct Case {
    const char *what;
    std::string reply;
    int status;
  };
  const Case cases[] = {
      {"the local size", "HTTP/1.1 416 Range\r\nContent-Range: bytes */5\r\n\r\n", 0},
      {"another size", "HTTP/1.1 416 Range\r\nContent-Range: bytes */9\r\n\r\n", WS_HTTP_StatusError},
      {"no size", "HTTP/1.1 416 Range\r\n\r\n", WS_HTTP_StatusError},
  };
  for (const Case &c : cases) {
    std::string local = dir.File("range.bin");
    WriteFile(local, "01234");
    ScriptedWeb web({c.reply});
    SmartPtr<HTTPGetOp> op = new HTTPGetOp("http://" + web.HostPort() + "/range.bin");
    op->localFile = local;
    EXPECT_EQ(Download(*op), c.status) << c.what;
    EXPECT_EQ(op->GetHTTPStatus(), 416) << c.what;
    EXPECT_FALSE(op->HasNewData() && c.status == 0) << c.what;
    EXPECT_EQ(FileBytes(local), "01234") << c.what;
  }
  ScriptedWeb web({"HTTP/1.1 416 Range\r\nContent-Range: bytes */5\r\n\r\n"});
  SmartPtr<HTTPGetOp> op = new HTTPGetOp("http://" + web.HostPort() + "/range.bin");
  EXPECT_EQ(Download(*op), WS_HTTP_StatusError) << "no range asked for: a status error";
}

namespace {
// body in chunks of the given size, with an extension and a trailer.
std::string Chunked(const std::string &body, size_t chunk) {
  std::string out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n";
  char size[32];
  for (size_t at = 0; at < body.size(); at += chunk) {
    std::string part = body.substr(at, chunk);
    std::snprintf(size, sizeof size, at == 0 ? "%zX;name=value\r\n" : "%zx\r\n", part.size());
    out += size + part + "\r\n";
  }
  return out + "0\r\nX-Checksum: 1\r\nX-Other: 2\r\n\r\n";
}
} // namespace

TEST_F(HTTPTest, ChunkedBodiesAreDecodedIntoMemoryAndFiles) {
  const std::string big = Pattern(100000);
  for (bool blocking : {false, true}) {
    ScriptedWeb small({Chunked("hello, updater", 5)});
    SmartPtr<HTTPGetOp> text = new HTTPGetOp("http://" + small.HostPort() + "/x");
    ASSERT_EQ(Download(*text, blocking), 0);
    EXPECT_EQ(Text(text->GetData()), "hello, updater") << "the length beside the coding is ignored";

    ScriptedWeb web({Chunked(big, 7000)});
    std::string local = dir.File(blocking ? "chunked-b.bin" : "chunked-a.bin");
    SmartPtr<HTTPGetOp> op = new HTTPGetOp("http://" + web.HostPort() + "/big.bin");
    op->localFile = local;
    SmartPtr<ZANAPI::test::Recorder> progress = new ZANAPI::test::Recorder;
    op->SetRecvChunkCompletion(progress.Get(), 10000);
    ASSERT_EQ(Download(*op, blocking), 0);
    EXPECT_EQ(FileBytes(local), big);
    EXPECT_GE(progress->calls.size(), 8u) << "progress counts the body's bytes, not the chunks";
  }
}

namespace {
// A server that answers with a status line and then sends the given line without end.
class EndlessWeb {
public:
  EndlessWeb(std::string head, std::string line, std::chrono::milliseconds pause = {})
      : server_([head, line, pause](Connection &c) {
          std::string request;
          if (!c.ReadHttpRequest(request) || !c.SendAll(head))
            return;
          auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
          while (std::chrono::steady_clock::now() < end && c.SendAll(line))
            std::this_thread::sleep_for(pause);
        }, std::chrono::seconds(20)) {}
  std::string Url() const { return "http://" + server_.HostPort() + "/x"; }

private:
  LoopbackServer server_;
};
} // namespace

TEST_F(HTTPTest, EndlessRepliesEndAtTheCapOrTheTimeLimit) {
  struct Case {
    const char *what;
    const char *head, *line;
    int status;
  };
  const Case cases[] = {
      {"header lines", "HTTP/1.1 200 OK\r\n", "X-More: yes\r\n", WS_HTTP_InvalidHeader},
      {"trailer lines", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n", "X-More: yes\r\n",
       WS_InvalidMessage},
  };
  for (const Case &c : cases)
    for (bool blocking : {false, true}) {
      EndlessWeb web(c.head, c.line);
      SmartPtr<HTTPGetOp> op = new HTTPGetOp(web.Url());
      EXPECT_EQ(Download(*op, blocking), c.status) << c.what << (blocking ? " blocking" : " async");
    }
  for (bool blocking : {false, true}) { // a line every 20 ms: the cap is far, the time limit near
    EndlessWeb slow("HTTP/1.1 200 OK\r\n", "X-Slow: yes\r\n", std::chrono::milliseconds(20));
    SmartPtr<HTTPGetOp> op = new HTTPGetOp(slow.Url());
    if (blocking)
      op->RunBlock(500);
    EXPECT_EQ(blocking ? op->GetStatus() : RunAsyncToEnd(core, *op, 500), WS_TimedOut) << (blocking ? "blocking" : "async");
  }
  EndlessWeb body("HTTP/1.1 200 OK\r\n\r\n", std::string(4096, 'b'));
  SmartPtr<HTTPGetOp> op = new HTTPGetOp(body.Url());
  op->localFile = dir.File("endless.bin");
  op->RunBlock(1000);
  EXPECT_EQ(op->GetStatus(), WS_TimedOut) << "a body without end, fed without pause";
}
