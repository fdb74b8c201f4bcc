// The layout files: 200 slots of one 1046-byte record each (0..99 provided, 100..199 made by
// players), found by name, read, expanded into the state's tile places, listed, saved and
// deleted. Every path resolves against the program folder.
#pragma once
#include "mahjong/rules/MJMahjongState.h"

#include <array>
#include <span>
#include <string>
#include <vector>

constexpr int kMahjongLayoutBytes = 1046;
constexpr int kMahjongLayoutSlots = 200;
constexpr int kMahjongUserSlotBase = 100;
using MJLayoutBuffer = std::array<uint8_t, kMahjongLayoutBytes>;

struct MJLayoutListing {
  int slot;
  std::string path; // relative, as the slot's format gives it
  std::string name;
  bool user;
};

namespace MahjongLayoutStore {
std::string GetLayoutPath(int number);     // provided slot 0..99
std::string GetUserLayoutPath(int number); // user slot 0..99
std::string SlotPath(int slot);            // 0..199
std::string FullPath(const std::string &relative); // the program folder in front
bool IsUserLayoutPath(const char *path);

// The whole record, or 0 (the buffer is zeroed first, so a short read leaves no stale bytes).
int ReadLayout(const std::string &relative, MJLayoutBuffer &buffer);
// The same on bytes read: the first 1046 of at least that many.
int TakeLayout(std::span<const uint8_t> read, MJLayoutBuffer &buffer);
// The listing's test of a file's head (up to 22 bytes): the magic in any letter case, then
// the name (up to its NUL, at most 16) and the kind.
bool ReadListingHead(std::span<const uint8_t> head, std::string &name, bool &user);
// The first slot whose record carries the name (case-sensitive, no magic test); "" when none.
std::string FindLayoutPath(const char *name);
// The named layout, else the chosen one (null name), else the classic one; bytes read.
int FindLayoutByName(MJLayoutBuffer &buffer, const char *name);
// The built-in classic heap, dealt when no file can be read.
MJLayoutBuffer BuiltInClassic();

// Runs into tile places (stops at the end entry, 256 entries or 144 tiles; runs that leave
// the grid are skipped); with faces 1 when preview or editing. Copies to the start position.
void DecodeLayout(MJMahjongState &state, const MJLayoutBuffer &buffer, bool setFaces);
// Tiles the runs give, with the same rules; places past them are marked not in the layout.
int CountLayoutTiles(MJMahjongState &state, const MJLayoutBuffer &buffer);

// Every slot whose head carries the magic (any letter case), provided first, then by name.
std::vector<MJLayoutListing> ListLayouts();
// The name check before saving: found (any case); path "" for a provided one, else its full path.
bool FindLayoutForName(const char *name, std::string &path);
std::string FindFreeUserSlot(); // relative path; "" when all 100 are taken

// The edited layout as a record: ground first, rows top down, the longest runs left to right.
MJLayoutBuffer EncodeLayout(const MJMahjongState &state, const char *name);
// Written to a temporary file beside it, checked, renamed over the old file.
bool WriteLayout(const std::string &relative, const MJLayoutBuffer &record);
bool DeleteLayout(const std::string &relative);
bool IsTileAt(const MJMahjongState &state, int x, int y, int z);
} // namespace MahjongLayoutStore
