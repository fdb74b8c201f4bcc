#include "ZANAPI/HTTPDate.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZANAPI {
namespace {
const char *const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const kMonthsUpper[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char *const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Days from 1970-01-01 to the first of the month (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, int month) {
  year -= month <= 2;
  int64_t era = (year >= 0 ? year : year - 399) / 400;
  int64_t yearOfEra = year - era * 400;
  int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct Cursor {
  const char *p;
  void Skip(const char *set) {
    while (*p && std::strchr(set, *p))
      ++p;
  }
  void SkipWord() {
    while (*p && *p != ' ')
      ++p;
  }
  // A decimal number; the rest of its field, up to one of the stops, is passed over.
  long Number(const char *stops) {
    long value = std::strtol(p, nullptr, 10);
    while (*p && !std::strchr(stops, *p))
      ++p;
    return value;
  }
  bool TwoDigits(int &value) {
    if (!std::isdigit(static_cast<unsigned char>(p[0])) || !std::isdigit(static_cast<unsigned char>(p[1])))
      return false;
    value = (p[0] - '0') * 10 + (p[1] - '0');
    p += 2;
    return true;
  }
};

int Month(const char *p) {
  for (int m = 0; m < 12; ++m)
    if (std::strncmp(p, kMonths[m], 3) == 0 || std::strncmp(p, kMonthsUpper[m], 3) == 0)
      return m;
  return -1;
}
} // namespace

uint32_t ParseHTTPDate(const std::string &text) {
  Cursor c{text.c_str()};
  c.Skip(" ");
  c.SkipWord();
  c.Skip(" ");
  if (!*c.p)
    return 0;
  long day = -1, year = -1;
  if (std::isdigit(static_cast<unsigned char>(*c.p))) {
    day = c.Number(" -");
    c.Skip(" -");
  }
  if (std::strlen(c.p) < 3)
    return 0;
  int month = Month(c.p);
  if (month < 0)
    return 0;
  c.p += 3;
  c.Skip(" -");
  if (day < 0) {
    day = c.Number(" -");
    c.Skip(" -");
  }
  if (std::strlen(c.p) < 3 || c.p[2] != ':') {
    if (!*c.p)
      return 0;
    year = c.Number(" ");
    if (!*c.p)
      return 0;
  }
  c.Skip(" ");
  int hours, minutes, seconds;
  if (!c.TwoDigits(hours) || *c.p++ != ':' || !c.TwoDigits(minutes) || *c.p++ != ':' || !c.TwoDigits(seconds))
    return 0;
  c.Skip(" ");
  if (year < 0)
    year = c.Number(" ");
  if (year == 0)
    return 0;
  if (year < 100)
    year += 1900;
  // The calendar conversion's fields are ints (the year counted from 1900): a year or day
  // beyond them is no date, and within them the sums below stay far inside 64 bits.
  if (year < int64_t(INT_MIN) + 1900 || year > int64_t(INT_MAX) + 1900 || day < INT_MIN || day > INT_MAX)
    return 0;
  int64_t when = (DaysFromCivil(year, month + 1) + day - 1) * 86400 + hours * 3600 + minutes * 60 + seconds;
  return when < 0 || when > 0xFFFFFFFFll ? 0 : static_cast<uint32_t>(when);
}

std::string FormatHTTPDate(uint32_t when) {
  int64_t days = when / 86400;
  int64_t secondsOfDay = when % 86400;
  // Civil date from days since 1970 (the inverse of DaysFromCivil).
  int64_t z = days + 719468;
  int64_t era = z / 146097;
  int64_t dayOfEra = z - era * 146097;
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int64_t mp = (5 * dayOfYear + 2) / 153;
  int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int64_t year = yearOfEra + era * 400 + (month <= 2);
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02d %s %04lld %02d:%02d:%02d GMT", kDays[(days + 4) % 7], day,
                kMonths[month - 1], static_cast<long long>(year), static_cast<int>(secondsOfDay / 3600),
                static_cast<int>(secondsOfDay / 60 % 60), static_cast<int>(secondsOfDay % 60));
  return text;
}
} // namespace ZANAPI
