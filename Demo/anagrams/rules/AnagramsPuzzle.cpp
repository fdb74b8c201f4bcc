/*
 * Makes a puzzle from the word files: it draws a six-letter word, collects the words its letters
 * can form, shuffles both and works out the scores. Every random choice comes from the one
 * generator passed in, so the order of the draws affects the result.
 */
#include "Demo/anagrams/rules/AnagramsPuzzle.h"
#include "common/Random.h"

#include <cmath>
#include <cstring>
#include <utility>

bool AnagramsWordList::Add(const char *letters, int length) {
  if (count >= kAnagramsMaxWords)
    return false;
  std::memcpy(text[count], letters, static_cast<size_t>(length));
  text[count][length] = 0;
  kind[count] = Hidden;
  ++count;
  return true;
}

// Resets both kinds as well, so it is fit only for shuffling before play starts.
void AnagramsWordList::Swap(int i, int j) {
  char held[7];
  std::memcpy(held, text[i], 7);
  std::memcpy(text[i], text[j], 7);
  std::memcpy(text[j], held, 7);
  kind[i] = kind[j] = Hidden;
}

// A used letter is struck out with '*', so doubles need two: "tee" fails against "listen" at its
// second e.
bool IsMakeable(const char *six, const char *candidate, int length) {
  char scratch[6];
  std::memcpy(scratch, six, 6);
  for (int i = 0; i < length; ++i) {
    char *at = static_cast<char *>(std::memchr(scratch, candidate[i], 6));
    if (!at)
      return false;
    *at = '*';
  }
  return true;
}

void BuildWordList(const AnagramsWordFiles &files, bool obscure, const char *six, Random &random,
                   AnagramsWordList &list) {
  list = AnagramsWordList{};
  int letters = 0;
  for (int length = 3; length <= 6; ++length)
    for (uint32_t i = 0; i < files.ana.Count(length); ++i) {
      const char *word = files.ana.Record(length, i);
      if (IsMakeable(six, word, length) && list.Add(word, length))
        letters += length;
    }
  if (!obscure || list.count >= 19)
    return;

  const char *candidates[4][kAnagramsMaxWords];
  int counts[4] = {};
  for (int length = 3; length <= 6; ++length)
    for (uint32_t i = 0; i < files.obs.Count(length) && counts[length - 3] < kAnagramsMaxWords; ++i) {
      const char *word = files.obs.Record(length, i);
      if (IsMakeable(six, word, length))
        candidates[length - 3][counts[length - 3]++] = word;
    }
  // Obscure words may fill about 40 percent of all letters: 31 common letters give a limit of 51,
  // leaving 20.
  const int limit = static_cast<int>(letters / 0.6);
  while (letters < limit) {
    if (list.count >= kAnagramsMaxWords || counts[0] + counts[1] + counts[2] + counts[3] == 0 ||
        random.Next(20) == 1)
      return;
    // Keeps the next word within the limit: with 5 letters left, room is 3 and the length 3 to 5.
    int room = limit - letters - 2;
    if (room < 1)
      return;
    if (room > 4)
      room = 4;
    const int k = static_cast<int>(random.Next(static_cast<uint32_t>(room)));
    // If no remaining length fits, the loop keeps drawing until the one-in-twenty chance above
    // ends it.
    if (counts[k] == 0)
      continue;
    const int j = static_cast<int>(random.Next(static_cast<uint32_t>(counts[k])));
    list.Add(candidates[k][j], k + 3);
    letters += k + 3;
    for (int m = j; m + 1 < counts[k]; ++m)
      candidates[k][m] = candidates[k][m + 1];
    --counts[k];
  }
}

// Rounds up: 20 points at 0.34 make 6.8, so the target is 7.
int PuzzleTarget(int total, float fraction) {
  return static_cast<int>(std::ceil(static_cast<double>(total) * static_cast<double>(fraction)));
}

bool NewPuzzle(const AnagramsWordFiles &files, bool obscure, float fraction, int natives, Random &random,
               AnagramsPuzzle &puzzle) {
  if (!files.CanDrawPuzzle())
    return false;
  char word[7] = {};
  std::memcpy(word, files.ana.Record(6, random.Next(files.ana.Count(6))), 6);
  BuildWordList(files, obscure, word, random, puzzle.list);
  for (int i = 0; i < 50; ++i)
    std::swap(word[i % 6], word[random.Next(6)]);
  // Never zero, since the drawn word can itself be made from its letters.
  const int count = puzzle.list.count;
  for (int i = 0; i < 60; ++i) {
    const int r = static_cast<int>(random.Next(static_cast<uint32_t>(count)));
    if (r != i)
      puzzle.list.Swap(i % count, r);
  }
  std::memcpy(puzzle.letters, word, 7);
  puzzle.total = 0;
  // Uses the same length - 1 as the score in play, so score equals total exactly when every word
  // is found.
  for (int i = 0; i < count; ++i)
    puzzle.total += static_cast<int>(std::strlen(puzzle.list.text[i])) - 1;
  puzzle.target = PuzzleTarget(puzzle.total, fraction);
  puzzle.stepSize = static_cast<float>(puzzle.target) / static_cast<float>(2 * (natives > 0 ? natives : 1));
  return true;
}
