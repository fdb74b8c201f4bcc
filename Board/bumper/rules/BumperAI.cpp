/*
 * Picks the computer player's move by giving each legal candidate a type, which ranks it, and a
 * value, which settles ties within a type. ChooseMove starts the search; FindBestMove tries each
 * piece with the card and passes candidates to the rating methods, which report to ConsiderMove,
 * the keeper of the best record. An 8 goes to FindBestSplit, which plays trial moves on the live
 * position and must put it back. Higher skill levels switch on more of the judgements.
 */
#include "bumper/rules/BumperAI.h"
#include "bumper/rules/BumperHost.h"
#include "bumper/rules/BumperState.h"

#include <cstdio>

using namespace bumper;

namespace {
BumperHost &Host() { return BumperHost::Get(); }

// The arguments have a fixed order, so a format passed here must take a number, a string and then
// four numbers. Longer text is cut to fit the buffer.
void Trace(const char *format, int a, const char *name, int b, int c, int d, int e) {
  char line[256];
  std::snprintf(line, sizeof line, format, a, name, b, c, d, e);
  Host().Trace(line);
}

// The range test relies on kHome1 to kHome4 being consecutive values.
bool IsHome(int space) {
  const int kind = BumperState::GetSpaceKind(space);
  return !BumperState::IsTrack(space) && kind >= kHome1 && kind <= kHome4;
}
bool IsFinish(int space) { return !BumperState::IsTrack(space) && BumperState::GetSpaceKind(space) == kFinish; }
bool IsPit(int space) { return !BumperState::IsTrack(space) && BumperState::GetSpaceKind(space) == kPit; }
} // namespace

// The table is indexed by type - BEM_NOMOVE, so it needs one name for each type in the enum's
// order. That order is also the ranking ConsiderMove uses, so moving a type changes play as well
// as the log.
const char *BumperAI::GetMoveTypeName(int type) {
  static const char *const kNames[] = {
      "BEM_NOMOVE", "BEM_BACK_OUT_OF_HOME_EXPOSED", "BEM_BACK_OUT_OF_HOME_SAFE", "BEM_BACK_OUT_OF_HOME",
      "BEM_TURBO_OPP_HOME", "BEM_OILSLICK_BUMP_ME", "BEM_SWAP_HELPS_OPP", "BEM_TURBO_OPP",
      "BEM_IF_NECESSARY_DANGEROUS", "BEM_IF_NECESSARY", "BEM_LINGER_NEAR_START", "Nothing", "BEM_FORWARD",
      "BEM_SWAP_SMALL", "BEM_ONTO_TURBO", "BEM_LEAVE_DANGEROUS", "BEM_LEAVE_DANGEROUS_ONTO_TURBO",
      "BEM_BACKWARD_NEAR_TO_HOME", "BEM_ACTIVATE_TURBO", "BEM_CAPTURE_OPP_OFF_TURBO", "BEM_CAPTURE_OPP",
      "BEM_OILSLICK_BUMP_OPP", "BEM_EXIT_PIT", "BEM_SWAP_NORMAL", "BEM_CAPTURE_OPP_NEAR_HOME", "BEM_SWAP_N_SLICK",
      "BEM_SWAP_DEFENSE", "BEM_SWAP_GREAT", "BEM_BUMPEM_OPP", "BEM_BUMPEM_OPP_CLOSE_TO_HOME",
      "BEM_ENTER_FINISH_FROM_HOME", "BEM_OILSLICK_BUMP_MANY_OPP", "BEM_ENTER_HOME", "BEM_ENTER_FINISH_FROM_NORMAL",
      "BEM_TURBO_TO_HOME", "BEM_PREVENT_LOSS", "BEM_I_CAN_WIN"};
  return type >= BEM_NOMOVE && type <= BEM_I_CAN_WIN ? kNames[type - BEM_NOMOVE] : "?";
}

void BumperAI::ClearBestMove(BumperMove *record) {
  if (!record) {
    Host().Assert("bestMove", __LINE__);
    return;
  }
  *record = BumperMove{};
}

