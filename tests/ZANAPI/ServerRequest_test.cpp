/*
 * Runs version checks and directory lookups against servers on the loopback address, then checks
 * the status, the parsed reply and what failures do to the server list. A test sets the servers'
 * answers, puts their addresses in a ServerContext, builds an op on it and pumps the core until
 * the completion ran. The context is shared state: a failed server moves to the back, so reading
 * the list afterwards shows which ones were tried. The wire and address tests at the end need
 * neither server nor core.
 */
#include "ZANAPI/CheckValidVersionOp.h"
#include "ZANAPI/GetMultiDirOp.h"
#include "NetTestUtil.h"
#include "ZANAPI/ReadBuffer.h"
#include "ZANAPI/WriteBuffer.h"
#include "tests/ZANAPI/servers/OnlineServers.h"

#include "win32/time.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using namespace zanapi_test;

namespace {
// An address that is invalid or listed twice fails the calling test here, since AddAddress returns
// false for both.
SmartPtr<ServerContext> Context(std::initializer_list<IPAddr> addresses) {
  SmartPtr<ServerContext> context = new ServerContext;
  for (const IPAddr &a : addresses)
    EXPECT_TRUE(context->AddAddress(a));
  context->SetShuffle(false); // tried in the order given
  return context;
}

// Nothing listens on the port that FreePort hands out, so a connect to this address ends in
// WSAECONNREFUSED.
IPAddr Refusing() {
  IPAddr a;
  a.SetAddress(INADDR_LOOPBACK, LoopbackServer::FreePort());
  return a;
}

// The record's text numbers differ from those of the PatchData it becomes: text1 (the name)
// arrives as text4, and text6 ("notes") as text9.
PatchRecord Patch(const std::string &name, uint32_t size) {
  PatchRecord r;
  r.text1 = name;
  r.text2 = "Patch " + name;
  r.checksum = 0xCAFEF00D;
  r.size = size;
  r.text3 = "host";
  r.text4 = "http://127.0.0.1/" + name;
  r.text5 = "ftp://127.0.0.1/" + name;
  r.text6 = "notes";
  r.flag = true;
  return r;
}

// The name and the default version must match the key given to DBProxyServer::Set. Some callers
// pass the pointer of a temporary context, so they rely on the op holding its own reference.
SmartPtr<CheckValidVersionOp> VersionCheck(ServerContext *context, const std::string &version = "1.0") {
  SmartPtr<CheckValidVersionOp> op = new CheckValidVersionOp("LundarUp", context);
  op->versionData->text1 = "EN";
  op->versionData->text2 = version;
  op->versionData->texts = {"extra"};
  op->SetTimeouts(2000, 2000, 2000);
  return op;
}

class ServerRequestTest : public ::testing::Test {
protected:
  // As a fixture member the core is new for each test and outlives the ops and servers local to
  // the test body.
  ZANAPICore core{false, true, false};
};
} // namespace

