/*
 * Judges a played tile or bomb against the dictionary and applies the result to board and scores.
 * EvaluatePlacement and PlayBomb are the ways in: both reset the bomb fields, open a report, let
 * the other methods add steps, then post it and drop it. BuildPartWords feeds FindShortest for
 * legality and FindLongestWord for words made. Stabilizing, trimming, removing and rechecking call
 * one another, so one play can cascade. The shared word lists and removedCells_ are overwritten on
 * the way, so callers keep copies of what they still need.
 */
#include "doublecross/rules/DblCrossEngine.h"

#include "dictionary/wgdict.h"
#include "doublecross/rules/DblCrossHost.h"
#include "doublecross/rules/DblCrossServer.h"
#include "doublecross/rules/DblCrossState.h"
#include "common/SaturatingAdd.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

const char *const kColourNames[5] = {"", "Red", "Yellow", "Blue", "Green"};
const char *const kColourLower[5] = {"", "red", "yellow", "blue", "green"};
const char *const kGainedNames[3] = {"Vertical", "Horizontal", "Any Direction"};
const char *const kPlayedNames[3] = {"Vertical", "Horizontal", "Vertical/Horizontal"};
// The index matters: a mystery colour blast starts from the corner with the struck player's
// number, while a bomb space finds its corner by position.
const int kCorners[4][2] = {{0, 0}, {14, 0}, {14, 14}, {0, 14}};

// Direction 2 runs along x (across) and 1 along y (down); any other value gives no movement.
int Dx(int dir) { return dir == 2 ? 1 : 0; }
int Dy(int dir) { return dir == 1 ? 1 : 0; }
int Other(int dir) { return dir == 2 ? 1 : 2; }

std::string Format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char *fmt, ...) {
  char text[128];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  return text;
}

const char *Points(int v) { return v == 1 ? "point" : "points"; }

// 30047 vertical, 30048 horizontal, 30049 any direction: 0, 1, 2.
int BombDirection(int code) { return code - 30047; }
// A bomb rack holds letters: 30047 gives N, 30048 gives E and 30049 gives A.
char BombLetter(int code) { return "NEA"[BombDirection(code)]; }

} // namespace

DblCrossEngine::DblCrossEngine(DblCrossServer *server) : server_(server) {
  if (WordDictionary *d = server_->host->Dictionary())
    d->Load(7);
  for (int c = 0; c < 3; ++c)
    lists_[c].Init(kListSize, c + 1);
  candidates_.reserve(kCandidates);
}

DblCrossEngine::~DblCrossEngine() {
  if (WordDictionary *d = server_->host->Dictionary())
    d->Unload();
}

DblCrossState &DblCrossEngine::S() const { return *server_->state; }

int DblCrossEngine::Multiplier() const { return server_->multiplier; }

void DblCrossEngine::AddScore(int player, int delta, bool floorZero) {
  // A tile without an owner gives a negative number here, and its points go to nobody.
  if (player < 0 || player >= 4)
    return;
  int32_t &score = S().score[player];
  CountUp(score, delta);
  if (floorZero && score < 0)
    score = 0;
}

void DblCrossEngine::Step(int kind, int x, int y, int player, int value16, int value8, const std::string &text,
                          int flag, int x2, int y2) {
  if (!report_)
    return;
  DblCrossStep s;
  s.kind = kind;
  s.x = x;
  s.y = y;
  s.x2 = x2;
  s.y2 = y2;
  s.player = static_cast<int16_t>(player);
  s.value16 = static_cast<int16_t>(value16);
  s.value8 = static_cast<uint8_t>(value8);
  s.flag = static_cast<uint8_t>(flag);
  // The rack is copied as it stands now, so a change to it has to be made before the step is
  // added.
  if (kind == DCS_MYSTERY)
    std::memcpy(s.rack, S().rack[S().curPlayer], 6);
  std::snprintf(s.text, sizeof s.text, "%s", text.c_str());
  report_->AddStep(s);
}

