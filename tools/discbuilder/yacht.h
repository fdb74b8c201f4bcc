// The pictures of Yacht: the resting dice of the three distances and the kept dice (six
// faces each), the tumbling dice of the eight throw paths, and the cup with one to five
// dice through its shaking and its throw.
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>

namespace discbuilder {
// Gives an empty text on success, else what went wrong.
std::string BuildYachtViews(Packages &packages, const std::filesystem::path &package);
} // namespace discbuilder
