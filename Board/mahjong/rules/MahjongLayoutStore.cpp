/*
 * Turns slot numbers into paths and layout files into tile records, and back. A lookup walks the
 * slots in order and reads just the head of each file; the full record is read afterwards by path
 * and expanded by one routine that serves both counting and decoding, so the two agree on which
 * runs are valid. Saving goes the other way: the state is encoded into a record, which then
 * replaces the slot's file. No open file or cached listing is kept between calls.
 */
#include "mahjong/rules/MahjongLayoutStore.h"
#include "mahjong/rules/MahjongHost.h"
#include "win32/files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace MahjongLayoutStore {
namespace {
// A record is the 5-byte magic, 16 name bytes at 5 to 20, the kind at 21, then 256 runs of four
// bytes (x, y, z, count): 22 + 4 * 256 = 1046.
const int kHeadBytes = 22, kNameAt = 5, kKindAt = 21, kMaxEntries = 256;
const uint8_t kMagic[5] = {'T', 'M', 9, 7, 0};

// The text for the key must take two strings and an int, in that order. With the built-in text,
// number 7 gives .\Layouts\Layout07.mjl.
std::string Format(const char *key, int number) {
  char path[kMahjongPathChars];
  std::snprintf(path, sizeof path, MahjongHost::Text(key), ".\\", "\\", number);
  return path;
}

// A name that fills all 16 bytes has no NUL, so the length is bounded here.
std::string NameOf(const uint8_t *record) {
  const char *name = reinterpret_cast<const char *>(record + kNameAt);
  return std::string(name, strnlen(name, 16));
}

// Four matching bytes are enough when the head ends there; with five or more read, the fifth must
// be NUL or the compared text is longer.
bool HasMagic(const uint8_t *head, size_t read) {
  if (read == 0)
    return false;
  char text[6] = {};
  std::memcpy(text, head, std::min<size_t>(read, 5));
  return strcasecmp(text, "TM\x09\x07") == 0;
}

// Reads up to `size` bytes of a slot; -1 when it does not open.
long ReadHead(const std::string &relative, uint8_t *out, size_t size) {
  FILE *file = compat::OpenFile(FullPath(relative).c_str(), "rb");
  if (!file)
    return -1;
  const size_t n = std::fread(out, 1, size, file);
  std::fclose(file);
  return static_cast<long>(n);
}

// With a null state this only counts. Otherwise it fills the tile records in run order, so a
// place's index depends on the order of runs in the file.
void Expand(MJMahjongState *state, const MJLayoutBuffer &b, bool setFaces, int *count) {
  int tile = 0;
  // One flag for each x 0..30, y 0..16 and z 0..6, matching the limits tested below.
  std::array<bool, 31 * 17 * 7> taken{};
  for (int e = 0; e < kMaxEntries && tile < MAHJONG_MAXTILES; ++e) {
    const uint8_t *run = b.data() + kHeadBytes + 4 * e;
    if (run[0] == 0 && run[1] == 0 && run[2] == 0 && run[3] == 0)
      break;
    const int x = run[0], y = run[1], z = run[2], n = run[3];
    // The last tile of a run stands at x + 2 * (n - 1). From x = 2 a count of 15 ends at 30 and
    // fits; 16 would end at 32 and the whole run is skipped.
    if (n == 0 || x + 2 * (n - 1) > 30 || y > 16 || z > 6)
      continue; // a run that leaves the grid places nothing
    // Tiles are two columns wide, so the run {2, 0, 6, 12} fills x = 2, 4, ... 24.
    for (int k = 0; k < n && tile < MAHJONG_MAXTILES; ++k) {
      // Runs of a damaged file that overlap place each place once.
      bool &place = taken[static_cast<size_t>((z * 17 + y) * 31 + x + 2 * k)];
      if (place)
        continue;
      place = true;
      if (!state) {
        ++tile;
        continue;
      }
      MJTileRecord &t = state->GetTiles()[tile++];
      t.x = static_cast<int8_t>(x + 2 * k);
      t.y = static_cast<int8_t>(y);
      t.z = static_cast<int8_t>(z);
      t.state = 0;
      // When faces are not set, those already in the records stay, which the deal relies on.
      if (setFaces)
        t.face = 1;
    }
  }
  // Records left over get state -1, so tiles of an earlier, larger layout do not stay in play.
  if (state)
    for (int i = tile; i < MAHJONG_MAXTILES; ++i)
      state->GetTiles()[i].state = -1;
  *count = tile;
}
} // namespace

std::string GetLayoutPath(int number) { return Format("SID_MAHJONG_FILEPATH_FORMAT", number); }
std::string GetUserLayoutPath(int number) { return Format("SID_MAHJONG_FILEPATH_USER_FORMAT", number); }

// Slot 5 is provided layout 5; slot 105 is user layout 5.
std::string SlotPath(int slot) {
  return slot < kMahjongUserSlotBase ? GetLayoutPath(slot) : GetUserLayoutPath(slot - kMahjongUserSlotBase);
}

