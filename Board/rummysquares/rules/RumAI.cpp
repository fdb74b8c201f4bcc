/*
 * Works out a computer seat's turn on work_, a scratch copy of the committed board. The tactics
 * move tiles between work_ and two lists of 106 slots, hand_ for tiles still held and taken_ for
 * tiles of broken lines, where -1 marks a free slot. They find a tile, lift the lines it touches,
 * strike it from its list and lay the new sets. A set that finds no room sets failed_, which makes
 * Play return false. Play runs the tactics in a fixed order and returns true only when the
 * resulting board passes CheckBoard.
 */
#include "rummysquares/rules/RumAI.h"
#include "rummysquares/rules/RumHost.h"
#include "rummysquares/rules/RumState.h"

#include <algorithm>

namespace {
const char *const kSource = "Board/rummyCubesAI";
}

RumAI::RumAI(RumState &state) : state_(state), work_(&state), saved_(&state) {
  std::fill(std::begin(hand_), std::end(hand_), -1);
  std::fill(std::begin(taken_), std::end(taken_), -1);
}

void RumAI::Init() { work_.Clear(); }

// From skill 2 up this passes without drawing a random number. Below that the draw must be greater
// than g: with Gate(50) a draw of 50 fails and 51 passes.
bool RumAI::Gate(int g) const { return skill_ >= 2 || RumHost::RandomInRange(0, 99) > g; }

// A seat that has not melded may lay only whole sets from its hand, so it never reaches the
// tactics that touch other lines. After that each tactic sees only the tiles the earlier ones
// left, so changing the order of the steps changes what gets played.
bool RumAI::Play() {
  skill_ = RumState::GetSkillSetting();
  const int seat = state_.GetCurrentSeat();
  BeginTurn();
  if (!state_.HasMelded(seat)) {
    if (TryFirstMeld() && !failed_ && CheckBoard("end of ai")) {
      // Written to the state's record, which BeginTurn does not reset, so it has to wait until the
      // meld, failed_ and the board have all been checked.
      state_.record.players[seat].melded = 1;
      state_.QueueComment(4, seat);
      return true;
    }
    state_.QueueComment(3, seat);
    return false;
  }
  if (!PlayHandJoker())
    SwapBoardJoker();
  LayHandRuns();
  LayHandGroups(hand_);
  // Each success lays one tile from the hand, so the loop ends when no line takes another tile or
  // a lay fails. It is repeated after later tactics because they change the lines.
  while (ExtendLines()) {
  }
  // Starts stop at 11 because 11, 12, 13 is the last run of three.
  for (int v = 1; v <= 11; ++v) {
    bool open[4];
    for (bool &o : open)
      o = Gate(50);
    for (int c = 0; c < 4; ++c) {
      int missing;
      if (open[c] && CanFormRun(c, v, missing))
        FormNewRun(c, v, missing);
    }
  }
  if (skill_ == 3)
    while (ExtendLines()) {
    }
  for (int v = 1; v <= 13; ++v) {
    int missing[5];
    if (Gate(30) && FindGroupChance(v, missing))
      FormNewGroup(v, missing);
  }
  while (ExtendLines()) {
  }
  if (Gate(20))
    TryHandTiles();
  if (skill_ >= 2)
    while (ExtendLines()) {
    }
  TrySpecialRuns();
  return !failed_ && IsBoardChanged() && CheckBoard("end of ai");
}

// ---- lists and boards ----

void RumAI::BeginTurn() {
  // Also serves to undo a trial: TryFirstMeld calls BeginTurn again to get the full hand, the
  // committed board and a cleared failed_ back.
  state_.GetHand(state_.GetCurrentSeat(), hand_);
  std::fill(std::begin(taken_), std::end(taken_), -1);
  work_.CopyCells(state_.GetBoard());
  failed_ = false;
  numLines_ = 0;
}

// A tile in neither list is ignored. PlayJokerInRun and SpecialRun rely on this when they pass
// tiles that came straight from the board.
void RumAI::UseTile(int32_t tile) {
  for (int32_t &t : hand_)
    if (t == tile) {
      t = -1;
      return;
    }
  for (int32_t &t : taken_)
    if (t == tile) {
      t = -1;
      return;
    }
}

int32_t RumAI::FindTileIn(const int32_t *list, int colour, int value) const {
  for (int i = 0; i < 106; ++i)
    if (list[i] != -1 && state_.GetColour(list[i]) == colour && state_.GetValue(list[i]) == value)
      return list[i];
  return -1;
}

// The hand is searched first, so a copy held in the hand is used before one in the taken list.
int32_t RumAI::FindTile(int colour, int value) const {
  const int32_t t = FindTileIn(hand_, colour, value);
  return t != -1 ? t : FindTileIn(taken_, colour, value);
}

