/*
 * Counts, sorts and draws from a list of plays in which a negative score marks a slot without a
 * play.
 */
#include "words/rules/VeriruAIPlay.h"
#include "words/rules/VeriruHost.h"
#include <algorithm>

VeriruAIPlay *VeriruAIPlayList::At(int index, VeriruHost &host) {
  if (index < 0 || index >= Size()) {
    host.Assert("index >= 0 && index < Size()", "veriruai", __LINE__);
    return nullptr;
  }
  return &plays_[size_t(index)];
}

int VeriruAIPlayList::CountUsed() const {
  int n = 0;
  for (const VeriruAIPlay &p : plays_)
    n += p.score >= 0 ? 1 : 0;
  return n;
}

int VeriruAIPlayList::PickBest(int chance, VeriruHost &host) const {
  int best = -1;
  for (int i = 0; i < Size() && plays_[size_t(i)].score != -1; ++i) {
    const int score = plays_[size_t(i)].score;
    if (score < 0)
      continue;
    // The first usable play is taken without a roll. With a chance of 40, a higher one replaces it
    // on rolls 41 to 99, so 59 times in 100.
    if (best < 0)
      best = i;
    else if (score > plays_[size_t(best)].score && host.Random(100) > chance)
      best = i;
  }
  return best;
}

// Slots not in use score -1 and sink behind the real plays, where PickBest stops.
void VeriruAIPlayList::SortByScore() {
  std::stable_sort(plays_.begin(), plays_.end(),
                   [](const VeriruAIPlay &a, const VeriruAIPlay &b) { return a.score > b.score; });
}