// Only a leading ".\" is dropped; the folder must bring its own trailing backslash, as none is
// added.
std::string FullPath(const std::string &relative) {
  std::string rest = relative.rfind(".\\", 0) == 0 ? relative.substr(2) : relative;
  return MahjongHost::ProgramFolder() + rest;
}

// Compares the exact relative text, so a full path or other letter case does not match.
bool IsUserLayoutPath(const char *path) {
  for (int n = 0; n < 100; ++n)
    if (GetUserLayoutPath(n) == path)
      return true;
  return false;
}

// The span must not view `buffer` itself, which is zeroed before the copy.
int TakeLayout(std::span<const uint8_t> read, MJLayoutBuffer &buffer) {
  buffer.fill(0);
  if (read.size() < buffer.size())
    return 0;
  std::copy_n(read.begin(), buffer.size(), buffer.begin());
  return kMahjongLayoutBytes;
}

// A longer file is accepted and its first 1046 bytes used; a missing or shorter one gives 0 and a
// zeroed buffer.
int ReadLayout(const std::string &relative, MJLayoutBuffer &buffer) {
  buffer.fill(0);
  if (relative.empty())
    return 0;
  MJLayoutBuffer read{};
  const long n = ReadHead(relative, read.data(), read.size());
  return n < 0 ? 0 : TakeLayout(std::span<const uint8_t>(read.data(), static_cast<size_t>(n)), buffer);
}

// On false, `name` and `user` keep their old values. A head too short to hold the kind byte counts
// as provided.
bool ReadListingHead(std::span<const uint8_t> head, std::string &name, bool &user) {
  uint8_t bytes[kHeadBytes] = {};
  const size_t n = std::min(head.size(), sizeof bytes);
  std::copy_n(head.begin(), n, bytes);
  if (!HasMagic(bytes, n))
    return false;
  name = NameOf(bytes);
  user = n > static_cast<size_t>(kKindAt) && bytes[kKindAt] != 0;
  return true;
}

std::string FindLayoutPath(const char *name) {
  if (!name)
    return "";
  for (int slot = 0; slot < kMahjongLayoutSlots; ++slot) {
    const std::string path = SlotPath(slot);
    uint8_t head[kHeadBytes] = {};
    // At least one name byte must have been read; -1 for a file that does not open fails the same
    // test.
    if (ReadHead(path, head, sizeof head) > kNameAt && NameOf(head) == name)
      return path;
  }
  return "";
}

// The classic layout is tried only when no slot carries the name. A slot that is found but too
// short returns 0, and the caller must then supply a layout.
int FindLayoutByName(MJLayoutBuffer &buffer, const char *name) {
  MJMahjongState settingsReader;
  std::string path = FindLayoutPath(name ? name : settingsReader.GetLayoutName());
  if (path.empty())
    path = FindLayoutPath(MahjongHost::Text("SID_MAHJONG_CLASSIC"));
  return ReadLayout(path, buffer);
}

// The 23 runs give 87 tiles on level 6, then 36, 16, 4 and 1 on levels 5 to 2: 144 in all. Level 6
// is the ground and smaller z is higher. The zeros after the last run act as the end entry.
MJLayoutBuffer BuiltInClassic() {
  static const uint8_t kRuns[][4] = {
      {2, 0, 6, 12}, {6, 2, 6, 8},   {4, 4, 6, 10}, {2, 6, 6, 12}, {0, 7, 6, 1},  {26, 7, 6, 2},
      {2, 8, 6, 12}, {4, 10, 6, 10}, {6, 12, 6, 8}, {2, 14, 6, 12}, {8, 2, 5, 6}, {8, 4, 5, 6},
      {8, 6, 5, 6},  {8, 8, 5, 6},   {8, 10, 5, 6}, {8, 12, 5, 6}, {10, 4, 4, 4}, {10, 6, 4, 4},
      {10, 8, 4, 4}, {10, 10, 4, 4}, {12, 6, 3, 2}, {12, 8, 3, 2}, {13, 7, 2, 1}};
  MJLayoutBuffer b{};
  std::memcpy(b.data(), kMagic, sizeof kMagic);
  std::strcpy(reinterpret_cast<char *>(b.data() + kNameAt), "Classic");
  for (size_t i = 0; i < std::size(kRuns); ++i)
    std::memcpy(b.data() + kHeadBytes + 4 * i, kRuns[i], 4);
  return b;
}

void DecodeLayout(MJMahjongState &state, const MJLayoutBuffer &buffer, bool setFaces) {
  int count = 0;
  Expand(&state, buffer, setFaces, &count);
  // Must follow the expansion, as it copies whole records, faces included.
  state.GetStartTiles() = state.GetTiles();
}

// Places below the count keep their old state here; only decoding sets them to 0.
int CountLayoutTiles(MJMahjongState &state, const MJLayoutBuffer &buffer) {
  int count = 0;
  Expand(nullptr, buffer, false, &count);
  for (int i = count; i < MAHJONG_MAXTILES; ++i)
    state.GetTiles()[i].state = -1;
  return count;
}

