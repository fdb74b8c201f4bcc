/*
 * Exercises the socket layer from addresses up to the threads that step pending ops, mostly
 * against loopback peers that send fixed bytes. Blocking tests call the socket or op directly,
 * tests on the fixture pump a core until completions ran, and the thread tests pump a socket
 * thread by hand. WS_TimedOut has a double role: from a single attempt such as Recv, Start or
 * Continue it means "not finished yet", and the op stays usable. Where a check depends on how much
 * one receive takes, the test first waits until all the bytes have arrived.
 */
#include "ZANAPI/ZANSocket/MsgOps.h"
#include "NetTestUtil.h"
#include "ZANAPI/ZANSocket/QueueSocket.h"
#include "ZANAPI/ZANSocket/SocketThreadEx.h"
#include "ZANAPI/ZANSocket/SocketThreadSimple.h"
#include "ZANAPI/FilePath.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using namespace ZANAPI::test;
using namespace zanapi_test;

namespace {
// A peer that sends the given bytes on each connection, then waits for the close.
LoopbackServer Sender(std::string bytes, bool closeAfter = false) {
  // The handler runs after this function has returned, so it holds copies of its arguments. With
  // closeAfter it returns once the bytes are sent, which ends the connection; otherwise the peer
  // stays open and silent.
  return LoopbackServer([bytes, closeAfter](Connection &c) {
    c.SendAll(bytes);
    if (!closeAfter)
      c.WaitForClose();
  });
}

// The width applies to the length field in front of each message; it does not affect raw byte or
// line receives.
SmartPtr<BlockingSocket> ConnectedTo(const LoopbackServer &server, uint8_t width = 4) {
  SmartPtr<BlockingSocket> s = new BlockingSocket;
  s->SetLengthFieldSize(width);
  EXPECT_EQ(s->ConnectBlock(server.Address(), 2000), 0);
  return s;
}

// Waits until n bytes can be read at once, so one receive takes them all.
void WaitForBytes(AsyncSocket &s, ULONG n) {
  // FIONREAD only counts the bytes and leaves them in the socket. After 200 rounds, about two
  // seconds at most, the function gives up without a failure, and the caller's next check has to
  // notice.
  for (int i = 0; i < 200; ++i) {
    ULONG pending = 0;
    ioctlsocket(s.GetHandle(), FIONREAD, &pending);
    if (pending >= n)
      return;
    s.WaitForReadable(10);
  }
}

// Takes ints because values such as 0xAB do not fit a signed char and would be refused as
// narrowing in a list of char.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values)
    s.push_back(static_cast<char>(v));
  return s;
}

// A null buffer becomes visible text, so a missing result fails a comparison instead of crashing
// the test.
std::string Text(const SmartPtr<ByteBuffer> &b) {
  return b ? std::string(reinterpret_cast<const char *>(b->data()), b->length()) : std::string("<null>");
}

class SocketCoreTest : public ::testing::Test {
protected:
  ZANAPICore core{false, true, false};
};
} // namespace

TEST(IPAddrTest, TextFormsAndOrdering) {
  struct Case {
    const char *text;
    bool valid;
    const char *expected;
  };
  // A port is required, but one that is not a number is accepted as 0. A name that does not
  // resolve leaves the address invalid.
  const Case cases[] = {
      {"10.0.0.1:6667", true, "10.0.0.1:6667"},
      {"10.0.0.1", false, ""},
      {"localhost:80", true, "127.0.0.1:80"},
      {"127.0.0.1:port", true, "127.0.0.1:0"},
      {"no-such-host.invalid:80", false, ""},
  };
  for (const Case &c : cases) {
    IPAddr a;
    EXPECT_EQ(a.SetHostPort(c.text), c.valid) << c.text;
    EXPECT_EQ(a.IsValid(), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(a.ToString(), c.expected);
    }
  }
  IPAddr withDefault;
  EXPECT_TRUE(withDefault.SetHost("10.1.2.3", 80));
  EXPECT_EQ(withDefault.ToString(), "10.1.2.3:80");
  IPAddr a("10.0.0.1:1"), b("10.0.0.1:2"), c("10.0.0.2:1");
  EXPECT_FALSE(a == b) << "same address, other port: another server";
  EXPECT_TRUE(a < b || b < a);
  EXPECT_TRUE(a < c) << "ports equal, the address decides";
  // Four address bytes, then the port with its high byte first: 0x1f * 256 + 0x90 = 8080.
  const uint8_t raw[6] = {127, 0, 0, 1, 0x1f, 0x90};
  IPAddr fromRaw;
  fromRaw.SetRawAddress(raw);
  EXPECT_EQ(fromRaw.ToString(), "127.0.0.1:8080");
}