// A higher type wins whatever the values are: a forward move worth 12 loses to a capture worth 3.
// Within one type the larger value wins, and an equal one leaves the earlier candidate in place.
// The two backing-out types instead prefer the smaller GetDistance result.
void BumperAI::ConsiderMove(BumperMove *best, int type, int value, int from, int to) {
  if (!best) {
    Host().Assert("false", __LINE__);
    return;
  }
  bool better = type > best->type;
  if (type == best->type) {
    if (type == BEM_BACK_OUT_OF_HOME_EXPOSED || type == BEM_BACK_OUT_OF_HOME_SAFE)
      better = state_.GetDistance(to, 2, player_) < state_.GetDistance(best->to, 2, player_);
    else
      better = value > best->value;
  }
  if (better) {
    *best = BumperMove{from, to, type, value};
    // The log gets the winner here and the losers below; a repeat of the move already held is not
    // logged.
    Trace("*** Zira'da AI: Best New Move, player %d: %s (%d), from %d to %d, value = %d\n", player_,
          GetMoveTypeName(type), type, from, to, value);
  } else if (!(type == best->type && from == best->from && to == best->to)) {
    Trace("--- Zira'da AI: Weak Move, player %d: %s (%d), from %d to %d, value = %d\n", player_, GetMoveTypeName(type),
          type, from, to, value);
  }
}

// Starts with -1 in f, which tells FindBestMove that no particular piece is asked for. With
// neither a card nor a split remainder the search is skipped and the answer stays -1, -1, false.
// Each output pointer may be null.
void BumperAI::ChooseMove(int player, int skill, int *from, int *to, bool *bump) {
  SetPlayer(player, skill);
  int f = -1, t = -1;
  bool b = false;
  if (state_.live.currentCard != 0 || state_.live.splitRemainder != 0)
    FindBestMove(&f, &t, &b);
  if (from)
    *from = f;
  if (to)
    *to = t;
  if (bump)
    *bump = b;
}

// Steps one space at a time, forward for a positive count and backward for a negative one. If the
// path ends early it returns -1, which RateMove rejects, and walked holds only the steps made. A
// full walk of -4 reports -4, so backward moves carry negative values into the ranking.
int BumperAI::Walk(int from, int count, int *walked) const {
  int s = from, steps = 0;
  for (int i = 0; i < (count < 0 ? -count : count); ++i) {
    s = count > 0 ? state_.GetNextSpace(s, player_) : state_.GetPreviousSpace(s);
    if (s == -1)
      break;
    ++steps;
  }
  if (walked)
    *walked = count < 0 ? -steps : steps;
  return s;
}

// A colour nobody plays gives -1 and counts as no pieces, which keeps -1 from reaching the count.
bool BumperAI::HasPiecesInPitOfColour(int colour) const {
  const int p = state_.GetPlayerOfColor(colour);
  return p != -1 && state_.CountPiecesInPit(p) > 0;
}

