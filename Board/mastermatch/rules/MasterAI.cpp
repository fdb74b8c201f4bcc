/*
 * Makes codes at random and finds guesses by a depth-first search over colours, in which Accepts
 * tests each full candidate against the feedback of the rows so far. PickComment is separate and
 * only maps an event number to a comment.
 */
#include "mastermatch/rules/MasterAI.h"
#include "mastermatch/rules/MasterHost.h"
#include "mastermatch/rules/MasterState.h"

#include <cstring>

void MasterAI::MakeCode(int, int, int8_t code[5]) const {
  const int pegs = MasterState::GetPegCount(), colours = MasterState::GetColorCount();
  bool used[8] = {};
  std::memset(code, -1, 5);
  // With more pegs than colours, such as 5 pegs of 4 colours, the redraw loop below would never
  // end, so repeats are then allowed.
  const bool distinct = MasterState::GetNoDuplicates() && pegs <= colours;
  for (int i = 0; i < pegs; ++i) {
    int c = MasterHost::Random(colours);
    while (distinct && used[c])
      c = MasterHost::Random(colours);
    used[c] = true;
    code[i] = static_cast<int8_t>(c);
  }
}

void MasterAI::MakeGuess(const MasterState &state, int player, int skillLevel, int8_t code[5]) {
  board = player;
  skill = skillLevel;
  std::memset(code, -1, 5);
  int8_t x[5] = {-1, -1, -1, -1, -1};
  // A failed search leaves its last trial in x, so the result is copied only on success and is
  // otherwise all -1.
  if (Search(state, 0, state.GetGuessCount(player), x))
    std::memcpy(code, x, 5);
}

// Each position starts at a random colour and wraps round, so every colour is tried once and the
// first accepted candidate differs from call to call. The depth is at most 5.
bool MasterAI::Search(const MasterState &state, int pos, int guesses, int8_t *x) {
  const int pegs = MasterState::GetPegCount(), colours = MasterState::GetColorCount();
  if (pos == pegs)
    return Accepts(state, board, guesses, skill, x);
  int c = MasterHost::Random(colours);
  for (int tries = 0; tries < colours; ++tries, ++c) {
    if (c >= colours)
      c = 0;
    x[pos] = static_cast<int8_t>(c);
    if (Search(state, pos + 1, guesses, x))
      return true;
  }
  return false;
}

bool MasterAI::Accepts(const MasterState &state, int boardIndex, int guesses, int skillLevel, const int8_t *x) const {
  const int pegs = MasterState::GetPegCount();
  const MasterBoard &b = state.Board(boardIndex);
  for (int r = 0; r < guesses && r < 15; ++r) {
    int w, bl, wr, br;
    MasterState::Score(b.guess[r], x, w, bl);
    if (!state.ScoreRow(boardIndex, r, wr, br))
      return false; // no feedback on an empty code
    if (skillLevel == 3 && (w != wr || bl != br))
      return false;
    if (std::memcmp(x, b.guess[r], static_cast<size_t>(pegs)) == 0)
      return false;
    // A count must match exactly or be off by exactly the tolerance. At skill 1, a row with 2
    // white and 1 black lets through 0, 2 or 4 white and 0 to 2 black.
    int tw = 0, tb = 0;
    if (skillLevel == 2 && guesses < 6)
      tw = tb = 1;
    if (skillLevel == 1)
      tw = 2, tb = 1;
    if (w != wr && w != wr - tw && w != wr + tw)
      return false;
    if (bl != br && bl != br - tb && bl != br + tb)
      return false;
    // Skill 2 may mistake a white for a black but not their sum: 2 white and 1 black also passes 1
    // and 2, or 3 and 0.
    if (skillLevel == 2 && w + bl != wr + br)
      return false;
  }
  return true;
}

bool MasterAI::PickComment(const MasterState &state, int event, MasterComment &comment) const {
  if (!MasterState::IsOpponentComputer())
    return false;
  static const struct {
    int human, other;
    double importance;
  } kTable[10] = {{3083, 3083, 1.0}, {3090, 3084, 1.0}, {3091, 3085, 1.0}, {3092, 3086, 1.0}, {3093, 3087, 0.75},
                  {3088, 3088, 1.0}, {3089, 1046, 1.0}, {1064, 1063, 1.0}, {1167, 1091, 1.0}, {1126, 1126, 1.0}};
  if (event < 0 || event > 9)
    return false;
  const int q = state.Data().eventPlayer;
  const bool human = q >= 0 && MasterHost::IsPlayerHuman(q);
  comment = {1, human ? kTable[event].human : kTable[event].other, -1, 0.0, kTable[event].importance};
  return true;
}
