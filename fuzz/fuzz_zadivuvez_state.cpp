// A saved Zadi Vuvez game from the fuzzer: the blob's check, and on a blob it accepts, the
// restored server rebuilds its list and sheets and plays on to the end of the game.
#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "words/zadivuvez/WYachtClient.h"
#include "words/zadivuvez/WYachtServer.h"
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/WYachtState.h"
#include "words/zadivuvez/ZadiVuvezHost.h"

#include <cstdlib>
#include <cstring>

namespace {
class FuzzHost : public ZadiVuvezHost {
public:
  FuzzHost() {
    for (auto &b : blocks)
      WYachtSettings().Write(b);
  }
  WordDictionary *Dictionary() override { return &dictionary; } // no lists: no word is found
  Random &Generator() override { return random; }
  uint8_t *MainPlayerSettings() override { return blocks[0]; }
  uint8_t *SeatSettings(int seat) override { return seat >= 0 && seat < 4 ? blocks[seat] : nullptr; }
  uint32_t SearchSeed() override { return 1; }
  Random random{5};
  WordDictionary dictionary{&random};
  uint8_t blocks[4][WYACHT_SETTINGS_SIZE] = {};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t blob[WYACHT_STATE_SIZE] = {};
  std::memcpy(blob, bytes, size < sizeof blob ? size : sizeof blob);
  const bool accepted = WYachtState::Check(blob);
  FuzzHost host;
  WYachtClient client(&host);
  if (client.SetSaveData(blob) != accepted)
    std::abort(); // the check and the restore agree
  if (!accepted)
    return 0;
  wytsrv::Server *server = client.GetServer();
  for (int guard = 0; guard < 200 && server->GetServerState() != wytsrv::WYSRV_GAMEOVER; ++guard) {
    client.RollDice();
    client.SetComputerTurn(true);
    client.Doit();
    client.Doit();
    client.ComputerScore();
    client.Doit();
    client.ScoreCategory(-1, -1);
    client.Doit();
    while (client.PopMessage()) {
    }
  }
  client.Doit();
  return 0;
}