// Lists the stretches of two or more letters through (x, y). Each starts at the run's first letter
// or at a stable tile whose outer neighbour is unstable, and ends by the mirrored rule. In a run
// of six with (x, y) at index 3 and stable tiles at 1 and 2, lefts is {1, 0} and rights {5},
// giving 1 to 5 and 0 to 5.
void DblCrossEngine::BuildPartWords(DblCrossPartWordList &list, int x, int y, int dirFilter, int colourFilter) {
  const DblCrossState &s = S();
  list.Clear();
  auto stops = [&](int cx, int cy) {
    if (!s.IsLetter(cx, cy))
      return true;
    // With a colour filter, unstable tiles of that colour act as gaps, so words are read as if the
    // blast had already taken them.
    return colourFilter && !s.IsStable(cx, cy) && TileColour(s, cx, cy) == colourFilter;
  };
  for (int dir : {2, 1}) {
    if (dirFilter && dirFilter != dir)
      continue;
    const int dx = Dx(dir), dy = Dy(dir);
    int sx = x, sy = y;
    while (!stops(sx - dx, sy - dy)) {
      sx -= dx;
      sy -= dy;
    }
    int cells[15][2], n = 0, pos = 0;
    for (int cx = sx, cy = sy; n < 15 && (n == 0 || !stops(cx, cy)); cx += dx, cy += dy) {
      if (cx == x && cy == y)
        pos = n;
      cells[n][0] = cx;
      cells[n][1] = cy;
      ++n;
    }
    if (n <= 1)
      continue;
    auto stable = [&](int i) { return s.IsStable(cells[i][0], cells[i][1]); };
    std::vector<int> lefts, rights;
    for (int i = pos; i >= 1; --i)
      if (stable(i) && !stable(i - 1))
        lefts.push_back(i);
    lefts.push_back(0);
    for (int i = pos; i <= n - 2; ++i)
      if (stable(i) && !stable(i + 1))
        rights.push_back(i);
    rights.push_back(n - 1);
    for (int l : lefts)
      for (int r : rights) {
        if (r - l + 1 < 2)
          continue;
        DblCrossPartWord w;
        w.x1 = cells[l][0];
        w.y1 = cells[l][1];
        w.x2 = cells[r][0];
        w.y2 = cells[r][1];
        w.dir = dir;
        int k = 0;
        for (int i = l; i <= r && k < 15; ++i)
          w.text[k++] = s.Letter(cells[i][0], cells[i][1]);
        list.Add(w);
      }
  }
  list.Close();
}

// The shortest stretch is the one that stable tiles cut closest to the square. The result points
// into list, so use it before the list is rebuilt; null means no stretch in that direction.
const DblCrossPartWord *DblCrossEngine::FindShortest(const DblCrossPartWordList &list, int dir) const {
  const DblCrossPartWord *best = nullptr;
  for (int i = 0; i < list.Used(); ++i) {
    const DblCrossPartWord &w = list.At(i);
    if (w.dir == dir && (!best || w.Length() < best->Length()))
      best = &w;
  }
  return best;
}

// The list is filled even when a block forces a refusal, because callers read it afterwards. A
// direction with no neighbouring letter passes; without a dictionary, one with letters fails.
bool DblCrossEngine::IsPlacementLegal(int x, int y, DblCrossPartWordList &list, bool onBlock) {
  BuildPartWords(list, x, y, 0, 0);
  if (onBlock)
    return false;
  WordDictionary *dict = server_->host->Dictionary();
  for (int dir : {2, 1}) {
    const DblCrossPartWord *w = FindShortest(list, dir);
    if (w && !(dict && dict->IsEntry(w->text, 0, 2)))
      return false;
  }
  return true;
}

bool DblCrossEngine::IsDestroyedByBomb(int x, int y) const {
  const DblCrossState &s = S();
  if (!s.IsUnstableLetter(x, y))
    return false;
  if (colourBombed_)
    return TileColour(s, x, y) == colourBombed_;
  if (!bombCode_)
    return false;
  bool row = (bombCode_ == 30048 || bombCode_ == 30049) && y == bombY_;
  bool column = (bombCode_ == 30047 || bombCode_ == 30049) && x == bombX_;
  return row || column;
}

