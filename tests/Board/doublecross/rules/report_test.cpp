// The step stream of a play report, the messages and the queue.
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossMessage.h"
#include "doublecross/rules/DblCrossReport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Gives the numeric fields values other than zero whatever the kind, so a field that a kind does
// not carry shows up as 0 after reading back. A word step has player -1 because that is what the
// reader is expected to return for it.
DblCrossStep MakeStep(int kind, const char *text) {
  DblCrossStep s;
  s.kind = kind;
  s.x = 14;
  s.y = 3;
  s.x2 = 9;
  s.y2 = 3;
  s.player = kind == DCS_WORD ? -1 : 2;
  s.value16 = 19;
  s.value8 = 27;
  s.flag = 1;
  std::memcpy(s.rack, "AB-DEF", 6);
  std::snprintf(s.text, sizeof s.text, "%s", text);
  return s;
}

} // namespace

TEST(DblCrossReport, EveryKindReadsBackItsOwnFields) {
  DblCrossReport r;
  for (int kind = DCS_PLACE; kind <= DCS_MYSTERY; ++kind)
    r.AddStep(MakeStep(kind, "Made Word: CAT."));
  r.End();
  int pos = 0;
  DblCrossStep s;
  for (int kind = DCS_PLACE; kind <= DCS_MYSTERY; ++kind) {
    // One step object serves all the reads. The first kind, DCS_PLACE, leaves 19 in value16, so a
    // later kind that expects 0 also shows that ReadStep clears what the step before it left.
    ASSERT_TRUE(ReadStep(r.Bytes(), r.GetLength(), &pos, &s)) << kind;
    EXPECT_EQ(s.kind, kind);
    EXPECT_EQ(s.x, 14);
    EXPECT_EQ(s.y, 3);
    EXPECT_STREQ(s.text, "Made Word: CAT.");
    EXPECT_EQ(s.x2, kind == DCS_WORD ? 9 : 0);
    EXPECT_EQ(s.player, kind == DCS_WORD ? -1 : 2);
    const bool both = kind == DCS_PLACE || kind == DCS_REMOVE || kind == DCS_BOMB_GAINED || kind == DCS_MYSTERY;
    const bool only8 = kind == DCS_STABILIZE || kind == DCS_COLOR_BOMB || kind == DCS_BOMB_PLAYED;
    EXPECT_EQ(s.value16, both ? 19 : 0);
    EXPECT_EQ(s.value8, both || only8 ? 27 : 0);
    EXPECT_EQ(s.flag, kind == DCS_BONUS || kind == DCS_MYSTERY ? 1 : 0);
    EXPECT_STREQ(s.rack, kind == DCS_MYSTERY ? "AB-DEF" : "");
  }
  // At the end byte the read fails and pos stays on it, so a further call would fail the same way.
  EXPECT_FALSE(ReadStep(r.Bytes(), r.GetLength(), &pos, &s));
  EXPECT_EQ(pos, r.GetLength() - 1) << "the end byte is the last one";
}

TEST(DblCrossReport, GrowsInHundredsKeepingTheBytesAndRoomForTheEndByte) {
  DblCrossReport r;
  const char *text = "Rack Filler: Refill your rack!"; // a mystery step: 14 + 30 bytes
  r.AddStep(MakeStep(DCS_MYSTERY, text));
  EXPECT_EQ(r.GetCapacity(), 50);
  // The bytes are copied out because growing may move the buffer, which would leave an old pointer
  // from Bytes() dangling.
  std::vector<uint8_t> first(r.Bytes(), r.Bytes() + r.GetLength());
  for (int i = 0; i < 5; ++i)
    r.AddStep(MakeStep(DCS_MYSTERY, text));
  EXPECT_EQ(r.GetLength(), 6 * StepSize(MakeStep(DCS_MYSTERY, text)));
  // Six steps of 44 bytes are 264, more than 50 + 200, so the capacity has to reach at least 350.
  // It must exceed the length, not just equal it, or End would have no room for its byte.
  EXPECT_EQ((r.GetCapacity() - 50) % 100, 0);
  EXPECT_GT(r.GetCapacity(), r.GetLength());
  EXPECT_TRUE(std::equal(first.begin(), first.end(), r.Bytes()));
  r.End();
  EXPECT_LE(r.GetLength(), r.GetCapacity());
  int pos = 0, n = 0;
  DblCrossStep s;
  while (ReadStep(r.Bytes(), r.GetLength(), &pos, &s))
    ++n;
  EXPECT_EQ(n, 6);
}

TEST(DblCrossReport, ATruncatedOrForeignStreamReadsNothingPastItsEnd) {
  DblCrossReport r;
  r.AddStep(MakeStep(DCS_MYSTERY, "Get 10 points."));
  r.End();
  DblCrossStep s;
  // The loop stops at a cut of length - 2. A cut of length - 1 would drop just the end byte and
  // leave the step whole, which is no truncated step.
  for (int cut = 0; cut < r.GetLength() - 1; ++cut) {
    int pos = 0;
    EXPECT_FALSE(ReadStep(r.Bytes(), cut, &pos, &s)) << cut;
  }
  const uint8_t foreign[] = {9, 1, 2, 3, 0, 0xFF};
  int pos = 0;
  EXPECT_FALSE(ReadStep(foreign, sizeof foreign, &pos, &s));
}

TEST(DblCrossQueue, MessagesComeInPostingOrderWithTheirOwnCopies) {
  // The queue needs no host: posting, popping and flushing work with a null one.
  DblCrossClient client(nullptr);
  EXPECT_EQ(client.PopMessage(), nullptr);
  client.FlushMessages();
  uint8_t player[2] = {3, 0};
  client.PostMessage(DCM_RACK_EXCHANGED, player);
  // Changing the caller's buffer after the post must not reach the message, which is still
  // expected to say 3.
  player[0] = 9;
  client.PostMessage(DCM_GAME_OVER, nullptr);
  DblCrossReport r;
  r.AddStep(MakeStep(DCS_PLACE, ""));
  r.End();
  // Set after End because stableX travels beside the step bytes, not in them.
  r.stableX = 4;
  client.PostMessage(DCM_PLAY_REPORT, &r);
  client.PostMessage(42, player);
  ASSERT_EQ(client.GetMessageCount(), 4);
  auto m = client.PopMessage();
  EXPECT_EQ(m->GetType(), DCM_RACK_EXCHANGED);
  EXPECT_EQ(m->GetPayload()[0], 3);
  m = client.PopMessage();
  EXPECT_EQ(m->GetType(), DCM_GAME_OVER);
  EXPECT_EQ(m->GetPayload(), nullptr);
  m = client.PopMessage();
  ASSERT_NE(m->GetReport(), nullptr);
  EXPECT_EQ(m->GetReport()->length, r.GetLength());
  EXPECT_EQ(m->GetReport()->stableX, 4);
  EXPECT_EQ(m->GetReport()->steps.back(), DBL_STREAM_END);
  m = client.PopMessage();
  EXPECT_EQ(m->GetPayload(), nullptr) << "an unknown type keeps no payload";
  client.PostMessage(DCM_GAME_OVER, nullptr);
  client.FlushMessages();
  EXPECT_EQ(client.PopMessage(), nullptr);
}
