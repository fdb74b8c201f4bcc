// Double Cross's game master: the state record, the bag, the special spaces, the turns, the
// end of the game with its statistics, undo, save and restore. The rules and the computer
// players live in its engine. It answers only by posting messages through its client.
#pragma once
#include "doublecross/rules/DblCrossState.h"
#include "doublecross/rules/DblCrossTile.h"

#include <cstdint>
#include <memory>
#include <string>

class DblCrossClient;
class DblCrossEngine;
class DblCrossHost;
class DblCrossReport;

struct DblCrossPlayerBlock {
  int16_t numPlayers = 2;
  uint8_t playerKind[4] = {1, 0, 0xFF, 0xFF};
  int32_t colour[4] = {1, 2, 3, 4};
};

enum DblCrossServerState : int32_t {
  DSS_DEAL = 0,
  DSS_IDLE = 1,
  DSS_NEXT_TURN = 2,
  DSS_COMPUTER = 3,
  DSS_WAIT = 4,
  DSS_EXCHANGED = 5,
  DSS_END_GAME = 6,
  DSS_RESTART = 7,
  DSS_DEAL_QUIETLY = 8,
};

// The bonus ladder (8 values) and the twenty mystery outcomes.
struct DblCrossValueTable {
  static const int kLadder = 8, kOutcomes = 20;
  int16_t values[kLadder + kOutcomes];
  DblCrossValueTable();
  int16_t Bonus(int index) const { return values[index < 0 ? 0 : index >= kLadder ? kLadder - 1 : index]; }
  int16_t Outcome(int index) const { return index >= 0 && index < kOutcomes ? values[kLadder + index] : 0; }
};

struct DblCrossCell {
  int32_t x = -1, y = -1;
};

class DblCrossServer {
public:
  DblCrossServer(DblCrossClient *client, DblCrossHost *host);
  ~DblCrossServer();
  DblCrossServer(const DblCrossServer &) = delete;
  DblCrossServer &operator=(const DblCrossServer &) = delete;

  void StartGame(bool useBlock, const DblCrossPlayerBlock *block);
  void Doit(int32_t ticksLeft);
  void PlayTile(char letter, int32_t x, int32_t y, int16_t player, int16_t rackSlot);
  void PlayBomb(int16_t bombCode, int32_t x, int32_t y, int16_t player, int16_t bombSlot);
  void EndTurn();
  void ExchangeRack();
  void UndoTile();
  void SetTurnTimerRunning(bool running);
  void SetComputerTurn(bool isComputer);
  void EndGame() { serverState = DSS_END_GAME; }
  void ClearPasses();
  void RestartGame(const DblCrossPlayerBlock *block);
  void Restart(bool announce);
  void UpdatePlayers(const DblCrossPlayerBlock *block, bool playersChanged);
  void UpdateSettings();
  DblCrossState *GetState() { return state.get(); }
  void SaveGame(uint8_t *buffer, uint16_t timeLeft);
  bool RestoreGame(const uint8_t *saved, int size); // false: refused, nothing changed

  // Refills a player's rack from the bag (turn change, rack filler, new players); may start
  // the end of the game.
  void RefillRack(int p);
  // A refill of RACK from the bag's letters in draw order (none): its letters packed to the
  // right, its free slots filled from slot 5 down; gives the count drawn.
  static int FillRack(char rack[6], const std::string &bagLetters);
  void Post(int32_t type, const void *payload);
  void PostState(int32_t type);
  void PostReport(DblCrossReport *report);
  DblCrossHost *Host() const { return host; }
  int32_t GetServerState() const { return serverState; }
  DblCrossEngine *GetEngine() const { return engine.get(); }
  DblCrossTileStore *GetBag() const { return bag.get(); }
  uint16_t MysteryOutcome(int k) const { return k >= 0 && k < 6 ? mysteryOutcome[k] : 0xFFFF; }
  uint16_t Passes() const { return passes; }

  // The game's members the rules and the computer player work on.
  DblCrossClient *client;
  DblCrossHost *host;
  int16_t lastSpecial = -1;
  uint16_t bonusValue = 5, bonusIndex = 0;
  DblCrossValueTable valueTable;
  uint16_t mysteryOutcome[6] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  uint16_t multiplier = 1;
  uint16_t emptySlots = 0;
  uint8_t placedThisTurn = 0;
  uint16_t minWordSize = 3;
  int16_t outOfTiles = -1;
  uint16_t passes = 0;
  DblCrossCell undoTile;
  int16_t undoSlot = -1;
  int32_t ticksLeft = -1;
  uint8_t bombPlayedThisTurn = 0;
  std::unique_ptr<DblCrossState> state;
  int32_t serverState = DSS_IDLE;
  std::unique_ptr<DblCrossEngine> engine;
  DblCrossPlayerBlock startBlock;
  std::unique_ptr<DblCrossTileStore> bag;
  static constexpr uint8_t colourBits[5] = {0, 32, 64, 96, 128};
  uint8_t canContinue = 1;

  void ClearUndo() {
    undoTile = DblCrossCell();
    undoSlot = -1;
  }

private:
  void Deal(bool announce);
  void ChooseStartWord();
  void PlaceSpecials();
  void PlaceSpecial(int k, char kind, uint8_t cell, int *lastX, int *lastY);
  bool SpecialAllowed(char kind, int x, int y) const;
  void DrawMysteryOutcome(int k);
  void ColourCorners();
  void NextTurn();
  void FinishGame();
  uint8_t *Settings() const;
};
