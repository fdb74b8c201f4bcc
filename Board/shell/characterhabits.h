// The animation part of the character table: blinks and habits of each character id.
#pragma once
#include <cstdint>

enum HabitKind : int32_t { kIdleHabit = 0, kReactionHabit = 1, kNamedHabit = 2 };

struct HabitRecord {
  int32_t view; // 0 ends the list
  int32_t variants;
  char name[32];
  int32_t kind;
};

struct CharacterAnimationRecord {
  static const int kMaxHabits = 20;
  int32_t blinkVariants;
  HabitRecord habits[kMaxHabits];
};

// The record of a character id 0 to 32; an unknown id gives id 0's.
const CharacterAnimationRecord &CharacterAnimation(int characterId);
int IdleHabitCount(const CharacterAnimationRecord &record);
