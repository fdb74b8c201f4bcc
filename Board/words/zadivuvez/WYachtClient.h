// The room's side of Zadi Vuvez's server: every call is forwarded to the server, every
// outcome comes back as a typed message in the queue, taken from the front in posting order.
#pragma once
#include "words/zadivuvez/WYachtMessage.h"

#include <cstdint>
#include <deque>
#include <memory>

class ZadiVuvezHost;
struct WYachtState;
namespace wytsrv {
class Server;
}

struct WYachtStartRecord {
  int16_t numPlayers = -1;
  uint8_t isHuman[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  uint16_t scoreCard[4] = {1, 1, 1, 1};
  int16_t timeLeft = 0;
};

class WYachtQueue {
public:
  void Append(std::unique_ptr<WYachtMessage> m) { items_.push_back(std::move(m)); }
  std::unique_ptr<WYachtMessage> PopFront();
  // The first message of the type, taken out; the others keep their order.
  std::unique_ptr<WYachtMessage> TakeFirst(int32_t type);
  int Count() const { return static_cast<int>(items_.size()); }

private:
  std::deque<std::unique_ptr<WYachtMessage>> items_;
};

class WYachtClient {
public:
  explicit WYachtClient(ZadiVuvezHost *host);
  ~WYachtClient();
  WYachtClient(const WYachtClient &) = delete;
  WYachtClient &operator=(const WYachtClient &) = delete;

  void PostMessage(int32_t type, const void *payload);
  std::unique_ptr<WYachtMessage> PopMessage();
  std::unique_ptr<WYachtMessage> TakeMessage(int32_t type) { return queue_ ? queue_->TakeFirst(type) : nullptr; }
  int GetMessageCount() const { return queue_ ? queue_->Count() : 0; }

  void StartGame(bool fromRecord, const WYachtStartRecord *record);
  void Restart(const WYachtStartRecord *record);
  void SetPlayers(const WYachtStartRecord *record, bool gameOver, bool wasHuman);
  void GetSaveData(uint8_t *buffer, uint16_t timeLeft);
  bool SetSaveData(const uint8_t *buffer); // false: the blob was refused, nothing changed
  void RollDice();
  bool SubmitWord(const char *word, bool fromComputer);
  void AddBonus();
  void ScoreCategory(int16_t category, int16_t points);
  void EndWordTime(bool wait);
  void SetComputerTurn(bool on);
  void ComputerScore();
  void Doit();

  wytsrv::Server *GetServer() const { return server_.get(); }
  ZadiVuvezHost *Host() const { return host_; }

private:
  ZadiVuvezHost *host_;
  std::unique_ptr<wytsrv::Server> server_;
  std::unique_ptr<WYachtQueue> queue_;
};
