// The computer player: the category scores, the pattern of the dice, the keepers that list
// the dice to re-roll for one target, the beginner's greedy choice and the skilled players'
// tournament of target values.
#include "yacht/rules/YachtGame.h"
#include "yacht/rules/YachtSettings.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

using namespace yacht;

namespace {
// A face category is its face minus one, so category + 1 and face - 1 convert between the two
// throughout.
bool IsFaceCategory(int c) { return c >= kOnes && c <= kSixes; }
} // namespace

int YachtGame::Skill() { return ReadSettings(host_.Settings()).skill; }

int16_t YachtGame::GetCategoryScore(int category) const { return CategoryScore(CurrentFaces(), category); }

// A used category scores 0 here, so comparisons between categories do not favour a box that is
// already filled.
int16_t YachtGame::GetOpenCategoryScore(int category) const {
  return IsCategoryUsed(category) ? int16_t(0) : GetCategoryScore(category);
}

// The divisor for GetScoreRatio. A face's par is what five dice of it add up to, so 30 for sixes.
// For an expert two pattern pars drop from round 7: a four of a kind worth 20 then rises from 20 /
// 30 = 0.67 to 1.0.
int16_t YachtGame::GetCategoryPar(int category) {
  if (IsFaceCategory(category))
    return int16_t(5 * (category + 1));
  const bool late = IsExpert() && round_ >= 7;
  switch (category) {
  case kFourOfAKind:
    return late ? 20 : 30;
  case kFullHouse:
    return late ? 20 : 28;
  case kFourStraight:
    return 25;
  case kFiveStraight:
    return 30;
  case kYacht:
    return 10;
  default:
    return 30;
  }
}

double YachtGame::GetScoreRatio(int category) {
  if (IsCategoryUsed(category))
    return 0;
  return double(GetOpenCategoryScore(category)) / GetCategoryPar(category);
}

// The last resort when nothing better is found: the lowest open index, or kChoice when every box
// is used.
int16_t YachtGame::FirstOpenCategory() const {
  for (int c = 0; c < kNumCategories; ++c)
    if (IsCategoryOpen(c))
      return int16_t(c);
  return kChoice;
}

// Orders the faces by how many dice show them, then from high to low, and leaves spare slots 0.
// For 3 3 5 5 1 it gives 5, 3, 1, 0 and largestGroup 2. The keepers and the Value methods read
// both fields, so this must run after the dice change and before they are called.
void YachtGame::RankFaces() {
  const Faces f = CurrentFaces();
  std::memset(rankedFaces, 0, sizeof rankedFaces);
  largestGroup = 0;
  int n = 0;
  for (int count = 5; count >= 1; --count)
    for (int face = 6; face >= 1; --face)
      if (CountFace(f, face) == count) {
        if (largestGroup == 0)
          largestGroup = int16_t(count);
        // Five different faces exceed the four slots and the lowest is dropped: 1 2 3 4 6 leaves
        // 6, 4, 3, 2.
        if (n < 4)
          rankedFaces[n++] = int16_t(face);
      }
  if (largestGroup == 0)
    largestGroup = 1;
}

// ---- The re-roll list ----
void YachtGame::AddToReRolls(int die, YachtMove &move) {
  if (die < 0 || die >= kNumDice)
    return;
  if (IsInReRolls(die, move)) {
    Trace("error: YachtGame::AddToReRolls()\n");
    return;
  }
  // A negative entry is a free slot; the check above keeps a die from taking two.
  for (int8_t &d : move.dice)
    if (d < 0) {
      d = int8_t(die);
      return;
    }
}

bool YachtGame::IsInReRolls(int die, const YachtMove &move) {
  for (int8_t d : move.dice)
    if (d == die)
      return true;
  return false;
}

// Listed dice are skipped, so once a die has been added, the next search for the same face finds
// another one.
int YachtGame::FindDieToReRoll(int face, const YachtMove &move) const {
  for (int d = 0; d < kNumDice; ++d)
    if (dice_[d].face == face && !IsInReRolls(d, move))
      return d;
  return -1;
}