// Uses the first free slot, which need not be the one the tile had. The caller has just struck a
// tile from the hand, so a slot is free.
void RumAI::ReturnToHand(int32_t tile) {
  for (int32_t &t : hand_)
    if (t == -1) {
      t = tile;
      return;
    }
}

void RumAI::AddToTaken(int32_t tile) {
  for (int32_t &t : taken_)
    if (t == -1) {
      t = tile;
      return;
    }
}

void RumAI::AddSetToTaken(const RumSet &set) {
  const int len = set.GetLength();
  for (int i = 0; i < len; ++i)
    AddToTaken(set.tiles[i]);
}

bool RumAI::IsTakenEmpty() const {
  return std::all_of(std::begin(taken_), std::end(taken_), [](int32_t t) { return t == -1; });
}

int RumAI::CountHand() const {
  return static_cast<int>(std::count_if(std::begin(hand_), std::end(hand_), [](int32_t t) { return t != -1; }));
}

bool RumAI::IsBoardChanged() const { return !work_.SameCells(state_.GetBoard()); }

// The final check also wants every tile of the committed board still on the board.
bool RumAI::CheckBoard(const char *label) const {
  (void)label;
  // The tactics call this after laying but do not act on its answer; only Play does, so a board
  // that is wrong halfway may still be put right by a later step.
  if (!work_.IsValid())
    return false;
  const RumGrid &board = state_.GetBoard();
  for (int i = 0; i < RUM_GRID_NUMCELLS; ++i)
    if (board.cells[i] != -1 && !work_.HasTile(board.cells[i]))
      return false;
  return true;
}

// The lines are copies and go stale as soon as work_ changes, so a tactic gathers them again
// before it looks for another line. Too many lines set failed_ and thereby end the turn without a
// play.
void RumAI::CollectLines() {
  numLines_ = 0;
  RumGrid scan(work_);
  RumSet set;
  for (bool more = scan.GetFirstSet(set); more; more = scan.GetNextSet(set)) {
    if (numLines_ >= kMaxLines) {
      RumHost::Assert(false, "gNumSetsOnBoard<50", kSource, __LINE__);
      failed_ = true;
      return;
    }
    lines_[numLines_++] = set;
  }
}

bool RumAI::FindLineOf(int32_t tile, RumSet &line) { return work_.FindSet(tile, line); }

void RumAI::FindOnBoard(int colour, int value, int32_t &first, int32_t &second) const {
  work_.FindTiles(colour, value, first, second);
}

// A tile can be had in two ways: its line can do without it, or it is the tile at which its run
// may be split. TakeTile tells the same two cases apart.
bool RumAI::IsTakeable(int32_t tile) const {
  RumSet line;
  if (tile == -1 || !work_.FindSet(tile, line))
    return false;
  const int c = state_.GetColour(tile), v = state_.GetValue(tile);
  return line.CanRemove(state_, c, v) || line.GetSplitTile(state_, c, v) == tile;
}

int32_t RumAI::GetTakeableTile(int colour, int value) const {
  if (value < 1 || value > 13)
    return -1;
  int32_t first, second;
  work_.FindTiles(colour, value, first, second);
  if (IsTakeable(first))
    return first;
  return IsTakeable(second) ? second : -1;
}

// line is a copy held by the caller, so it can still be changed and laid again after its tiles
// have left work_.
bool RumAI::LiftLine(const RumSet &line) {
  const int removed = work_.RemoveSet(line);
  RumHost::Assert(removed == line.GetLength(), "nRemoved==count-1", kSource, __LINE__);
  return removed > 0;
}

// An empty set counts as laid, which covers a line that has lost its last tile. When there is no
// room the tiles are already off the board or out of the lists, so failed_ has to spoil the whole
// turn.
bool RumAI::Lay(const RumSet &set) {
  if (set.GetLength() == 0)
    return true;
  if (!work_.AddSet(set)) {
    failed_ = true;
    return false;
  }
  return true;
}

// A split tile leaves alone and its run falls in two in place; any other tile leaves with
// its line, which is laid again without it.
bool RumAI::TakeTile(int32_t tile) {
  RumSet line;
  if (tile == -1 || !work_.FindSet(tile, line))
    return false;
  const int c = state_.GetColour(tile), v = state_.GetValue(tile);
  if (line.GetSplitTile(state_, c, v) == tile)
    return work_.RemoveTile(tile);
  LiftLine(line);
  line.RemoveTile(tile);
  Lay(line);
  return true;
}

// ---- laying from the hand ----

