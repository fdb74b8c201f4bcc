// What the Zadi Vuvez rules ask of the program: the dictionary, the random generator, the
// players' settings blocks, the player file, assertion reports and trace lines. The room
// implements it on the shell; tests and the driver implement their own.
#pragma once
#include <cstdint>

class Random;
class WordDictionary;

class ZadiVuvezHost {
public:
  virtual ~ZadiVuvezHost() = default;
  virtual WordDictionary *Dictionary() = 0;
  virtual Random &Generator() = 0;
  // The signed-in player's 140-byte block, or null.
  virtual uint8_t *MainPlayerSettings() = 0;
  // The 140-byte block of the player on a seat, or null.
  virtual uint8_t *SeatSettings(int seat) = 0;
  virtual void WritePlayer(int /*seat*/) {}
  virtual void Assert(const char * /*expression*/, const char * /*unit*/, int /*line*/) {}
  virtual void Trace(const char *) {}
  // The seed of each word search: the clock in milliseconds, so two searches within one
  // second differ.
  virtual uint32_t SearchSeed();
};

#define WYT_ASSERT(host, cond, unit)                                                                                   \
  do {                                                                                                                 \
    if (!(cond))                                                                                                       \
      (host)->Assert(#cond, unit, __LINE__);                                                                           \
  } while (0)
