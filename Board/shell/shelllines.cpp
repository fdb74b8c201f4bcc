/*
 * Answers whether a character has a line for a situation, and picks one by the main player's
 * attitude.
 */
#include "shell/Shell.h"
#include "platform/sysfuncs.h"

bool Shell::HasAnyLine(int characterId, int situation, int) { return characterLines_.HasAnyLine(characterId, situation); }

int32_t Shell::PickLine(int characterId, int situation, int) {
  int32_t line = characterLines_.PickLine(characterId, situation, GetAttitude());
  // A result of -1 means that no line was picked.
  VOK_ASSERT_AS(line == -1 || characterLines_.GetLineCount(characterId, situation) > 0, "iTotalLines");
  return line;
}
