// One seat's panel: the seat's character and name at the panel point of its colour, and its
// cars on the board.
#pragma once

class vokActor;
class vokText;

class BumperPlayerDisplay {
public:
  void Init(int player);
  void Refresh();
  void RefreshCharacter();
  void Hide();
  void StopPieces();
  vokActor *GetPieceActor(int piece) const { return piece >= 0 && piece < 4 ? pieceActors_[piece] : nullptr; }

private:
  int player_ = 0;
  vokText *nameText_ = nullptr;
  vokActor *pieceActors_[4] = {};
};
