/*
 * Checks the message format that WriteBuffer produces and ReadBuffer takes apart: little-endian
 * numbers, and strings and buffers behind length fields of a chosen width. A writer can also
 * reserve a length field at the head, which is filled in when the message is made. The reading
 * tests further demand that a bad length raises the past-end exception and leaves the position
 * where it was.
 */
#include "ZANAPI/BufferExceptions.h"
#include "ZANAPI/ReadBuffer.h"
#include "ZANAPI/WriteBuffer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ZANAPI;

namespace {
std::vector<uint8_t> Bytes(const SmartPtr<ByteBuffer> &b) { return {b->data(), b->data() + b->length()}; }

// Only ReadBufferException is caught; an exception of another type escapes and fails the test.
void ExpectPastEnd(const std::function<void()> &read) {
  try {
    read();
    ADD_FAILURE() << "no exception";
  } catch (const ReadBufferException &e) {
    EXPECT_STREQ(e.what(), "Attempt to read past end of buffer.");
  }
}
} // namespace

TEST(WriteBufferTest, LengthFieldCountsPayloadOrWholeMessage) {
  // The head expected before a payload of 5 bytes. A field of width 2 holds 5, or 5 + 2 = 7 when
  // it counts itself; width 0 writes no field.
  struct Case {
    uint8_t width;
    bool includes;
    std::vector<uint8_t> head;
  } cases[] = {{2, false, {5, 0}}, {2, true, {7, 0}}, {1, false, {5}}, {4, true, {9, 0, 0, 0}}, {0, false, {}}};
  for (const Case &c : cases) {
    WriteBuffer w(c.width, c.includes);
    w.AppendBytes("hello", 5);
    std::vector<uint8_t> expected = c.head;
    expected.insert(expected.end(), {'h', 'e', 'l', 'l', 'o'});
    // Passing false leaves the writer's contents in place, so the next call can produce the same
    // message again.
    EXPECT_EQ(Bytes(w.ToByteBuffer(false)), expected) << int(c.width);
    EXPECT_EQ(Bytes(w.ToByteBuffer(true)), expected);
    EXPECT_EQ(w.length(), c.width); // released: started over with the field reserved
  }
}

TEST(WriteBufferTest, EveryWidthLittleEndianAndTruncatedLengths) {
  WriteBuffer w;
  w.AppendByte(0xAB);
  w.AppendBool(true);
  w.AppendShort(0x1234);
  w.AppendLong(0x89ABCDEF);
  w.AppendLength(0x1FF, 1); // does not fit: low byte only
  w.AppendLength(7, 3);     // not a width: nothing
  w.AppendString("hi", 2);
  // The length counts UTF-16 units, not bytes: 2 is followed by four bytes.
  w.AppendWString(u"\u00E9\u4E2D", 1);
  // A null buffer is written as an empty one, a length of 0 in four bytes.
  w.AppendBuffer(nullptr, 4);
  // Overwrites the two bytes of 0x1234, which lie at offset 2 behind the byte and the bool.
  w.SetShort(2, 0xBEEF);
  std::vector<uint8_t> expected = {0xAB, 1, 0xEF, 0xBE, 0xEF, 0xCD, 0xAB, 0x89, 0xFF, 2, 0,  'h',
                                   'i',  2, 0xE9, 0x00, 0x2D, 0x4E, 0,    0,    0,    0};
  EXPECT_EQ(Bytes(w.ToByteBuffer()), expected);
}

TEST(WriteBufferTest, GrowthStartsAt32AndDoubles) {
  WriteBuffer w;
  EXPECT_EQ(w.capacity(), 0u);
  w.AppendByte(1);
  EXPECT_EQ(w.capacity(), 32u);
  WriteBuffer big;
  std::vector<uint8_t> bytes(33, 7);
  big.AppendBytes(bytes.data(), 33);
  // 33 bytes do not fit the first 32, so the capacity doubles once.
  EXPECT_EQ(big.capacity(), 64u);
  // SetBytes is bound by the length, not the capacity: 30 + 4 = 34 goes past the 33 bytes written.
  EXPECT_THROW(big.SetBytes(30, bytes.data(), 4), std::out_of_range);
}

