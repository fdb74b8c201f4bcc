// Many requests at once through the socket threads, the timer thread and the pump.
#include "ZANAPI/CheckValidVersionOp.h"
#include "ZANAPI/HTTPGetOp.h"
#include "NetTestUtil.h"
#include "tests/ZANAPI/servers/OnlineServers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZANAPI;
using namespace zanapi_test;

namespace {
// The parameter is handed to the core's constructor, so the test runs once with false and once
// with true.
class SocketConcurrency : public ::testing::TestWithParam<bool> {};
} // namespace

// Starts twelve operations before pumping, so they are pending together although each server takes
// one connection at a time.
TEST_P(SocketConcurrency, ParallelVersionChecksAndDownloadsAllComplete) {
  // Declared first and so destroyed last, after the operations and both servers.
  ZANAPICore core(false, true, GetParam());
  DBProxyServer proxy;
  VersionAnswer answer;
  answer.status = WS_DBProxyServ_ValidNotLatest;
  answer.text1 = "newer";
  proxy.Set("LundarUp", "1.0", answer);
  std::string body(20000, 'w');
  LoopbackServer web([&body](Connection &c) {
    std::string head;
    if (c.ReadHttpRequest(head))
      c.SendAll("HTTP/1.1 200 OK\r\nContent-Length: 20000\r\n\r\n" + body);
  });

  SmartPtr<ZANAPI::test::Recorder> recorder = new ZANAPI::test::Recorder;
  std::vector<SmartPtr<AsyncOp>> ops;
  // Checks land on even indexes and downloads on odd ones; the expectations below rely on this.
  for (int i = 0; i < 6; ++i) {
    SmartPtr<ServerContext> context = new ServerContext;
    context->AddAddress(proxy.Address());
    SmartPtr<CheckValidVersionOp> check = new CheckValidVersionOp("LundarUp", context);
    check->versionData->text2 = "1.0";
    ops.push_back(check.Get());
    ops.push_back(new HTTPGetOp("http://" + web.HostPort() + "/f"));
  }
  for (auto &op : ops) {
    op->SetCompletion(recorder.Get());
    op->RunAsync(20000);
  }
  // Waits for as many completion calls as there are operations, since every operation reports to
  // the same recorder.
  ASSERT_TRUE(PumpUntil(core, [&] { return recorder->calls.size() == ops.size(); }));
  for (size_t i = 0; i < ops.size(); ++i)
    EXPECT_EQ(ops[i]->GetStatus(), i % 2 == 0 ? WS_DBProxyServ_ValidNotLatest : WS_Success) << i;
  // Index 1 is the first download, so the cast matches the object's type.
  auto *download = static_cast<HTTPGetOp *>(ops[1].Get());
  ASSERT_TRUE(download->GetData());
  EXPECT_EQ(download->GetData()->length(), 20000u);
}

INSTANTIATE_TEST_SUITE_P(SimpleAndSelect, SocketConcurrency, ::testing::Values(false, true));
