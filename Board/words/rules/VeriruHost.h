// What the Veriru rules and computer player ask of their surroundings: the seats, random
// numbers, the ticks, the dictionary, the recent words and the reports. The room answers on
// the shell; tests answer on their own.
#pragma once
#include <cstdint>

class WordDictionary;

class VeriruHost {
public:
  virtual ~VeriruHost() = default;
  virtual bool IsSeated(int seat) = 0;
  virtual bool IsHuman(int seat) = 0;
  virtual int Random(int n) = 0; // 0..n-1
  virtual uint32_t Ticks() = 0;  // 60 a second
  virtual WordDictionary *Dictionary() = 0;
  virtual void AddRecentWord(const char *) {}
  // A refused play, before its tiles go back: the program shows why and waits.
  virtual void ShowRefusal(int /*code*/, const char * /*badWord*/) {}
  virtual void Assert(const char *expression, const char *unit, int line) = 0;
  virtual void Trace(const char *) {}
};