// Returns a copy of the longest dictionary word, the first listed on a tie. Bombs remove tiles one
// by one, so a word may still lie whole on the board with a doomed tile in it; IsDestroyedByBomb
// keeps it from being scored.
std::optional<DblCrossPartWord> DblCrossEngine::FindLongestWord(int dir, const DblCrossPartWordList &list) {
  std::optional<DblCrossPartWord> best;
  WordDictionary *dict = server_->host->Dictionary();
  for (int i = 0; i < list.Used() && dict; ++i) {
    const DblCrossPartWord &w = list.At(i);
    if (w.dir != dir || (best && w.Length() <= best->Length()))
      continue;
    if (!dict->IsWord(w.text, server_->minWordSize, true, 2))
      continue;
    bool destroyed = false;
    for (int k = 0; k < w.Length() && !destroyed; ++k)
      destroyed = IsDestroyedByBomb(w.x1 + k * Dx(dir), w.y1 + k * Dy(dir));
    if (!destroyed)
      best = w;
  }
  return best;
}

bool DblCrossEngine::IsOrphan(int x, int y, int dir) const {
  const DblCrossState &s = S();
  const int dx = Dx(dir), dy = Dy(dir);
  for (int cx = x, cy = y; s.IsLetter(cx, cy); cx -= dx, cy -= dy)
    if (s.IsStable(cx, cy))
      return false;
  for (int cx = x + dx, cy = y + dy; s.IsLetter(cx, cy); cx += dx, cy += dy)
    if (s.IsStable(cx, cy))
      return false;
  return true;
}

// An excluded word left inside a kept word is a partial word: the text says it by its
// direction instead of naming it, in as few letters as the Part's own texts take.
std::string DblCrossEngine::PartWordComment(bool legal) {
  DblCrossHost *host = server_->host;
  WordDictionary *dict = host->Dictionary();
  std::vector<std::string> kept;
  std::vector<const char *> direction;
  // Keeps the directions whose verdict equals legal, across first. If a block refused a tile whose
  // words are fine, nothing is kept and the text is empty.
  for (int dir : {2, 1}) {
    const DblCrossPartWord *w = FindShortest(placementWords_, dir);
    if (!w || (dict && dict->IsEntry(w->text, 0, 2)) != legal)
      continue;
    const bool excluded = host->IsExcludedWord(w->text);
    kept.push_back(excluded ? "" : w->text);
    direction.push_back(!excluded ? nullptr : dir == 2 ? "across" : "down");
  }
  const char *negation = legal ? "" : "not ";
  if (kept.size() == 2 && direction[0] && direction[1])
    return legal ? "Both words are legal partial words." : "Neither word is a legal partial word.";
  if (kept.size() == 2 && direction[0])
    return Format("Across and %s are %slegal partial words.", kept[1].c_str(), negation);
  if (kept.size() == 2 && direction[1])
    return Format("%s and down are %slegal partial words.", kept[0].c_str(), negation);
  if (kept.size() == 2)
    return Format("%s, %s are %slegal partial words.", kept[0].c_str(), kept[1].c_str(), negation);
  if (kept.size() == 1 && direction[0])
    return Format("The word %s is %sa legal partial word.", direction[0], negation);
  if (kept.size() == 1)
    return Format("%s is %sa legal partial word.", kept[0].c_str(), negation);
  return "";
}

