// A host for the rules without a room: a fixture dictionary in a temporary current folder, a
// seeded generator, settings blocks, a clock, and the asserts it was given; and a game set up
// on a board drawn as text.
#pragma once
#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossHost.h"
#include "doublecross/rules/DblCrossReport.h"
#include "doublecross/rules/DblCrossServer.h"
#include "doublecross/rules/DblCrossSettings.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TestFolder {
public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder &) = delete;
  TestFolder &operator=(const TestFolder &) = delete;
  const std::filesystem::path &path() const { return path_; }

private:
  std::filesystem::path path_, previous_;
  std::string previousWindows_;
};

class TestHost : public DblCrossHost {
public:
  // words: as WriteListFiles takes them (0..2 = first vocabulary holding it, 3 = flagged).
  explicit TestHost(const std::map<std::string, int> &words, uint32_t seed = 7);
  // The data set's word lists (dict2.dat..dict15.dat of dataFolder) in place of fixture words.
  TestHost(const std::string &dataFolder, uint32_t seed);
  WordDictionary *Dictionary() override { return &dictionary; }
  Random &Generator() override { return random; }
  uint8_t *MainPlayerSettings() override { return main.data(); }
  uint8_t *SeatSettings(int seat) override { return seat >= 0 && seat < 4 ? seats[seat].data() : nullptr; }
  void WritePlayer(int seat) override { written.push_back(seat); }
  uint32_t Ticks() override { return ticks += ticksPerRead; }
  void Assert(const char *expression, const char *unit, int) override {
    asserts += std::string(unit) + ": " + expression + "\n";
  }
  uint32_t Seed() override { return seed++; }
  bool IsExcludedWord(const std::string &upper) override { return excluded.count(upper) > 0; }

  DblCrossSettings Options() const;
  void SetOptions(const DblCrossSettings &s) { s.Write(main.data()); }

  TestFolder folder;
  Random random;
  WordDictionary dictionary{&random};
  std::vector<uint8_t> main = std::vector<uint8_t>(DBLCROSS_SETTINGS_SIZE);
  std::vector<uint8_t> seats[4];
  std::vector<int> written;
  std::set<std::string> excluded; // upper case
  std::string asserts;
  uint32_t ticks = 0, ticksPerRead = 0, seed = 1000;
};

// Words for hand-worked boards.
const std::map<std::string, int> &RuleWords();

struct Game {
  explicit Game(int seats = 2, const std::map<std::string, int> &words = RuleWords(), uint32_t seed = 7);
  // A game on the data set's word lists.
  Game(int seats, const std::string &dataFolder, uint32_t seed);
  // Deals (no specials unless asked), then replaces the board: '.' empty, 'A'-'Z' a stable
  // letter of nobody, 'a'-'z' an unstable letter of player 0, '#' block, '$' bonus, '?'
  // mystery, '*' a coloured-bomb space (a corner), '|' '-' '+' vertical, horizontal and
  // any-direction bomb spaces. Special spaces get table entries of their groups.
  void SetBoard(const std::vector<std::string> &rows);
  void SetOwner(int x, int y, int player); // of an unstable letter
  void SetRack(int player, const std::string &letters); // up to six, slot 0 first
  std::vector<std::unique_ptr<DblCrossMessage>> Drain();
  // The steps of the last play report among the messages.
  static std::vector<DblCrossStep> Steps(const std::vector<std::unique_ptr<DblCrossMessage>> &messages);
  static std::vector<DblCrossStep> StepsOf(const DblCrossMessage &m); // none unless a report
  DblCrossState &S() { return *client.GetServer()->GetState(); }
  DblCrossServer &Srv() { return *client.GetServer(); }
  std::string Row(int y);

  TestHost host;
  DblCrossPlayerBlock block;
  DblCrossClient client{&host};

private:
  void Deal(int seats);
};
