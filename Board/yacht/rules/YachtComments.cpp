// The opponents' comments: who speaks and about what, at the start of a turn, after a roll
// and at the end of the game.
#include "yacht/rules/YachtGame.h"

#include <initializer_list>

using namespace yacht;

namespace {
enum Situation {
  kGenericIAmAhead = 1069, kGenericIAmBehind = 1070, kGenericIStartGame = 1086, kGenericIWonGame = 1091,
  kGenericMyBadRoll = 1098, kGenericMyGoodRoll = 1103, kGenericTiedGame = 1126, kGenericYouAreAhead = 1150,
  kGenericYouAreBehind = 1151, kGenericYouWonGame = 1167, kGenericYourBadRoll = 1170, kGenericYourGoodRoll = 1175,
  kGenericYourTurn = 1178, kMyDuplicateReroll = 3134, kMyEndingLongshot = 3135, kMyUnusableFiveStraight = 3136,
  kMyUnusableGoodRoll = 3137, kMyUnusableYacht = 3138, kMyUsableFiveStraight = 3139, kMyUsableYacht = 3140,
  kYourDuplicateReroll = 3141, kYourEndingLongshot = 3142, kYourUnusableFiveStraight = 3143,
  kYourUnusableGoodRoll = 3144, kYourUnusableYacht = 3145, kYourUsableFiveStraight = 3146, kYourUsableYacht = 3147
};

// A line with both ids at -1 means there is nothing to say, which is how MakeComment starts out.
struct Line {
  int specific = -1, general = -1;
  double weight = 0, importance = 0.5;
};
} // namespace

// Compares the dice with those remembered from the previous call as an unordered set. Remembered 2
// 2 3 5 6 against 6 2 5 3 2 matches all five, and counts when two or more dice were in play.
bool YachtGame::IsDuplicateReroll() {
  int inPlay = 0;
  for (const YachtDie &d : dice_)
    inPlay += !d.kept;
  // Each remembered die can be matched once, so repeated faces must agree in number: 2 2 3 4 5
  // against 2 3 3 4 5 gives four matches, not five.
  bool used[kNumDice] = {};
  int matched = 0;
  for (const YachtDie &d : dice_)
    for (int i = 0; i < kNumDice; ++i)
      if (!used[i] && remembered_[i] == d.face) {
        used[i] = true;
        ++matched;
        break;
      }
  // The memory is replaced whatever the result, so a second call for the same roll would compare
  // the dice with themselves.
  for (int i = 0; i < kNumDice; ++i)
    remembered_[i] = dice_[i].face;
  return rollNumber_ >= 2 && inPlay >= 2 && matched == kNumDice;
}

