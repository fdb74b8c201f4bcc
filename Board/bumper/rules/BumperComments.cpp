// Who of the computer characters comments on an event of the game, and with what.
#include "bumper/rules/BumperAI.h"
#include "bumper/rules/BumperHost.h"
#include "bumper/rules/BumperState.h"

using namespace bumper;

namespace {
BumperHost &Host() { return BumperHost::Get(); }
// Gives yes for one outcome in four, so Chance4(1037, 1061) usually yields 1061.
int Chance4(int yes, int no) { return Host().Random(4) == 1 ? yes : no; }
} // namespace

// Starts at a random seat and goes round the table once: with four players and a start of 3 the
// seats are tried as 3, 0, 1, 2, and the first that passes is returned. The test is a plain
// function pointer and cannot capture anything, so s is handed through to it unchanged. -1 means
// no seat passed.
int BumperAI::PickComputer(bool (*accept)(BumperAI &, int seat, int s), int s) {
  const int n = state_.GetNumPlayers();
  if (n <= 0)
    return -1;
  const int start = Host().Random(n);
  for (int i = 0; i < n; ++i) {
    const int seat = (start + i) % n;
    if (!state_.IsPlayerHuman(seat) && (!accept || accept(*this, seat, s)))
      return seat;
  }
  return -1;
}

int BumperAI::PickComputerPlayer() { return PickComputer(nullptr, -1); }

bool BumperAI::GetComment(int kind, BumperComment *record) {
  const int n = state_.GetNumPlayers();
  int computers = 0;
  for (int seat = 0; seat < n; ++seat)
    computers += state_.IsPlayerComputer(seat);
  // A false return leaves record untouched, here and further down.
  if (computers == 0 || kind <= kNoEvent || kind >= kNewGameEvent || !record)
    return false;
  const int s = state_.live.eventPlayer, t = state_.live.turnPlayer;
  if (s < 0 || s >= n)
    return false;
  const bool human = state_.IsPlayerHuman(s);
  // The event's own player speaks unless a branch names another seat. The last test accepts
  // computer seats only, so a human's event gets a remark only where its branch finds a computer
  // to make it.
  int speaker = s, situation = -1, general = -1;
  double weight = 1, importance = 0.75;
  const BumperPlayerRecord *players = state_.live.players;
  switch (kind) {
  case kTurboEvent:
    if (human) {
      // Only a computer with a lower turbo count than the human's may speak; if there is none, -1
      // comes back and nothing is said.
      speaker = PickComputer([](BumperAI &ai, int seat, int who) {
        return ai.state_.live.players[seat].turboCount < ai.state_.live.players[who].turboCount;
      }, s);
      // ApplyMove adds 100 when a turbo chain carries a car into its finish, so a count of 100 or
      // more tells that case from plain hops.
      general = players[s].turboCount < 100 ? 1064 : 1034;
    } else {
      if (players[s].turboCount <= 0)
        Host().Assert("bumperState->GetTurboInfoThisTurn(characterToSpeak) > 0", __LINE__);
      situation = 3028, general = 1063, weight = 0.25, importance = 1;
    }
    break;
  case kSlickEvent:
    // A positive count means the event's player lost cars to a slide; otherwise it is taken to be
    // the one who slid.
    if (players[s].slickCount > 0) {
      if (human) {
        speaker = PickComputer([](BumperAI &ai, int seat, int) {
          return ai.state_.live.players[seat].slickCount == 0 && seat != ai.state_.live.turnPlayer;
        }, s);
        general = 1047;
      } else {
        general = players[s].slickCount == 1 ? 1046 : 1025;
      }
    } else {
      if (s != t)
        Host().Assert("characterToSpeak == bumperState->GetCurrentPlayerForDisplay()", __LINE__);
      const bool anySwept = state_.GetTotalSlicked() > 0;
      if (human) {
        speaker = PickComputer([](BumperAI &ai, int seat, int) { return ai.state_.live.players[seat].slickCount == 0; },
                               s);
        general = anySwept ? 1061 : -1;
      } else {
        situation = 3030, general = anySwept ? 1060 : -1, weight = 0.25;
      }
    }
    break;
  case kBumpEvent:
    // ApplyMove names the bumped seat when a human bumps and the mover when a computer does. A
    // human seat other than the turn's player was therefore bumped by another human, and no
    // computer took part.
    if (s != t) {
      if (human)
        return false;
      general = 1046;
    } else {
      general = 1060;
    }
    break;
  case kBumpCardEvent:
    // The event's player is the victim here. For a human victim the turn's player speaks instead,
    // provided it is a computer.
    if (human) {
      speaker = t;
      if (t < 0 || state_.IsPlayerHuman(t))
        return false;
      situation = 3029, weight = 0;
    } else {
      situation = 3026, general = 1046, weight = 0.25;
    }
    break;
  case kGoodSwapEvent:
    if (s != t) {
      if (human)
        return false;
      general = 1046;
    } else {
      situation = 3032, general = 1060, weight = 0.25;
    }
    break;
  case kPoorSwapEvent:
    if (s != t)
      return false;
    general = 1046;
    break;
  case kLeftPitEvent:
    importance = 0.5;
    if (human) {
      speaker = PickComputerPlayer();
      general = Chance4(1037, 1061);
    } else {
      const bool firstOut = state_.CountPiecesInPlay(s, true) == 1;
      situation = firstOut ? 3027 : -1, weight = firstOut ? 0.25 : 1;
      general = Chance4(1096, 1060);
    }
    break;
  case kFinishEvent: {
    // The finish that ends the game gets no remark here; kWinEvent has its own numbers.
    if (state_.IsGameOver())
      return false;
    const int m = state_.GetLeadMargin(s);
    if (human) {
      speaker = PickComputerPlayer();
      general = m > 1 ? 1153 : m == 1 ? 1150 : 1061, importance = 0.5;
    } else {
      situation = 3031, general = m < 0 ? 1070 : m > 0 ? 1069 : 1060, weight = 0.5;
    }
    break;
  }
  case kPassEvent:
    importance = 0.25;
    if (human) {
      speaker = PickComputerPlayer();
      general = 1039;
    } else {
      general = Chance4(1014, 1046);
    }
    break;
  case kBigMoveEvent:
    importance = 0.25;
    if (human) {
      speaker = PickComputerPlayer();
      general = Chance4(1037, 1061);
    } else {
      general = Chance4(1096, 1060);
    }
    break;
  case kBackedOutEvent:
    if (human)
      return false;
    general = 1046;
    break;
  case kWinEvent:
    importance = 1;
    if (human) {
      speaker = PickComputerPlayer();
      general = 1167;
    } else {
      general = 1091;
    }
    break;
  default:
    return false;
  }
  // Only a computer seat speaks.
  if (speaker < 0 || speaker >= n || !state_.IsPlayerComputer(speaker) || (situation == -1 && general == -1))
    return false;
  *record = BumperComment{speaker, situation, general, weight, importance};
  return true;
}
