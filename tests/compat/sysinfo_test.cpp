/*
 * Checks the conversions between Windows-1252 and UTF-16, then the system time and disk space. The
 * conversions are tested by exact values, including lengths with and without the zero, while time
 * and space depend on the host and are mostly held to bounds.
 */
#include "win32/sysinfo.h"

#include <gtest/gtest.h>

#include <string>

TEST(CodePages, Windows1252BothWays) {
  const char text[] = "A\xE9\x80\x9F\x81";
  WCHAR wide[8] = {};
  // A length of -1 takes the zero along: 5 characters and the zero make 6. Byte 0x81 has no
  // character in Windows-1252 and passes as U+0081.
  ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 8), 6);
  const WCHAR expected[] = {0x41, 0xE9, 0x20AC, 0x0178, 0x0081, 0};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(wide[i], expected[i]) << i;

  char back[8] = {};
  // Starts as TRUE so that the check below proves the call cleared it.
  BOOL usedDefault = TRUE;
  ASSERT_EQ(WideCharToMultiByte(CP_WINDOWS1252, 0, wide, -1, back, 8, nullptr, &usedDefault), 6);
  EXPECT_STREQ(back, text);
  EXPECT_FALSE(usedDefault);
}

TEST(CodePages, SizesShortBuffersAndUnmappable) {
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, nullptr, 0), 3);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 0), 4);
  WCHAR two[2];
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, two, 2), 0);
  EXPECT_EQ(MultiByteToWideChar(65001, 0, "abc", 3, two, 2), 0);

  const WCHAR chinese[] = {0x41, 0x4E2D};
  char out[2];
  BOOL usedDefault = FALSE;
  // U+4E2D has no Windows-1252 byte, so the given default replaces it; without one it becomes '?'.
  ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, chinese, 2, out, 2, "#", &usedDefault), 2);
  EXPECT_EQ(std::string(out, 2), "A#");
  EXPECT_TRUE(usedDefault);
  ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, chinese, 2, out, 2, nullptr, nullptr), 2);
  EXPECT_EQ(out[1], '?');
}

TEST(SystemInfo, FileTimeAndDiskSpaceArePlausible) {
  FILETIME ft{};
  GetSystemTimeAsFileTime(&ft);
  // The two halves form one count of 100 ns steps since 1601.
  unsigned long long ticks = (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  EXPECT_GT(ticks, 132223104000000000ull); // after 2020-01-01

  DWORD sectors = 0, bytes = 0, freeClusters = 0, total = 0;
  ASSERT_TRUE(GetDiskFreeSpaceA(nullptr, &sectors, &bytes, &freeClusters, &total));
  EXPECT_GE(sectors, 1u);
  EXPECT_EQ(bytes, 512u);
  EXPECT_GT(total, 0u);
  EXPECT_LE(freeClusters, total);
  EXPECT_FALSE(GetDiskFreeSpaceA("/no/such/folder/here", &sectors, &bytes, &freeClusters, &total));
}
