// A saved Bumper game and a settings block from the fuzzer: the block reads in range, and on
// a record the check accepts, the rules and the computer at every skill play from it.
#include "bumper/rules/BumperAI.h"
#include "bumper/rules/BumperHost.h"
#include "bumper/rules/BumperSettings.h"
#include "bumper/rules/BumperState.h"

#include <cstdlib>
#include <cstring>

namespace {
class FuzzHost : public BumperHost {
public:
  uint8_t block[kBumperSettingsSize] = {};
  int players = 2;
  uint8_t *Settings() override { return block; }
  int SeatKind(int seat) override { return seat < players ? bumper::kComputerSeat : bumper::kEmptySeat; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  FuzzHost host;
  if (size >= kBumperSettingsSize) {
    const BumperSettings s = ReadBumperSettings(bytes);
    bool seen[4] = {};
    for (int c : s.pieceColor) {
      if (c < 0 || c > 3 || seen[c])
        std::abort();
      seen[c] = true;
    }
    if (s.piecesPerPlayer < 2 || s.piecesPerPlayer > 4 || s.skillLevel < 1 || s.skillLevel > 3)
      std::abort();
  }
  if (size < kBumperRecordSize + 1)
    return 0;
  host.players = 2 + bytes[0] % 3;
  WriteBumperDefaults(host.block);
  BumperHost::Set(&host);
  BumperState state;
  state.Init();
  const uint8_t *record = bytes + 1;
  if (state.IsPlayableRecord(record)) {
    state.SetFromRecord(record);
    BumperAI ai(state);
    for (int step = 0; step < 200 && !state.IsGameOver(); ++step) {
      const int p = state.live.currentPlayer;
      if (state.live.currentCard == 0 && state.live.splitRemainder == 0) {
        state.ApplyMove(p, -1, -1, true);
        continue;
      }
      int from = -1, to = -1;
      bool bump = false;
      ai.ChooseMove(p, 1 + step % 3, &from, &to, &bump);
      if (from == -1)
        state.ApplyMove(-1, -1, -1, false);
      else
        state.ApplyMove(p, from, to, true);
    }
  }
  BumperHost::Set(nullptr);
  return 0;
}
