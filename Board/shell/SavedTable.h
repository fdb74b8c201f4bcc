// The table a restore sets before it hands the room its saved state: which seats are
// filled (a seat whose person is gone is taken by a computer, so it stays filled) and the
// game's settings block whose options will be in force. A room's check of a saved state
// that depends on the seats or the options reads them here: the shell still holds the
// table of the game being replaced.
#pragma once
#include <cstdint>

struct SavedTable {
  static constexpr int kMaxSeats = 8;
  bool seated[kMaxSeats] = {};
  const uint8_t *settings = nullptr; // null: the game has no block

  bool IsSeated(int seat) const { return seat >= 0 && seat < kMaxSeats && seated[seat]; }
  int SeatedCount() const {
    int count = 0;
    for (bool filled : seated)
      count += filled ? 1 : 0;
    return count;
  }
};