// On entry from is also an input: a space there limits the search to the piece on it, and -1
// allows all pieces. With no legal move from and to are left as they were. A card of 8 is passed
// on to FindBestSplit, while the rest of a split is handled here as a plain walk.
void BumperAI::FindBestMove(int *from, int *to, bool *bump) {
  if (bump)
    *bump = false;
  if (!state_.HasLegalMove(player_, -1))
    return;
  const int card = state_.live.currentCard, rest = state_.live.splitRemainder;
  if (card == 8) {
    FindBestSplit(from, to);
    return;
  }
  const int only = from ? *from : -1;
  BumperMove best;
  ClearBestMove(&best);
  const int pieces = state_.GetPiecesPerPlayer(), n = state_.GetNumPlayers();
  for (int k = 0; k < pieces; ++k) {
    const int m = state_.live.players[player_].pieceSpace[k];
    if (IsFinish(m) || (only != -1 && m != only))
      continue;
    if (!IsPit(m)) {
      // With a split remainder both counts are the same number, so the second rating repeats the
      // first and changes nothing.
      const int forward = rest ? rest : BumperState::GetForwardCount(card);
      const int backward = rest ? rest : BumperState::GetBackwardCount(card);
      int walked = 0;
      int dest = Walk(m, forward, &walked);
      RateMove(forward, m, dest, walked, &best);
      dest = Walk(m, backward, &walked);
      RateMove(backward, m, dest, walked, &best);
    }
    // The rest of a split can only be walked; leaving the pit, swapping and bumping from the pit
    // belong to a fresh card.
    if (rest)
      continue;
    if (BumperState::IsPitCard(card) && IsPit(m)) {
      const int exit = state_.GetNextSpace(m, player_);
      if (state_.IsLegalMove(player_, m, exit))
        ConsiderMove(&best, BEM_EXIT_PIT, 0, m, exit);
    }
    for (int t = 0; t < kTrackSpaces; ++t) {
      const int o = state_.GetOwnerOfPieceOnSpace(t, -1);
      if (o == -1 || o == player_ || o >= n)
        continue;
      if (card == 7 && BumperState::IsTrack(m))
        RateSwap(m, t, &best);
      else if (card == 13 && IsPit(m))
        RateBumpem(m, t, &best);
    }
  }
  if (from)
    *from = best.from;
  if (to)
    *to = best.to;
  // For a 7 the flag separates walking onto the target from trading places with it. RateSwap gives
  // the capture types to targets with a gain of exactly 7, and a finish space can only be reached
  // by walking.
  if (card == 7 && bump)
    *bump = best.type == BEM_CAPTURE_OPP || best.type == BEM_ENTER_FINISH_FROM_NORMAL ||
            best.type == BEM_CAPTURE_OPP_NEAR_HOME || IsFinish(best.to);
}

// Rates trading the piece on m with the opponent on t. Both places are measured as progress along
// the mover's own route, so from 20 to 32 is a gain of 12 before any slick adjustment. The chain
// below takes the first case that fits, so its order is part of the ranking.
void BumperAI::RateSwap(int m, int t, BumperMove *record) {
  const int o = state_.GetOwnerOfPieceOnSpace(t, -1);
  int mine = state_.GetTrackProgress(player_, m), theirs = state_.GetTrackProgress(player_, t);
  const bool good = (mine < theirs && !state_.PassesOwnTurnOff(player_, m, t)) || state_.IsInHomeZone(player_, t);
  auto offer = [&](int type, bool goodSwap) {
    ConsiderMove(record, type, theirs - mine, m, t);
    // The flag is set only if the record now holds this type. Each type is offered with one fixed
    // flag, so a tie between two swaps of the same type still leaves the right value.
    if (record->type == type)
      state_.live.swapIsGood = goodSwap;
  };
  int count = 0;
  if (skill_ >= 2) {
    if (state_.IsOpponentSlickStart(player_, t)) {
      mine += 5;
      if (state_.CountOnSlick(player_, t, &count, -1))
        offer(BEM_OILSLICK_BUMP_ME, false);
    }
    if (state_.IsOpponentSlickStart(o, m)) {
      theirs += 5;
      if (state_.CountOnSlick(o, m, &count, player_))
        offer(BEM_OILSLICK_BUMP_ME, false);
    }
  }
  const int gain = theirs - mine;
  const bool mInTheirs = state_.IsInHomeZone(o, m), tInTheirs = state_.IsInHomeZone(o, t);
  const bool mInMine = state_.IsInHomeZone(player_, m), tInMine = state_.IsInHomeZone(player_, t);
  if (skill_ >= 3 && mInTheirs)
    offer(BEM_SWAP_HELPS_OPP, false);
  else if (skill_ >= 3 && tInTheirs && state_.CountPiecesOutside(o) == 1 &&
           !(state_.CountPiecesOutside(player_) == 1 && mInMine))
    offer(BEM_PREVENT_LOSS, true);
  else if (skill_ >= 3 && tInTheirs && !mInMine)
    offer(BEM_SWAP_DEFENSE, true);
  else if (skill_ >= 2 && gain == 7) {
    if (state_.GetTurboSpaces() && BumperState::IsTurboSpace(t))
      offer(BEM_SWAP_SMALL, false);
    else
      ConsiderMove(record, tInTheirs ? BEM_CAPTURE_OPP_NEAR_HOME : BEM_CAPTURE_OPP, gain, m, t);
  } else if (!good)
    offer(BEM_IF_NECESSARY, false);
  else if (skill_ >= 2 && !mInMine && tInMine)
    offer(BEM_SWAP_GREAT, true);
  else if (gain < 10 && !tInMine)
    offer(BEM_SWAP_SMALL, false);
  else if (skill_ >= 2 && state_.IsOpponentSlickStart(player_, t) && !state_.CountOnSlick(player_, t, &count, -1) &&
           count >= 1)
    offer(BEM_SWAP_N_SLICK, true); // the slide sweeps opponents and none of the mover's own
  else
    offer(BEM_SWAP_NORMAL, true);
}