int YachtGame::CountKeptFace(int face, const YachtMove &move) const {
  int n = 0;
  for (int d = 0; d < kNumDice; ++d)
    if (dice_[d].face == face)
      n += IsInReRolls(d, move) ? 0 : 1;
  return n;
}

// ---- Keepers ----
namespace {
// The keepers' shared answer: 0 or more means score that category now, -1 means roll the listed
// dice. An empty list means the keeper is content with the hand.
int Result(const YachtMove &move, int category) { return YachtGame::IsMoveListEmpty(move) ? category : -1; }
} // namespace

int YachtGame::KeepForFace(int face, YachtMove &move) {
  for (int d = 0; d < kNumDice; ++d)
    if (dice_[d].face != face)
      AddToReRolls(d, move);
  return Result(move, face - 1);
}

// Between groups of equal size RankFaces puts the higher face first, so 2 2 6 6 1 keeps the 6s.
int YachtGame::KeepForYacht(YachtMove &move) {
  for (int d = 0; d < kNumDice; ++d)
    if (dice_[d].face != rankedFaces[0])
      AddToReRolls(d, move);
  return Result(move, kYacht);
}

int YachtGame::KeepForChoice(YachtMove &move) {
  const bool expert = IsExpert();
  for (int d = 0; d < kNumDice; ++d)
    if (IsCategoryUsed(kChoice) || !IsHighEnough(dice_[d].face, expert ? 5 : 4, expert ? 4 : 3))
      AddToReRolls(d, move);
  return Result(move, kChoice);
}

int YachtGame::KeepForFourOfAKind(YachtMove &move) {
  const Faces f = CurrentFaces();
  const int bar = FirstRollJustMade() ? 5 : 4;
  // Five alike still leave four when die 0 is rolled, so the fifth may be traded for a higher one.
  // After the first roll five 3s give up a die, while five 5s stay.
  if (largestGroup == 5) {
    if (f.f[0] < bar)
      AddToReRolls(0, move);
    return Result(move, kFourOfAKind);
  }
  if (largestGroup == 4) {
    if (rankedFaces[1] < bar)
      MarkFace(rankedFaces[1], move);
    return Result(move, kFourOfAKind);
  }
  int keep = rankedFaces[0];
  if (IsExpert()) {
    // An expert prefers the pair whose face box is open: with 5 5 3 3 1, fives used and threes
    // open, the 3s are kept.
    if (largestGroup == 2 && CountFace(f, rankedFaces[1]) == 2) {
      if (IsCategoryUsed(rankedFaces[0] - 1) && IsCategoryOpen(rankedFaces[1] - 1))
        keep = rankedFaces[1];
    } else if (largestGroup == 1 && IsCategoryUsed(rankedFaces[0] - 1)) {
      // Single dice are ranked from high to low, so this finds the highest one with an open box.
      // Empty slots hold 0 and would give the category -1.
      for (int i = 1; i < 4; ++i)
        if (rankedFaces[i] && IsCategoryOpen(rankedFaces[i] - 1)) {
          keep = rankedFaces[i];
          break;
        }
    }
  }
  for (int d = 0; d < kNumDice; ++d)
    if (dice_[d].face != keep)
      AddToReRolls(d, move);
  return Result(move, kFourOfAKind);
}

// Aims at three of one face and two of another. A hand that already has three and two matches no
// branch, so the list stays empty and kFullHouse is returned.
int YachtGame::KeepForFullHouse(YachtMove &move) {
  const Faces f = CurrentFaces();
  const int16_t *r = rankedFaces;
  const bool twoPairs = largestGroup == 2 && CountFace(f, r[1]) == 2;
  if (largestGroup == 5) {
    AddToReRolls(0, move);
    AddToReRolls(1, move);
  } else if (largestGroup == 4) {
    MarkFace(r[0], move);
    MarkFace(r[1], move);
  } else if (largestGroup == 3 && CountFace(f, r[1]) == 1) {
    // An expert keeps the higher odd die if it is at least 4: with 2 2 2 5 3 only the 3 goes.
    if (!(r[1] >= 4 && IsExpert()))
      MarkFace(r[1], move);
    MarkFace(r[2], move);
  } else if (twoPairs) {
    MarkFace(r[2], move);
  } else if (largestGroup == 2) {
    if (!IsExpert())
      MarkFace(r[1], move);
    MarkFace(r[2], move);
    MarkFace(r[3], move);
  } else if (largestGroup == 1) {
    for (int d = 0; d < kNumDice; ++d)
      if (dice_[d].face != r[0] && dice_[d].face != r[1])
        AddToReRolls(d, move);
  }
  return Result(move, kFullHouse);
}

