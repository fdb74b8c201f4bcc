/*
 * Keeps a bounded list sorted by one score, moving lower entries down to make room.
 */
#include "doublecross/rules/DblCrossAnalysis.h"

void DblCrossAnalysisList::Init(int n, int criterion) {
  entries_.assign(static_cast<size_t>(n), DblCrossAnalysis());
  capacity_ = n;
  criterion_ = criterion;
  count_ = 0;
}

bool DblCrossAnalysisList::Insert(const DblCrossAnalysis &a) {
  if (capacity_ == 0)
    return false;
  const int score = a.Score(criterion_);
  if (count_ < capacity_ && score < -1)
    return false; // below an unused entry's score
  if (count_ == capacity_) {
    // In a full list a score equal to the last one still gets in and replaces that entry.
    if (score < entries_[static_cast<size_t>(count_ - 1)].Score(criterion_))
      return false;
    --count_;
  }
  int at = 0;
  // Equal scores stay in order of arrival: a 5 added to 9, 5, 3 lands at index 2.
  while (at < count_ && entries_[static_cast<size_t>(at)].Score(criterion_) >= score)
    ++at;
  for (int i = count_; i > at; --i)
    entries_[static_cast<size_t>(i)] = entries_[static_cast<size_t>(i - 1)];
  entries_[static_cast<size_t>(at)] = a;
  ++count_;
  return true;
}
