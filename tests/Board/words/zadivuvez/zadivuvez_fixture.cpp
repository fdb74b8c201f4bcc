/*
 * Gives a test its own temporary current folder and a host whose word lists are written there. A
 * TestHost enters the folder before its dictionary member is made; the list files and default
 * settings follow in the constructor body. Destruction runs in reverse, so the dictionary is gone
 * before the folder is removed.
 */
#include "zadivuvez_fixture.h"

#include "dictionary/DictionaryFiles.h"
#include "win32/files.h"

#include <random>

namespace fs = std::filesystem;

TestFolder::TestFolder() {
  std::random_device seed;
  path_ = fs::temp_directory_path() / ("zadivuvez-test-" + std::to_string(seed()));
  fs::create_directories(path_);
  previous_ = fs::current_path();
  fs::current_path(path_);
  char current[1024] = {};
  GetCurrentDirectoryA(sizeof current, current);
  previousWindows_ = current;
  SetCurrentDirectoryA(compat::WindowsPath(path_.string()).c_str());
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  // The folder is left before it is removed, since Windows will not delete a current folder; the
  // error code keeps a failure from throwing out of the destructor.
  fs::current_path(previous_, ignored);
  SetCurrentDirectoryA(previousWindows_.c_str());
  fs::remove_all(path_, ignored);
}

TestHost::TestHost(const std::map<std::string, int> &words, uint32_t seed) : random(seed) {
  WriteListFiles(folder.path().string(), words);
  WYachtSettings defaults;
  defaults.Write(main.data());
  for (auto &s : seats) {
    // Seat blocks start empty, unlike main, and need their full size before Write gets a pointer
    // into them.
    s.assign(WYACHT_SETTINGS_SIZE, 0);
    defaults.Write(s.data());
  }
}

WYachtSettings TestHost::Seat(int seat) const {
  WYachtSettings s;
  s.Read(seats[seat].data());
  return s;
}

void TestHost::SetCards(std::vector<int> cards) {
  WYachtSettings s;
  s.Read(main.data());
  // Cards past the fourth are dropped; a shorter list leaves the remaining cards as they were.
  for (size_t i = 0; i < cards.size() && i < 4; ++i)
    s.scoreCard[i] = static_cast<int16_t>(cards[i]);
  s.Write(main.data());
}

const std::map<std::string, int> &SmallWords() {
  static const std::map<std::string, int> words = {
      {"CAT", 0},   {"CATS", 0},  {"SAT", 0},   {"SET", 0},   {"TEN", 0},    {"NET", 0},   {"NEST", 0},
      {"BEST", 0},  {"BET", 0},   {"BAT", 0},   {"TAB", 0},   {"ACE", 0},    {"ACES", 0},  {"SEA", 0},
      {"EAT", 0},   {"TEA", 0},   {"TEAS", 0},  {"EAST", 0},  {"SEAT", 0},   {"BEAST", 0}, {"BEAT", 0},
      {"CASTE", 1}, {"BASTE", 1}, {"BEATS", 1}, {"TEASE", 1}, {"ABSENT", 1}, {"BEATEN", 1},
      {"SCENT", 1}, {"CENTS", 1}, {"CANE", 0},  {"CANES", 1}, {"SCAB", 1},   {"CABS", 1},  {"STAB", 1},
  };
  return words;
}
