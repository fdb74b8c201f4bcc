#include "words/rules/VeriruAI.h"
#include "dictionary/wgdict.h"
#include "words/rules/VeriruGame.h"
#include "words/rules/VeriruHost.h"
#include <cstdio>
#include <cstring>

namespace {
constexpr int N = VERIRU_BOARD_DIMENSION;
VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }
VeriruSquare LineSquare(int line, int pos) { return line < N ? Sq(pos, line) : Sq(line - N, pos); }
int LineDirection(int line) { return line < N ? WOD_HORIZONTAL : WOD_VERTICAL; }
} // namespace

void VeriruAI::StartTurn(bool computerToMove, int skillLevel) {
  found_.clear();
  tasks_.clear();
  taskIndex_ = 0;
  chosen_ = VeriruAIPlay{};
  if (!computerToMove) {
    phase_ = kIdle;
    return;
  }
  level_ = skillLevel < 1 ? 0 : skillLevel > 3 ? 2 : skillLevel - 1;
  phase_ = 0;
  stall_ = 0;
}

VeriruAI::Step VeriruAI::Think() {
  if (state_.IsPaused() || state_.currentSeat < 0)
    return Step::kNothing;
  switch (phase_) {
  case 0: {
    int full = state_.TurnSeconds() * 60;
    if (stall_ == 0 && speed_ != 0 && state_.turnTicksLeft > full - 120) {
      phase_ = 1;
      return Step::kNothing;
    }
    if (state_.CountNewTiles() > 0)
      game_.ReturnNewTiles(false);
    if (state_.turnTicksLeft / 60 < 10) {
      phase_ = kDone;
      return Step::kPass;
    }
    std::memcpy(savedRack_, state_.rack, sizeof savedRack_);
    BuildTasks();
    enough_ = false;
    phase_ = 3;
    return Step::kNothing;
  }
  case 1: {
    ++stall_;
    int limit = state_.TurnSeconds() * 60 / 30 + speed_ * 60;
    if (stall_ >= limit) {
      char line[80];
      std::snprintf(line, sizeof line, "Stall limit = %d ticks, speed = %d\n", limit, speed_);
      host_.Trace(line);
      phase_ = 0;
    }
    return Step::kNothing;
  }
  case 3: {
    uint32_t begun = host_.Ticks();
    int taskLimit = level_ * 10 + 15;
    while (taskIndex_ < tasks_.size() && !enough_) {
      if (!found_.empty() && int(taskIndex_) >= taskLimit * 4)
        break;
      enough_ = RunTask(tasks_[taskIndex_++]);
      if (host_.Ticks() - begun >= 60)
        return Step::kNothing;
    }
    phase_ = 6;
    return Step::kNothing;
  }
  case 6: {
    std::memcpy(state_.rack, savedRack_, sizeof savedRack_);
    int best = PickBest(found_, (2 - level_) * 20, host_);
    if (best < 0) {
      phase_ = kDone;
      return Step::kPass;
    }
    chosen_ = found_[best];
    if (state_.IsBoardEmpty()) {
      int len = int(chosen_.text.size());
      chosen_.direction = host_.Random(2) + 1;
      chosen_.start = chosen_.direction == WOD_HORIZONTAL ? Sq(6 - len / 2, 6) : Sq(6, 6 - len / 2);
    }
    phase_ = 7;
    return Step::kNothing;
  }
  case 7:
    phase_ = kDone;
    return Step::kPlace;
  case kIdle:
  case kDone:
    return Step::kNothing;
  default:
    host_.Assert("false", "veriruai", __LINE__);
    return Step::kNothing;
  }
}

void VeriruAI::BuildTasks() {
  tasks_.clear();
  taskIndex_ = 0;
  if (state_.IsBoardEmpty()) {
    tasks_.push_back({6, 0}); // the first play: words of the rack alone, laid over the centre
    return;
  }
  // Lines that hold a tile or lie beside one, each start at most 7 squares before the first
  // tile it could reach, and not right after a tile (the word would start earlier).
  for (int line = 0; line < 2 * N; ++line) {
    bool near[N] = {};
    bool any = false;
    for (int pos = 0; pos < N; ++pos) {
      VeriruSquare s = LineSquare(line, pos);
      int cx = line < N ? 0 : 1, cy = 1 - cx;
      if (!state_.IsEmpty(s) || state_.IsFixed(Sq(s.x + cx, s.y + cy)) || state_.IsFixed(Sq(s.x - cx, s.y - cy)))
        near[pos] = any = true;
    }
    if (!any)
      continue;
    for (int start = 0; start < N - 1; ++start) {
      if (start > 0 && !state_.IsEmpty(LineSquare(line, start - 1)))
        continue;
      bool reach = false;
      for (int p = start; p < N && p <= start + 7; ++p)
        reach = reach || near[p];
      if (reach)
        tasks_.push_back({line, start});
    }
  }
  // Lines through more tiles first: they promise captures.
  auto weight = [&](const Task &t) {
    int w = 0;
    for (int p = t.start; p < N && p < t.start + 8; ++p)
      w += state_.IsEmpty(LineSquare(t.line, p)) ? 0 : 1;
    return w;
  };
  std::vector<Task> sorted;
  for (int w = 8; w >= 0; --w)
    for (const Task &t : tasks_)
      if (weight(t) == w)
        sorted.push_back(t);
  tasks_ = sorted;
}

