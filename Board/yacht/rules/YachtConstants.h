// Numbers of the Yacht game: categories, the room script's states, move types, views and
// sounds.
#pragma once

namespace yacht {
constexpr int kNumSeats = 4, kNumDice = 5, kNumCategories = 12, kNumPaths = 8, kPathPoints = 25;
constexpr int kLastRound = 12;

enum Category {
  kOnes = 0, kTwos, kThrees, kFours, kFives, kSixes,
  kFourOfAKind, kFullHouse, kFourStraight, kFiveStraight, kYacht, kChoice
};

// The room script's states.
enum State {
  kStateStart = 0, kStateNewGame = 1, kStateRollAnimation = 2, kStateAfterRoll = 3, kStatePause = 4,
  kStateAct = 5, kStateToggle = 6, kStateScore = 7, kStateNextTurn = 8, kStateComputerTurn = 9,
  kStatePlayAgain = 10, kStateWinner = 11
};

enum MoveType { kMoveNone = 0, kMoveSeedAi = 1, kMoveRoll = 2, kMoveDie = 3, kMoveScore = 4 };

// Views.
constexpr int kFlyingView = 2108;    // + path, cel = path step
constexpr int kFarView = 2116;       // + path, cel = face - 1
constexpr int kNearView = 2162;      // + path
constexpr int kMiddleView = 2170;    // + path
constexpr int kCupView = 2156;       // + dice in play, cel = cup frame
constexpr int kCupIconView = 2189, kCupIcon2View = 2190, kCupIcon3View = 2191;
constexpr int kCupIconDoneLeft = 2281, kCupIconDoneRight = 2382, kPlayAgainView = 2303;
constexpr int kFullCopyIconView = 50000; // 50000 to 50003 in place of 2189, 2190, 2191, 2303
constexpr int kKeepAnchorView = 2206, kSheetFootView = 2207, kBigSheetView = 2208;
constexpr int kFinalSheetView = 2237, kMiniPadView = 2463, kHighlightView = 2300604;
constexpr int kPlaqueView = 2300602;
constexpr int kRoomPicture = 3010000;
constexpr int KeptView(int seat) { return seat == 0 ? 2123 : seat == 1 ? 2117 : seat == 2 ? 2119 : 2121; }

// Sounds.
constexpr int kKeepSound = 3010000, kShakeOne = 3000000, kShakeTwo = 3000001, kShakeMany = 3055;
constexpr int kLandOne = 3010001, kLandTwo = 3010002, kLandMany = 3002;

// The big sheet's place and the rows of a column relative to its origin.
constexpr int kSheetX = 270, kSheetY = 50;
constexpr int kRowOffset[13] = {0, 0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 7, 7};
constexpr int ItemX(int ox) { return ox + 160; }
constexpr int ItemY(int oy, int row) { return oy + 65 + 19 * row + kRowOffset[row]; }

constexpr bool IsLeftSeat(int seat) { return seat == 0 || seat == 3; }
constexpr bool IsTopSeat(int seat) { return seat == 0 || seat == 1; }
} // namespace yacht
