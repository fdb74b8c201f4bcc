/*
 * Builds a rules game inside its own temporary folder and turns what the game posts into data a
 * test can compare. The folder becomes current first, then the dictionary files go into it, and
 * last a game is dealt. Tests write board, owners and rack straight into the server's state, play
 * through the client and drain its queue. Those writes judge nothing, so a board may show words
 * that no play has made.
 */
#include "doublecross_fixture.h"

#include "dictionary/DictionaryFiles.h"
#include "win32/files.h"

#include <cstring>
#include <random>

namespace fs = std::filesystem;

// The folder is made current twice, for std::filesystem and through the Win32 call, so code that
// opens files either way meets the same one.
TestFolder::TestFolder() {
  std::random_device seed;
  path_ = fs::temp_directory_path() / ("doublecross-test-" + std::to_string(seed()));
  fs::create_directories(path_);
  previous_ = fs::current_path();
  fs::current_path(path_);
  char current[1024] = {};
  GetCurrentDirectoryA(sizeof current, current);
  previousWindows_ = current;
  SetCurrentDirectoryA(compat::WindowsPath(path_.string()).c_str());
}

// Both current folders move back before the delete, since a platform may refuse to remove a folder
// in use. The error codes keep a failure from throwing out of a destructor.
TestFolder::~TestFolder() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  SetCurrentDirectoryA(previousWindows_.c_str());
  fs::remove_all(path_, ignored);
}

TestHost::TestHost(const std::map<std::string, int> &words, uint32_t s) : random(s) {
  WriteListFiles(folder.path().string(), words);
  DblCrossSettings defaults;
  defaults.Write(main.data());
  for (auto &b : seats) {
    b.assign(DBLCROSS_SETTINGS_SIZE, 0);
    defaults.Write(b.data());
  }
}

// The folder member has already changed the current folder when this body runs, so dataFolder must
// be an absolute path. A missing list makes copy_file throw.
TestHost::TestHost(const std::string &dataFolder, uint32_t s) : random(s) {
  for (int n = 2; n <= 15; ++n) {
    const std::string name = "dict" + std::to_string(n) + ".dat";
    fs::copy_file(fs::path(dataFolder) / name, folder.path() / name, fs::copy_options::overwrite_existing);
  }
  DblCrossSettings defaults;
  defaults.Write(main.data());
  for (auto &b : seats) {
    b.assign(DBLCROSS_SETTINGS_SIZE, 0);
    defaults.Write(b.data());
  }
}

DblCrossSettings TestHost::Options() const {
  DblCrossSettings s;
  s.Read(main.data());
  return s;
}

const std::map<std::string, int> &RuleWords() {
  static const std::map<std::string, int> words = {
      {"CAT", 0},   {"CATS", 0},  {"SCAT", 0},  {"TEA", 0},   {"EAT", 0},    {"ATE", 0},   {"SEA", 0},
      {"TEN", 0},   {"NET", 0},   {"ANT", 0},   {"TAN", 0},   {"ACE", 0},    {"ACES", 0},  {"ICE", 0},
      {"DOG", 0},   {"GOD", 0},   {"DOT", 0},   {"TOE", 0},   {"NOTE", 0},   {"STONE", 0}, {"TONES", 0},
      {"NOTES", 0}, {"ONSET", 0}, {"BEAST", 0}, {"BASTE", 0}, {"TEAS", 0},   {"SEAT", 0},  {"EAST", 0},
      {"EATS", 0},  {"STAR", 0},  {"RATS", 0},  {"ARTS", 0},  {"TARS", 0},   {"CARTS", 0}, {"SCART", 1},
      {"CARET", 0}, {"TRACE", 0}, {"REACT", 0}, {"CRATE", 0}, {"DOTES", 2},  {"ZZZ", 3},
  };
  return words;
}

Game::Game(int seats, const std::map<std::string, int> &words, uint32_t seed) : host(words, seed) { Deal(seats); }

Game::Game(int seats, const std::string &dataFolder, uint32_t seed) : host(dataFolder, seed) { Deal(seats); }

void Game::Deal(int seats) {
  block.numPlayers = static_cast<int16_t>(seats);
  for (int p = 0; p < 4; ++p)
    block.playerKind[p] = p < seats ? 1 : 0xFF;
  client.StartGame(true, &block);
  client.Doit(-1);
  // The opening messages are dropped, so a test's first Drain holds only what its own play posted.
  Drain();
}

