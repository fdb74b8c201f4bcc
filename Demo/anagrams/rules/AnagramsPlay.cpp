/*
 * Keeps one puzzle's state in step: each letter typed moves from pool to entry, and Enter checks
 * the entry against the list, then refills the pool. Start must run first, as it supplies the
 * letters and list.
 */
#include "Demo/anagrams/rules/AnagramsPlay.h"

#include <cstring>

void AnagramsPlay::Start(const AnagramsPuzzle &puzzle) {
  list = puzzle.list;
  std::memcpy(letters, puzzle.letters, 7);
  total = puzzle.total;
  target = puzzle.target;
  score = 0;
  ClearEntry();
}

bool AnagramsPlay::TypeLetter(char letter) {
  const size_t length = std::strlen(entry);
  // The range check also keeps '-' from matching a used place.
  if (letter < 'a' || letter > 'z' || length >= 6)
    return false;
  char *at = std::strchr(pool, letter);
  if (!at)
    return false;
  *at = '-';
  entry[length] = letter;
  entry[length + 1] = 0;
  return true;
}

// The letter may land in another place: with "listen", typing l then s and going back leaves
// "si-ten".
bool AnagramsPlay::Backspace() {
  const size_t length = std::strlen(entry);
  char *free = std::strchr(pool, '-');
  if (length == 0 || !free)
    return false;
  *free = entry[length - 1];
  entry[length - 1] = 0;
  return true;
}

void AnagramsPlay::ClearEntry() {
  std::memcpy(pool, letters, 7);
  std::memset(entry, 0, sizeof entry);
}

AnagramsCheck AnagramsPlay::CheckWord(const char *text, int *slot) {
  if (!text || !*text)
    return AnagramsCheck::Empty;
  for (int i = 0; i < list.count; ++i) {
    if (std::strcmp(list.text[i], text) != 0)
      continue;
    if (slot)
      *slot = i;
    // Revealed words count as already found too, so solving a puzzle yields no further score.
    if (list.kind[i] != Hidden)
      return AnagramsCheck::AlreadyFound;
    list.kind[i] = Found;
    score += static_cast<int>(std::strlen(text)) - 1;
    return AnagramsCheck::NewWord;
  }
  return AnagramsCheck::Wrong;
}

AnagramsCheck AnagramsPlay::Enter(int *slot) {
  char word[7];
  std::memcpy(word, entry, 7);
  const AnagramsCheck result = CheckWord(word, slot);
  ClearEntry();
  return result;
}

void AnagramsPlay::SolvePuzzle() {
  for (int i = 0; i < list.count; ++i)
    if (list.kind[i] == Hidden)
      list.kind[i] = Revealed;
}
