// The face folder's data set, drawn from simple shapes: the part catalogue "kelvo.ini", the
// packages 1000001.prf to 1000009.prf with the parts of every kind (each part drawn in its
// place in the 100 x 84 face box, so its cels' offsets say where it sits), and 1000000.prf
// with the face tool's views and the packaged catalogue and its copy.
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>

namespace discbuilder {
// The catalogue text that names every part the packages hold.
std::string KelvoCatalogue();
// Writes OUT by its file name: "kelvo.ini" or one of the ten packages; an error text or "".
std::string BuildKelvoFile(Packages &packages, const std::filesystem::path &out);
} // namespace discbuilder
