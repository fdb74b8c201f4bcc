// A puzzle: six letters drawn from "ana.dat", the list of words they make (at most 20, a
// few obscure ones when asked), its total score and the target that gets the bananas.
#pragma once
#include "Demo/anagrams/rules/AnagramsWordFile.h"

#include <cstdint>

class Random;

enum AnagramsWordKind : int16_t { LettersRow = 0, EntryRow = 1, Hidden = 2, Found = 3, Revealed = 4 };

constexpr int kAnagramsMaxWords = 20;

struct AnagramsWordList {
  int count = 0;
  char text[kAnagramsMaxWords][7] = {};
  int16_t kind[kAnagramsMaxWords] = {};

  bool Add(const char *letters, int length); // false when the list is full
  void Swap(int i, int j);                   // texts exchanged, both Hidden
};

struct AnagramsPuzzle {
  AnagramsWordList list;
  char letters[7] = {}; // scrambled
  int total = 0, target = 0;
  float stepSize = 0; // the figures' climb: target / (2 x natives)
};

// Whether every letter of the candidate can be taken from the six, each at most as often as
// it occurs there.
bool IsMakeable(const char *six, const char *candidate, int length);
// The ordinary words of the six letters in file order (3 to 6 letters), then, when asked and
// fewer than 19 were found, a few obscure words up to the letter limit.
void BuildWordList(const AnagramsWordFiles &files, bool obscure, const char *six, Random &random,
                   AnagramsWordList &list);
// The smallest whole number not below total x fraction, formed in double precision from the
// single-precision fraction as it is stored.
int PuzzleTarget(int total, float fraction);
// A whole new puzzle; false (nothing drawn) when "ana.dat" has no six-letter word.
bool NewPuzzle(const AnagramsWordFiles &files, bool obscure, float fraction, int natives, Random &random,
               AnagramsPuzzle &puzzle);
