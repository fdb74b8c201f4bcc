// The debug switches of "Board.ini" that the games ask.
#pragma once

bool IsSpecialDebugOn(); // only while the hidden debug toggle is on
bool IsShowAllHands();
bool IsForceAllHumans();
bool IsForceAllAIs();
bool IsNoThinkTime();
