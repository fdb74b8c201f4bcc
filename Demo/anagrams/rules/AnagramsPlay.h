// The play of one puzzle without a window: the pool of free letters, the typed entry, the
// word list's kinds and the score. The display mirrors it onto its tiles.
#pragma once
#include "Demo/anagrams/rules/AnagramsPuzzle.h"

enum class AnagramsCheck { Empty, NewWord, AlreadyFound, Wrong };

class AnagramsPlay {
public:
  void Start(const AnagramsPuzzle &puzzle);

  // A letter 'a'-'z' taken from the pool ('-' marks it used) onto the entry; false when the
  // pool has it no more or the entry holds six.
  bool TypeLetter(char letter);
  // The entry's last letter back into the pool's first '-'; false when there is none.
  bool Backspace();
  void ClearEntry(); // the pool whole again, the entry empty
  // The entry's word against the list: a Hidden word becomes Found (its slot given) and
  // scores its length - 1. The entry is cleared in every case.
  AnagramsCheck Enter(int *slot = nullptr);
  // The same for any text, leaving the entry alone.
  AnagramsCheck CheckWord(const char *text, int *slot = nullptr);
  void SolvePuzzle(); // every Hidden word Revealed

  AnagramsWordList list;
  char letters[7] = {};
  char pool[7] = {};
  char entry[7] = {};
  int score = 0, total = 0, target = 0;
};
