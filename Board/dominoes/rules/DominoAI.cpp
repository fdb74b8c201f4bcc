/*
 * Chooses a computer seat's bone by scoring all placements one move ahead. FinishChoice turns the
 * hand, layout and boneyard into lists of codes and the open ends into a GameState; SearchMove
 * returns a sole legal move at once and otherwise asks ChooseBone, which ranks blocking first,
 * then points for multiples of five, then a composite score. The counters_ array remembers between
 * moves which pips the opponent had to draw for, and feeds the guesses about its hand. Below skill
 * 3, random draws blur the counts and skip whole stages. The scoring works on hand_ and layout_
 * themselves, so they are restored from their backups after each trial.
 */
#include "dominoes/rules/DominoAI.h"
#include "dominoes/rules/DomBones.h"
#include "dominoes/rules/DomLayout.h"
#include "dominoes/rules/DomPlayer.h"
#include "dominoes/rules/DominoesTable.h"

#include <algorithm>
#include <cstdio>

using namespace domai;

namespace {
// A code holds the higher pip in the upper four bits and the lower pip in the lower four: 5-3 is 5
// * 16 + 3 = 83.
int Hi(int code) { return (code >> 4) & 0xF; }
int Lo(int code) { return code & 0xF; }
bool IsDoubletCode(int code) { return code != kEmpty && Hi(code) == Lo(code); }
bool HasPip(int code, int pip) { return code != kEmpty && (Hi(code) == pip || Lo(code) == pip); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
// 28 hand entries times 4 ends. Candidate k means entry k % 28 on end k / 28, so 59 is entry 3 on
// end 2.
constexpr int kCandidates = 112;
} // namespace

namespace domai {
int MakeCode(int a, int b) { return a >= b ? (a << 4) | b : (b << 4) | a; }

void CodeList::Clear() {
  for (int &c : codes)
    c = kEmpty;
}

bool CodeList::Add(int code) {
  for (int &c : codes)
    if (c == kEmpty) {
      c = code;
      return true;
    }
  return false;
}

// Closes the gap by shifting the later codes down, so indexes taken before a removal no longer
// hold afterwards.
void CodeList::Remove(int code) {
  for (int i = 0; i < 28; ++i)
    if (codes[i] == code) {
      for (int j = i; j < 27; ++j)
        codes[j] = codes[j + 1];
      codes[27] = kEmpty;
      return;
    }
}

// Pip 7 stands for any pip and so counts the whole list. A doublet counts once.
int CodeList::Count(int pip) const {
  int n = 0;
  for (int c : codes)
    if (c != kEmpty && (pip == 7 || HasPip(c, pip)))
      ++n;
  return n;
}

// Matches the pips in either order, with 7 as a wildcard on either side. Gives the index, or -1 if
// nothing matches.
int CodeList::Find(int a, int b) const {
  for (int i = 0; i < 28; ++i) {
    const int c = codes[i];
    if (c == kEmpty)
      continue;
    const int h = Hi(c), l = Lo(c);
    if (((a == 7 || a == h) && (b == 7 || b == l)) || ((a == 7 || a == l) && (b == 7 || b == h)))
      return i;
  }
  return -1;
}

int CodeList::Size() const { return Count(7); }
} // namespace domai

// -1 means that the pip has not been noted; 0 and above is the number of opponent draws since it
// was.
void DominoAI::ResetMemory() {
  for (int &c : counters_)
    c = -1;
}

void DominoAI::SaveMemory(int32_t *words) const {
  for (int i = 0; i < 7; ++i)
    words[i] = counters_[i];
}

void DominoAI::RestoreMemory(const int32_t *words) {
  // Anything below -1 is read as not noted, so a damaged saved value cannot act as a very recent
  // draw.
  for (int i = 0; i < 7; ++i)
    counters_[i] = words[i] < -1 ? -1 : words[i];
}

// Packs the open ends into slots from 0 up, with -1 for an unused one. While the spinner has a
// free side it takes slot 0, so slot numbers are not branch numbers.
GameState DominoAI::BuildState(const DomLayout &layout) {
  GameState s;
  for (int i = 0; i < 4; ++i)
    s.pip[i] = s.count[i] = -1;
  s.spinnerCode = kEmpty;
  s.spinnerSlot = -1;
  int n = 0;
  const int spinner = table_.GetSpinner();
  if (spinner >= 0) {
    s.spinnerCode = MakeCode(dom::LowPip(spinner), dom::HighPip(spinner));
    if (table_.GetSpinnerFreeSides() > 0) {
      s.pip[0] = dom::LowPip(spinner);
      s.count[0] = table_.GetSpinnerCount();
      s.spinnerSlot = 0;
      n = 1;
    }
  }
  for (int b = 0; b < 4 && n < 4; ++b) {
    const DomBranch &branch = layout.Branch(b);
    const Bone *last = branch.GetLastBone();
    // A branch that still ends in the spinner is skipped, since slot 0 already stands for it and
    // its pips would count twice.
    if (!last || branch.GetLength() == 0 || last->GetNumber() == spinner)
      continue;
    s.pip[n] = branch.GetPlayValue();
    // A doublet at an end lies crosswise and counts both halves: 6-6 gives 12, while 6-3 open at
    // the 3 gives 3.
    s.count[n] = branch.GetPlayValue() * (last->IsDoublet() ? 2 : 1);
    ++n;
  }
  DumpGameState(s);
  return s;
}

void DominoAI::DumpGameState(const GameState &s) {
  DominoesHost &host = table_.Host();
  char line[64];
  host.Trace("AI Game State\n");
  const int spinner = table_.GetSpinner();
  if (s.spinnerCode == kEmpty || spinner < 0) {
    host.Trace("Spinner is EMPTY.\n");
  } else {
    const bool noFreeSide = table_.GetSpinnerFreeSides() <= 0;
    std::snprintf(line, sizeof line, "Spinner Suit = %d\n", noFreeSide ? dom::LowPip(spinner) : s.pip[0]);
    host.Trace(line);
    std::snprintf(line, sizeof line, "Spinner Value = %d\n", noFreeSide ? s.spinnerSlot : s.count[0]);
    host.Trace(line);
  }
  for (int i = 0; i < 4; ++i) {
    std::snprintf(line, sizeof line, "Branch %d, Suit=%d, Value=%d\n", i, s.pip[i], s.count[i]);
    host.Trace(line);
  }
}

int DominoAI::LayoutEndTotal(const DomLayout &layout) {
  const GameState s = BuildState(layout);
  int total = 0;
  for (int i = 0; i < 4; ++i)
    if (s.pip[i] >= 0)
      total += s.count[i];
  return total;
}

int DominoAI::LayoutFivesPoints(const DomLayout &layout) {
  const int total = LayoutEndTotal(layout);
  // Ends adding up to 15 give 3 points, and 14 gives none.
  return total % 5 == 0 ? total / 5 : 0;
}

void DominoAI::NoteOpponentDraw(const DomLayout &layout, int draws) {
  const GameState s = BuildState(layout);
  // Older notes are aged before the current ends are set to 0. With 2 draws on ends 3 and 5, a
  // note for pip 4 goes from 1 to 3, while 3 and 5 become 0.
  for (int &c : counters_)
    if (c != -1)
      c += draws;
  for (int i = 0; i < 4; ++i)
    if (s.pip[i] >= 0 && s.pip[i] <= 6)
      counters_[s.pip[i]] = 0;
}

// Plays for hand1. boneNumber is written only once a move has been found, so the caller must test
// the result first. The end appears only in the trace, as a GameState slot.
bool DominoAI::FinishChoice(int skill, const DomPlayer &, const DomPlayer &hand1, const BoneList &boneyard,
                            const DomLayout &layout, int &boneNumber) {
  CodeList own, lay, yard;
  for (const Bone *b : hand1.List())
    own.Add(MakeCode(b->GetLowPip(), b->GetHighPip()));
  for (const Bone *b : boneyard)
    yard.Add(MakeCode(b->GetLowPip(), b->GetHighPip()));
  for (const Bone *b : layout.List())
    lay.Add(MakeCode(b->GetLowPip(), b->GetHighPip()));
  const GameState state = BuildState(layout);
  int code = kEmpty, end = -1;
  const bool ok = SearchMove(skill, state, own, lay, yard, code, end);
  char line[96];
  std::snprintf(line, sizeof line, "finalDomino=%d, (%d,%d) on end: %d\n", code, Lo(code), Hi(code), end);
  table_.Host().Trace(line);
  if (!ok) {
    table_.Host().Trace("AI problem.\n");
    return false;
  }
  boneNumber = dom::BoneNumber(Lo(code), Hi(code));
  return boneNumber >= 0;
}

// The backups keep the hand as it was passed in; trial moves change hand_ and layout_, and
// candidate indexes refer to the backup order.
void DominoAI::SetUp(int skill, const GameState &state, const CodeList &hand, const CodeList &layout,
                     const CodeList &boneyard) {
  state_ = state;
  skill_ = skill < 1 ? 1 : skill > 3 ? 3 : skill;
  hand_ = handBackup_ = hand;
  layout_ = layoutBackup_ = layout;
  boneyard_ = boneyard;
}

bool DominoAI::SearchMove(int skill, const GameState &state, const CodeList &hand, const CodeList &layout,
                          const CodeList &boneyard, int &code, int &end) {
  SetUp(skill, state, hand, layout, boneyard);
  int legal = 0, only = -1;
  for (int k = 0; k < kCandidates; ++k) {
    // IsLegal turns the state it is given into the state after the move, so each test needs its
    // own copy.
    GameState copy = state_;
    if (IsLegal(hand_.codes[k % 28], k / 28, copy)) {
      ++legal;
      only = k;
    }
  }
  code = kEmpty;
  end = -1;
  if (legal == 0)
    return false;
  if (legal == 1) {
    code = handBackup_.codes[only % 28];
    end = only / 28;
    return true;
  }
  int chosenEnd = -1;
  const int chosen = ChooseBone(chosenEnd);
  // ChooseBone works on the members, so both are put back before its answer is checked and before
  // the fallback reads hand_.
  hand_ = handBackup_;
  layout_ = layoutBackup_;
  if (chosen != kEmpty) {
    GameState copy = state_;
    if (IsLegal(chosen, chosenEnd, copy)) {
      code = chosen;
      end = chosenEnd;
      return true;
    }
  }
  // With no usable answer from the scoring, a random legal candidate is taken by counting r down
  // over the same order as above.
  int r = table_.Host().Random(legal) + 1;
  for (int k = 0; k < kCandidates; ++k) {
    GameState copy = state_;
    if (IsLegal(hand_.codes[k % 28], k / 28, copy) && --r == 0) {
      code = hand_.codes[k % 28];
      end = k / 28;
      return true;
    }
  }
  return false;
}

// The spinner fills one slot itself, and each branch off it one more, so its free sides are the
// unused slots plus one. A lone spinner leaves 3 slots unused and has 4 sides; with one branch it
// has 3.
int DominoAI::SpinnerArms(const GameState &s) {
  if (s.spinnerCode == kEmpty)
    return 0;
  int f = 0;
  for (int i = 0; i < 4; ++i)
    if (s.pip[i] == -1)
      ++f;
  switch (f) {
  case 0:
    return s.spinnerSlot >= 0 ? 1 : 0;
  case 1:
    return 2;
  case 2:
    return 3;
  case 3:
    return 4;
  }
  return 0;
}

// Needs layout_ as it was before the move, since an empty layout means the first bone. A first 5-3
// opens two ends, 3 in slot 0 and 5 in slot 1; a first doublet opens one slot that counts double.
void DominoAI::ApplyMove(int code, int matched, int slot, GameState &s) const {
  const bool doublet = IsDoubletCode(code);
  if (layout_.Size() == 0) {
    if (doublet) {
      s.pip[0] = Lo(code);
      s.count[0] = 2 * Lo(code);
    } else {
      s.pip[0] = s.count[0] = Lo(code);
      s.pip[1] = s.count[1] = Hi(code);
    }
  } else {
    // The half that does not match stays open: 5-2 laid on a 5 leaves 2. For a doublet both halves
    // are equal, and the count is doubled.
    const int open = Hi(code) == matched ? Lo(code) : Hi(code);
    s.pip[slot] = open;
    s.count[slot] = doublet ? 2 * open : open;
  }
  // The first doublet played becomes the spinner and stays so; later doublets leave it unchanged.
  if (doublet && s.spinnerCode == kEmpty) {
    s.spinnerCode = code;
    s.spinnerSlot = layout_.Size() == 0 ? 0 : slot;
  }
}

// When the move is legal, s becomes the state after it; when it is not, s is left as it was.
bool DominoAI::IsLegal(int code, int end, GameState &s) const {
  if (code == kEmpty || end < 0 || end > 3)
    return false;
  if (layout_.Size() == 0) {
    // The first bone is allowed on end 0 only, so that each opening is one candidate rather than
    // four.
    if (end != 0)
      return false;
    ApplyMove(code, -1, 0, s);
    return true;
  }
  const int p = s.pip[end];
  if (p < 0 || p > 6 || !HasPip(code, p))
    return false;
  if (end != s.spinnerSlot) {
    ApplyMove(code, p, end, s);
    return true;
  }
  int empty = -1;
  for (int i = 0; i < 4; ++i)
    if (s.pip[i] == -1) {
      empty = i;
      break;
    }
  switch (SpinnerArms(s)) {
  case 1:
    // The last free side is being filled: the new bone takes over the spinner's own slot, and the
    // spinner is closed.
    s.spinnerSlot = -1;
    ApplyMove(code, p, end, s);
    return true;
  case 2:
  case 4:
    if (empty < 0)
      return false;
    ApplyMove(code, p, empty, s);
    return true;
  case 3:
    if (empty < 0)
      return false;
    // A second branch covers the spinner's other long side, so its pips stop counting. After 6-6
    // and 6-3 the ends make 12 + 3 = 15; 6-4 opposite makes them 3 + 4 = 7.
    s.count[end] = 0;
    ApplyMove(code, p, empty, s);
    return true;
  }
  return false;
}

// Returns true when chance has replaced the judgement: at skill 1 on each call, at skill 2 on
// some, at skill 3 on none. Two questions about one pip can therefore get different answers.
bool DominoAI::RandomAnswer(bool &answer) {
  DominoesHost &host = table_.Host();
  if (skill_ <= 1) {
    answer = host.Random(2) != 0;
    return true;
  }
  if (skill_ == 2 && host.Random(4) == 0) {
    answer = host.Random(2) != 0;
    return true;
  }
  return false;
}

int DominoAI::CountUnplayed(int pip) {
  // Each pip is on seven bones, the doublet included. The clamp keeps the random error within 0 to
  // 7.
  int n = 7 - layout_.Count(pip);
  DominoesHost &host = table_.Host();
  if (skill_ <= 1) {
    if (host.Random(2) == 0)
      n += host.Random(5) - 2;
  } else if (skill_ == 2) {
    if (host.Random(4) == 0)
      n += host.Random(3) - 1;
  }
  return Clamp(n, 0, 7);
}

int DominoAI::CountInMyHand(int pip) const { return hand_.Count(pip); }

bool DominoAI::CertainlyLacks(int pip) {
  bool answer;
  if (RandomAnswer(answer))
    return answer;
  // A counter of 0 means that the opponent had to draw with this pip open and has not drawn since.
  return counters_[pip] == 0 || CountOutstanding(pip) <= 0;
}

bool DominoAI::RecentlyLacked(int pip) {
  bool answer;
  if (RandomAnswer(answer))
    return answer;
  // The -1 test comes first, because an unnoted pip would otherwise pass as at most 3.
  return counters_[pip] != -1 && counters_[pip] <= 3;
}

bool DominoAI::FewOutstanding(int pip) {
  bool answer;
  if (RandomAnswer(answer))
    return answer;
  return CountOutstanding(pip) <= 2;
}

bool DominoAI::SurelyHolds(int pip) {
  bool answer;
  if (RandomAnswer(answer))
    return answer;
  // The boneyard cannot hide more bones than it has: with 4 outstanding and 3 lying there, at
  // least one must be in the opponent's hand.
  return CountOutstanding(pip) > boneyard_.Size();
}

int DominoAI::FivesPoints(const GameState &s) {
  int sum = 0;
  for (int i = 0; i < 4; ++i)
    if (s.pip[i] >= 0)
      sum += s.count[i];
  // A sum that is no multiple of five returns before the random error, so only scoring positions
  // are misjudged.
  if (sum % 5 != 0)
    return 0;
  int p = sum / 5;
  DominoesHost &host = table_.Host();
  if (skill_ <= 1) {
    if (host.Random(3) == 0)
      p += host.Random(4) - 1;
  } else if (skill_ == 2) {
    if (host.Random(6) == 0)
      p += host.Random(3) - 1;
  }
  return Clamp(p, 0, 7);
}

// The bone tested has already left hand_ during scoring, so the count covers the other bones with
// its pip: two or more here, none for a lonely doublet.
bool DominoAI::IsDoubletWithBackup(int code) const { return IsDoubletCode(code) && hand_.Count(Lo(code)) >= 2; }
bool DominoAI::IsLonelyDoublet(int code) const { return IsDoubletCode(code) && hand_.Count(Lo(code)) == 0; }

int DominoAI::FivesScore(int code, const GameState &after) {
  if (code == kEmpty)
    return kFloor;
  const int p = FivesPoints(after);
  if (p == 0)
    return kFloor;
  // One point is worth 131072, more than the bonuses below can add, so points decide first. Before
  // there is a spinner, 2 points by a doublet with three others behind it give 262144 + 3072 =
  // 265216.
  const int s = p << 17;
  if (state_.spinnerCode != kEmpty)
    return s;
  if (IsDoubletWithBackup(code))
    return s + (hand_.Count(Lo(code)) << 10);
  if (!IsLonelyDoublet(code))
    return s + 512 + (hand_.Count(Lo(code)) << 4);
  return s;
}

int DominoAI::BlockScore(int code, const GameState &after) {
  if (code == kEmpty)
    return kFloor;
  // One open pip that the opponent must hold is enough to rule out a block.
  for (int i = 0; i < 4; ++i)
    if (after.pip[i] >= 0 && SurelyHolds(after.pip[i]))
      return kFloor;
  DominoesHost &host = table_.Host();
  // Each level accepts weaker evidence than the one before, and all the open ends must pass.
  auto every = [&](int level) {
    for (int i = 0; i < 4; ++i) {
      if (after.pip[i] < 0)
        continue;
      const int pip = after.pip[i];
      bool ok = CertainlyLacks(pip);
      if (!ok && level >= 2)
        ok = RecentlyLacked(pip);
      if (!ok && level >= 3)
        ok = FewOutstanding(pip);
      if (!ok)
        return false;
    }
    return true;
  };
  int score = kFloor;
  if (every(1)) {
    score = 1 << 30;
  } else {
    const bool take29 = skill_ == 3 || (skill_ == 2 ? host.Random(8) != 0 : host.Random(4) != 0);
    if (take29 && every(2)) {
      score = 1 << 29;
    } else {
      const bool take28 = skill_ == 3 || (skill_ == 2 ? host.Random(4) != 0 : host.Random(8) >= 6);
      if (take28 && every(3))
        score = 1 << 28;
    }
  }
  if (score > kFloor) {
    // Points only order moves of the same level: at most 7 << 17 plus small bonuses, far below the
    // step between levels.
    const int f = FivesScore(code, after);
    if (f > 0)
      score += f;
  }
  return score;
}

// Adds up the best points that each bone neither held nor laid could score in reply. The move
// under trial must already be in layout_, or it would count as a possible reply.
int DominoAI::ReplyThreat(const GameState &state, bool halve) {
  int total = 0;
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j <= i; ++j) {
      const int code = MakeCode(i, j);
      if (hand_.Find(i, j) >= 0 || layout_.Find(i, j) >= 0)
        continue;
      const int low = j, high = i;
      // A bone is passed over when neither pip is surely held and at least one is judged missing
      // from the opponent's hand.
      if (!SurelyHolds(low) && !SurelyHolds(high)) {
        if (CertainlyLacks(low) || CertainlyLacks(high) || CertainlyLacks(low) || RecentlyLacked(low) ||
            CertainlyLacks(high) || RecentlyLacked(high))
          continue;
      }
      int best = 0;
      int seen[4] = {-1, -1, -1, -1};
      for (int e = 0; e < 4; ++e) {
        GameState copy = state;
        const bool repeat = copy.pip[e] >= 0 && std::find(seen, seen + 4, copy.pip[e]) != seen + 4;
        if (repeat && e != state.spinnerSlot)
          continue;
        if (!IsLegal(code, e, copy))
          continue;
        if (e != state.spinnerSlot)
          seen[e] = copy.pip[e]; // the pip the reply leaves open there
        int pts = FivesPoints(copy);
        if (halve)
          pts = (pts + 1) / 2;
        best = std::max(best, pts);
      }
      total += best;
    }
  DominoesHost &host = table_.Host();
  if (skill_ <= 1) {
    if (host.Random(3) == 0)
      total += host.Random(5) - 2;
  } else if (skill_ == 2) {
    if (host.Random(6) == 0)
      total += host.Random(3) - 1;
  }
  return Clamp(total, 0, halve ? 49 : 84);
}