// The value is the target's progress on the mover's route, plus 5 for the slide on a slick start:
// 30 becomes 35. One target may be offered under several types; ConsiderMove keeps the highest,
// and the plain bump at the end makes sure that each target is offered at least once.
void BumperAI::RateBumpem(int pit, int t, BumperMove *record) {
  const int o = state_.GetOwnerOfPieceOnSpace(t, -1);
  int v = state_.GetTrackProgress(player_, t), count = 0;
  if (skill_ >= 2 && state_.IsOpponentSlickStart(player_, t)) {
    v += 5;
    if (state_.CountOnSlick(player_, t, &count, -1))
      ConsiderMove(record, BEM_OILSLICK_BUMP_ME, v, pit, t);
  }
  if (skill_ >= 3 && state_.IsInHomeZone(o, t))
    ConsiderMove(record, state_.CountPiecesOutside(o) == 1 ? BEM_PREVENT_LOSS : BEM_BUMPEM_OPP_CLOSE_TO_HOME, v, pit,
                 t);
  ConsiderMove(record, BEM_BUMPEM_OPP, v, pit, t);
}

// Rates one walk of count steps; a zero count, a walk off the path and an illegal move are dropped
// first. The first matching case sets the type, so entering home or the finish goes before slicks,
// captures and turbo spaces. The later cases are about where the piece leaves from and what
// threatens it.
void BumperAI::RateMove(int count, int from, int to, int value, BumperMove *record) {
  if (count == 0 || to < 0 || !state_.IsLegalMove(player_, from, to))
    return;
  // Below skill 2 a backward move is not examined for slicks, captures or turbo spaces and ends up
  // as BEM_IF_NECESSARY.
  const bool judged = count >= 1 || (count < 0 && skill_ >= 2);
  const bool turbo = state_.GetTurboSpaces();
  const int owner = state_.GetOwnerOfPieceOnSpace(to, -1);
  int type = BEM_NOMOVE;
  bool unset = true;
  if (count > 0 && (IsHome(to) || IsFinish(to))) {
    if (BumperState::IsTrack(from))
      type = IsFinish(to) ? BEM_ENTER_FINISH_FROM_NORMAL : BEM_ENTER_HOME;
    else
      type = IsFinish(to) ? BEM_ENTER_FINISH_FROM_HOME : BEM_FORWARD;
    // With four pieces and three finished, this piece completes the set, so the move outranks all
    // other types.
    if (IsFinish(to) && state_.CountPiecesFinished(player_) == state_.GetPiecesPerPlayer() - 1)
      type = BEM_I_CAN_WIN;
  } else if (count < 0 && IsHome(from) && BumperState::IsTrack(to)) {
    if (owner != -1) {
      type = BEM_BACK_OUT_OF_HOME;
    } else {
      // Looks back up to 12 track spaces from the landing space for an opponent's piece that could
      // catch up with this one.
      bool exposed = false;
      for (int i = 0, s = state_.GetPreviousSpace(to); i < 12 && BumperState::IsTrack(s);
           ++i, s = state_.GetPreviousSpace(s)) {
        const int o = state_.GetOwnerOfPieceOnSpace(s, -1);
        exposed = exposed || (o != -1 && o != player_);
      }
      type = exposed ? BEM_BACK_OUT_OF_HOME_EXPOSED : BEM_BACK_OUT_OF_HOME_SAFE;
    }
  } else if (judged && state_.IsOpponentSlickStart(player_, to)) {
    value += 5;
    int swept = 0;
    // A true result means one of the mover's own pieces would be swept, which outweighs the
    // opponents counted in swept.
    if (state_.CountOnSlick(player_, to, &swept, -1))
      type = BEM_OILSLICK_BUMP_ME;
    else
      type = swept == 1 ? BEM_OILSLICK_BUMP_OPP : swept == 0 ? BEM_FORWARD : BEM_OILSLICK_BUMP_MANY_OPP;
  } else if (judged && owner != -1) {
    if (!turbo || !BumperState::IsTurboSpace(to)) {
      if (owner == player_)
        Host().Assert("bumperState->GetOwnerOfPieceOnSpace(to) != me", __LINE__);
      if (state_.IsInHomeZone(owner, to))
        type = BEM_CAPTURE_OPP_NEAR_HOME;
      else
        type = turbo && BumperState::IsTurboSpace(from) ? BEM_CAPTURE_OPP_OFF_TURBO : BEM_CAPTURE_OPP;
    } else if (skill_ <= 1) {
      type = count < 1 ? BEM_IF_NECESSARY : BEM_FORWARD;
    } else {
      type = RateTurboBump(to);
    }
  } else if (judged && turbo && BumperState::IsTurboSpace(to)) {
    // A side has 15 spaces and its index serves as its colour: space 34 is place 4 on side 2.
    // Standing on a pit exit is dangerous while that colour still has pieces waiting in the pit.
    const bool dangerousExit = BumperState::IsTrack(from) && from % 15 == kPitExitPosition &&
                               HasPiecesInPitOfColour(from / 15);
    const bool slick = skill_ >= 3 && (BumperState::IsSlickStart(from) || BumperState::IsOnSlick(from)) &&
                       state_.IsThreatenedBySlick(player_, from);
    type = dangerousExit || slick ? BEM_LEAVE_DANGEROUS_ONTO_TURBO : BEM_ONTO_TURBO;
  } else if (turbo && BumperState::IsTurboSpace(from) && skill_ >= 2) {
    type = count < 1 && state_.IsNearOwnExit(player_, from, skill_, count) ? BEM_BACKWARD_NEAR_TO_HOME
                                                                           : BEM_IF_NECESSARY;
  } else if (skill_ <= 1) {
    type = count < 1 ? BEM_IF_NECESSARY : BEM_FORWARD;
  } else {
    const int side = BumperState::GetSpaceColor(from);
    const bool own = side == state_.GetPlayerColor(player_);
    if (BumperState::IsTrack(from) && from % 15 == kPitExitPosition) {
      int exitType = BEM_NOMOVE;
      if (own) {
        // On its own exit a piece goes forward freely when fewer than two are in play. Otherwise a
        // short step is favoured while others wait in the pit, as it clears the exit: 3 steps rate
        // BEM_FORWARD, 6 steps BEM_LINGER_NEAR_START.
        if (state_.CountPiecesInPlay(player_, true) < 2 && count > 0)
          exitType = BEM_FORWARD;
        else if (count < 5 && (state_.CountPiecesInPit(player_) > 0 || count < 1))
          exitType = count < 1 ? BEM_BACKWARD_NEAR_TO_HOME : BEM_FORWARD;
        else
          exitType = BEM_LINGER_NEAR_START;
      } else if (HasPiecesInPitOfColour(side)) {
        exitType = BEM_LEAVE_DANGEROUS;
      }
      if (exitType != BEM_NOMOVE) {
        ConsiderMove(record, exitType, value, from, to);
        return;
      }
    }
    if (to == BumperState::GetTrackSpace(side, kPitExitPosition) && !own && HasPiecesInPitOfColour(side)) {
      ConsiderMove(record, BEM_IF_NECESSARY, value, from, to);
      return;
    }
    if (BumperState::IsOnSlick(from) && !BumperState::IsOnSlick(to) && state_.IsThreatenedBySlick(player_, from)) {
      ConsiderMove(record, BEM_LEAVE_DANGEROUS, value, from, to);
      return;
    }
    if (skill_ >= 3 && BumperState::IsOnSlick(to) && !BumperState::IsOnSlick(from) &&
        state_.IsThreatenedBySlick(player_, to)) {
      type = BEM_IF_NECESSARY;
      // Keeps the default below from replacing the cautious type; only being near the own exit can
      // still raise it.
      unset = false;
    }
    if (!state_.IsNearOwnExit(player_, from, skill_, count)) {
      if (unset)
        type = count < 1 ? BEM_IF_NECESSARY : BEM_FORWARD;
    } else {
      const int least = count < 1 ? BEM_BACKWARD_NEAR_TO_HOME : BEM_LINGER_NEAR_START;
      if (unset || type < least)
        type = least;
    }
  }
  ConsiderMove(record, type, value, from, to);
  // Offered in addition to the type above, so stopping an opponent's last piece near its home
  // outranks an ordinary capture of it.
  if (skill_ >= 3 && (!turbo || !BumperState::IsTurboSpace(to)) && owner != -1 && owner != player_ &&
      state_.CountPiecesOutside(owner) == 1 && state_.IsInHomeZone(owner, to))
    ConsiderMove(record, BEM_PREVENT_LOSS, value, from, to);
}