void RumAI::AddRun(const int32_t *tiles, int n, const char *label) {
  // Serves groups as well as runs. The space is looked for before a tile is struck from its list,
  // so a full board leaves the lists as they were.
  const int cell = work_.FindSpace(n);
  if (cell < 0) {
    failed_ = true;
    return;
  }
  for (int i = 0; i < n; ++i) {
    UseTile(tiles[i]);
    work_.PlaceTile(cell + i, tiles[i]);
  }
  CheckBoard(label);
}

// Keeps one tile per value, so a second copy stays in the hand. With 3, 4, 5 and 7, the count
// reaches three at 5, the gap at 6 lays the run, and the lone 7 is dropped at 8.
bool RumAI::LayRunsOfColour(int colour) {
  int32_t slots[16];
  std::fill(std::begin(slots), std::end(slots), -1);
  for (int32_t t : hand_)
    if (t != -1 && state_.GetColour(t) == colour && state_.GetValue(t) >= 1 && state_.GetValue(t) <= 13)
      slots[state_.GetValue(t)] = t;
  bool laid = false;
  int32_t run[14];
  int count = 0;
  // Slot 14 is never filled; that extra step closes a run that ends at 13.
  for (int v = 1; v <= 14; ++v) {
    if (slots[v] != -1 && v <= 13) {
      RumHost::Assert(count < 13, "count < 13", kSource, __LINE__);
      run[count++] = slots[v];
      continue;
    }
    if (count >= 3) {
      AddRun(run, count, "Add run");
      laid = true;
    }
    count = 0;
  }
  return laid;
}

void RumAI::LayHandRuns() {
  for (int c = 0; c < 4; ++c)
    LayRunsOfColour(c);
}

// Picks one tile per colour and repeats until fewer than three colours are left. With a value in
// all four colours and second copies in three of them, it lays a group of four and then one of
// three.
bool RumAI::LayGroupsOfValue(int value, int32_t *list) {
  bool laid = false;
  for (;;) {
    int32_t picked[4] = {-1, -1, -1, -1};
    for (int i = 0; i < 106; ++i)
      if (list[i] != -1 && state_.GetValue(list[i]) == value && state_.GetColour(list[i]) < 4)
        picked[state_.GetColour(list[i])] = list[i];
    int32_t group[4];
    int n = 0;
    for (int32_t t : picked)
      if (t != -1)
        group[n++] = t;
    if (n < 3)
      return laid;
    AddRun(group, n, "Add group");
    // A failed AddRun leaves the tiles in the list, so without this return the loop would pick the
    // same group for ever.
    if (failed_)
      return laid;
    laid = true;
  }
}

void RumAI::LayHandGroups(int32_t *list) {
  for (int v = 1; v <= 13; ++v)
    LayGroupsOfValue(v, list);
}

// Lines without new tiles are passed over, and a line that mixes new and old tiles rejects the
// meld at once. The wholly new lines together must reach RUM_FIRST_MELD_POINTS; an empty board is
// refused.
bool RumAI::IsFirstMeldOK() const {
  RumGrid scan(work_);
  RumSet set;
  bool any = false;
  int total = 0;
  for (bool more = scan.GetFirstSet(set); more; more = scan.GetNextSet(set)) {
    any = true;
    if (state_.CountNewTiles(set) == 0)
      continue;
    if (!state_.AllTilesNew(set))
      return false;
    total += state_.GetMeldValue(set);
  }
  return any && total >= RUM_FIRST_MELD_POINTS;
}

// Runs and groups compete for the same tiles, so both orders are tried, the second from a fresh
// start. With 5, 6, 7 of colour 0 and a 7 in colours 1 and 2, runs first lays 5-6-7 and keeps two
// 7s; groups first lays the three 7s and keeps 5 and 6.
bool RumAI::TryFirstMeld() {
  LayHandRuns();
  LayHandGroups(hand_);
  if (IsFirstMeldOK())
    return true;
  BeginTurn();
  LayHandGroups(hand_);
  LayHandRuns();
  return IsFirstMeldOK();
}

// ---- extending lines ----

int RumAI::RunStart(const RumSet &set) const {
  int first[2], second[2];
  state_.GetJokerValues(set, first, second);
  if (!state_.IsJoker(set.tiles[0]))
    return state_.GetValue(set.tiles[0]);
  return first[0];
}

// Counts on from the start, so a joker at the end needs no look-up: a run of five that starts at 4
// ends at 4 + 5 - 1 = 8.
int RumAI::RunEnd(const RumSet &set) const {
  const int len = set.GetLength();
  return RunStart(set) + len - 1;
}

