// The computer player's trace: a line for each thing its search looked at and why it went on
// or stopped, so that a pass can be followed square by square.
#include "doublecross/rules/DblCrossEngine.h"
#include "doublecross/rules/DblCrossServer.h"
#include "doublecross/rules/DblCrossState.h"
#include "doublecross/rules/DblCrossTile.h"

#include <cstdarg>
#include <cstdio>

// Writes the computer player's reasoning as text lines to the trace stream, mostly through one
// printf-style writer that stays silent when there is no stream. The engine calls in at the start
// of an analysis, for each scored window, and whenever a pass, a search or a word ends. Two of the
// helpers also return false, so that the engine can log a reason and leave in a single statement.
// The code only reads the engine's state and must not influence the play.
void DblCrossEngine::TraceLine(const char *format, ...) const {
  if (!trace_)
    return;
  char text[2048];
  va_list args;
  va_start(args, format);
  // Text beyond the buffer is cut off, not written past its end.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  *trace_ << "TRACE " << text << "\n";
}

void DblCrossEngine::TraceTurn() const {
  const DblCrossState &s = S();
  // The rack is a plain array of six characters, so the precision in the format keeps the print
  // from running on.
  TraceLine("seat %d rack %.6s, %d letters; level %d, minWordSize %d, bag %d, maxAnalyses %d, ignoreChance %d",
            s.curPlayer, s.rack[s.curPlayer], RackLetters(), level_, server_->minWordSize,
            static_cast<int>(server_->bag->Size()), maxAnalyses_, ignoreChance_);
}

std::string DblCrossEngine::DescribeAnalysis(const DblCrossAnalysis &a, int criterion) const {
  // The first square is worked out along the line: an anchor at 7 with offset 2 gives 5.
  const int start = (a.dir == 2 ? a.x : a.y) - a.anchorOffset;
  char text[200];
  std::snprintf(text, sizeof text, "%s %c(%d,%d) from %d \"%s\" offset %d length %d %s %d%s", DirName(a.dir),
                S().Letter(a.x, a.y), a.x, a.y, start, a.pattern, a.anchorOffset, a.length,
                criterion == 1 ? "pointScore" : criterion == 2 ? "specialScore" : "crowdScore", a.Score(criterion),
                a.specialNear ? " specialNear" : "");
  return text;
}

// For each list it names the first cause that applies: the window went in, it failed the list's
// own conditions, or its score was too low. The wording repeats the limits in AnalyseLine and has
// to follow any change there.
void DblCrossEngine::TraceWindow(const DblCrossAnalysis &w, int start, const char *kinds, int points, int weight,
                                 int factor, bool fits1, bool fits3, bool in1, bool in2, bool in3) const {
  std::string lists;
  auto add = [&](const char *what) { lists += (lists.empty() ? "" : ", ") + std::string(what); };
  // A list that is not full refuses only scores below its unused entries' -1.
  auto below = [&](int criterion) {
    return lists_[criterion - 1].Count() < kListSize ? " (below -1)" : " (below its last entry)";
  };
  if (in1)
    add("list 1");
  else if (!fits1)
    add(w.length < server_->minWordSize ? "not list 1 (shorter than minWordSize)" : "not list 1 (weight above 8)");
  else
    add(("not list 1" + std::string(below(1))).c_str());
  // List 2 has no entry condition, so a refusal can come only from the score.
  add(in2 ? "list 2" : ("not list 2" + std::string(below(2))).c_str());
  if (in3)
    add("list 3");
  else if (!fits3)
    add(weight < 6 ? "not list 3 (weight below 6)" : "not list 3 (anchor more than 2 in)");
  else
    add(("not list 3" + std::string(below(3))).c_str());
  TraceLine("  start %d \"%s\" [%s] offset %d: points %d factor %d weight %d penalty %d -> pointScore %d specialScore "
            "%d crowdScore %d%s; %s",
            start, w.pattern, kinds, w.anchorOffset, points, factor, weight, w.penalty, w.pointScore, w.specialScore,
            w.crowdScore, w.specialNear ? " specialNear" : "", lists.c_str());
}

void DblCrossEngine::TraceLists() const {
  // Criteria count from 1 and the array from 0, hence the shift by one.
  for (int criterion = 1; criterion <= 3; ++criterion) {
    const DblCrossAnalysisList &list = lists_[criterion - 1];
    TraceLine("list %d: %d entries", criterion, list.Count());
    for (int i = 0; i < list.Count(); ++i)
      TraceLine("  #%d %s", i, DescribeAnalysis(list.At(i), criterion).c_str());
  }
}

// The constant false is what NextAnalysis passes on to say that the pass is over, with or without
// a trace.
bool DblCrossEngine::TracePassEnd(const char *why) const {
  TraceLine("pass %d ends at #%d: %s; %d candidates", pass_, analysisIndex_, why, CandidateCount());
  return false;
}

// Writes to the stream directly, so unlike the TraceLine helpers it may be called only while a
// trace is set.
void DblCrossEngine::TraceSearchEnd(bool enough) {
  // The cut prefixes may run past a line's buffer.
  *trace_ << "TRACE   searched " << traceNodes_ << " nodes; cut (not "
          << (pass_ == 3 && current_.specialNear ? "entries" : "computer entries")
          << "):" << (traceCuts_.empty() ? " none" : traceCuts_) << "\n";
  // These tests mirror the ones that end the search in DoComputerTurn; if neither holds, the
  // search goes on and no line is written.
  if (enough)
    TraceLine("  %d candidates: enough", CandidateCount());
  else if (analysisIndex_ + 1 >= maxAnalyses_ && !candidates_.empty())
    TraceLine("  maxAnalyses %d reached with %d candidates", maxAnalyses_, CandidateCount());
}

// Returns false so that a check in TryWordOnBoard can refuse the word and give its reason at once.
bool DblCrossEngine::TraceRefusal(const char *word, const char *why) const {
  if (trace_)
    TraceLine("    %s refused: %s", word, why);
  return false;
}