// Judges a tile already on the board. lastSpecial names the special space beneath it, negative for
// a plain square. Returns false when the tile was refused or swallowed.
bool DblCrossEngine::EvaluatePlacement(char letter, int x, int y, int rackSlot, int slotIndex) {
  DblCrossState &s = S();
  DblCrossServer &srv = *server_;
  const int cur = s.curPlayer, m = Multiplier();
  bombCode_ = 0;
  bombX_ = bombY_ = -1;
  colourBombed_ = 0;
  report_ = std::make_unique<DblCrossReport>();
  srv.ClearUndo();
  const bool plain = srv.lastSpecial < 0;
  const int k = srv.lastSpecial;
  const char kind = k >= 0 ? s.special[k].kind : 0;
  bool legal = IsPlacementLegal(x, y, placementWords_, kind == '\'');
  Step(DCS_PLACE, x, y, cur, slotIndex, letter, legal ? PartWordComment(true) : "");
  std::optional<DblCrossPartWord> h, v;
  if (legal && k >= 0) {
    int outcome = kind == '&' ? srv.MysteryOutcome(k - 21) : -1;
    int value = outcome >= 0 ? srv.valueTable.Outcome(outcome) : 0;
    if ((kind >= '+' && kind <= '.') || (value >= 30043 && value <= 30046)) {
      // Both sources number colours from 1 to 4: '+' minus '*' is 1, and so is mystery value 30043
      // minus 30042.
      int c = kind == '&' ? value - 30042 : kind - '*';
      bool own = c == s.colour[cur];
      AddScore(cur, own ? 16 * m : 8 * m, false);
      // Set before the blast, whose word checks use it to leave out tiles of this colour still
      // waiting to be removed.
      if (!own)
        colourBombed_ = c;
      ColourBomb(kind == '&' ? value : 30000 + kind, c, x, y, !own, kind == '&' ? outcome : -1);
      // The blast's cascade judges other squares in the same list and changes the board: the
      // played tile's words are read again from its square.
      BuildPartWords(placementWords_, x, y, 0, 0);
    } else if (value == 30050) {
      // Clearing the cell here keeps the removal below from running, so the tile is charged for
      // once, not twice.
      s.SetCell(x, y, 0);
      legal = false;
      AddScore(cur, -4 * m, true);
      Step(DCS_MYSTERY, x, y, cur, outcome, 0, "Black Hole: Lose your tile and your turn!", 0);
    }
  }
  // Orphan removal during the blast can take the played tile too, so a legal play may leave
  // nothing here to judge.
  const bool there = s.IsLetter(x, y);
  if (!legal && there) {
    RemoveTile(x, y, 0, 0, true, false, false, PartWordComment(false));
  } else if (legal && there) {
    h = FindLongestWord(2, placementWords_);
    v = FindLongestWord(1, placementWords_);
    if (plain) {
      srv.undoTile = {x, y};
      srv.undoSlot = static_cast<int16_t>(rackSlot);
      report_->canUndo = 1;
    }
    MadeWords(h, v, x, y, rackSlot);
  }
  report_->End();
  report_->stableX = s.stabX;
  report_->stableY = s.stabY;
  // Applies when two words stabilized the played tile at once: with a minimum of 3, lengths 5 and
  // 4 give 2 + 1 + 2 = 5.
  if (h && v && s.stabX >= 0)
    report_->crossLength = static_cast<uint16_t>(h->Length() - srv.minWordSize + v->Length() - srv.minWordSize + 2);
  s.stabX = s.stabY = -1;
  srv.PostReport(report_.get());
  report_.reset();
  return legal;
}

// Points are paid even if both slots are taken and no bomb is stored: 4 for any direction, 2 for
// the others, times the multiplier. A '-' marks a free slot.
std::string DblCrossEngine::GainBomb(int code) {
  DblCrossState &s = S();
  const int cur = s.curPlayer, dir = BombDirection(code);
  char *slots = s.bombRack[cur];
  std::string text = "Directional Bomb: two bomb limit!";
  for (int i = 0; i < 2; ++i)
    if (slots[i] == '-') {
      slots[i] = BombLetter(code);
      text = Format("%s Bomb:  Play at any time!", kGainedNames[dir]);
      break;
    }
  AddScore(cur, (dir == 2 ? 4 : 2) * Multiplier(), false);
  return text;
}

