// One card position of the machine: its face from the machine's own card view, a marker
// on a wild two, and a click that holds or releases the card while the hand is dealt.
#pragma once
#include "Demo/shell/CardDisplay.h"
#include "voklib/vokcycle.h"

class vokView;

class VideoPokerCardDisplay : public CardDisplay {
public:
  static constexpr int kCardView = 3208001, kWildMarkerView = 80030, kJokerCel = 52;
  VideoPokerCardDisplay();
  ~VideoPokerCardDisplay() override;

  int GetCardView() override { return kCardView; }
  int GetCardCel() override;
  bool CanClick() override;
  void OnLeftUp(vokEvent *event) override;
  void Hide() override;
  void Show() override;
  vokView *GetWildMarker() const { return wildMarker_; }

private:
  vokView *wildMarker_ = nullptr;
};

// The deal animation of one position; at its last cel the card shows and the deal script
// goes on.
class DealCardCycle : public vokCycleForwardToEnd {
public:
  using vokCycleForwardToEnd::vokCycleForwardToEnd;
  void CycleDone() override;
};