TEST_F(ServerRequestTest, DirectoryLookupThenVersionCheckThenPatchRecords) {
  DBProxyServer proxyA, proxyB;
  VersionAnswer answer;
  answer.status = WS_DBProxyServ_OutOfDate;
  answer.text1 = "LundarUp 2.0";
  answer.text2 = "Please update";
  answer.records = {Patch("one", 1000), Patch("two", 2000)};
  // Only the second record has padding, and it is the one compared field by field below, so a
  // reader that miscounts the padding shows up there.
  answer.records[1].padding = "skipped";
  answer.split = true;
  proxyA.Set("LundarUp", "1.0", answer);
  proxyB.Set("LundarUp", "1.0", answer);
  DirectoryServer directory;
  DirAnswer services;
  services.entries = {ServiceAt(u"dbproxyA", proxyA.Address()), ServiceAt(u"dbproxyB", proxyB.Address())};
  services.split = true;
  directory.Set(u"/Lundar/Patch", services);

  SmartPtr<GetMultiDirOp> lookup = new GetMultiDirOp(Context({directory.Address()}));
  lookup->AddPath(u"/Lundar/Patch");
  ASSERT_EQ(RunAsyncToEnd(core, *lookup), 0);
  const auto &results = lookup->GetRequests()[0]->results;
  ASSERT_EQ(results.size(), 2u) << "both replies of the path";
  // Shuffling is not turned off here, so the test cannot tell which proxy is asked. Both hold the
  // same answer, and their request logs are joined below.
  SmartPtr<ServerContext> proxies = new ServerContext;
  for (const auto &entity : results) {
    EXPECT_EQ(entity->type, 'S');
    EXPECT_TRUE(proxies->AddAddress(entity->GetNetAddress()));
  }
  EXPECT_EQ(results[0]->name, u"dbproxyA");

  for (bool blocking : {false, true}) {
    SmartPtr<CheckValidVersionOp> check = VersionCheck(proxies.Get());
    // The comma drops RunBlock's result, because the test needs the status code itself. On the
    // other path a hung op gives -1, which fails the assertion as well.
    int status = blocking ? (check->RunBlock(5000), check->GetStatus()) : RunAsyncToEnd(core, *check);
    ASSERT_EQ(status, WS_DBProxyServ_OutOfDate) << (blocking ? "blocking" : "asynchronous");
    EXPECT_EQ(check->GetReplyText1(), "LundarUp 2.0");
    EXPECT_EQ(check->GetReplyText2(), "Please update");
    ASSERT_EQ(check->GetPatches().size(), 2u);
    const PatchData &second = *check->GetPatches()[1];
    // A patch is put together from three places: "EN" comes from the request, text3 is the reply's
    // first text, and text4 is the record's own name.
    EXPECT_EQ(second.text1, "EN");
    EXPECT_EQ(second.text3, "LundarUp 2.0");
    EXPECT_EQ(second.text4, "two");
    EXPECT_EQ(second.size, 2000u);
    EXPECT_EQ(second.checksum, 0xCAFEF00Du);
    EXPECT_EQ(second.text9, "notes");
    EXPECT_TRUE(second.recordFlag && second.fromVersionCheck);
  }
  std::vector<VersionRequest> seen = proxyA.Seen();
  for (const VersionRequest &r : proxyB.Seen())
    seen.push_back(r);
  // Two passes of the loop give two requests in all: an "out of date" status counts as an answer,
  // so a check does not go on to the other proxy.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].messageType, 1004);
  EXPECT_EQ(seen[0].subType, 1);
  EXPECT_EQ(seen[0].language, "EN");
  EXPECT_EQ(seen[0].texts, std::vector<std::string>{"extra"});
  EXPECT_TRUE(seen[0].flag);
}

TEST_F(ServerRequestTest, FailingServersAreLeftForTheNextAndMovedToTheBack) {
  DBProxyServer good, badHeader, wrongSubType, closing;
  VersionAnswer ok;
  ok.status = WS_DBProxyServ_OutOfDateNoUpdate;
  good.Set("LundarUp", "1.0", ok);
  badHeader.behaviour = Behaviour::BadHeader;
  VersionAnswer sameSubType = ok;
  // The rest of the answer stays valid, so the sub type alone makes this server count as failed.
  sameSubType.subTypeOffset = 0;
  wrongSubType.Set("LundarUp", "1.0", sameSubType);
  closing.behaviour = Behaviour::CloseAtOnce;

  IPAddr refusing = Refusing();
  SmartPtr<ServerContext> context =
      Context({refusing, badHeader.Address(), wrongSubType.Address(), closing.Address(), good.Address()});
  SmartPtr<CheckValidVersionOp> check = VersionCheck(context.Get());
  EXPECT_EQ(RunAsyncToEnd(core, *check), WS_DBProxyServ_OutOfDateNoUpdate);
  EXPECT_TRUE(check->GetPatches().empty());
  std::vector<IPAddr> order;
  context->GetAddresses(order);
  // Each failure moves the front server to the back. From refusing, badHeader, wrongSubType,
  // closing, good the list becomes good, refusing, badHeader, wrongSubType, closing.
  EXPECT_EQ(order.front(), good.Address());
  EXPECT_EQ(order.back(), closing.Address());
  EXPECT_EQ(order[1], refusing) << "those that failed follow, in the order they failed";

  struct Case {
    const char *what;
    std::vector<IPAddr> servers;
    int status;
  };
  // When all servers fail, the status is their shared error if they agree and
  // WS_ServerReq_FailedAllServers if they differ. An empty list has a status of its own.
  const Case cases[] = {
      {"two refusing servers: their common error", {Refusing(), Refusing()}, WSAECONNREFUSED},
      {"different failures", {Refusing(), badHeader.Address()}, WS_ServerReq_FailedAllServers},
      {"no servers", {}, WS_ServerReq_NoServersSpecified},
  };
  for (const Case &c : cases) {
    SmartPtr<ServerContext> list = new ServerContext;
    for (const IPAddr &a : c.servers)
      list->AddAddress(a);
    list->SetShuffle(false);
    SmartPtr<CheckValidVersionOp> op = VersionCheck(list.Get());
    EXPECT_EQ(RunAsyncToEnd(core, *op), c.status) << c.what;
  }
  SmartPtr<CheckValidVersionOp> authenticated = VersionCheck(Context({good.Address()}).Get());
  authenticated->SetAuthType(ServerRequestOp::AuthSession);
  EXPECT_EQ(RunAsyncToEnd(core, *authenticated), WS_ServerReq_NeedAuthContext);
  // The single connection is the one from the first check; none of the cases in the table used
  // this server.
  EXPECT_EQ(good.Connections(), 1) << "no connection for a request that needs authentication";
}

