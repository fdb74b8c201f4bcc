/*
 * Scores five dice in the twelve categories and tells which scores a category can hold. The
 * pattern tests rest on CountFace, and CategoryScore turns them into points. IsPossibleScore works
 * backwards from a bare number, without dice, and CheckRecord relies on it for saved scores. The
 * two state the same rules separately, so a changed score must be changed in both.
 */
#include "yacht/rules/YachtScoring.h"
#include "yacht/rules/YachtConstants.h"

namespace yacht {
int CountFace(const Faces &dice, int face) {
  int n = 0;
  for (int16_t f : dice.f)
    n += f == face;
  return n;
}

int SumOfDice(const Faces &dice) {
  int sum = 0;
  for (int16_t f : dice.f)
    sum += f;
  return sum;
}

bool HasOfAKind(const Faces &dice, int n, bool exact) {
  for (int face = 1; face <= 6; ++face) {
    const int c = CountFace(dice, face);
    if (exact ? c == n : c >= n)
      return true;
  }
  return false;
}

bool IsYacht(const Faces &dice) { return HasOfAKind(dice, 5, false); }
// Exact counts keep five equal dice out: 4 4 4 4 4 has neither exactly three nor exactly two of a
// face.
bool IsFullHouse(const Faces &dice) { return HasOfAKind(dice, 3, true) && HasOfAKind(dice, 2, true); }

// Only the presence of each face matters, so order and repeats do no harm: 5 3 2 3 4 has the run 2
// to 5.
bool HasRun(const Faces &dice, int from, int to) {
  for (int face = from; face <= to; ++face)
    if (CountFace(dice, face) == 0)
      return false;
  return true;
}

bool IsFourStraight(const Faces &dice) { return HasRun(dice, 1, 4) || HasRun(dice, 2, 5) || HasRun(dice, 3, 6); }
bool IsFiveStraight(const Faces &dice) { return HasRun(dice, 1, 5) || HasRun(dice, 2, 6); }

int16_t CategoryScore(const Faces &dice, int category) {
  // Categories count from 0 and faces from 1: three fours in category 3 give (3 + 1) * 3 = 12.
  if (category >= kOnes && category <= kSixes)
    return int16_t((category + 1) * CountFace(dice, category + 1));
  switch (category) {
  case kFourOfAKind:
    // The fifth die counts too, so 5 5 5 5 2 scores 22; five equal dice also qualify.
    return int16_t(HasOfAKind(dice, 4, false) ? SumOfDice(dice) : 0);
  case kFullHouse:
    return int16_t(IsFullHouse(dice) ? SumOfDice(dice) : 0);
  case kFourStraight:
    return int16_t(IsFourStraight(dice) ? 25 : 0);
  case kFiveStraight:
    return int16_t(IsFiveStraight(dice) ? 30 : 0);
  case kYacht:
    return int16_t(IsYacht(dice) ? 50 : 0);
  case kChoice:
    return int16_t(SumOfDice(dice));
  default:
    return 0;
  }
}

bool IsPossibleScore(int category, int score) {
  if (score == -1)
    return true;
  // For fours, 8 passes as two dice, 10 fails the division, and 24 fails because it would take six
  // dice.
  if (category >= kOnes && category <= kSixes)
    return score >= 0 && score % (category + 1) == 0 && score / (category + 1) <= 5;
  switch (category) {
  case kFourOfAKind: // four of a face a and one b: 4a + b, a != b, or 5a
    if (score == 0)
      return true;
    for (int a = 1; a <= 6; ++a)
      for (int b = 1; b <= 6; ++b)
        if (4 * a + b == score)
          return true;
    return false;
  case kFullHouse:
    if (score == 0)
      return true;
    // The faces must differ, as in IsFullHouse; the smallest score is 3 * 1 + 2 * 2 = 7.
    for (int a = 1; a <= 6; ++a)
      for (int b = 1; b <= 6; ++b)
        if (a != b && 3 * a + 2 * b == score)
          return true;
    return false;
  case kFourStraight:
    return score == 0 || score == 25;
  case kFiveStraight:
    return score == 0 || score == 30;
  case kYacht:
    return score == 0 || score == 50;
  case kChoice:
    return score >= 5 && score <= 30;
  default:
    return false;
  }
}

const char *CategoryTraceName(int category) {
  static const char *const kNames[kNumCategories] = {"ones", "twos", "threes", "fours", "fives", "sixes",
                                                    "4 of a kind", "full house", "4-straight", "5-straight",
                                                    "Yacht", "choice"};
  return category >= 0 && category < kNumCategories ? kNames[category] : "";
}
} // namespace yacht
