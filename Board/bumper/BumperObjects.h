// The one room of Bumper and the objects it owns, reached by every class of the game; set
// and cleared by the room.
#pragma once

class BumperRoom;
class BumperState;
class BumperGame;
class BumperAI;
class BumperDisplay;

extern BumperRoom *gBumperRoom;
extern BumperState *gBumperState;
extern BumperGame *gBumperGame;
extern BumperAI *gBumperAI;
extern BumperDisplay *gBumperDisplay;

constexpr int kBumperGameId = 3;
const char *BumperText(const char *key); // the shell's text of a key
