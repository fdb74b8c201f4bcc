// A Veriru table without a window: a host with chosen seats, a seeded random generator, a
// tick counter the test moves, and a dictionary on word files written into a temporary
// current folder (or the data set's own lists).
#pragma once
#include "common/Random.h"
#include "dictionary/DictionaryFiles.h"
#include "dictionary/wgdict.h"
#include "words/rules/VeriruAI.h"
#include "words/rules/VeriruGame.h"
#include "words/rules/VeriruHost.h"
#include "words/rules/VeriruState.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

class TempCurrentFolder {
public:
  explicit TempCurrentFolder(const std::filesystem::path &use = {});
  ~TempCurrentFolder();
  const std::filesystem::path &path() const { return path_; }

private:
  std::filesystem::path path_;
  std::string previous_;
  bool owned_ = true;
};

class TestHost : public VeriruHost {
public:
  bool IsSeated(int seat) override { return kinds[seat] != 0; }
  bool IsHuman(int seat) override { return kinds[seat] >= 2; }
  int Random(int n) override { return int(random->Next(uint32_t(n))); }
  uint32_t Ticks() override { return ticks += ticksPerRead; }
  WordDictionary *Dictionary() override { return dictionary; }
  void AddRecentWord(const char *word) override { recent += std::string(word) + " "; }
  void Assert(const char *expression, const char *unit, int) override {
    asserts += std::string(unit) + ": " + expression + "\n";
  }
  void Trace(const char *text) override { traces += text; }

  int kinds[4] = {2, 1, 0, 0}; // 0 empty, 1 computer, 2 person
  std::optional<::Random> random{std::in_place, 7u};
  uint32_t ticks = 0;
  uint32_t ticksPerRead = 0; // a clock that moves at every read
  WordDictionary *dictionary = nullptr;
  std::string recent, asserts, traces;
};

// Words for the rule tests, with the vocabulary that first holds them (3 flagged).
const std::map<std::string, int> &RuleWords();
std::filesystem::path DataSetWordFolder();
const std::map<std::string, int> &DataSetWords(); // empty: use the data set's lists

struct Table {
  explicit Table(const std::map<std::string, int> &words = RuleWords());
  // Lays a fixed word of a seat, from (x, y) in a direction.
  void Fix(int seat, int x, int y, int direction, const char *word);
  // Puts new tiles of the seat to move on the board (not from the rack).
  void Place(int x, int y, int direction, const char *letters);
  void SetRack(const char *letters);

  TempCurrentFolder folder;
  TestHost host;
  std::unique_ptr<WordDictionary> dictionary;
  VeriruState state{host};
  VeriruGame game{state, host};
  VeriruAI ai{state, game, host};
};
