// The sampler's data: its numbered text file and its playing cards.
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>
#include <vector>

namespace discbuilder {
// "strings.txt" at `out` from text sources: a line "NAME NUMBER text" is taken as it
// stands; a line "KEY text" of the shell's key tables becomes "KEY number text" under the
// key's number. Two keys under one number are an error.
std::string WriteNumberedTexts(const std::vector<std::filesystem::path> &sources, const std::filesystem::path &out);
// Labelled card fronts (2800-2851 one view a card, 3150000-3150003 one view of 52 cels),
// the back 3100361 and the jokers 27300-27311.
std::string BuildSamplerCards(Packages &packages, const std::filesystem::path &package);
} // namespace discbuilder
