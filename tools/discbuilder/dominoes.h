// The pictures of Dominoes: the faces of the 28 bones in four orientations (with the spare
// cel at 52 the hand's faces skip), the heap's sixteen rotated backs from the bones' own
// corner table, the boneyard's small backs, the target marker, the small faces of the
// score dialog, the fan of a hidden hand and the backs of hand bones.
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>

namespace discbuilder {
// Gives an empty text on success, else what went wrong.
std::string BuildDominoesViews(Packages &packages, const std::filesystem::path &package);
} // namespace discbuilder
