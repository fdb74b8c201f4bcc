/*
 * Checks file times as 64-bit counts of 100 ns ticks, from setting one on a file to splitting it
 * into calendar fields. At builds the expected values from Unix seconds, and the tests compare
 * them with what the calls return. The local time test depends on the TZ variable of the process,
 * which ZoneScope swaps for one loop pass at a time.
 */
#include "temp_folder.h"
#include "win32/filetime.h"
#include "win32/handles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
// Scales seconds to ticks, 10,000,000 to the second, and moves the origin from 1970 to 1601. At(0)
// is therefore the bare offset, which the edge test expects to read as 1 January 1970. The sum is
// then cut into the low and high 32 bits of a FILETIME.
FILETIME At(int64_t unixSeconds, int64_t extraTicks = 0) {
  int64_t ticks = unixSeconds * 10000000 + 116444736000000000ll + extraTicks;
  return {static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(static_cast<uint64_t>(ticks) >> 32)};
}

// Sets TZ for one test and puts the old value back.
class ZoneScope {
public:
  explicit ZoneScope(const char *zone) {
    const char *old = std::getenv("TZ");
    // An unset TZ and an empty one are different states, so the flag records which of them to
    // restore.
    had_ = old != nullptr;
    if (had_)
      old_ = old;
    // The old text has to be copied before this call, since setenv may invalidate the pointer that
    // getenv returned.
    setenv("TZ", zone, 1);
  }
  ~ZoneScope() {
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
  }

private:
  bool had_;
  std::string old_;
};
} // namespace

TEST(FileTime, AttributesGiveTheSizeAndTheLastWriteTimeATestSet) {
  TempDrives drives;
  drives.Write("c/saves/a.sav", std::string(1234, 'x'));
  // The extra 5,000,000 ticks are half a second, so a time stored in whole seconds would fail the
  // comparison of the low half.
  const FILETIME written = At(1700000000, 5000000);
  ASSERT_TRUE(compat::SetFileLastWriteTime("C:\\saves\\A.SAV", written));
  WIN32_FILE_ATTRIBUTE_DATA data{};
  ASSERT_TRUE(GetFileAttributesExA("C:\\saves\\a.sav", GetFileExInfoStandard, &data));
  EXPECT_EQ(data.nFileSizeLow, 1234u);
  EXPECT_EQ(data.nFileSizeHigh, 0u);
  EXPECT_EQ(data.ftLastWriteTime.dwLowDateTime, written.dwLowDateTime);
  EXPECT_EQ(data.ftLastWriteTime.dwHighDateTime, written.dwHighDateTime);
  EXPECT_NE(data.dwFileAttributes & FILE_ATTRIBUTE_NORMAL, 0u);

  ASSERT_TRUE(GetFileAttributesExA("C:\\saves", GetFileExInfoStandard, &data));
  EXPECT_NE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_FALSE(GetFileAttributesExA("C:\\saves\\gone.sav", GetFileExInfoStandard, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // Only the information level differs from the successful call above, so the refusal is due to
  // that argument.
  EXPECT_FALSE(GetFileAttributesExA("C:\\saves\\a.sav", GetFileExMaxInfoLevel, &data));
  EXPECT_FALSE(compat::SetFileLastWriteTime("C:\\saves\\gone.sav", written));
}

TEST(FileTime, LocalTimeFollowsTheZoneAndItsSummerTime) {
  // 2023-01-15 12:00:00 UTC and 2023-07-15 12:00:00 UTC.
  const struct {
    const char *zone;
    int64_t utc;
    int hour;
  } cases[] = {{"UTC0", 1673784000, 12},
               {"EST5EDT,M3.2.0,M11.1.0", 1673784000, 7},
               {"EST5EDT,M3.2.0,M11.1.0", 1689422400, 8},
               {"IST-5:30", 1673784000, 17}};
  // POSIX zone strings count hours west of UTC as positive. EST5 turns 12:00 into 7:00, summer
  // time in July makes it 8:00, and IST-5:30 gives 17:30, of which the hour 17 is compared.
  for (const auto &c : cases) {
    ZoneScope zone(c.zone);
    FILETIME universal = At(c.utc), local{};
    ASSERT_TRUE(FileTimeToLocalFileTime(&universal, &local)) << c.zone;
    SYSTEMTIME calendar{};
    ASSERT_TRUE(FileTimeToSystemTime(&local, &calendar));
    EXPECT_EQ(calendar.wHour, c.hour) << c.zone;
  }
  EXPECT_FALSE(FileTimeToLocalFileTime(nullptr, nullptr));
}

TEST(FileTime, SystemTimeFieldsAtTheEdges) {
  const struct {
    FILETIME time;
    WORD year, month, dayOfWeek, day, hour, minute, second, milliseconds;
  } cases[] = {
      {{0, 0}, 1601, 1, 1, 1, 0, 0, 0, 0},                           // the first moment: a Monday
      {At(0), 1970, 1, 4, 1, 0, 0, 0, 0},                            // a Thursday
      {At(951782400 + 3723, 9990000), 2000, 2, 2, 29, 1, 2, 3, 999}, // a leap day
      {At(1703980799), 2023, 12, 6, 30, 23, 59, 59, 0},               // a Saturday
  };
  // Days of the week count from Sunday as 0, so Monday is 1 and Saturday 6. In the leap day case
  // 3723 seconds are 1:02:03, and 9,990,000 ticks are 999 ms.
  for (const auto &c : cases) {
    SYSTEMTIME s{};
    ASSERT_TRUE(FileTimeToSystemTime(&c.time, &s)) << c.year;
    EXPECT_EQ(s.wYear, c.year);
    EXPECT_EQ(s.wMonth, c.month);
    EXPECT_EQ(s.wDayOfWeek, c.dayOfWeek) << c.year;
    EXPECT_EQ(s.wDay, c.day);
    EXPECT_EQ(s.wHour, c.hour);
    EXPECT_EQ(s.wMinute, c.minute);
    EXPECT_EQ(s.wSecond, c.second);
    EXPECT_EQ(s.wMilliseconds, c.milliseconds);
  }
  // With the top bit set the count is negative when read as a signed 64-bit number, and such a
  // time is refused.
  FILETIME negative{0, 0x80000000u};
  SYSTEMTIME s{};
  EXPECT_FALSE(FileTimeToSystemTime(&negative, &s));
  EXPECT_FALSE(FileTimeToSystemTime(nullptr, &s));
}
