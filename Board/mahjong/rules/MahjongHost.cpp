/*
 * Routes what the rules need from outside through replaceable function pointers, each with a
 * fallback for use while its pointer is null. The pointers, the folder, the default generator and
 * the default block are single instances shared by all callers, so a setter changes the result of
 * later calls everywhere.
 */
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongTilesSettings.h"
#include "common/Random.h"

#include <cstdarg>
#include <cstdio>

namespace MahjongHost {
namespace {
RandomFn gRandom = nullptr;
AssertFn gAssert = nullptr;
DebugFn gDebug = nullptr;
TextFn gText = nullptr;
BlockFn gBlock = nullptr;
CountFn gCount = nullptr;
std::string gFolder;

::Random &DefaultRandom() {
  static ::Random random(1);
  return random;
}

uint8_t *DefaultBlock() {
  static uint8_t block[kMahjongBlockSize] = {};
  static bool made = false;
  // The defaults go in once, so what callers write into this block lasts until the process ends.
  if (!made) {
    WriteMahjongDefaults(block, "Classic");
    made = true;
  }
  return block;
}
} // namespace

void SetRandom(RandomFn fn) { gRandom = fn; }
void SetAssert(AssertFn fn) { gAssert = fn; }
void SetDebug(DebugFn fn) { gDebug = fn; }
void SetText(TextFn fn) { gText = fn; }
void SetSettingsBlock(BlockFn fn) { gBlock = fn; }
void SetPlayerCount(CountFn fn) { gCount = fn; }
void SetProgramFolder(const std::string &folder) { gFolder = folder; }

int Random(int limit) {
  // Returns before any draw, so an empty range does not advance the generator.
  if (limit <= 0)
    return 0;
  return gRandom ? gRandom(limit) : static_cast<int>(DefaultRandom().Next(static_cast<uint32_t>(limit)));
}

void SeedDefaultRandom(uint32_t seed) { DefaultRandom().Seed(seed); }

void Assert(const char *expression, const char *source, int line) {
  if (gAssert)
    gAssert(expression, source, line);
}

void Debug(const char *format, ...) {
  if (!gDebug)
    return;
  char line[512];
  va_list args;
  va_start(args, format);
  // Text past 511 characters is cut, leaving room for the NUL.
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  gDebug(line);
}

const char *Text(const char *key) {
  // A hook that returns null for a key also falls through to the built-in texts.
  const char *text = gText ? gText(key) : nullptr;
  if (text)
    return text;
  // Without a string table the rules still form paths and name the classic layout.
  const std::string k = key;
  if (k == "SID_MAHJONG_FILEPATH_FORMAT")
    return "%sLayouts%sLayout%02d.mjl";
  if (k == "SID_MAHJONG_FILEPATH_USER_FORMAT")
    return "%sLayouts%sUser%02d.mjl";
  if (k == "SID_MAHJONG_CLASSIC")
    return "Classic";
  return key;
}

uint8_t *SettingsBlock() {
  uint8_t *block = gBlock ? gBlock() : nullptr;
  return block ? block : DefaultBlock();
}

int PlayerCount() {
  const int n = gCount ? gCount() : 1;
  // Forces the range: 0 gives 1 and 5 gives 2.
  return n >= 2 ? 2 : 1;
}

const std::string &ProgramFolder() { return gFolder; }
} // namespace MahjongHost
