/*
 * Finds the words lying on the board and measures the empty squares beyond both ends. Build looks
 * for squares that begin a run, reads the run through the game and hands it to Set, which counts
 * the space. Slots are reused once their origin is marked free, so Reset has to come before Build,
 * or the words of the last scan stay in the list beside the new ones.
 */
#include "words/rules/VeriruAIWord.h"
#include "words/rules/VeriruGame.h"
#include "words/rules/VeriruHost.h"

namespace {
constexpr int N = VERIRU_BOARD_DIMENSION;
VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }
} // namespace

void VeriruAIWord::Set(const VeriruState &state, VeriruSquare spot, int dir, const std::string &word,
                       VeriruHost &host) {
  // A spot off the board leaves the slot as it was, so a free slot stays free.
  if (!(spot.x >= 0 && spot.x < N && spot.y >= 0 && spot.y < N)) {
    host.Assert("spot.x >= 0 && spot.x < VERIRU_BOARD_DIMENSION && spot.y >= 0 && spot.y < VERIRU_BOARD_DIMENSION",
                "veriruai", __LINE__);
    return;
  }
  origin = spot;
  direction = dir;
  text = word;
  const int dx = dir == WOD_HORIZONTAL ? 1 : 0, dy = 1 - dx;
  spaceBefore = 0;
  for (VeriruSquare s = Sq(spot.x - dx, spot.y - dy); s.OnBoard() && state.IsEmpty(s); s = Sq(s.x - dx, s.y - dy))
    ++spaceBefore;
  spaceAfter = 0;
  const int len = int(word.size());
  for (VeriruSquare s = Sq(spot.x + dx * len, spot.y + dy * len); s.OnBoard() && state.IsEmpty(s);
       s = Sq(s.x + dx, s.y + dy))
    ++spaceAfter;
}

// Leaves one empty square between an added letter and whatever stands further along the line: a
// gap of 2 gives 1, a gap of 3 or more gives 2. A word starting at coordinate 1 has only the edge
// beyond that square, so it may use it.
int VeriruAIWord::GetRoomBefore() const {
  if (First() == 1)
    return 1;
  return spaceBefore < 2 ? 0 : spaceBefore == 2 ? 1 : 2;
}

int VeriruAIWord::GetRoomAfter() const {
  if (End() == N - 1)
    return 1;
  return spaceAfter < 2 ? 0 : spaceAfter <= 5 ? spaceAfter - 1 : 5;
}

bool VeriruAIWord::HasRoom() const {
  if (spaceBefore + spaceAfter >= 3)
    return true;
  // Two empty squares running to the edge count on either side of the word.
  if (spaceBefore == 2 && spaceAfter == 0 && First() == 2)
    return true;
  return spaceAfter == 2 && spaceBefore == 0 && End() == N - 2;
}

void VeriruAIWordList::Build(const VeriruState &state, const VeriruGame &game, VeriruHost &host) {
  char run[N + 1];
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const VeriruSquare s = Sq(x, y);
      if (state.IsEmpty(s))
        continue;
      // Only the first letter of a run passes this test, so a run is recorded once per direction.
      // A corner letter can begin both an across and a down word.
      if ((x == 0 || state.IsEmpty(Sq(x - 1, y))) && game.GetWord(s, WOD_HORIZONTAL, run) >= 2)
        FindFree().Set(state, s, WOD_HORIZONTAL, run, host);
      if ((y == 0 || state.IsEmpty(Sq(x, y - 1))) && game.GetWord(s, WOD_VERTICAL, run) >= 2)
        FindFree().Set(state, s, WOD_VERTICAL, run, host);
    }
}

int VeriruAIWordList::CountUsed() const {
  int n = 0;
  for (const VeriruAIWord &w : words_)
    n += w.InUse() ? 1 : 0;
  return n;
}

const VeriruAIWord *VeriruAIWordList::At(int index, VeriruHost &host) const {
  if (index < 0 || index >= Size()) {
    host.Assert("index >= 0 && index < Size()", "veriruai", __LINE__);
    return nullptr;
  }
  return &words_[size_t(index)];
}

// Growing the vector moves its words, so the reference must be used before the next call.
VeriruAIWord &VeriruAIWordList::FindFree() {
  for (VeriruAIWord &w : words_)
    if (!w.InUse())
      return w;
  words_.emplace_back();
  return words_.back();
}