TEST(AsyncSocketTest, AttemptsReportWouldBlockPeerCloseAndReconnect) {
  ZANAPICore core(false, false, false);
  LoopbackServer first = Sender("hi", true);
  LoopbackServer second = Sender("");
  SmartPtr<AsyncSocket> s = new AsyncSocket;
  char buffer[8];
  uint32_t n = 0;
  EXPECT_EQ(s->Recv(buffer, 8, n), WS_AsyncSocket_InvalidSocket);
  ASSERT_EQ(s->ConnectBlock(first.Address(), 2000), 0);
  s->WaitForReadable(2000);
  WaitForBytes(*s, 2);
  // The two bytes are delivered although the status is not 0, so callers must look at n even when
  // the attempt is incomplete.
  EXPECT_EQ(s->Recv(buffer, 8, n), WS_TimedOut) << "fewer bytes than asked";
  EXPECT_EQ(n, 2u);
  // A peer's close also makes a socket readable; the Recv after it then finds no bytes and reports
  // the shutdown.
  s->WaitForReadable(2000);
  EXPECT_EQ(s->Recv(buffer, 8, n), WS_AsyncSocket_Shutdown);

  ASSERT_EQ(s->ConnectBlock(second.Address(), 2000), 0) << "a stream socket connected before starts afresh";
  EXPECT_EQ(s->GetDestination(), second.Address());
  EXPECT_NE(s->GetLocalPort(), 0);
  // The second peer sends nothing but stays connected, which sets this result apart from the
  // shutdown above.
  EXPECT_EQ(s->Recv(buffer, 8, n), WS_TimedOut) << "nothing to read: would block";
  s->Close();
  EXPECT_FALSE(s->IsOpen());
  EXPECT_EQ(s->WaitForConnect(0), WS_AsyncSocket_InvalidSocket);
}

TEST(AsyncSocketTest, RefusedPortFailsTheConnectWithItsWinsockError) {
  ZANAPICore core(false, false, false);
  IPAddr nowhere;
  nowhere.SetAddress(INADDR_LOOPBACK, LoopbackServer::FreePort());
  SmartPtr<AsyncSocket> s = new AsyncSocket;
  EXPECT_EQ(s->ConnectBlock(nowhere, 2000), WSAECONNREFUSED);
  IPAddr unresolved("no-such-host.invalid", 80);
  EXPECT_EQ(s->ConnectBlock(unresolved, 2000), WSAEAFNOSUPPORT) << "an address that did not resolve";
}

// The length counts its own field: width 4 with length 5 carries one body byte. A message without
// a body is invalid, hence the failures for length 2 at width 2 and length 1 at width 1. The
// largest length accepted is 255999, which is 4 + 255995; 256000 (bytes 00 E8 03 00, low byte
// first) is refused from the length field alone.
TEST(MsgFramingTest, LengthFieldsBodiesAndLimits) {
  ZANAPICore core(false, false, false);
  std::string big(255995, 'b');
  std::string bigMessage;
  PutLong(bigMessage, 255999);
  struct Case {
    const char *what;
    uint8_t width;
    std::string wire;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"width 4, one byte", 4, Bytes({5, 0, 0, 0, 0xAB}), 0, Bytes({0xAB})},
      {"width 2, length 2", 2, Bytes({2, 0}), WS_RecvMsg_InvalidMessageLength, ""},
      {"width 4, 256000", 4, Bytes({0x00, 0xE8, 0x03, 0x00}), WS_RecvMsg_InvalidMessageLength, ""},
      {"width 4, 255999", 4, bigMessage + big, 0, big},
      {"width 1, length 0", 1, Bytes({0}), WS_RecvMsg_InvalidMessageLength, ""},
      {"width 1, length 1", 1, Bytes({1}), WS_RecvMsg_InvalidMessageLength, ""},
      {"width 1, two bytes", 1, Bytes({3, 0xCD, 0xEF}), 0, Bytes({0xCD, 0xEF})},
      {"width 3", 3, Bytes({9}), WS_RecvMsg_InvalidLengthFieldSize, ""},
      {"closed inside the body", 4, Bytes({9, 0, 0, 0, 1, 2}), WS_AsyncSocket_Shutdown, ""},
  };
  for (const Case &c : cases) {
    // The peer closes after its last byte, so the message cut short (length 9 promises five body
    // bytes, two come) ends as a shutdown and not as a timeout.
    LoopbackServer peer = Sender(c.wire, true);
    SmartPtr<BlockingSocket> s = ConnectedTo(peer, c.width);
    SmartPtr<ByteBuffer> body;
    EXPECT_EQ(s->RecvMsgBlock(body, 3000), c.status) << c.what;
    // A failed receive hands out no buffer, even when part of the body had arrived.
    if (c.status == 0)
      EXPECT_EQ(Text(body), c.body) << c.what;
    else
      EXPECT_FALSE(body) << c.what;
  }
}