// Settles the special space first, then the across word, then the down word. The special comes
// first because it can change the multiplier.
bool DblCrossEngine::MadeWords(const std::optional<DblCrossPartWord> &h, const std::optional<DblCrossPartWord> &v,
                               int x, int y, int) {
  DblCrossState &s = S();
  DblCrossServer &srv = *server_;
  const int cur = s.curPlayer;
  const bool wordMade = h || v;
  const int k = srv.lastSpecial;
  if (k >= 0) {
    const char kind = s.special[k].kind;
    if (kind == '$') {
      const int value = srv.bonusValue, m = Multiplier();
      AddScore(cur, value * m, false);
      std::string text = m == 2 ? Format("Get %d %s X 2 (doubler active!).", value, Points(value))
                                : Format("Get %d %s.", value, Points(value));
      // The ladder stops at its last value.
      if (srv.bonusIndex < DblCrossValueTable::kLadder - 1)
        ++srv.bonusIndex;
      srv.bonusValue = static_cast<uint16_t>(srv.valueTable.Bonus(srv.bonusIndex));
      Step(DCS_BONUS, x, y, -1, 0, 0, text, !wordMade && srv.emptySlots >= 6);
    } else if (kind == '&') {
      MysteryOutcome(k, x, y, cur, wordMade);
    } else if (kind == '/' || kind == '0' || kind == '1') {
      const int code = 30000 + kind;
      std::string text = GainBomb(code);
      Step(DCS_BOMB_GAINED, x, y, cur, BombDirection(code), kind, text);
    }
  }
  // A doubler found on this very square doubles the words it makes.
  const int m = Multiplier();
  const bool both = h && v;
  // A played tile where two words cross earns both lengths, 5 and 4 giving 9. The across pass pays
  // this; the down pass then finds the tile stable and skips it.
  const int playedPoints = both ? h->Length() + v->Length() : 0;
  if (h) {
    Step(DCS_WORD, h->x1, h->y1, -1, 0, 0, Format("Made Word: %s.", h->text), 0, h->x2, h->y2);
    srv.ClearUndo();
    report_->canUndo = 0;
    AddScore(cur, h->Length() * m, false);
    StabilizeWord(x, y, both, *h, 2, playedPoints);
  }
  // Trimming around the across word may have removed tiles of the down word, so its letters are
  // compared again.
  if (v && StillOnBoard(*v)) {
    Step(DCS_WORD, v->x1, v->y1, -1, 0, 0, Format("Made Word: %s.", v->text), 0, v->x2, v->y2);
    srv.ClearUndo();
    report_->canUndo = 0;
    AddScore(cur, v->Length() * m, false);
    StabilizeWord(x, y, false, *v, 1, playedPoints);
  }
  return wordMade;
}

bool DblCrossEngine::StillOnBoard(const DblCrossPartWord &w) const {
  for (int i = 0; i < w.Length(); ++i)
    if (S().Letter(w.x1 + i * Dx(w.dir), w.y1 + i * Dy(w.dir)) != w.text[i < 15 ? i : 14])
      return false;
  return true;
}

// Points go to the tile's owner, not to the player who made the word. The step shows them before
// the multiplier, while the score gets them after it.
void DblCrossEngine::Stabilize(int x, int y, int points) {
  DblCrossState &s = S();
  s.SetStable(x, y, true);
  const int owner = TileOwner(s, x, y);
  AddScore(owner, points * Multiplier(), false);
  Step(DCS_STABILIZE, x, y, owner, 0, points, Format("Stabilizing: %c.", s.Letter(x, y)));
}

// A tile becomes stable if it has no letters beside it in the other direction or lies in a valid
// word there; otherwise it stays unstable. Four such tiles in a four-letter word earn 4 each for
// their owners, times the multiplier. played is set when the tile at (x, y) counts for two words.
void DblCrossEngine::StabilizeWord(int x, int y, bool played, const DblCrossPartWord &word, int dir,
                                   int playedPoints) {
  DblCrossState &s = S();
  const int len = word.Length();
  for (int i = 0; i < len; ++i) {
    const int sx = word.x1 + i * Dx(dir), sy = word.y1 + i * Dy(dir);
    if (!s.IsUnstableLetter(sx, sy))
      continue;
    if (played && sx == x && sy == y) {
      Stabilize(sx, sy, playedPoints);
      s.stabX = sx;
      s.stabY = sy;
      continue;
    }
    BuildPartWords(crossWords_, sx, sy, Other(dir), 0);
    const bool hasCross = crossWords_.Used() > 0;
    // Held as a copy: trimming it can lead back into this method, which refills crossWords_.
    std::optional<DblCrossPartWord> cross = FindLongestWord(Other(dir), crossWords_);
    if (!hasCross || cross) {
      Stabilize(sx, sy, len);
      if (cross)
        TrimWordEnds(*cross, Other(dir));
    }
  }
  // Comes last because the legality of the outer tiles depends on which tiles inside are now
  // stable.
  TrimWordEnds(word, dir);
}

