/*
 * Builds small, known positions for the rules tests from face names such as "r5" or "J". A fixture
 * sets up the static RumHost before its state and puts the host back afterwards, so tests do not
 * affect one another. Its helpers turn names into tile ids and move those tiles from the pool to a
 * hand, the committed board or the working board. A tile that has left the pool is not found
 * again, so naming a face twice takes both copies.
 */
#include "rumtest.h"

#include <stdexcept>

RumFace ParseFace(const std::string &text) {
  if (text == "J")
    return {RUM_JOKER_COLOUR, RUM_JOKER_VALUE};
  // A letter's position is its colour number: "y12" gives colour 3 and value 12. An unknown
  // letter, an empty text or a missing number throws.
  const std::string colours = "rbgy";
  const auto colour = colours.find(text.at(0));
  if (colour == std::string::npos)
    throw std::invalid_argument(text);
  return {static_cast<int>(colour), std::stoi(text.substr(1))};
}

int Cell(int row, int column) { return row * RUM_GRID_NUMCOLS + column; }

RumFixture::RumFixture(int players) {
  RumHost::Reset();
  RumHost::SetNumPlayers(players);
  RumHost::SeedRandom(7);
  state.Setup();
  state.Init();
}

RumFixture::~RumFixture() {
  RumHost::SetNumPlayers(2);
  RumHost::Reset();
}

namespace {
// Returns the lowest matching id, or -1 when no copy is left in the pool. Tiles on the grid `skip`
// are passed over if one is given.
int32_t FindPoolFace(const RumState &state, const RumFace &face, const RumGrid *skip) {
  for (int t = 0; t < RUM_NUM_TILES; ++t)
    if (state.IsTileInPool(t) && state.GetColour(t) == face.colour && state.GetValue(t) == face.value &&
        !(skip && skip->HasTile(t)))
      return t;
  return -1;
}
} // namespace

int32_t RumFixture::Give(const std::string &face, int seat) {
  const int32_t t = FindPoolFace(state, ParseFace(face), nullptr);
  if (t >= 0)
    state.GiveTile(t, seat);
  return t;
}

RumSet RumFixture::Tiles(const std::vector<std::string> &faces, int seat) {
  RumSet set;
  for (const std::string &f : faces)
    set.Append(Give(f, seat));
  return set;
}

// Searches all tiles by face, wherever they lie. The list of used ids makes a repeated face take
// its second copy; a third would append -1.
RumSet RumFixture::SetOf(const std::vector<std::string> &faces) {
  RumSet set;
  std::vector<int32_t> used;
  for (const std::string &f : faces) {
    const RumFace face = ParseFace(f);
    int32_t found = -1;
    for (int t = 0; t < RUM_NUM_TILES && found < 0; ++t) {
      bool taken = false;
      for (int32_t u : used)
        taken = taken || u == t;
      if (!taken && state.GetColour(t) == face.colour && state.GetValue(t) == face.value)
        found = t;
    }
    used.push_back(found);
    set.Append(found);
  }
  return set;
}

RumSet RumFixture::Commit(const std::vector<std::string> &faces, int cell) {
  RumSet set;
  for (size_t i = 0; i < faces.size(); ++i) {
    const int32_t t = FindPoolFace(state, ParseFace(faces[i]), nullptr);
    // This takes the tile out of the pool before the next search. Every face must still be there,
    // since the id is used as an index.
    state.record.tiles[t].location = RUM_ON_BOARD;
    state.GetBoard().PutTile(cell + static_cast<int>(i), t);
    set.Append(t);
  }
  state.ResetWorkingBoard();
  return set;
}

RumSet RumFixture::Work(const std::vector<std::string> &faces, int cell) {
  RumSet set;
  for (size_t i = 0; i < faces.size(); ++i) {
    const RumFace face = ParseFace(faces[i]);
    int32_t t = -1;
    // Asking the working rack too leaves out tiles already laid on the working board.
    for (int k = 0; k < RUM_NUM_TILES && t < 0; ++k)
      if (state.IsTileInHand(0, k) && state.GetWorkingRack().HasTile(k) && state.GetColour(k) == face.colour &&
          state.GetValue(k) == face.value)
        t = k;
    if (t < 0) {
      t = Give(faces[i], 0);
      state.ResetWorkingRack();
    }
    state.GetWorkingRack().RemoveTile(t);
    state.GetWorkingBoard().PutTile(cell + static_cast<int>(i), t);
    set.Append(t);
  }
  return set;
}
