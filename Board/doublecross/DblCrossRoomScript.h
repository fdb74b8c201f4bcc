// The room's script: it plays the server's news out on the table. A play report goes step by
// step (a computer's tiles slide in from its rack, words light up in the player's colour,
// removed tiles burst, bonus values fade in, bomb blasts run across the board, mystery faces
// appear); at the end of a game the penalties are counted off tile by tile.
#pragma once
#include "doublecross/rules/DblCrossMessage.h"
#include "doublecross/rules/DblCrossReport.h"
#include "voklib/vokscript.h"

#include <deque>
#include <vector>

class DblCrossBonusTile;
class DblCrossMysteryTile;
class DblCrossTileDisp;
class vokView;

enum DblCrossRoomState {
  DCR_NEW_GAME = 0,
  DCR_REPORT = 1, // the room's turn step: the next beat of a report or of the penalties
  DCR_PENALTIES = 2,
  DCR_RESTART = 3,
  DCR_IDLE = 4,
  DCR_SLIDE = 5, // a refused or stray drop glides back to its slot
};

class DblCrossRoomScript : public vokScript {
public:
  DblCrossRoomScript() = default;
  ~DblCrossRoomScript() override;

  void ChangeState(int state) override;

  // A report to play out from the next tick; humanPlay: its tiles already lie where they were
  // dropped.
  void SetReport(const DblCrossPlayReport &report, bool humanPlay, int situation = -1, int16_t talker = -2);
  // The first deal: the racks come onto the table seat after seat, then the first turn opens.
  void StartDeal();
  // The end-of-game penalties, seat after seat.
  void StartPenalties();
  // Drops whatever is being shown (a new game, a restore).
  void Reset();
  void ShowEffects(bool show);
  bool IsBusy() const { return busy_; }
  // A refused or stray drop glides from where it lies to (toX, y) in f x 5 + 10 steps two ticks
  // apart; meanwhile tile input is locked and the server's messages wait.
  void SlideBack(DblCrossTileDisp *tile, int toX, int toY);
  bool IsInputLocked() const { return inputLocked_; }
  DblCrossTileDisp *SlidingTile() const { return slideTile_; }
  void ForgetTile(const DblCrossTileDisp *tile); // a tile being deleted

  // The number of slide steps at the speed factor f.
  static int SlideSteps(int f) { return f * 5 + 10; }
  // Where a coloured bomb's corner is, 0-3 clockwise from the top left, -1 for no corner.
  static int CornerOf(int x, int y);
  // Seat's unstable letters shown with their blast mark under a screen point.
  void MarkBlastCell(int px, int py, int seat);
  void MarkColourTiles(int seat);

  // For tests: the effect views of the step being shown.
  DblCrossBonusTile *BonusView() const { return bonusView_; }
  DblCrossMysteryTile *MysteryView() const { return mysteryView_; }
  vokView *ExplosionView() const { return explosionView_; }
  int BlastViewCount() const { return int(blastViews_.size()); }
  const std::vector<vokView *> &BlastViews() const { return blastViews_; }
  int StepKind() const { return stepKind_; }
  // The step shown last was a placing: the turn clock runs on until the next step.
  bool Placing() const { return busy_ && placing_; }
  int LastSlideSteps() const { return lastSlideSteps_; }
  int MaxBlastViews() const { return maxBlastViews_; }

private:
  void NextBeat(int ticks);
  void Report();
  void FetchStep();
  void Place();
  void Word();
  void Remove();
  void RestoreSpace(DblCrossTileDisp *tile);
  void Bonus();
  void ColourBomb();
  void BombGained();
  bool SlideBombToRack(int kind);
  void BombPlayed();
  void Mystery();
  void MysteryBomb();
  void Penalties();
  void Deal();
  void Slide();
  void EndStep(int ticks);
  void Score(int seat, int points);
  vokView *NewEffect(int view, int x, int y, int priority);
  void DeleteEffect(vokView *&view);
  void ClearBlast();
  void AddBlast(int x, int y, int seat, bool alongX = false, int priority = 14);
  int EdgeArm(int x, int y) const;

  std::deque<DblCrossStep> steps_;
  DblCrossStep step_;
  bool busy_ = false, humanPlay_ = false, placing_ = false;
  int situation_ = -1;
  int16_t talker_ = -2;
  int crossLength_ = 0;
  int stepKind_ = -1, count_ = 0;
  DblCrossBonusTile *bonusView_ = nullptr;
  DblCrossMysteryTile *mysteryView_ = nullptr;
  vokView *blastView_ = nullptr, *explosionView_ = nullptr;
  std::vector<vokView *> blastViews_;
  std::vector<bool> blastAlongX_; // a coloured bomb's trail moves along x, else along y
  int mysteryOutcome_ = -1;
  bool mysteryBomb_ = false; // a coloured bomb from a mystery space is going off
  static constexpr int kMysterySlid = -3; // count_ once a mystery's bomb slides to the rack
  int armReach_ = -1, armState_[4] = {}, armTrail_[4] = {}; // per arm: 0 left, 1 up, 2 right, 3 down
  int lastSlideSteps_ = 0, maxBlastViews_ = 0;
  int dealSeat_ = -1, talkWait_ = 0;
  bool dealInReport_ = false; // a rack filler's deal: the report goes on after it
  // The slide back of a refused drop.
  DblCrossTileDisp *slideTile_ = nullptr;
  int slideToX_ = 0, slideToY_ = 0, slideDx_ = 0, slideDy_ = 0, slideLeft_ = 0;
  bool inputLocked_ = false;
  // The penalties.
  int seat_ = -1, scan_ = 0, rackBeat_ = -1;
  DblCrossTileDisp *litTile_ = nullptr;
};