// Drops spare equal dice first, then dice that cannot share a run with the rest. It serves both
// straights and may return the other one than the caller asked for. It may also return a category
// while spares are still listed, so callers must go by the result and not by the list.
int YachtGame::KeepForStraight(YachtMove &move) {
  for (int d = 0; d < kNumDice; ++d) {
    int unlisted = 0;
    for (int e = 0; e < kNumDice; ++e)
      unlisted += dice_[e].face == dice_[d].face && !IsInReRolls(e, move);
    // The count is taken anew for each die, so the last die of a face stays: in 3 3 4 5 6 die 0
    // goes and die 1 is kept.
    if (unlisted > 1 && !IsInReRolls(d, move))
      AddToReRolls(d, move);
  }
  bool shows[7] = {};
  // Face 4 is left out because no test below asks for it.
  for (int face : {1, 2, 3, 5, 6}) {
    int once = 0;
    for (int d = 0; d < kNumDice; ++d)
      once += dice_[d].face == face && !IsInReRolls(d, move);
    shows[face] = once == 1;
  }
  auto mark = [&](int face) {
    MarkFace(face, move);
    // Clearing the entry stops later tests from using a listed die. With 1, 5 and 6 the first test
    // lists the 1, and the test for 1 and 5 must not list it again.
    shows[face] = false;
  };
  const Faces f = CurrentFaces();
  // Five in a row is the goal when the four straight is used or already in hand. With 2 3 4 5 5
  // and the five straight open, the spare 5 is rolled instead of scoring the four straight.
  if (IsCategoryOpen(kFiveStraight) && (IsCategoryUsed(kFourStraight) || IsFourStraight(f))) {
    if (IsFiveStraight(f))
      return kFiveStraight;
    // No run of five holds both 1 and 6. In 1 2 3 4 6 the 6 goes, in 1 3 4 5 6 the 1 goes.
    if (shows[1] && shows[6])
      mark(shows[2] && !shows[5] ? 6 : 1);
    return -1;
  }
  if (IsFourStraight(f))
    return kFourStraight;
  if (shows[1] && shows[6])
    mark(shows[2] && !shows[5] && IsExpert() ? 6 : 1);
  // A run of four cannot hold both 1 and 5, nor both 2 and 6 as tested next.
  if (shows[1] && shows[5])
    mark(1);
  // An expert gives up the 2 when no 3 joins it: of 2 4 6 the 4 and 6 stay, of 2 3 6 the 2 and 3.
  if (shows[2] && shows[6])
    mark(!shows[3] && IsExpert() ? 2 : 6);
  return -1;
}

int YachtGame::RunKeeper(int category, YachtMove &move) {
  if (IsFaceCategory(category))
    return KeepForFace(category + 1, move);
  switch (category) {
  case kFourOfAKind:
    return KeepForFourOfAKind(move);
  case kFullHouse:
    return KeepForFullHouse(move);
  case kFourStraight:
  case kFiveStraight:
    return KeepForStraight(move);
  case kYacht:
    return KeepForYacht(move);
  default:
    return KeepForChoice(move);
  }
}

