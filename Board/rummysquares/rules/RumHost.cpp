/*
 * Sends the rules' outside calls through one table of function pointers, gHooks, which starts out
 * filled with defaults. Some of the public functions also bound or replace answers, such as a seat
 * count out of range or a null text. The hooks, the generator, the default seat count and the
 * default settings block are shared by the whole program.
 */
#include "rummysquares/rules/RumHost.h"
#include "common/Random.h"
#include "rummysquares/rules/RumSettings.h"
#include "rummysquares/rules/RumTypes.h"

namespace {
Random &Generator() {
  static Random generator(1);
  return generator;
}
int gDefaultPlayers = 2;
int DefaultRandom(int n) { return static_cast<int>(Generator().Next(static_cast<uint32_t>(n))); }
void DefaultReport(const char *, const char *, int) {}
int DefaultPlayers() { return gDefaultPlayers; }
bool DefaultHuman(int seat) { return seat == 0; }
// Asks NumPlayers, not the default count, so a replaced numPlayers hook also changes this answer.
bool DefaultEmpty(int seat) { return seat < 0 || seat >= RumHost::NumPlayers(); }
uint8_t *DefaultSettings() {
  static uint8_t block[RUM_SETTINGS_SIZE];
  static bool made = false;
  if (!made) {
    WriteRumDefaults(block);
    made = true;
  }
  return block;
}
const char *DefaultText(const char *key) { return key; }

RumHost::Hooks Defaults() {
  RumHost::Hooks h;
  h.random = DefaultRandom;
  h.report = DefaultReport;
  h.numPlayers = DefaultPlayers;
  h.isHuman = DefaultHuman;
  h.isEmpty = DefaultEmpty;
  h.settings = DefaultSettings;
  h.text = DefaultText;
  return h;
}
RumHost::Hooks gHooks = Defaults();
} // namespace

namespace RumHost {
// A null member goes back to the default, not to the hook set before.
void Set(const Hooks &hooks) {
  const Hooks d = Defaults();
  gHooks.random = hooks.random ? hooks.random : d.random;
  gHooks.report = hooks.report ? hooks.report : d.report;
  gHooks.numPlayers = hooks.numPlayers ? hooks.numPlayers : d.numPlayers;
  gHooks.isHuman = hooks.isHuman ? hooks.isHuman : d.isHuman;
  gHooks.isEmpty = hooks.isEmpty ? hooks.isEmpty : d.isEmpty;
  gHooks.settings = hooks.settings ? hooks.settings : d.settings;
  gHooks.text = hooks.text ? hooks.text : d.text;
}
// Only the hooks are restored; the generator's state, the default seat count and edits to the
// default settings block stay.
void Reset() { gHooks = Defaults(); }
void SeedRandom(uint32_t seed) { Generator().Seed(seed ? seed : 1); }
void SetNumPlayers(int n) { gDefaultPlayers = n < 2 ? 2 : n > RUM_MAX_PLAYERS ? RUM_MAX_PLAYERS : n; }
int Random(int n) { return n > 0 ? gHooks.random(n) : 0; }
// For 5 and 8 this is 5 + Random(4), so 5 to 8; a reversed range gives low.
int RandomInRange(int low, int high) { return high < low ? low : low + Random(high - low + 1); }
void Assert(bool ok, const char *expression, const char *source, int line) {
  if (!ok)
    gHooks.report(expression, source, line);
}
int NumPlayers() {
  const int n = gHooks.numPlayers();
  return n < 0 ? 0 : n > RUM_MAX_PLAYERS ? RUM_MAX_PLAYERS : n;
}
bool IsHuman(int seat) { return gHooks.isHuman(seat); }
bool IsEmpty(int seat) { return gHooks.isEmpty(seat); }
uint8_t *Settings() {
  uint8_t *block = gHooks.settings();
  return block ? block : DefaultSettings();
}
const char *Text(const char *key) {
  const char *text = gHooks.text(key);
  return text ? text : key;
}
} // namespace RumHost
