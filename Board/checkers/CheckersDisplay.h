// The board on the screen: it draws the position, turns a person's clicks and drags into
// moves, plays the move sounds and shows the result of a finished game.
#pragma once
#include "checkers/CheckersPlayerDisplay.h"
#include "checkers/rules/CheckersPosition.h"
#include "voklib/vokprop.h"

class CheckersPieceDisplay;
class CheckersStandingsDialog;
class vokActor;
class vokButton;

class CheckersDisplay : public vokProp {
public:
  static constexpr int kPassButton = 100;
  static constexpr int kRipples = 6;

  CheckersDisplay();
  ~CheckersDisplay() override;
  void Build(); // the board picture, the pieces and the markers, attached to the current plane
  void Show() override;
  void HandleEvent(vokEvent *event) override;
  void Hide() override; // the markers, the pieces and both seats
  void UpdatePlayers();
  void ShowStandings();
  void CloseStandings();
  void StopAll();
  void HandleButton(int id);
  void PlayMoveSound(CheckersPoint from, CheckersPoint to);
  void ShowIllegalMove(int reason);
  CheckersPieceDisplay *FindPiece(CheckersPoint square) const;
  CheckersPieceDisplay *PieceAt(const vokEvent *event) const; // the topmost piece under a press
  bool IsPassShown() const;
  const vokView *GetSelectionMarker() const { return selection_; }
  const vokView *GetTargetMarker() const { return target_; }
  CheckersStandingsDialog *GetStandingsDialog() const { return standings_; }

  // The frog board's idle life: ripples, the fly, and the flags that keep a croak and the
  // fly's meal apart.
  void ShowRipple(int index, CheckersPieceDisplay *piece);
  vokView *GetRipple(int index) const { return index >= 0 && index < kRipples ? ripples_[index] : nullptr; }
  vokActor *GetFly() const { return fly_; }
  CheckersPieceDisplay *GetPiece(int index) const { return index >= 0 && index < 24 ? pieces_[index] : nullptr; }
  bool IsCroaking() const { return croaking_; }
  void SetCroaking(bool on) { croaking_ = on; }
  bool IsFlyEaten() const { return flyEaten_; }
  void SetFlyEaten(bool on) { flyEaten_ = on; }
  // The captured frog's animation for the frog on a square.
  static int GetFrogJumpView(CheckersPoint square);

  // The top-left of a square of the standard and frog boards (52 x 52 pixels).
  static int GetSquareX(CheckersPoint p);
  static int GetSquareY(CheckersPoint p);
  // The middle of a square on the current board, where a person clicks it.
  static int GetSquareCentreX(CheckersPoint p);
  static int GetSquareCentreY(CheckersPoint p);
  static int GetBoardType(); // 0 standard, 1 frogs, 2 perspective
  static int GetFrogOffsetX() { return GetBoardType() == 1 ? -214 : 0; }
  static int GetFrogOffsetY() { return GetBoardType() == 1 ? -165 : 0; }
  // The view, cel and origin of a piece's picture on its square in the current board type.
  static int GetPieceView(int cell, CheckersPoint square);
  static int GetPieceCel(int cell, CheckersPoint square);
  static int GetPieceX(CheckersPoint square, int cell);
  static int GetPieceY(CheckersPoint square, int cell);
  static CheckersPoint ScreenToSquare(int x, int y);

private:
  void Select(CheckersPoint square);
  void PlaceMarker(vokView *marker, CheckersPoint square, bool facingUp);
  static bool FacesUp(CheckersPoint square);
  CheckersPoint DropSquare(const vokEvent *event) const;
  void TryMove(CheckersPoint to, bool dragged);
  bool PersonToMove() const;

  CheckersPieceDisplay *pieces_[24] = {};
  vokView *selection_ = nullptr;
  vokView *target_ = nullptr;
  vokView *frogBoard_ = nullptr;
  vokButton *pass_ = nullptr; // belongs to the main plane
  CheckersStandingsDialog *standings_ = nullptr; // disposed with the display
  CheckersPlayerDisplay seats_[2];
  vokView *ripples_[kRipples] = {};
  vokActor *fly_ = nullptr;
  bool croaking_ = false, flyEaten_ = false;
  CheckersPoint selected_ = kNoSquare;
  CheckersPieceDisplay *dragged_ = nullptr;
  int dragDx_ = 0, dragDy_ = 0;
  bool moved_ = false;
};
