/*
 * Keeps ordered lists of tile pointers and builds, shuffles and draws from the bag. The front of
 * the bag is the next tile drawn, so the order Fill leaves is the order of play. Removing a tile
 * from a plain list never deletes it, while the bag deletes what it still holds.
 */
#include "doublecross/rules/DblCrossTile.h"

#include "common/Random.h"

#include <algorithm>
#include <cstring>

DblCrossTile *DblCrossTileList::At(int index) const {
  return index >= 0 && index < Size() ? items_[static_cast<size_t>(index)] : nullptr;
}

void DblCrossTileList::InsertAfter(DblCrossTile *existing, DblCrossTile *tile) {
  // An absent tile gives -1, which must be caught before the iterator arithmetic or the new tile
  // would land at the front.
  int at = IndexOf(existing);
  items_.insert(at < 0 ? items_.end() : items_.begin() + at + 1, tile);
}

void DblCrossTileList::SetAt(int index, DblCrossTile *tile) {
  if (index >= 0 && index < Size())
    items_[static_cast<size_t>(index)] = tile;
}

// Removing a tile that is not in the list does nothing, since RemoveAt ignores the -1.
void DblCrossTileList::Remove(DblCrossTile *tile) { RemoveAt(IndexOf(tile)); }

void DblCrossTileList::RemoveAt(int index) {
  if (index >= 0 && index < Size())
    items_.erase(items_.begin() + index);
}

int DblCrossTileList::IndexOf(DblCrossTile *tile) const {
  auto it = std::find(items_.begin(), items_.end(), tile);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void DblCrossTileList::DeleteAll() {
  while (!items_.empty()) {
    DblCrossTile *last = items_.back();
    items_.pop_back();
    delete last;
  }
}

const int DblCrossTileStore::kLetterCounts[26] = {10, 3, 3, 5, 13, 2, 4, 3, 10, 1, 2, 4, 4,
                                                  6,  9, 3, 1, 7, 6,  7, 4, 2, 2,  1, 3, 1};

DblCrossTileStore::~DblCrossTileStore() {
  while (DblCrossTile *t = DrawTile())
    delete t;
}

void DblCrossTileStore::Fill(Random &random, uint32_t seed) {
  // Appends to whatever the bag holds, so the same seed repeats an order only from the same
  // starting contents.
  for (int l = 0; l < 26; ++l)
    for (int n = 0; n < kLetterCounts[l]; ++n)
      AddToEnd(new DblCrossTile(static_cast<char>('A' + l)));
  random.Seed(seed);
  const int size = Size();
  if (size == 0)
    return;
  // With 116 tiles, 464 steps visit each position four times.
  for (int i = 0; i < 464; ++i)
    std::swap(items_[static_cast<size_t>(i % size)], items_[random.Next(static_cast<uint32_t>(size))]);
}

bool DblCrossTileStore::TakeLetters(const char *word) {
  if (!word)
    return false;
  // Positions are collected before anything is deleted, so a missing letter leaves the bag intact.
  // The picked list stops a double letter from using one tile twice.
  std::vector<int> picked;
  for (const char *c = word; *c; ++c) {
    int found = -1;
    for (int i = 0; i < Size() && found < 0; ++i)
      if (items_[static_cast<size_t>(i)]->GetLetter() == *c &&
          std::find(picked.begin(), picked.end(), i) == picked.end())
        found = i;
    if (found < 0)
      return false;
    picked.push_back(found);
  }
  // Sorted from highest to lowest, since erasing shifts later tiles down: picks 4, 9, 2 go as 9,
  // 4, 2.
  std::sort(picked.rbegin(), picked.rend());
  for (int i : picked) {
    delete items_[static_cast<size_t>(i)];
    items_.erase(items_.begin() + i);
  }
  return true;
}

DblCrossTile *DblCrossTileStore::DrawTile() {
  if (items_.empty())
    return nullptr;
  DblCrossTile *t = items_.front();
  items_.erase(items_.begin());
  return t;
}

std::string DblCrossTileStore::Letters() const {
  std::string s;
  for (DblCrossTile *t : items_)
    s += t->GetLetter();
  return s;
}
