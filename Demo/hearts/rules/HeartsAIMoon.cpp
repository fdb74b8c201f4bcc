// The computer players' beliefs about shooting the moon, and what their characters say.
#include "Demo/hearts/rules/HeartsAI.h"
#include "Demo/hearts/rules/HeartsHost.h"

#include <string>

namespace {
constexpr Card kQueen = MakeCard(QUEEN, SPADES);
const char *const kSeatNames[4] = {"SOUTH", "WEST", "NORTH", "EAST"};

// Does nothing without a host, so beliefs change the same way whether or not anyone is tracing.
void Log(HeartsState *s, const std::string &line) {
  if (s->Host())
    s->Host()->Trace(line.c_str());
}
} // namespace

// Reads suitValue_, which the caller must have filled with EvaluateSuit first. Strength in hearts
// buys tolerance elsewhere: a heart value of 3 lets each other suit fall to -8, while a value of 0
// allows just -2.
bool HeartsAI::HandStrong() {
  int x = suitValue_[HEARTS];
  // A heart value outside 0 to 8 earns no extra tolerance; 9 is treated like 0, not like 8.
  if (x < 0 || x > 8)
    x = 0;
  for (int suit : {CLUBS, DIAMONDS, SPADES})
    if (suitValue_[suit] < -2 * x - 2)
      return false;
  return true;
}

// A single point in another seat's pile rules the attempt out, even for a seat that has 20 or
// more.
bool HeartsAI::WantsToShoot(int seat) {
  const int taken = s_->GetPointsTaken(seat);
  if (taken < PointsPlayed())
    return false;
  const Card lowest = Lowest(HEARTS);
  // Rank 0 stands in for a missing heart, so a hand without hearts counts all the unseen ones
  // against itself.
  const int u = UnseenAbove(HEARTS, lowest == EMPTY_CARD ? 0 : GetCardRank(lowest));
  // Length of the unbroken run from the ace down in which every heart is either held here or
  // already played.
  int run = 0;
  for (int r = ACE; r >= 2 && (Holds(r, HEARTS) || s_->CountCardsPlayed(HEARTS, r, r) > 0); r--)
    run++;
  // Integer division: with 5 unseen higher hearts, 5 / 2 is 2, so a run of 3 is needed; with 1
  // unseen, a run of 1 is enough.
  const bool control = u == 0 || u / 2 < run;
  return (suitValue_[HEARTS] >= 0 && control && HandStrong()) || taken >= 20;
}

// Seat o is the observer and p the seat being judged. With p == o it decides the seat's own plan,
// otherwise it revises o's suspicion of p. The result is kept in the state as one suspect per
// observer, with -1 for nobody.
void HeartsAI::UpdateShootTheMoon(int o, int p, int skill) {
  if (o < 0 || o > 3 || p < 0 || p > 3)
    return;
  Focus(o, skill);
  if (skill <= 1)
    return;
  // HandStrong and WantsToShoot read these values, so they are refreshed for the focused hand
  // before either is called.
  for (int suit = CLUBS; suit <= SPADES; suit++)
    suitValue_[suit] = EvaluateSuit(suit);
  const int before = s_->GetMoonShooter(o);
  if (p == o) {
    if (skill == 3 && WantsToShoot(o)) {
      Log(s_, std::string("HEARTS: ") + kSeatNames[o] + " is going to try to shoot the moon\n");
      s_->SetMoonShooter(o, o);
    } else if (before == o) {
      Log(s_, std::string("HEARTS: ") + kSeatNames[o] + " is NO LONGER going to try to shoot the moon\n");
      s_->SetMoonShooter(o, -1);
    }
    return;
  }
  // A seat with a plan of its own does not suspect others, which would overwrite that plan in the
  // same slot.
  if (before == o)
    return;
  // Early in a hand this holds for every seat, as 0 equals 0, so the old belief stands until one
  // of the tests below gives real evidence.
  if (s_->GetPointsTaken(p) == PointsPlayed()) {
    int belief = before;
    if (s_->CountSuitPlayed(HEARTS) + (QueenPlayed() ? 1 : 0) > 5)
      belief = p;
    const Card c = s_->GetPlayerCardPlayed(p);
    // A lone card on the table that belongs to p is p's lead, and only leads are read as a sign of
    // intent.
    if (CardsOnTable() == 1 && c != EMPTY_CARD) {
      const int suit = GetCardSuit(c), r = GetCardRank(c);
      // Adds the lower hearts still unseen to those in the observer's hand. A lead with 4 unseen
      // below it and 2 held below it gives 6, which is enough for suspicion.
      if (suit == HEARTS && UnseenBelow(HEARTS, r) + CountCardsInRange(hand_, HEARTS_HAND_SIZE, HEARTS, 2, r) > 5)
        belief = p;
      if (suit == SPADES && r > JACK && !QueenPlayed())
        belief = p;
      bool allOut = true;
      for (int q = 0; q < 4; q++)
        if (q != p && !OutOrAllHeld(q, suit))
          allOut = false;
      if (allOut)
        belief = p;
    }
    s_->SetMoonShooter(o, belief);
    if (belief != -1)
      Log(s_, std::string("HEARTS: ") + kSeatNames[o] + " thinks " + kSeatNames[belief] + " will try to shoot the moon\n");
  } else if (before == p) {
    Log(s_, std::string("HEARTS: ") + kSeatNames[o] + " NO LONGER thinks " + kSeatNames[p] + " will try to shoot the moon\n");
    s_->SetMoonShooter(o, -1);
  }
}

