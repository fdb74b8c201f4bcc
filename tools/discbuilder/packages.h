// The data set's resource packages, written with the framework's own package and sprite
// code. A package is made anew the first time a run names it; later steps add to it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class PRF;

namespace discbuilder {
class Packages {
public:
  Packages();
  ~Packages();
  // Gives an empty text on success, else what went wrong.
  std::string Add(const std::filesystem::path &package, uint32_t type, uint32_t number,
                  const std::vector<uint8_t> &data);

private:
  std::map<std::filesystem::path, std::unique_ptr<PRF>> open_;
};

// A framed box of width x height in colour RRGGBB; cel i is darker by 16 per channel.
// Empty when the size or colour cannot be read.
std::vector<uint8_t> MakeBoxSprite(const std::string &size, const std::string &colour, int cels);
} // namespace discbuilder
