// The rules of a move: legality with its reasons, and applying draws, passes and moves.
#include "bumper/rules/BumperHost.h"
#include "bumper/rules/BumperState.h"
#include "common/SaturatingAdd.h"

using namespace bumper;

namespace {
bool Refuse(int *reason, int why) {
  if (reason)
    *reason = why;
  return false;
}
} // namespace

// Refusals are tested in a fixed order and the first that applies is reported, so a caller sees
// one reason even when several hold. from = -1 asks whether a card may be drawn.
bool BumperState::IsLegalMove(int player, int from, int to, int *reason) {
  if (reason)
    *reason = kLegal;
  if (player != live.currentPlayer)
    return Refuse(reason, kNotYourTurn);
  if (from == -1)
    return live.currentCard == 0 && live.splitRemainder == 0 ? true : Refuse(reason, kAlreadyDrawn);
  if (live.currentCard == 0 && live.splitRemainder == 0)
    return Refuse(reason, kMustDrawFirst);
  if (GetOwnerOfPieceOnSpace(from, -1) != player)
    return Refuse(reason, kNotYourPiece);
  if (from == GetPlayerSpace(player, kFinish))
    return Refuse(reason, kAlreadyFinished);
  // The second part of an 8 has to be made by another car; ApplyMove noted where the first one
  // came to rest.
  if (live.splitRemainder != 0 && from == live.splitPieceSpace)
    return Refuse(reason, kMustSplitTwoCars);
  const bool fromPit = GetSpaceKind(from) == kPit && !IsTrack(from);
  if (GetOwnerOfPieceOnSpace(to, -1) == player) {
    // A player's own car blocks the destination except on a turbo space while those are in use, or
    // on the finish. A car leaving the pit gets neither exception.
    if (fromPit || !((IsTurboSpace(to) && GetTurboSpaces()) || to == GetPlayerSpace(player, kFinish)))
      return Refuse(reason, kYouOccupyDestination);
  }
  const int toKind = GetSpaceKind(to);
  if (!IsTrack(to) && toKind >= kPit && toKind <= kFinish && GetSpaceColor(to) != GetPlayerColor(player))
    return Refuse(reason, toKind == kPit ? kOtherPit : kNotYourPersonalSpace);
  const int card = live.currentCard;
  if (fromPit && card != 1 && card != 12 && card != 13)
    return Refuse(reason, kBadStart);
  int why = kLegal;
  if (!IsLegalPart(player, from, to, &why)) {
    if (why != kLegal)
      return Refuse(reason, why);
    // IsLegalPart gave no reason of its own, so one is worked out here: passing the player's own
    // turn-off comes first, then the distance is compared with the card.
    const int d = GetDistance(from, to, player);
    if (card != 7 && IsTrack(from) && IsTrack(to) && PassesOwnTurnOff(player, from, to))
      return Refuse(reason, kCannotBypassHomeStretch);
    return Refuse(reason, d == card ? kNotAllowedThisWay : kWrongNumberOfSpaces);
  }
  return true;
}

// Whether the card allows the move; a reason of its own when the card's rule names one,
// else kLegal with false for the general refusals.
bool BumperState::IsLegalPart(int player, int from, int to, int *reason) {
  const int d = GetDistance(from, to, player);
  // This comes before the card because ApplyMove clears the card after the first part: an 8 begun
  // with 3 leaves card 0 and remainder 5, and only a distance of 5 is then allowed.
  if (live.splitRemainder != 0)
    return d == live.splitRemainder;
  switch (live.currentCard) {
  case 1:
  case 2:
  case 3:
  case 4:
  case 5:
  case 10:
    return d == live.currentCard;
  case 6:
    return d == 6 || d == -9;
  case 9:
    return d == 9 || d == -6;
  case 11:
    return d == 11 || d == -1;
  case 7:
    if (!IsTrack(from))
      return Refuse(reason, kSwapCarNotOnTrack);
    // A distance of exactly 7 is a plain walk and may leave the track. Any other distance can only
    // be a swap, which needs an opponent's car on a track space.
    if (d != 7) {
      if (!IsTrack(to))
        return Refuse(reason, kSwapCarNotOnTrack);
      const int owner = GetOwnerOfPieceOnSpace(to, -1);
      if (owner == -1)
        return Refuse(reason, kSwapTargetEmpty);
      if (owner == player)
        return Refuse(reason, kMustExchangeWithOpponent);
    }
    return true;
  case 8: {
    if (d < 1 || d > 8)
      return false;
    if (d == 8)
      return true;
    // The first part is played on the live position to see whether another car can use up the
    // rest, and the position is then put back whole. ApplyMove runs unchecked because its check
    // would come back into this case without end. The open remainder keeps the turn with the same
    // player, so HasLegalMove asks about the right one.
    const BumperPosition aside = live;
    ApplyMove(player, from, to, false);
    const bool more = HasLegalMove(player, -1);
    live = aside;
    return more ? true : Refuse(reason, kCannotUseAll);
  }
  case 12:
    // Out of the pit a 12 does not count 12 spaces; it only brings the car to the pit exit of its
    // own colour.
    if (GetSpaceKind(from) == kPit && !IsTrack(from))
      return d == 1 && to == GetTrackSpace(GetPlayerColor(player), kPitExitPosition) ? true
                                                                                      : Refuse(reason, kTwelveFromStart);
    return d == 12;
  case 13: {
    if (IsTrack(from) || GetSpaceKind(from) != kPit)
      return Refuse(reason, kMustBumpFromStart);
    if (!IsTrack(to))
      return Refuse(reason, kBumpOffTrack);
    const int owner = GetOwnerOfPieceOnSpace(to, -1);
    if (owner == -1)
      return Refuse(reason, kBumpTargetEmpty);
    if (owner == player)
      return Refuse(reason, kMustBumpOpponent);
    return true;
  }
  default:
    Fail(__LINE__);
    return false;
  }
}