TEST(MsgFramingTest, SentMessagesGoThroughTheTransforms) {
  ZANAPICore core(false, false, false);
  struct Upper : MsgTransform {
    // The transform gets the finished message, length field included, and may replace the buffer
    // through the reference. It must keep the size here, because the length 6 is already written
    // in front.
    int Encrypt(SmartPtr<ByteBuffer> &m) override {
      std::string s = Text(m);
      s.back() = static_cast<char>(std::toupper(s.back()));
      m = new ByteBuffer(reinterpret_cast<const uint8_t *>(s.data()), static_cast<uint32_t>(s.size()));
      return 0;
    }
  };
  LoopbackServer echo([](Connection &c) {
    std::string received;
    if (c.ReadExact(6, received))
      c.SendAll(received);
  });
  SmartPtr<BlockingSocket> s = ConnectedTo(echo);
  s->AddTransform(new Upper);
  WriteBuffer message(4, true);
  message.AppendBytes("ab", 2);
  EXPECT_EQ(s->SendMsgBlock(message.ToByteBuffer(), 2000), 0);
  // Reads plain bytes rather than a message, so the test sees exactly what went over the wire. Six
  // bytes are the length field and the two of the body.
  SmartPtr<RecvBytesOp> back = new RecvBytesOp(6, s.Get());
  EXPECT_TRUE(back->RunBlock(2000));
  // The literal is split because 'a' and 'B' are hex digits and would be taken into the last
  // escape.
  EXPECT_EQ(Text(back->GetResult()), std::string("\x06\x00\x00\x00" "aB", 6));
}

TEST(MsgFramingTest, CrLfLines) {
  ZANAPICore core(false, false, false);
  struct Case {
    const char *what;
    std::string wire;
    int status;
    std::string line; // without its zero byte
  };
  // Only CR and LF together end a line. The overlong line must fail by its size, not by the close
  // that follows it, so its status differs from that of the line cut short.
  const Case cases[] = {
      {"nine characters", "123456789\r\nnext", 0, "123456789"},
      {"a lone LF stays in the line", "a\nb\r\n", 0, "a\nb"},
      {"an empty line", "\r\n", 0, ""},
      {"closed before the end", "abc", WS_AsyncSocket_Shutdown, ""},
      {"a line without end", std::string(RecvCRMsgOp::kMaxLineBytes + 10, 'x'), WS_InvalidMessage, ""},
  };
  for (const Case &c : cases) {
    LoopbackServer peer = Sender(c.wire, true);
    SmartPtr<BlockingSocket> s = ConnectedTo(peer);
    SmartPtr<ByteBuffer> line;
    EXPECT_EQ(s->RecvCRMsgBlock(line, 3000), c.status) << c.what;
    if (c.status == 0) {
      ASSERT_TRUE(line);
      // The zero byte counts in the length, so even an empty line gives a buffer of one byte.
      EXPECT_EQ(Text(line), c.line + std::string(1, '\0')) << c.what;
    }
  }
}

