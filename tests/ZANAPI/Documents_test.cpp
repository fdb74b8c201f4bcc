#include "ZANAPI/GetHTTPDocumentOp.h"
#include "ZANAPI/NetSettings.h"
#include "NetTestUtil.h"
#include "TestUtil.h"
#include "tests/ZANAPI/servers/Nginx.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace ZANAPI;
using namespace zanapi_test;

namespace {
constexpr int64_t kServedTime = 1700000000;

// The cache files lie in the data folder, which is the current folder: each test has its own.
class DocumentsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    nginx = std::make_unique<Nginx>();
    nginx->Serve("motd/sys/motd.txt", "1System news\r\nline two\r\n", kServedTime);
    nginx->Serve("motd/zazoz/motd.txt", "0Product news", kServedTime);
    nginx->Serve("motd/sys/tou.txt", "System terms", kServedTime);
    nginx->Serve("motd/zazoz/tou_french.txt", "Conditions du produit", kServedTime);
    nginx->Serve("nosys/zazoz/motd.txt", "1Only the product", kServedTime);
    nginx->Serve("noproduct/sys/motd.txt", "1Only the system", kServedTime);
    nginx->Serve("empty/sys/motd.txt", "", kServedTime);
    nginx->Serve("empty/zazoz/motd.txt", "1x", kServedTime);
  }
  static void TearDownTestSuite() { nginx.reset(); }
  void SetUp() override {
    ASSERT_TRUE(nginx->Running()) << nginx->Log();
    previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.File(""));
    NetSettings::SetDocumentHost(nginx->HostPort());
  }
  void TearDown() override {
    std::filesystem::current_path(previous);
    NetSettings::RestoreDefaults();
  }

  int Fetch(GetHTTPDocumentOp &op, bool blocking) {
    if (blocking)
      return op.Run(AsyncOp::ModeBlock, 10000);
    return RunAsyncToEnd(core, op, 10000);
  }

  static std::unique_ptr<Nginx> nginx;
  ZANAPICore core{false, true, false};
  TempDir dir;
  std::filesystem::path previous;
};
std::unique_ptr<Nginx> DocumentsTest::nginx;

std::string Text(const SmartPtr<ByteBuffer> &b) {
  return b ? std::string(reinterpret_cast<const char *>(b->data()), b->length()) : std::string("(null)");
}
} // namespace

TEST_F(DocumentsTest, MessagesAreNewByTheirFlagAndTheCacheRemembersThem) {
  for (bool blocking : {false, true}) {
    SCOPED_TRACE(blocking ? "blocking" : "async");
    std::filesystem::remove("_zansysmotd.txt");
    std::filesystem::remove("_zanZazozmotd.txt");
    SmartPtr<GetHTTPDocumentOp> op = new GetHTTPDocumentOp("Zazoz");
    op->SetDocumentType(GetHTTPDocumentOp::MessageOfTheDay);
    EXPECT_EQ(op->GetCacheFile(0), "_zansysmotd.txt");
    EXPECT_EQ(op->GetCacheFile(1), "_zanZazozmotd.txt");
    EXPECT_EQ(Text(op->ReadDocumentFile(0)), "(null)") << "nothing cached yet";

    ASSERT_EQ(Fetch(*op, blocking), 0) << nginx->Log();
    EXPECT_TRUE(op->IsNew(0));
    EXPECT_TRUE(op->IsNew(1));
    EXPECT_EQ(FileBytes("_zansysmotd.txt"), "1System news\r\nline two\r\n") << "kept as sent";
    EXPECT_EQ(Text(op->ReadDocumentFile(0)), std::string("System news\nline two\n") + '\0');
    EXPECT_EQ(Text(op->ReadDocumentFile(1)), std::string("Product news") + '\0');

    // Unchanged: the server finds nothing after the cached bytes.
    ASSERT_EQ(Fetch(*op, blocking), 0) << "a complete cached copy is no failure";
    EXPECT_EQ(op->GetDocHttpStatus(0), 416);
    EXPECT_FALSE(op->IsNew(0)) << "flag 1: new only when it changed";
    EXPECT_TRUE(op->IsNew(1)) << "any other flag: always new";
  }
  nginx->Serve("motd/sys/motd.txt", "1Fresh system news", kServedTime + 60);
  SmartPtr<GetHTTPDocumentOp> op = new GetHTTPDocumentOp("Zazoz");
  op->SetDocumentType(GetHTTPDocumentOp::MessageOfTheDay);
  ASSERT_EQ(Fetch(*op, false), 0);
  EXPECT_TRUE(op->IsNew(0));
  EXPECT_EQ(Text(op->ReadDocumentFile(0)), std::string("Fresh system news") + '\0');
  nginx->Serve("motd/sys/motd.txt", "1System news\r\nline two\r\n", kServedTime);
}

