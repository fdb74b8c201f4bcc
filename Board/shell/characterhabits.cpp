/*
 * Builds the animation record of each character id from a compact plan of view offsets, which are
 * added to the character's base view. All records are made together at the first request and then
 * handed out by reference from one static table. Ids without a plan of their own share a common
 * one.
 */
#include "shell/characterhabits.h"
#include "shell/charactertables.h"

#include <cstdio>
#include <vector>

namespace {
// Matched to a plan's idle habits by position, so a plan can have at most eleven; that of id 9
// uses them all.
const char *const kIdleNames[] = {"SCRATCH_HEAD", "DRINK",      "YAWN",  "STRETCH",    "LOOK_AROUND", "TAP_FINGERS",
                                  "WAVE",         "CHECK_WATCH", "NOD",  "HUM",        "SIGH"};

struct HabitPlan {
  int id;
  int blinks;
  std::vector<std::pair<int, int>> idle; // view offset, variants
  int reactionOffsets[3];               // boxing glove, electric shock, pie in face
};

// Gamehall's ten computer opponents.
const HabitPlan kPlans[] = {
    {13, 4, {{10, 2}, {20, 2}, {30, 2}, {40, 2}, {50, 2}, {60, 2}}, {70, 80, 90}},
    {1, 4, {{10, 1}, {20, 1}, {30, 2}, {40, 1}, {50, 2}, {60, 1}}, {70, 80, 90}},
    {3, 4, {{10, 3}, {20, 3}, {30, 3}, {40, 1}, {50, 3}, {60, 3}, {70, 2}, {80, 3}}, {90, 92, 94}},
    {14, 4, {{10, 2}, {20, 2}, {30, 2}, {40, 2}, {50, 2}, {60, 2}}, {70, 80, 90}},
    {15, 4, {{10, 2}, {20, 2}, {30, 2}, {40, 2}, {50, 2}, {60, 2}}, {70, 80, 90}},
    {4, 4, {{10, 1}, {20, 2}, {30, 1}, {40, 1}, {50, 1}, {60, 2}}, {70, 80, 90}},
    {7, 4, {{10, 2}, {20, 2}, {30, 2}, {40, 2}, {50, 2}, {60, 2}}, {70, 80, 90}},
    {16, 4, {{10, 2}, {20, 2}, {30, 2}, {40, 2}, {50, 2}, {60, 2}}, {70, 80, 90}},
    {9, 4,
     {{10, 2}, {15, 2}, {20, 2}, {25, 2}, {30, 2}, {35, 2}, {40, 2}, {45, 2}, {50, 2}, {55, 2}, {60, 2}},
     {70, 80, 90}},
    {11, 3, {{10, 3}, {20, 3}, {30, 3}, {40, 3}, {50, 3}, {60, 3}, {70, 3}, {80, 3}}, {90, 92, 94}},
};
const HabitPlan kOtherPlan = {-1, 4, {{10, 2}, {20, 2}, {30, 2}, {40, 2}, {50, 2}, {60, 2}}, {70, 80, 90}};
const char *const kReactionNames[3] = {"BOXING_GLOVE", "ELECTRIC_SHOCK", "PIE_IN_FACE"};

void Add(CharacterAnimationRecord &record, int &at, int view, int variants, const char *name, int kind) {
  HabitRecord &habit = record.habits[at++];
  habit.view = view;
  habit.variants = variants;
  std::snprintf(habit.name, sizeof habit.name, "%s", name);
  habit.kind = kind;
}

CharacterAnimationRecord Build(int id) {
  const HabitPlan *plan = &kOtherPlan;
  for (const HabitPlan &s : kPlans)
    if (s.id == id)
      plan = &s;
  // Zeroed, so the place after the last habit has view 0 and ends the list. The longest plan fills
  // 11 + 3 = 14 of the 20 places.
  CharacterAnimationRecord record{};
  record.blinkVariants = plan->blinks;
  // The table stands in id order, so the id serves as the index. Id 1 has base view 2204600, which
  // makes its first idle habit view 2204610 and its boxing glove 2204670.
  int base = CharacterTable()[id].baseView, at = 0;
  // Ids 19 to 28 have only habits found by name.
  int idleKind = id >= 19 && id <= 28 ? kNamedHabit : kIdleHabit;
  for (size_t i = 0; i < plan->idle.size(); ++i)
    Add(record, at, base + plan->idle[i].first, plan->idle[i].second, kIdleNames[i], idleKind);
  for (int i = 0; i < 3; ++i)
    Add(record, at, base + plan->reactionOffsets[i], 2, kReactionNames[i], kReactionHabit);
  return record;
}

struct Table {
  CharacterAnimationRecord records[kCharacterCount];
  Table() {
    for (int id = 0; id < kCharacterCount; ++id)
      records[id] = Build(id);
  }
};
} // namespace

const CharacterAnimationRecord &CharacterAnimation(int characterId) {
  static const Table table;
  return table.records[characterId >= 0 && characterId < kCharacterCount ? characterId : 0];
}

int IdleHabitCount(const CharacterAnimationRecord &record) {
  int count = 0;
  for (const HabitRecord &habit : record.habits) {
    if (habit.view == 0)
      break;
    // Reactions are passed over, and so are named habits, so ids 19 to 28 give 0.
    if (habit.kind == kIdleHabit)
      ++count;
  }
  return count;
}
