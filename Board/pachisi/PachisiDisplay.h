// The Pachisi table on the screen: the board, the centre and home animation, the corner
// pictures, the sixteen pieces with their destination markers, the dice and their area and
// the pass button, drawn from the table at every tick. It takes a person's gestures: a
// click on the dice area or the space bar rolls, a piece is dragged to a square or
// right-clicked, Ctrl+Z undoes.
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/vokfeature.h"

class PachisiTable;
class PachisiPiece;
class vokActor;
class vokRect;
class vokView;

class PachisiPassButton : public vokButton {
public:
  void DoClick() override;
};

class PachisiDisplay : public vokFeature {
public:
  explicit PachisiDisplay(PachisiTable &table);
  ~PachisiDisplay() override;
  void HandleEvent(vokEvent *event) override;

  void Sync();
  void StartGlide(PachisiPiece *piece);
  void StopGlides();
  bool IsGliding() const;
  void StartHomeAnimation(int view);
  PachisiPassButton *GetPassButton() const { return pass_; }
  vokActor *PieceView(int seat, int k) const { return pieces_[seat & 3][k & 3]; }
  vokView *DieView(int die) const { return dice_[die & 1]; }
  vokView *HomeAnimationView() const { return home_; }
  vokView *MarkerView(int i) const { return markers_[i % 12]; }
  int CountShownMarkers() const;
  PachisiPiece *PieceAt(int x, int y) const;
  PachisiPiece *Dragged() const { return dragged_; }

private:
  void ShowMarkers(PachisiPiece *piece);
  void HideMarkers();
  bool TakesPiece(PachisiPiece *piece) const;

  PachisiTable &table_;
  vokView *board_ = nullptr, *centre_ = nullptr, *home_ = nullptr;
  vokView *corners_[4] = {};
  vokActor *pieces_[4][4] = {}; // a glide is the actor's motion
  vokView *markers_[12] = {};
  vokView *dice_[2] = {};
  vokRect *area_ = nullptr;
  PachisiPassButton *pass_ = nullptr;
  bool gliding_[4][4] = {};
  bool drawnOnce_[4][4] = {};
  int drawnX_[4][4] = {}, drawnY_[4][4] = {};
  PachisiPiece *dragged_ = nullptr;
  PachisiPiece *hovered_ = nullptr;
  int dragDx_ = 0, dragDy_ = 0;
  bool areaPressed_ = false;
  int homeTick_ = -1;
};
