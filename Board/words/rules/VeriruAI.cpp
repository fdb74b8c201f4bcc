/*
 * Plays the computer seat's turn in small steps: Think runs the phase held in phase_, and each
 * phase names the next. Normally 0 starts, 2 rates lines, 3 searches them, 4 lengthens board
 * words, 5 hooks letters onto them, 6 chooses and 7 hands over the play; phase 1 only waits. Level
 * 0 and a first play skip 4 and 5, and level 1 skips 5. The word stages share one resumable search
 * in search_, and each candidate is judged by laying its tiles on the real board and removing
 * them. StartTurn must come first, and the rack copy taken in Start feeds all the searches.
 */
#include "words/rules/VeriruAI.h"
#include "dictionary/wgdict.h"
#include "words/rules/VeriruGame.h"
#include "words/rules/VeriruHost.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int N = VERIRU_BOARD_DIMENSION;
// Longest time, in host ticks, that a budgeted search may run within one Think call before it
// pauses.
constexpr int kBudgetTicks = 60;
VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }
int Dx(int direction) { return direction == WOD_HORIZONTAL ? 1 : 0; }
int Dy(int direction) { return direction == WOD_HORIZONTAL ? 0 : 1; }
int Other(int direction) { return direction == WOD_HORIZONTAL ? WOD_VERTICAL : WOD_HORIZONTAL; }
// Line codes hold a tile's owner as a digit one higher than the seat index, so seats 0 to 3 read
// '1' to '4'.
bool IsSeatDigit(char c) { return c >= '1' && c <= '4'; }
} // namespace

VeriruAI::VeriruAI(VeriruState &state, VeriruGame &game, VeriruHost &host) : state_(state), game_(game), host_(host) {
  moves_.Init(VeriruAIMoveList::kSize);
  // The sizes cover the quotas in Complete: found_ needs at most 2 * 2 + 5 = 9 entries at level 2,
  // while hooks_ and extensions_ need at most 7 each.
  found_.Init(10);
  hooks_.Init(7);
  extensions_.Init(7);
}

// The fixed coordinate comes from through and the running one from pos: through (3, 5),
// horizontal, pos 8 gives (8, 5). The result may be off the board, as pos is not checked here.
VeriruSquare VeriruAI::OnLine(VeriruSquare through, int direction, int pos) const {
  return direction == WOD_HORIZONTAL ? Sq(pos, through.y) : Sq(through.x, pos);
}

// Drops everything kept from the last turn, including a search that was paused half way. For a
// human turn the phase becomes idle, so later Think calls do nothing.
void VeriruAI::StartTurn(bool computerToMove, int skillLevel) {
  moves_.Reset();
  found_.Reset();
  hooks_.Reset();
  extensions_.Reset();
  words_.Reset();
  foundCount_ = 0;
  moveIndex_ = -1;
  search_.active = false;
  extending_ = false;
  chosen_ = VeriruAIPlay{};
  if (!computerToMove) {
    phase_ = kIdle;
    return;
  }
  // Skill 1 to 3 becomes level 0 to 2, and values outside are clamped: 0 gives level 0 and 5 gives
  // level 2.
  level_ = skillLevel < 1 ? 0 : skillLevel > 3 ? 2 : skillLevel - 1;
  phase_ = 0;
  stall_ = 0;
}