void Game::SetBoard(const std::vector<std::string> &rows) {
  DblCrossState &s = S();
  std::memset(s.board, 0, sizeof s.board);
  std::memset(s.stable, 0, sizeof s.stable);
  for (DblCrossSpecial &sp : s.special)
    sp = DblCrossSpecial();
  // Next free entry of each mark's group in the special table; 0 to 3 are the corners'. A drawing
  // may hold at most two '|', since a third would take entry 6, where '-' begins.
  int next[128] = {};
  next['#'] = 9;
  next['$'] = 13;
  next['?'] = 21;
  next['|'] = 4;
  next['-'] = 6;
  next['+'] = 8;
  for (int y = 0; y < static_cast<int>(rows.size()) && y < 15; ++y)
    for (int x = 0; x < static_cast<int>(rows[y].size()) && x < 15; ++x) {
      const char c = rows[y][x];
      if (c >= 'A' && c <= 'Z') {
        s.SetCell(x, y, static_cast<uint8_t>(c | 0x80));
        s.SetStable(x, y, true);
      } else if (c >= 'a' && c <= 'z') {
        s.SetCell(x, y, static_cast<uint8_t>(c - 'a' + 1));
      } else if (c == '*') {
        int k = x == 0 && y == 0 ? 0 : x == 14 && y == 0 ? 1 : x == 14 && y == 14 ? 2 : 3;
        // Corners count clockwise from the top left and take the seats' colours in turn: with two
        // seats, corners 0 and 2 are seat 0's, 1 and 3 seat 1's.
        int colours[4] = {s.colour[0], s.colour[1 % s.numPlayers], s.colour[2 % s.numPlayers],
                          s.colour[3 % s.numPlayers]};
        s.special[k] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<char>('*' + colours[k])};
        s.SetCell(x, y, DBL_BOMB_SPACE);
      } else if (c != '.') {
        // The three arrays run in step. The bomb marks share one cell value, so only the kind in
        // the table entry tells '|' from '-'.
        const char kinds[] = {'\'', '$', '&', '/', '0', '1'};
        const char marks[] = {'#', '$', '?', '|', '-', '+'};
        const uint8_t cells[] = {DBL_BLOCK_SPACE, DBL_BONUS_SPACE, DBL_MYSTERY_SPACE,
                                 DBL_BOMB_SPACE,  DBL_BOMB_SPACE,  DBL_BOMB_SPACE};
        for (int i = 0; i < 6; ++i)
          if (marks[i] == c) {
            s.special[next[static_cast<int>(c)]++] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), kinds[i]};
            s.SetCell(x, y, cells[i]);
          }
      }
    }
}

// The low five bits hold the letter and the owner sits above them: 'c' is 3, and for player 1
// becomes 3 | 32 = 35. The stable flag does not change.
void Game::SetOwner(int x, int y, int player) {
  DblCrossState &s = S();
  s.SetCell(x, y, static_cast<uint8_t>((s.Cell(x, y) & 0x1F) | player << 5));
}

void Game::SetRack(int player, const std::string &letters) {
  DblCrossState &s = S();
  for (int i = 0; i < 6; ++i)
    s.rack[player][i] = i < static_cast<int>(letters.size()) ? letters[static_cast<size_t>(i)] : '-';
  // The server keeps the current player's empty slots apart from the rack, so its count must
  // follow the new letters.
  if (player == s.curPlayer)
    Srv().emptySlots = static_cast<uint16_t>(6 - s.RackCount(player));
}

// The caller owns the messages, and a report pointer taken from one lasts only as long as the
// returned vector.
std::vector<std::unique_ptr<DblCrossMessage>> Game::Drain() {
  std::vector<std::unique_ptr<DblCrossMessage>> out;
  while (auto m = client.PopMessage())
    out.push_back(std::move(m));
  return out;
}

std::vector<DblCrossStep> Game::StepsOf(const DblCrossMessage &m) {
  std::vector<DblCrossStep> steps;
  const DblCrossPlayReport *r = m.GetReport();
  if (!r)
    return steps;
  int pos = 0;
  DblCrossStep step;
  while (ReadStep(r->steps.data(), r->length, &pos, &step))
    steps.push_back(step);
  return steps;
}

std::vector<DblCrossStep> Game::Steps(const std::vector<std::unique_ptr<DblCrossMessage>> &messages) {
  std::vector<DblCrossStep> steps;
  for (const auto &m : messages)
    if (m->GetType() == DCM_PLAY_REPORT)
      steps = StepsOf(*m);
  return steps;
}

std::string Game::Row(int y) {
  std::string row;
  for (int x = 0; x < 15; ++x) {
    const char l = S().Letter(x, y);
    row += l ? (S().IsStable(x, y) ? l : static_cast<char>(l - 'A' + 'a')) : '.';
  }
  return row;
}
