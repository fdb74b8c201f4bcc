// A Veriru saved-game record from the fuzzer: a record the check accepts loads and writes
// back byte for byte (padding aside); one it refuses leaves the state as it was.
#include "words/rules/VeriruHost.h"
#include "words/rules/VeriruState.h"

#include <cstdlib>
#include <cstring>

namespace {
class QuietHost : public VeriruHost {
public:
  bool IsSeated(int) override { return true; }
  bool IsHuman(int) override { return false; }
  int Random(int) override { return 0; }
  uint32_t Ticks() override { return 0; }
  WordDictionary *Dictionary() override { return nullptr; }
  void Assert(const char *, const char *, int) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (size < size_t(VeriruState::kBlobSize))
    return 0;
  QuietHost host;
  VeriruState state(host);
  state.NewGame(-1);
  uint8_t before[VeriruState::kBlobSize], after[VeriruState::kBlobSize];
  state.GetBlob(before);
  const bool ok = state.SetBlob(bytes);
  if (ok != VeriruState::CheckBlob(bytes))
    std::abort();
  state.GetBlob(after);
  if (!ok) {
    if (std::memcmp(before, after, sizeof before) != 0)
      std::abort();
    return 0;
  }
  for (int i = 0; i < VeriruState::kBlobSize; ++i) {
    const bool padding = i == 586 || i == 587 || (i >= 596 && ((i - 596) % 12 == 1 || ((i - 596) % 12 >= 6 &&
                                                                                          (i - 596) % 12 <= 7)));
    if (!padding && after[i] != bytes[i])
      std::abort();
  }
  // Play on the loaded state: the questions stay on the board.
  for (int x = 0; x < VERIRU_BOARD_DIMENSION; ++x)
    for (int y = 0; y < VERIRU_BOARD_DIMENSION; ++y) {
      VeriruSquare s = VeriruState::MakeSquare(x, y);
      state.IsEndingS(s);
      state.RunHasNewTile(s, WOD_HORIZONTAL);
      state.RunHasNewTile(s, WOD_VERTICAL);
    }
  return 0;
}
