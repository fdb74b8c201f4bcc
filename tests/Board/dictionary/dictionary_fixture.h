// A temporary folder that is the current folder while it lives, so the readers find the
// files written into it as ".\dict<L>.dat" and ".\data\dictol.dat"; and the data set's own
// files for the tests against the real word lists.
#pragma once
#include "dictionary/DictionaryFiles.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class CurrentTempFolder {
public:
  CurrentTempFolder();
  ~CurrentTempFolder();
  CurrentTempFolder(const CurrentTempFolder &) = delete;
  CurrentTempFolder &operator=(const CurrentTempFolder &) = delete;
  const std::filesystem::path &path() const { return path_; }
  void Write(const std::string &name, const std::vector<uint8_t> &bytes) const;

private:
  std::filesystem::path path_, previous_;
  std::string previousWindows_;
};

// A dozen words of each kind (vocabulary 0, 1, 2 and flagged) with their inner runs.
const std::map<std::string, int> &SmallWordList();

// The data set's folder of word lists and definitions.
std::filesystem::path DataSetFolder();