std::vector<MJLayoutListing> ListLayouts() {
  MahjongHost::Debug("Getting Var Urar Ezuze layout names\n");
  std::vector<MJLayoutListing> list;
  for (int slot = 0; slot < kMahjongLayoutSlots; ++slot) {
    const std::string path = SlotPath(slot);
    uint8_t head[kHeadBytes] = {};
    const long read = ReadHead(path, head, sizeof head);
    std::string name;
    bool user = false;
    // Testing for 0 or less first keeps a -1 from being cast to a huge size.
    if (read <= 0 || !ReadListingHead(std::span<const uint8_t>(head, static_cast<size_t>(read)), name, user))
      continue;
    list.push_back({slot, path, name, user});
    MahjongHost::Debug("%s:  %s (%s)\n", path.c_str(), list.back().name.c_str(),
                       user ? "User-created" : "Lundar-provided");
  }
  // Grouping uses the kind byte of the record, not the slot number. Equal names stay in slot
  // order.
  std::stable_sort(list.begin(), list.end(), [](const MJLayoutListing &a, const MJLayoutListing &b) {
    if (a.user != b.user)
      return !a.user;
    return strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
  });
  return list;
}

// Slots are walked in order, so a provided layout wins over a user one of the same name. A true
// result with an empty path means the name belongs to a provided slot.
bool FindLayoutForName(const char *name, std::string &path) {
  path.clear();
  if (!name || !*name)
    return false;
  MahjongHost::Debug("Checking Layout names....\n");
  for (int slot = 0; slot < kMahjongLayoutSlots; ++slot) {
    const std::string relative = SlotPath(slot);
    uint8_t head[kHeadBytes] = {};
    const long read = ReadHead(relative, head, sizeof head);
    std::string found;
    bool user = false;
    if (read <= 0 || !ReadListingHead(std::span<const uint8_t>(head, static_cast<size_t>(read)), found, user))
      continue;
    MahjongHost::Debug("%s:  %s (%s)\n", relative.c_str(), found.c_str(), user ? "User-created" : "Lundar-provided");
    if (strcasecmp(found.c_str(), name) == 0) {
      if (slot >= kMahjongUserSlotBase)
        path = FullPath(relative);
      return true;
    }
  }
  return false;
}

// A slot counts as free when its file does not open for reading. Nothing is reserved: the slot
// stays free until a file is written there.
std::string FindFreeUserSlot() {
  for (int n = 0; n < 100; ++n) {
    const std::string path = GetUserLayoutPath(n);
    FILE *file = compat::OpenFile(FullPath(path).c_str(), "rb");
    if (!file)
      return path;
    std::fclose(file);
  }
  return "";
}

// A record counts only with a nonzero face and state 0, so removed tiles and places without a face
// are passed over.
bool IsTileAt(const MJMahjongState &state, int x, int y, int z) {
  if (x < 0 || x > 30)
    return false;
  for (const MJTileRecord &t : state.GetTiles())
    if (t.face != 0 && t.state == 0 && t.x == x && t.y == y && t.z == z)
      return true;
  return false;
}

MJLayoutBuffer EncodeLayout(const MJMahjongState &state, const char *name) {
  MJLayoutBuffer b{};
  std::memcpy(b.data(), kMagic, sizeof kMagic);
  // At most 15 characters are copied, so the 16th name byte stays zero and the name is ended.
  std::strncpy(reinterpret_cast<char *>(b.data() + kNameAt), name ? name : "", 15);
  b[kKindAt] = 1;
  int entry = 0;
  for (int z = 6; z >= 0; --z)
    for (int y = 0; y <= 17; ++y)
      for (int x = 0; x <= 31; ++x) {
        if (!IsTileAt(state, x, y, z))
          continue;
        int k = 1;
        while (x + 2 * k <= 30 && IsTileAt(state, x + 2 * k, y, z))
          ++k;
        // Stops at 255 runs so that the last entry stays zero as the end mark.
        if (entry < kMaxEntries - 1) {
          uint8_t *run = b.data() + kHeadBytes + 4 * entry++;
          run[0] = static_cast<uint8_t>(x);
          run[1] = static_cast<uint8_t>(y);
          run[2] = static_cast<uint8_t>(z);
          run[3] = static_cast<uint8_t>(k);
        }
        // Column x + 2k was just found empty or lies past 30, so passing over it loses no tile.
        x += 2 * k; // the loop's step goes on at x + 2k + 1
      }
  return b;
}

bool WriteLayout(const std::string &relative, const MJLayoutBuffer &record) {
  if (relative.empty())
    return false;
  const std::string target = FullPath(relative), temporary = target + ".new";
  FILE *file = compat::OpenFile(temporary.c_str(), "wb");
  if (!file)
    return false;
  const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
  // Closing flushes buffered bytes, so a failure here counts as a failed write. It also has to
  // come before the rename or delete below.
  const bool closed = std::fclose(file) == 0;
  // The old file stays as it was until this replace, and a failure at any step removes the
  // temporary file.
  if (!written || !closed || !MoveFileExA(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(temporary.c_str());
    return false;
  }
  return true;
}

// An empty path would otherwise resolve to the program folder itself.
bool DeleteLayout(const std::string &relative) { return !relative.empty() && DeleteFileA(FullPath(relative).c_str()); }
} // namespace MahjongLayoutStore