// For a run of 5, 6, 7 this looks in list for the 4 of the same colour. A group's missing colour
// is looked for in the hand and then the taken list, whichever list was passed.
int32_t RumAI::FindFrontTile(const int32_t *list) {
  const int len = line_.GetLength();
  const int32_t first = line_.tiles[0];
  if (len >= 3 && state_.IsValidRun(line_)) {
    if (state_.IsJoker(first) || state_.GetValue(first) == 1)
      return -1;
    return FindTileIn(list, state_.GetColour(first), state_.GetValue(first) - 1);
  }
  // Any other line but one of four takes the first colour its first four tiles lack, at
  // the value of its first tile.
  if (len == 4 || len == 0)
    return -1;
  bool seen[4] = {};
  for (int i = 0; i < std::min(len, 4); ++i)
    if (const int c = state_.GetColour(line_.tiles[i]); c >= 0 && c < 4)
      seen[c] = true;
  for (int c = 0; c < 4; ++c)
    if (!seen[c])
      return FindTile(c, state_.GetValue(first));
  return -1;
}

// Serves runs only, since groups grow at the front. A joker at either end gives -1, because the
// colour is read from the first tile and the value from the last, and a joker shows neither of
// those it stands for.
int32_t RumAI::FindBackTile(const int32_t *list) {
  const int len = line_.GetLength();
  if (len < 3 || !state_.IsValidRun(line_))
    return -1;
  const int32_t first = line_.tiles[0], last = line_.tiles[len - 1];
  if (state_.IsJoker(first) || state_.IsJoker(last) || state_.GetValue(last) == 13)
    return -1;
  return FindTileIn(list, state_.GetColour(first), state_.GetValue(last) + 1);
}

// line_ must have room for one more tile, which the callers check; the loop's limit would
// otherwise leave out its last tile.
bool RumAI::AddToFront(int32_t tile) {
  LiftLine(line_);
  UseTile(tile);
  RumSet set;
  set.Append(tile);
  for (int i = 0; i < line_.GetLength() && i < RUM_SET_SIZE - 1; ++i)
    set.Append(line_.tiles[i]);
  Lay(set);
  CheckBoard("Add to front of set");
  return true;
}

// A full line is refused before anything is lifted, so ExtendOnce can go on to its other means.
bool RumAI::AddToBack(int32_t tile) {
  if (line_.GetLength() >= RUM_SET_SIZE)
    return false;
  LiftLine(line_);
  UseTile(tile);
  RumSet set = line_;
  set.Append(tile);
  Lay(set);
  CheckBoard("Add to back of set");
  return true;
}

// Uses a second copy of a tile inside a long run. With 1-2-3-4-5 on the board and another 3 in the
// lists, 4 and 5 are taken off, 1-2-3 stays in place and 3-4-5 is laid. The bounds of i leave both
// parts at least three tiles.
bool RumAI::SplitLine() {
  const int len = line_.GetLength();
  if (len < 5)
    return false;
  const int k = state_.GetColour(line_.tiles[0]);
  for (int i = 2; i <= len - 3; ++i) {
    const int32_t t = FindTile(k, state_.GetValue(line_.tiles[i]));
    if (t == -1)
      continue;
    UseTile(t);
    RumSet run;
    run.Append(t);
    for (int j = i + 1; j < len; ++j) {
      work_.RemoveTile(line_.tiles[j]);
      run.Append(line_.tiles[j]);
    }
    Lay(run);
    CheckBoard("Split set");
    return true;
  }
  return false;
}

// Returns after the first change, because lines_ no longer matches the board from then on.
bool RumAI::ExtendOnce(const int32_t *list) {
  CollectLines();
  for (int i = 0; i < numLines_; ++i) {
    LoadLine(i);
    if (line_.overLong)
      continue;
    if (const int32_t t = FindFrontTile(list); t != -1 && line_.GetLength() < RUM_SET_SIZE)
      return AddToFront(t);
    if (const int32_t t = FindBackTile(list); t != -1 && AddToBack(t))
      return true;
    if (SplitLine())
      return true;
  }
  return false;
}

bool RumAI::ExtendLines() { return !failed_ && ExtendOnce(hand_); }

bool RumAI::ExtendLinesFromTaken() {
  if (failed_)
    return false;
  // LayHandGroups reports nothing, so progress is seen by counting free slots: a group laid from
  // the taken list leaves more of them.
  const int before = static_cast<int>(std::count(std::begin(taken_), std::end(taken_), -1));
  LayHandGroups(taken_);
  const bool grouped = before != static_cast<int>(std::count(std::begin(taken_), std::end(taken_), -1));
  return ExtendOnce(taken_) || grouped;
}

// ---- new sets with one board tile ----

bool RumAI::CanFormRun(int colour, int value, int &missing) const {
  // True when the lists lack exactly one of the three values: with 4 and 6 held, a run from 4
  // gives missing 5. When the answer is false, missing has no use.
  missing = -1;
  if (value < 1 || value + 2 > 13)
    return false;
  int count = 0;
  for (int k = 0; k < 3; ++k)
    if (FindTile(colour, value + k) == -1) {
      missing = value + k;
      ++count;
    }
  RumHost::Assert(count != 0, "false", kSource, __LINE__);
  return count == 1;
}