// ---- The beginner ----
int YachtGame::ChooseBeginnerMove(YachtMove &move) {
  const Faces f = CurrentFaces();
  auto S = [&](int c) { return int(GetOpenCategoryScore(c)); };
  // kYacht doubles as the mark for no pattern found. The five straight is tested last because such
  // a hand also contains a four straight.
  int target = kYacht;
  if (IsFullHouse(f))
    target = kFullHouse;
  if (IsFourStraight(f))
    target = kFourStraight;
  if (IsFiveStraight(f))
    target = kFiveStraight;
  bool greedy = true;
  if (target == kYacht && RollsRemain()) {
    const int ofF1 = rankedFaces[0] - 1;
    if (IsCategoryOpen(ofF1) || IsCategoryOpen(kFourOfAKind) || IsCategoryOpen(kYacht)) {
      target = ofF1;
      greedy = false;
    } else if (IsCategoryOpen(kFullHouse) &&
               (largestGroup >= 3 || (largestGroup == 2 && CountFace(f, rankedFaces[1]) == 2)) &&
               host_.Random(2) == 0) {
      target = kFullHouse;
    }
  }
  if (greedy && target != kYacht && IsCategoryOpen(target))
    greedy = false;
  if (greedy) {
    // Three of a face take an open box even at a lower score, so with 2 2 2 6 6 the twos can
    // displace the sixes.
    for (int face = 6; face >= 1; --face) {
      const int c = face - 1;
      if (S(c) > S(target) || (IsCategoryOpen(c) && CountFace(f, face) >= 3))
        target = c;
    }
    for (int c : {kYacht, kFiveStraight, kFourStraight})
      if (S(c) > S(target))
        target = c;
    // The random deduction varies the play: a four of a kind only just ahead of the target
    // sometimes loses to it.
    if (S(kFourOfAKind) - host_.Random(5) > S(target))
      target = kFourOfAKind;
    if (S(kFullHouse) > S(target))
      target = kFullHouse;
    if (S(kChoice) > 20 + host_.Random(6) && S(kChoice) > S(target))
      target = kChoice;
  }
  if (IsCategoryUsed(target))
    target = FirstOpenCategory();
  int result = target;
  if (RollsRemain())
    result = RunKeeper(target, move);
  if (result >= 0 && IsCategoryUsed(result))
    result = FirstOpenCategory();
  return result;
}

// ---- Target values ----
int YachtGame::ValueOfYacht() {
  // In the pattern Value methods a used box is worth 0, and a made hand is rated before the check
  // for remaining rolls, so it still counts after the last one.
  if (IsCategoryUsed(kYacht))
    return 0;
  const bool exp = IsExpert(), first = FirstRollJustMade();
  if (largestGroup == 5)
    return 200;
  if (!RollsRemain())
    return 0;
  const int f1Open = IsCategoryOpen(rankedFaces[0] - 1) ? 15 : 0;
  switch (largestGroup) {
  case 4:
    return exp && !first ? 80 : 90;
  case 3:
    // An expert's three 4s with the fours open are worth 30 + 15 = 45 after the first roll and 10
    // + 15 = 25 later.
    return exp ? (first ? 30 : 10) + f1Open : 50;
  case 2:
    return exp ? (first ? 10 : 5) + f1Open : 30;
  default:
    return first ? 3 : 1;
  }
}

int YachtGame::ValueOfFourOfAKind() {
  if (IsCategoryUsed(kFourOfAKind))
    return 0;
  const bool exp = IsExpert(), first = FirstRollJustMade();
  const int f1 = rankedFaces[0], f2 = rankedFaces[1];
  if (largestGroup >= 4) {
    if (SumOfDice(CurrentFaces()) >= 23)
      return 100;
    if (!exp)
      return 80;
    // While rolls remain, an open yacht box keeps this at 50, below the 80 or 90 that ValueOfYacht
    // gives four alike, so the fifth die is chased. With that box used, four 4s and a 2 give 60 +
    // 20 + 2 = 82.
    return IsCategoryOpen(kYacht) ? 50 : f1 * 15 + 20 + f2;
  }
  if (!RollsRemain())
    return 0;
  if (largestGroup == 3)
    return exp ? f1 * 10 + f2 + (first ? 10 : 0) : 60;
  if (largestGroup == 2)
    return exp ? f1 * 5 + f2 + (first ? 10 : 0) : 30;
  return first ? f1 * 2 : f1;
}

