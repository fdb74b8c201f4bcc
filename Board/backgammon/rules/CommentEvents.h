// The opponents' comment events 100 to 119: which seat speaks, in which variant, and the
// situations of the characters' lines (by name) that the event stands for.
#pragma once
#include <cstdint>
#include <optional>

class Random;

namespace backgammon {

struct CommentVariant {
  const char *first, *second; // situation names (or numbers); second null: none
};

struct CommentEvent {
  int32_t event;
  CommentVariant mover, opponent;
  double choice, importance;
};

// The shell's table, and the sampler's with its own situations; null for an unknown event.
const CommentEvent *FindCommentEvent(int event);
const CommentEvent *FindSamplerCommentEvent(int event);

struct CommentContext {
  bool notStarted = false; // the opening roll is not decided yet
  int seatToMove = -1;
  bool human[2] = {true, true};
  bool anyTalking = false;
  bool doubles = false;
  int movesLeft = 0;
  int leader = -1; // the colour ahead by the count, -1 even
};

struct CommentChoice {
  int seat;
  const char *first, *second;
  double choice, importance;
};

// Only a computer seat speaks, and only against a person; while a character talks only an
// offered double and the end of the game go on. None: nothing is said.
std::optional<CommentChoice> ChooseComment(int event, const CommentContext &context, Random &random,
                                           bool sampler = false);

} // namespace backgammon
