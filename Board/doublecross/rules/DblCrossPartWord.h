// Candidate partial words through a square: the runs between the ends the rules allow, in
// the order they were found. Entries are reused between builds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct DblCrossPartWord {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  char text[16] = {};
  int32_t dir = 0; // 2 across, 1 down, 0 the end of a list's valid entries
  int Length() const { return dir == 2 ? x2 - x1 + 1 : dir == 1 ? y2 - y1 + 1 : -1; }
};

class DblCrossPartWordList {
public:
  DblCrossPartWordList() : entries_(10) {}
  void Clear() { used_ = 0; }
  void Add(const DblCrossPartWord &w); // grows past the ten first entries
  void Close();                        // the dir 0 entry after the valid ones
  int Used() const { return used_; }
  const DblCrossPartWord &At(int i) const { return entries_[static_cast<size_t>(i)]; }

private:
  std::vector<DblCrossPartWord> entries_;
  int used_ = 0;
};