// Event 1 follows a played card, 2 a full trick and 3 the end of the game. Returns true only when
// a computer seat has something to say; request may be null when the caller needs just that
// answer.
bool HeartsAI::ChooseComment(int event, HeartsComment *request) {
  int withPoints = 0;
  for (int p = 0; p < 4; p++)
    withPoints += s_->GetPointsTaken(p) > 0;
  auto randomComputer = [this]() {
    int seats[4], n = 0;
    for (int p = 0; p < 4; p++)
      if (s_->IsPlayerAI(p))
        seats[n++] = p;
    // Random is not called with 0 when there are no computer seats. The -1 returned then becomes
    // the speaker and silences the remark at the end.
    return n == 0 ? -1 : seats[s_->Host() ? s_->Host()->Random(n) : 0];
  };
  int speaker = -1, situation = -1, followUp = -1;
  // The actor's own line, or the human variant spoken by a random computer seat.
  auto say = [&](int actor, int computerLine, int humanLine, int follow = -1) {
    if (s_->IsPlayerHuman(actor))
      speaker = randomComputer(), situation = humanLine;
    else
      speaker = actor, situation = computerLine;
    followUp = follow;
  };
  const int leader = s_->GetLeader();
  const int skill = s_->GetSkillLevel();
  if (event == 1) {
    const Card led = s_->GetPlayerCardPlayed(leader);
    if (led == EMPTY_CARD) {
      Fault("false", __LINE__);
      return false;
    }
    const int p = s_->GetLastPlayerToPlay();
    const Card c = s_->GetPlayerCardPlayed(p);
    if (c == EMPTY_CARD) {
      Fault("false", __LINE__);
      return false;
    }
    const int ledSuit = GetCardSuit(led);
    const int trick = s_->GetTrickNumber();
    const bool complete = s_->IsTrickComplete();
    const int winner = s_->GetCurrentTrickWinner();
    // This moves the object's focus to the winning seat, and nothing here moves it back.
    Focus(winner, skill);
    const bool unbeatable = NothingCanBeat(s_->GetPlayerCardPlayed(winner));
    if (c == kQueen) {
      say(p, 1050, 1051);
    } else if (GetCardSuit(c) == HEARTS) {
      if (!s_->WereHeartsBrokenBefore(trick)) {
        // Speaks for the heart that breaks the suit; a second heart in the same trick stays
        // unremarked.
        if (p == leader || OnTable(HEARTS) == 1)
          say(p, 1038, 1039);
      } else {
        // The test for trick > 1 keeps the lookup from asking about trick 0.
        const bool firstVoid = ledSuit != HEARTS && GetCardSuit(c) != ledSuit && !(trick > 1 && s_->WasKnownVoidByTrick(trick - 1, p, ledSuit));
        if (firstVoid && s_->CountSuitPlayed(ledSuit) < 8 && withPoints > 1 && !complete && winner != -1 && unbeatable) {
          if (s_->IsPlayerHuman(p) && s_->IsPlayerAI(winner))
            speaker = winner, situation = 1048, followUp = 1053;
          else if (s_->IsPlayerAI(p) && s_->IsPlayerHuman(winner) && skill == 3)
            speaker = p, situation = 1049, followUp = 1000;
        }
      }
    }
    if (situation == -1 && (withPoints == 0 || withPoints > 1)) {
      if (ledSuit != SPADES && (c == MakeCard(KING, SPADES) || c == MakeCard(ACE, SPADES)) && !QueenPlayed())
        say(p, 1000, 1001);
      if ((GetCardSuit(c) == HEARTS || c == kQueen) && !complete && unbeatable && skill == 3 && winner != -1) {
        if (s_->IsPlayerAI(winner))
          speaker = winner, situation = 1053, followUp = -1;
      }
    }
  } else if (event == 2) {
    const int w = s_->GetCurrentTrickWinner();
    if (w < 0 || s_->GetPlayerCardPlayed(leader) == EMPTY_CARD) {
      Fault("false", __LINE__);
      return false;
    }
    const int t = PointsOnTable();
    int others = 0;
    for (int q = 0; q < 4; q++)
      others += q != w ? s_->GetPointsTaken(q) : 0;
    // The trick's points are added by hand, so this must run before they are credited: 19 taken
    // plus 7 on the table makes 26.
    const int total = s_->GetPointsTaken(w) + t;
    const bool queenOut = !QueenPlayed();
    if (t > 0 && total == 26) {
      say(w, 1040, 1041);
    } else {
      // True when the winner had no points before this trick. The loop then looks for another seat
      // that had taken all the rest and was close to a moon.
      if (t > 0 && total == t) {
        for (int q = 0; q < 4; q++) {
          const int taken = s_->GetPointsTaken(q);
          if (q == w || !(taken >= 20 || (taken > 7 && queenOut)) || taken != others)
            continue;
          if (!(s_->IsPlayerHuman(q) || s_->IsPlayerHuman(w)))
            break;
          if (s_->IsPlayerAI(q))
            speaker = q, situation = 1042, followUp = 1053;
          else if (s_->IsPlayerHuman(w))
            Fault("!winnerIsHuman", __LINE__);
          else
            speaker = w, situation = 1043, followUp = 1052;
          break;
        }
      }
      // Each say replaces speaker, situation and followUp together, so a match from here on
      // overrides the remark chosen above.
      if (t > 12) {
        if (others == 0 && total > 16)
          say(w, 1044, 1045);
        else
          say(w, 1046, 1047, s_->IsPlayerHuman(w) ? 1002 : 1053);
      } else if (others > 0 && t > 2) {
        say(w, 1053, 1002);
      }
    }
  } else if (event == 3) {
    if (!s_->IsGameOver())
      return false;
    if (!s_->IsTie()) {
      for (int p = 0; p < 4; p++)
        if (s_->IsWinner(p)) {
          say(p, 1003, 1004);
          break;
        }
    } else {
      // There is no break, so the last computer seat among the tied winners speaks; a tie between
      // humans alone passes in silence.
      for (int p = 0; p < 4; p++)
        if (s_->IsWinner(p) && s_->IsPlayerAI(p))
          speaker = p, situation = 1015;
    }
  }
  if (situation == -1 || speaker == -1)
    return false;
  if (s_->IsPlayerHuman(speaker)) {
    Fault("!heartsState->IsPlayerHuman(characterToSpeak)", __LINE__);
    return false;
  }
  if (request) {
    request->speaker = speaker;
    request->situation = situation;
    request->followUp = followUp;
    request->weightA = 0.5;
    request->weightB = 1.0;
  }
  return true;
}
