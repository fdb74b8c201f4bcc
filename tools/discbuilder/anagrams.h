// Anagrams' data: the word files "ana.dat" (lower-case words of 3 to 6 letters of the
// american-english list; six-letter words only when their list fits the puzzle's 20 slots)
// and "obs.dat" (those of the large list that the first lacks), both less the excluded
// words (data/excluded-words.txt), the screen's views drawn
// from the positions the display uses, its tones and song, and the skulls' spoken lines.
#pragma once
#include "excludedwords.h"
#include "packages.h"

#include <filesystem>
#include <string>
#include <vector>

namespace discbuilder {
// The word file of the words by length (3 to 6, each list in the order given).
std::vector<uint8_t> AnagramsWordFileBytes(const std::vector<std::string> (&byLength)[4]);
// OUT from `list` ("common": the ordinary words; "obscure": the large list less those),
// less the excluded words (LEFT: how many of the list were left out).
std::string WriteAnagramsWords(const std::filesystem::path &dict, const std::string &list,
                               const std::filesystem::path &out, const ExcludedWords &excluded, size_t &left);
// The views, tones and song into PACKAGE; the lines of `lines` ("NUMBER text") spoken.
std::string BuildAnagramsViews(Packages &packages, const std::filesystem::path &package);
std::string BuildAnagramsLines(Packages &packages, const std::filesystem::path &package, const std::string &lines,
                               const std::filesystem::path &voiceCache);
} // namespace discbuilder