// Kind 0 is the start of a turn, 2 the end of the game, and other values follow a roll. With cue
// set the room script is waiting: it is woken here if nobody speaks, otherwise the cue goes along
// with the comment.
void YachtGame::MakeComment(int kind, int category, bool cue) {
  auto done = [&] {
    if (cue)
      host_.Wake(0);
  };
  if (!IsSeated(currentSeat_))
    host_.Assert("!shell->players[currentPlayer]->IsEmpty()", __LINE__);
  // DoMove has already raised rollNumber_, so 2 means the turn's first roll has landed. The limits
  // on repeated praise and complaints start afresh here.
  if (kind == 1 && rollNumber_ == 2) {
    bestCommented_ = -1;
    badRollSaid_ = false;
  }
  int computers[kNumSeats], numComputers = 0;
  for (int s = 0; s < kNumSeats; ++s)
    if (IsSeated(s) && !IsSeatHuman(s))
      computers[numComputers++] = s;
  // Leaving here also guarantees at least one entry in computers for the random pick and for
  // computers[0] below.
  if (numComputers == 0) {
    done();
    return;
  }
  const bool humanTurn = IsHumanTurn();
  int speaker = currentSeat_;
  // On a human's turn a random computer seat speaks. On a computer's turn it speaks for itself,
  // except that one time in five another computer seat, if there is one, takes over.
  if (humanTurn) {
    speaker = computers[host_.Random(numComputers)];
  } else if (numComputers >= 2 && host_.Random(5) == 0) {
    int others[kNumSeats], n = 0;
    for (int i = 0; i < numComputers; ++i)
      if (computers[i] != currentSeat_)
        others[n++] = computers[i];
    if (n > 0)
      speaker = others[host_.Random(n)];
  }
  if (speaker > 3)
    host_.Assert("i <= YACHT_PLAYER4", __LINE__);
  // This is fixed before the branches below may change speaker; those branches choose their line
  // by humanTurn or by the winner instead.
  const bool own = speaker == currentSeat_;
  auto pick = [&](int mine, int yours) { return own ? mine : yours; };
  Line line;
  const Faces f = CurrentFaces();

  if (kind == 0) {
    if (round_ == 1 && rollNumber_ == 1 && currentSeat_ == 0) {
      if (!humanTurn)
        speaker = currentSeat_;
      line = {-1, humanTurn ? kGenericYourTurn : kGenericIStartGame, 1, 0.5};
    } else {
      int open = 0;
      for (int c = 0; c < kNumCategories; ++c)
        open += IsCategoryOpen(c);
      // With the yacht as the last open category, the turn is announced as a long shot and the
      // standings are not looked at.
      if (open == 1 && IsCategoryOpen(kYacht)) {
        line = {pick(kMyEndingLongshot, kYourEndingLongshot), -1, 0, 0.75};
      } else {
        // Strict comparisons leave the lowest seat as leader or trailer when totals are equal.
        int leader = -1, trailer = -1;
        for (int s = 0; s < kNumSeats; ++s) {
          if (!IsSeated(s))
            continue;
          const int t = players_[s].GetTotal();
          if (leader < 0 || t > players_[leader].GetTotal())
            leader = s;
          if (trailer < 0 || t < players_[trailer].GetTotal())
            trailer = s;
        }
        // The runner-up is the best total outside the leader's seat. It stays -1 when one seat
        // plays alone, which rules out both remarks below.
        int runnerUp = -1;
        for (int s = 0; s < kNumSeats; ++s)
          if (IsSeated(s) && s != leader && (runnerUp < 0 || players_[s].GetTotal() > players_[runnerUp].GetTotal()))
            runnerUp = s;
        const int mine = players_[currentSeat_].GetTotal();
        // The gap must exceed 50: 180 against 129 is worth a remark, 180 against 130 is not.
        if (runnerUp >= 0 && currentSeat_ == leader && mine - players_[runnerUp].GetTotal() > 50) {
          if (!humanTurn)
            speaker = currentSeat_;
          line = {-1, humanTurn ? kGenericYouAreAhead : kGenericIAmAhead, 1, 0.5};
        } else if (runnerUp >= 0 && currentSeat_ == trailer && players_[leader].GetTotal() - mine > 50) {
          if (!humanTurn)
            speaker = currentSeat_;
          line = {-1, humanTurn ? kGenericYouAreBehind : kGenericIAmBehind, 1, 0.5};
        }
      }
    }
  } else if (kind == 2) {
    // A computer is seated, so a winner is found. Equal totals leave the lowest seat here, which
    // is why the search for a tie needs to look at later seats alone.
    int winner = -1;
    for (int s = 0; s < kNumSeats; ++s)
      if (IsSeated(s) && (winner < 0 || players_[s].GetTotal() > players_[winner].GetTotal()))
        winner = s;
    int tiedSeat = -1;
    for (int s = winner + 1; s < kNumSeats; ++s)
      if (IsSeated(s) && players_[s].GetTotal() == players_[winner].GetTotal())
        tiedSeat = s;
    if (tiedSeat >= 0) {
      speaker = tiedSeat;
      line = {-1, kGenericTiedGame, 1, 1};
    } else if (IsSeatHuman(winner)) {
      if (IsSeatHuman(speaker))
        speaker = computers[0];
      line = {-1, kGenericYouWonGame, 1, 1};
    } else {
      speaker = winner;
      line = {-1, kGenericIWonGame, 1, 1};
    }
  } else {
    // This runs before the dice are classified, so the remembered faces are updated even when a
    // yacht or straight decides the comment.
    const bool duplicate = IsDuplicateReroll();
    if (IsYacht(f)) {
      // An own yacht gets the usable line once the computer has chosen that category; with another
      // choice nothing is said.
      if (IsCategoryUsed(kYacht))
        line = {pick(kMyUnusableYacht, kYourUnusableYacht), -1, 0, 1};
      else if (own && category == kYacht)
        line = {kMyUsableYacht, kGenericMyGoodRoll, 0, 1};
      else if (!own)
        line = {kYourUsableYacht, kGenericYourGoodRoll, 0, 1};
    } else if (IsFiveStraight(f)) {
      // Five in a row also fits the four straight, so it counts as unusable when both categories
      // are taken.
      if (IsCategoryUsed(kFiveStraight) && IsCategoryUsed(kFourStraight))
        line = {pick(kMyUnusableFiveStraight, kYourUnusableFiveStraight), -1, 0, 0.75};
      else if (own && (category == kFiveStraight || category == kFourStraight))
        line = {kMyUsableFiveStraight, kGenericMyGoodRoll, 0, 0.75};
      else if (!own)
        line = {kYourUsableFiveStraight, kGenericYourGoodRoll, 0, 0.75};
    } else if (IsFourStraight(f) && own) {
      // This branch takes the speaker's own four straights even if neither test below succeeds.
      // Another player's four straight goes on to the duplicate and score tests.
      if (IsCategoryUsed(kFourStraight) && IsCategoryUsed(kFiveStraight) && !badRollSaid_) {
        badRollSaid_ = true;
        line = {kGenericMyBadRoll, kGenericMyBadRoll, 0.5, 0.75};
      } else if (IsCategoryOpen(kFourStraight) && bestCommented_ < 25) {
        // Recording 25 keeps later scores of 25 or less in this turn from being praised again.
        bestCommented_ = 25;
        line = {kGenericMyGoodRoll, kGenericMyGoodRoll, 0.5, 0.75};
      }
    } else if (duplicate) {
      line = {pick(kMyDuplicateReroll, kYourDuplicateReroll), -1, 0, 0.75};
    } else {
      // A computer that has chosen a category is judged by that category. Otherwise the best score
      // and the best ratio are found separately, possibly in different categories, and the loop's
      // end at kYacht leaves out kChoice.
      int score = 0;
      double ratio = 0;
      if (!humanTurn && category >= 0) {
        score = GetOpenCategoryScore(category);
        ratio = GetScoreRatio(category);
      } else {
        for (int c = kOnes; c <= kYacht; ++c) {
          if (GetOpenCategoryScore(c) > score)
            score = GetOpenCategoryScore(c);
          if (GetScoreRatio(c) > ratio)
            ratio = GetScoreRatio(c);
        }
      }
      // The strict comparison keeps the earliest category among equals.
      int topRaw = -1, topCategory = kOnes;
      for (int c = kOnes; c <= kYacht; ++c)
        if (GetCategoryScore(c) > topRaw) {
          topRaw = GetCategoryScore(c);
          topCategory = c;
        }
      const bool notChoice = category != kChoice;
      // A gap of 15 or more marks a good roll gone to waste: topRaw 25 with score 8 leaves 17. An
      // excused case stays silent, because the tests after this one are skipped.
      if (topRaw >= 15 && topRaw - score >= 15) {
        // The complaint is held back while the dice could still build towards an open, better
        // category, or when one was already made this turn.
        const bool excused = (IsFourStraight(f) && IsCategoryOpen(kFiveStraight)) ||
                             (topCategory <= kSixes && (IsCategoryOpen(kFullHouse) || IsCategoryOpen(kFourOfAKind) ||
                                                        IsCategoryOpen(kYacht))) ||
                             (topCategory == kFourOfAKind && IsCategoryOpen(kYacht)) || badRollSaid_;
        if (!excused) {
          badRollSaid_ = true;
          line = {pick(kMyUnusableGoodRoll, kYourUnusableGoodRoll), -1, 0, 0.5};
        }
      } else if (score >= 25 && own && category == kChoice) {
        line = {kGenericMyGoodRoll, kGenericMyGoodRoll, 0.5, 0.5};
      } else if (own && notChoice && (score >= 20 || (score >= 15 && round_ >= 11))) {
        // The score must beat the last one praised this turn: after 20, another 20 is silent and
        // 24 is spoken. From round 11 on, 15 is enough to qualify.
        if (score > bestCommented_) {
          bestCommented_ = int16_t(score);
          line = {kGenericMyGoodRoll, kGenericMyGoodRoll, 0.5, 0.5};
        }
      } else if (humanTurn && (score >= 20 || (score >= 15 && round_ >= 11))) {
        if (score > bestCommented_) {
          bestCommented_ = int16_t(score);
          line = {-1, kGenericYourGoodRoll, 1, 0.5};
        }
      } else if (round_ <= 10 && score >= 8 && score <= 12 && own && category >= 0) {
        // A chosen category means the computer is settling for these 8 to 12 points, so it can
        // complain even with rolls left.
        line = {kGenericMyBadRoll, -1, 0, 0.5};
      } else if (ratio <= 0.5 && !RollsRemain() && (round_ <= 10 || score == 0)) {
        // After round 10 a low ratio is no longer enough, and the score must be 0.
        line = {-1, pick(kGenericMyBadRoll, kGenericYourBadRoll), 1, 0.5};
      }
    }
  }
  if (line.specific == -1 && line.general == -1) {
    done();
    return;
  }
  // From here the cue belongs to Comment, so the script is not woken a second time by this method.
  host_.Comment(speaker, line.specific, line.general, line.weight, line.importance, cue);
}
