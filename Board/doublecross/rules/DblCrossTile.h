// The letter tiles of Double Cross: a tile (a bag entry, and the model the board view and
// racks draw), a list of tiles, and the bag with its letter distribution and shuffle.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Random;

class DblCrossTile {
public:
  explicit DblCrossTile(char letter = 0) : letter_(letter) {}
  virtual ~DblCrossTile() = default;
  void SetBoardPos(int32_t x, int32_t y) {
    boardX_ = x;
    boardY_ = y;
  }
  void GetBoardPos(int32_t *x, int32_t *y) const {
    *x = boardX_;
    *y = boardY_;
  }
  void SetColour(int32_t c) { colour_ = c; }
  int32_t GetColour() const { return colour_; }
  void SetOwner(int16_t owner) { owner_ = owner; }
  int16_t GetOwner() const { return owner_; }
  void SetStable(bool on) { stable_ = on ? 1 : 0; }
  bool IsStable() const { return stable_ != 0; }
  void SetLetter(char letter) { letter_ = letter; }
  char GetLetter() const { return letter_; }

private:
  int32_t colour_ = 0;
  uint8_t stable_ = 0;
  char letter_;
  int32_t boardX_ = -1, boardY_ = -1;
  int16_t owner_ = -1;
};

// Tile pointers; the list owns them only through DeleteAll.
class DblCrossTileList {
public:
  virtual ~DblCrossTileList() = default;
  int Size() const { return static_cast<int>(items_.size()); }
  DblCrossTile *At(int index) const;
  void AddToFront(DblCrossTile *tile) { items_.insert(items_.begin(), tile); }
  void AddToEnd(DblCrossTile *tile) { items_.push_back(tile); }
  void InsertAfter(DblCrossTile *existing, DblCrossTile *tile); // at the end when absent
  void SetAt(int index, DblCrossTile *tile);
  void Remove(DblCrossTile *tile);
  void RemoveAt(int index);
  bool Contains(DblCrossTile *tile) const { return IndexOf(tile) >= 0; }
  int IndexOf(DblCrossTile *tile) const;
  void DeleteAll(); // last first

protected:
  std::vector<DblCrossTile *> items_;
};

// The bag: 116 lettered tiles, owned (its destructor deletes those still in it).
class DblCrossTileStore : public DblCrossTileList {
public:
  static const int kLetterCounts[26];
  DblCrossTileStore() = default;
  ~DblCrossTileStore() override;
  DblCrossTileStore(const DblCrossTileStore &) = delete;
  DblCrossTileStore &operator=(const DblCrossTileStore &) = delete;

  // The letters A-Z by their counts, then 464 swaps drawn from the generator seeded so.
  void Fill(Random &random, uint32_t seed);
  // Takes one distinct tile for each letter of the word, from the front; false (nothing
  // taken) when a letter is missing.
  bool TakeLetters(const char *word);
  DblCrossTile *DrawTile(); // the first tile, or null; the caller deletes it
  std::string Letters() const; // in draw order
};
