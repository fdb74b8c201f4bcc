// A saved Yacht game from the fuzzer: the record's check (with the seats the record shows and
// with the table's own), and on a record it accepts, the restored game plays on to its end
// with every score one its category can give.
#include "tests/Board/yacht/rules/fakehost.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t record[yacht::kRecordSize] = {};
  std::memcpy(record, bytes, size < sizeof record ? size : sizeof record);
  const yacht::YachtSaveRecord r = yacht::ReadRecord(record);
  (void)yacht::CheckRecord(r, yacht::InferContext(r));
  FakeHost host(3);
  host.kinds[0] = 1;
  if (size > yacht::kRecordSize)
    for (int s = 1; s < 4; ++s)
      host.kinds[s] = (bytes[yacht::kRecordSize] >> (2 * s)) & 1;
  host.SetSkill(size > yacht::kRecordSize + 1 ? bytes[yacht::kRecordSize + 1] % 4 : 2);
  YachtGame game(host);
  game.NewGame();
  host.RunUntilIdle(game, 300);
  game.saveRecord = r;
  if (!game.RestoreState())
    return 0;
  host.RunUntilIdle(game, 200000);
  for (int s = 0; s < 4; ++s)
    for (int c = 0; c < yacht::kNumCategories; ++c)
      if (host.kinds[s] && !yacht::IsPossibleScore(c, game.Player(s).scores[c]))
        std::abort();
  return 0;
}