// Takes the missing value from the first line that can spare it and lays that line again without
// it. With 4 and 6 held and 5 missing, a 5 from the board completes 4-5-6. If no line can spare
// the tile, nothing has changed.
bool RumAI::FormNewRun(int colour, int value, int missing) {
  CollectLines();
  for (int i = 0; i < numLines_; ++i) {
    LoadLine(i);
    if (!line_.HasTile(state_, colour, missing) || !line_.CanRemove(state_, colour, missing))
      continue;
    LiftLine(line_);
    const int32_t board = line_.RemoveTile(state_, colour, missing);
    Lay(line_);
    RumSet run;
    for (int v = value; v < value + 3; ++v) {
      const int32_t t = v == missing ? board : FindTile(colour, v);
      if (v != missing)
        UseTile(t);
      run.Append(t);
    }
    Lay(run);
    CheckBoard("Form new run");
    return true;
  }
  return false;
}

// Looks at the hand alone and wants the value in at least two colours. With colours 0 and 2 held,
// missing becomes 1, 3, -1, -1, -1; as there are four colours at most, the list always ends in -1.
bool RumAI::FindGroupChance(int value, int missing[5]) const {
  bool have[4] = {};
  int colours = 0;
  for (int32_t t : hand_)
    if (t != -1 && state_.GetValue(t) == value && state_.GetColour(t) < 4 && !have[state_.GetColour(t)]) {
      have[state_.GetColour(t)] = true;
      ++colours;
    }
  int n = 0;
  for (int c = 0; c < 4; ++c)
    if (!have[c])
      missing[n++] = c;
  while (n < 5)
    missing[n++] = -1;
  return colours >= 2;
}

// Takes one tile per colour, in the order 2, 1, 3, 0. Entries past the returned count are left
// unset, so callers must not read them.
int RumAI::GetPresentColours(int value, int32_t tiles[4]) const {
  int n = 0;
  for (int c : {2, 1, 3, 0})
    if (const int32_t t = FindTile(c, value); t != -1)
      tiles[n++] = t;
  return n;
}

bool RumAI::FormNewGroup(int value, const int missing[5]) {
  // Stays -1 until a line gives up a tile, which then stops the outer loop, so one tile at most
  // leaves the board.
  int32_t board = -1;
  for (int m = 0; m < 5 && missing[m] != -1 && board == -1; ++m) {
    CollectLines();
    for (int i = 0; i < numLines_; ++i) {
      LoadLine(i);
      if (!line_.HasTile(state_, missing[m], value) || !line_.CanRemove(state_, missing[m], value))
        continue;
      LiftLine(line_);
      board = line_.RemoveTile(state_, missing[m], value);
      Lay(line_);
      break;
    }
  }
  if (board == -1)
    return false;
  int32_t present[4];
  // Three tiles from the lists and the one from the board make four, the most a group can hold.
  const int n = std::min(GetPresentColours(value, present), 3);
  RumSet group;
  for (int i = 0; i < n; ++i) {
    UseTile(present[i]);
    group.Append(present[i]);
  }
  group.Append(board);
  Lay(group);
  CheckBoard("Form new group");
  return true;
}

// ---- one hand tile with two board tiles ----

bool RumAI::MakeRun(int32_t tile) {
  if (tile == -1 || work_.CountTiles() == 0 || state_.IsJoker(tile))
    return false;
  const int c = state_.GetColour(tile), v = state_.GetValue(tile);
  // The tile is tried as the lowest, middle and highest of the run: for a 7 the partners are 8 and
  // 9, then 6 and 8, then 5 and 6.
  static const int kShapes[3][2] = {{1, 2}, {-1, 1}, {-2, -1}};
  static const char *const kLabels[3] = {"Make run A", "Make run B", "Make Run C"};
  for (int s = 0; s < 3; ++s) {
    const int va = v + kShapes[s][0], vb = v + kShapes[s][1];
    if (va < 1 || vb < 1 || va > 13 || vb > 13)
      continue;
    const int32_t a = GetTakeableTile(c, va), b = GetTakeableTile(c, vb);
    if (a == -1 || b == -1)
      continue;
    RumSet la, lb;
    work_.FindSet(a, la);
    work_.FindSet(b, lb);
    // Each partner was judged takeable by itself. In a short line they share, taking one could
    // leave the other no longer free to go.
    if (la.Equals(lb) && la.GetLength() < 5)
      continue;
    const bool took1 = TakeTile(a);
    // Asked again because taking a may have changed the line b stands in.
    const bool took2 = IsTakeable(b) && TakeTile(b);
    RumHost::Assert(took1 && took2, "took1 && took2", kSource, __LINE__);
    int32_t run[3] = {tile, a, b};
    std::sort(run, run + 3, [&](int32_t x, int32_t y) { return state_.GetValue(x) < state_.GetValue(y); });
    RumSet set;
    for (int32_t t : run) {
      work_.RemoveTile(t);
      set.Append(t);
    }
    UseTile(tile);
    Lay(set);
    CheckBoard(kLabels[s]);
    return true;
  }
  return false;
}

