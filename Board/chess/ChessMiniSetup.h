// The options page's position set-up panel: a small board with the pieces of a position, a
// palette to drag pieces from, Clear and Reset. Its position goes to the game through
// ChessGame::SetPosition when the settings dialog is confirmed. The views belong to the
// dialog; the panel only points at them while the dialog is open.
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/vokobject.h"

#include <vector>

class ChessSetupBoard;
class ChessSetupPiece;
class vokPlane;
class vokTab;
class vokView;

class ChessMiniSetup : public vokObject {
public:
  static constexpr int kBoardId = 9950, kPieceId = 2050, kFirstPaletteId = 1050, kSelectionId = 1060,
                       kTargetId = 1061;
  static constexpr int kBoardView = 3006004, kWhiteView = 25168, kBlackView = 25167, kMarkerView = 25151;

  ~ChessMiniSetup() override;

  void SetPage(vokTab *tab, vokPlane *plane) { page = tab, dialog = plane; }
  void Forget();
  void Build();
  ChessSetupPiece *AddPiece(char letter, int rank, int file);
  void RemovePiece(ChessSetupPiece *piece);
  char PieceAt(int rank, int file) const;
  static void SquareAt(int x, int y, int &rank, int &file);
  static int SquareX(int file) { return (file - 'a') * 15 + 53; }
  static int SquareY(int rank) { return (8 - rank) * 15 + 96; }
  bool CanAdd(char letter) const;
  void Clear();
  void Reset() { LoadFromGame(); }
  void LoadFromGame();
  bool IsChanged() const;
  void Apply(bool blackToMove);
  // The 64 letters of the panel, a8 first.
  void Letters(char out[64]) const;

  // Dragging: the target marker over the empty square under the pointer, or off screen.
  void ShowTarget(int rank, int file);
  void HideTarget();
  void SelectPalettePiece(const ChessSetupPiece *piece);
  // A palette piece that is taken leaves a copy of itself in its place.
  ChessSetupPiece *ReplacePalettePiece(const ChessSetupPiece *taken);
  bool IsListed(const ChessSetupPiece *piece) const;
  void List(ChessSetupPiece *piece) { pieces.push_back(piece); }

  ChessSetupBoard *board = nullptr;
  std::vector<ChessSetupPiece *> pieces; // on the board or dragged onto it
  vokView *selectionMarker = nullptr;
  vokView *targetMarker = nullptr;
  char chosenLetter = 0;
  vokTab *page = nullptr;
  vokPlane *dialog = nullptr;
  bool enabled = false;
  static int dragOffsetX, dragOffsetY;

private:
  ChessSetupPiece *NewPiece(char letter, int x, int y, int id);
  void RemoveAll();
};

// The panel of the current chess room; null without one.
ChessMiniSetup *CurrentMiniSetup();
// Whether the current player is a person, so the panel takes clicks and drags.
bool MiniSetupActive();
// The view and cel of a set-up letter ('p'..'k' White, 'P'..'K' Black); false for others.
bool SetupPieceLook(char letter, int &view, int &cel);

class ChessMiniClearButton : public vokButton {
public:
  void DoClick() override;
};

class ChessMiniResetButton : public vokButton {
public:
  void DoClick() override;
};
