// The display's comment engine: which remark a computer opponent makes on a play, a turn or
// the end of a game, and who makes it.
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossLinesScript.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossReport.h"
#include "doublecross/rules/DblCrossServer.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Shell.h"

namespace {
// SayLine treats numbers below 3054 as general remarks and looks the others up in its table of
// alternatives, so a new number must fall on the right side of that line.
enum : int {
  GENERIC_BAD_FOR_YOU = 1000,
  GENERIC_I_AM_LUCKY = 1012,
  GENERIC_YOU_ARE_LUCKY = 1037,
  GENERIC_BAD_RESULT_FOR_ME = 1046,
  GENERIC_BAD_RESULT_FOR_OPPONENT_HUMAN = 1047,
  GENERIC_GOOD_RESULT_FOR_ME = 1063,
  GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN = 1064,
  GENERIC_I_AM_AHEAD = 1069,
  GENERIC_I_AM_BEHIND = 1070,
  GENERIC_I_START_GAME = 1086,
  GENERIC_I_WON = 1091,
  GENERIC_TIED_GAME = 1126,
  GENERIC_YOU_ARE_AHEAD = 1150,
  GENERIC_YOU_ARE_BEHIND = 1151,
  GENERIC_HUMAN_WON = 1167,
  GENERIC_YOUR_TURN_I_AM_WAITING = 1178,
  I_GET_BONUS = 3055,
  I_GET_DOUBLER = 3056,
  I_GET_FILL_RACK = 3057,
  I_GET_HIGH_BONUS = 3058,
  I_GET_NEGATIVE_BONUS = 3059,
  I_MAKE_LONG_WORD = 3060,
  I_PLAY_COLORED_BOMB = 3061,
  I_PLAY_DIRECTIONAL_BOMB = 3062,
  I_PLAY_FOR_BONUS = 3063,
  I_STABILIZE_AND_EXPLODE = 3064,
  YOU_OFFSET = 11, // each I form's you form is 11 further on
  YOUR_ILLEGAL_PLAY = 3076,
};

Shell *TheShell() { return GetProductShell(); }

// A candidate remark during the report scan: it counts when it ranks no lower than the best.
struct Pick {
  const DblCrossDisplay *display;
  int best = 100, chosen = -1;
  int16_t talker = -1;
  // The rank is the remark's index in situations_, lower being better; the starting 100 lies above
  // each possible index. A success also moves best, so a call claims the rank even when the caller
  // then chooses nothing. An equal rank counts again, letting a later step replace an earlier one,
  // unless strictly is set. A remark that isn't listed never counts.
  bool Counts(int situation, bool strictly = false) {
    const int index = display->FindSituation(situation);
    if (index < 0 || (strictly ? index >= best : index > best))
      return false;
    best = index;
    return true;
  }
};

int WordLength(const DblCrossStep &st) { return st.x == st.x2 ? st.y2 - st.y + 1 : st.x2 - st.x + 1; }
} // namespace

// The position found doubles as the remark's rank for Pick, so the order of situations_ matters as
// well as its contents.
int DblCrossDisplay::FindSituation(int situation) const {
  for (int i = 0; i < 24; ++i)
    if (situations_[i] == situation)
      return i;
  return -1;
}

bool DblCrossDisplay::HasComputerSeat() const {
  for (int seat = 0; seat < shown_.numPlayers && seat < 4; ++seat)
    if (!IsHumanSeat(seat))
      return true;
  return false;
}

