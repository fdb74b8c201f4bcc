// A host of seats, an options block, a seeded generator and debug keys for the rules' tests.
#pragma once
#include "bumper/rules/BumperHost.h"
#include "bumper/rules/BumperSettings.h"
#include "bumper/rules/BumperState.h"
#include "common/Random.h"

#include <map>
#include <string>
#include <vector>

class TestHost : public BumperHost {
public:
  uint8_t block[kBumperSettingsSize] = {};
  int seats[4] = {bumper::kPersonSeat, bumper::kComputerSeat, 0, 0};
  std::map<std::string, int> ini;
  std::vector<std::string> asserts, traces;
  ::Random generator{7};

  TestHost() { WriteBumperDefaults(block); }
  uint8_t *Settings() override { return block; }
  int SeatKind(int seat) override { return seat >= 0 && seat < 4 ? seats[seat] : 0; }
  int Random(int n) override { return n > 0 ? static_cast<int>(generator.Next(static_cast<uint32_t>(n))) : 0; }
  void Assert(const char *expression, int) override { asserts.push_back(expression); }
  void Trace(const char *text) override { traces.push_back(text); }
  int IniInt(const char *key, int fallback) override {
    auto it = ini.find(key);
    return it == ini.end() ? fallback : it->second;
  }
  void SetOptions(int players, int pieces, bool turbo, int skill = 2) {
    BumperSettings s = ReadBumperSettings(block);
    s.piecesPerPlayer = pieces, s.turboSpaces = turbo, s.skillLevel = skill;
    WriteBumperSettings(s, block);
    for (int i = 0; i < 4; ++i)
      seats[i] = i < players ? (i == 0 ? bumper::kPersonSeat : bumper::kComputerSeat) : 0;
  }
};

// The rules on a fresh test host; every piece starts in its pit, player 0 to move.
class BumperTest : public ::testing::Test {
protected:
  TestHost host;
  BumperState state;
  void SetUp() override {
    BumperHost::Set(&host);
    state.Init();
  }
  void TearDown() override { BumperHost::Set(nullptr); }
  // Puts the pieces of a player where given (the rest in the pit) and hands it a card.
  void Place(int player, std::vector<int> spaces) {
    for (int k = 0; k < 4; ++k)
      state.live.players[player].pieceSpace[k] =
          k < static_cast<int>(spaces.size()) ? spaces[k] : state.GetPlayerSpace(player, bumper::kPit);
  }
  void Give(int player, int card) {
    state.live.currentPlayer = player;
    state.live.currentCard = card;
    state.live.splitRemainder = 0;
  }
  int Reason(int player, int from, int to) {
    int reason = -1;
    state.IsLegalMove(player, from, to, &reason);
    return reason;
  }
};
