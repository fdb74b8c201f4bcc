// Helpers shared by the library's cipher tests: hex, fixtures, outside tools.
#pragma once
#include "ZANAPI/BigInteger.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zanapi_test {

inline std::string Hex(const std::string &bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

inline std::string Unhex(const std::string &hex) {
  if (hex == "-")
    return {};
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// Signed hex as the case generators write it: optional '-', any digit count.
inline ZANAPI::BigInteger Number(std::string hex) {
  bool negative = !hex.empty() && hex[0] == '-';
  if (negative)
    hex.erase(0, 1);
  if (hex.size() % 2)
    hex.insert(hex.begin(), '0');
  ZANAPI::BigInteger value(Unhex(hex));
  return negative ? ZANAPI::BigInteger(0).sub(value) : value;
}

inline std::string NumberHex(const ZANAPI::BigInteger &value) {
  std::string bytes;
  value.toBinary(bytes);
  std::string hex = Hex(bytes);
  size_t first = hex.find_first_not_of('0');
  hex = first == std::string::npos ? "0" : hex.substr(first);
  return (value.isNegative() ? "-" : "") + hex;
}

// The lines of a fixture that the build generated, split at spaces.
inline std::vector<std::vector<std::string>> FixtureLines(const std::string &name) {
  std::ifstream in(std::string(VOK_BINARY_DIR) + "/tests/ZANAPI/" + name);
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::vector<std::string> row;
    for (std::string field; fields >> field;)
      row.push_back(field);
    if (!row.empty())
      lines.push_back(row);
  }
  return lines;
}

// A folder of its own under the system's temporary folder, removed afterwards.
class TempDir {
public:
  TempDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("zanapi_test_" + std::to_string(std::random_device{}()) + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string File(const std::string &name) const { return (path_ / name).string(); }
  const std::filesystem::path &Path() const { return path_; }

private:
  std::filesystem::path path_;
};

// The current folder is a fresh one while this lives: files the library keeps in the current
// folder (the proxy setting) are then this test's own, not shared with tests run beside it.
class InFreshFolder {
public:
  InFreshFolder() : before_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.Path()); }
  ~InFreshFolder() { std::filesystem::current_path(before_); }

private:
  TempDir dir_;
  std::filesystem::path before_;
};

inline void WriteFile(const std::string &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// In one copy of the stream's buffer: files as large as the programs of a sanitizer build
// are read in a moment.
inline std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs an outside tool on paths this test made; its standard output, or empty on failure.
inline std::string RunTool(const TempDir &dir, const std::string &command) {
  std::string out = dir.File("tool.out");
  if (std::system((command + " > '" + out + "' 2>/dev/null").c_str()) != 0)
    return {};
  return ReadFile(out);
}

} // namespace zanapi_test