// Draws one of the kinds set in the bit mask and turns it into a remark number, or -1 for silence.
// The talker comes back as a seat, as -1 to let SayLine pick a computer seat, or as -2 when there
// is no computer seat or no kind to draw from.
int DblCrossDisplay::ChooseSituation(uint8_t kinds, int points, int16_t *talker) {
  *talker = -2;
  if (!HasComputerSeat() || !kinds)
    return -1;
  int list[7], n = 0;
  for (int bit = 0; bit < 7; ++bit)
    if (kinds & (1 << bit))
      list[n++] = 1 << bit;
  int kind = list[RandomNumber(n * 100) / 100];
  // A score of 1 to 14 has no remark, so another kind gets a second chance. The redraw happens
  // once and may give DCT_SCORE again, which then stays silent.
  if (kind == DCT_SCORE && points >= 1 && points <= 14 && n > 1)
    kind = list[RandomNumber(n * 100) / 100];
  const int mover = curPlayer_;
  const bool computer = !IsHumanSeat(mover);
  int situation = -1;
  switch (kind) {
  case DCT_SCORE:
    situation = computer ? GENERIC_GOOD_RESULT_FOR_ME : GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN;
    *talker = int16_t(computer ? mover : -1);
    if (points >= 1 && points <= 14) {
      situation = -1;
      *talker = -1;
    } else if (points <= 0) {
      situation = computer ? GENERIC_BAD_RESULT_FOR_ME : GENERIC_BAD_RESULT_FOR_OPPONENT_HUMAN;
    }
    break;
  case DCT_STANDINGS:
  case DCT_GAME_RESULT: {
    int leader = -1, last = -1;
    bool tie = false;
    int tied[4], tiedCount = 0;
    for (int seat = 0; seat < shown_.numPlayers && seat < 4; ++seat) {
      // For standings the play's points are added to the mover's shown score; a game result takes
      // the shown scores as they stand. With 40 shown and 12 points, the mover is ranked at 52.
      const int score = ShownScore(seat) + (kind == DCT_STANDINGS && seat == mover ? points : 0);
      const int top = leader < 0 ? 0 : ShownScore(leader) + (kind == DCT_STANDINGS && leader == mover ? points : 0);
      const int low = last < 0 ? 0 : ShownScore(last) + (kind == DCT_STANDINGS && last == mover ? points : 0);
      if (leader < 0 || score > top) {
        leader = seat;
        // A higher score ends a tie among lower ones: 30, 30, 40 finishes with seat 2 leading
        // alone.
        tie = false;
        tiedCount = 0;
      } else if (score == top) {
        tie = true;
        if (!IsHumanSeat(seat))
          tied[tiedCount++] = seat;
      }
      if (last < 0 || score < low)
        last = seat;
    }
    auto scoreOf = [&](int seat) { return ShownScore(seat) + (kind == DCT_STANDINGS && seat == mover ? points : 0); };
    if (kind == DCT_GAME_RESULT) {
      humanWinner_ = -1;
      if (tie) {
        if (tiedCount > 0) {
          situation = GENERIC_TIED_GAME;
          *talker = int16_t(tied[RandomNumber(tiedCount)]);
        }
      } else if (leader >= 0 && !IsHumanSeat(leader)) {
        situation = GENERIC_I_WON;
        *talker = int16_t(leader);
      } else if (leader >= 0) {
        situation = GENERIC_HUMAN_WON;
        *talker = -1;
        humanWinner_ = leader;
      }
      break;
    }
    *talker = -1;
    // No remark while the lead is shared, or while the leader or the last seat stands at 0.
    if (tie || leader < 0 || last < 0 || scoreOf(leader) == 0 || scoreOf(last) == 0)
      break;
    // Picks the top or the bottom seat at random and speaks only if that is the mover, so a mover
    // in the middle gets no standings remark.
    const int picked = RandomNumber(2) == 1 ? leader : last;
    if (picked != mover)
      break;
    const bool ahead = picked != last;
    situation = computer ? (ahead ? GENERIC_I_AM_AHEAD : GENERIC_I_AM_BEHIND)
                         : (ahead ? GENERIC_YOU_ARE_AHEAD : GENERIC_YOU_ARE_BEHIND);
    *talker = int16_t(computer ? mover : -1);
    break;
  }
  case DCT_MY_SCORE:
    // Unlike DCT_SCORE this has no silent range: a 5 point play already counts as a good result.
    situation = points <= 0 ? GENERIC_BAD_RESULT_FOR_ME : GENERIC_GOOD_RESULT_FOR_ME;
    *talker = int16_t(mover);
    break;
  case DCT_LUCK:
    situation = computer ? GENERIC_I_AM_LUCKY : GENERIC_YOU_ARE_LUCKY;
    *talker = int16_t(computer ? mover : -1);
    break;
  case DCT_WAITING:
    situation = computer ? GENERIC_I_START_GAME : GENERIC_YOUR_TURN_I_AM_WAITING;
    *talker = int16_t(computer ? mover : -1);
    break;
  default: // DCT_SILENT
    *talker = -1;
    break;
  }
  return situation;
}

