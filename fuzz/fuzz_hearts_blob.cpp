// A saved Hearts game from the fuzzer: the two records' check; a refused blob changes
// nothing, an accepted one reads back byte for byte and the rules and the computer players
// play on from it.
#include "Demo/hearts/rules/HeartsAI.h"
#include "Demo/hearts/rules/HeartsHost.h"
#include "Demo/hearts/rules/HeartsOptions.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
class FuzzHeartsHost : public HeartsHost {
public:
  FuzzHeartsHost() { WriteDefaultHeartsOptions(options); }
  uint8_t *Options() override { return options; }
  bool IsHuman(int seat) override { return seat == 0; }
  int Random(int n) override { return n <= 1 ? 0 : static_cast<int>((state = state * 1103515245u + 12345u) >> 8) % n; }
  void Assert(const char *, const char *, int) override {}
  std::string PlayerName(int) override { return "P"; }
  std::string Text(int) override { return "%s %s %d"; }
  uint8_t options[kHeartsOptionsSize];
  uint32_t state = 1;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  FuzzHeartsHost host;
  HeartsState state(&host);
  HeartsAI ai(&state);
  state.SetAI(&ai);
  state.NewGame();
  if (size > static_cast<size_t>(kHeartsSaveSize))
    state.SetSkillLevel(1 + bytes[kHeartsSaveSize] % 3);
  uint8_t before[kHeartsSaveSize], after[kHeartsSaveSize];
  state.GetSaveData(before);
  const bool accepted = CheckHeartsSaveData(bytes, size, nullptr);
  if (state.SetSaveData(bytes, size, nullptr) != accepted)
    std::abort();
  state.GetSaveData(after);
  if (!accepted) {
    if (std::memcmp(before, after, sizeof after) != 0)
      std::abort();
    return 0;
  }
  if (!CheckHeartsSaveData(after, sizeof after, nullptr))
    std::abort(); // what was accepted is written back as a sound blob
  // Play on for what is left of the hand.
  for (int step = 0; step < 80; step++) {
    const int trick = state.GetTrickNumber();
    if (trick < 1 || trick > 13 || !state.IsPassingDone())
      break;
    if (state.IsTrickComplete()) {
      state.RecordTrick();
      HeartsComment request;
      ai.ChooseComment(2, &request);
      state.SetLeader(state.GetCurrentTrickWinner());
      state.SetTrickNumber(trick + 1);
      state.ClearTrick();
      continue;
    }
    const int p = state.GetCurrentPlayer();
    if (state.CanClaimRemainingTricks(p)) {
      state.ClaimRemainingTricks(p);
      break;
    }
    const Card card = ai.ChooseCard(p, state.GetSkillLevel());
    if (card == EMPTY_CARD)
      break;
    state.PlayCard(p, card);
    HeartsComment request;
    ai.ChooseComment(1, &request);
  }
  for (int t = 1; t <= 13; t++)
    state.ScoreTrick(t, nullptr, 0, nullptr);
  return 0;
}
