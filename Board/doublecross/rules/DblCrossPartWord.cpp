/*
 * Entries past used_ are stale and get overwritten, so a cleared list refills without growing.
 */
#include "doublecross/rules/DblCrossPartWord.h"

void DblCrossPartWordList::Add(const DblCrossPartWord &w) {
  if (static_cast<size_t>(used_) >= entries_.size())
    entries_.push_back(w);
  else
    entries_[static_cast<size_t>(used_)] = w;
  ++used_;
}

// The end entry is not counted in used_, so a later Add overwrites it.
void DblCrossPartWordList::Close() {
  DblCrossPartWord end;
  if (static_cast<size_t>(used_) >= entries_.size())
    entries_.push_back(end);
  else
    entries_[static_cast<size_t>(used_)] = end;
}
