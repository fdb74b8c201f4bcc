/*
 * Sends each request of the rules to the installed hook, or to a built-in default when that hook
 * is null. The default settings block and the random generator are function statics, made on first
 * use and shared by all callers.
 */
#include "mastermatch/rules/MasterHost.h"
#include "mastermatch/rules/MasterRecords.h"
#include "common/Random.h"

namespace {
Random &Generator() {
  static Random generator(1);
  return generator;
}
uint8_t *OwnBlock() {
  static uint8_t block[kMasterBlockSize];
  static bool made = false;
  if (!made) {
    WriteMasterDefaults(block);
    made = true;
  }
  return block;
}
bool DefaultHuman(int seat) { return seat == 0; }
bool DefaultComputer(int seat) { return seat == 1; }
int DefaultRandom(int n) { return static_cast<int>(Generator().Next(static_cast<uint32_t>(n))); }
void DefaultAssert(const char *, const char *, int) {}

MasterHost::Hooks gHooks;
} // namespace

namespace MasterHost {
void SetHooks(const Hooks &hooks) { gHooks = hooks; }
void ResetHooks() { gHooks = Hooks{}; }
uint8_t *SettingsBlock() {
  // The hook itself may return null, and the built-in block then stands in, so callers always get
  // a block.
  uint8_t *block = gHooks.settingsBlock ? gHooks.settingsBlock() : nullptr;
  return block ? block : OwnBlock();
}
bool IsPlayerHuman(int seat) { return (gHooks.isPlayerHuman ? gHooks.isPlayerHuman : DefaultHuman)(seat); }
bool IsPlayerComputer(int seat) { return (gHooks.isPlayerComputer ? gHooks.isPlayerComputer : DefaultComputer)(seat); }
// For n of 0 or less the answer is 0 and no generator is asked.
int Random(int n) { return n > 0 ? (gHooks.random ? gHooks.random : DefaultRandom)(n) : 0; }
void Assert(const char *expression, const char *source, int line) {
  (gHooks.assert ? gHooks.assert : DefaultAssert)(expression, source, line);
}
// Seeds the built-in generator only; a random hook is unaffected. Seed 0 is replaced by 1.
void SeedRandom(uint32_t seed) { Generator().Seed(seed ? seed : 1); }
uint8_t *DefaultBlock() { return OwnBlock(); }
} // namespace MasterHost