// Tries each destination through IsLegalMove; pieceIndex -1 means all cars. Before a card is drawn
// the answer is false, since drawing is not among the moves tried.
bool BumperState::HasLegalMove(int player, int pieceIndex) {
  if (player < 0 || player >= kMaxPlayers)
    return false;
  const int pieces = GetPiecesPerPlayer();
  for (int k = 0; k < pieces; ++k) {
    if (pieceIndex != -1 && k != pieceIndex)
      continue;
    const int from = live.players[player].pieceSpace[k];
    for (int to = 0; to < kTrackSpaces; ++to)
      if (IsLegalMove(player, from, to))
        return true;
    // Other colours' personal spaces need no trial, as IsLegalMove refuses them.
    for (int kind = kPit; kind <= kFinish; ++kind)
      if (IsLegalMove(player, from, GetPlayerSpace(player, kind)))
        return true;
  }
  return false;
}

bool BumperState::SwapIsGoodForHuman(int player, int opponent, int from, int to) const {
  // The gain must exceed 10: progress 20 to 31 counts as good, 20 to 30 does not unless the car
  // lands in the home zone.
  if (GetTrackProgress(player, to) - GetTrackProgress(player, from) > 10 || IsInHomeZone(player, to))
    return true;
  return opponent != -1 && IsInHomeZone(opponent, to) && !IsInHomeZone(opponent, from);
}

