// A saved Double Cross game from the fuzzer: the blob's check and the restore agree, and on a
// blob it accepts, the restored server takes plays of every rack letter and bomb, computer
// turns and the end of the game.
#include "DoubleCrossFuzzHost.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossServer.h"
#include "doublecross/rules/DblCrossState.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t blob[DBLCROSS_SAVED_SIZE] = {};
  std::memcpy(blob, bytes, size < sizeof blob ? size : sizeof blob);
  const bool accepted = DblCrossSavedState::Check(blob, sizeof blob);
  DoubleCrossFuzzHost host;
  DblCrossClient client(&host);
  if (client.RestoreGame(blob, sizeof blob) != accepted)
    std::abort();
  if (!accepted)
    return 0;
  DblCrossServer *server = client.GetServer();
  DblCrossState *s = server->GetState();
  const int cur = s->curPlayer;
  for (int slot = 0; slot < 6; ++slot)
    if (s->rack[cur][slot] != '-')
      client.PlayTile(s->rack[cur][slot], (slot * 5 + size) % 15, (slot * 3 + size / 15) % 15, static_cast<int16_t>(cur),
                      static_cast<int16_t>(slot));
  for (int slot = 0; slot < 2; ++slot) {
    const char b = s->bombRack[cur][slot];
    if (b != '-')
      client.PlayBomb(static_cast<int16_t>(b == 'N' ? 30047 : b == 'E' ? 30048 : 30049), slot * 7, slot * 7,
                      static_cast<int16_t>(cur), static_cast<int16_t>(slot));
  }
  client.UndoTile();
  client.EndTurn();
  for (int step = 0; step < 3000 && server->GetServerState() != DSS_END_GAME; ++step) {
    if (server->GetServerState() == DSS_IDLE)
      client.SetComputerTurn(true);
    client.Doit(step % 2 ? -1 : 900);
    while (client.PopMessage()) {
    }
  }
  client.EndGame();
  client.Doit(-1);
  client.FlushMessages();
  return 0;
}