TEST_F(ServerRequestTest, RecordsShorterThanTheirCountEndTheRequestWithAnUnpackFailure) {
  // A server whose reply promises three records and carries none; the server after it is
  // not asked.
  LoopbackServer liar([](Connection &c) {
    std::string request;
    c.ReadMessage(request);
    std::string reply("\x05", 1);
    PutShort(reply, 14);
    PutShort(reply, 1004);
    PutShort(reply, 2);
    PutShort(reply, 0);
    PutText16(reply, "");
    reply.push_back('\x80');
    PutText16(reply, "a");
    PutText16(reply, "b");
    // The reply ends right after this count, so reading the first record already runs out of
    // bytes.
    PutShort(reply, 3);
    c.SendMessage(reply);
    // Holding the connection open rules out a close as the cause of the failure; it has to come
    // from parsing.
    c.WaitForClose();
  });
  DBProxyServer good;
  good.Set("LundarUp", "1.0", VersionAnswer{});
  SmartPtr<CheckValidVersionOp> check = VersionCheck(Context({liar.Address(), good.Address()}).Get());
  // Unlike a bad header or a wrong sub type, a body that cannot be unpacked ends the whole request
  // instead of moving on to the next server.
  EXPECT_EQ(RunAsyncToEnd(core, *check), WS_ServerReq_UnpackFailure);
  EXPECT_EQ(good.Requests(), 0);
}

TEST(ServerRequestTimeout, AStalledServerTimesOutItsStepAndTheNextAnswers) {
  // The clock is set up before the core and outlives it, so the core runs on fake time from start
  // to end.
  compat::FakeClock clock(1000);
  ZANAPICore core(false, false, false); // timers and sockets run inside Pump, on the fake clock
  DBProxyServer stalled, good;
  stalled.behaviour = Behaviour::Stall;
  good.Set("LundarUp", "1.0", VersionAnswer{});
  SmartPtr<ServerContext> context = Context({stalled.Address(), good.Address()});
  SmartPtr<CheckValidVersionOp> check = VersionCheck(context.Get());
  check->SetTimeouts(500, 500, 500);
  SmartPtr<ZANAPI::test::Recorder> recorder = new ZANAPI::test::Recorder;
  check->SetCompletion(recorder.Get());
  check->RunAsync(-1);
  bool advanced = false;
  for (int i = 0; i < 200000 && recorder->calls.empty(); ++i) {
    core.Pump(0);
    // Time moves only once the server has the request, so the step that expires is the receive and
    // not the connect or the send. The flag is needed because the count stays at 1: without it
    // every round would add 501 ms and time out the second server too.
    if (!advanced && stalled.Requests() == 1) {
      clock.Advance(501); // the receive step's limit has passed
      advanced = true;
    }
  }
  // If the rounds run out before the completion ran, the recorder is empty and the test stops
  // here.
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_EQ(recorder->calls[0].status, 0);
  EXPECT_EQ(good.Requests(), 1);
  std::vector<IPAddr> order;
  context->GetAddresses(order);
  EXPECT_EQ(order.back(), stalled.Address());
}