bool RumAI::MakeGroup(int32_t tile) {
  if (tile == -1 || state_.IsJoker(tile))
    return false;
  const int c = state_.GetColour(tile), v = state_.GetValue(tile);
  // For each colour, the three pairs that its other three colours can form.
  static const int kPairs[4][3][2] = {
      {{1, 2}, {1, 3}, {3, 2}}, {{0, 2}, {0, 3}, {3, 2}}, {{1, 3}, {1, 0}, {3, 0}}, {{1, 2}, {1, 0}, {0, 2}}};
  if (c < 0 || c > 3)
    return false;
  for (const auto &pair : kPairs[c]) {
    const int32_t a = GetTakeableTile(pair[0], v), b = GetTakeableTile(pair[1], v);
    if (a == -1 || b == -1)
      continue;
    RumSet la, lb;
    work_.FindSet(a, la);
    work_.FindSet(b, lb);
    // Two tiles of one value in the same line mean that the line is a group, and losing two of at
    // most four would leave it too short.
    if (la.Equals(lb))
      return false;
    TakeTile(a);
    if (IsTakeable(b))
      TakeTile(b);
    RumSet group;
    for (int32_t t : {tile, a, b}) {
      work_.RemoveTile(t);
      group.Append(t);
    }
    UseTile(tile);
    Lay(group);
    CheckBoard("Make Group A");
    return true;
  }
  return false;
}

bool RumAI::TryHandTiles() {
  bool any = false;
  for (int i = 0; i < 106; ++i) {
    const int32_t t = hand_[i];
    if (t == -1)
      continue;
    if (MakeRun(t) || MakeGroup(t))
      any = true;
    if (failed_)
      return any;
  }
  return any;
}

// ---- special runs, which may break lines apart ----

bool RumAI::SpecialRun(int colour, int value) {
  if (value < 1 || value + 2 > 13)
    return false;
  // Gives up before anything is changed when one of the three values is neither on the board nor
  // in the lists.
  for (int k = 0; k < 3; ++k) {
    int32_t a, b;
    FindOnBoard(colour, value + k, a, b);
    if (a == -1 && FindTile(colour, value + k) == -1)
      return false;
  }
  std::fill(std::begin(taken_), std::end(taken_), -1);
  SaveBoard();
  int32_t pick[3] = {-1, -1, -1};
  bool fromBoard[3] = {};
  int32_t copies[3][2];
  int onBoard = 0;
  // A copy on the board is preferred to one in the lists, so the hand fills only the values that
  // the board lacks.
  for (int k = 0; k < 3; ++k) {
    FindOnBoard(colour, value + k, copies[k][0], copies[k][1]);
    fromBoard[k] = copies[k][0] != -1;
    onBoard += fromBoard[k];
    if (!fromBoard[k])
      pick[k] = FindTile(colour, value + k);
  }
  // With all three values on the board the run would use up no tile from the hand, so it is not
  // worth building.
  if (onBoard == 3)
    return false;
  for (int k = 0; k < 3; ++k) {
    if (!fromBoard[k])
      continue;
    for (int32_t copy : copies[k]) {
      if (copy == -1 || !IsTakeable(copy))
        continue;
      pick[k] = copy;
      RumSet line;
      work_.FindSet(copy, line);
      // A split tile is only noted here and stays on the board; the removal before the run is laid
      // takes it out.
      if (line.GetSplitTile(state_, colour, value + k) != copy)
        TakeTile(copy);
      break;
    }
  }
  // For a value whose copies could not be taken, the line of its first copy is broken up and the
  // other tiles go to the taken list. These must all find a place again before the run can stand.
  for (int k = 0; k < 3; ++k) {
    if (pick[k] != -1 || !fromBoard[k])
      continue;
    RumSet line;
    if (work_.FindSet(copies[k][0], line)) {
      LiftLine(line);
      line.RemoveTile(copies[k][0]);
      AddSetToTaken(line);
      pick[k] = copies[k][0];
    }
  }
  // A value whose copies left the board with an earlier value's line has no tile: the
  // ordinary end of this tactic, not a fault to report.
  if (pick[0] == -1 || pick[1] == -1 || pick[2] == -1) {
    RestoreBoard();
    return false;
  }
  RumSet run;
  for (int k = 0; k < 3; ++k) {
    work_.RemoveTile(pick[k]);
    run.Append(pick[k]);
    // A board tile kept for the run may have gone to the taken list with a line lifted for
    // another value: the run takes it from there too.
    UseTile(pick[k]);
  }
  Lay(run);
  if (IsTakenEmpty()) {
    CheckBoard("Special make run A");
    return true;
  }
  // Lays the tiles of broken lines out again, a step at a time. If even one is left over, the
  // board is restored and the run given up.
  while (ExtendLinesFromTaken()) {
  }
  if (IsTakenEmpty()) {
    CheckBoard("Special make run B");
    return true;
  }
  RestoreBoard();
  return false;
}