TEST_F(SocketCoreTest, ReceivingUntilCloseInPiecesAndIntoAFile) {
  // Each piece of 7000 bytes starts at another letter than the one before (7000 % 26 is 6), so
  // lost or swapped pieces change the text.
  std::string payload(50000, 'p');
  for (size_t i = 0; i < payload.size(); ++i)
    payload[i] = static_cast<char>('a' + i % 26);
  LoopbackServer peer([payload](Connection &c) {
    for (size_t at = 0; at < payload.size(); at += 7000)
      c.SendAll(payload.substr(at, 7000)); // partial sends
  });
  SmartPtr<BlockingSocket> s = ConnectedTo(peer);
  // A count of 0 means "until the peer closes", so here the close is the successful end and not an
  // error.
  SmartPtr<RecvBytesOp> all = new RecvBytesOp(0, s.Get());
  EXPECT_EQ(RunAsyncToEnd(core, *all), 0);
  EXPECT_EQ(Text(all->GetResult()), payload);

  // A peer sending more than wanted: the op stops at what it wanted.
  TempDir dir;
  LoopbackServer chatty = Sender("0123456789", false);
  SmartPtr<BlockingSocket> t = ConnectedTo(chatty);
  SmartPtr<RecvBytesOp> five = new RecvBytesOp(5, t.Get());
  five->filePath = dir.File("five.bin");
  five->fileTime = 784111777;
  EXPECT_EQ(RunAsyncToEnd(core, *five), 0);
  EXPECT_EQ(ReadFile(dir.File("five.bin")), "01234");
  FilePath written(dir.File("five.bin"));
  EXPECT_EQ(written.GetModifyTime(), 784111777);

  // Five bytes of the chatty peer are still unread on this socket, so only the file can make the
  // op fail: its folder does not exist and is not created.
  SmartPtr<RecvBytesOp> unwritable = new RecvBytesOp(5, t.Get());
  unwritable->filePath = dir.File("missing/folder/x.bin");
  EXPECT_EQ(RunAsyncToEnd(core, *unwritable), WS_FailedToOpenFile);
}

TEST(RecvBytesTest, PartialThenContinueAndChunkNotices) {
  ZANAPICore core(false, false, false);
  LoopbackServer peer([](Connection &c) {
    // The peer sends in two parts and waits for one byte in between, so the test decides when the
    // rest arrives.
    c.SendAll("abcd");
    std::string go;
    c.ReadExact(1, go);
    c.SendAll("efghij");
    c.WaitForClose();
  });
  SmartPtr<BlockingSocket> s = ConnectedTo(peer);
  WaitForBytes(*s, 4);
  SmartPtr<RecvBytesOp> op = new RecvBytesOp(10, s.Get());
  // Takes the four waiting bytes and returns. Continue later adds the other six behind them, so
  // the op must keep its position between the calls.
  EXPECT_EQ(op->Start(), WS_TimedOut) << "asynchronous: no waiting";
  EXPECT_EQ(op->GetReceived(), 4u);
  int sent;
  s->Send("g", 1, sent);
  WaitForBytes(*s, 6);
  EXPECT_EQ(op->Continue(), 0);
  EXPECT_EQ(Text(op->GetResult()), "abcdefghij");

  LoopbackServer burst = Sender(std::string(2500, 'z'));
  SmartPtr<BlockingSocket> b = ConnectedTo(burst);
  // All 2500 bytes must be waiting first, since the number of notices depends on how the receives
  // split them. One notice is expected though two multiples of 1000 are passed, and 500 bytes
  // remain counted towards the next.
  WaitForBytes(*b, 2500);
  SmartPtr<Recorder> notices = new Recorder;
  SmartPtr<RecvBytesOp> chunked = new RecvBytesOp(2500, b.Get());
  chunked->SetChunkCompletion(notices.Get(), 1000);
  EXPECT_TRUE(chunked->RunBlock(2000));
  EXPECT_EQ(notices->calls.size(), 1u);
  EXPECT_EQ(chunked->GetSinceLastChunk(), 500u);

  SmartPtr<SendBytesOp> empty = new SendBytesOp(b.Get(), new ByteBuffer(nullptr, 0));
  EXPECT_TRUE(empty->RunBlock(1000));
  SmartPtr<SendBytesOp> noSocket = new SendBytesOp(nullptr, new ByteBuffer(nullptr, 0));
  // The socket is checked even when there is nothing to send: the same empty buffer succeeds on an
  // open socket.
  EXPECT_FALSE(noSocket->RunBlock(1000));
  EXPECT_EQ(noSocket->GetStatus(), WS_SocketOp_InvalidSocket);
}

