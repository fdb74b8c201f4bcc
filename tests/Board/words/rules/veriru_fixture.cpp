/*
 * Builds the table the rule tests play on and lays tiles and racks directly into its state,
 * without the checks of a real move. Table first changes the current folder, then writes the word
 * lists there, loads the dictionary from them and starts a game with seat 0 to move. The folder
 * change holds for the whole process until the table is destroyed.
 */
#include "veriru_fixture.h"
#include "win32/files.h"

#include <cstring>
#include <random>

namespace fs = std::filesystem;

TempCurrentFolder::TempCurrentFolder(const fs::path &use) {
  char current[1024] = {};
  GetCurrentDirectoryA(sizeof current, current);
  previous_ = current;
  if (use.empty()) {
    std::random_device seed;
    // The random number keeps test programs running side by side out of each other's folders.
    path_ = fs::temp_directory_path() / ("veriru-test-" + std::to_string(seed()));
    fs::create_directories(path_);
  } else {
    path_ = use;
    owned_ = false;
  }
  SetCurrentDirectoryA(compat::WindowsPath(path_.string()).c_str());
}

// The old folder comes back first, since Windows does not remove a current folder. A failed
// removal is ignored, as a destructor must not throw.
TempCurrentFolder::~TempCurrentFolder() {
  SetCurrentDirectoryA(previous_.c_str());
  std::error_code ignored;
  if (owned_)
    fs::remove_all(path_, ignored);
}

const std::map<std::string, int> &RuleWords() {
  static const std::map<std::string, int> words = {
      {"AT", 0},  {"CAT", 0},  {"CATS", 0}, {"DOG", 0},  {"DOGS", 0}, {"TO", 0},   {"AS", 0},
      {"GO", 0},  {"TAG", 0},  {"ACT", 0},  {"OAT", 0},  {"COT", 0},  {"TOG", 0},  {"SO", 0},
      {"COD", 1}, {"DOTS", 1}, {"QI", 3},   {"ZZZ", 3},  {"TA", 0},   {"OD", 2},  {"DOT", 0},  {"SCAT", 0}, {"SCATS", 0},   {"DO", 0}};
  return words;
}

const std::map<std::string, int> &DataSetWords() {
  static const std::map<std::string, int> none;
  return none;
}

fs::path DataSetWordFolder() { return fs::path(VOK_BINARY_DIR) / "disc" / "Gamehall" / "data"; }

// An empty word map selects the data set's own folder, where nothing is written and which is not
// removed afterwards.
Table::Table(const std::map<std::string, int> &words)
    : folder(words.empty() ? DataSetWordFolder() : fs::path()) {
  if (!words.empty())
    WriteListFiles(folder.path().string(), words);
  dictionary = std::make_unique<WordDictionary>(&*host.random);
  dictionary->Load(7);
  host.dictionary = dictionary.get();
  state.Init(120);
  state.NewGame(-1);
  state.currentSeat = 0;
  state.inProgress = 1;
}

// A dot leaves its square as it is; a letter replaces whatever lay there.
void Table::Fix(int seat, int x, int y, int direction, const char *word) {
  for (int i = 0; word[i]; ++i) {
    VeriruSquare s = VeriruState::MakeSquare(x + (direction == WOD_HORIZONTAL ? i : 0),
                                             y + (direction == WOD_VERTICAL ? i : 0));
    if (word[i] == '.')
      continue;
    state.ClearSquare(s);
    state.SetOwner(s, seat);
    state.SetLetter(s, word[i]);
  }
}

void Table::Place(int x, int y, int direction, const char *letters) {
  for (int i = 0; letters[i]; ++i) {
    if (letters[i] == '.')
      continue;
    VeriruSquare s = VeriruState::MakeSquare(x + (direction == WOD_HORIZONTAL ? i : 0),
                                             y + (direction == WOD_VERTICAL ? i : 0));
    state.SetOwner(s, state.currentSeat);
    state.SetLetter(s, letters[i]);
    state.SetNew(s, true);
  }
}

// Slots past the end of a short string stay empty.
void Table::SetRack(const char *letters) {
  std::memset(state.rack, 0, sizeof state.rack);
  for (int i = 0; i < VERIRU_NUM_RACK_LETTERS && letters[i]; ++i)
    state.rack[i] = letters[i] == '.' ? 0 : letters[i];
}
