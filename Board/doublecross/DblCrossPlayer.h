// A seat's panel on the table: its colour plate (lit on its turn), the frame drawn over its
// character, its name, its score counter, its letter rack and its bomb rack.
#pragma once
#include "doublecross/DblCrossBombRack.h"
#include "doublecross/DblCrossRack.h"
#include "doublecross/DblCrossScore.h"

class Character;
class vokText;
class vokView;

class DblCrossPlayer {
public:
  static constexpr int kPanelView = 30029, kFrameView = 30056, kRackBackView = 30063, kBombRackBackView = 30065,
                       kNameFont = 104;
  // The lit and plain faces change places every second: a period of two.
  static constexpr int kBlinkTicks = 60;

  explicit DblCrossPlayer(int seat);
  ~DblCrossPlayer();
  DblCrossPlayer(const DblCrossPlayer &) = delete;
  DblCrossPlayer &operator=(const DblCrossPlayer &) = delete;

  // The panel's top left for a seat: two seats face each other halfway down, four sit at the
  // corners.
  static void PanelPosition(int seat, int seated, int *x, int *y);

  // The panel follows the seat in the record: colour, name, score; hidden for an empty seat.
  void Sync(const DblCrossState &state, bool lit, const char *name);
  void SetLit(bool lit);
  // The current seat's panel and frame flash slowly while it is on the move.
  void Blink();
  // The seat leaves the table: its views and its character (speech stopped).
  void Hide();

  DblCrossRack &Rack() { return rack_; }
  DblCrossBombRack &BombRack() { return bombRack_; }
  DblCrossScore &Score() { return score_; }
  int GetColour() const { return colour_; }
  vokView *Panel() const { return panel_; }
  vokView *Frame() const { return frame_; }
  vokView *RackBack() const { return rackBack_; }
  vokView *BombRackBack() const { return bombRackBack_; }
  bool IsLit() const { return lit_; }

  int m_blinkTicks = 0;

private:
  int seat_;
  int colour_ = 1;
  bool lit_ = false;
  Character *SeatCharacter() const;
  // A rack's background in the seat's colour, one pixel round its slots.
  void ShowRackBack(vokView *&back, int view, int slotX, int slotY);

  vokView *panel_ = nullptr, *frame_ = nullptr, *rackBack_ = nullptr, *bombRackBack_ = nullptr;
  vokText *name_ = nullptr;
  DblCrossScore score_;
  DblCrossRack rack_;
  DblCrossBombRack bombRack_;
};