// Walks the play report step by step, adding up its points while pick keeps the best ranked
// remark. If no step chose one, ChooseSituation supplies a general remark from the total. The
// points are added on top of ShownScore and tile owners are looked up in shown_, so both must
// still be as they were before the play.
int DblCrossDisplay::ChooseReportSituation(const DblCrossPlayReport &r, int16_t *talker) {
  *talker = -1;
  Shell *shell = TheShell();
  if (!shell || !shell->IsSpeechOn(false) || !HasComputerSeat())
    return -1;
  DblCrossServer *server = client_ ? client_->GetServer() : nullptr;
  const int mover = curPlayer_;
  const bool human = IsHumanSeat(mover);
  Pick pick{this};
  // The I form with the mover talking, or the you form for a person's play.
  auto choose = [&](int iForm, int16_t youTalker) {
    pick.chosen = human ? iForm + YOU_OFFSET : iForm;
    pick.talker = human ? youTalker : int16_t(mover);
  };
  auto ownerOfCell = [&](int x, int y) -> int16_t {
    const int colour = TileColour(shown_, x, y);
    for (int seat = 0; seat < shown_.numPlayers && seat < 4; ++seat)
      if (ColourIn(shown_, seat) == colour)
        return int16_t(seat);
    ReportAssert("ii < m_numPlayers", "dbldisp", __LINE__);
    return -1;
  };
  int multiplier = multiplier_, points = 0, special = 0;
  uint8_t extra = 0;
  bool wordSeen = false, stabilised = false;
  const int rackLeft = RackTileCount(mover) - 1;
  const int before = ShownScore(mover);
  int pos = 0;
  DblCrossStep st;
  // The rest of the report after a bomb: what it took and from whom.
  auto scanTail = [&](int bombKind) {
    int removals = 0, perSeat[4] = {};
    DblCrossStep t;
    // Shares pos with the main loop, so once a tail has been scanned the main loop finds no more
    // steps.
    while (ReadStep(r.steps.data(), r.length, &pos, &t)) {
      if (t.kind == DCS_REMOVE) {
        const int16_t owner = ownerOfCell(t.x, t.y);
        if (bombKind == DCS_BOMB_PLAYED && owner >= 0)
          ++perSeat[owner];
        if (bombKind == DCS_COLOR_BOMB && removals == 0 && owner >= 0 && !IsHumanSeat(owner))
          pick.talker = owner;
        ++removals;
      } else if (t.kind == DCS_WORD) {
        points += WordLength(t) * multiplier;
        if (WordLength(t) > 6)
          choose(I_MAKE_LONG_WORD, pick.talker);
      } else if (t.kind == DCS_STABILIZE) {
        points += multiplier * int8_t(t.value8);
      }
    }
    if (bombKind == DCS_BOMB_PLAYED && removals > 0) {
      if (human) {
        int most = -1;
        // For a person's bomb the computer seat that lost the most tiles answers; a tie goes to
        // the lower seat, and -1 remains if no computer seat lost one.
        for (int seat = 0; seat < shown_.numPlayers && seat < 4; ++seat)
          if (!IsHumanSeat(seat) && perSeat[seat] > 0 && (most < 0 || perSeat[seat] > perSeat[most]))
            most = seat;
        pick.talker = int16_t(most);
      } else {
        pick.talker = int16_t(mover);
      }
    }
    return removals;
  };
  // A long word found in the tail is kept; without this test the bomb remark would overwrite it.
  auto longWordChosen = [&] { return pick.chosen == I_MAKE_LONG_WORD || pick.chosen == I_MAKE_LONG_WORD + YOU_OFFSET; };
  auto colourBomb = [&](const DblCrossStep &s) {
    if (s.value8 == 0) {
      points += 16 * multiplier;
      special += 16 * multiplier;
      return;
    }
    points += 8 * multiplier;
    special += 8 * multiplier;
    // The talker the scan of the tail set stands, whatever is chosen.
    if (pick.Counts(I_PLAY_COLORED_BOMB) && scanTail(DCS_COLOR_BOMB) > 0 && !longWordChosen())
      choose(I_PLAY_COLORED_BOMB, pick.talker);
  };
  while (ReadStep(r.steps.data(), r.length, &pos, &st)) {
    switch (st.kind) {
    case DCS_WORD:
      points += WordLength(st) * multiplier;
      if (pick.Counts(I_MAKE_LONG_WORD)) {
        if (WordLength(st) > 6)
          choose(I_MAKE_LONG_WORD, pick.talker);
        wordSeen = true;
      }
      break;
    case DCS_STABILIZE:
      points += multiplier * (r.crossLength ? r.crossLength : int8_t(st.value8));
      stabilised = true;
      break;
    case DCS_REMOVE:
      points -= 4 * multiplier;
      // A removal before a stabilise step is taken as an illegal play, remarked on only for a
      // person. After one it is an explosion, and for a person's play the lost tile's owner is
      // named as talker.
      if (!stabilised) {
        if (pick.Counts(YOUR_ILLEGAL_PLAY) && human)
          pick.chosen = YOUR_ILLEGAL_PLAY;
      } else if (pick.Counts(I_STABILIZE_AND_EXPLODE)) {
        choose(I_STABILIZE_AND_EXPLODE, ownerOfCell(st.x, st.y));
      }
      break;
    case DCS_BONUS:
      points += bonusValue_ * multiplier;
      special += bonusValue_ * multiplier;
      if (pick.Counts(st.flag ? I_PLAY_FOR_BONUS : I_GET_BONUS))
        choose(st.flag ? I_PLAY_FOR_BONUS : I_GET_BONUS, pick.talker);
      break;
    case DCS_COLOR_BOMB:
      colourBomb(st);
      break;
    case DCS_BOMB_GAINED:
      points += multiplier * (st.value16 == 2 ? 4 : 2);
      break;
    case DCS_BOMB_PLAYED:
      if (pick.Counts(I_PLAY_DIRECTIONAL_BOMB) && scanTail(DCS_BOMB_PLAYED) > 0 && !longWordChosen())
        choose(I_PLAY_DIRECTIONAL_BOMB, pick.talker);
      break;
    case DCS_MYSTERY: {
      // One number with several ranges: below 200 it is the points themselves, with 100 standing
      // for bonusValue_, and from 200 up particular numbers select an effect. Without a server it
      // is 0.
      const int outcome = server ? server->valueTable.Outcome(st.value16) : 0;
      if (st.flag) {
        if (!pick.Counts(I_PLAY_FOR_BONUS))
          break;
        pick.chosen = human ? I_PLAY_FOR_BONUS + YOU_OFFSET : I_PLAY_FOR_BONUS;
      }
      if (outcome < 200) {
        const int value = outcome == 100 ? bonusValue_ : outcome;
        points += value * multiplier;
        special += value * multiplier;
        const int candidate = outcome < 1 ? I_GET_NEGATIVE_BONUS : I_GET_BONUS;
        const int best = pick.best;
        if (pick.Counts(candidate)) {
          if (points == 0 && human) {
            // No remark suits a person's total of 0, so the rank just claimed is given back for
            // later steps.
            pick.best = best;
            break;
          }
          // The remark follows the running total, not this outcome alone. With a multiplier of 1,
          // three removals at -4 and then an outcome of 10 give -2, which is spoken of as a
          // negative bonus.
          if (human)
            pick.chosen = points >= 1 ? I_GET_BONUS + YOU_OFFSET : points < 0 ? I_GET_NEGATIVE_BONUS + YOU_OFFSET : pick.chosen;
          else if (points >= 1)
            pick.chosen = I_GET_BONUS, pick.talker = int16_t(mover);
          else if (points < 0)
            pick.chosen = I_GET_NEGATIVE_BONUS, pick.talker = int16_t(mover);
          else
            pick.chosen = GENERIC_BAD_RESULT_FOR_ME, pick.talker = int16_t(mover);
        }
      } else if (outcome == 200) {
        // Affects only the steps that follow; points already added stay as they are.
        multiplier = 2;
        if (rackLeft != 0 && pick.Counts(I_GET_DOUBLER))
          choose(I_GET_DOUBLER, pick.talker);
      } else if (outcome == 300) {
        if (shown_.bagCount > 0 && pick.Counts(I_GET_FILL_RACK))
          choose(I_GET_FILL_RACK, pick.talker);
      } else if (outcome >= 30043 && outcome <= 30046) {
        colourBomb(st);
      } else if (outcome == 30047 || outcome == 30048 || outcome == 30049) {
        points += (outcome == 30049 ? 4 : 2) * multiplier;
        special += (outcome == 30049 ? 4 : 2) * multiplier;
        // Kept for the fallback at the end, where it adds luck to the kinds that may be drawn.
        extra = DCT_LUCK;
      } else if (outcome > 30049) {
        points -= 4 * multiplier;
        if (pick.Counts(YOUR_ILLEGAL_PLAY)) {
          pick.chosen = human ? GENERIC_BAD_RESULT_FOR_OPPONENT_HUMAN : GENERIC_BAD_RESULT_FOR_ME;
          pick.talker = human ? pick.talker : int16_t(mover);
        }
      }
      break;
    }
    default:
      break;
    }
  }
  int high = 0;
  for (int seat = 0; seat < shown_.numPlayers && seat < 4; ++seat)
    high = ShownScore(seat) > high ? ShownScore(seat) : high;
  // With 60 points, 16 of them special, and a multiplier of 2, (60 - 16) / 2 = 22 is over 20. The
  // strict test keeps a remark already chosen at the same rank.
  if ((points - special) / multiplier > 20 || points > 50) {
    if (pick.Counts(I_GET_HIGH_BONUS, true))
      choose(I_GET_HIGH_BONUS, pick.talker);
  } else if (before + points > 100 && before < 100 && FindSituation(GENERIC_GOOD_RESULT_FOR_ME) < pick.best &&
             before + points > high - 50) {
    // Reached when the play carries the mover past 100 and to within 50 points of the top shown
    // score: 90 + 15 = 105 passes if the highest is below 155.
    pick.best = FindSituation(GENERIC_GOOD_RESULT_FOR_ME);
    pick.chosen = human ? GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN : GENERIC_GOOD_RESULT_FOR_ME;
    pick.talker = human ? pick.talker : int16_t(mover);
  }
  *talker = pick.talker;
  if (pick.chosen >= 0)
    return pick.chosen;
  if (!wordSeen && points == 0)
    return -1;
  // A computer also gets DCT_MY_SCORE, so its 8 point play can still draw a remark although
  // DCT_SCORE is silent there.
  return ChooseSituation(uint8_t(extra | DCT_SCORE | (human ? 0 : DCT_MY_SCORE)), points, talker);
}

