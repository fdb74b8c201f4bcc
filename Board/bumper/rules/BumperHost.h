// What the rules ask of the outside: the signed-in player's options block, the seats, random
// numbers, assertion reports, traces and the debug set-up keys. The room implements it on
// the shell; the default answers let the rules run alone (tests, benchmarks, the builder).
#pragma once
#include <cstdint>

class BumperHost {
public:
  virtual ~BumperHost() = default;
  virtual uint8_t *Settings() { return nullptr; } // the 36-byte block, null: the defaults
  virtual int SeatKind(int seat);                   // bumper::SeatKind; default two seats, 0 a person
  virtual int Random(int n);                        // 0 .. n-1
  virtual void Assert(const char *expression, int line);
  virtual void Trace(const char *) {}
  virtual int IniInt(const char *, int fallback) { return fallback; } // Board.ini, section Settings

  // The host the rules use; null puts the default back.
  static BumperHost &Get();
  static void Set(BumperHost *host);
};
