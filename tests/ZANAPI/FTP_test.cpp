#include "ZANAPI/FTPGetOp.h"
#include "ZANAPI/NetSettings.h"
#include "NetTestUtil.h"
#include "TestUtil.h"
#include "tests/ZANAPI/servers/FtpServers.h"
#include "tests/ZANAPI/servers/Nginx.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ZANAPI;
using namespace zanapi_test;

namespace {
constexpr size_t kPatchSize = 200000;

class FTPTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    patch = Pattern(kPatchSize);
    vsftpd = std::make_unique<Vsftpd>();
    pyftpd = std::make_unique<PyFtpd>();
    for (FtpServer *server : {static_cast<FtpServer *>(vsftpd.get()), static_cast<FtpServer *>(pyftpd.get())}) {
      server->Serve("pub/patch.exe", patch);
      server->Serve("root.bin", "at the top\r\n");
    }
  }
  static void TearDownTestSuite() {
    vsftpd.reset();
    pyftpd.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(vsftpd->Running()) << vsftpd->Log();
    ASSERT_TRUE(pyftpd->Running()) << pyftpd->Log();
  }

  int Download(FTPGetOp &op, bool blocking) {
    if (blocking)
      return op.Run(AsyncOp::ModeBlock, 10000);
    return RunAsyncToEnd(core, op, 10000);
  }
  // "user:word@host:port/path" for the scripted server's users.
  static std::string Scripted(const std::string &login, const std::string &path) {
    return "ftp://" + login + "@" + pyftpd->HostPort() + "/" + path;
  }

  static std::unique_ptr<Vsftpd> vsftpd;
  static std::unique_ptr<PyFtpd> pyftpd;
  static std::string patch;
  ZANAPICore core{false, true, false};
  TempDir dir;
};
std::unique_ptr<Vsftpd> FTPTest::vsftpd;
std::unique_ptr<PyFtpd> FTPTest::pyftpd;
std::string FTPTest::patch;

std::string Text(const SmartPtr<ByteBuffer> &b) {
  return b ? std::string(reinterpret_cast<const char *>(b->data()), b->length()) : std::string();
}
} // namespace

TEST(FTPGetOpTest, AddressesAndLogins) {
  const std::string password = NetSettings::GetFTPPassword();
  struct Case {
    const char *url;
    bool parseLogin;
    const char *host, *dir, *file, *user;
    std::string password;
  } cases[] = {
      {"ftp://host/pub/patch.exe", true, "host", "pub", "patch.exe", "anonymous", password},
      {"ftp://host/patch.exe", true, "host", "", "patch.exe", "anonymous", password},
      {"ftp://host/a/b/c.bin", false, "host", "a/b", "c.bin", "anonymous", password},
      {"ftp://name:word@host/dir/file", true, "host", "dir", "file", "name", "word"},
      {"ftp://word@host/file", true, "host", "", "file", "anonymous", "word"},
      {"ftp://a@b@host/f", true, "host", "", "f", "anonymous", "a@b"},
      {"ftp://host:2121/x", true, "2121", "", "x", "host", password}, // the port is taken for a name
      {"ftp://host:2121/x", false, "host:2121", "", "x", "anonymous", password},
      {"host", true, "host", "", "", "anonymous", password},
      {"ftp://word@host/dir@x/f", true, "host", "dir@x", "f", "anonymous", "word"},
  };
  for (const Case &c : cases) {
    SmartPtr<FTPGetOp> op = new FTPGetOp(c.url, c.parseLogin);
    SCOPED_TRACE(c.url);
    EXPECT_EQ(op->GetHost(), c.host);
    EXPECT_EQ(op->GetRemoteDir(), c.dir);
    EXPECT_EQ(op->GetRemoteFile(), c.file);
    EXPECT_EQ(op->GetUserName(), c.user);
    EXPECT_EQ(op->GetPassword(), c.password);
  }
  EXPECT_EQ(password.size(), 9u);
  NetSettings::SetFTPPassword("otherword");
  EXPECT_EQ(SmartPtr<FTPGetOp>(new FTPGetOp("ftp://host/f", true))->GetPassword(), "otherword");
  NetSettings::RestoreDefaults();
  EXPECT_EQ(NetSettings::GetFTPPassword(), password);
}

TEST(FTPGetOpTest, ALineBreakInAnArgumentSendsNothing) {
  LoopbackServer server([](Connection &c) { c.SendAll("220 ready\r\n"); });
  for (const char *path : {"/dir/file\r\nDELE other", "/dir\nRMD x/file", "/file\r"}) {
    SmartPtr<FTPGetOp> op = new FTPGetOp("ftp://" + server.HostPort() + path, false);
    EXPECT_EQ(op->Run(AsyncOp::ModeBlock, 2000), WS_InvalidMessage) << path;
  }
  EXPECT_EQ(server.Connections(), 0);
}