// Tries each tile as the lowest, middle and highest of a run: a 7 gives starts 7, 6 and 5, and
// SpecialRun turns down starts outside 1 to 11. It stops at the first success, so a turn has one
// such play at most.
bool RumAI::TrySpecialRuns() {
  for (int i = 0; i < 106; ++i) {
    const int32_t t = hand_[i];
    if (t == -1 || state_.IsJoker(t))
      continue;
    const int c = state_.GetColour(t), v = state_.GetValue(t);
    if (SpecialRun(c, v) || SpecialRun(c, v - 1) || SpecialRun(c, v - 2) || MakeGroup(t))
      return true;
    if (failed_)
      return false;
  }
  return false;
}

// ---- jokers ----

bool RumAI::FindRunChance(int &colour, int &value) const {
  // Goes from high values to low and takes the first run that lacks one tile. With 10, 12 and 13
  // of a colour held, the run from 11 is found before the one from 10, and the joker stands for
  // 11.
  for (int v = 11; v >= 1; --v)
    for (int c = 0; c < 4; ++c) {
      int missing = -1, count = 0;
      for (int k = 0; k < 3; ++k)
        if (FindTile(c, v + k) == -1) {
          missing = v + k;
          ++count;
        }
      (void)missing;
      if (count == 1) {
        colour = c;
        value = v;
        return true;
      }
    }
  return false;
}

// Exactly one of the three values may be absent from the lists, as FindRunChance ensures; with two
// absent the joker would enter the run twice.
bool RumAI::PlayJokerInRun(int32_t joker, int colour, int value) {
  RumSet run;
  int32_t tiles[3];
  for (int k = 0; k < 3; ++k) {
    const int32_t t = FindTile(colour, value + k);
    tiles[k] = t == -1 ? joker : t;
  }
  for (int32_t t : tiles) {
    UseTile(t);
    run.Append(t);
  }
  return Lay(run);
}

bool RumAI::AddJokerToFront(int32_t joker) {
  CollectLines();
  for (int i = 0; i < numLines_; ++i) {
    LoadLine(i);
    const int len = line_.GetLength();
    if (line_.overLong || len >= RUM_SET_SIZE)
      continue;
    const bool run = len >= 3 && state_.IsValidRun(line_);
    // A run must start above 1 to leave the joker a value to stand for; any other line takes it
    // unless it already has four tiles.
    if ((run && RunStart(line_) > 1) || (!run && len != 4))
      return AddToFront(joker);
  }
  return false;
}

bool RumAI::AddJokerToBack(int32_t joker) {
  CollectLines();
  for (int i = 0; i < numLines_; ++i) {
    LoadLine(i);
    const int len = line_.GetLength();
    // A run that ends at 13 has no value left for the joker: four tiles from 10 end at 13 and are
    // passed over.
    if (line_.overLong || len < 3 || len >= RUM_SET_SIZE || !state_.IsValidRun(line_) || RunEnd(line_) >= 13)
      continue;
    return AddToBack(joker);
  }
  return false;
}

bool RumAI::AddPair(int32_t a, int32_t b, bool atBack) {
  CollectLines();
  for (int i = 0; i < numLines_; ++i) {
    LoadLine(i);
    const int len = line_.GetLength();
    // A run has 13 tiles at most, so a line of 12 cannot take two more.
    if (line_.overLong || len >= 12)
      continue;
    RumSet set;
    if (atBack) {
      set = line_;
      set.Append(a);
      set.Append(b);
    } else {
      set.Append(a);
      set.Append(b);
      for (int k = 0; k < len; ++k)
        set.Append(line_.tiles[k]);
    }
    // The longer line is tested before the old one is lifted, so a pair that does not fit leaves
    // the board and the hand untouched. Groups are ruled out by the test for a run.
    if (!state_.IsValidRun(set) || !state_.IsValidSet(set))
      continue;
    LiftLine(line_);
    UseTile(a);
    UseTile(b);
    Lay(set);
    return true;
  }
  return false;
}