int YachtGame::ValueOfFullHouse() {
  if (IsCategoryUsed(kFullHouse))
    return 0;
  const Faces f = CurrentFaces();
  const bool exp = IsExpert(), first = FirstRollJustMade();
  const int f1 = rankedFaces[0], f2 = rankedFaces[1];
  // For an expert three 5s and two 2s give 45 + 12 = 57.
  if (IsFullHouse(f))
    return exp ? f1 * 9 + f2 * 6 : 70;
  if (!RollsRemain())
    return 0;
  if (largestGroup >= 3)
    return exp ? f1 * 9 + f2 + (first ? 10 : 0) : 40;
  // After the first roll an expert's 5s and 4s add up to 9 and get the extra 10, making 55; 4s and
  // 3s stay at 35.
  if (largestGroup == 2 && CountFace(f, f2) == 2)
    return exp ? (f1 + f2) * 5 + (first && f1 + f2 >= 9 ? 10 : 0) : 40;
  if (largestGroup == 2)
    return exp ? f1 * 3 + f2 * 2 + (first ? 5 : 1) : 25;
  return first ? f1 + f2 : f1;
}

int YachtGame::ValueOfFace(int face) {
  if (IsCategoryUsed(face - 1))
    return 0;
  const int c = CountFace(CurrentFaces(), face);
  // An expert's faces 1 to 4 get the weight of the next face, so 4s count like 5s.
  const int multiplier = IsExpert() && face < 5 ? face + 1 : face;
  int bonus = 0;
  if (IsCategoryOpen(kYacht) && c >= 3)
    bonus += 10;
  if (IsCategoryOpen(kYacht) && c >= 4)
    bonus += 20;
  if (IsCategoryOpen(kFourOfAKind) && c >= 2)
    bonus += 10;
  if (FirstRollJustMade() && c >= 3)
    bonus += 10;
  // An expert's three 4s after the first roll, with yacht and four of a kind open: 3 * 5 * 2.75 =
  // 41.25, plus a bonus of 30, cut to 71.
  return int(c * multiplier * 2.75 + bonus);
}

int YachtGame::ValueOfFiveStraight() {
  if (IsCategoryUsed(kFiveStraight))
    return 0;
  const Faces f = CurrentFaces();
  const bool exp = IsExpert(), first = FirstRollJustMade();
  if (IsFiveStraight(f))
    return exp ? 90 : 60;
  if (!RollsRemain())
    return 0;
  // A 1 and a 6 never fit in one run of five, so one of them has to be replaced and an expert
  // rates the chance lower.
  const int e = exp && CountFace(f, 1) && CountFace(f, 6) ? 10 : 0;
  const bool twoPairs = largestGroup == 2 && CountFace(f, rankedFaces[1]) == 2;
  switch (largestGroup) {
  case 5:
    return first ? 10 : 1;
  case 4:
    return (first ? 15 : 11) - e;
  case 3:
    return CountFace(f, rankedFaces[1]) == 2 ? (first ? 20 : 15) - e : (first ? 25 : 20) - e;
  case 2:
    return twoPairs ? (first ? 30 : 25) - e : (first ? 60 : 50) - e;
  // Five different faces that form no straight must include both 1 and 6, so the deduction would
  // hit every hand that gets here.
  default:
    return first ? 70 : 60;
  }
}

int YachtGame::ValueOfFourStraight() {
  if (IsCategoryUsed(kFourStraight))
    return 0;
  const Faces f = CurrentFaces();
  const bool exp = IsExpert(), first = FirstRollJustMade();
  if (IsFourStraight(f))
    return exp ? 80 : 50;
  if (!RollsRemain())
    return 0;
  // Counts the different faces within 1-4, 2-5 and 3-6 and takes the best: 1 2 4 6 6 gives 3, 2
  // and 2, so 3.
  int most = 0;
  for (int from = 1; from <= 3; ++from) {
    int distinct = 0;
    for (int face = from; face < from + 4; ++face)
      distinct += CountFace(f, face) > 0;
    if (distinct > most)
      most = distinct;
  }
  switch (most) {
  case 1:
    return exp ? (first ? 10 : 5) : 10;
  case 2:
    return exp ? (first ? 30 : 20) : 30;
  default:
    return exp ? (first ? 65 : 40) : 50;
  }
}

