// Random positions and rolls with the table's answers, for the independent check of the
// rules in legal_moves_check.py: one line a position, then its legal moves and distances.
//   POS seats colours... | squares (16) | mover | die1 die2 | partner destination
//   MOVES from>to ...
//   DIST from to colour distance (a few pairs along the mover's path)
#include "tests/Board/pachisi/rules/FakeHost.h"

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace pach;

int main(int argc, char **argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::mt19937 rng(argc > 2 ? unsigned(std::atoi(argv[2])) : 1u);
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  for (int i = 0; i < count; ++i) {
    FakeHost host;
    const int seats = 2 + pick(3);
    for (int s = 0; s < 4; ++s)
      host.kinds[s] = s < seats ? 1 : 0;
    host.block[8] = uint8_t(pick(4));
    PachisiTable table(host);
    table.Init();
    // Pieces scattered over nests, track, home columns and slots, at most two a square.
    for (int s = 0; s < seats; ++s) {
      PachisiPlayer *p = table.Player(s);
      int slot = 0;
      for (int k = 0; k < 4; ++k) {
        for (int tries = 0; tries < 20; ++tries) {
          const int kind = pick(10);
          int square = NestPlace(p->colour, k);
          if (kind < 5)
            square = pick(kTrackSquares);
          else if (kind < 7)
            square = FirstHomeColumn(p->colour) + pick(7);
          else if (kind == 7)
            square = HomeSlot(p->colour, slot);
          const int16_t old = p->pieces[k].square;
          p->pieces[k].square = -1;
          if (table.CountPiecesOn(square) < (square >= kHome ? 1 : 2)) {
            p->pieces[k].square = int16_t(square);
            slot += square >= kHome;
            break;
          }
          p->pieces[k].square = old;
        }
      }
    }
    const int mover = pick(seats);
    table.SetCurrentPlayer(mover);
    static const int kDice[] = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 10, 20};
    int d1 = kDice[pick(15)], d2 = kDice[pick(15)];
    if (d1 == 0 && d2 == 0)
      d1 = 5;
    table.SetDiceForTest(d1, d2);
    if (pick(4) == 0)
      table.SetSplit(pick(4), pick(kTrackSquares));
    std::printf("POS %d", seats);
    for (int s = 0; s < 4; ++s)
      std::printf(" %d", table.Player(s)->colour);
    std::printf(" |");
    for (int s = 0; s < 4; ++s)
      for (int k = 0; k < 4; ++k)
        std::printf(" %d", table.Player(s)->pieces[k].square);
    std::printf(" | %d | %d %d | %d %d\n", mover, d1, d2, table.GetSplitPartner(), table.GetSplitDestination());
    PachisiPlayer *p = table.Player(mover);
    table.FindLegalMoves(p);
    std::printf("MOVES");
    for (const auto &m : p->legalMoves)
      if (!m.IsEmpty())
        std::printf(" %d>%d", m.from, m.to);
    std::printf("\n");
    for (int j = 0; j < 4; ++j) {
      const int from = pick(kTrackSquares);
      const int to = pick(3) == 0 ? FirstHomeColumn(p->colour) + pick(7) : pick(kTrackSquares);
      std::printf("DIST %d %d %d %d\n", from, to, p->colour, table.GetDistance(from, to, p->colour));
    }
    // The saved state of the position, its bytes and the fields they must read as.
    table.SetInputState(3, false);
    table.SaveState();
    uint8_t bytes[kSaveSize];
    WritePachisiSaveBlock(table.saveBlock, bytes);
    std::printf("BLOCK ");
    for (uint8_t b : bytes)
      std::printf("%02x", b);
    const PachisiSaveBlock &b = table.saveBlock;
    std::printf(" %d %d %d %d %d %d", b.freshGame, b.currentPlayer, b.inputState, b.die1, b.die2, b.rollCounter);
    for (int16_t q : b.squares)
      std::printf(" %d", q);
    std::printf(" %d %d %d %d\n", b.splitPartner, b.splitDestination, b.firstFinisher, b.finishingOrder[0]);
    if (table.assertions != 0) {
      std::fprintf(stderr, "assertion in position %d\n", i);
      return 1;
    }
  }
  return 0;
}
