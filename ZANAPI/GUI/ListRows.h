// The rows of a list area in order, each holding one reference. Plain pointers let an
// insert move the rows below it as one block of memory.
#pragma once
#include "ZANAPI/GUI/ListItem.h"

#include <vector>

namespace ZANAPI {
class ListRows {
public:
  ListRows() = default;
  ListRows(const ListRows &) = delete;
  ListRows &operator=(const ListRows &) = delete;
  ~ListRows() { clear(); }

  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  ListItem *operator[](size_t i) const { return rows_[i]; }
  ListItem *const *data() const { return rows_.data(); }
  ListItem *const *begin() const { return rows_.data(); }
  ListItem *const *end() const { return rows_.data() + rows_.size(); }
  // For reordering only: every row stays once.
  ListItem **begin() { return rows_.data(); }
  ListItem **end() { return rows_.data() + rows_.size(); }

  void reserve(size_t n) { rows_.reserve(n); }
  void insert(size_t index, ListItem *row) {
    row->AddRef();
    rows_.insert(rows_.begin() + long(index), row);
  }
  void clear() {
    std::vector<ListItem *> rows;
    rows.swap(rows_);
    for (ListItem *row : rows)
      row->Release();
  }

private:
  std::vector<ListItem *> rows_;
};
} // namespace ZANAPI