bool VeriruAI::RunTask(const Task &task) {
  std::string word, rack;
  for (char c : savedRack_)
    if (c)
      rack += c;
  if (state_.IsBoardEmpty()) {
    Search(task, -1, word, rack, false, 0);
  } else {
    Search(task, task.start, word, rack, false, 0);
  }
  return int(found_.size()) >= EnoughPlays();
}

// Fills the line from `pos` on with rack letters and the board's own; at every square after
// which the line is empty (or ends) the word so far is tried. pos -1: the empty board.
void VeriruAI::Search(const Task &task, int pos, std::string &word, std::string &rack, bool, int newCount) {
  WordDictionary *dictionary = host_.Dictionary();
  if (!dictionary || int(found_.size()) >= EnoughPlays())
    return;
  bool firstPlay = pos < 0;
  if (!firstPlay && pos >= N)
    return;
  if (!firstPlay && !state_.IsEmpty(LineSquare(task.line, pos))) {
    word += state_.GetLetter(LineSquare(task.line, pos));
    if (dictionary->IsComputerWord(word.c_str(), uint16_t(word.size()), uint8_t(level_)) || word.size() < 2) {
      bool ends = pos + 1 >= N || state_.IsEmpty(LineSquare(task.line, pos + 1));
      if (ends && newCount >= 2 && dictionary->IsWord(word.c_str(), 2, false, uint8_t(level_))) {
        int rating = 0;
        VeriruSquare start = LineSquare(task.line, task.start);
        if (TryPlay(start, LineDirection(task.line), word, rating))
          found_.push_back({start, LineDirection(task.line), word, rating});
      }
      Search(task, pos + 1, word, rack, false, newCount);
    }
    word.pop_back();
    return;
  }
  for (size_t i = 0; i < rack.size(); ++i) {
    char c = rack[i];
    if (rack.find(c) < i)
      continue; // equal letters once
    word += c;
    rack.erase(i, 1);
    if (word.size() < 2 || dictionary->IsComputerWord(word.c_str(), uint16_t(word.size()), uint8_t(level_))) {
      int placed = newCount + 1;
      bool ends = firstPlay || pos + 1 >= N || state_.IsEmpty(LineSquare(task.line, pos + 1));
      if (ends && placed >= 2 && dictionary->IsWord(word.c_str(), 2, false, uint8_t(level_))) {
        int rating = 0;
        int len = int(word.size());
        VeriruSquare start = firstPlay ? Sq(6 - len / 2, 6) : LineSquare(task.line, task.start);
        int direction = firstPlay ? WOD_HORIZONTAL : LineDirection(task.line);
        if (TryPlay(start, direction, word, rating))
          found_.push_back({start, direction, word, rating});
      }
      if (!rack.empty() && word.size() < size_t(firstPlay ? 7 : N))
        Search(task, firstPlay ? -1 : pos + 1, word, rack, false, placed);
    }
    rack.insert(i, 1, c);
    word.pop_back();
    if (int(found_.size()) >= EnoughPlays())
      return;
  }
}

bool VeriruAI::Allowed(VeriruSquare start, int direction) const {
  // A beginner builds words of its own only, across tiles at most one by one; an
  // intermediate also extends board words; only an expert hooks a letter onto one.
  if (level_ >= 2)
    return true;
  int dx = direction == WOD_HORIZONTAL ? 1 : 0, dy = 1 - dx;
  auto fixedRun = [&](VeriruSquare s, int ddx, int ddy) {
    // The longest run of fixed tiles through the line from s in this direction.
    int best = 0, run = 0;
    while (s.OnBoard() && !state_.IsEmpty(s)) {
      run = state_.IsFixed(s) ? run + 1 : 0;
      best = run > best ? run : best;
      s = Sq(s.x + ddx, s.y + ddy);
    }
    return best;
  };
  if (level_ == 0 && fixedRun(start, dx, dy) >= 2)
    return false;
  for (VeriruSquare s = start; s.OnBoard() && !state_.IsEmpty(s); s = Sq(s.x + dx, s.y + dy)) {
    if (!state_.IsNew(s))
      continue;
    VeriruSquare c = s;
    while (Sq(c.x - dy, c.y - dx).OnBoard() && !state_.IsEmpty(Sq(c.x - dy, c.y - dx)))
      c = Sq(c.x - dy, c.y - dx);
    if (fixedRun(c, dy, dx) >= 2)
      return false;
  }
  return true;
}

