/*
 * Wraps the product shell for the game's other parts. Most wrappers fetch the shell anew and give
 * a neutral answer without one: sound 0, default settings, false, an empty name or speed 0.
 */
#include "battleships/BattleShellCalls.h"
#include "platform/globals.h"
#include "shell/Shell.h"

#include <cstdarg>
#include <cstdio>

namespace battleshell {
const char *Text(const char *key) { return GetProductShellString(key); }

// The looked-up text is itself the format, so the arguments must match its placeholders in number
// and type. A null buffer or zero size writes nothing; otherwise vsnprintf cuts the result and
// ends it with a zero, so a buffer of 8 takes at most 7 characters.
void Format(char *buffer, size_t size, const char *key, ...) {
  if (!buffer || size == 0)
    return;
  va_list args;
  va_start(args, key);
  std::vsnprintf(buffer, size, Text(key), args);
  va_end(args);
}

int PlaySound(int number, vokScript *client, int pan) {
  Shell *shell = GetProductShell();
  return shell ? shell->PlaySound(number, client, 0, -1, pan, 0) : 0;
}

BattleSettings Options() {
  Shell *shell = GetProductShell();
  const uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  return block ? ReadBattleSettings(block) : BattleSettings{};
}

bool HardDiskMode() { return gFramework.fullCopy; }
bool AnimationsOn() {
  Shell *shell = GetProductShell();
  return shell && shell->AreAnimationsOn();
}
bool SoundEffectsOn() {
  Shell *shell = GetProductShell();
  return shell && shell->AreSoundEffectsOn();
}
bool AnimationsShown() { return AnimationsOn() && !HardDiskMode(); }

bool IsHuman(int seat) {
  Shell *shell = GetProductShell();
  return shell && shell->IsPlayerHuman(seat);
}

const char *PlayerName(int seat) {
  Shell *shell = GetProductShell();
  return shell ? shell->GetPlayerName(seat) : "";
}

int Speed() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetSpeed(0) : 0;
}
} // namespace battleshell
