// What the builder's hand-drawn views share: a mix of two colours, a cel from 0xAARRGGBB
// pixels, and a finished sprite into its package.
#pragma once
#include "packages.h"
#include "platform/texbuilder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace discbuilder {
// a to b by t (0..1), per channel; alpha left out.
uint32_t Mix(uint32_t a, uint32_t b, double t);
void AddArgbCel(TEX &tex, const std::vector<uint32_t> &px, int width, int height);
// Any canvas with px, w and h.
template <class Canvas> void AddCel(TEX &tex, const Canvas &c) { AddArgbCel(tex, c.px, c.w, c.h); }
std::string Put(Packages &packages, const std::filesystem::path &package, uint32_t number, TEX &tex);
} // namespace discbuilder
