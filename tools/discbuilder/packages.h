// The data set's resource packages, written with the framework's own package and sprite
// code. A package is made anew the first time a run names it, as a file of the builder's
// own beside it; later steps add to it, and Finish puts every package in place. Packages
// not finished are dropped, so a failed run leaves the packages of the last good one.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class PRF;
class TEX;

namespace discbuilder {
class Packages {
public:
  Packages();
  ~Packages();
  // Gives an empty text on success, else what went wrong; a second resource of one type and
  // number in one package is refused (the package would keep only one of them).
  std::string Add(const std::filesystem::path &package, uint32_t type, uint32_t number,
                  const std::vector<uint8_t> &data);
  // Closes every package and renames it over the old one; an error text or "".
  std::string Finish();

private:
  std::map<std::filesystem::path, std::unique_ptr<PRF>> open_;
  std::set<std::tuple<std::filesystem::path, uint32_t, uint32_t>> written_;
};

// A framed box of width x height in colour RRGGBB; cel i is darker by 16 per channel.
// Empty when the size or colour cannot be read.
std::vector<uint8_t> MakeBoxSprite(const std::string &size, const std::string &colour, int cels);
// A bevelled control of width x height in colour RRGGBB, made with the image builder; cels
// 0 to 3 are the normal, pressed (sunken), disabled (greyed) and highlighted looks.
std::vector<uint8_t> MakeBevelSprite(const std::string &size, const std::string &colour, int cels);
// The same with a label picture (RGBA, width x height) blended centred onto every cel.
std::vector<uint8_t> MakeLabelledBevelSprite(const std::string &size, const std::string &colour, int cels,
                                             const std::vector<uint8_t> &label, int labelWidth, int labelHeight);
// The choice controls' looks in colour RRGGBB: "check" and "radio" have the four states
// unchecked (cels 0 to 3) and checked (4 to 7, with a mark); "tab" the selected tab (cel 0)
// and a tab behind (cel 1); "dialog" a dialog's picture with a dark title band (28 high).
// Empty for an unknown kind or a bad size or colour.
std::vector<uint8_t> MakeChoiceSprite(const std::string &kind, const std::string &size, const std::string &colour);
// A menu frame of width x height: cels 0 to 3 the item looks as for a bevel, 4 and 5 the
// top and bottom edges (4 high), 6 a separator (6 high).
std::vector<uint8_t> MakeMenuFrameSprite(const std::string &size, const std::string &colour, int cels);

// The pending pictures built into the last loop, as "TEX " bytes.
std::vector<uint8_t> SerializedSprite(TEX &tex);

// A RIFF WAVE sine tone, 16-bit mono at 22,050 Hz; empty for a frequency or length of 0.
std::vector<uint8_t> MakeToneWave(uint32_t hertz, uint32_t milliseconds);
} // namespace discbuilder
