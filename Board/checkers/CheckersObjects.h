// The one room of Checkers and the objects it owns, reached by every Checkers class; set
// and cleared by the room.
#pragma once

class CheckersRoom;
class CheckersState;
class CheckersGame;
class CheckersAI;
class CheckersDisplay;

extern CheckersRoom *gCheckersRoom;
extern CheckersState *gCheckersState;
extern CheckersGame *gCheckersGame;
extern CheckersAI *gCheckersAI;
extern CheckersDisplay *gCheckersDisplay;

constexpr int kCheckersGameId = 4;
