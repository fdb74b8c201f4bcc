// The flat board of the 2D panel: its picture, the from, to and check markers, the
// square table of the style, and move entry by drag or two clicks.
#pragma once
#include "voklib/vokactor.h"

#include <cstdint>

class PDAChessPiece;
class vokView;

struct ChessSquareXY {
  int32_t x, y;
};

class PDAChessBoard : public vokActor {
public:
  ~PDAChessBoard() override;
  void Attach() override;
  void HandleEvent(vokEvent *event) override;
  int GetSquareX(int square) const;
  int GetSquareY(int square) const;
  int SquareAt(int x, int y) const;
  void ShowFromMarker(int square);
  void ShowToMarker(int square);
  void ShowCheckMarker(int square);
  void HideFromMarker();
  void HideToMarker();
  void HideCheckMarker();
  void RemovePieceAt(int square);
  void AddPiece(int square, int32_t code);
  void Flip();
  bool IsFlipped() const { return flipped_; }
  void SetFlipped(bool flipped) { flipped_ = flipped; }
  void RefreshMarkers();
  void HideMarkers();
  int GetFromSquare() const { return fromSquare_; }
  int GetToSquare() const { return toSquare_; }
  int GetCheckSquare() const { return checkSquare_; }

  const ChessSquareXY *squareTable = nullptr;

private:
  void PlaceMarker(vokView *marker, int square);
  void Attempt(PDAChessPiece *piece, PDAChessPiece *captured, bool afterRelease);

  vokView *from_ = nullptr, *to_ = nullptr, *check_ = nullptr;
  int32_t fromSquare_ = -1, toSquare_ = -1, checkSquare_ = -1;
  bool dragging_ = false;
  int32_t hover_ = -1, selected_ = -1, target_ = -1;
  PDAChessPiece *pressed_ = nullptr;
  bool flipped_ = false;
};
