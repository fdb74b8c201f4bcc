// A seat of the Ravuro Zuziv screen: its character's place beside its board and the marker
// (view 2517, cel 5 for seat 0, cel 1 for seat 1) that stands on its board while it has won
// a round of the match.
#pragma once
#include <memory>

class Character;
class vokView;

class PRPlayer {
public:
  explicit PRPlayer(int seat);
  ~PRPlayer();
  void SetPositions(int characterX, int characterY, int markerX, int markerY);
  void ShowCharacter();
  void HideCharacter(); // and the marker
  void ShowMarker();
  void HideMarker();
  const vokView *GetMarker() const { return marker_.get(); }
  Character *GetCharacter() const; // the seat player's, or null

private:
  int seat_;
  std::unique_ptr<vokView> marker_;
};
