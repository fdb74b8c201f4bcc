/*
 * Runs service requests and certificate requests against small servers inside the test process,
 * mostly both blocking and asynchronously. A request goes through the shared context: it logs in
 * if there is no usable certificate, authenticates to the peer server, and then sends its message
 * and checks the echo. The servers count logins, handshakes and requests, and those counts show
 * what was reused and what was done again. The last tests replace the core by one without threads
 * to check the refresh timer on a controlled clock.
 */
#include "ZANAPI/AuthClock.h"
#include "ZANAPI/CryptoSettings.h"
#include "ZANAPI/GetCertOp.h"
#include "ZANAPI/LightGetCertOp.h"
#include "NetTestUtil.h"
#include "ZANAPI/ReadBuffer.h"
#include "TestUtil.h"
#include "ZANAPI/WriteBuffer.h"
#include "tests/ZANAPI/servers/AuthServers.h"

#include "win32/time.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using namespace zanapi_test;

namespace {
// Sends one service message and wants it echoed.
class EchoOp : public ServerRequestOp {
public:
  // The operation keeps no credentials of its own. Certificate and sessions come from the context,
  // so several of these share them.
  EchoOp(const SmartPtr<ServerContext> &servers, const SmartPtr<AuthContext> &context, int authType)
      : ServerRequestOp(servers) {
    SetAuthContext(context);
    SetAuthType(authType);
    SetTimeouts(3000, 3000, 3000);
  }

protected:
  // Builds the single message of this operation; the returned state makes the request go on to
  // send it and wait for the reply.
  int GetNextRequest() override {
    WriteBuffer out(4, true);
    out.AppendByte(5);
    out.AppendShort(14);
    out.AppendShort(1001);
    out.AppendShort(1);
    out.AppendBytes("ping", 4);
    request_ = out.ToByteBuffer();
    return WS_ServerReq_Recv;
  }
  int HandleReply() override {
    std::string body(reinterpret_cast<const char *>(reply_->data()), reply_->length());
    // The same 11 bytes as sent: 5, then 14, 1001 and 1 as little-endian 16-bit numbers, then the
    // text. 1001 is 0x03e9 and so reads e9 03. Any other reply ends the operation with an error.
    return body == std::string("\x05\x0e\0\xe9\x03\x01\0ping", 11) ? 0 : InvalidReplyHeader();
  }
};

SmartPtr<ServerContext> Servers(std::initializer_list<IPAddr> addresses) {
  SmartPtr<ServerContext> servers = new ServerContext;
  for (const IPAddr &a : addresses)
    servers->AddAddress(a);
  servers->SetShuffle(false);
  return servers;
}

class AuthTest : public ::testing::Test {
protected:
  void SetUp() override {
    // This key is a static setting and must match the one that signs the test servers' key blocks.
    // TearDown restores the defaults so that it doesn't reach other tests.
    CryptoSettings::SetVerifierKey(AuthKey("verifier.public"));
    context->SetUserName(u"tester");
    context->SetPassword(u"secret");
    context->SetTokenFile(dir.File("tokens"));
  }
  void TearDown() override {
    context->SetAutoRefresh(false);
    CryptoSettings::RestoreDefaults();
    SetAuthTimeSource({});
  }

  // Either way the result is the operation's final status, so one test body can cover both modes.
  int Run(AsyncOp &op, bool blocking) {
    if (!blocking)
      return RunAsyncToEnd(*core, op);
    op.RunBlock(20000);
    return op.GetStatus();
  }
  // Makes a new operation for each call. Whatever a second call reuses must therefore have been
  // kept by the context.
  int Echo(PeerServer &peer, int authType, bool blocking) {
    SmartPtr<EchoOp> op = new EchoOp(Servers({peer.Address()}), context, authType);
    return Run(*op, blocking);
  }

  TempDir dir;
  AuthServer auth;
  SmartPtr<AuthContext> context = new AuthContext(Servers({auth.Address()}));
  // Declared last, so it is destroyed first, while the context and the server its operations may
  // use still exist. It is held by pointer because some tests must remove it early and build
  // another.
  std::unique_ptr<ZANAPICore> core = std::make_unique<ZANAPICore>(false, true, false);
};

const bool kBlockingModes[] = {true, false};

// Pump(0) only: on a fake clock a pump that waits would wait for good.
bool PumpPassesUntil(ZANAPICore &core, const std::function<bool()> &done) {
  // The limit is in real time, since a fake clock that stands still would never reach it.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    core.Pump(0);
  }
  return true;
}
} // namespace

