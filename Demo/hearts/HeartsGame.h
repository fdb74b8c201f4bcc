// The Hearts turn driver: every wake-up of the room script performs exactly one step of
// the hand, read from the state record (its flow flags split a step across wake-ups, so
// a restored game resumes in the right sub-step). A step starts a child script, queues a
// wake-up, or waits for the person.
#pragma once
#include "voklib/vokscript.h"

class HeartsGame {
public:
  void Init() {}
  void NewGame();
  void NextStep();
  void RecordTrick();
  void RecordStatistics(int kind); // 0 the game is over, 1 a hand is over

private:
  void StartDeal();
  void PassTurn(int p);
  void StartPassExchange();
  void PlayTurn(int p);
  void EndTrick();
  void EndHand();
  bool Comment(int event); // true when a character speaks and will wake the flow
};

// The three-card pass: each seat's passed cards fly to the receiver's character, then the
// cards change hands and the first leader is chosen.
class HeartsPassScript : public vokScript {
public:
  void HandleState() override;
};

// The think delay of a computer seat in ticks (0 at the fastest speed).
int HeartsThinkDelay();
// The raw speed setting: the ticks between the steps of a card's flight (0: no flight).
int HeartsMoveSpeed();
