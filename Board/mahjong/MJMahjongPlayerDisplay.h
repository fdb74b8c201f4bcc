// The classic game's player panel, shown only in a timed game: a plaque with the player's
// name, the pairs counter and the turn clock that counts the mover's ticks down.
#pragma once
#include "mahjong/MahjongPlayerDisplay.h"

class vokProp;
class vokText;
class vokView;

class MJMahjongPlayerDisplay : public MahjongPlayerDisplay {
public:
  ~MJMahjongPlayerDisplay() override;

  void Init(int seat);
  void Show();
  void Hide();
  void ShowTimeLeft();
  void CountPair();
  void SetPairs(int pairs);
  void EndTurn(bool pairMade);
  void Tick();
  void ResetClock();
  void SetClockStopped(bool stopped);
  bool IsClockStopped() const;
  void StopDigitCycles();
  bool IsShown() const { return shown_; }

  // The cels of the three clock digits (tens, seconds, tenths) for a time left in ticks.
  static void ClockCels(int ticks, int &tens, int &seconds, int &tenths);

private:
  void ShowPairsAtRest(int pairs);

  bool clockStopped_ = true, shown_ = false;
  vokView *plaque_ = nullptr;
  vokText *nameText_ = nullptr, *labels_[2] = {};
  vokProp *pairDigits_[2] = {}, *clockDigits_[3] = {};
};