TEST_F(AuthTest, RequestLogsInAuthenticatesReusesTheSessionAndAuthenticatesAgainWhenItExpired) {
  for (bool blocking : kBlockingModes) {
    SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
    // Empty peer data drops the certificate and the sessions of the previous pass, so both modes
    // start from the same state.
    context->SetPeerData(new AuthPeerData);
    // The server lives through both passes, so logins are compared with the count at the start of
    // each.
    int logins = auth.Logins();
    PeerServer peer;
    ASSERT_EQ(Echo(peer, ServerRequestOp::AuthSession, blocking), 0);
    EXPECT_EQ(auth.Logins(), logins + 1) << "no certificate yet: it logs in first";
    EXPECT_EQ(auth.LastLogin().user, u"tester");
    EXPECT_EQ(auth.LastLogin().password, u"secret");
    EXPECT_EQ(peer.Authenticated(), 1);

    ASSERT_EQ(Echo(peer, ServerRequestOp::AuthSession, blocking), 0);
    EXPECT_EQ(peer.Handshakes(), 1) << "the session was reused";
    EXPECT_EQ(peer.Requests(), 2);

    peer.expireSessionOnce = true;
    ASSERT_EQ(Echo(peer, ServerRequestOp::AuthSession, blocking), 0);
    EXPECT_EQ(peer.Handshakes(), 2) << "a new exchange after the server said the session expired";
    // Two requests came before. The third met an expired session and was sent again over a new
    // one, which makes 4.
    EXPECT_EQ(peer.Requests(), 4);
    EXPECT_EQ(auth.Logins(), logins + 1) << "the certificate itself was still good";

    for (int type : {ServerRequestOp::AuthEncrypted, ServerRequestOp::AuthOnly})
      EXPECT_EQ(Echo(peer, type, blocking), 0) << type;
    // Two handshakes came from session mode, and each of the other two types adds one of its own.
    EXPECT_EQ(peer.Handshakes(), 4) << "only session mode reuses";
  }
}

TEST_F(AuthTest, UntrustworthyServerCertificatesAndBrokenMessagesAreRefused) {
  struct Case {
    ServerCert certificate;
    int status;
  };
  const Case cases[] = {
      {ServerCert::Forged, WS_PeerAuthClient_Challenge1CertificateVerifyFailure},
      {ServerCert::BadSignature, WS_PeerAuthClient_Challenge1CertificateVerifyFailure},
      {ServerCert::Expired, WS_PeerAuthClient_Challenge1CertificateVerifyFailure},
      {ServerCert::LowTrust, WS_PeerAuthClient_Challenge1CertificateVerifyFailure},
      {ServerCert::Truncated, WS_PeerAuthClient_MsgUnpackFailure},
  };
  // Gets our own certificate beforehand, so that any failure below comes from the server's side of
  // the exchange.
  ASSERT_EQ(context->RefreshBlock(10000), 0);
  for (bool blocking : kBlockingModes)
    for (const Case &c : cases) {
      // A new server for each case keeps the request count at 0 for the check below.
      PeerServer peer;
      peer.certificate = c.certificate;
      EXPECT_EQ(Echo(peer, ServerRequestOp::AuthEncrypted, blocking), c.status)
          << int(c.certificate) << (blocking ? " blocking" : " asynchronous");
      EXPECT_EQ(peer.Requests(), 0) << "nothing was sent to a server not trusted";
    }
}

TEST_F(AuthTest, RefusedClientCertificateIsFetchedAgainOnce) {
  for (bool blocking : kBlockingModes) {
    SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
    ASSERT_EQ(context->RefreshBlock(10000), 0);
    int logins = auth.Logins();
    PeerServer once;
    // The server refuses the first certificate it gets. The request must then log in again and
    // repeat the handshake, which gives one more login and two handshakes.
    once.refuseCertificates = 1;
    EXPECT_EQ(Echo(once, ServerRequestOp::AuthEncrypted, blocking), 0);
    EXPECT_EQ(auth.Logins(), logins + 1);
    EXPECT_EQ(once.Handshakes(), 2);

    PeerServer always;
    always.refuseCertificates = 100;
    // Kept in a variable rather than run through Echo, because the certificate status is read from
    // the operation afterwards.
    SmartPtr<EchoOp> op = new EchoOp(Servers({always.Address()}), context, ServerRequestOp::AuthEncrypted);
    int status = Run(*op, blocking);
    EXPECT_EQ(always.Handshakes(), 2) << "one retry only";
    // The two modes report the same refusal differently. Blocking returns the refusal itself,
    // while asynchronous returns a general certificate failure and holds the detail in
    // GetCertStatus.
    if (blocking) {
      EXPECT_EQ(status, WS_CommServ_ExpiredPeerCertificate);
    } else {
      EXPECT_EQ(status, WS_ServerReq_GetCertFailure);
      EXPECT_EQ(op->GetCertStatus(), WS_CommServ_InvalidParameters);
    }
  }
}

