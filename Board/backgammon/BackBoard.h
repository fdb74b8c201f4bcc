// The board on the screen: the board picture, the 28 points and 30 stones placed from the
// game's position, the destination markers, and a person's drag, drop and right-click moves.
// Stones 0 to 14 are colour 1's, 15 to 29 colour 0's.
#pragma once
#include "backgammon/rules/BackPosition.h"
#include "voklib/vokobject.h"

#include <array>
#include <cstddef>

class BackgmnPoint;
class Stone;
class vokView;

class BackBoard : public vokObject {
public:
  BackBoard();
  ~BackBoard() override;

  // Puts every stone where the position has it.
  void Place(const backgammon::BackPosition &position);
  void ArrangeAll();
  // A person's input: true when the stone may be lifted, moved or dropped.
  bool PickUp(Stone *stone);
  bool AutoMove(Stone *stone);
  void Drop(Stone *stone, int x, int y);
  // The point a drop at (x, y) plays to: the move of a marker drawn there, else the point
  // whose shape holds it, else a tray the stone lies over; -1 for none.
  int DropPoint(const Stone *stone, int x, int y) const;
  // The computer side's next stone move, carried to its point.
  void ChooseMove();

  // The side to move's view: relative point r (24 its bar, 26 its tray) of a colour (-1: the
  // side to move), its i-th stone in relative order, and the colour ahead by the count.
  BackgmnPoint *RelPoint(int r, int colour = -1) const;
  int RelIndex(int r, int colour = -1) const;
  Stone *MoverStone(int i) const;
  int GetLeader() const;

  // The markers of a stone the mouse rests on (with show destinations on); a stone the mouse
  // leaves hides all eight.
  void ShowDestinations(Stone *stone);
  void HideDestinations();
  void ShowMarkers(int from);
  void HideMarkers();
  BackgmnPoint *Point(int number) const { return points[static_cast<std::size_t>(number)]; }
  Stone *GetStone(int index) const { return stones[static_cast<std::size_t>(index)]; }
  vokView *Marker(int index) const { return markers_[static_cast<std::size_t>(index)]; }
  vokView *Tray(int index) const { return trays_[static_cast<std::size_t>(index & 1)]; } // 0: point 26

  std::array<Stone *, 30> stones{};
  std::array<BackgmnPoint *, 28> points{};
  Stone *movingStone = nullptr;

private:
  bool swapColours_ = false;
  vokView *picture_ = nullptr;
  std::array<vokView *, 2> trays_{};
  // Four die markers (0 to 3), then four step markers (4 to 7), each with the point its move
  // reaches, for the stone's point they were shown for.
  std::array<vokView *, 8> markers_{};
  std::array<int, 8> markerTo_{};
  int markersFrom_ = -1;
};