// Packs its criteria into bit fields, the weightier ones higher: spinner bonuses from bit 27, a
// from 20, b from 13, doublet at 12, pip sum from 8, end from 6, hand index lowest. A lower field
// can thus only break ties in the higher ones.
int DominoAI::CompositeScore(int code, int end, const GameState &after, bool sloppyA, bool sloppyB) {
  if (code == kEmpty)
    return kFloor;
  const GameState &S = state_;
  int64_t score = 0;
  if (S.spinnerCode == kEmpty) {
    if (IsDoubletWithBackup(code))
      score += int64_t(hand_.Count(Lo(code))) << 28;
    if (!IsLonelyDoublet(code))
      score += int64_t(1) << 27;
  }
  bool allSpinner = S.spinnerCode != kEmpty;
  if (allSpinner)
    for (int i = 0; i < 4; ++i)
      if (S.pip[i] >= 0 && S.pip[i] != Lo(S.spinnerCode))
        allSpinner = false;
  // The halved threat is at most 49 and the spinner penalty at most 3, so starting from 52 keeps a
  // from falling below 0.
  int a = 52;
  // Rewards open pips that the hand can still follow; the spinner's pip counts once for each side
  // still free.
  for (int i = 0; i < 4; ++i)
    if (after.pip[i] >= 0)
      a += hand_.Count(after.pip[i]) * (i == after.spinnerSlot ? SpinnerArms(after) : 1);
  if (!sloppyA)
    a -= ReplyThreat(after, true);
  if (!sloppyB && S.spinnerCode != kEmpty && S.spinnerSlot >= 0) {
    const int arms = SpinnerArms(S);
    // Applies only when the bone is laid on the spinner's pip, there or on another end showing it.
    // The penalty depends on how many such bones stay in the hand.
    if (arms >= 2 && arms <= 4 && S.pip[end] == S.pip[S.spinnerSlot]) {
      const int c = hand_.Count(S.pip[S.spinnerSlot]);
      const bool atSpinner = end == S.spinnerSlot;
      if (c == 0) {
        if (!atSpinner)
          a -= 3;
      } else if (!allSpinner) {
        a -= atSpinner ? 2 : 3;
      } else if (c == 1) {
        if (!atSpinner)
          a -= 2;
      } else if (atSpinner) {
        a -= 2;
      }
    }
  }
  score += int64_t(Clamp(a, 0, 127)) << 20;
  const int b = sloppyA ? 0 : 84 - ReplyThreat(after, false);
  score += int64_t(Clamp(b, 0, 127)) << 13;
  if (IsDoubletCode(code))
    score += 0x1000;
  score += (Lo(code) + Hi(code)) << 8;
  score += end << 6;
  // The index in the original hand separates candidates that are equal in all other fields.
  for (int i = 0; i < 28; ++i)
    if (handBackup_.codes[i] == code) {
      score += i;
      break;
    }
  // Scores stay within 31 bits: the spinner bonus is a rank above everything else.
  if (score > 0x7FFFFFFF)
    score = 0x7FFFFFFF - (int64_t(1) << 27) + (score & ((int64_t(1) << 27) - 1));
  return static_cast<int>(score);
}