TEST_F(AuthTest, CertificateRequestChecksWhatTheAuthenticationServersSend) {
  SmartPtr<GetCertOp> first = new GetCertOp(context);
  ASSERT_EQ(Run(*first, true), 0);
  EXPECT_EQ(auth.KeyBlockRequests(), 1);
  EXPECT_TRUE(first->GetResult()->IsValid());
  // The request also stores its result in the context, where later requests find it.
  EXPECT_EQ(context->GetPeerData(), first->GetResult());
  EXPECT_EQ(context->GetPeerData()->SecondsLeft(), 3600);
  EXPECT_EQ(auth.LastLogin().kind, 14u);

  SmartPtr<GetCertOp> second = new GetCertOp(context);
  ASSERT_EQ(Run(*second, false), 0);
  EXPECT_EQ(auth.KeyBlockRequests(), 1) << "the key block in hand is used";

  struct Case {
    const char *what;
    std::function<void(AuthServer &)> set;
    int status;
  };
  const Case cases[] = {
      {"forged key block", [](AuthServer &s) { s.forgeKeyBlock = true; }, WS_GetCert_InvalidPubKeyBlock},
      {"one certificate", [](AuthServer &s) { s.omitCertificate2 = true; }, WS_GetCert_MissingCertificate},
      {"refused", [](AuthServer &s) { s.loginStatus = WS_CommServ_NotAvailable; }, WS_CommServ_NotAvailable},
  };
  for (const Case &c : cases) {
    // A new server and a new context for each case: with a key block already in hand, the forged
    // one would not be asked for.
    AuthServer server;
    c.set(server);
    SmartPtr<AuthContext> fresh = new AuthContext(Servers({server.Address()}));
    SmartPtr<GetCertOp> op = new GetCertOp(fresh);
    EXPECT_EQ(Run(*op, true), c.status) << c.what;
  }
  CryptoSettings::SetVerifierKey("");
  SmartPtr<GetCertOp> noVerifier = new GetCertOp(context);
  EXPECT_EQ(Run(*noVerifier, true), WS_GetCert_NeedVerifierKey);
}

TEST_F(AuthTest, ChallengeTokensAreKeptWhenTheLoginSucceedsAndDroppedWhenItFails) {
  auth.challenge = true;
  AuthContext::HashFile file;
  file.proof = "proof";
  file.hashInput = "input";
  context->SetHashFile(u"game", file);
  ASSERT_EQ(context->RefreshBlock(10000), 0);
  std::deque<AuthContext::Token> tokens = context->GetTokens();
  ASSERT_EQ(tokens.size(), 1u);
  // The token is made of the first 8 bytes of the challenge.
  EXPECT_EQ(tokens[0].bytes, auth.LastChallenge().substr(0, 8));
  int32_t issue = context->GetPeerData()->GetCertificate2()->GetIssueTime();
  // The server's certificates live 3600 seconds, and a token is kept 120 seconds beyond that.
  EXPECT_EQ(tokens[0].time, uint32_t(issue + 3600 + 120));
  EXPECT_EQ(auth.LastLogin().proofs.substr(0, 2), "\x01\x01") << "one proof";

  // The context already holds one token from the login that worked. The failed login must remove
  // its own and leave that one alone.
  auth.loginStatus = WS_CommServ_NotAllowed;
  EXPECT_EQ(context->RefreshBlock(10000), WS_CommServ_NotAllowed);
  EXPECT_EQ(context->GetTokens().size(), 1u) << "the failed login's token is gone again";
}

TEST_F(AuthTest, TwoWaitersShareOneCertificateRequest) {
  SmartPtr<LightGetCertOp> a = new LightGetCertOp, b = new LightGetCertOp;
  SmartPtr<ZANAPI::test::Recorder> recorder = new ZANAPI::test::Recorder;
  a->SetCompletion(recorder.Get());
  b->SetCompletion(recorder.Get());
  context->RefreshAsync(a, -1);
  context->RefreshAsync(b, -1);
  ASSERT_TRUE(PumpUntil(*core, [&] { return recorder->calls.size() == 2; }));
  EXPECT_EQ(recorder->Statuses(), (std::vector<int>{0, 0}));
  EXPECT_EQ(auth.Logins(), 1);
  // Both waiters get the same object, not two equal ones, and the context holds it as well.
  EXPECT_TRUE(a->GetResult() && a->GetResult() == b->GetResult());
  EXPECT_EQ(context->GetPeerData(), a->GetResult());
}