namespace {
// An operation that fails at once (or succeeds), and records that it ran.
class ScriptedSocketOp : public SocketOp {
public:
  // Built without a socket, like the ConnectOp in the test below; the queue they are added to has
  // to supply one.
  ScriptedSocketOp(int result) : SocketOp(nullptr), result_(result) {}
  int Continue() override {
    ++runs;
    return result_;
  }
  int runs = 0;

private:
  int result_;
};
} // namespace

TEST_F(SocketCoreTest, QueueSocketRunsInOrderAndAFailureOnAStreamKillsTheRest) {
  IPAddr nowhere;
  nowhere.SetAddress(INADDR_LOOPBACK, LoopbackServer::FreePort());
  SmartPtr<QueueSocket> s = new QueueSocket;
  SmartPtr<Recorder> recorder = new Recorder;
  SmartPtr<SocketOp> connect = new ConnectOp(nullptr, nowhere);
  SmartPtr<ScriptedSocketOp> first = new ScriptedSocketOp(0), second = new ScriptedSocketOp(0);
  // The casts give the list a single element type; without them it mixes SocketOp and
  // ScriptedSocketOp pointers and does not compile.
  for (SocketOp *op : {connect.Get(), static_cast<SocketOp *>(first.Get()), static_cast<SocketOp *>(second.Get())}) {
    op->SetCompletion(recorder.Get());
    s->QueueOp(op, 5000);
  }
  ASSERT_TRUE(PumpUntil(core, [&] { return recorder->calls.size() == 3; }));
  // The failed connect reports its own error, and the ops behind it are finished as killed in
  // queue order without a single Continue.
  EXPECT_EQ(recorder->Statuses(), (std::vector<int>{WSAECONNREFUSED, WS_Killed, WS_Killed}));
  EXPECT_EQ(recorder->calls[0].op, connect.Get()) << "its own completion runs first";
  EXPECT_EQ(first->runs + second->runs, 0);
  EXPECT_FALSE(s->IsOpen());

  // Datagram sends do not depend on each other, so the same kind of failure leaves the socket open
  // and the next op runs to status 0.
  SmartPtr<QueueSocket> d = new QueueSocket(AsyncSocket::Datagram);
  ASSERT_EQ(d->Open(), 0);
  SmartPtr<ScriptedSocketOp> failing = new ScriptedSocketOp(WS_Incomplete), after = new ScriptedSocketOp(0);
  SmartPtr<Recorder> datagram = new Recorder;
  failing->SetCompletion(datagram.Get());
  after->SetCompletion(datagram.Get());
  d->QueueOp(failing, -1);
  d->QueueOp(after, -1);
  ASSERT_TRUE(PumpUntil(core, [&] { return datagram->calls.size() == 2; }));
  EXPECT_EQ(datagram->Statuses(), (std::vector<int>{WS_Incomplete, 0})) << "a datagram socket goes on";
  EXPECT_TRUE(d->IsOpen());
}

namespace {
// Held by a socket thread as it is: pending, stepping through Continue.
class HeldOp : public SocketOp {
public:
  HeldOp(AsyncSocket *s, bool read, bool write) : SocketOp(s) { SetWants(read, write, false); }
  int Continue() override {
    ++steps;
    // Leaves the op pending after each step, so the number of steps shows how often a thread
    // served it.
    return WS_TimedOut;
  }
  // The order matters: the op must be pending before it is added to a thread. RunHook is empty, so
  // RunAsync starts no work of its own and the test alone decides which thread holds the op.
  void MakePending() {
    SetRunInline(true);
    RunAsync(-1);
  }
  int steps = 0;

protected:
  void RunHook() override {}
};
} // namespace

