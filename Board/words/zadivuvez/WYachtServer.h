// Zadi Vuvez's rules: the state record, the ten letter dice, the turns, the word checks, the
// score entries, the end of the game and the statistics. It answers only by posting messages
// through its client.
#pragma once
#include "words/zadivuvez/WYachtClient.h"
#include "words/zadivuvez/WYachtState.h"

#include <cstdint>
#include <memory>

class WYachtAI;
class ZadiVuvezHost;

namespace wytsrv {

enum ServerStep : int32_t {
  WYSRV_NEWGAME = 0,
  WYSRV_IDLE = 1,
  WYSRV_NEXTPLAYER = 2,
  WYSRV_COMPUTER = 3,
  WYSRV_WAIT = 4,
  WYSRV_GAMEOVER = 5,
  WYSRV_RESTART = 6,
};

extern const char *const kDieFaces[WYACHT_NUMDICE];

class Server {
public:
  Server(WYachtClient *client, ZadiVuvezHost *host);
  ~Server();
  Server(const Server &) = delete;
  Server &operator=(const Server &) = delete;

  void NewGame(bool fromRecord, const WYachtStartRecord *record);
  void Doit();
  void RollDice();
  void SubmitWord(const char *word);
  bool AddComputerWord(const char *word); // true: rejected
  void ScoreCategory(int16_t category, int16_t points);
  void AddBonus();
  void EndWordTime(bool wait);
  void SetComputerTurn(bool on);
  void ComputerScore();
  void ComputerStep();
  WYachtState *GetState() { return state_.get(); }
  void SetPlayers(const WYachtStartRecord *record, bool gameOver, bool wasHuman);
  void Restart(const WYachtStartRecord *record);
  void GetSaveData(uint8_t *buffer, uint16_t timeLeft);
  bool SetSaveData(const uint8_t *buffer);
  char GetDieLetter(int16_t dieNo);
  void UpdateStatistics();

  int32_t GetServerState() const { return serverState_; }
  WYachtAI *GetComputer() const { return computer_.get(); }
  ZadiVuvezHost *Host() const { return host_; }
  const char *LongWord(int seat, int k) const { return longWords[seat][k]; }
  int16_t Level() const; // the current seat's score card minus 1, 0..2

  void Post(int32_t type, const void *payload);

private:
  void PostState(int32_t type);
  WYachtClient *client_;
  ZadiVuvezHost *host_;
  char longWords[4][5][11] = {};
  std::unique_ptr<WYachtState> state_;
  int32_t serverState_ = WYSRV_IDLE;
  std::unique_ptr<WYachtAI> computer_;
  WYachtStartRecord startRecord_;
};

} // namespace wytsrv
