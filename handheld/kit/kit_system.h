// The handheld model's time, chance, memory and text utilities, its fatal report and
// the calls that Windows CE has no counterpart for (they answer 0, which callers rely on).
#pragma once
#include "win32/types.h"

#include <cstdint>
#include <string>

namespace kit {

// Four-character codes ('Tbmp', creators such as 'ZQD5'), first character most significant.
constexpr uint32_t FourCC(const char (&c)[5]) {
  return uint32_t(uint8_t(c[0])) << 24 | uint32_t(uint8_t(c[1])) << 16 | uint32_t(uint8_t(c[2])) << 8 | uint8_t(c[3]);
}

uint32_t GetTicks();         // 10 ms ticks
uint32_t GetTicksPerSecond(); // answers 1000, as the handheld programs expect
int16_t SysRandom(uint32_t seed); // a non-zero seed reseeds; 0..32767

// The handheld C library's generator (0..32767), independent of the host's rand().
constexpr int kRandMax = 0x7FFF;
int rand();
void srand(unsigned seed);

int MemSet(void *destination, int32_t count, uint8_t value);
int MemMove(void *destination, const void *source, int32_t count); // a plain copy
int GetAvailableMemory(uint32_t *available);
void IntToString(WCHAR *destination, int32_t value);
void StrCopy(WCHAR *destination, const WCHAR *source);
uint16_t StrLen(const WCHAR *text);

// Text holders: single-byte (Windows-1252) to UTF-16 and back, freed with the holder.
class WideText {
public:
  explicit WideText(const char *text);
  const WCHAR *c_str() const { return text_.c_str(); }
private:
  std::basic_string<WCHAR> text_;
};
class NarrowText {
public:
  explicit NarrowText(const WCHAR *text);
  const char *c_str() const { return text_.c_str(); }
private:
  std::string text_;
};

// Reports a condition the program cannot recover from, and returns: callers carry on.
void ReportFatal(const char *source, int line, const char *message);
const std::string &LastFatalReport(); // empty when none

// Stubs of the model.
uint16_t FeatureGet(uint32_t creator, uint16_t number, uint32_t *value);
uint16_t GetNextApplication(bool newSearch, uint32_t state, uint32_t type, uint32_t creator, bool latestOnly,
                            uint16_t *card, uint32_t *id);
uint16_t LaunchApplication(uint16_t card, uint32_t id, uint16_t flags, void *parameters);
uint32_t GetCurrentWindowValue();
void *LockResourceHandle(void *handle); // answers the handle it is given
int UnlockResourceHandle(void *handle);
int ReleaseResourceHandle(void *handle);
void SaveClip();
void RestoreClip();
} // namespace kit
