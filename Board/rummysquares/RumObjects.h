// The one room of Rummy Squares and the objects it owns, reached by every Rummy Squares
// class; set and cleared by the room.
#pragma once

class RumRoom;
class RumState;
class RumGame;
class RumAI;
class RumDisplay;

extern RumRoom *gRumRoom;
extern RumState *gRumState;
extern RumGame *gRumGame;
extern RumAI *gRumAI;
extern RumDisplay *gRumDisplay;

constexpr int kRumBase = 3016000;
