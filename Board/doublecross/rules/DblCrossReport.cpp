/*
 * Packs steps into a byte stream and unpacks them again. The kind, written first, decides through
 * the small tests below which optional fields follow. StepSize, AddStep and ReadStep must agree on
 * those tests and on the field order, or the steps after a mismatch are read from the wrong place.
 */
#include "doublecross/rules/DblCrossReport.h"

#include <cstring>

namespace {

bool HasTwoEnds(int kind) { return kind == DCS_WORD; }
bool HasRack(int kind) { return kind == DCS_MYSTERY; }
bool HasFlag(int kind) { return kind == DCS_BONUS || kind == DCS_MYSTERY; }
bool HasBothValues(int kind) { return kind == DCS_PLACE || kind == DCS_REMOVE || kind == DCS_BOMB_GAINED || kind == DCS_MYSTERY; }
bool HasValue8(int kind) { return kind == DCS_STABILIZE || kind == DCS_COLOR_BOMB || kind == DCS_BOMB_PLAYED; }

size_t TextLength(const DblCrossStep &s) { return strnlen(s.text, sizeof s.text - 1); }

} // namespace

// A DCS_WORD step with the text "CAT" takes 3 + 2 + 1 + 3 + 1 = 10 bytes, the last being the
// text's closing zero.
int StepSize(const DblCrossStep &s) {
  int n = 3;
  n += HasTwoEnds(s.kind) ? 2 : 0;
  n += HasRack(s.kind) ? 6 : 0;
  n += HasFlag(s.kind) ? 1 : 0;
  n += 1; // player
  n += HasBothValues(s.kind) ? 2 : HasValue8(s.kind) ? 1 : 0;
  return n + static_cast<int>(TextLength(s)) + 1;
}

void DblCrossReport::Reserve(int bytes) {
  int capacity = GetCapacity();
  if (capacity == 0)
    capacity = kFirstCapacity;
  // With 45 bytes used and 11 wanted, 56 exceeds the first 50 and the capacity becomes 150. Growth
  // may move the buffer, so a pointer from Bytes does not outlive it.
  while (length_ + bytes > capacity)
    capacity += kGrowth;
  if (capacity != GetCapacity())
    steps_.resize(static_cast<size_t>(capacity), 0);
}

void DblCrossReport::AddByte(int v) {
  Reserve(1);
  steps_[static_cast<size_t>(length_++)] = static_cast<uint8_t>(v);
}

void DblCrossReport::AddStep(const DblCrossStep &s) {
  Reserve(StepSize(s) + 1); // and the end byte after it
  AddByte(s.kind);
  AddByte(s.x);
  AddByte(s.y);
  if (HasTwoEnds(s.kind)) {
    AddByte(s.x2);
    AddByte(s.y2);
  }
  if (HasRack(s.kind))
    for (int i = 0; i < 6; ++i)
      AddByte(s.rack[i]);
  if (HasFlag(s.kind))
    AddByte(s.flag);
  AddByte(s.player);
  if (HasBothValues(s.kind)) {
    // Only the low byte is kept, so values from -128 to 127 come back unchanged.
    AddByte(s.value16);
    AddByte(s.value8);
  } else if (HasValue8(s.kind)) {
    AddByte(s.value8);
  }
  size_t n = TextLength(s);
  for (size_t i = 0; i < n; ++i)
    AddByte(static_cast<uint8_t>(s.text[i]));
  AddByte(0);
}

bool ReadStep(const uint8_t *stream, int length, int *pos, DblCrossStep *step) {
  // The end byte counts only where a step would begin; inside a step 0xFF is plain data and reads
  // as -1.
  if (!stream || !pos || !step || *pos < 0 || *pos >= length || stream[*pos] == DBL_STREAM_END)
    return false;
  int p = *pos;
  // Bytes are read as signed. The casts back to uint8_t undo that for value8 and flag: 200 reads
  // as -56 and is stored as 200.
  auto next = [&](int *out) {
    if (p >= length)
      return false;
    *out = static_cast<int8_t>(stream[p++]);
    return true;
  };
  DblCrossStep s;
  int v = 0;
  if (!next(&s.kind) || s.kind < DCS_PLACE || s.kind > DCS_MYSTERY || !next(&s.x) || !next(&s.y))
    return false;
  if (HasTwoEnds(s.kind) && (!next(&s.x2) || !next(&s.y2)))
    return false;
  if (HasRack(s.kind))
    for (int i = 0; i < 6; ++i) {
      if (!next(&v))
        return false;
      s.rack[i] = static_cast<char>(v);
    }
  if (HasFlag(s.kind)) {
    if (!next(&v))
      return false;
    s.flag = static_cast<uint8_t>(v);
  }
  if (!next(&v))
    return false;
  s.player = static_cast<int16_t>(v);
  if (HasBothValues(s.kind)) {
    if (!next(&v))
      return false;
    s.value16 = static_cast<int16_t>(v);
  }
  if (HasBothValues(s.kind) || HasValue8(s.kind)) {
    if (!next(&v))
      return false;
    s.value8 = static_cast<uint8_t>(v);
  }
  size_t n = 0;
  // Text beyond 77 characters is dropped but still consumed, so the next step starts in the right
  // place.
  while (p < length && stream[p] != 0) {
    if (n + 1 < sizeof s.text)
      s.text[n++] = static_cast<char>(stream[p]);
    ++p;
  }
  // pos and step are written only after the closing zero is found, so a failed read leaves both as
  // they were.
  if (p >= length)
    return false;
  *pos = p + 1;
  *step = s;
  return true;
}