// Plays out the chain set off by landing on an occupied turbo space, using a local copy of the
// owners so that the position stays untouched. The mover takes the first place, the piece there is
// pushed to the next side, and so on until a place is empty or a piece is on its own colour's
// side. The tallies then decide whom the chain helps.
int BumperAI::RateTurboBump(int to) {
  const int first = state_.GetOwnerOfPieceOnSpace(to, -1);
  if (first == -1) {
    Host().Assert("bumperState->GetOwnerOfPieceOnSpace(toSpace) != -1", __LINE__);
    return BEM_IF_NECESSARY;
  }
  if (skill_ <= 1)
    Host().Assert("skillLevel > SKILL_POOR", __LINE__);
  int spaces[4], owners[4];
  for (int i = 0; i < 4; ++i) {
    // Turbo spaces lie 15 apart, so 10 gives 10, 25, 40 and 55 before the remainder is taken.
    spaces[i] = (to + 15 * i) % kTrackSpaces;
    owners[i] = state_.GetOwnerOfPieceOnSpace(spaces[i], -1);
  }
  int pushed = owners[0];
  owners[0] = player_;
  int mine = 0, others = 0, pushes[kMaxPlayers] = {};
  // Skill 2 looks only at the first push; higher skills follow the chain to its end.
  const int limit = skill_ == 2 ? 1 : 100;
  for (int i = 0, count = 0; pushed != -1 && count < limit; ++count) {
    int &tally = pushed == player_ ? mine : others;
    if (spaces[i] / 15 == state_.GetPlayerColor(pushed)) {
      // The 100 marks a piece sent home. It is far above what single pushes add up to, so the
      // tests for 100 below cannot mistake one for the other.
      tally += 100;
      break;
    }
    const int next = (i + 1) % 4;
    tally += 1;
    pushes[pushed] += 1;
    const int further = owners[next];
    owners[next] = pushed;
    pushed = further;
    i = next;
  }
  if (mine >= 100)
    return BEM_TURBO_TO_HOME;
  if (others >= 100)
    return BEM_TURBO_OPP_HOME;
  bool moverMost = true;
  for (int p = 0; p < kMaxPlayers; ++p)
    moverMost = moverMost && (p == player_ || pushes[p] <= pushes[player_]);
  const int n = state_.GetNumPlayers();
  // The mover's pushes must beat the opponents' average, and no opponent may have more than the
  // mover: 1 push against 2 shared by two opponents in a four-player game passes, since 1 > 0.5.
  if (mine > static_cast<double>(others) / (n > 0 ? n : 1) && moverMost)
    return BEM_ACTIVATE_TURBO;
  if (others == 0)
    Host().Assert("false", __LINE__);
  return BEM_TURBO_OPP;
}