// Gives the index of the best score only if it stands alone, and -1 on a tie or when all are at
// kFloor. With clear set, everything below the best is dropped, which leaves the tied candidates
// for the next criterion.
int DominoAI::UniqueMax(int *scores, int count, bool clear) {
  int best = kFloor, index = -1, ties = 0;
  for (int i = 0; i < count; ++i)
    if (scores[i] > best) {
      best = scores[i];
      index = i;
      ties = 1;
    } else if (scores[i] == best && best > kFloor) {
      ++ties;
    }
  if (clear)
    for (int i = 0; i < count; ++i)
      if (scores[i] != best)
        scores[i] = kFloor;
  return ties == 1 && best > kFloor ? index : -1;
}

int DominoAI::ChooseBone(int &end) {
  DominoesHost &host = table_.Host();
  // Drawn once for the whole choice, so that all candidates are scored under the same conditions.
  const bool sloppyA = skill_ == 3 ? false : skill_ == 2 ? host.Random(4) == 0 : host.Random(2) == 0;
  const bool sloppyB = skill_ == 3 ? false : skill_ == 2 ? host.Random(5) == 0 : host.Random(2) == 0;
  int s1[kCandidates], s2[kCandidates], s3[kCandidates];
  for (int k = 0; k < kCandidates; ++k)
    s1[k] = s2[k] = s3[k] = kFloor;
  for (int k = 0; k < kCandidates; ++k) {
    // The last trial shifted the codes in hand_, so it is restored before entry k % 28 is read.
    hand_ = handBackup_;
    layout_ = layoutBackup_;
    const int code = hand_.codes[k % 28], e = k / 28;
    GameState copy = state_;
    if (!IsLegal(code, e, copy))
      continue;
    // IsLegal has to run before these two lines, since it looks at the layout without the new
    // bone; the scores need the hand and layout after the move.
    hand_.Remove(code);
    layout_.Add(code);
    s1[k] = BlockScore(code, copy);
    s2[k] = FivesScore(code, copy);
    s3[k] = CompositeScore(code, e, copy, sloppyA, sloppyB);
  }
  hand_ = handBackup_;
  layout_ = layoutBackup_;
  int answer = -1;
  // Settles a tie by the composite score among the tied candidates. It does so by lowering the
  // others in s3, and that stays in force for the later stages.
  auto byTie = [&](int *scores) {
    int one = UniqueMax(scores, kCandidates, true);
    if (one >= 0)
      return one;
    bool any = false;
    for (int k = 0; k < kCandidates; ++k)
      if (scores[k] > kFloor)
        any = true;
    if (!any)
      return -1;
    for (int k = 0; k < kCandidates; ++k)
      if (scores[k] == kFloor)
        s3[k] = kFloor;
    return UniqueMax(s3, kCandidates, false);
  };
  const bool block = skill_ == 3 || (skill_ == 2 ? host.Random(6) != 0 : host.Random(3) != 0);
  if (block)
    answer = byTie(s1);
  if (answer < 0) {
    const bool fives = skill_ == 3 || (skill_ == 2 ? host.Random(10) != 0 : host.Random(6) != 0);
    if (fives)
      answer = byTie(s2);
  }
  if (answer < 0)
    answer = UniqueMax(s3, kCandidates, false);
  // end is left untouched here, so it means something only when a code is returned.
  if (answer < 0)
    return kEmpty;
  end = answer / 28;
  return handBackup_.codes[answer % 28];
}
