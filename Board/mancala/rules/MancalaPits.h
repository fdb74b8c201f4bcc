// The board's geometry: the pit table (a vertical segment per pit, relative to the board),
// the highlight, count label and landing-letter places, and the hit tests on screen.
#pragma once
#include <cstdint>

namespace mancala {
constexpr int kPits = 14, kStore0 = 6, kStore1 = 13, kMaxStones = 72;
constexpr int kBoardX = 3, kBoardY = 109; // the board view on screen
constexpr int kLandingY = 108;
constexpr int kBoardView = 2413, kFirstStoneView = 2414, kSowHighlightView = 2439, kPitHighlightView = 2440;
constexpr int kRoomPicture = 3011000;
constexpr int kDropSound = 3011000, kCaptureSound = 3011001, kNudgeSound = 5001;
constexpr int kResignItem = 3011002, kUndoItem = 3011003;
constexpr int kStonePlaces = 12; // pits 0-5 and 7-12

struct PitGeometry {
  int x, top, bottom;
  int highlightX, highlightY;
  int labelX, labelY;
  int letterX;
};
const PitGeometry &Pit(int pit); // 0..13; out of range gives pit 0

inline bool IsStore(int pit) { return pit == kStore0 || pit == kStore1; }
inline int StoreOf(int seat) { return seat == 0 ? kStore0 : kStore1; }
inline int Opposite(int pit) { return 12 - pit; }
inline bool InRow(int seat, int pit) { return seat == 0 ? pit >= 0 && pit < 6 : pit > 6 && pit < 13; }
// The next pit of each seat's sowing rule: 13 wraps to 0, the other seat's store is skipped.
inline constexpr int8_t kNextPit[2][kPits] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0},
                                              {1, 2, 3, 4, 5, 7, 7, 8, 9, 10, 11, 12, 13, 0}};
inline int NextPit(int pit, int seat) { return kNextPit[seat & 1][pit % kPits]; }

// Screen coordinates: whether (x, y) lies within radius r of the pit's segment.
bool IsInPit(int r, int x, int y, int pit);
int16_t Distance(int x1, int y1, int x2, int y2);
// The pit's stone origin on screen: (x - 40, top - 40) plus the board's place.
int OriginX(int pit);
int OriginY(int pit);
// The letter that names where the last stone of a pit of `count` stones lands.
char LandingLetter(int pit, int count, int *target = nullptr);
} // namespace mancala