TEST_F(AuthTest, RefreshTimerIsArmedBeforeExpiryAndNeverTooSoon) {
  // The core is a singleton, so the fixture's must be gone before the local one takes its place.
  core.reset();
  // A clock that stands still: the seconds left are those the certificates were made with,
  // however long a busy machine takes between making them and arming the timer.
  const int32_t now = AuthTimeNow();
  SetAuthTimeSource([now] { return now; });
  ZANAPICore quiet(false, false, false);
  std::string key = AuthKey("user.private");
  std::string blockBytes = MakeKeyBlock(3, {AuthKey("keyblock.public")}, 0, 2000000000);
  SmartPtr<AuthPubKeyBlock> block = new AuthPubKeyBlock(blockBytes.data(), uint32_t(blockBytes.size()));
  // Makes peer data whose certificate runs out after the given seconds. The clock difference is 0,
  // so nothing else shortens that time.
  auto withSecondsLeft = [&](int32_t left) {
    CertSpec spec;
    spec.issue = AuthTimeNow();
    spec.expiry = spec.issue + left;
    std::string bytes = MakeCertificate(spec);
    return SmartPtr<AuthPeerData>(new AuthPeerData(new AuthCertificate(bytes.data(), uint32_t(bytes.size())), block,
                                                   ElGamal(key.data(), int32_t(key.size()), true), 0, nullptr));
  };
  struct Case {
    bool autoRefresh;
    SmartPtr<AuthPeerData> data;
    bool force;
    int timeoutMs; // -1: no timer
  };
  // The timer fires 120 seconds before expiry, but no sooner than 120 seconds from now. 3600 left
  // gives 3480 seconds, while 100 left would give a negative delay and is raised to 120. Without a
  // certificate a forced call waits 300 seconds and an unforced one arms nothing. With automatic
  // refresh off there is no timer, even when forced.
  const Case cases[] = {
      {true, withSecondsLeft(100), false, 120000},   {true, withSecondsLeft(3600), false, 3480000},
      {true, new AuthPeerData, true, 300000},        {true, new AuthPeerData, false, -1},
      {false, withSecondsLeft(3600), true, -1},
  };
  for (const Case &c : cases) {
    context->SetAutoRefresh(c.autoRefresh);
    context->SetPeerData(c.data);
    context->ScheduleRefresh(c.force);
    SmartPtr<AsyncOp> timer = context->GetRefreshTimer();
    EXPECT_EQ(timer ? timer->GetTimeout() : -1, c.timeoutMs);
    context->CancelRefreshTimer();
    // Lets the cancelled timer finish before the next case; a login started by it would show in
    // the final count.
    quiet.Pump(0);
  }
  EXPECT_EQ(auth.Logins(), 0) << "cancelling a timer starts no request";
}

TEST_F(AuthTest, CertificateRefreshesItselfBeforeItExpiresOnTheTestClock) {
  core.reset();
  compat::FakeClock clock(1000);
  const int32_t base = AuthTimeNow();
  // Certificate time follows the same fake clock as the core's timers, so advancing one clock ages
  // the certificate and brings the timer closer together.
  SetAuthTimeSource([&clock, base] { return base + int32_t(clock.Now() / 1000); });
  ZANAPICore quiet(false, false, false); // timers and sockets run inside Pump, on the fake clock
  auth.lifetime = 600;
  context->SetAutoRefresh(true);
  SmartPtr<LightGetCertOp> waiter = new LightGetCertOp;
  context->RefreshAsync(waiter, -1);
  ASSERT_TRUE(PumpPassesUntil(quiet, [&] { return !waiter->IsPending(); }));
  ASSERT_EQ(waiter->GetStatus(), 0);
  // Holding the old data keeps its memory in use, so the comparison of pointers below can't
  // mistake a new object at the same address for the old one.
  SmartPtr<AuthPeerData> old = context->GetPeerData();
  ASSERT_TRUE(context->GetRefreshTimer());
  // A lifetime of 600 seconds less the 120 of margin gives 480 seconds, or 480000 milliseconds.
  EXPECT_EQ(context->GetRefreshTimer()->GetTimeout(), 480000);

  // One second short of the timer; the next advance completes the 480.
  clock.Advance(479000);
  quiet.Pump(0);
  EXPECT_EQ(auth.Logins(), 1) << "not yet";
  clock.Advance(1000);
  ASSERT_TRUE(PumpPassesUntil(quiet, [&] { return context->GetPeerData() != old; }));
  EXPECT_EQ(auth.Logins(), 2);
  // The old certificate has 120 seconds left by now and the new one about its full 600.
  EXPECT_GT(context->GetPeerData()->SecondsLeft(), old->SecondsLeft());
  EXPECT_TRUE(context->GetRefreshTimer()) << "armed again for the new certificate";
}