bool VeriruAI::TryPlay(VeriruSquare start, int direction, const std::string &text, int &rating) {
  if (start.x < 0 || start.y < 0) {
    host_.Assert("square.x >= 0 && square.y >= 0", "veriruai", __LINE__);
    return false;
  }
  int dx = direction == WOD_HORIZONTAL ? 1 : 0, dy = 1 - dx;
  int seat = state_.currentSeat;
  bool ok = true;
  for (size_t i = 0; i < text.size() && ok; ++i) {
    VeriruSquare s = Sq(start.x + int(i) * dx, start.y + int(i) * dy);
    if (!s.OnBoard()) {
      ok = false;
      break;
    }
    if (!state_.IsEmpty(s))
      continue;
    int j = 0;
    while (j < VERIRU_NUM_RACK_LETTERS && state_.rack[j] != text[i])
      ++j;
    if (j == VERIRU_NUM_RACK_LETTERS) {
      host_.Assert("j < VERIRU_NUM_RACK_LETTERS", "veriruai", __LINE__);
      ok = false;
      break;
    }
    game_.MoveTile(seat, text[i], Sq(-1, j), s);
  }
  if (ok) {
    VeriruSquare first;
    int dir = 0, count = 0;
    std::string bad;
    ok = game_.CheckPlacement(first, dir, count) == 0 && !game_.CheckWords(first, dir, bad) && Allowed(start, direction);
    if (ok)
      rating = RatePlay(start, direction);
  }
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y)
      if (state_.IsNew(Sq(x, y)))
        state_.ClearSquare(Sq(x, y));
  std::memcpy(state_.rack, savedRack_, sizeof savedRack_);
  return ok;
}

int VeriruAI::RatePlay(VeriruSquare start, int direction) {
  int dx = direction == WOD_HORIZONTAL ? 1 : 0, dy = 1 - dx;
  int me = state_.currentSeat, gain = 0, rating = 0;
  for (VeriruSquare s = start; s.OnBoard() && !state_.IsEmpty(s); s = Sq(s.x + dx, s.y + dy))
    gain += state_.IsNew(s) || state_.GetOwner(s) != me ? 1 : 0;
  for (VeriruSquare s = start; s.OnBoard() && !state_.IsEmpty(s); s = Sq(s.x + dx, s.y + dy)) {
    if (!state_.IsNew(s)) {
      rating += state_.GetOwner(s) != me ? 2 : 0;
      continue;
    }
    int type = VeriruState::GetSquareType(s);
    rating += 1 + (type == 1 ? 1 : 0);
    if (type == 2)
      rating += ShouldClearBoard(gain) ? GetClearBonus() + 20 : -50;
    // Cross captures: 2 for every fixed tile of another seat in the cross run.
    VeriruSquare c = s;
    while (Sq(c.x - dy, c.y - dx).OnBoard() && !state_.IsEmpty(Sq(c.x - dy, c.y - dx)))
      c = Sq(c.x - dy, c.y - dx);
    for (; c.OnBoard() && !state_.IsEmpty(c); c = Sq(c.x + dy, c.y + dx))
      if (!(c == s) && state_.IsFixed(c) && state_.GetOwner(c) != me)
        rating += 2;
  }
  return rating;
}

bool VeriruAI::ShouldClearBoard(int extra) const {
  int best = 0, leader = 0, me = state_.currentSeat;
  bool over = false;
  for (int i = 0; i < 4; ++i) {
    const VeriruSeat &s = state_.seats[i];
    if (!s.playing)
      continue;
    if (s.score > best) {
      best = s.score;
      leader = i;
    }
    over = over || s.score > state_.targetScore;
  }
  int e = extra >= 0 ? extra : over ? 0 : 4;
  int mine = state_.seats[me].score + state_.seats[me].bonusCount;
  if (leader == me || mine >= best)
    return true;
  if (over)
    return mine + e >= best;
  return mine + e + state_.seats[leader].bonusCount >= best;
}

int VeriruAI::GetClearBonus() const {
  int me = state_.currentSeat, sum = 0, others = 0;
  for (int i = 0; i < 4; ++i)
    if (i != me && state_.seats[i].playing) {
      sum += state_.seats[i].bonusCount;
      ++others;
    }
  return state_.seats[me].bonusCount + (others ? sum / others : 0);
}

int VeriruAI::PickBest(const std::vector<VeriruAIPlay> &plays, int chance, VeriruHost &host) {
  int best = -1;
  for (size_t i = 0; i < plays.size(); ++i) {
    if (plays[i].score < 0)
      continue;
    if (best < 0)
      best = int(i);
    else if (plays[i].score > plays[best].score && host.Random(100) > chance)
      best = int(i);
  }
  return best;
}
