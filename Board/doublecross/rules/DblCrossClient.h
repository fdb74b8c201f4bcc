// The room's side of the Double Cross server: every call runs the server at once, every
// outcome comes back as a typed message in the queue, taken from the front in posting order.
#pragma once
#include "doublecross/rules/DblCrossMessage.h"

#include <cstdint>
#include <memory>

class DblCrossHost;
class DblCrossServer;
struct DblCrossPlayerBlock;

class DblCrossClient {
public:
  explicit DblCrossClient(DblCrossHost *host);
  ~DblCrossClient();
  DblCrossClient(const DblCrossClient &) = delete;
  DblCrossClient &operator=(const DblCrossClient &) = delete;

  void StartGame(bool useBlock, const DblCrossPlayerBlock *block);
  void Doit(int32_t ticksLeft);
  void PlayTile(char letter, int32_t x, int32_t y, int16_t player, int16_t rackSlot);
  void PlayBomb(int16_t bombCode, int32_t x, int32_t y, int16_t player, int16_t bombSlot);
  void EndTurn();
  void ExchangeRack();
  void UndoTile();
  void EndGame();
  void ClearPasses();
  void SetTurnTimerRunning(bool running);
  void SetComputerTurn(bool isComputer);
  void RestartGame(const DblCrossPlayerBlock *block);
  void UpdatePlayers(const DblCrossPlayerBlock *block, bool playersChanged);
  void SaveGame(uint8_t *buffer, uint16_t timeLeft);
  bool RestoreGame(const uint8_t *saved, int size); // false: refused, nothing changed

  void PostMessage(int32_t type, const void *payload);
  std::unique_ptr<DblCrossMessage> PopMessage();
  void FlushMessages();
  int GetMessageCount() const { return queue_ ? queue_->Size() : 0; }
  DblCrossQueue *GetQueue() const { return queue_.get(); }
  DblCrossServer *GetServer() const { return server_.get(); }

private:
  void MakeServer();
  DblCrossHost *host_;
  std::unique_ptr<DblCrossServer> server_;
  std::unique_ptr<DblCrossQueue> queue_;
};
