// The Mahjong layout files of the data set: one layout of the layout text (the handheld
// game's list, ground height first) as a 1046-byte record padded with zeros.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace discbuilder {
// The record of the layout at `index` of the text, or empty with the reason in `error`.
std::vector<uint8_t> MakeMahjongLayoutFile(const std::string &text, int index, std::string &error);
} // namespace discbuilder
