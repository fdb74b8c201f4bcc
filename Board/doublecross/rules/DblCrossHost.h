// What the Double Cross rules ask of the program: the dictionary, the random generator, the
// players' settings blocks, the player file, the ticks, the speed, assertion reports and trace
// lines. The room implements it on the shell; tests and the driver implement their own.
#pragma once
#include <cstdint>
#include <string>

class Random;
class WordDictionary;

class DblCrossHost {
public:
  virtual ~DblCrossHost() = default;
  virtual WordDictionary *Dictionary() = 0;
  virtual Random &Generator() = 0;
  // The signed-in player's 60-byte block, or null (the defaults then hold).
  virtual uint8_t *MainPlayerSettings() = 0;
  // The 60-byte block of the player on a seat, or null.
  virtual uint8_t *SeatSettings(int seat) = 0;
  virtual void WritePlayer(int /*seat*/) {}
  virtual uint32_t Ticks() = 0; // 60 a second
  virtual int Speed() { return 0; } // the shell's raw speed setting
  virtual void Assert(const char * /*expression*/, const char * /*unit*/, int /*line*/) {}
  virtual void Trace(const char *) {}
  // Whether a text (upper case) is a word of the data set's excluded-words list, which no text
  // of the rules names.
  virtual bool IsExcludedWord(const std::string & /*upper*/) { return false; }
  // The seed of a bag or a board: the clock in milliseconds, so two games dealt within one
  // second differ.
  virtual uint32_t Seed();
};

#define DBL_ASSERT(host, cond)                                                                                         \
  do {                                                                                                                 \
    if (!(cond))                                                                                                       \
      (host)->Assert(#cond, "dblsrv", __LINE__);                                                                       \
  } while (0)
