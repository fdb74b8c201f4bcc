// Bumper's numbers: spaces, space kinds, cards, refusal reasons and the events the computer
// characters comment on.
#pragma once
#include <cstdint>

namespace bumper {
constexpr int kMaxPlayers = 4, kMaxPieces = 4, kTrackSpaces = 60, kSideSpaces = 15, kDeckSize = 54;
constexpr int kDisplaySpaces = 80;
constexpr int kNoSpace = -1, kFarAway = 60; // GetDistance when neither walk reaches
// Track positions of a side.
constexpr int kTurboPosition = 0, kSlickStartPosition = 8, kSlickEndPosition = 13, kTurnOffPosition = 10,
              kPitExitPosition = 12;
enum SpaceKind { kTrack = 0, kPit = 1, kHome1 = 2, kHome4 = 5, kFinish = 6 };
enum Colour { kRed = 0, kBlue = 1, kYellow = 2, kGreen = 3 };
enum SeatKind { kEmptySeat = 0, kComputerSeat = 1, kPersonSeat = 2 };

// Why IsLegalMove refused a move.
enum Reason {
  kLegal = 0,
  kNotYourTurn = 1,
  kAlreadyDrawn = 2,
  kMustDrawFirst = 3,
  kNotYourPiece = 4,
  kYouOccupyDestination = 5,
  kNotYourPersonalSpace = 6,
  kBadStart = 7,
  kMustExchangeWithOpponent = 8,
  kCannotUseAll = 9,
  kMustSplitTwoCars = 10,
  kMustBumpFromStart = 11,
  kMustBumpOpponent = 12,
  kCannotBypassHomeStretch = 13,
  kAlreadyFinished = 14,
  kWrongNumberOfSpaces = 15,
  kTwelveFromStart = 16,
  kSwapCarNotOnTrack = 17,
  kBumpOffTrack = 18,
  kSwapTargetEmpty = 19,
  kBumpTargetEmpty = 20,
  kNotAllowedThisWay = 21,
  kOtherPit = 22,
};
constexpr int kLastReason = 22;

// The message key of a refusal reason (1..22), null for any other.
const char *ReasonKey(int reason);

// The last notable thing a move did.
enum Situation {
  kNoEvent = 0,
  kTurboEvent = 1,
  kSlickEvent = 2,
  kBumpEvent = 3,
  kBumpCardEvent = 4,
  kGoodSwapEvent = 5,
  kPoorSwapEvent = 6,
  kLeftPitEvent = 7,
  kFinishEvent = 8,
  kPassEvent = 9,
  kBigMoveEvent = 10,
  kBackedOutEvent = 11,
  kWinEvent = 12,
  kNewGameEvent = 13,
};
constexpr int kLastEvent = 13;
} // namespace bumper