// player = -1 passes and from = -1 draws, with to handed on to DrawCard. Otherwise the order is
// fixed: move the car, settle whoever stood there, run slides, then pass the turn and name the
// event.
void BumperState::ApplyMove(int player, int from, int to, bool check) {
  if (player == -1) {
    // A 3 that cannot be used still leaves the turn with the same player, who draws again once the
    // card is cleared.
    if (live.currentCard != 3) {
      live.eventKind = kPassEvent;
      live.eventPlayer = live.currentPlayer;
      live.currentPlayer = GetNextPlayer(live.currentPlayer);
    }
    live.currentCard = 0;
    return;
  }
  if (check && !IsLegalMove(player, from, to)) {
    Fail(__LINE__);
    return;
  }
  if (from == -1) {
    DrawCard(to);
    if (IsDeckEmpty())
      BuildDeck();
    return;
  }
  const int card = live.currentCard;
  const bool fromPit = !IsTrack(from) && GetSpaceKind(from) == kPit;
  const bool fromHome = !IsTrack(from) && GetSpaceKind(from) >= kHome1 && GetSpaceKind(from) <= kHome4;
  // Cleared only after the legality check, which reads it.
  live.splitRemainder = 0;
  const bool toFinish = !IsTrack(to) && GetSpaceKind(to) == kFinish;
  // The owner has to be read before the mover arrives, or the mover itself could be found. Cars
  // share the finish, so nobody is bumped there.
  int bumped = toFinish ? -1 : GetOwnerOfPieceOnSpace(to, -1);
  const int firstBumped = bumped;
  const int moved = MovePiece(player, from, to, -1);
  const bool swap = card == 7 && live.swapChosen && bumped != -1;
  const int swapFrom = from;
  if (GetTurboSpaces() && IsTurboSpace(to) && !swap && card != 13) {
    int s = to, arrivingPlayer = player, arrivingPiece = moved;
    // Each displaced car goes 15 spaces on and may displace the next one. From space 20, which is
    // on side 20 / 15 = 1, a car of colour 1 goes to its finish and any other goes to 35. The
    // guard bounds the chain at 100 hops.
    for (int guard = 0; bumped != -1 && guard < 100; ++guard) {
      live.eventKind = kTurboEvent;
      CountUp(live.players[bumped].turboCount);
      const int next = (s + 15) % kTrackSpaces;
      const int nextOwner = GetOwnerOfPieceOnSpace(next, -1);
      // When both cars on the space belong to one player, this names the one that has just
      // arrived, so that the other is moved on.
      const int skip = bumped == arrivingPlayer ? arrivingPiece : -1;
      if (s / 15 == GetPlayerColor(bumped)) {
        MovePiece(bumped, s, GetPlayerSpace(bumped, kFinish), skip);
        CountUp(live.players[bumped].turboCount, 100);
        bumped = -1;
        break;
      }
      arrivingPiece = MovePiece(bumped, s, next, skip);
      arrivingPlayer = bumped;
      bumped = nextOwner;
      s = next;
    }
    // The chain has already placed the displaced cars, so the step below must not send one to the
    // pit.
    bumped = -1;
    if (live.eventKind == kTurboEvent)
      live.eventPlayer = GetMostTurboedPlayer();
  }
  if (bumped != -1) {
    const int skip = bumped == player ? moved : -1;
    MovePiece(bumped, to, swap ? swapFrom : GetPlayerSpace(bumped, kPit), skip);
  }
  // Slides run after the bump, when the landing space is settled. In a swap the opponent's car may
  // slide from its new space as well.
  const int slideEnd = RunSlick(player, to);
  if (swap)
    RunSlick(firstBumped, swapFrom);
  if (card == 8) {
    // A first part of 3 leaves 5, and a full 8 leaves 0 and ends the turn. The resting space is
    // the end of any slide, because that is where the car must be recognised for the second part.
    live.splitRemainder = 8 - GetDistance(from, to, player);
    live.splitPieceSpace = slideEnd != -1 ? slideEnd : to;
  } else {
    live.splitPieceSpace = -1;
  }
  if (card != 3 && live.splitRemainder == 0)
    live.currentPlayer = GetNextPlayer(live.currentPlayer);
  // An event already set by a turbo chain or a slide takes precedence over the ones below.
  if (live.eventKind == kNoEvent) {
    const bool human = IsPlayerHuman(player);
    if (card == 13) {
      live.eventKind = kBumpCardEvent;
      live.eventPlayer = firstBumped;
    } else if (swap) {
      if (human)
        live.swapIsGood = SwapIsGoodForHuman(player, firstBumped, from, to);
      live.eventKind = live.swapIsGood ? kGoodSwapEvent : kPoorSwapEvent;
      live.eventPlayer = human ? firstBumped : player;
      live.swapIsGood = false;
    } else if (firstBumped == -1) {
      int kind = kNoEvent;
      if (fromPit)
        kind = kLeftPitEvent;
      else if (toFinish)
        kind = kFinishEvent;
      else if (card == 10 || card == 12 || (card == 11 && from < to && !(from == 0 && to == 59)))
        kind = kBigMoveEvent;
      else if (fromHome && IsTrack(to))
        kind = kBackedOutEvent;
      if (kind != kNoEvent) {
        live.eventKind = kind;
        live.eventPlayer = player;
      }
    } else {
      live.eventKind = kBumpEvent;
      live.eventPlayer = human ? firstBumped : player;
    }
  }
  live.currentCard = 0;
}

// Returns the space where the slide ends, or -1 if none starts here for this player.
int BumperState::RunSlick(int player, int space) {
  if (!IsOpponentSlickStart(player, space))
    return -1;
  int at = space;
  for (int s = space + 1; IsOnSlick(s); ++s) {
    // Repeats until the space is empty, as it may hold more than one car. The slider's own other
    // cars are swept to the pit too.
    for (int owner; (owner = GetOwnerOfPieceOnSpace(s, -1)) != -1;) {
      MovePiece(owner, s, GetPlayerSpace(owner, kPit), -1);
      CountUp(live.players[owner].slickCount);
    }
    MovePiece(player, at, s, -1);
    at = s;
  }
  if (live.eventKind == kNoEvent && !(live.currentCard == 7 && live.swapChosen))
    live.eventKind = kSlickEvent;
  const int most = GetMostSlickedPlayer();
  // Two times in three the event goes to the most swept player, if there is one; otherwise to the
  // slider.
  live.eventPlayer = most != -1 && BumperHost::Get().Random(3) != 0 ? most : player;
  return at;
}
