// The rules' host on the shell: the signed-in player's Bumper block, the seats, the
// application's random numbers, assertion reports, the move log and Board.ini's keys.
#pragma once
#include "bumper/rules/BumperHost.h"

class BumperShellHost : public BumperHost {
public:
  uint8_t *Settings() override;
  int SeatKind(int seat) override;
  int Random(int n) override;
  void Assert(const char *expression, int line) override;
  void Trace(const char *text) override;
  int IniInt(const char *key, int fallback) override;
};