// Returns true only when a character has been told to speak. While talking_ is set further remarks
// are refused, not queued; this method sets the flag but doesn't clear it.
bool DblCrossDisplay::SayLine(int situation, int16_t talker) {
  Shell *shell = TheShell();
  if (talking_ || situation < 0 || !shell || !shell->IsSpeechOn(false) || !HasComputerSeat())
    return false;
  if (talker == -1) {
    int seats[4], n = 0;
    for (int seat = 0; seat < shown_.numPlayers && seat < 4; ++seat)
      if (!IsHumanSeat(seat))
        seats[n++] = seat;
    // HasComputerSeat was checked above, so the list holds at least one seat here.
    talker = int16_t(seats[RandomNumber(n)]);
  }
  if (talker < 0 || talker > 3 || IsHumanSeat(talker))
    return false;
  SituationReport report{talker, -1, situation, 1.0, 0.5};
  if (situation < 3054) {
    if (situation == GENERIC_I_START_GAME || situation == GENERIC_YOUR_TURN_I_AM_WAITING)
      report.importance = 1.0;
  } else {
    struct Row {
      int specific, generic;
      double chance, importance;
    };
    // Each row names a general remark as the alternative to a specific one, with its chance and
    // the importance; -1 means no alternative. For example 3066, the you form of I_GET_BONUS (3055
    // + 11), has 1037 at 0.25 and importance 0.5.
    static const Row kRows[] = {
        {3054, -1, 0, 0.75},   {3065, -1, 0, 0.75},   {3055, 1012, 0.25, 0.5}, {3066, 1037, 0.25, 0.5},
        {3056, 1012, 0.25, 0.75}, {3057, 1012, 0.25, 0.75}, {3067, 1037, 0.25, 0.75}, {3068, 1037, 0.25, 0.75},
        {3058, 1063, 0.25, 0.75}, {3060, 1063, 0.25, 0.75}, {3061, 1063, 0.25, 0.75}, {3062, 1063, 0.25, 0.75},
        {3064, 1063, 0.25, 0.75}, {3069, 1064, 0.25, 0.75}, {3071, 1064, 0.25, 0.75}, {3072, -1, 0, 0.75},
        {3073, -1, 0, 0.75},   {3075, -1, 0, 0.75},   {3070, -1, 0, 0.75},     {3059, 1046, 0.25, 0.75},
        {3063, 1046, 0.25, 0.75}, {3074, 1000, 0.25, 0.75}, {3076, 1000, 0.25, 0.75}};
    report.situation = situation;
    report.alternative = -1;
    report.alternativeProbability = 0;
    report.importance = 0.75;
    for (const Row &row : kRows)
      if (row.specific == situation) {
        report.alternative = row.generic;
        report.alternativeProbability = row.chance;
        report.importance = row.importance;
      }
  }
  Character *character = shell->GetCharacter(talker);
  if (!character) {
    if (vokScript *script = GetScript())
      script->Cue();
    return false;
  }
  talking_ = true;
  lastSaid_ = situation;
  // Set before the line starts, so the state is in place by the time the script handed to the
  // character runs on.
  if (vokScript *script = GetScript())
    script->SetNextState(DblCrossLinesScript::kLineDone);
  character->DoLipSyncComplete(&report, GetScript(), 0, -1, true);
  return true;
}
