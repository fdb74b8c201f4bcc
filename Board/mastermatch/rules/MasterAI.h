// The computer of Master Match: it makes codes, chooses guesses by skill (at skill 3 every
// guess fits all feedback so far; at skills 1 and 2 a count may be off by a tolerance) and
// picks its character's comment after an event. It keeps nothing between calls.
#pragma once
#include <cstdint>

class MasterState;

struct MasterComment {
  int32_t seat;
  int32_t situation;
  int32_t alternative;
  double mix;
  double importance;
};

class MasterAI {
public:
  void MakeCode(int player, int skill, int8_t code[5]) const;
  // The next guess for the player's board of `state`.
  void MakeGuess(const MasterState &state, int player, int skill, int8_t code[5]);
  // False: no comment (seat 1 is a person, or no such event).
  bool PickComment(const MasterState &state, int event, MasterComment &comment) const;
  // Whether candidate `x` passes every handed-in row of the board at this skill.
  bool Accepts(const MasterState &state, int board, int guesses, int skill, const int8_t *x) const;

  int32_t board = 0;
  int32_t skill = 3;

private:
  bool Search(const MasterState &state, int pos, int guesses, int8_t *x);
};
