// The 3D board: one actor that owns the 32 piece actors, the 64 square zones and the
// from, to and check markers; it mirrors the engine board, takes a person's moves by
// drag or two clicks, hands over the engine's move and shows every move step by step.
#pragma once
#include "voklib/vokactor.h"

#include <cstdint>

class ChessPiece;
class ChessZone;
class vokView;
struct ChessUndo;

class ChessBoard : public vokActor {
public:
  ChessBoard();
  ~ChessBoard() override;
  void Init();
  void PlacePieces();
  void ResetPieces();
  void Flip();
  bool IsFlipped() const { return flipped_; }
  int SquareAt(int x, int y) const;
  ChessZone *ZoneAt(int x, int y) const;
  ChessPiece *PieceAt(int square) const;
  ChessPiece *PieceAtExcept(int square, const ChessPiece *piece) const;
  ChessPiece *FirstFreePiece() const;
  bool IsSideToMovePiece(int32_t code) const;
  void ShowFromMarker(int square);
  void ShowToMarker(int square);
  void ShowLastMove(int from, int to);
  void HideFromMarker();
  void HideToMarker();
  void HideCheckMarker();
  void UpdateCheckMarker();
  void FadeFront(int square, uint8_t alpha);
  void ClearFade();
  void RemovePieceAt(int square);
  void RestorePieceAt(int square, int32_t code);
  void ShowAll(bool withMarkers);
  void HideAll();

  // Move entry and display (ChessMoveEntry.cpp).
  void HandleEvent(vokEvent *event) override;
  void PlayComputerMove();
  void QueueMoveDisplay(bool shown);
  bool PlayNextStep(int state);
  void UndoMoveDisplay(const ChessUndo &undo);

  int32_t previousPosition[64] = {};
  int DisplaySquare(int square) const { return flipped_ ? 63 - square : square; }
  int GetSelectedSquare() const { return selected_; }
  bool HasPressedPiece() const { return pressed_ != nullptr; }
  vokView *GetFromMarker() const { return from_; }
  vokView *GetToMarker() const { return to_; }
  vokView *GetCheckMarker() const { return check_; }

private:
  void PlaceMarker(vokView *marker, int baseView, int square);
  void Attempt(ChessPiece *piece, ChessPiece *captured);

  ChessPiece *pieces_[32] = {};
  ChessZone *zones_[65] = {};
  bool dragging_ = false;
  int32_t faded_ = -1;
  vokView *check_ = nullptr, *from_ = nullptr, *to_ = nullptr;
  ChessPiece *pressed_ = nullptr;
  int32_t selected_ = -1, target_ = -1, checkSquare_ = -1, hover_ = -1;
  bool flipped_ = false;
};