TEST_F(ServerRequestTest, DirectoryPathsFailAloneOrTogether) {
  DirectoryServer directory;
  DirAnswer one;
  // The lookup only returns this entry and does not connect to it, so nothing has to listen at its
  // address.
  one.entries = {ServiceAt(u"a", Refusing())};
  directory.Set(u"/known", one);
  struct Case {
    std::vector<std::u16string> paths;
    int status;
    std::vector<int> perPath;
  };
  const Case cases[] = {
      {{u"/known", u"/missing"}, WS_DirServ_MultiGetPartialFailure, {0, WS_DirServ_DirNotFound}},
      {{u"/missing", u"/gone"}, WS_DirServ_MultiGetFailedAllRequests, {WS_DirServ_DirNotFound, WS_DirServ_DirNotFound}},
      {{u"/known"}, 0, {0}},
  };
  for (const Case &c : cases) {
    SmartPtr<GetMultiDirOp> op = new GetMultiDirOp(Context({directory.Address()}));
    for (const auto &p : c.paths)
      op->AddPath(p);
    EXPECT_EQ(RunAsyncToEnd(core, *op), c.status);
    // Requests keep the order of the AddPath calls, so index i is the same path in both lists. The
    // op's own status only sums up: one success among failures is partial.
    for (size_t i = 0; i < c.perPath.size(); ++i)
      EXPECT_EQ(op->GetRequests()[i]->status, c.perPath[i]);
  }
}

TEST(DirectoryWire, FlagsAndEntities) {
  struct Case {
    uint32_t flags, onWire;
  };
  // 0x3 gains the bit 0x10 on the wire, 0x05000033 already has it, and 0x2 goes out unchanged.
  for (Case c : {Case{0x05000033, 0x05000033}, Case{0x00000003, 0x00000013}, Case{0x00000002, 0x00000002}}) {
    GetEntityRequest request;
    request.getFlags = c.flags;
    request.path = u"/p";
    WriteBuffer out;
    request.Pack(out, 1);
    ReadBuffer in(out.data(), out.length());
    EXPECT_EQ(in.ReadLong(), c.onWire);
    EXPECT_EQ(in.ReadByte(), 'D');
  }
  // A 'D' entity under flags with neither 0x1 nor 0x4 is read with the service fields.
  std::string reply("\x05", 1);
  PutShort(reply, 2);
  PutShort(reply, 3);
  PutShort(reply, 0);
  reply.push_back('\x80');
  PutLong(reply, 0x04000010);
  PutShort(reply, 2);
  // The literal is split after \x05 because the hex escape would otherwise swallow the digits that
  // follow.
  reply += std::string("D\x05" "12345", 7);
  reply += std::string("S\x06\x7f\x00\x00\x01\x1f\x90", 8);
  GetEntityRequest request;
  ByteBuffer buffer(reinterpret_cast<const uint8_t *>(reply.data()), static_cast<uint32_t>(reply.size()));
  // An address that is too short does not fail the reply; the entity stays in the results with an
  // invalid address.
  EXPECT_EQ(request.ParseReply(buffer), 0);
  ASSERT_EQ(request.results.size(), 2u);
  EXPECT_FALSE(request.results[0]->GetNetAddress().IsValid()) << "5 bytes are too few for an address";
  EXPECT_EQ(request.results[1]->GetNetAddress().ToString(), "127.0.0.1:8080");
}

// Address and port together identify a server, so port 81 on the same host is accepted. An address
// that was never set is refused.
TEST(ServerContextTest, DuplicatesAreRefused) {
  ServerContext context;
  EXPECT_TRUE(context.AddAddress(IPAddr("10.0.0.1:80")));
  EXPECT_FALSE(context.AddAddress(IPAddr("10.0.0.1:80")));
  EXPECT_TRUE(context.AddAddress(IPAddr("10.0.0.1:81")));
  EXPECT_FALSE(context.AddAddress(IPAddr()));
  std::vector<IPAddr> all;
  context.GetAddresses(all);
  EXPECT_EQ(all.size(), 2u);
}