int YachtGame::ValueOfChoice() {
  if (IsCategoryUsed(kChoice))
    return 0;
  const Faces f = CurrentFaces();
  const int sum = SumOfDice(f);
  if (!IsExpert())
    return sum;
  const bool first = FirstRollJustMade();
  int low = 0;
  for (int16_t face : f.f)
    low += face <= (first ? 4 : 3);
  // rollNumber_ runs one ahead of the roll that MakeComputerMove traces, so 3 means after the
  // second roll.
  const int weight = first ? 2 : rollNumber_ == 3 ? 1 : 0;
  // Low dice add value while they can still be replaced. After the first roll 6 5 4 3 2 gives 20 *
  // 3 / 2 = 30, plus three low dice at 2 each, so 36.
  return sum * 3 / 2 + low * weight;
}

int YachtGame::Value(int category) {
  if (IsFaceCategory(category))
    return ValueOfFace(category + 1);
  switch (category) {
  case kFourOfAKind:
    return ValueOfFourOfAKind();
  case kFullHouse:
    return ValueOfFullHouse();
  case kFourStraight:
    return ValueOfFourStraight();
  case kFiveStraight:
    return ValueOfFiveStraight();
  case kYacht:
    return ValueOfYacht();
  default:
    return ValueOfChoice();
  }
}

// ---- The skilled players ----
bool YachtGame::IsFarBehind() {
  if (round_ < 9)
    return false;
  int highest = 0;
  for (int s = 0; s < kNumSeats; ++s)
    if (IsSeated(s) && players_[s].GetTotal() > highest)
      highest = players_[s].GetTotal();
  return highest >= players_[currentSeat_].GetTotal() + 30;
}

// Replaces best and r when the challenger comes closer to its par, with two exceptions for fives
// and sixes below 0.6. As leader they yield to twos, threes or fours with a positive ratio, even a
// lower one; as challenger they cannot displace such a leader. 18 in sixes is 18 / 30 = 0.6 and
// escapes both.
void YachtGame::CompareByRatio(int &best, int challenger, double &r) {
  double c = GetScoreRatio(challenger) * (challenger == kChoice ? 0.75 : 1.0);
  const bool bestHigh = best == kFives || best == kSixes, bestMiddle = best >= kTwos && best <= kFours;
  const bool chMiddle = challenger >= kTwos && challenger <= kFours, chHigh = challenger == kFives || challenger == kSixes;
  const bool forced = bestHigh && chMiddle && r < 0.6 && c > 0;
  if (bestMiddle && chHigh && r > 0 && c < 0.6)
    c = 0;
  if (forced || c > r) {
    best = challenger;
    r = c;
  }
}

// Works in two stages. The highest Value picks a target and its keeper decides whether to roll;
// only when the keeper wants no roll, or none is left, is the box to fill weighed again, by score
// ratio for an expert.
int YachtGame::ChooseSkilledMove(YachtMove &move) {
  const bool expert = IsExpert();
  int best = kChoice, bestValue = Value(kChoice);
  for (int c : {kYacht, kFiveStraight, kFourStraight, kFourOfAKind, kFullHouse, kSixes, kFives, kFours, kThrees, kTwos,
                kOnes}) {
    const int v = Value(c);
    const bool special = best >= kFourOfAKind && best <= kYacht;
    // On a tie the later category replaces a pattern but not choice or a face, so the order of the
    // list matters.
    if (v > bestValue || (v == bestValue && special)) {
      best = c;
      bestValue = v;
    }
  }
  int result = best;
  if (RollsRemain()) {
    result = RunKeeper(best, move);
    if (result == -1)
      return -1;
  }
  best = result;
  if (expert) {
    double r = GetScoreRatio(result);
    for (int c : {kYacht, kFiveStraight, kFourStraight, kFourOfAKind, kFullHouse, kOnes, kTwos, kThrees, kFours, kFives,
                  kSixes, kChoice})
      CompareByRatio(best, c, r);
  }
  double bar = best == kChoice ? 0.7 : 0.59;
  if (round_ >= 4)
    bar -= 0.1;
  if (round_ >= 7)
    bar -= 0.1;
  if (round_ >= 10)
    bar -= 0.1;
  const bool lateChase = expert && round_ >= 9 && !IsFarBehind();
  // A weak score in choice or threes to sixes is diverted to ones or twos if possible. In round 1,
  // 12 in sixes is 12 / 30 = 0.4 and misses the bar of 0.59; from round 7 the bar is 0.39 and it
  // passes.
  if (GetScoreRatio(best) < bar && (best == kChoice || (best >= kThrees && best <= kSixes))) {
    if (IsCategoryOpen(kOnes) && GetScoreRatio(kOnes) >= GetScoreRatio(kTwos))
      best = kOnes;
    else if (IsCategoryOpen(kTwos))
      best = kTwos;
    else if (lateChase)
      for (int c : {kYacht, kFiveStraight, kFourStraight, kFullHouse, kFourOfAKind})
        if (IsCategoryOpen(c)) {
          best = c;
          break;
        }
  }
  if (IsCategoryUsed(best)) {
    int chosen = -1;
    if (lateChase)
      for (int c : {kYacht, kFiveStraight, kFourStraight, kFullHouse, kFourOfAKind, kSixes})
        if (IsCategoryOpen(c)) {
          chosen = c;
          break;
        }
    if (chosen < 0) {
      chosen = FirstOpenCategory();
      // A player far behind fills choice before giving up the yacht or the five straight.
      if (!lateChase && (chosen == kYacht || chosen == kFiveStraight) && IsCategoryOpen(kChoice) && IsFarBehind())
        chosen = kChoice;
    }
    best = chosen;
  }
  if (RollsRemain()) {
    // best may have changed, and KeepForStraight can leave spares listed even when it returns a
    // category, so the list is rebuilt from empty.
    move = YachtMove();
    return RunKeeper(best, move);
  }
  return best;
}

