// The free-tile rules of the classic game and the changes they allow: covered, neighbours,
// free, matching faces, available pairs, the deal's faces, reshuffle and undo.
#pragma once
#include "mahjong/rules/MJMahjongState.h"
#include "mahjong/rules/MahjongLayoutStore.h"

#include <array>

namespace MahjongRules {
bool IsTileCovered(const MJMahjongState &state, int tile);
bool HasLeftNeighbour(const MJMahjongState &state, int tile);
bool HasRightNeighbour(const MJMahjongState &state, int tile);
bool IsTileFree(const MJMahjongState &state, int tile);
int CountFreeTiles(const MJMahjongState &state);
// Every place's free test at once, from one look at the grid.
std::array<bool, MAHJONG_MAXTILES> FreeTiles(const MJMahjongState &state);
bool FacesMatch(int a, int b);
bool IsMatch(const MJMahjongState &state, int a, int b);
int CountAvailableMatches(const MJMahjongState &state);
bool AnyMatchAvailable(const MJMahjongState &state);
// Faces of n/4 random groups in random order on places 0..n-1.
void AssignFaces(MJMahjongState &state, int n);
// Reads the chosen layout (or the classic one, or the built-in classic heap) and deals it;
// the tiles dealt.
int DealLayout(MJMahjongState &state);
int DealLayout(MJMahjongState &state, const MJLayoutBuffer &layout); // that layout
// True when the tiles were shuffled (3 or more in play); the undo floor then moves up.
bool ReshuffleRemaining(MJMahjongState &state);
// True when the last pair above the undo floor was put back.
bool UndoPair(MJMahjongState &state);
// The removal of a matched pair: counter, removal numbers, the mover's pairs and status.
void RemovePair(MJMahjongState &state, int a, int b);
} // namespace MahjongRules