// Completing a run comes first, whatever the size of the hand. Otherwise the joker, itself
// counted, goes alone onto a line when fewer than five tiles are held, goes with a partner at five
// or six, and is kept at seven or more.
bool RumAI::PlayHandJoker() {
  for (int i = 0; i < 106; ++i) {
    const int32_t joker = hand_[i];
    if (joker == -1 || !state_.IsJoker(joker))
      continue;
    int c, v;
    if (FindRunChance(c, v))
      return PlayJokerInRun(joker, c, v);
    const int n = CountHand();
    if (n < 5) {
      if (AddJokerToFront(joker) || AddJokerToBack(joker))
        return true;
    } else if (n < 7) {
      // Both orders of the pair are tried at the back, then at the front. On 5-6-7 a joker and a 9
      // fit as joker, 9, with the joker standing for 8.
      for (int atBack = 1; atBack >= 0; --atBack)
        for (int h = 0; h < 106; ++h) {
          const int32_t other = hand_[h];
          if (other == -1 || other == joker)
            continue;
          if (AddPair(joker, other, atBack) || AddPair(other, joker, atBack))
            return true;
        }
    }
  }
  return false;
}

// Puts a hand tile in the joker's place and plays the freed joker at once in a run or a group. The
// board is changed only when such a use has been found, so a joker is never left over.
bool RumAI::SwapBoardJoker() {
  int32_t jokers[2];
  work_.FindTiles(RUM_JOKER_COLOUR, RUM_JOKER_VALUE, jokers[0], jokers[1]);
  for (int32_t joker : jokers) {
    if (joker == -1)
      continue;
    RumSet line;
    work_.FindSet(joker, line);
    const int offset = line.IndexOf(joker);
    RumHost::Assert(offset != -1, "offset!=-1", kSource, __LINE__);
    if (offset < 0)
      continue;
    int32_t r = -1;
    for (int32_t t : hand_) {
      if (t == -1)
        continue;
      // Tests the hand tile in the joker's own position: in 4, joker, 6 a 5 of the same colour
      // passes.
      RumSet trial = line;
      trial.tiles[offset] = t;
      if (state_.IsValidSet(trial)) {
        r = t;
        break;
      }
    }
    if (r == -1)
      continue;
    // Struck from the hand before the search, so that the same tile is not counted again for the
    // joker's new set.
    UseTile(r);
    const int cell = work_.FindTile(joker);
    int c, v;
    if (FindRunChance(c, v)) {
      work_.RemoveTile(joker);
      work_.PlaceTile(cell, r);
      return PlayJokerInRun(joker, c, v);
    }
    for (int value = 13; value >= 1; --value) {
      int missing[5];
      if (!FindGroupChance(value, missing))
        continue;
      work_.RemoveTile(joker);
      work_.PlaceTile(cell, r);
      // Every present colour goes in: with all four, the group of five fails the final
      // check and the seat draws.
      int32_t present[4];
      const int n = GetPresentColours(value, present);
      RumSet group;
      for (int k = 0; k < n; ++k) {
        UseTile(present[k]);
        group.Append(present[k]);
      }
      group.Append(joker);
      return Lay(group);
    }
    // work_ has not been touched for this joker, so giving the tile back undoes the whole attempt.
    ReturnToHand(r);
  }
  return false;
}

bool RumAI::PickComment(int situation, int seat, int (*pickComputerSeat)(), RumRemark &remark) const {
  const bool person = RumHost::IsHuman(seat);
  remark = RumRemark{};
  // A remark about a person, or about no seat, is spoken by a computer seat from the callback.
  // Without a callback, or when it finds none, the seat is -1 and there is no remark.
  remark.seat = person || seat < 0 ? (pickComputerSeat ? pickComputerSeat() : -1) : seat;
  if (remark.seat < 0)
    return false;
  switch (situation) {
  case 2:
    remark.situation = person ? 1167 : 1091;
    remark.importance = 1.0;
    break;
  case 3:
    if (state_.record.round < 4)
      return false;
    if (RumHost::RandomInRange(0, 100) > 30)
      remark.situation = person ? 3109 : 3107;
    else if (!person)
      remark.situation = 1084;
    break;
  case 4: {
    // Draws up to 79 choose the first pair of situations, and the rest choose the second.
    const bool often = RumHost::RandomInRange(0, 99) < 80;
    remark.situation = often ? (person ? 1064 : 1063) : (person ? 1061 : 1060);
    break;
  }
  case 5:
    remark.situation = person ? 3108 : 3106;
    break;
  case 6:
    if (!person)
      remark.situation = 1084;
    break;
  default:
    break;
  }
  return remark.situation != -1;
}
