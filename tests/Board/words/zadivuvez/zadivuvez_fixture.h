// A host for the rules without a room: a fixture dictionary in a temporary current folder,
// a seeded generator, settings blocks per seat, and the asserts and traces it was given.
#pragma once
#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/ZadiVuvezHost.h"

#include <filesystem>
#include <map>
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

class TestHost : public ZadiVuvezHost {
public:
  // words: as WriteListFiles takes them (0..2 = first vocabulary holding it, 3 = flagged).
  explicit TestHost(const std::map<std::string, int> &words, uint32_t seed = 7);
  WordDictionary *Dictionary() override { return &dictionary; }
  Random &Generator() override { return random; }
  uint8_t *MainPlayerSettings() override { return main.data(); }
  uint8_t *SeatSettings(int seat) override { return seat >= 0 && seat < 4 ? seats[seat].data() : nullptr; }
  void WritePlayer(int seat) override { written.push_back(seat); }
  void Assert(const char *expression, const char *unit, int) override {
    asserts += std::string(unit) + ": " + expression + "\n";
  }
  uint32_t SearchSeed() override { return searchSeed; }

  WYachtSettings Seat(int seat) const;
  void SetCards(std::vector<int> cards); // the signed-in player's score cards

  TestFolder folder;
  Random random;
  WordDictionary dictionary{&random};
  std::vector<uint8_t> main = std::vector<uint8_t>(WYACHT_SETTINGS_SIZE);
  std::vector<uint8_t> seats[4];
  std::vector<int> written;
  std::string asserts;
  uint32_t searchSeed = 12345;
};

// A small word list for the search: words over the letters most rolls hold.
const std::map<std::string, int> &SmallWords();
