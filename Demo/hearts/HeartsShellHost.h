// The Hearts rules' host on the sampler's shell: the signed-in player's Hearts block, the
// seats, the application's random numbers, names, numbered texts and assertion reports.
#pragma once
#include "Demo/hearts/rules/HeartsHost.h"

class HeartsShellHost : public HeartsHost {
public:
  uint8_t *Options() override;
  bool IsHuman(int seat) override;
  int Random(int n) override;
  void Assert(const char *expression, const char *unit, int line) override;
  void Trace(const char *text) override;
  std::string PlayerName(int seat) override;
  std::string Text(int number) override;
  bool IsReviewing() override;
  bool IsSettingsDialogOpen() override;
};