// A cached copy longer than the document (the server's got shorter): the server finds no
// bytes after it and says so with its true size, so the copy is not complete and the 416 is
// the status error it is, not "unchanged".
TEST_F(DocumentsTest, A416ForACachedCopyOfAnotherSizeIsAStatusError) {
  const std::string served = "1System news\r\nline two\r\n";
  std::ofstream("_zansysmotd.txt", std::ios::binary) << served << "and an old third line\r\n";
  const timespec times[2] = {{kServedTime, 0}, {kServedTime, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, "_zansysmotd.txt", times, 0), 0);
  SmartPtr<GetHTTPDocumentOp> op = new GetHTTPDocumentOp("Zazoz");
  op->SetDocumentType(GetHTTPDocumentOp::MessageOfTheDay);
  Fetch(*op, false);
  EXPECT_EQ(op->GetDocHttpStatus(0), 416);
  EXPECT_EQ(op->GetDocStatus(0), WS_HTTP_StatusError);
}

TEST_F(DocumentsTest, ANamedVariantFallsBackToThePlainName) {
  SmartPtr<GetHTTPDocumentOp> op = new GetHTTPDocumentOp("Zazoz");
  op->docName = "French";
  op->SetDocumentType(GetHTTPDocumentOp::TermsOfUse);
  EXPECT_EQ(op->GetCacheFile(0), "_zansystou.txt");
  EXPECT_EQ(op->GetCacheFile(1), "_zanZazoztou.txt");
  ASSERT_EQ(Fetch(*op, false), 0) << nginx->Log();
  EXPECT_TRUE(op->IsFallbackUsed(0)) << "tou_french.txt is missing in sys/";
  EXPECT_FALSE(op->IsFallbackUsed(1));
  EXPECT_EQ(Text(op->ReadDocumentFile(0)), std::string("System terms") + '\0') << "terms have no flag";
  EXPECT_EQ(Text(op->ReadDocumentFile(1)), std::string("Conditions du produit") + '\0');
  EXPECT_TRUE(op->IsNew(0));
}

TEST_F(DocumentsTest, AMissingDocumentFailsTheOpAndKeepsTheOthersResults) {
  struct Case {
    const char *folder;
    int status;
    int missing;
  } cases[] = {{"/nosys/", WS_GetMOTD_SysNotFound, 0}, {"/noproduct/", WS_GetMOTD_GameNotFound, 1}};
  for (const Case &c : cases) {
    for (bool blocking : {false, true}) {
      SCOPED_TRACE(std::string(c.folder) + (blocking ? " blocking" : " async"));
      NetSettings::SetDocumentFolder(c.folder);
      SmartPtr<GetHTTPDocumentOp> op = new GetHTTPDocumentOp("Zazoz");
      op->docName = "german";
      op->SetDocumentType(GetHTTPDocumentOp::MessageOfTheDay);
      std::filesystem::remove(op->GetCacheFile(1 - c.missing)); // a fresh download each turn
      EXPECT_EQ(Fetch(*op, blocking), c.status);
      EXPECT_EQ(op->GetDocStatus(c.missing), WS_HTTP_StatusError);
      EXPECT_EQ(op->GetDocHttpStatus(c.missing), 404);
      EXPECT_TRUE(op->IsFallbackUsed(c.missing)) << "asked for under both names";
      EXPECT_EQ(op->GetDocStatus(1 - c.missing), 0);
      EXPECT_EQ(op->GetDocHttpStatus(1 - c.missing), 200);
    }
  }
}

TEST_F(DocumentsTest, AnEmptyMessageIsNotNew) {
  NetSettings::SetDocumentFolder("empty");
  EXPECT_EQ(NetSettings::GetDocumentFolder(), "/empty/");
  SmartPtr<GetHTTPDocumentOp> op = new GetHTTPDocumentOp("Zazoz");
  op->SetDocumentType(GetHTTPDocumentOp::MessageOfTheDay);
  ASSERT_EQ(Fetch(*op, false), 0) << nginx->Log();
  EXPECT_FALSE(op->IsNew(0));
  EXPECT_EQ(Text(op->ReadDocumentFile(0)), std::string(1, '\0'));
  EXPECT_TRUE(op->IsNew(1)) << "flag 1, first download";

  SmartPtr<GetHTTPDocumentOp> untyped = new GetHTTPDocumentOp("Zazoz");
  untyped->SetDocumentType(7);
  EXPECT_EQ(untyped->GetCacheFile(0), "");
  EXPECT_EQ(Fetch(*untyped, false), WS_None) << "no document type chosen";
}
