// A play report: the stream of steps the server writes while it judges one played tile or
// bomb, and the reader the room takes them back with.
#pragma once
#include <cstdint>
#include <vector>

enum DblCrossStepKind : int32_t {
  DCS_PLACE = 0,
  DCS_WORD = 1,
  DCS_STABILIZE = 2,
  DCS_REMOVE = 3,
  DCS_BONUS = 4,
  DCS_COLOR_BOMB = 5,
  DCS_BOMB_GAINED = 6,
  DCS_BOMB_PLAYED = 7,
  DCS_MYSTERY = 8,
};

constexpr uint8_t DBL_STREAM_END = 0xFF;

struct DblCrossStep {
  int32_t kind = 0, x = 0, y = 0, x2 = 0, y2 = 0;
  int16_t player = 0, value16 = 0;
  uint8_t value8 = 0, flag = 0;
  char rack[7] = {}; // kind 8: the player's rack letters, in place of x2 and y2
  char text[78] = {};
};

class DblCrossReport {
public:
  static const int kFirstCapacity = 50, kGrowth = 100;
  void Reset() { length_ = 0; }
  // Appends one step; the text is cut to 77 characters.
  void AddStep(const DblCrossStep &step);
  void End() { AddByte(DBL_STREAM_END); } // room for it is kept by every step
  int GetLength() const { return length_; }
  int GetCapacity() const { return static_cast<int>(steps_.size()); }
  const uint8_t *Bytes() const { return steps_.data(); }
  void Free() {
    steps_.clear();
    steps_.shrink_to_fit();
    length_ = 0;
  }

  int32_t stableX = -1, stableY = -1;
  uint16_t crossLength = 0;
  uint8_t canUndo = 0;

private:
  void Reserve(int bytes);
  void AddByte(int v);
  std::vector<uint8_t> steps_;
  int length_ = 0;
};

// Reads the step at *pos of a stream of the given length and moves past it; false at the end
// byte, or when the stream ends before its end byte or inside a step.
bool ReadStep(const uint8_t *stream, int length, int *pos, DblCrossStep *step);
// The bytes a step takes in the stream.
int StepSize(const DblCrossStep &step);
