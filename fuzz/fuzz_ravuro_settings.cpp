// "VADADA.INI" and its board sections from the fuzzer: a board reads its settings and
// builds rounds from the chain of sections; every board it builds holds counts that agree
// with its cells, no piece in the dead zone, dealt kinds that exist and a bounded ceiling.
#include "Demo/ravuro/rules/PRBoard.h"
#include "Demo/ravuro/rules/PRIniFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
struct FuzzHost : PRHost {
  uint32_t state = 1;
  int RandomNumber(int n) override {
    state = state * 1103515245u + 12345u;
    return n <= 0 ? 0 : int((state >> 8) % uint32_t(n));
  }
  void Assert(const char *, const char *, int) override {}
};

void Check(PRBoard &b) {
  int total = 0;
  for (int r = 0; r < ravuro::kRows; r++) {
    int count = 0;
    for (int c = 0; c < ravuro::kColumns; c++)
      if (const PRPiece *p = b.GetGrid(r, c)->GetPiece()) {
        if (r == ravuro::kDeadRow || !(ravuro::IsColour(p->kind) || p->kind == ravuro::kBomb || p->kind == ravuro::kWipe))
          std::abort();
        count++;
      }
    if (count != b.prRows[r]->pieceCount)
      std::abort();
    total += count;
  }
  if (total != b.pieceTotal || b.ceilingSeconds < -1 || b.ceilingSeconds > PRIniFile::kMaxCeilingSeconds)
    std::abort();
  for (const PRPiece *p : {b.currentPiece.get(), b.nextPiece.get(), b.thirdPiece.get()})
    if (!p || !(ravuro::IsColour(p->kind) || p->kind == ravuro::kBomb || p->kind == ravuro::kWild))
      std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static const std::string path = "/tmp/fuzz_ravuro_" + std::to_string(getpid()) + ".ini";
  if (FILE *f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes, 1, size, f);
    std::fclose(f);
  }
  std::string windows = "Z:" + path;
  for (char &c : windows)
    if (c == '/')
      c = '\\';
  FuzzHost host;
  for (bool rounds : {true, false}) {
    PRBoard board(&host, windows);
    board.Init(160, -3, 0, rounds);
    board.NewGame();
    for (int round = 0; round < 6; round++) {
      if (round)
        board.Reset();
      board.NewBoard(round == 3);
      Check(board);
    }
  }
  return 0;
}