// Walks outward from both ends over the adjoining letters. On each side the first unstable tile
// that fails the legality check is removed and the walk stops, as the gap cuts off what lies
// beyond.
void DblCrossEngine::TrimWordEnds(const DblCrossPartWord &word, int dir) {
  DblCrossState &s = S();
  const int saved = server_->lastSpecial;
  // With -1 a removed tile leaves an empty cell; otherwise RemoveTile would put the played
  // square's special space there. The old value is put back at the end.
  server_->lastSpecial = -1;
  const int dx = Dx(dir), dy = Dy(dir);
  const int ends[2][4] = {{word.x1 - dx, word.y1 - dy, -dx, -dy}, {word.x2 + dx, word.y2 + dy, dx, dy}};
  for (const auto &e : ends)
    for (int cx = e[0], cy = e[1]; s.IsLetter(cx, cy); cx += e[2], cy += e[3]) {
      if (s.IsStable(cx, cy))
        continue;
      if (!IsPlacementLegal(cx, cy, placementWords_)) {
        RemoveTile(cx, cy, 1, 2, true, true, true, PartWordComment(false));
        RecheckWords(0, 0, cx, cy, false);
        break;
      }
    }
  server_->lastSpecial = static_cast<int16_t>(saved);
}

// Takes a letter off, charges its owner 4 times the multiplier with a floor of zero, and reports
// it. With checkOrphans it also clears adjoining tiles left without a stable tile, and collects
// the cells in removedCells_ for RecheckWords. restart marks the outer call, which begins a new
// list.
void DblCrossEngine::RemoveTile(int x, int y, int dirA, int dirB, bool restart, bool checkOrphans, bool both,
                                const std::string &text) {
  DblCrossState &s = S();
  if (!s.IsLetter(x, y))
    return;
  const int cur = s.curPlayer;
  int owner = TileOwner(s, x, y);
  if (owner < 0)
    owner = cur;
  int value16 = 0, restored = 0;
  const int k = server_->lastSpecial;
  if (k < 0) {
    s.SetCell(x, y, 0);
  } else {
    const char kind = s.special[k].kind;
    restored = kind == '$' ? DBL_BONUS_SPACE : kind == '&' ? DBL_MYSTERY_SPACE : kind == '\'' ? 0 : DBL_BOMB_SPACE;
    // Bomb spaces share one cell value, so value16 tells them apart: '+' gives 0 and '1' gives 6.
    if (restored == DBL_BOMB_SPACE)
      value16 = kind - '+';
    s.SetCell(x, y, static_cast<uint8_t>(restored));
  }
  AddScore(owner, -4 * Multiplier(), true);
  Step(DCS_REMOVE, x, y, cur, value16, restored, text);
  if (!checkOrphans)
    return;
  if (restart)
    removedCells_.clear();
  removedCells_.push_back({x, y});
  for (int pass = 0; pass < (both ? 2 : 1); ++pass) {
    const int dir = pass == 0 ? dirA : dirB;
    if (dir != 1 && dir != 2)
      continue;
    const int dx = Dx(dir), dy = Dy(dir);
    for (int side : {-1, 1}) {
      // Gathered whole before anything is removed, because the recursion changes the board; that
      // is also why each cell is tested again below. One stable tile keeps the entire segment.
      std::vector<std::pair<int, int>> segment;
      bool anyStable = false;
      for (int cx = x + side * dx, cy = y + side * dy; s.IsLetter(cx, cy); cx += side * dx, cy += side * dy) {
        segment.push_back({cx, cy});
        anyStable = anyStable || s.IsStable(cx, cy);
      }
      if (anyStable)
        continue;
      // A tile goes only if its run in the other direction has no stable tile either; its removal
      // then searches along that direction.
      for (const auto &[cx, cy] : segment)
        if (s.IsUnstableLetter(cx, cy) && IsOrphan(cx, cy, Other(dir)))
          RemoveTile(cx, cy, Other(dir), dir, false, true, false, "Removing orphaned tiles.");
    }
  }
}

