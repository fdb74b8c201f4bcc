/*
 * Keeps a fixed number of line positions in falling rating order, dropping the last one for each
 * candidate it accepts.
 */
#include "words/rules/VeriruAIMove.h"
#include "words/rules/VeriruHost.h"

VeriruAIMove *VeriruAIMoveList::At(int index, VeriruHost &host) {
  if (index < 0 || index >= Size()) {
    host.Assert("index >= 0 && index < maxSize", "veriruai", __LINE__);
    return nullptr;
  }
  return &moves_[std::size_t(index)];
}

void VeriruAIMoveList::Offer(const VeriruAIMove &candidate) {
  if (moves_.empty() || candidate.length < 2 || candidate.rating < moves_.back().rating)
    return;
  moves_.pop_back();
  std::size_t at = 0;
  // With ratings 9, 7, 7, 3, a candidate of 7 replaces the 3 and lands after both sevens.
  while (at < moves_.size() && moves_[at].rating >= candidate.rating)
    ++at;
  moves_.insert(moves_.begin() + long(at), candidate);
}
