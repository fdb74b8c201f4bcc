/*
 * Supplies the stand-alone answers to what the rules ask of their host, and keeps the one global
 * pointer through which a replacement is reached.
 */
#include "bumper/rules/BumperHost.h"
#include "bumper/rules/BumperTypes.h"
#include "common/Random.h"

namespace {
BumperHost gDefaultHost;
BumperHost *gHost = &gDefaultHost;
} // namespace

int BumperHost::SeatKind(int seat) {
  return seat == 0 ? bumper::kPersonSeat : seat == 1 ? bumper::kComputerSeat : bumper::kEmptySeat;
}

int BumperHost::Random(int n) {
  // The fixed seed makes the sequence the same in each run.
  static ::Random generator(1);
  return n > 0 ? static_cast<int>(generator.Next(static_cast<uint32_t>(n))) : 0;
}

void BumperHost::Assert(const char *, int) {}

BumperHost &BumperHost::Get() { return *gHost; }
void BumperHost::Set(BumperHost *host) { gHost = host ? host : &gDefaultHost; }