TEST(ReadBufferTest, ReadsWhatWasWritten) {
  WriteBuffer w(4, false);
  w.AppendByte(9);
  w.AppendShort(0xFFFE);
  w.AppendLong(0xDEADBEEF);
  w.AppendString("text", 1);
  w.AppendWString(u"w\u4E2D", 2);
  SmartPtr<ByteBuffer> inner = new ByteBuffer(reinterpret_cast<const uint8_t *>("xyz"), 3);
  w.AppendBuffer(inner.Get(), 4);
  SmartPtr<ByteBuffer> message = w.ToByteBuffer();

  ReadBuffer r(*message);
  // The head field does not count its own 4 bytes.
  EXPECT_EQ(r.ReadLong(), message->length() - 4);
  EXPECT_EQ(r.ReadByte(), 9);
  EXPECT_EQ(r.ReadShort(), 0xFFFE);
  EXPECT_EQ(r.ReadLong(), 0xDEADBEEFu);
  std::string s;
  r.ReadString(s, 1);
  EXPECT_EQ(s, "text");
  std::u16string ws;
  r.ReadWString(ws, 2);
  EXPECT_EQ(ws, u"w\u4E2D");
  EXPECT_EQ(Bytes(r.ReadByteBuffer(4)), (std::vector<uint8_t>{'x', 'y', 'z'}));
  EXPECT_EQ(r.remaining(), 0u);
  ExpectPastEnd([&] { r.ReadByte(); });
  r.Rewind();
  EXPECT_EQ(r.position(), 0u);
}

TEST(ReadBufferTest, LengthFieldsAreSignedAndNegativeLengthsRefused) {
  const uint8_t data[] = {0x80, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b'};
  ReadBuffer r(data, sizeof data);
  EXPECT_EQ(r.ReadLength(1), -128);
  EXPECT_EQ(r.ReadLength(2), -32768);
  // 3 is not a valid width: the result is 0 and nothing is consumed, so the position stays at 1 +
  // 2 = 3.
  EXPECT_EQ(r.ReadLength(3), 0);
  EXPECT_EQ(r.position(), 3u);
  EXPECT_EQ(r.ReadLength(4), -1);

  // The widths fail for different reasons. One byte, 0x80, is -128; two bytes, 0x80 0x00, are
  // +128, more than the 7 bytes left.
  for (uint8_t width : {1, 2}) {
    ReadBuffer again(data, sizeof data);
    std::string s = "old";
    ExpectPastEnd([&] { again.ReadString(s, width); });
    EXPECT_EQ(again.position(), 0u) << "a failed read keeps the position";
    EXPECT_TRUE(s.empty());
    std::u16string ws;
    ExpectPastEnd([&] { again.ReadWString(ws, width); });
    ExpectPastEnd([&] { again.ReadByteBuffer(width); });
    EXPECT_EQ(again.position(), 0u);
  }
  std::string s;
  ExpectPastEnd([&] { r.ReadStringOfLength(s, -1); });
}

// A count near 2^32 must not wrap position + n back inside the buffer.
TEST(ReadBufferTest, HugeCountsCannotWrapTheBound) {
  const uint8_t data[8] = {};
  ReadBuffer r(data, sizeof data);
  r.ReadBytes(4);
  // In 32 bits 4 + 0xFFFFFFFF wraps to 3 and 4 + 0xFFFFFFFD to 1, both inside the 8 bytes.
  ExpectPastEnd([&] { r.ReadBytes(0xFFFFFFFFu); });
  ExpectPastEnd([&] { r.ReadBytes(0xFFFFFFFDu); });
  EXPECT_EQ(r.position(), 4u);
  std::u16string ws;
  // The byte count is doubled first: 0x7FFFFFFF units are 0xFFFFFFFE bytes, and adding the
  // position 4 wraps to 2.
  ExpectPastEnd([&] { r.ReadWStringOfLength(ws, 0x7FFFFFFF); });
  EXPECT_NE(r.ReadBytes(4), nullptr);
}