// Looks for words left standing beside the removed cells. Those next to the first cell are
// announced and pay the current player, unless they lie along dir; beside later cells, words only
// stabilize their tiles.
void DblCrossEngine::RecheckWords(int dir, int colour, int x, int y, bool any) {
  DblCrossState &s = S();
  std::vector<std::pair<int, int>> cells;
  // Taken over by swap because stabilizing can cause more removals, which refill removedCells_.
  cells.swap(removedCells_);
  const int d[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  for (size_t i = 0; i < cells.size(); ++i)
    for (const auto &o : d) {
      const int nx = cells[i].first + o[0], ny = cells[i].second + o[1];
      if (!s.IsUnstableLetter(nx, ny))
        continue;
      // Neighbours in the bomb's own path are left to the bomb; any covers both of its lines.
      const bool column = (dir == 1 || any) && nx == x, row = (dir == 2 || any) && ny == y;
      if (bombCode_ && (column || row))
        continue;
      if (colour && TileColour(s, nx, ny) == colour)
        continue;
      BuildPartWords(recheckWords_, nx, ny, 0, colour);
      // Both words are copied out before either is stabilized, since that can refill
      // recheckWords_. StillOnBoard then catches a second word broken by the first.
      std::optional<DblCrossPartWord> words[2] = {FindLongestWord(2, recheckWords_),
                                                  FindLongestWord(1, recheckWords_)};
      for (int w = 0; w < 2; ++w) {
        const std::optional<DblCrossPartWord> &word = words[w];
        if (!word || !StillOnBoard(*word))
          continue;
        const int wdir = w == 0 ? 2 : 1;
        if (i == 0 && wdir != dir) {
          Step(DCS_WORD, word->x1, word->y1, -1, 0, 0, Format("Made Word: %s.", word->text), 0, word->x2, word->y2);
          AddScore(s.curPlayer, word->Length() * Multiplier(), false);
        }
        StabilizeWord(nx, ny, false, *word, wdir, word->Length());
      }
    }
}

// Strikes along the full line, back to one edge and then forward to the other; gaps and stable
// tiles do not stop it. Orphans are sought only at right angles, as the bomb itself deals with
// tiles along the line.
void DblCrossEngine::BombLine(int dir, int x, int y) {
  DblCrossState &s = S();
  const int dx = Dx(dir), dy = Dy(dir);
  auto hit = [&](int cx, int cy) {
    if (!s.IsUnstableLetter(cx, cy))
      return;
    RemoveTile(cx, cy, Other(dir), 0, true, true, false, "");
    RecheckWords(dir, 0, x, y, bombCode_ == 30049);
  };
  for (int cx = x, cy = y; DblCrossState::OnBoard(cx, cy); cx -= dx, cy -= dy)
    hit(cx, cy);
  for (int cx = x + dx, cy = y + dy; DblCrossState::OnBoard(cx, cy); cx += dx, cy += dy)
    hit(cx, cy);
}

void DblCrossEngine::PlayBomb(int code, int x, int y, int slotIndex) {
  DblCrossState &s = S();
  const int cur = s.curPlayer, dir = BombDirection(code);
  bombCode_ = 0;
  bombX_ = bombY_ = -1;
  colourBombed_ = 0;
  report_ = std::make_unique<DblCrossReport>();
  server_->ClearUndo();
  Step(DCS_PLACE, x, y, cur, slotIndex, 27, "");
  Step(DCS_BOMB_PLAYED, x, y, cur, 0, dir, Format("%s Bomb Played.", kPlayedNames[dir]));
  server_->lastSpecial = -1;
  // The target is set before the first removal, so word checks during the blast reject tiles that
  // either line has yet to reach.
  bombX_ = x;
  bombY_ = y;
  bombCode_ = code;
  if (code == 30048 || code == 30049)
    BombLine(2, x, y);
  if (code == 30047 || code == 30049)
    BombLine(1, x, y);
  report_->End();
  report_->stableX = s.stabX;
  report_->stableY = s.stabY;
  s.stabX = s.stabY = -1;
  server_->PostReport(report_.get());
  report_.reset();
}

// destroy is false when the current player's own colour comes up, and the bomb is then only
// reported. outcome is the mystery's index, or negative for a bomb space.
void DblCrossEngine::ColourBomb(int code, int colour, int x, int y, bool destroy, int outcome) {
  DblCrossState &s = S();
  int p = s.PlayerOfColour(colour);
  // 4 stands for a colour no player has: the step is reported but nothing is removed.
  if (p < 0)
    p = 4;
  const char *name = colour >= 1 && colour <= 4 ? kColourNames[colour] : "";
  const char *lower = colour >= 1 && colour <= 4 ? kColourLower[colour] : "";
  std::string text = destroy ? Format("Bomb: Destroys unstable %s tiles.", lower)
                             : Format("%s player defuses %s bomb.", name, lower);
  if (outcome >= 0)
    Step(DCS_MYSTERY, x, y, p, outcome, destroy, text, 0);
  else
    Step(DCS_COLOR_BOMB, x, y, p, 0, destroy, text);
  // The space is used up: removals now leave empty cells, and MadeWords will not treat it as a
  // special again.
  server_->lastSpecial = -1;
  (void)code;
  if (!destroy || p == 4)
    return;
  int corner = -1;
  if (outcome >= 0) {
    corner = p;
  } else {
    // A bomb space has to lie on a corner, since the blast spreads from there; anywhere else trips
    // the host's assertion and removes nothing.
    for (int c = 0; c < 4; ++c)
      if (kCorners[c][0] == x && kCorners[c][1] == y)
        corner = c;
    if (corner < 0) {
      server_->host->Assert("false", "dblsrv", __LINE__);
      return;
    }
  }
  const int cx0 = kCorners[corner][0], cy0 = kCorners[corner][1];
  // The signs point inward: offsets (2, 1) from corner (14, 0) reach cell (12, 1).
  const int sx = cx0 == 0 ? 1 : -1, sy = cy0 == 0 ? 1 : -1;
  auto visit = [&](int u, int w) {
    const int bx = cx0 + sx * u, by = cy0 + sy * w;
    if (s.IsUnstableLetter(bx, by) && TileOwner(s, bx, by) == p) {
      RemoveTile(bx, by, 1, 2, true, true, true, "");
      RecheckWords(0, colour, bx, by, false);
    }
  };
  // Rings grow from the corner: D = 2 visits offsets (2,0), (2,1), (2,2), (1,2), (0,2). A ring has
  // 2D + 1 cells, so 14 rings cover 224, the whole board but the corner itself.
  for (int D = 1; D <= 14; ++D) {
    for (int w = 0; w <= D; ++w)
      visit(D, w);
    for (int u = D - 1; u >= 0; --u)
      visit(u, D);
  }
}

// Handles the outcomes that remain once EvaluatePlacement has dealt with colour bombs and the
// black hole. An index outside the table returns without a step.
void DblCrossEngine::MysteryOutcome(int k, int x, int y, int player, bool wordMade) {
  DblCrossState &s = S();
  DblCrossServer &srv = *server_;
  const int o = srv.MysteryOutcome(k - 21);
  if (o < 0 || o >= DblCrossValueTable::kOutcomes)
    return;
  const int m = Multiplier();
  int v = srv.valueTable.Outcome(o);
  if (v < 200) {
    // Value 100 pays the current bonus of the ladder but does not move the ladder on.
    if (v == 100)
      v = srv.bonusValue;
    const int flag = !wordMade && srv.emptySlots >= 6;
    std::string text;
    if (v < 0) {
      // With v = -5 and the doubler on, 10 is taken, stopping at zero; a score already at zero
      // gets only the text.
      if (s.score[player] != 0)
        AddScore(player, v * m, true);
      text = m == 2 ? Format("Lose %d points X 2 (doubler active!).", -v) : Format("Lose %d points.", -v);
    } else {
      AddScore(player, v * m, false);
      text = v == 0   ? std::string("Get 0 points!!!! Way to Go!")
             : m == 2 ? Format("Get %d %s X 2 (doubler active!).", v, Points(v))
                      : Format("Get %d %s.", v, Points(v));
    }
    Step(DCS_MYSTERY, x, y, player, o, 0, text, flag);
  } else if (v == 200) {
    // Scoring reads the server's value and the state holds its own, so both are set together.
    srv.multiplier = 2;
    s.multiplier = 2;
    Step(DCS_MYSTERY, x, y, player, o, 0, "All point values this turn are doubled!");
  } else if (v == 300) {
    if (srv.bag->Size() == 0) {
      Step(DCS_MYSTERY, x, y, player, o, 0, "Rack Filler: No more tiles to get...");
    } else {
      srv.RefillRack(s.curPlayer);
      const int drawn = s.drawn[s.curPlayer];
      // Drawn tiles fill empty slots: 4 empty less 3 drawn leaves 1. The test stops the unsigned
      // count at 0 instead of letting it wrap.
      srv.emptySlots = static_cast<uint16_t>(srv.emptySlots > drawn ? srv.emptySlots - drawn : 0);
      Step(DCS_MYSTERY, x, y, player, o, drawn, "Rack Filler: Refill your rack!");
    }
  } else if (v >= 30047 && v <= 30049) {
    std::string text = GainBomb(v);
    Step(DCS_MYSTERY, x, y, player, o, 0, text);
  }
}
