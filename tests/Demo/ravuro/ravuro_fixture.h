// A Ravuro Zuziv board on a test host: seeded random numbers, recorded asserts, sounds and
// round events, and helpers that fill cells and run ticks.
#pragma once
#include "Demo/ravuro/rules/PRBoard.h"
#include "common/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct TestRavuroHost : PRHost {
  Random random{12345};
  std::vector<std::string> asserts;
  std::vector<int> sounds;
  std::vector<int> deadZones;
  std::vector<int> sent; // counts handed to SendPieces
  int cleared = 0, draws = 0, credits = -1;
  bool cheat = false;
  PRBoard *other = nullptr;
  int RandomNumber(int n) override { return n <= 0 ? 0 : int(random.Next(uint32_t(n))); }
  void Assert(const char *expression, const char *, int) override { asserts.push_back(expression); }
  void PlaySound(int, int number) override { sounds.push_back(number); }
  void DeadZoneReached(int player) override { deadZones.push_back(player); }
  void SendPieces(int, int count) override { sent.push_back(count); }
  void BoardCleared(PRBoard *) override { cleared++; }
  void Draw() override { draws++; }
  PRBoard *OtherBoard(PRBoard *) override { return other; }
  void SetCheatMode(bool on) override { cheat = on; }
  void SetCredits(int n) override { credits = n; }
};

struct RavuroBoard {
  TestRavuroHost host;
  PRBoard board;
  explicit RavuroBoard(bool rounds = true, const std::string &ini = "", int x = 160, int y = -3, int player = 0)
      : board(&host, ini) {
    board.Init(x, y, player, rounds);
    board.Start();
  }
  // Rows top down, one character a cell: '0'-'7' colours, 'B' bomb, 'W' wild, 'P' wipe-out.
  void Fill(const std::vector<std::string> &rows) {
    for (size_t r = 0; r < rows.size(); r++)
      for (size_t c = 0; c < rows[r].size() && c < 8; c++) {
        const char ch = rows[r][c];
        const int kind = ch >= '0' && ch <= '7' ? ch - '0' : ch == 'B' ? 100 : ch == 'W' ? 101 : ch == 'P' ? 102 : -1;
        if (kind >= 0)
          board.PlaceNew(int(r), int(c), kind, false);
      }
  }
  std::string Row(int r) {
    std::string s;
    for (int c = 0; c < 8; c++) {
      const int k = board.GetGrid(r, c)->Kind();
      s += k < 0 ? '-' : k < 8 ? char('0' + k) : k == 100 ? 'B' : k == 101 ? 'W' : 'P';
    }
    return s;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; i++)
      board.Doit();
  }
  // Runs until the board is idle with no effects (or the limit).
  void Settle(int limit = 2000) {
    for (int i = 0; i < limit && (board.busy || board.HasRunningEffects() || board.flyingPiece); i++)
      board.Doit();
  }
  void SetCurrent(int kind) {
    board.currentPiece = board.NewPiece(kind, false);
    board.currentPiece->x = board.GetX() + 129, board.currentPiece->y = board.GetY() + 366;
    board.currentPiece->shown = true;
    if (!board.nextPiece)
      board.nextPiece = board.NewPiece(0, false);
    if (!board.thirdPiece)
      board.thirdPiece = board.NewPiece(0, false);
  }
  void ShootAt(int aim) {
    board.shooter.cel = aim;
    int x, y;
    board.shooter.GetAimPoint(x, y);
    board.Shoot(x, y, aim < 35);
  }
};
