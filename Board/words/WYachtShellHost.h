// The rules' view of the program: the dictionary, the random numbers and the players'
// blocks of the shell.
#pragma once
#include "words/zadivuvez/ZadiVuvezHost.h"

#include <cstdint>
#include <memory>

class Random;

class WYachtShellHost : public ZadiVuvezHost {
public:
  WYachtShellHost();
  ~WYachtShellHost() override;
  WordDictionary *Dictionary() override;
  Random &Generator() override;
  uint8_t *MainPlayerSettings() override;
  uint8_t *SeatSettings(int seat) override;
  void WritePlayer(int seat) override;
  void Assert(const char *expression, const char *unit, int line) override;
  void Trace(const char *text) override;

private:
  std::unique_ptr<Random> own_;
};
