// The few shell calls every Battling Ships part makes: texts, sounds, options of the
// signed-in player, the seats and the hard-disk mode.
#pragma once
#include "battleships/rules/BattleRecords.h"

#include <cstddef>

class vokScript;

namespace battleshell {
constexpr int kGameId = 2;
const char *Text(const char *key);
// Formats a text key with names or numbers into `buffer`, cut at its size.
void Format(char *buffer, size_t size, const char *key, ...);
int PlaySound(int number, vokScript *client = nullptr, int pan = -1);
BattleSettings Options(); // the signed-in player's block, defaults without one
bool AnimationsShown();   // animations on and not in the hard-disk mode
bool HardDiskMode();
bool SoundEffectsOn();
bool AnimationsOn();
bool IsHuman(int seat);
const char *PlayerName(int seat);
int Speed();
} // namespace battleshell