VeriruAI::Step VeriruAI::Think() {
  // A pause leaves the phase and the search as they are, so the turn goes on from the same point
  // afterwards.
  if (state_.IsPaused() || state_.currentSeat < 0)
    return Step::kNothing;
  // RunSearch measures its budget from this stamp. Without a new one on each call, a search that
  // had paused once would pause again at once.
  begun_ = host_.Ticks();
  switch (phase_) {
  case 0:
    return Start();
  case 1: {
    ++stall_;
    // Counted in calls of Think. A 60-second turn at speed 2 waits 60 * 60 / 30 + 2 * 60 = 240
    // calls. stall_ is then above 0, which keeps Start from waiting a second time.
    const int limit = state_.TurnSeconds() * 60 / 30 + speed_ * 60;
    if (stall_ >= limit) {
      char line[80];
      std::snprintf(line, sizeof line, "Stall limit = %d ticks, speed = %d\n", limit, speed_);
      host_.Trace(line);
      phase_ = 0;
    }
    return Step::kNothing;
  }
  case 2:
    // FindMoves also builds words_, so it has to run before the count below decides whether this
    // is a first play.
    FindMoves();
    firstPlay_ = words_.CountUsed() == 0;
    moveIndex_ = -1;
    wordIndex_ = 0;
    search_.active = false;
    phase_ = 3;
    return Step::kNothing;
  case 3:
    return WordsFromLines();
  case 4:
    ExtendStep();
    return Step::kNothing;
  case 5:
    HookStep();
    return Step::kNothing;
  case 6:
    return Choose();
  case 7:
    // The rack goes back to its order at the start of the turn before the caller is told to place
    // the chosen play.
    std::memcpy(state_.rack, savedRack_, sizeof savedRack_);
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

VeriruAI::Step VeriruAI::Start() {
  const int full = state_.TurnSeconds() * 60;
  // The wait is taken only near the start of the turn: with 60 seconds, full is 3600 and more than
  // 3480 ticks must be left. Speed 0 never waits.
  if (stall_ == 0 && speed_ != 0 && state_.turnTicksLeft > full - 120) {
    phase_ = 1;
    return Step::kNothing;
  }
  // TryPlay clears every new tile it finds on the board, so tiles left there from before must be
  // dealt with first, and before the rack is copied below.
  if (state_.CountNewTiles() > 0)
    game_.ReturnNewTiles(false);
  // Whole seconds are compared: 599 ticks count as 9 seconds and pass, 600 still go on.
  if (state_.turnTicksLeft / 60 < 10) {
    phase_ = kDone;
    return Step::kPass;
  }
  // Levels 0, 1 and 2 look at 15, 25 and 35 lines before settling for what they have, and get skip
  // chances of 40, 20 and 0 in PickBest.
  moveLimit_ = level_ * 10 + 15;
  skipChance_ = (2 - level_) * 20;
  std::memcpy(savedRack_, state_.rack, sizeof savedRack_);
  phase_ = 2;
  return Step::kNothing;
}

VeriruAI::Step VeriruAI::Pass() {
  std::memcpy(state_.rack, savedRack_, sizeof savedRack_);
  phase_ = kDone;
  return Step::kPass;
}

// Phase 3: words through the rated lines, one line a tick; a search cut by the budget goes
// on with the same line at the next tick.
VeriruAI::Step VeriruAI::WordsFromLines() {
  // With no board word to build on, one blank line of seven squares is searched. moveIndex_ stays
  // 0 over paused ticks, so the line is set up only once. The position (6, 6) is provisional, as
  // Choose centres the word.
  if (firstPlay_) {
    if (moveIndex_ < 0) {
      moveIndex_ = 0;
      VeriruAIMove *move = moves_.At(0, host_);
      move->anchor = Sq(6, 6);
      move->direction = WOD_HORIZONTAL;
      move->offset = 0;
      move->length = VERIRU_NUM_RACK_LETTERS;
      move->rating = 0;
      std::memset(move->letters, '-', N);
      move->letters[N] = 0;
      current_ = move;
      BeginSearch("-------", VERIRU_NUM_RACK_LETTERS, 0, 0, VERIRU_NUM_RACK_LETTERS, savedRack_);
    }
    if (RunSearch(Mode::kFound, true) == Result::kPaused)
      return Step::kNothing;
    search_.active = false;
    if (foundCount_ > 0) {
      phase_ = 6;
      return Step::kNothing;
    }
    return Pass();
  }
  if (!search_.active) {
    ++moveIndex_;
    current_ = moveIndex_ < moves_.Size() ? moves_.At(moveIndex_, host_) : nullptr;
    // A negative rating ends the whole stage, not just this line.
    if (!current_ || current_->rating < 0) {
      EndLineStage();
      return Step::kNothing;
    }
    // An anchor at 5 with offset 3 starts the word at 2. The offset is also the smallest word end:
    // the anchor's square holds a tile and is no slot, so an end at or past it always takes the
    // tile in.
    const int start = Along(current_->anchor, current_->direction) - current_->offset;
    if (start < 0)
      return Step::kNothing;
    const int length = N - start;
    BeginSearch(current_->letters + start, length, 0, current_->offset, std::min(current_->length, length),
                savedRack_);
  }
  const Result result = RunSearch(Mode::kFound, true);
  if (result == Result::kPaused)
    return Step::kNothing;
  // The line limit counts only once something has been found. With nothing found, the search goes
  // on through the remaining lines.
  if (result == Result::kEnough || (moveIndex_ + 1 >= moveLimit_ && foundCount_ > 0) ||
      moveIndex_ >= moves_.Size() - 1)
    EndLineStage();
  return Step::kNothing;
}

void VeriruAI::EndLineStage() {
  search_.active = false;
  if (level_ == 0) {
    phase_ = 6;
    return;
  }
  phase_ = 4;
  // Each stage counts towards its own quota. The plays already in found_ stay there for Choose.
  foundCount_ = 0;
  wordIndex_ = 0;
  extending_ = false;
}

// Phase 4: the next board word with room is extended, one word a tick.
void VeriruAI::ExtendStep() {
  if (wordIndex_ < 0) {
    host_.Assert("wordListItem >= 0", "veriruai", __LINE__);
    wordIndex_ = 0;
  }
  if (!extending_) {
    while (wordIndex_ < words_.Size()) {
      const VeriruAIWord *word = words_.At(wordIndex_, host_);
      if (word->InUse() && word->HasRoom())
        break;
      ++wordIndex_;
    }
    if (wordIndex_ >= words_.Size()) {
      AfterExtensions();
      return;
    }
    const VeriruAIWord *word = words_.At(wordIndex_, host_);
    extending_ = true;
    extendKept_ = 0;
    extendStart_ = word->First();
    // A word on squares 4 to 6 with room 2 before and 3 after gets starts 4, 3 and 2, and its last
    // usable square is 7 + 3 - 1 = 9.
    extendLowest_ = std::max(0, word->First() - word->GetRoomBefore());
    extendLast_ = std::min(N - 1, word->End() + word->GetRoomAfter() - 1);
    search_.active = false;
  }
  const Result result = ExtendWord();
  if (result == Result::kPaused)
    return;
  extending_ = false;
  search_.active = false;
  // kEnough ends the stage for all words, while kGiveUp and kExhausted only move on to the next
  // word.
  if (result == Result::kEnough) {
    AfterExtensions();
    return;
  }
  ++wordIndex_;
}

void VeriruAI::AfterExtensions() {
  search_.active = false;
  extending_ = false;
  if (level_ < 2) {
    phase_ = 6;
    return;
  }
  phase_ = 5;
  moveIndex_ = -1;
  // HookStep advances the word index before its first use, so -1 makes it begin with word 0.
  wordIndex_ = -1;
  hookIndex_ = 0;
  foundCount_ = 0;
}

// Tries starts from the word's own first square back to extendLowest_. A paused search stays
// active with extendStart_ unchanged, so the next call resumes it instead of setting it up again.
VeriruAI::Result VeriruAI::ExtendWord() {
  for (;;) {
    if (!search_.active) {
      if (extendStart_ < extendLowest_)
        return Result::kExhausted;
      if (!BeginExtendStart()) {
        --extendStart_;
        continue;
      }
    }
    const Result result = RunSearch(Mode::kExtend, true);
    if (result != Result::kExhausted)
      return result;
    --extendStart_;
  }
}

// The line of the board word alone, searched from extendStart_: letters after the word when
// it starts at the word, else from the start on through the word.
bool VeriruAI::BeginExtendStart() {
  const VeriruAIWord *word = words_.At(wordIndex_, host_);
  char pattern[N + 1];
  std::memset(pattern, '-', N);
  pattern[N] = 0;
  for (size_t i = 0; i < word->text.size() && word->First() + int(i) < N; ++i)
    pattern[word->First() + int(i)] = word->text[i];
  // A start at the word itself has its first free slot behind the word. If there is no room there,
  // the start is refused and ExtendWord moves one square back.
  const int firstSlot = extendStart_ == word->First() ? word->End() : extendStart_;
  if (firstSlot > extendLast_)
    return false;
  BeginSearch(pattern, N, extendStart_, word->First(), extendLast_ + 1, savedRack_);
  return search_.active;
}

// Phase 5: the next hook onto a board word, searched across from every start before it.
void VeriruAI::HookStep() {
  // FindHook leaves hookIndex_ one past the hook it returned. So 0 is seen only when the stage
  // begins, and 14 means that seven letters in front and seven behind are used up for this word.
  if (hookIndex_ == 14 || hookIndex_ == 0) {
    ++wordIndex_;
    hookIndex_ = 0;
  }
  if (!FindHook()) {
    phase_ = 6;
    return;
  }
  char rack[VERIRU_NUM_RACK_LETTERS + 1] = {};
  int n = 0;
  bool dropped = false;
  for (char c : savedRack_) {
    if (!c)
      continue;
    // The hook letter already stands in the pattern, so one copy leaves the rack: AABCDEF with
    // hook A leaves ABCDEF.
    if (!dropped && c == hookLetter_) {
      dropped = true;
      continue;
    }
    rack[n++] = c;
  }
  current_ = &scratch_;
  const int back = scratch_.offset;
  const int c = Along(scratch_.anchor, scratch_.direction);
  for (int b = 0; b <= back; ++b) {
    const int start = c - b;
    if (start < 0) {
      host_.Assert("offset >= 0", "veriruai", __LINE__);
      continue;
    }
    if (start == N - 1)
      continue;
    // Complete reads the offset through current_, so it must match the start being searched. Each
    // start is searched without a budget, to its end or until the quota is met.
    scratch_.offset = b;
    BeginSearch(scratch_.letters + start, N - start, 0, b, std::min(scratch_.length, N - start), rack);
    if (RunSearch(Mode::kHook, false) == Result::kEnough) {
      phase_ = 6;
      return;
    }
  }
}

// Hook numbers 0 to 6 put a rack letter in front of the word and 7 to 13 behind it, so 9 is the
// third letter placed behind. The position is kept in wordIndex_ and hookIndex_, and the next call
// continues from there.
bool VeriruAI::FindHook() {
  WordDictionary *dictionary = host_.Dictionary();
  while (dictionary && wordIndex_ >= 0 && wordIndex_ < words_.Size()) {
    const VeriruAIWord *word = words_.At(wordIndex_, host_);
    for (; word->InUse() && hookIndex_ < 14; ++hookIndex_) {
      const int i = hookIndex_ % VERIRU_NUM_RACK_LETTERS;
      const char letter = savedRack_[i];
      // A letter that already appears earlier in the rack is skipped, since it would give the same
      // hook again.
      if (letter < 'A' || letter > 'Z' || std::memchr(savedRack_, letter, size_t(i)))
        continue;
      const int dx = Dx(word->direction), dy = Dy(word->direction);
      std::string candidate;
      VeriruSquare hook;
      if (hookIndex_ < VERIRU_NUM_RACK_LETTERS) {
        if (word->GetRoomBefore() == 0)
          continue;
        candidate = letter + word->text;
        hook = Sq(word->origin.x - dx, word->origin.y - dy);
      } else {
        if (word->GetRoomAfter() == 0 || (letter == 'S' && game_.options.noEndingS))
          continue;
        candidate = word->text + letter;
        const int len = int(word->text.size());
        hook = Sq(word->origin.x + dx * len, word->origin.y + dy * len);
      }
      if (!hook.OnBoard() || !state_.IsEmpty(hook) || !dictionary->IsWord(candidate.c_str(), 2, false, uint8_t(level_)))
        continue;
      const int cross = Other(word->direction);
      const int c = Along(hook, cross);
      // Goes back over at most four empty squares: a hook at 8 with 0 to 7 empty gives start 4. A
      // tile at 3 moves the start to 5, and a tile at 7 moves it to 9, past the hook, which drops
      // the hook.
      int q = c - 1, count = 0;
      while (q >= 0 && count < 4 && state_.IsEmpty(OnLine(hook, cross, q))) {
        ++count;
        --q;
      }
      int start = q + 1;
      if (start > 0 && !state_.IsEmpty(OnLine(hook, cross, start - 1)))
        ++start; // a gap stays before the tile
      if (start > c)
        continue;
      scratch_ = VeriruAIMove{};
      std::memset(scratch_.letters, '-', N);
      for (int p = start; p < N; ++p) {
        const VeriruSquare s = OnLine(hook, cross, p);
        if (p == c)
          scratch_.letters[p] = letter;
        else if (!state_.IsEmpty(s))
          scratch_.letters[p] = state_.GetLetter(s);
      }
      scratch_.anchor = hook;
      scratch_.direction = cross;
      scratch_.length = VERIRU_NUM_RACK_LETTERS;
      scratch_.rating = -1;
      scratch_.offset = c - start;
      hookLetter_ = letter;
      ++hookIndex_;
      return true;
    }
    ++wordIndex_;
    hookIndex_ = 0;
  }
  return false;
}

VeriruAI::Step VeriruAI::Choose() {
  const VeriruAIPlay *best = nullptr;
  // Only a higher score replaces the best so far, so a tie goes to found_ first, then hooks_, then
  // extensions_.
  for (const VeriruAIPlayList *list : {&found_, &hooks_, &extensions_}) {
    const int i = list->PickBest(skipChance_, host_);
    if (i >= 0 && (!best || (*list)[i].score > best->score))
      best = &(*list)[i];
  }
  if (!best)
    return Pass();
  chosen_ = *best;
  const int dx = Dx(chosen_.direction), dy = Dy(chosen_.direction);
  if (firstPlay_ && state_.IsBoardEmpty()) {
    const int len = int(chosen_.text.size());
    chosen_.direction = host_.Random(2) + 1;
    if (chosen_.direction == WOD_HORIZONTAL) {
      // Half the length is taken off the centre: five letters start at 4 and cover 4 to 8, two
      // letters start at 5 and cover 5 and 6. Square 6 is covered in each case.
      chosen_.start = Sq(6 - len / 2, 6);
    } else {
      if (chosen_.direction != WOD_VERTICAL)
        host_.Assert("aiBestPlay->direction == WOD_VERTICAL", "veriruai", __LINE__);
      chosen_.direction = WOD_VERTICAL;
      chosen_.start = Sq(6, 6 - len / 2);
    }
  } else {
    chosen_.start = Sq(chosen_.anchor.x - dx * chosen_.offset, chosen_.anchor.y - dy * chosen_.offset);
    if (chosen_.start.x < 0 || chosen_.start.y < 0) {
      host_.Assert("aiBestPlay->origin.x >= 0 && aiBestPlay->origin.y >= 0", "veriruai", __LINE__);
      chosen_.offset = 0;
      chosen_.start = chosen_.anchor;
    }
  }
  phase_ = 7;
  return Step::kNothing;
}

// The rated lines: a candidate for every start up to 7 squares before each tile that
// begins its run, across and down.
bool VeriruAI::FindMoves() {
  moves_.Reset();
  words_.Reset();
  words_.Build(state_, game_, host_);
  if (words_.CountUsed() == 0)
    return false;
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x)
      if (!state_.IsEmpty(Sq(x, y))) {
        RateLine(WOD_HORIZONTAL, Sq(x, y));
        RateLine(WOD_VERTICAL, Sq(x, y));
      }
  return true;
}

// Describes the line by one code per square, then offers one candidate for each start from the
// window to the anchor. Digits are tiles, O and P are square types 1 and 2, E is another empty
// square, and C or a lower-case letter means a tile lies beside it across the line.
void VeriruAI::RateLine(int direction, VeriruSquare anchor) {
  const int a = Along(anchor, direction);
  if (a > 0 && !state_.IsEmpty(OnLine(anchor, direction, a - 1)))
    return;
  const int windowStart = std::max(0, a - 7);
  const int cdx = Dy(direction), cdy = Dx(direction); // across the line
  char codes[N], letters[N + 1];
  std::memset(codes, '-', N);
  std::memset(letters, '-', N);
  letters[N] = 0;
  int empties = 0, occupied = 0, secondTile = -1;
  bool previousTile = false;
  for (int p = windowStart; p < N; ++p) {
    const VeriruSquare s = OnLine(anchor, direction, p);
    // From here only empty squares after the anchor are counted.
    if (p == a)
      empties = 0;
    if (!state_.IsEmpty(s)) {
      codes[p] = char('1' + state_.GetOwner(s));
      letters[p] = state_.GetLetter(s);
      ++occupied;
      // Two tiles in a row end the scan. With tiles on 9 and 10 the X goes on 8, so the rating
      // stops before that run. If the pair begins with the anchor, empties is 0 - 1 = -1 and no
      // line is offered.
      if (previousTile) {
        secondTile = p;
        break;
      }
      previousTile = true;
      continue;
    }
    previousTile = false;
    ++empties;
    const VeriruSquare n1 = Sq(s.x - cdx, s.y - cdy), n2 = Sq(s.x + cdx, s.y + cdy);
    const bool beside = (n1.OnBoard() && !state_.IsEmpty(n1)) || (n2.OnBoard() && !state_.IsEmpty(n2));
    switch (VeriruState::GetSquareType(s)) {
    case 1:
      codes[p] = beside ? 'o' : 'O';
      break;
    case 2:
      codes[p] = beside ? 'p' : 'P';
      break;
    default:
      codes[p] = beside ? 'C' : 'E';
    }
    if (p > a && empties >= 7)
      break;
  }
  if (secondTile >= 0) {
    if (secondTile - 2 >= 0)
      codes[secondTile - 2] = 'X';
    empties -= 1;
    occupied -= 2;
  }
  if (empties <= 0)
    return;
  // The cap keeps the near range at 2 squares or more: one tile gives 5 - 1 = 4, three or more
  // give 2.
  occupied = std::min(occupied, 3);
  const int me = state_.currentSeat;
  const int other = Other(direction);
  for (int k = windowStart; k <= a; ++k) {
    int rating = 0, length = 0, counted = 0;
    bool pinkLine = false;
    for (int j = k; j < N; ++j) {
      const char code = codes[j];
      const bool near = std::abs(a - j) <= 5 - occupied;
      bool stop = false;
      if (IsSeatDigit(code)) {
        rating += code - '1' == me ? 0 : near ? 4 : 2;
      } else if (code == 'E' || code == 'C') {
        // The rack fills at most seven squares, so once seven are counted the next plain empty
        // square ends the line.
        if (counted >= 7)
          stop = true;
        else
          rating += code == 'E' ? (near ? 2 : 1) : (near ? 1 : 0);
        ++counted;
      } else if (code == 'O' || code == 'o') {
        rating += code == 'O' ? (near ? 4 : 2) : (near ? 2 : 1);
        ++counted;
      } else if (code == 'P' || code == 'p') {
        int d = std::abs(j - a);
        // The distance serves as a guess at the gain: 0 to 3 become 3, 4 stays 4, and anything
        // farther becomes -1, which lets ShouldClearBoard choose its own estimate.
        d = d < 3 ? 3 : d > 4 ? -1 : d;
        rating += ShouldClearBoard(d) ? GetClearBonus() + (near ? 20 : 10) : -50;
      } else if (code == 'X') {
        stop = true;
      }
      if (stop)
        break;
      ++length;
      const VeriruSquare s = OnLine(anchor, direction, j);
      if (!pinkLine && state_.IsEmpty(s) && LineHasPinkSquare(s, other))
        pinkLine = true;
    }
    // Added once per line, however many of its empty squares open a crossing line to a type 2
    // square.
    if (pinkLine)
      rating += RateThreat();
    VeriruAIMove candidate;
    candidate.anchor = anchor;
    candidate.direction = direction;
    std::memcpy(candidate.letters, letters, sizeof letters);
    candidate.length = length;
    candidate.rating = rating;
    candidate.offset = a - k;
    moves_.Offer(candidate);
  }
}

// In the pattern '-' is a free slot and any other character is fixed. minEnd and maxEnd bound the
// position just past the word. The search stays inactive when the rack has no letters or no slot
// lies before maxEnd.
void VeriruAI::BeginSearch(const char *pattern, int length, int base, int minEnd, int maxEnd, const char *rack) {
  Search &s = search_;
  s = Search{};
  length = std::clamp(length, 0, N);
  std::memcpy(s.pattern, pattern, size_t(length));
  std::memcpy(s.word, pattern, size_t(length));
  s.length = length;
  s.base = base;
  s.minEnd = minEnd;
  s.maxEnd = std::min(maxEnd, length);
  int n = 0;
  for (int i = 0; i < VERIRU_NUM_RACK_LETTERS && rack[i]; ++i)
    if (rack[i] >= 'A' && rack[i] <= 'Z')
      s.rack[0][n++] = rack[i];
  int slot = base;
  while (slot < length && s.pattern[slot] != '-')
    ++slot;
  if (n == 0 || slot >= s.maxEnd)
    return;
  s.slot[0] = slot;
  int end;
  // The word runs up to the next free slot, so fixed letters after the filled slot belong to it:
  // in "-A-" slot 0 gives an end of 2.
  s.wordEnd = NextSlot(slot, end) ? end : length;
  s.active = true;
}

bool VeriruAI::NextSlot(int from, int &slot) const {
  for (int i = from + 1; i < search_.length; ++i)
    if (search_.pattern[i] == '-') {
      slot = i;
      return true;
    }
  return false;
}

// The depth-first search over the orders of the rack's letters. Each step puts the first
// letter of the current depth into the slot; going back swaps the next letter in front.
VeriruAI::Result VeriruAI::RunSearch(Mode mode, bool budget) {
  Search &s = search_;
  WordDictionary *dictionary = host_.Dictionary();
  if (!s.active || !dictionary) {
    s.active = false;
    return Result::kExhausted;
  }
  for (;;) {
    // Tested before this round changes anything, so a paused search resumes with the same letter
    // and depth.
    if (budget && host_.Ticks() - begun_ >= kBudgetTicks)
      return Result::kPaused;
    int d = s.depth;
    const char letter = s.rack[d][0];
    const uint32_t bit = letter >= 'A' && letter <= 'Z' ? 1u << (letter - 'A') : 0;
    int deeper = -1;
    // One bit per letter and depth: with two E's in the rack, the second is not tried again in the
    // same slot.
    if (bit && !(s.tried[d] & bit)) {
      s.tried[d] |= bit;
      s.word[s.slot[d]] = letter;
      const int len = s.wordEnd - s.base;
      bool held = s.wordEnd <= s.maxEnd;
      // A run the dictionary refuses here is not lengthened, which cuts off everything below it. A
      // single letter goes on untested.
      if (held && len >= 2)
        held = dictionary->IsComputerWord(s.word + s.base, uint16_t(len), uint8_t(level_));
      if (held) {
        // An extension must lay at least two letters, so depth 0 is never offered in that mode.
        if (s.wordEnd >= s.minEnd && (mode != Mode::kExtend || d >= 1)) {
          const Result result = Complete(mode);
          if (result != Result::kExhausted) {
            s.active = false;
            return result;
          }
        }
        int next;
        if (d + 1 < VERIRU_NUM_RACK_LETTERS && s.rack[d][1] && NextSlot(s.slot[d], next) && next < s.maxEnd)
          deeper = next;
      }
    }
    if (deeper >= 0) {
      // The next depth gets the letters without the one just laid: "CAT" passes on "AT".
      std::strcpy(s.rack[d + 1], s.rack[d] + 1);
      s.index[d + 1] = 0;
      s.tried[d + 1] = 0;
      s.slot[d + 1] = deeper;
      s.depth = d + 1;
      int end;
      s.wordEnd = NextSlot(deeper, end) ? end : s.length;
      continue;
    }
    for (;;) {
      d = s.depth;
      ++s.index[d];
      if (s.index[d] < int(std::strlen(s.rack[d]))) {
        // Each letter comes to the front once: "CAT" becomes "ACT" and then "TCA".
        std::swap(s.rack[d][0], s.rack[d][s.index[d]]);
        break;
      }
      // The slot gets its blank back before the search returns to the slot above, whose word end
      // is then worked out again.
      s.word[s.slot[d]] = s.pattern[s.slot[d]];
      if (--s.depth < 0) {
        s.active = false;
        return Result::kExhausted;
      }
      int end;
      s.wordEnd = NextSlot(s.slot[s.depth], end) ? end : s.length;
    }
  }
}

// A complete word of the search: checked and stored in the list being filled.
// kExhausted means the search goes on.
VeriruAI::Result VeriruAI::Complete(Mode mode) {
  const Search &s = search_;
  const std::string text(s.word + s.base, size_t(s.wordEnd - s.base));
  if (!host_.Dictionary()->IsWord(text.c_str(), 2, false, uint8_t(level_)))
    return Result::kExhausted;
  int rating = 0;
  if (mode == Mode::kExtend) {
    const VeriruAIWord *word = words_.At(wordIndex_, host_);
    const int offset = word->First() - extendStart_;
    // TryPlay comes last because it lays tiles and runs the rules, while the duplicate test only
    // compares entries.
    if (!IsNewExtension(text) || !TryPlay(word->origin, offset, text, word->direction, rating))
      return Result::kExhausted;
    VeriruAIPlay *last = extensions_.At(extensions_.Size() - 1, host_);
    // The last entry is the one given up for a better play, so the list has to be sorted after
    // each write.
    if (rating <= last->score)
      return Result::kExhausted;
    *last = VeriruAIPlay{text, offset, word->origin, word->direction, rating, {}};
    extensions_.SortByScore();
    ++foundCount_;
    ++extendKept_;
    // The quota is 4 at level 1 and 7 at level 2. Apart from that, a word is left after its second
    // kept extension at level 1 and its third at level 2.
    if (foundCount_ >= (level_ - 2) * 3 + 7)
      return Result::kEnough;
    return extendKept_ > level_ ? Result::kGiveUp : Result::kExhausted;
  }
  VeriruAIPlayList &list = mode == Mode::kHook ? hooks_ : found_;
  if (!current_ || !IsNewFoundPlay(list, text) ||
      !TryPlay(current_->anchor, current_->offset, text, current_->direction, rating))
    return Result::kExhausted;
  if (foundCount_ >= list.Size())
    return Result::kEnough;
  *list.At(foundCount_, host_) = VeriruAIPlay{text, current_->offset, current_->anchor, current_->direction, rating, {}};
  ++foundCount_;
  // Line searches stop at 5, 7 or 9 plays for levels 0 to 2, hook searches at 7.
  const int enough = mode == Mode::kHook ? 7 : level_ * 2 + 5;
  return foundCount_ >= enough ? Result::kEnough : Result::kExhausted;
}

bool VeriruAI::IsNewFoundPlay(const VeriruAIPlayList &list, const std::string &text) const {
  for (int i = 0; i < foundCount_ && i < list.Size(); ++i) {
    const VeriruAIPlay &p = list[i];
    if (p.text == text && p.anchor == current_->anchor && p.offset == current_->offset)
      return false;
  }
  return true;
}

bool VeriruAI::IsNewExtension(const std::string &text) const {
  const VeriruAIWord *word = words_.At(wordIndex_, host_);
  for (int i = 0; i < extensions_.Size(); ++i) {
    const VeriruAIPlay &p = extensions_[i];
    // Sorting moves the entries about, so the whole list is looked through, and a score of -1
    // marks an entry to ignore.
    if (p.score != -1 && p.text == text && p.anchor == word->origin)
      return false;
  }
  return true;
}

// Lays the missing letters on the real board, asks the game's own rules, rates the result, and
// then restores the rack and clears every new tile. No other new tiles may be on the board when it
// is called. rating is set only when the play holds.
bool VeriruAI::TryPlay(VeriruSquare anchor, int offset, const std::string &text, int direction, int &rating) {
  const int dx = Dx(direction), dy = Dy(direction);
  const VeriruSquare start = Sq(anchor.x - dx * offset, anchor.y - dy * offset);
  if (start.x < 0 || start.y < 0) {
    host_.Assert("square.x >= 0 && square.y >= 0", "veriruai", __LINE__);
    return false;
  }
  // The rules below judge the run on the board; the text only says which letters go where.
  const int len = int(text.size());
  const VeriruSquare last = Sq(start.x + dx * (len - 1), start.y + dy * (len - 1));
  if (!last.OnBoard())
    return false;
  char rack[VERIRU_NUM_RACK_LETTERS];
  std::memcpy(rack, state_.rack, sizeof rack);
  const int seat = state_.currentSeat;
  bool ok = true;
  for (int i = 0; i < len && ok; ++i) {
    const VeriruSquare s = Sq(start.x + dx * i, start.y + dy * i);
    if (!state_.IsEmpty(s))
      continue;
    int j = 0;
    while (j < VERIRU_NUM_RACK_LETTERS && state_.rack[j] != text[size_t(i)])
      ++j;
    if (j == VERIRU_NUM_RACK_LETTERS) {
      host_.Assert("j < VERIRU_NUM_RACK_LETTERS", "veriruai", __LINE__);
      // Leaves the loop but not the method, so tiles laid before the missing letter are still
      // taken back below.
      ok = false;
      break;
    }
    game_.MoveTile(seat, text[size_t(i)], Sq(-1, j), s);
  }
  if (ok) {
    VeriruSquare first;
    int dir = 0, count = 0;
    std::string bad;
    // CheckPlacement fills first and dir, which CheckWords needs, so the order matters. Rating
    // must also come before the clean-up, because RatePlay tells new tiles from old ones.
    ok = game_.CheckPlacement(first, dir, count) == 0 && !game_.CheckWords(first, dir, bad);
    if (ok)
      rating = RatePlay(start, direction);
  }
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y)
      if (state_.IsNew(Sq(x, y)))
        state_.ClearSquare(Sq(x, y));
  std::memcpy(state_.rack, rack, sizeof rack);
  return ok;
}
int VeriruAI::RatePlay(VeriruSquare start, int direction) {
  int dx = direction == WOD_HORIZONTAL ? 1 : 0, dy = 1 - dx;
  int me = state_.currentSeat, gain = 0, rating = 0;
  // The gain has to be complete before the second pass, which may need it at a type 2 square. Two
  // new tiles, one rival tile and one of the seat's own give 3.
  for (VeriruSquare s = start; s.OnBoard() && !state_.IsEmpty(s); s = Sq(s.x + dx, s.y + dy))
    gain += state_.IsNew(s) || state_.GetOwner(s) != me ? 1 : 0;
  for (VeriruSquare s = start; s.OnBoard() && !state_.IsEmpty(s); s = Sq(s.x + dx, s.y + dy)) {
    if (!state_.IsNew(s)) {
      rating += state_.GetOwner(s) != me ? 2 : 0;
      continue;
    }
    int type = VeriruState::GetSquareType(s);
    // A new tile counts 1, or 2 on a type 1 square. With one fixed rival tile in its cross run,
    // the latter adds 2 + 2 = 4.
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

// Weighs whether the seat can stand level with the leader. With score 20, bonus 3, gain 4 and
// leader bonus 2 the sum is 29, enough against 25 but not against 30. Once a seat is over the
// target, the leader's bonus is left out. A negative extra means 0 in that case and 4 otherwise.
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
  // Integer average: own bonus 4 with rivals at 3, 2 and 2 gives 4 + 7 / 3 = 6. With no rival
  // playing, only the own bonus counts.
  return state_.seats[me].bonusCount + (others ? sum / others : 0);
}


// Compares the seat's bare score with each rival's score plus bonus plus 4. A rival at 40 with
// bonus 3 reaches 47; against 45 with bonus 2, and a target not passed, the result is -(3 + 2) =
// -5. A seat level with or above every reach gets 15, even when a rival could pass the target.
int VeriruAI::RateThreat() const {
  const int me = state_.currentSeat;
  int highest = 0, leader = 0;
  bool over = false;
  for (int i = 0; i < 4; ++i) {
    const VeriruSeat &s = state_.seats[i];
    if (i == me || !s.playing)
      continue;
    const int reach = s.score + s.bonusCount + 4;
    over = over || reach > state_.targetScore;
    if (reach > highest) {
      highest = reach;
      leader = i;
    }
  }
  if (state_.seats[me].score >= highest)
    return 15;
  if (over)
    return -15;
  return -(state_.seats[leader].bonusCount + state_.seats[me].bonusCount);
}

// Looks along the whole line whether its squares are filled or not, leaving out the given square,
// whose own type RateLine has already rated.
bool VeriruAI::LineHasPinkSquare(VeriruSquare square, int direction) const {
  const int own = Along(square, direction);
  for (int p = 0; p < N; ++p)
    if (p != own && VeriruState::GetSquareType(OnLine(square, direction, p)) == 2)
      return true;
  return false;
}
