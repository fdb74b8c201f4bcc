// What the Hearts rules ask of their room: the options block, the seats, the application's
// random numbers, names, texts, assertion reports and the debug log. The room implements it
// on the shell; tests implement it on their own.
#pragma once
#include <cstdint>
#include <string>

class HeartsHost {
public:
  virtual ~HeartsHost() = default;
  virtual uint8_t *Options() = 0; // the signed-in player's Hearts block (16 bytes), or null
  virtual bool IsHuman(int seat) = 0;
  virtual int Random(int n) = 0; // 0..n-1
  virtual void Assert(const char *expression, const char *unit, int line) = 0;
  virtual void Trace(const char *) {}
  virtual std::string PlayerName(int seat) = 0;
  virtual std::string Text(int) { return {}; } // a numbered text, empty when missing
  virtual bool IsReviewing() { return false; }  // the review dialog shows a rewound state
  virtual bool IsSettingsDialogOpen() { return false; }
};
