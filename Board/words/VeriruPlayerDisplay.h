// One seat's panel on the Veriru table: the character and its plaque (the shell's), the
// seat's score on the plaque, a marker for every tile it holds on a bonus square and the
// frame that shows whose turn it is.
#pragma once
#include <cstdint>

class vokView;

class VeriruPlayerDisplay {
public:
  static constexpr int kBonusView = 3309005, kTurnView = 3309006, kMarkers = 20;
  static constexpr int kBonusPriority = 700, kTurnPriority = 5000;

  explicit VeriruPlayerDisplay(int seat);
  ~VeriruPlayerDisplay();
  VeriruPlayerDisplay(const VeriruPlayerDisplay &) = delete;
  VeriruPlayerDisplay &operator=(const VeriruPlayerDisplay &) = delete;

  // Places the seat's character and creates the markers (once).
  void Init();
  // Score, bonus markers and the turn frame of a playing seat.
  void Update(bool isCurrent, int score, int bonusCount);
  void Hide();
  // The turn frame pulses while the seat's clock runs.
  void SetTurnAlpha(uint8_t alpha);

  int GetSeat() const { return seat_; }
  int CountShownMarkers() const;
  bool IsTurnShown() const;
  uint8_t GetTurnAlpha() const;
  const vokView *BonusMarker(int i) const { return i >= 0 && i < kMarkers ? bonusMarkers_[i] : nullptr; }
  const vokView *TurnMarker() const { return turnMarker_; }

  static int AnchorX(int seat);
  static int AnchorY(int seat);

private:
  int seat_;
  vokView *bonusMarkers_[kMarkers] = {};
  vokView *turnMarker_ = nullptr;
};