TEST_F(FTPTest, VsftpdWholeFileToDiskAndMemoryThroughTheControlHost) {
  for (bool blocking : {false, true}) {
    SCOPED_TRACE(blocking ? "blocking" : "async");
    SmartPtr<FTPGetOp> op = new FTPGetOp("ftp://" + vsftpd->HostPort() + "/pub/patch.exe", false);
    op->localFile = dir.File(blocking ? "b.exe" : "a.exe");
    SmartPtr<ZANAPI::test::Recorder> progress = new ZANAPI::test::Recorder;
    op->SetRecvChunkCompletion(progress.Get(), 10000);
    ASSERT_EQ(Download(*op, blocking), 0) << vsftpd->Log();
    EXPECT_EQ(FileBytes(op->localFile), patch);
    EXPECT_EQ(op->GetReplyCode(), 226) << "the final reply is read";
    EXPECT_EQ(op->GetPasvAddress().ToString().rfind(Vsftpd::kAnnouncedAddress, 0), 0u)
        << "announced, not used: " << op->GetPasvAddress().ToString();
    EXPECT_GE(progress->calls.size(), kPatchSize / 10000 - 2);

    SmartPtr<FTPGetOp> memory = new FTPGetOp("ftp://" + vsftpd->HostPort() + "/root.bin", false);
    memory->imageMode = false;
    ASSERT_EQ(Download(*memory, blocking), 0);
    EXPECT_EQ(Text(memory->GetData()), "at the top\r\n");
  }
  std::string log = vsftpd->Log();
  EXPECT_NE(log.find("CWD pub"), std::string::npos);
  EXPECT_NE(log.find("TYPE A"), std::string::npos);
  EXPECT_NE(log.find("220-Welcome to the test host."), std::string::npos) << "the greeting had several lines";
}

TEST_F(FTPTest, VsftpdResumeAppendsAfterRestAndAFileMissingIs550) {
  for (bool blocking : {false, true}) {
    SCOPED_TRACE(blocking ? "blocking" : "async");
    std::string local = dir.File("resume.exe");
    WriteFile(local, patch.substr(0, 4096));
    SmartPtr<FTPGetOp> op = new FTPGetOp("ftp://" + vsftpd->HostPort() + "/pub/patch.exe", false);
    op->localFile = local;
    op->resume = true;
    ASSERT_EQ(Download(*op, blocking), 0) << vsftpd->Log();
    EXPECT_TRUE(op->resume);
    EXPECT_EQ(FileBytes(local), patch);

    std::string fresh = dir.File(blocking ? "fresh-b.exe" : "fresh-a.exe");
    SmartPtr<FTPGetOp> none = new FTPGetOp("ftp://" + vsftpd->HostPort() + "/pub/patch.exe", false);
    none->localFile = fresh;
    none->resume = true;
    ASSERT_EQ(Download(*none, blocking), 0);
    EXPECT_FALSE(none->resume) << "no local file: nothing to resume";
    EXPECT_EQ(FileBytes(fresh), patch);

    SmartPtr<FTPGetOp> missing = new FTPGetOp("ftp://" + vsftpd->HostPort() + "/pub/gone.exe", false);
    EXPECT_EQ(Download(*missing, blocking), WS_FTP_StatusError);
    EXPECT_EQ(missing->GetReplyCode(), 550);
  }
  EXPECT_NE(vsftpd->Log().find("REST 4096"), std::string::npos);
}

TEST_F(FTPTest, CommandsInOrderWithPassOnlyWhenAskedFor) {
  SmartPtr<FTPGetOp> anonymous = new FTPGetOp("ftp://" + pyftpd->HostPort() + "/pub/patch.exe", false);
  ASSERT_EQ(Download(*anonymous, false), 0) << pyftpd->Log();
  EXPECT_EQ(Text(anonymous->GetData()), patch);
  SmartPtr<FTPGetOp> direct = new FTPGetOp(Scripted("direct:word", "root.bin"), true);
  ASSERT_EQ(Download(*direct, true), 0) << pyftpd->Log();
  EXPECT_EQ(Text(direct->GetData()), "at the top\r\n");
  EXPECT_EQ(pyftpd->Commands(), "USER anonymous\nPASS " + NetSettings::GetFTPPassword() +
                                    "\nCWD pub\nTYPE I\nPASV\nRETR patch.exe\n"
                                    "USER direct\nTYPE I\nPASV\nRETR root.bin\n");
}

TEST_F(FTPTest, A504ToRestFetchesTheWholeFileAnew) {
  for (bool blocking : {false, true}) {
    std::string local = dir.File("norest.exe");
    WriteFile(local, std::string(4096, 'x'));
    SmartPtr<FTPGetOp> op = new FTPGetOp(Scripted("norest:word", "pub/patch.exe"), true);
    op->localFile = local;
    op->resume = true;
    ASSERT_EQ(Download(*op, blocking), 0) << pyftpd->Log();
    EXPECT_FALSE(op->resume);
    EXPECT_EQ(FileBytes(local), patch) << "rewritten from the start";
  }
  EXPECT_NE(pyftpd->Commands().find("REST 4096\nRETR patch.exe\n"), std::string::npos);
}

TEST_F(FTPTest, RefusedRepliesAndAbortedTransfers) {
  struct Case {
    const char *login, *path;
    int status, replyCode;
  } cases[] = {
      {"anonymous:x", "pub/gone.exe", WS_FTP_StatusError, 550},
      {"name:wrong", "pub/patch.exe", WS_FTP_StatusError, 530},
      {"abort:word", "pub/patch.exe", WS_FTP_StatusError, 426}, // data closed early, then 426
      {"badpasv:word", "pub/patch.exe", WS_FTP_InvalidPasvResponse, 227},
      {"garbage:word", "pub/patch.exe", WS_FTP_InvalidResponse, 250}, // the CWD reply stays
  };
  for (const Case &c : cases) {
    for (bool blocking : {false, true}) {
      SCOPED_TRACE(std::string(c.login) + (blocking ? " blocking" : " async"));
      SmartPtr<FTPGetOp> op = new FTPGetOp(Scripted(c.login, c.path), true);
      op->localFile = dir.File("refused.bin");
      EXPECT_EQ(Download(*op, blocking), c.status) << pyftpd->Log();
      EXPECT_EQ(op->GetReplyCode(), c.replyCode);
    }
  }
  EXPECT_LT(FileBytes(dir.File("refused.bin")).size(), kPatchSize) << "the aborted part stays for a resume";
}