TEST(SocketThreadTest, SimpleThreadStepsEachOnceAndDropsWhatFinishedElsewhere) {
  SocketThreadSimple thread;
  // With no socket there is no readiness to ask for, yet the simple thread steps both ops on every
  // pump.
  SmartPtr<HeldOp> a = new HeldOp(nullptr, true, false), b = new HeldOp(nullptr, true, false);
  a->MakePending();
  b->MakePending();
  thread.AddSocketOp(a);
  thread.AddSocketOp(b);
  EXPECT_TRUE(a->IsRegistered());
  thread.Pump(0);
  EXPECT_EQ(a->steps, 1);
  EXPECT_EQ(b->steps, 1);
  // Finishes the op behind the thread's back; the thread finds out at its next pump and drops it
  // from its list then.
  b->Finish(WS_TimedOut); // the timer thread's doing
  thread.Pump(0);
  EXPECT_EQ(a->steps, 2);
  EXPECT_EQ(b->steps, 1) << "dropped without another Continue";
  EXPECT_FALSE(b->IsRegistered());
  EXPECT_EQ(thread.GetCount(), 1u);
  thread.KillAll();
  EXPECT_EQ(a->GetStatus(), WS_Killed);
}

TEST(SocketThreadTest, ExThreadKeepsOneWaiterPerSocketAndDenseArrays) {
  ZANAPICore core(false, false, true);
  SocketThreadEx thread;
  std::vector<SmartPtr<AsyncSocket>> sockets;
  for (int i = 0; i < 3; ++i) {
    sockets.push_back(new AsyncSocket);
    ASSERT_EQ(sockets.back()->Open(), 0);
  }
  SmartPtr<HeldOp> reader = new HeldOp(sockets[0].Get(), true, false);
  SmartPtr<HeldOp> rival = new HeldOp(sockets[0].Get(), true, false);
  reader->MakePending();
  rival->MakePending();
  thread.AddSocketOp(reader);
  thread.AddSocketOp(rival);
  EXPECT_EQ(reader->GetStatus(), WS_Killed) << "a second reader of one socket replaces the first";
  // Slot 0 of the read set belongs to the wake handle, so sockets start at slot 1. The write set
  // has no such entry and starts with a writer.
  EXPECT_EQ(thread.GetHandles(SocketOp::Read),
            (std::vector<SOCKET>{thread.GetWakeHandle(), sockets[0]->GetHandle()}));

  std::vector<SmartPtr<HeldOp>> writers;
  for (auto &s : sockets) {
    writers.push_back(new HeldOp(s.Get(), false, true));
    writers.back()->MakePending();
    thread.AddSocketOp(writers.back());
  }
  char byte;
  // Each wake-up is one byte. The earlier ones must be gone before the removals, or they would be
  // counted with them.
  while (recv(thread.GetWakeHandle(), &byte, 1, 0) == 1) {
  } // drain the wake-ups of the adds
  // The last entry moves into the freed slot: writers 0, 1, 2 become 2, 1. The index stored in the
  // moved op has to follow, or a later removal would take out the wrong entry.
  thread.RemoveSocketOp(writers[0].Get());
  thread.RemoveSocketOp(rival.Get());
  thread.RemoveSocketOp(rival.Get()); // in no set any more: the thread is still woken
  int wakeUps = 0;
  while (recv(thread.GetWakeHandle(), &byte, 1, 0) == 1)
    ++wakeUps;
  EXPECT_EQ(wakeUps, 3);
  EXPECT_EQ(writers[2]->GetSetIndex(SocketOp::Write), 0);
  EXPECT_EQ(writers[0]->GetSetIndex(SocketOp::Write), -1);
  EXPECT_EQ(thread.GetHandles(SocketOp::Write), (std::vector<SOCKET>{sockets[2]->GetHandle(), sockets[1]->GetHandle()}));
  thread.Pump(50); // writable sockets: each waiting writer takes a step
  EXPECT_EQ(writers[1]->steps, 1);
  EXPECT_EQ(writers[2]->steps, 1);
  thread.KillAll();
  // KillAll finishes the ops but keeps the wake handle, so the thread can still be woken.
  EXPECT_EQ(thread.GetHandles(SocketOp::Read), std::vector<SOCKET>{thread.GetWakeHandle()});
  EXPECT_EQ(writers[1]->GetStatus(), WS_Killed);
}

// WSACleanup itself reports an error without an earlier WSAStartup; the 0 expected here means an
// unmatched stop is not an error.
TEST(WinsockCount, StopWithoutStartDoesNothing) { EXPECT_EQ(AsyncSocket::StopWinsock(), 0); }
