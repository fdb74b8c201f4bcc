// The one room of Chinese Checkers and the objects it owns, reached by every class of the
// game; set and cleared by the room.
#pragma once

class ChineseRoom;
class ChineseState;
class ChineseGame;
class ChineseAI;
class ChineseDisplay;

extern ChineseRoom *gChineseRoom;
extern ChineseState *gChineseState;
extern ChineseGame *gChineseGame;
extern ChineseAI *gChineseAI;
extern ChineseDisplay *gChineseDisplay;

constexpr int kChineseGameId = 6;
