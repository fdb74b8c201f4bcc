/*
 * Turns a layout into its stored bytes and back, and answers questions about its tiles. Bytes and
 * Parse share the header offsets, so a change to one must be matched in the other.
 */
#include "common/MJLayoutRecord.h"

#include <algorithm>
#include <set>

std::vector<uint8_t> MJLayoutRecord::Bytes() const {
  // One entry more than the list holds: two entries take 22 + 4 * 3 = 34 bytes.
  std::vector<uint8_t> out(kHeaderBytes + kEntryBytes * (entries.size() + 1), 0);
  std::copy(kTag.begin(), kTag.end(), out.begin());
  // At most 15 characters are copied, so the field's last byte stays zero as the NUL Parse looks
  // for.
  std::copy_n(name.begin(), std::min(name.size(), kNameBytes - 1), out.begin() + kTag.size());
  out[kHeaderBytes - 1] = userFlag;
  auto at = out.begin() + kHeaderBytes;
  for (const MJLayoutEntry &e : entries)
    for (uint8_t b : {e.x, e.y, e.z, e.count})
      *at++ = b;
  return out; // the terminating entry is the zeros left at the end
}

std::optional<MJLayoutRecord> MJLayoutRecord::Parse(std::span<const uint8_t> bytes) {
  if (bytes.size() < kHeaderBytes || !std::equal(kTag.begin(), kTag.end(), bytes.begin()))
    return std::nullopt;
  auto nameField = bytes.subspan(kTag.size(), kNameBytes);
  auto nul = std::find(nameField.begin(), nameField.end(), 0);
  if (nul == nameField.end())
    return std::nullopt;
  MJLayoutRecord record;
  record.name.assign(nameField.begin(), nul);
  record.userFlag = bytes[kHeaderBytes - 1];
  for (std::size_t at = kHeaderBytes; at + kEntryBytes <= bytes.size(); at += kEntryBytes) {
    MJLayoutEntry e{bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
    // A zero count ends the record, so an entry with count 0 in the middle of a list cuts off
    // those after it when read back.
    if (e.count == 0)
      return record;
    record.entries.push_back(e);
  }
  return std::nullopt;
}

int MJLayoutRecord::TileCount() const {
  int total = 0;
  for (const MJLayoutEntry &e : entries)
    total += e.count;
  return total;
}

int MJLayoutRecord::HeightCount() const {
  std::set<uint8_t> heights;
  for (const MJLayoutEntry &e : entries)
    heights.insert(e.z);
  return static_cast<int>(heights.size());
}

bool MJLayoutRecord::StacksFromGround() const {
  if (entries.empty() || entries.front().z != kGroundHeight)
    return false;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    // Heights 6, 6, 5 give steps 0 and 1 and pass; 6, 4 skips a height and fails.
    int step = entries[i - 1].z - entries[i].z;
    if (step != 0 && step != 1)
      return false;
  }
  return true;
}
