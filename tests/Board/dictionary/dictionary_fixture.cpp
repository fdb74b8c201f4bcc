/*
 * Moves a test into a fresh temporary folder and back out again, and supplies the small word list
 * and the path of the real data.
 */
#include "dictionary_fixture.h"
#include "win32/files.h"

#include <fstream>
#include <random>

namespace fs = std::filesystem;

CurrentTempFolder::CurrentTempFolder() {
  std::random_device seed;
  path_ = fs::temp_directory_path() / ("dictionary-test-" + std::to_string(seed()));
  fs::create_directories(path_);
  previous_ = fs::current_path();
  fs::current_path(path_);
  char current[1024] = {};
  // The folder seen by the Windows calls is saved and switched separately, because the readers'
  // relative paths may go through either view.
  GetCurrentDirectoryA(sizeof current, current);
  previousWindows_ = current;
  SetCurrentDirectoryA(compat::WindowsPath(path_.string()).c_str());
}

CurrentTempFolder::~CurrentTempFolder() {
  // The error_code overloads don't throw, which a destructor must not do. The old folder is
  // restored before the temporary one is deleted.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  SetCurrentDirectoryA(previousWindows_.c_str());
  fs::remove_all(path_, ignored);
}

void CurrentTempFolder::Write(const std::string &name, const std::vector<uint8_t> &bytes) const {
  // A name such as "data/dictol.dat" needs its subfolder first. Writing the same name again
  // replaces the file.
  fs::create_directories((path_ / name).parent_path());
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const std::map<std::string, int> &SmallWordList() {
  static const std::map<std::string, int> words = {
      {"AT", 0},        {"CAT", 0},       {"CATS", 0},    {"DOG", 0},      {"HOUSE", 0},  {"QUIZ", 1},
      {"PUZZLE", 1},    {"ZEBRA", 1},     {"CATALOG", 1}, {"AARDVARK", 2}, {"QUOKKA", 2}, {"ZEPHYRS", 2},
      {"XYLOPHONES", 2}, {"ABRACADABRAS", 2}, {"QI", 3},  {"CATA", 3},     {"ZZZ", 3},    {"SYZYGY", 3},
      {"QUIZZICALNESS", 3}};
  return words;
}

fs::path DataSetFolder() { return fs::path(VOK_BINARY_DIR) / "disc" / "Gamehall" / "data"; }
