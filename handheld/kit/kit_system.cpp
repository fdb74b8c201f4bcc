/*
 * Supplies small services to the kit and its programs: random numbers, ticks, memory and text
 * helpers, a fatal report and stubs with fixed answers. The generator's state and the last fatal
 * message are shared by the whole process, so a reseed by one caller changes the numbers the
 * others get.
 */
#include "handheld/kit/kit_system.h"

#include "win32/time.h"
#include "wince/window.h"

#include <cstdio>
#include <cstring>

namespace kit {
namespace {
uint32_t seed = 1;
}
// The classic handheld C library generator: 15 bits from a 32-bit linear congruence.
int rand() {
  // Unsigned arithmetic wraps modulo 2^32, as the generator needs. From seed 1 the state becomes
  // 2745024, and its bits 16 to 30 give 41.
  seed = seed * 214013u + 2531011u;
  return int(seed >> 16 & 0x7FFF);
}
void srand(unsigned s) { seed = s; }

uint32_t GetTicks() { return GetTickCount() / 10; }
uint32_t GetTicksPerSecond() { return 1000; }

int16_t SysRandom(uint32_t seed) {
  // Zero continues the current sequence. The parameter hides the state variable of the same name,
  // so reseeding goes through srand.
  if (seed != 0)
    kit::srand(seed);
  return int16_t(kit::rand());
}

int MemSet(void *destination, int32_t count, uint8_t value) {
  if (destination && count > 0)
    std::memset(destination, value, size_t(count));
  return 0;
}

int MemMove(void *destination, const void *source, int32_t count) {
  if (destination && source && count > 0)
    std::memmove(destination, source, size_t(count));
  return 0;
}

int GetAvailableMemory(uint32_t *available) {
  // The handheld's memory is plentiful here; report the 32 MB the programs were written for.
  if (available)
    *available = 32u << 20;
  return 0;
}

void IntToString(WCHAR *destination, int32_t value) {
  // The longest value, -2147483648, takes 11 characters, so the destination needs room for 12
  // units.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", value);
  int i = 0;
  for (; digits[i]; ++i)
    destination[i] = WCHAR(digits[i]);
  destination[i] = 0;
}

void StrCopy(WCHAR *destination, const WCHAR *source) {
  while ((*destination++ = *source++) != 0) {
  }
}

uint16_t StrLen(const WCHAR *text) {
  uint16_t n = 0;
  while (text && text[n])
    ++n;
  return n;
}

WideText::WideText(const char *text) : text_(compat::WideOf(text)) {}
NarrowText::NarrowText(const WCHAR *text) : text_(compat::NarrowOf(text)) {}

namespace {
std::string lastFatal;
}

void ReportFatal(const char *source, int line, const char *message) {
  lastFatal = message ? message : "";
  std::fprintf(stderr, "Fatal: %s (%s, line %d)\n", lastFatal.c_str(), source ? source : "?", line);
}

const std::string &LastFatalReport() { return lastFatal; }

// The value pointer is not written, so the caller's variable keeps what it held.
uint16_t FeatureGet(uint32_t, uint16_t, uint32_t *) { return 0; }
uint16_t GetNextApplication(bool, uint32_t, uint32_t, uint32_t, bool, uint16_t *, uint32_t *) { return 0; }
uint16_t LaunchApplication(uint16_t, uint32_t, uint16_t, void *) { return 0; }
uint32_t GetCurrentWindowValue() { return 0; }
void *LockResourceHandle(void *handle) { return handle; }
int UnlockResourceHandle(void *) { return 0; }
int ReleaseResourceHandle(void *) { return 0; }
void SaveClip() {}
void RestoreClip() {}
} // namespace kit
