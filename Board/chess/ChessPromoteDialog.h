// Asks which piece a pawn becomes; runs the shell's frames until a piece is chosen, and
// ends with a queen when the program quits or the room goes.
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/vokdialogbox.h"

class ChessPromoteDialog;

class ChessPieceButton : public vokButton {
public:
  void DoClick() override;
  int32_t piece = 0;
  ChessPromoteDialog *dialog = nullptr;
};

class ChessPromoteDialog : public vokDialogBox {
public:
  ChessPromoteDialog(int unused, int modal);
  ~ChessPromoteDialog() override;
  void SetColour(int colour) { colour_ = colour; }
  void CreateControls() override;
  void RunModal();
  ChessPieceButton *GetButton(int i) const { return i >= 0 && i < 4 ? buttons_[i] : nullptr; }
  bool chosen = false;
  bool done = false;
  bool running = false; // inside RunModal: the room must not delete it yet

private:
  ChessPieceButton *buttons_[4] = {};
  int32_t colour_ = 0;
};
