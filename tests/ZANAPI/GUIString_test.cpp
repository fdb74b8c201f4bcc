#include "ZANAPI/GUIString.h"
#include "ZANAPI/Rect.h"

#include <gtest/gtest.h>

using namespace ZANAPI;

TEST(RefCounting, SmartPtrCountsAndDeletesOnLastRelease) {
  static int destroyed = 0;
  struct Counted : RefCount {
    ~Counted() override { ++destroyed; }
  };
  destroyed = 0;
  auto *raw = new Counted;
  EXPECT_EQ(raw->GetRefCount(), 0);
  {
    SmartPtr<Counted> a(raw);
    SmartPtr<Counted> b = a;
    EXPECT_EQ(raw->GetRefCount(), 2);
    EXPECT_EQ(b = raw, raw); // the same pointer again changes no count
    EXPECT_EQ(raw->GetRefCount(), 2);
    b = nullptr;
    EXPECT_EQ(raw->GetRefCount(), 1);
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(GUIStringTest, EmptyStringsShareOneDataAndCopyOnWrite) {
  GUIString a, b;
  EXPECT_EQ(a.Length(), 0u);
  EXPECT_EQ(a.Data(), b.Data());
  EXPECT_EQ(a.Data(), GUIString::GetEmptyData().Get());
  a.Append("x");
  EXPECT_EQ(GUIString::GetEmptyData()->Length(), 0);
  EXPECT_EQ(b.Length(), 0u);

  GUIString c = a;
  EXPECT_EQ(c.Data(), a.Data());
  c.Append('y');
  EXPECT_EQ(a.ToStdString(), "x");
  EXPECT_EQ(c.ToStdString(), "xy");
  const GUIStringData *own = c.Data();
  c.Append('z');
  EXPECT_EQ(c.Data(), own); // nobody shares it: changed in place
}

TEST(GUIStringTest, EightBitConversionsBothWays) {
  GUIString fromBytes("\xE9");
  EXPECT_EQ(fromBytes.At(0), 0x00E9);
  const char16_t units[] = {0x0041, 0x00E9, 0x4E2D, 0};
  EXPECT_EQ(GUIString(units).ToStdString(), "A\xE9?");
  EXPECT_EQ(GUIString(std::string("ab\0c", 4)).Length(), 4u);
  EXPECT_EQ(GUIString("hello").ToWideString(), u"hello");
}

TEST(GUIStringTest, EraseAndInsertBounds) {
  struct Case {
    int position;
    uint32_t count;
    const char *expected;
  } cases[] = {{2, 0, "ab"}, {5, 0, "abcde"}, {-1, 1, "abcde"}, {6, 1, "abcde"}, {1, 2, "ade"}, {3, 99, "abc"}};
  for (const Case &c : cases) {
    GUIString s("abcde");
    s.Erase(c.position, c.count);
    EXPECT_EQ(s.ToStdString(), c.expected) << c.position << "," << c.count;
  }
  GUIString s("abc");
  s.Insert(4, "X");
  EXPECT_EQ(s.ToStdString(), "abc");
  s.Insert(3, "X").Insert(0, "Y").Insert(2, s);
  EXPECT_EQ(s.ToStdString(), "YaYabcXbcX");
}

TEST(GUIStringTest, CompareAndSearch) {
  EXPECT_EQ(GUIString("abc").Compare("abd"), 'c' - 'd');
  EXPECT_EQ(GUIString("ab").Compare("abc"), -1);
  EXPECT_EQ(GUIString("abc").Compare("ab"), 1);
  EXPECT_EQ(GUIString("ABC").CompareNoCase("abc"), 0);
  EXPECT_EQ(GUIString("Hello World").ToLower().ToStdString(), "hello world");

  GUIString s("abcabc");
  EXPECT_EQ(s.Find(u'c'), 2);
  EXPECT_EQ(s.Find(u'c', 3), 5);
  EXPECT_EQ(s.Find(u'c', 6), -1);
  EXPECT_EQ(s.Find(GUIString("ca")), 2);
  EXPECT_EQ(s.Find(GUIString(""), 6), 6);
  EXPECT_EQ(s.Find(GUIString("bcx"), 4), -1);
  EXPECT_EQ(s.FindOneOf("xc", 0), 2);
  EXPECT_EQ(s.FindOneOf("", 0), -1);
  EXPECT_EQ(s.FindLast(u'a'), 3);
  EXPECT_EQ(s.FindLast(u'a', 2), 0);
  EXPECT_EQ(GUIString().FindLast(u'a', -1), -1);
}

TEST(GUIStringTest, FillSetLengthAndSetChar) {
  GUIString s;
  s.Fill(u'*', 0, 4);
  EXPECT_EQ(s.ToStdString(), "****");
  EXPECT_EQ(s.SetChar(1, u'x'), u'x');
  s.SetChar(9, u'y');
  EXPECT_EQ(s.ToStdString(), "*x**");
  s.SetLength(2);
  EXPECT_EQ(s.ToStdString(), "*x");
  EXPECT_EQ(s.Chars()[2], 0);
  GUIString self("ab");
  self.Append(self);
  EXPECT_EQ(self.ToStdString(), "abab");
}

// The 16-bit length must never wrap: texts stop at the limit instead of overflowing.
TEST(GUIStringTest, TextsAreCutAtTheSixteenBitLimit) {
  const uint32_t max = GUIString::kMaxLength;
  std::string big(max + 10, 'a');
  GUIString s(big);
  EXPECT_EQ(s.Length(), max);
  s.Append('b').Append("cd");
  EXPECT_EQ(s.Length(), max);
  EXPECT_EQ(s.At(max - 1), u'a');
  EXPECT_EQ(s.Chars()[max], 0);

  GUIString half(std::string(40000, 'x'));
  half.Append(half);
  EXPECT_EQ(half.Length(), max);
  GUIString inserted(std::string(40000, 'y'));
  inserted.Insert(1, half);
  EXPECT_EQ(inserted.Length(), max);
  EXPECT_EQ(inserted.At(0), u'y');
  EXPECT_EQ(inserted.At(max - 1), u'y');

  GUIString filled;
  filled.Fill(u'*', 0, 70000);
  EXPECT_EQ(filled.Length(), max);
  filled.SetLength(100000);
  EXPECT_EQ(filled.Length(), max);
  filled.Reserve(100000, true);
  EXPECT_EQ(filled.Data()->Capacity(), max + 1);
}

TEST(GUIStringTest, SubstringsStayInsideTheSource) {
  GUIString s("abcdef");
  EXPECT_EQ(GUIString(s, 2, 3).ToStdString(), "cde");
  EXPECT_EQ(GUIString(s, 4, 100).ToStdString(), "ef");
  EXPECT_EQ(GUIString(s, 10, 2).ToStdString(), "");
  EXPECT_EQ(GUIString(s).Append(s, 5, 9).ToStdString(), "abcdeff");
}

TEST(RectTest, UnionIntersectAndOneSidedOverlap) {
  Rect r(0, 0, 10, 10);
  r.Union(Rect(20, 20, 0, 0));
  EXPECT_EQ(r, Rect(0, 0, 20, 20));
  Rect empty;
  empty.Union(Rect(5, 5, 2, 2));
  EXPECT_EQ(empty, Rect(5, 5, 2, 2));

  Rect a(0, 0, 10, 10);
  a.Intersect(Rect(5, -5, 10, 10));
  EXPECT_EQ(a, Rect(5, 0, 5, 5));
  Rect apart(0, 0, 10, 10);
  apart.Intersect(Rect(20, 20, 5, 5));
  EXPECT_EQ(apart.width, 0);
  EXPECT_EQ(apart.height, 0);

  EXPECT_TRUE(Rect(0, 0, 10, 10).Intersects(Rect(10, 0, 5, 5)));
  EXPECT_FALSE(Rect(10, 0, 5, 5).Intersects(Rect(0, 0, 10, 10)));
  EXPECT_FALSE(Rect(0, 0, 10, 10).Intersects(Rect(0, 11, 5, 5)));
}