// ---- The decision ----
YachtMove YachtGame::MakeComputerMove() {
  char line[256];
  int n = std::snprintf(line, sizeof line, "Round #%hd, Player #%hd, Roll #%hd:", round_, int16_t(currentSeat_ + 1),
                        int16_t(rollNumber_ - 1));
  for (const YachtDie &d : dice_)
    if (!d.kept)
      n += std::snprintf(line + n, sizeof line - size_t(n), " %hd", d.face);
  n += std::snprintf(line + n, sizeof line - size_t(n), " [Kept:");
  for (const YachtDie &d : dice_)
    if (d.kept)
      n += std::snprintf(line + n, sizeof line - size_t(n), " %hd", d.face);
  std::snprintf(line + n, sizeof line - size_t(n), "]\n");
  host_.Trace(line);

  YachtMove rerolls;
  RankFaces();
  int result = IsBeginner() ? ChooseBeginnerMove(rerolls) : ChooseSkilledMove(rerolls);
  if (result >= 0 && IsCategoryUsed(result))
    result = FirstOpenCategory();
  if (result == -1 && (IsMoveListEmpty(rerolls) || !RollsRemain()))
    result = FirstOpenCategory(); // nothing to re-roll: a roll would change no die
  if (result != -1)
    Trace("Category chosen: %s\n\n", CategoryTraceName(result));

  // For a roll the answer names the dice whose kept state must flip, not the dice to roll: kept
  // dice that are to be rolled and loose dice that are to be kept.
  YachtMove decision;
  decision.category = int16_t(result);
  if (result == -1) {
    int n2 = 0;
    for (int8_t d : rerolls.dice)
      if (d >= 0 && dice_[d].kept)
        decision.dice[n2++] = d;
    for (int d = 0; d < kNumDice; ++d)
      if (!dice_[d].kept && !IsInReRolls(d, rerolls))
        decision.dice[n2++] = int8_t(d);
    for (int i = 0; i < kNumDice; ++i)
      for (int j = i + 1; j < kNumDice; ++j) {
        // A kept 3 to be rolled and a loose 3 to be kept would only trade places, so both flips
        // are dropped. The entries are read inside the inner loop so that a cleared one cannot
        // match again.
        const int a = decision.dice[i], b = decision.dice[j];
        if (a >= 0 && b >= 0 && dice_[a].face == dice_[b].face && dice_[a].kept != dice_[b].kept)
          decision.dice[i] = decision.dice[j] = -1;
      }
  }
  return decision;
}