// Finds the first part of an 8; the remainder is chosen later by FindBestMove from the new
// position. From skill 3 on, each first part is rated together with the best use of the remaining
// steps by another piece. Lower skills simply keep the best single first part.
void BumperAI::FindBestSplit(int *from, int *to) {
  const BumperPosition saved = state_.live;
  const int pieces = state_.GetPiecesPerPlayer();
  auto movable = [&](int space) { return !IsPit(space) && !IsFinish(space); };
  int count = 0;
  for (int k = 0; k < pieces; ++k)
    count += movable(state_.live.players[player_].pieceSpace[k]);
  BumperMove first, second, best;
  ClearBestMove(&first), ClearBestMove(&second), ClearBestMove(&best);
  int bestRank = BEM_NOMOVE;
  const int only = from ? *from : -1;
  // With one movable piece there is no partner for a remainder, so it must walk all 8 steps.
  if (count == 1) {
    for (int k = 0; k < pieces; ++k) {
      const int m = state_.live.players[player_].pieceSpace[k];
      if (movable(m)) {
        int walked = 0;
        RateMove(8, m, Walk(m, 8, &walked), walked, &first);
        break;
      }
    }
    if (from)
      *from = first.from;
    if (to)
      *to = first.to;
    return;
  }
  char line[256];
  for (int k = 0; k < pieces; ++k) {
    const int m = saved.players[player_].pieceSpace[k];
    if (!movable(m) || (only != -1 && m != only))
      continue;
    int s = m;
    for (int d = 1; d <= 8; ++d) {
      s = state_.GetNextSpace(s, player_);
      if (s == -1)
        break;
      // Clearing here lets each first part be paired on its own merits. Below skill 3 the record
      // is kept across all pieces and distances, so it ends up holding the answer.
      if (skill_ >= 3)
        ClearBestMove(&first);
      RateMove(d, m, s, d, &first);
      if (skill_ < 3 || first.type == BEM_NOMOVE)
        continue;
      std::snprintf(line, sizeof line, "*** EIGHT MOVE: Piece %d = %d move, test remainder of %d\n", k, d, 8 - d);
      Host().Trace(line);
      ClearBestMove(&second);
      // The first part is played for real because it can change what is legal or worth taking for
      // the second. The position must be restored before the next distance is tried.
      state_.ApplyMove(player_, m, s, false);
      if (d < 8) {
        for (int j = 0; j < pieces; ++j) {
          const int other = state_.live.players[player_].pieceSpace[j];
          if (j == k || !movable(other))
            continue;
          int walked = 0;
          RateMove(8 - d, other, Walk(other, 8 - d, &walked), walked, &second);
        }
      } else {
        // A full 8 has no second part, so a neutral type stands in for it in the sum.
        second.type = BEM_NOTHING;
      }
      // A pair is ranked by the sum of its types, with 5 extra if either part reaches 19. Equal
      // ranks are settled by the summed values: parts of 3 and 5 steps give 8, or 13 if one starts
      // a slick.
      int rank = first.type + second.type;
      if (first.type >= 19 || second.type >= 19)
        rank += 5;
      const int sum = first.value + second.value;
      if (first.type >= -10 && second.type >= -10 && (rank > bestRank || (rank == bestRank && sum > best.value))) {
        best = first;
        best.value = sum;
        bestRank = rank;
        std::snprintf(line, sizeof line, "***** 8 move: Best New move, player %d: piece %d moves %d to %d (%s)\n",
                      player_, k, first.from, first.to, GetMoveTypeName(first.type));
        Host().Trace(line);
        std::snprintf(line, sizeof line, "                             2nd piece moves %d to %d (%s)\n", second.from,
                      second.to, GetMoveTypeName(second.type));
        Host().Trace(line);
        std::snprintf(line, sizeof line, "                             Move Rank: %d, Move Value: %d\n", rank, sum);
        Host().Trace(line);
      }
      state_.live = saved;
    }
  }
  state_.live = saved;
  const BumperMove &answer = skill_ >= 3 ? best : first;
  if (from)
    *from = answer.from;
  if (to)
    *to = answer.to;
}
