// A file name of this test process's own in the test temporary folder, removed when it goes
// out of scope: suites of two checkouts may run at once on one machine.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

class ScratchFile {
public:
  explicit ScratchFile(const std::string &name)
      : path_(testing::TempDir() + std::to_string(std::random_device{}()) + "-" + name) {}
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  ScratchFile(const ScratchFile &) = delete;
  ScratchFile &operator=(const ScratchFile &) = delete;
  const std::string &path() const { return path_; }

private:
  std::string path_;
};
